// The window model: the state of every control (shown, caption, lines,
// selection, text, picture, timer) as the game sees it. The game changes
// what the player sees only through this class; a backend (the real Qt
// window or the headless test window) mirrors it and feeds input back.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "window/bitmap.h"
#include "window/control.h"

namespace mv {

using ControlId = int;

// A control's name as the game hands it over. The game passes the names of
// the screens' tables, which the window finds by their address alone; the
// length of such a name is only ever measured when it is not one of them.
class ControlName {
public:
    constexpr ControlName(const char* s) : data_(s), size_(kUnmeasured) {}
    constexpr ControlName(std::string_view s) : data_(s.data()), size_(s.size()) {}
    ControlName(const std::string& s) : data_(s.data()), size_(s.size()) {}
    const char* data() const { return data_; }
    // Whether the text ends where a name of the same address ends.
    bool endsAt(size_t size) const { return size_ == kUnmeasured || size_ == size; }
    std::string_view view() const { return size_ == kUnmeasured ? std::string_view(data_) : std::string_view(data_, size_); }

private:
    static constexpr size_t kUnmeasured = static_cast<size_t>(-1);
    const char* data_;
    size_t size_;
};

struct ControlState {
    const ControlSpec* spec = nullptr;
    ControlId parent = -1;
    bool visible = false;
    std::string caption;             // button, label, panel caption; edit text
    std::vector<std::string> lines;  // list box
    uint64_t linesChanges = 0;       // list box: how often its lines have changed
    int selected = -1;               // list box, 0-based; -1 none
    std::string picture;             // picture box: file name
    std::string description;         // what a screen reader says for it (ControlSpec::description)
    bool timerOn = false;
    int interval = 0;
    bool chosen = false;             // button: marked as the choice of its group
    std::string tip;                 // what the pointer resting on the control tells; "" none
    std::vector<std::string> lineTips;  // list box: the same for each line, by index
    std::function<void()> onClick, onTimer, onChange;
};

// What a backend hears from the model.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void visibilityChanged(ControlId) {}
    virtual void captionChanged(ControlId) {}
    virtual void linesChanged(ControlId) {}
    virtual void selectionChanged(ControlId) {}
    virtual void pictureChanged(ControlId) {}
    // Pictures the box will likely show soon (Window::expectPictures).
    virtual void picturesExpected(ControlId, const std::vector<std::string>& /*files*/) {}
    virtual void sentToBack(ControlId) {}
    virtual void chosenChanged(ControlId) {}
    virtual void tipChanged(ControlId) {}
    // on: the timer runs; restart: its period starts anew (a new interval, or
    // it was off before).
    virtual void timerChanged(ControlId, bool on, bool restart) = 0;
    virtual void messageBox(const std::string& text) = 0;  // modal; returns when closed
    // A modal question with named answers; returns the index of the answer
    // chosen. `cancel` is the answer that Escape or closing the box gives.
    // A backend that cannot ask gives that answer.
    virtual int question(const std::string& /*text*/, const std::vector<std::string>& /*answers*/, int cancel) {
        return cancel;
    }
    // The desktop's file chooser, modal: the whole path of the file the
    // player chose, nothing when he cancelled. `filter` names the files
    // offered first, as "Heroes (*.char)". A backend without one chooses
    // nothing.
    virtual std::optional<std::string> chooseFile(const std::string& /*title*/, const std::string& /*filter*/) {
        return std::nullopt;
    }
    // Shows a folder in the desktop's file manager; false when none could.
    virtual bool openFolder(const std::string& /*path*/) { return false; }
    virtual void windowSizeChanged() {}
    // The help sheet opened or closed (Window::helpOpen).
    virtual void helpChanged() {}
    // The client area as the player sees it now; nothing when the backend
    // cannot take a picture of it.
    virtual std::optional<Pixels> capture() { return std::nullopt; }
};

class Window {
public:
    explicit Window(std::span<const Screen> screens);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setListener(WindowListener* l) { listener_ = l; }

    // Lookup. An unknown name is a programming error: it throws.
    ControlId id(ControlName name) const;
    bool has(std::string_view name) const { return ids_.count(name) != 0; }
    const ControlState& control(ControlId i) const { return controls_.at(static_cast<size_t>(i)); }
    ControlState& control(ControlId i) { return controls_.at(static_cast<size_t>(i)); }
    const ControlState& control(ControlName n) const { return control(id(n)); }
    int count() const { return static_cast<int>(controls_.size()); }
    // Where a control lies in the client area: its own place plus that of
    // every panel holding it.
    std::pair<int, int> origin(ControlId i) const;

    // Visibility.
    void show(ControlName name);
    void hide(ControlName name);
    bool visibleFlag(ControlName name) const { return control(name).visible; }
    // Really seen: the control and every panel holding it are visible.
    bool shown(ControlName name) const;
    bool shown(ControlId i) const;

    // Captions of buttons, labels and panels.
    void setCaption(ControlName name, std::string_view text);
    const std::string& caption(ControlName name) const { return control(name).caption; }

    // Edit boxes (text cut to the box's maximum length).
    void setText(ControlName name, std::string_view text);
    const std::string& text(ControlName name) const { return control(name).caption; }

