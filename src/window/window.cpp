/*
 * Holds the live state of every control that the screen descriptions declare, lets the game change
 * it by name, and tells the listener (the real window) about each change that matters. A control's
 * id is its index in controls_, counted in screen order, and controls_ is never resized after
 * construction, so ids and references stay valid. Game calls such as show or setLines change the
 * state and notify. Player calls such as click, typeText and userSelect change the state without
 * telling the listener back, then run the bound handler. With no listener set, state still
 * changes, dialogs give their neutral answer, and capture gives nothing.
 */
#include "window/window.h"

#include "ground/utf8.h"

#include <cstdint>
#include <stdexcept>

namespace mv {

// Used in error messages; "?" covers a value outside the enum.
const char* kindName(Kind k) {
    switch (k) {
    case Kind::Button: return "button";
    case Kind::Label: return "label";
    case Kind::Panel: return "panel";
    case Kind::Edit: return "edit box";
    case Kind::ListBox: return "list box";
    case Kind::Picture: return "picture box";
    case Kind::Timer: return "timer";
    }
    return "?";
}

const char* eventName(Event e) {
    switch (e) {
    case Event::Click: return "Click";
    case Event::Timer: return "Timer";
    case Event::Change: return "Change";
    }
    return "?";
}

// Builds one ControlState per control of every screen, then the name tables, then the parent
// links, which need every id to be known first.
Window::Window(std::span<const Screen> screens) {
    for (const auto& s : screens)
        for (const auto& c : s.controls) {
            ControlState st;
            st.spec = &c;
            st.visible = c.visible;
            st.caption = c.caption;
            st.timerOn = c.enabled;
            st.interval = c.interval;
            st.description = c.description;
            controls_.push_back(std::move(st));
        }
    // Duplicate names keep the first; the binder reports them.
    ids_.reserve(controls_.size());
    // emplace leaves an existing entry alone, so the first control with a given name wins.
    for (size_t i = 0; i < controls_.size(); ++i) ids_.emplace(controls_[i].spec->name, static_cast<ControlId>(i));
    // The address of each name in the screens' tables, for the names the
    // game passes: the very same texts.
    size_t slots = 64;
    while (slots < 2 * controls_.size()) slots *= 2;
    // Open addressing with at least twice as many slots as controls, so the table is at most half
    // full. For example, 40 controls need more than 64 slots, so there are 128, log is 7 and
    // shift_ is 57.
    byAddress_.assign(slots, {});
    mask_ = slots - 1;
    int log = 0;
    while ((size_t{1} << log) < slots) ++log;
    // slotOf keeps the top `log` bits of a 64-bit product, so shift_ drops the rest.
    shift_ = 64 - log;
    for (const auto& st : controls_) {
        const char* name = st.spec->name;
        size_t k = slotOf(name);
        while (byAddress_[k].name && byAddress_[k].name != name) k = (k + 1) & mask_;
        if (!byAddress_[k].name)
            byAddress_[k] = {name, static_cast<uint32_t>(std::char_traits<char>::length(name)), ids_.at(name)};
    }
    for (auto& st : controls_)
        if (*st.spec->parent) {
            auto it = ids_.find(st.spec->parent);
            // A parent name that matches no control gives -1, which ends the walks in shown and
            // origin.
            st.parent = it == ids_.end() ? -1 : it->second;
        }
}

size_t Window::slotOf(const char* name) const {
    // Multiplies the address by a fixed odd constant and keeps the high bits, so names stored next
    // to each other still spread across slots.
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(name) * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
}

ControlId Window::id(ControlName name) const {
    // Found by its address, without reading a character, when it is a name
    // of the screens' tables; else by its text.
    for (size_t k = slotOf(name.data()); byAddress_[k].name; k = (k + 1) & mask_)
        if (byAddress_[k].name == name.data()) {
            // The same address with a different length is a view cut from a table name; it falls
            // through to the lookup by text.
            if (name.endsAt(byAddress_[k].size)) return byAddress_[k].id;
            break;
        }
    auto it = ids_.find(name.view());
    // An unknown name is the game's error and throws rather than giving an id.
    if (it == ids_.end()) throw std::out_of_range("the window has no control named " + std::string(name.view()));
    return it->second;
}

namespace {
// Kept out of line and cold so that the kind check in ofKind stays small.
[[noreturn, gnu::cold, gnu::noinline]] void wrongKind(ControlName name, Kind is, Kind wanted) {
    throw std::logic_error(std::string(name.view()) + " is a " + kindName(is) + ", not a " + kindName(wanted));
}
}  // namespace

// Returns the state and also sets `i`, so callers can notify by id without a second lookup.
ControlState& Window::ofKind(ControlName name, Kind k, ControlId& i) {
    i = id(name);
    auto& c = control(i);
    if (c.spec->kind != k) wrongKind(name, c.spec->kind, k);
    return c;
}

void Window::show(ControlName name) {
    auto i = id(name);
    auto& c = control(i);
    if (c.visible) return;
    c.visible = true;
    if (listener_) listener_->visibilityChanged(i);
}

void Window::hide(ControlName name) {
    auto i = id(name);
    auto& c = control(i);
    if (!c.visible) return;
    c.visible = false;
    if (listener_) listener_->visibilityChanged(i);
}

// A control is shown only if it and every ancestor up to the root (parent -1) are visible.
bool Window::shown(ControlId i) const {
    for (; i >= 0; i = control(i).parent)
        if (!control(i).visible) return false;
    return true;
}

bool Window::shown(ControlName name) const { return shown(id(name)); }

void Window::setCaption(ControlName name, std::string_view text) {
    auto i = id(name);
    auto& c = control(i);
    auto k = c.spec->kind;
    // Only buttons, labels and panels carry a caption; edit boxes go through setText.
    if (k != Kind::Button && k != Kind::Label && k != Kind::Panel)
        throw std::logic_error(std::string(name.view()) + " has no caption");
    if (c.caption == text) return;
    c.caption.assign(text);
    if (listener_) listener_->captionChanged(i);
}

void Window::setText(ControlName name, std::string_view text) {
    ControlId i;
    auto& c = ofKind(name, Kind::Edit, i);
    // An edit box holds UTF-8, and its limit counts characters as the player
    // sees them; the real window pushes a cut text back into the widget.
    std::string repaired;
    // `repaired` owns the mended bytes for as long as `text` views them.
    if (!utf8::valid(text)) text = repaired = utf8::repaired(text);
    if (c.spec->maxLength > 0) text = utf8::cutChars(text, static_cast<size_t>(c.spec->maxLength));
    if (c.spec->maxBytes > 0) text = utf8::cutBytes(text, static_cast<size_t>(c.spec->maxBytes));
    c.caption.assign(text);
    // This notifies even when the text is unchanged, so a widget holding an uncut text receives
    // the cut one.
    if (listener_) listener_->captionChanged(i);
}

void Window::clear(ControlName list) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    if (c.lines.empty() && c.selected < 0) return;
    // linesChanges counts only real changes to the lines, so clearing an empty list with a
    // selection does not bump it.
    if (!c.lines.empty()) ++c.linesChanges;
    c.lines.clear();
    c.selected = -1;
    if (listener_) listener_->linesChanged(i);
    if (!c.lineTips.empty()) {
        c.lineTips.clear();
        if (listener_) listener_->tipChanged(i);
    }
}

