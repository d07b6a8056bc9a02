// The headless window for tests and benchmarks: it keeps the model, records
// every message box and runs the timers on a virtual clock, so hours of play
// take milliseconds and every run is the same.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "window/window.h"

namespace mv {

class HeadlessWindow : public WindowListener {
public:
    explicit HeadlessWindow(Window& ui);
    ~HeadlessWindow() override;

    void timerChanged(ControlId t, bool on, bool restart) override;
    void messageBox(const std::string& text) override;
    // Renders the model: the pictures as flat colours of their file, then
    // each shown control's box and its caption and lines as character cells.
    std::optional<Pixels> capture() override;

    // Runs every timer that falls due within d, in order of time (timers due
    // at the same moment in the order of the description), then sets the
    // clock to the end of d.
    void advance(std::chrono::milliseconds d);
    std::chrono::milliseconds now() const { return std::chrono::milliseconds(now_); }

    // Every message box shown, in order.
    std::vector<std::string> messages;
    // Runs while a message box is open, as the real window's nested event
    // loop would; it may advance the clock.
    std::function<void(const std::string&)> whileMessageOpen;

private:
    Window& ui_;
    std::vector<ControlId> timers_;
    std::vector<int64_t> due_;  // per timer in timers_; -1 when off
    int64_t now_ = 0;
};

}  // namespace mv
