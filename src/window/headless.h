// The headless window for tests and benchmarks: it keeps the model, records
// every message box and runs the timers on a virtual clock, so hours of play
// take milliseconds and every run is the same.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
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
    // Takes the next scripted answer (by its caption), else asks
    // `answerQuestion`, else gives the first answer: the one that goes ahead,
    // as the game did before it asked.
    int question(const std::string& text, const std::vector<std::string>& answers, int cancel) override;
    // Takes the next scripted file (nothing: the player cancels), else asks
    // `chooseWith`, else cancels; every chooser opened is kept by its title.
    std::optional<std::string> chooseFile(const std::string& title, const std::string& filter) override;
    // Keeps the folder; opens it while `foldersOpen`.
    bool openFolder(const std::string& path) override;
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

    // Every question asked, with the answer it got.
    struct Question {
        std::string text;
        std::vector<std::string> answers;
        std::string answer;
    };
    std::vector<Question> questions;
    // Answers a test gives, by caption, to the next questions in order; an
    // answer the question does not offer is a fault of the test (it throws).
    // "Escape" gives the question's cancelling answer.
    std::deque<std::string> scriptedAnswers;
    // The files a test chooses in the next file choosers, in order;
    // nothing stands for "Cancel".
    std::deque<std::optional<std::string>> scriptedFiles;
    std::vector<std::string> choosers;  // the title of every chooser opened
    // Chooses when no file is scripted (nothing: "Cancel").
    std::function<std::optional<std::string>(const std::string& title)> chooseWith;
    std::vector<std::string> openedFolders;
    bool foldersOpen = true;  // false: as a desktop without a file manager
    // Picks an answer's index when none is scripted.
    std::function<int(const std::string& text, const std::vector<std::string>& answers)> answerQuestion;

private:
    // The running timers in a heap, earliest due first and at one moment in
    // the order of the description; each knows its place in it, so a tick
    // or a change moves one timer up or down a few steps.
    struct Due {
        int64_t at;
        uint32_t timer;  // its index in timers_
    };
    static bool before(const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.timer < b.timer; }
    void setDue(uint32_t k, int64_t at);  // at < 0: off
    void put(size_t place, const Due& d) {
        heap_[place] = d;
        place_[d.timer] = place;
    }
    void siftUp(size_t place);
    void siftDown(size_t place);
    Window& ui_;
    std::vector<ControlId> timers_;
    std::vector<Due> heap_;
    std::vector<size_t> place_;   // per timer: its index in heap_, or kOff
    std::vector<uint32_t> slot_;  // per control: its index in timers_
    static constexpr size_t kOff = SIZE_MAX;
    int64_t now_ = 0;
};

}  // namespace mv
