// The description of one control of the window: written once as data, one
// table per screen, and built by both the real and the headless window.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace mv {

enum class Kind : uint8_t { Button, Label, Panel, Edit, ListBox, Picture, Timer };
enum class Event : uint8_t { Click, Timer, Change };

const char* kindName(Kind k);
const char* eventName(Event e);

struct Font {
    const char* family = "Arial";
    int pixelSize = 12;
    bool bold = false;
};

struct ControlSpec {
    const char* name = "";
    Kind kind = Kind::Label;
    const char* parent = "";  // "" = the window itself; else a panel
    int left = 0, top = 0, width = 0, height = 0;  // width 0 on a label: sized to its caption
    const char* caption = "";
    bool visible = false;
    int maxLength = 0;   // edit boxes: characters; 0 = no limit
    int maxBytes = 0;    // edit boxes: bytes of UTF-8, where the field fed is bounded so; 0 = no limit
    int interval = 0;    // timers, milliseconds
    bool enabled = false;  // timers: running from the start
    Font font{};
    bool inert = false;  // clickable on purpose without a handler (yet)
    const char* enter = "";  // edit boxes: the button that Enter in the box presses; "" = none
    bool repeat = false;     // buttons that step a value: held down, they press again and again
    bool newest = false;     // list boxes the game appends to: they show their newest line
    // What a screen reader says for a control that has no caption of its own
    // to read (a picture: "Your hero"); "" = its caption, or nothing.
    const char* description = "";

    constexpr ControlSpec in(const char* p) const { auto c = *this; c.parent = p; return c; }
    constexpr ControlSpec shown() const { auto c = *this; c.visible = true; return c; }
    constexpr ControlSpec withFont(const char* f, int px, bool b = false) const {
        auto c = *this; c.font = Font{f, px, b}; return c;
    }
    constexpr ControlSpec withFont(Font f) const { auto c = *this; c.font = f; return c; }
    constexpr ControlSpec text(const char* t) const { auto c = *this; c.caption = t; return c; }
    constexpr ControlSpec max(int n) const { auto c = *this; c.maxLength = n; return c; }
    constexpr ControlSpec bytes(int n) const { auto c = *this; c.maxBytes = n; return c; }
    constexpr ControlSpec on() const { auto c = *this; c.enabled = true; return c; }
    constexpr ControlSpec inertForNow() const { auto c = *this; c.inert = true; return c; }
    constexpr ControlSpec enterPresses(const char* b) const { auto c = *this; c.enter = b; return c; }
    constexpr ControlSpec repeats() const { auto c = *this; c.repeat = true; return c; }
    constexpr ControlSpec showsNewest() const { auto c = *this; c.newest = true; return c; }
    constexpr ControlSpec described(const char* d) const { auto c = *this; c.description = d; return c; }
};

constexpr ControlSpec button(const char* n, int l, int t, int w, int h, const char* cap) {
    return ControlSpec{.name = n, .kind = Kind::Button, .left = l, .top = t, .width = w, .height = h, .caption = cap};
}
constexpr ControlSpec label(const char* n, int l, int t, const char* cap, int w = 0, int h = 0) {
    return ControlSpec{.name = n, .kind = Kind::Label, .left = l, .top = t, .width = w, .height = h, .caption = cap};
}
constexpr ControlSpec panel(const char* n, int l, int t, int w, int h, const char* cap = "") {
    return ControlSpec{.name = n, .kind = Kind::Panel, .left = l, .top = t, .width = w, .height = h, .caption = cap};
}
constexpr ControlSpec edit(const char* n, int l, int t, int w, int h, int maxLen = 0) {
    return ControlSpec{.name = n, .kind = Kind::Edit, .left = l, .top = t, .width = w, .height = h, .maxLength = maxLen};
}
constexpr ControlSpec listbox(const char* n, int l, int t, int w, int h) {
    return ControlSpec{.name = n, .kind = Kind::ListBox, .left = l, .top = t, .width = w, .height = h};
}
constexpr ControlSpec picture(const char* n, int l, int t, int w, int h) {
    return ControlSpec{.name = n, .kind = Kind::Picture, .left = l, .top = t, .width = w, .height = h};
}
constexpr ControlSpec timer(const char* n, int interval) {
    return ControlSpec{.name = n, .kind = Kind::Timer, .interval = interval};
}

// One screen's table.
struct Screen {
    const char* name;
    std::span<const ControlSpec> controls;
};

}  // namespace mv
