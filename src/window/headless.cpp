#include "window/headless.h"

#include <algorithm>

namespace mv {

namespace {
int64_t period(const ControlState& c) { return std::max(c.interval, 1); }
}  // namespace

HeadlessWindow::HeadlessWindow(Window& ui) : ui_(ui) {
    for (ControlId i = 0; i < ui.count(); ++i)
        if (ui.control(i).spec->kind == Kind::Timer) {
            timers_.push_back(i);
            const auto& c = ui.control(i);
            due_.push_back(c.timerOn ? period(c) : -1);
        }
    ui.setListener(this);
}

HeadlessWindow::~HeadlessWindow() { ui_.setListener(nullptr); }

void HeadlessWindow::timerChanged(ControlId t, bool on, bool restart) {
    auto it = std::find(timers_.begin(), timers_.end(), t);
    auto& due = due_[static_cast<size_t>(it - timers_.begin())];
    if (!on) due = -1;
    else if (restart || due < 0) due = now_ + period(ui_.control(t));
}

void HeadlessWindow::messageBox(const std::string& text) {
    messages.push_back(text);
    if (whileMessageOpen) whileMessageOpen(text);
}

void HeadlessWindow::advance(std::chrono::milliseconds d) {
    const int64_t end = now_ + d.count();
    for (;;) {
        size_t next = timers_.size();
        int64_t best = end + 1;
        for (size_t k = 0; k < timers_.size(); ++k)
            if (due_[k] >= 0 && due_[k] < best) {
                best = due_[k];
                next = k;
            }
        if (next == timers_.size()) break;
        now_ = std::max(now_, best);
        due_[next] = now_ + period(ui_.control(timers_[next]));
        ui_.fireTimer(timers_[next]);
    }
    now_ = std::max(now_, end);
}

}  // namespace mv