void Window::setTip(ControlName name, std::string_view text) {
    auto& c = control(id(name));
    if (c.tip == text) return;
    c.tip.assign(text);
    if (listener_) listener_->tipChanged(id(name));
}

void Window::setLineTips(ControlName list, std::vector<std::string> tips) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    if (c.lineTips == tips) return;
    c.lineTips = std::move(tips);
    if (listener_) listener_->tipChanged(i);
}

void Window::add(ControlName list, std::string_view line) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    c.lines.emplace_back(line);
    ++c.linesChanges;
    if (listener_) listener_->linesChanged(i);
}

void Window::add(ControlName list, std::string&& line) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    c.lines.push_back(std::move(line));
    ++c.linesChanges;
    if (listener_) listener_->linesChanged(i);
}

// Sums the offsets of the control and its ancestors: a control at (5,10) inside a panel at
// (100,200) gives (105,210).
std::pair<int, int> Window::origin(ControlId i) const {
    int x = 0, y = 0;
    for (; i >= 0; i = control(i).parent) {
        x += control(i).spec->left;
        y += control(i).spec->top;
    }
    return {x, y};
}

void Window::setLines(ControlName list, std::vector<std::string> lines) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    // Equal lines keep the list as it is and only drop the selection.
    if (c.lines == lines) {
        if (c.selected >= 0) select(list, -1);
        return;
    }
    // Clearing first resets the selection and tips; for a non-empty list the counter rises twice
    // and linesChanged fires twice.
    clear(list);
    if (lines.empty()) return;
    c.lines = std::move(lines);
    ++c.linesChanges;
    if (listener_) listener_->linesChanged(i);
}

