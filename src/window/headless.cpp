/*
 * Drives the window model without a screen, as its listener: a virtual millisecond clock, a heap
 * of the running timers, and recorded or scripted message boxes, questions, file choosers and
 * folders. The constructor indexes every timer control, schedules those running from the start and
 * registers itself; the destructor unregisters. The model reports timer changes through
 * timerChanged, which moves one heap entry, and advance takes due timers off the heap's front in
 * order and fires them. capture paints the shown controls as flat boxes with character-cell bars,
 * so that pictures can be compared.
 */
#include "window/headless.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace mv {

namespace {
// At least 1 ms, so a timer with interval 0 cannot be fired again and again at the same moment
// inside advance.
int64_t period(const ControlState& c) { return std::max(c.interval, 1); }

constexpr uint32_t kBackground = 0x202020, kFace = 0xd4d0c8, kEdge = 0x808080, kWhite = 0xffffff, kInk = 0x000000;

// A picture file's flat colour: the same file gives the same colour.
uint32_t pictureColour(const std::string& file) {
    // The 32-bit FNV-1a hash of the file name; only its low 24 bits are kept, as 0xRRGGBB.
    uint32_t h = 2166136261u;
    for (unsigned char ch : file) h = (h ^ ch) * 16777619u;
    return h & 0xffffff;
}

// One cell per character: a bar whose height tells the character, none for
// a blank, so that different texts leave different marks.
// The width of one character's cell at a font's pixel size.
int cellWidth(int px) { return std::max(px / 2, 3); }

// Each character takes cellWidth(px) pixels and a bar of 1 + byte mod high, drawn up from the
// cell's bottom: at px 12 the cell is 6 wide and high is 8, so 'A' (65) gives a bar 2 pixels high
// and 5 wide.
void text(Pixels& p, int x, int y, std::string_view t, int px) {
    const int advance = cellWidth(px), high = std::max(px * 2 / 3, 4);
    for (unsigned char ch : t) {
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a multi-byte character fills one
        // cell, drawn from its lead byte.
        if ((ch & 0xc0) == 0x80) continue;  // the rest of a character
        if (ch != ' ') {
            const int bar = 1 + ch % high;
            p.fill(x, y + high - bar, advance - 1, bar, kInk);
        }
        x += advance;
    }
}

}  // namespace

HeadlessWindow::HeadlessWindow(Window& ui) : ui_(ui) {
    // One entry per control; only the entries of timer controls are read, the rest stay 0.
    slot_.assign(static_cast<size_t>(ui.count()), 0);
    for (ControlId i = 0; i < ui.count(); ++i)
        if (ui.control(i).spec->kind == Kind::Timer) {
            slot_[static_cast<size_t>(i)] = static_cast<uint32_t>(timers_.size());
            timers_.push_back(i);
            place_.push_back(kOff);
        }
    // Each timer is in the heap at most once, so after this reserve no push in setDue reallocates.
    heap_.reserve(timers_.size());
    for (uint32_t k = 0; k < timers_.size(); ++k) {
        const auto& c = ui.control(timers_[k]);
        // A timer running from the start is first due one period after time 0.
        if (c.timerOn) setDue(k, period(c));
    }
    ui.setListener(this);
}

HeadlessWindow::~HeadlessWindow() { ui_.setListener(nullptr); }

// Moves the entry up while it is due before its parent; put keeps place_ in step with every entry
// it moves.
void HeadlessWindow::siftUp(size_t place) {
    const Due d = heap_[place];
    while (place > 0 && before(d, heap_[(place - 1) / 2])) {
        put(place, heap_[(place - 1) / 2]);
        place = (place - 1) / 2;
    }
    put(place, d);
}

// Moves the entry down, past the earlier of its two children, while that child is due before it.
void HeadlessWindow::siftDown(size_t place) {
    const Due d = heap_[place];
    const size_t n = heap_.size();
    for (;;) {
        size_t child = 2 * place + 1;
        if (child >= n) break;
        if (child + 1 < n && before(heap_[child + 1], heap_[child])) ++child;
        if (!before(heap_[child], d)) break;
        put(place, heap_[child]);
        place = child;
    }
    put(place, d);
}

void HeadlessWindow::setDue(uint32_t k, int64_t at) {
    const size_t place = place_[k];
    // Removal: the last entry fills the hole and is sifted both ways, as it may belong above or
    // below it; if the removed timer was itself the last, popping is all.
    if (at < 0) {
        if (place == kOff) return;
        place_[k] = kOff;
        const Due last = heap_.back();
        heap_.pop_back();
        if (last.timer == k) return;
        put(place, last);
        siftUp(place);
        // siftUp may have moved it, so its place is read again from place_.
        siftDown(place_[last.timer]);
        return;
    }
    if (place == kOff) {
        heap_.push_back({at, k});
        place_[k] = heap_.size() - 1;
        siftUp(heap_.size() - 1);
        return;
    }
    // Already scheduled: the new time can move the entry only one way.
    const bool sooner = at < heap_[place].at;
    heap_[place].at = at;
    if (sooner) siftUp(place);
    else siftDown(place);
}