    // List boxes.
    void clear(ControlName list);
    void add(ControlName list, std::string_view line);
    // A line the caller no longer needs is taken over without a copy.
    void add(ControlName list, std::string&& line);
    void add(ControlName list, const char* line) { add(list, std::string_view(line)); }
    void removeLine(ControlName list, int index);
    // All of a list's lines at once, as clear and add would leave them; when
    // they are the lines it already holds, only the selection is dropped and
    // nothing is drawn again.
    void setLines(ControlName list, std::vector<std::string> lines);
    const std::vector<std::string>& lines(ControlName list) const { return control(list).lines; }
    int selected(ControlName list) const { return control(list).selected; }
    // Grows with every change of the list's lines: equal counts, the same
    // lines.
    uint64_t linesChanges(ControlName list) const { return control(list).linesChanges; }
    void select(ControlName list, int index);  // -1 clears the selection

    // Buttons: marks one button of a group as the player's choice.
    void choose(ControlName button, std::initializer_list<const char*> group);
    bool chosen(ControlName button) const { return control(button).chosen; }

    // Tooltips: a control's own, and a list's for each line (dropped with
    // the lines when the list is cleared). They change no layout.
    void setTip(ControlName name, std::string_view text);
    const std::string& tip(ControlName name) const { return control(name).tip; }
    void setLineTips(ControlName list, std::vector<std::string> tips);
    const std::vector<std::string>& lineTips(ControlName list) const { return control(list).lineTips; }

    // Picture boxes. `description` says what the picture shows, for a
    // screen reader ("The city of Horizonia"); without one the control's
    // declared description stands.
    void loadPicture(ControlName pic, std::string_view file, std::string_view description = {});
    const std::string& description(ControlName name) const { return control(name).description; }
    void sendToBack(ControlName pic);
    // Names the pictures a box will likely show next, so that a window that
    // reads pictures slowly can read them before they are shown. Nothing the
    // player sees changes.
    void expectPictures(ControlName pic, const std::vector<std::string>& files);
    const std::string& picture(ControlName pic) const { return control(pic).picture; }

    // Timers.
    void timerOn(ControlName t);
    void timerOff(ControlName t);
    void setInterval(ControlName t, int ms);
    bool timerEnabled(ControlName t) const { return control(t).timerOn; }
    int interval(ControlName t) const { return control(t).interval; }

    // The modal message box with one "OK".
    void message(const std::string& text);
    // A modal question: returns the index of the answer chosen; Escape gives
    // the answer at `cancel`.
    int ask(const std::string& text, const std::vector<std::string>& answers, int cancel);
    // The desktop's file chooser: the chosen file's whole path, or nothing.
    std::optional<std::string> chooseFile(const std::string& title, const std::string& filter);
    // The folder shown in the desktop's file manager; false when it could not be.
    bool openFolder(const std::string& path);

    // The help sheet: a text over the whole window, read and scrolled until
    // the player closes it (Escape, or its own button). While it is open the
    // game goes on (timers tick, boxes may open over it), but the player's
    // clicks, lines and typing do not reach the controls beneath it.
    void showHelp(std::string_view text);
    void closeHelp();
    bool helpOpen() const { return helpOpen_; }
    const std::string& helpText() const { return helpText_; }

    // Keys and requests of the player that belong to no control: the game
    // sets what they do. Escape closes the help sheet first, if it is open.
    std::function<void()> onEscape;
    std::function<void()> onHelpKey;  // F1
    void helpKeyPressed();
    std::function<bool()> onCloseRequest;  // whether the window may close now
    void escapePressed();
    bool closeRequested();  // true: close; no handler set closes at once

    // A picture of the client area as shown, from the backend.
    std::optional<Pixels> capture() const;

    // The window's clock in milliseconds, as the backend that feeds input
    // and ticks keeps it (the headless window's virtual time, the real
    // window's monotonic clock), and the player's double-click interval.
    int64_t now() const { return now_; }
    void setNow(int64_t ms) { now_ = ms; }
    int doubleClickInterval() const { return doubleClickMs_; }
    void setDoubleClickInterval(int ms) { doubleClickMs_ = ms; }

    // The window's client size.
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int w, int h);            // from the game
    void sizeChangedByUser(int w, int h);  // from the backend

    // Input from a backend: only a shown control takes it, and none while
    // the help sheet covers the window.
    bool click(ControlName name);
    void typeText(ControlName edit, std::string_view text);
    void userSelect(ControlName list, int index);
    void fireTimer(ControlId t);  // a due tick; ignored if the timer is off

private:
    ControlState& ofKind(ControlName name, Kind k, ControlId& i);

    std::vector<ControlState> controls_;
    // Keys point into the screens' tables, which outlive the window.
    std::unordered_map<std::string_view, ControlId> ids_;
    // The same names by the address of their text: an open table whose
    // size is a power of two.
    struct ByAddress {
        const char* name = nullptr;
        uint32_t size = 0;
        ControlId id = -1;
    };
    std::vector<ByAddress> byAddress_;
    size_t mask_ = 0;
    int shift_ = 58;
    size_t slotOf(const char* name) const;
    WindowListener* listener_ = nullptr;
    int width_ = 800, height_ = 600;
    int64_t now_ = 0;
    int doubleClickMs_ = 400;
    bool helpOpen_ = false;
    std::string helpText_;
};

}  // namespace mv