void Window::removeLine(ControlName list, int index) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    // An index outside the list is ignored.
    if (index < 0 || index >= static_cast<int>(c.lines.size())) return;
    c.lines.erase(c.lines.begin() + index);
    ++c.linesChanges;
    c.selected = -1;
    if (listener_) listener_->linesChanged(i);
    // Line tips are positional, so the tip of the removed line goes with it.
    if (index < static_cast<int>(c.lineTips.size())) {
        c.lineTips.erase(c.lineTips.begin() + index);
        if (listener_) listener_->tipChanged(i);
    }
}

void Window::select(ControlName list, int index) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    // Anything outside -1..size-1 means no selection, and the listener is told even when nothing
    // changed.
    if (index < -1 || index >= static_cast<int>(c.lines.size())) index = -1;
    c.selected = index;
    if (listener_) listener_->selectionChanged(i);
}

void Window::choose(ControlName button, std::initializer_list<const char*> group) {
    for (const char* n : group) {
        auto i = id(n);
        auto& c = control(i);
        // Compared by text, so a name built at run time matches too; only controls whose state
        // flips are reported.
        const bool on = button.view() == n;
        if (c.chosen == on) continue;
        c.chosen = on;
        if (listener_) listener_->chosenChanged(i);
    }
}

void Window::loadPicture(ControlName pic, std::string_view file, std::string_view description) {
    ControlId i;
    auto& c = ofKind(pic, Kind::Picture, i);
    c.picture.assign(file);
    // An empty description falls back to the one in the screen description.
    c.description.assign(description.empty() ? std::string_view(c.spec->description) : description);
    if (listener_) listener_->pictureChanged(i);
}

void Window::expectPictures(ControlName pic, const std::vector<std::string>& files) {
    ControlId i;
    ofKind(pic, Kind::Picture, i);
    if (listener_) listener_->picturesExpected(i, files);
}

void Window::sendToBack(ControlName pic) {
    auto i = id(pic);
    if (listener_) listener_->sentToBack(i);
}

void Window::timerOn(ControlName t) {
    ControlId i;
    auto& c = ofKind(t, Kind::Timer, i);
    if (c.timerOn) return;  // already running: the period goes on
    c.timerOn = true;
    // Starting a stopped timer always starts a fresh period.
    if (listener_) listener_->timerChanged(i, true, true);
}

void Window::timerOff(ControlName t) {
    ControlId i;
    auto& c = ofKind(t, Kind::Timer, i);
    if (!c.timerOn) return;
    c.timerOn = false;
    if (listener_) listener_->timerChanged(i, false, false);
}