void HeadlessWindow::timerChanged(ControlId t, bool on, bool restart) {
    const uint32_t k = slot_.at(static_cast<size_t>(t));
    // A timer already running keeps its due time unless restarted; a restarted timer or one that
    // was off is due one period after now.
    if (!on) setDue(k, -1);
    else if (restart || place_[k] == kOff) setDue(k, now_ + period(ui_.control(t)));
}

void HeadlessWindow::messageBox(const std::string& text) {
    messages.push_back(text);
    if (whileMessageOpen) whileMessageOpen(text);
}

std::optional<std::string> HeadlessWindow::chooseFile(const std::string& title, const std::string&) {
    choosers.push_back(title);
    // With no scripted file, chooseWith decides; without it the chooser cancels.
    if (scriptedFiles.empty()) return chooseWith ? chooseWith(title) : std::nullopt;
    auto chosen = std::move(scriptedFiles.front());
    scriptedFiles.pop_front();
    return chosen;
}

bool HeadlessWindow::openFolder(const std::string& path) {
    openedFolders.push_back(path);
    return foldersOpen;
}

int HeadlessWindow::question(const std::string& text, const std::vector<std::string>& answers, int cancel) {
    int k = 0;
    if (!scriptedAnswers.empty()) {
        const std::string want = scriptedAnswers.front();
        scriptedAnswers.pop_front();
        if (want == "Escape") k = cancel;
        else {
            auto it = std::find(answers.begin(), answers.end(), want);
            if (it == answers.end()) throw std::logic_error("the question \"" + text + "\" has no answer \"" + want + "\"");
            k = static_cast<int>(it - answers.begin());
        }
    } else if (answerQuestion) {
        k = answerQuestion(text, answers);
        // An index out of range from answerQuestion counts as the cancelling answer.
        if (k < 0 || k >= static_cast<int>(answers.size())) k = cancel;
    }
    // With neither a script nor answerQuestion, k stays 0, the first answer.
    questions.push_back({text, answers, answers[static_cast<size_t>(k)]});
    return k;
}

std::optional<Pixels> HeadlessWindow::capture() {
    // Starts as the window's size in the background colour; timers and hidden controls are
    // skipped.
    Pixels p{ui_.width(), ui_.height(),
             std::vector<uint32_t>(static_cast<size_t>(ui_.width()) * static_cast<size_t>(ui_.height()), kBackground)};
    for (ControlId i = 0; i < ui_.count(); ++i) {
        const auto& c = ui_.control(i);
        if (c.spec->kind == Kind::Timer || !ui_.shown(i)) continue;
        const auto [x, y] = ui_.origin(i);
        const int px = c.spec->font.pixelSize;
        const int w = c.spec->width, h = c.spec->height;
        switch (c.spec->kind) {
        case Kind::Picture:
            // A picture with no file draws nothing.
            if (!c.picture.empty()) p.fill(x, y, w, h, pictureColour(c.picture));
            break;
        case Kind::Panel:
            p.fill(x, y, w, h, kFace);
            p.frame(x, y, w, h, kEdge);
            text(p, x + 4, y + 4, c.caption, px);
            break;
        case Kind::Button:
            p.fill(x, y, w, h, kFace);
            p.frame(x, y, w, h, kEdge);
            // The caption is centred by height: a button 24 high with font 12 puts it 6 below the
            // top.
            text(p, x + 4, y + (h - px) / 2, c.caption, px);
            break;
        case Kind::Label:
            text(p, x, y, c.caption, px);
            break;
        case Kind::Edit:
            p.fill(x, y, w, h, kWhite);
            p.frame(x, y, w, h, kEdge);
            text(p, x + 3, y + 3, c.caption, px);
            break;
        case Kind::ListBox: {
            p.fill(x, y, w, h, kWhite);
            p.frame(x, y, w, h, kEdge);
            int ly = y + 2;
            for (const auto& line : c.lines) {
                // Each line takes px + 2 pixels; the first that would reach past the box's bottom
                // ends the list.
                if (ly + px > y + h) break;
                // Cut to the bytes whose cells fit within 3-pixel margins: width 120 at font 12
                // gives 114 / 6 = 19 bytes.
                text(p, x + 3, ly, line.substr(0, static_cast<size_t>(std::max(w - 6, 0) / cellWidth(px))), px);
                ly += px + 2;
            }
            break;
        }
        case Kind::Timer: break;
        }
    }
    return p;
}

void HeadlessWindow::advance(std::chrono::milliseconds d) {
    const int64_t end = now_ + d.count();
    // The earliest due timer is always at the heap's front; each one due by `end` fires at its own
    // due time.
    while (!heap_.empty() && heap_.front().at <= end) {
        // A handler's nested advance may have moved the clock past this due time; max keeps it
        // from going back.
        now_ = std::max(now_, heap_.front().at);
        ui_.setNow(now_);
        const ControlId t = timers_[heap_.front().timer];
        // Due again a period on: later than now, so it only sinks.
        heap_.front().at = now_ + period(ui_.control(t));
        siftDown(0);
        // A handler may open a box whose nested loop advances this clock.
        ui_.fireTimer(t);
    }
    // The clock ends at `end` even when no timer fired, or later if a handler advanced it further.
    now_ = std::max(now_, end);
    ui_.setNow(now_);
}

}  // namespace mv