void Window::setInterval(ControlName t, int ms) {
    ControlId i;
    auto& c = ofKind(t, Kind::Timer, i);
    c.interval = ms;
    // The on/off state is kept, but the period restarts with the new length.
    if (listener_) listener_->timerChanged(i, c.timerOn, true);
}

void Window::message(const std::string& text) {
    if (listener_) listener_->messageBox(text);
}

int Window::ask(const std::string& text, const std::vector<std::string>& answers, int cancel) {
    if (answers.empty()) throw std::logic_error("a question needs answers: " + text);
    if (cancel < 0 || cancel >= static_cast<int>(answers.size())) throw std::logic_error("no such answer to cancel with");
    if (!listener_) return cancel;
    const int k = listener_->question(text, answers, cancel);
    // A reply outside the answers counts as cancelling.
    return k >= 0 && k < static_cast<int>(answers.size()) ? k : cancel;
}

std::optional<std::string> Window::chooseFile(const std::string& title, const std::string& filter) {
    if (!listener_) return std::nullopt;
    return listener_->chooseFile(title, filter);
}

bool Window::openFolder(const std::string& path) { return listener_ && listener_->openFolder(path); }

void Window::showHelp(std::string_view text) {
    if (helpOpen_ && helpText_ == text) return;
    helpOpen_ = true;
    helpText_.assign(text);
    if (listener_) listener_->helpChanged();
}

void Window::closeHelp() {
    if (!helpOpen_) return;
    helpOpen_ = false;
    if (listener_) listener_->helpChanged();
}

void Window::helpKeyPressed() {
    if (onHelpKey) {
        // The handler is copied so that one which rebinds onHelpKey does not destroy the function
        // while it runs.
        auto fn = onHelpKey;
        fn();
    }
}

void Window::escapePressed() {
    // An open help sheet takes Escape for itself, and onEscape does not run.
    if (helpOpen_) {
        closeHelp();
        return;
    }
    if (onEscape) {
        auto fn = onEscape;
        fn();
    }
}

bool Window::closeRequested() {
    // With no handler the window may always close.
    if (!onCloseRequest) return true;
    auto fn = onCloseRequest;
    return fn();
}

void Window::setSize(int w, int h) {
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    if (listener_) listener_->windowSizeChanged();
}

void Window::sizeChangedByUser(int w, int h) {
    // Records the size the player dragged to without notifying, because the window already has
    // that size.
    width_ = w;
    height_ = h;
}

bool Window::click(ControlName name) {
    auto i = id(name);
    auto& c = control(i);
    // A click does nothing while help is open, on a hidden control, or with no handler; the result
    // says whether a handler ran.
    if (helpOpen_ || !shown(i) || !c.onClick) return false;
    auto fn = c.onClick;  // the handler may rebind nothing, but keep it alive
    fn();
    return true;
}

void Window::typeText(ControlName edit, std::string_view text) {
    if (helpOpen_) return;
    setText(edit, text);
    auto& c = control(id(edit));
    // onChange is called in place, after setText has stored the cut text.
    if (c.onChange) c.onChange();
}

void Window::userSelect(ControlName list, int index) {
    ControlId i;
    auto& c = ofKind(list, Kind::ListBox, i);
    if (helpOpen_) return;
    // The selection is clamped like select's, but selectionChanged is not sent because the widget
    // already shows the player's choice.
    if (index < -1 || index >= static_cast<int>(c.lines.size())) index = -1;
    c.selected = index;
    if (c.onClick) c.onClick();
}

void Window::fireTimer(ControlId t) {
    auto& c = control(t);
    // Ticks that arrive after timerOff, or with no handler bound, are dropped.
    if (!c.timerOn || !c.onTimer) return;
    // Called in place: the controls never move, and a handler never binds
    // its own control anew while it runs.
    c.onTimer();
}

std::optional<Pixels> Window::capture() const {
    if (!listener_) return std::nullopt;
    return listener_->capture();
}

}  // namespace mv
