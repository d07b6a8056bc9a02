// The real window keeps the game's time as the headless window does: one
// script of timer operations plays on both, and every tick lands at the same
// moment on both (within the real clock's jitter). The headless run is also
// held to the moments the rules give, so the two cannot agree on a wrong beat.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "window/headless.h"
#include "window/qt/qtwindow.h"

namespace mv {
namespace {

// Four timers of a window that holds nothing else, all off at first.
constexpr ControlSpec kClocks[] = {
    timer("Beat", 600),   // a steady beat the others are read against
    timer("Turn", 450),   // switched on again, given new intervals, off and on
    timer("Zero", 1000),  // given an interval of 0: it ticks at once
    timer("Watch", 375),  // opens a message box on its second tick
};
constexpr std::array kClockScreen = {Screen{"clocks", kClocks}};

// What a backend lends the script.
class Backend {
public:
    virtual ~Backend() = default;
    virtual Window& ui() = 0;
    virtual WindowListener& listener() = 0;
    virtual int64_t now() = 0;                 // ms since the script began
    virtual void waitUntil(int64_t ms) = 0;    // lets the clock run
    virtual void holdNextBox(int64_t ms) = 0;  // the next message box stays open this long
    virtual bool boxOpen() = 0;
};

struct Tick {
    int64_t at;
    bool insideBox;
};
using Ticks = std::map<std::string, std::vector<Tick>>;

enum class Op { On, Off, Interval, OnReported };
struct Step {
    int64_t at;
    Op op;
    const char* timer;
    int value = 0;
};

// The script. Moments are kept clear of the ticks of the timer a step
// touches, so that the real clock's jitter cannot change which comes first.
constexpr Step kScript[] = {
    {0, Op::On, "Beat"},
    {225, Op::On, "Turn"},              // ticks at 675, 1125, ...
    {900, Op::On, "Turn"},              // already on: its beat goes on (1125, not 1350)
    {1350, Op::OnReported, "Turn"},     // the backend hears a switch-on of a running timer: the same
    {1725, Op::Interval, "Turn", 750},  // a new interval starts the period anew: 2475
    {2625, Op::Off, "Turn"},            // no tick at 3225
    {2700, Op::Interval, "Turn", 450},  // a new interval while off does not start it
    {2850, Op::On, "Turn"},             // 3300, 3750, ...
    {3075, Op::Interval, "Zero", 0},    // an interval of 0 ticks at the next turn of the loop
    {3075, Op::On, "Zero"},             // (its tick switches it off)
    {3345, Op::On, "Watch"},            // 3720, then 4095 opens a box held for 900 ms
    {5340, Op::Off, "Turn"},
    {5400, Op::Off, "Watch"},
    {5520, Op::Off, "Beat"},
};
constexpr int64_t kEnd = 5850;
constexpr int64_t kBoxHeld = 900;

Ticks play(Backend& b) {
    Ticks ticks;
    Window& ui = b.ui();
    for (const auto* name : {"Beat", "Turn", "Zero", "Watch"}) {
        ui.control(ui.id(name)).onTimer = [&b, &ui, &ticks, name] {
            auto& mine = ticks[name];
            mine.push_back({b.now(), b.boxOpen()});
            const std::string n = name;
            if (n == "Zero") ui.timerOff("Zero");
            if (n == "Watch" && mine.size() == 2) {
                b.holdNextBox(kBoxHeld);
                ui.message("Watch");
            }
        };
    }
    for (const Step& s : kScript) {
        b.waitUntil(s.at);
        switch (s.op) {
        case Op::On: ui.timerOn(s.timer); break;
        case Op::Off: ui.timerOff(s.timer); break;
        case Op::Interval: ui.setInterval(s.timer, s.value); break;
        case Op::OnReported: b.listener().timerChanged(ui.id(s.timer), true, false); break;
        }
    }
    b.waitUntil(kEnd);
    for (const auto* name : {"Beat", "Turn", "Zero", "Watch"}) ui.control(ui.id(name)).onTimer = nullptr;
    return ticks;
}

class HeadlessBackend : public Backend {
public:
    HeadlessBackend() { clock_.whileMessageOpen = [this](const std::string&) { inBox(); }; }
    Window& ui() override { return ui_; }
    WindowListener& listener() override { return clock_; }
    int64_t now() override { return clock_.now().count(); }
    void waitUntil(int64_t ms) override {
        if (ms > now()) clock_.advance(std::chrono::milliseconds(ms - now()));
    }
    void holdNextBox(int64_t ms) override { hold_ = ms; }
    bool boxOpen() override { return open_; }

private:
    void inBox() {
        open_ = true;
        clock_.advance(std::chrono::milliseconds(hold_));
        open_ = false;
    }
    Window ui_{kClockScreen};
    HeadlessWindow clock_{ui_};
    int64_t hold_ = 0;
    bool open_ = false;
};

// The real window, with a hand that closes each message box when its time
// is up.
class HeldBoxWindow : public QtWindow {
public:
    using QtWindow::QtWindow;
    int64_t hold = 0;
    void messageBox(const std::string& text) override {
        QTimer::singleShot(static_cast<int>(hold), Qt::PreciseTimer, this, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
        });
        QtWindow::messageBox(text);
    }
};

class QtBackend : public Backend {
public:
    QtBackend() {
        // The window shows and paints, and the event loop settles, before
        // the script's clock starts.
        window_.show();
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        clock_.start();
    }
    Window& ui() override { return ui_; }
    WindowListener& listener() override { return window_; }
    int64_t now() override { return clock_.elapsed(); }
    void waitUntil(int64_t ms) override {
        if (ms <= now()) return;
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(ms - now()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void holdNextBox(int64_t ms) override { window_.hold = ms; }
    bool boxOpen() override { return QApplication::activeModalWidget() != nullptr; }

private:
    Window ui_{kClockScreen};
    HeldBoxWindow window_{ui_};
    QElapsedTimer clock_;
};

std::string show(const std::vector<Tick>& ticks) {
    std::ostringstream o;
    for (const auto& t : ticks) o << ' ' << t.at << (t.insideBox ? "(box)" : "");
    return o.str();
}

TEST(TimerConformance, TheHeadlessWindowKeepsTheBeatTheRulesGive) {
    HeadlessBackend headless;
    const Ticks got = play(headless);
    struct Expected {
        const char* timer;
        std::vector<int64_t> at;
        std::vector<int64_t> insideBox;  // the ticks that run while the box is open
    };
    const Expected expected[] = {
        {"Beat", {600, 1200, 1800, 2400, 3000, 3600, 4200, 4800, 5400}, {4200, 4800}},
        {"Turn", {675, 1125, 1575, 2475, 3300, 3750, 4200, 4650, 5100}, {4200, 4650}},
        {"Zero", {3076}, {}},  // a virtual clock's next turn is a millisecond on
        {"Watch", {3720, 4095, 4470, 4845, 5220}, {4470, 4845}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.timer);
        const auto it = got.find(e.timer);
        ASSERT_NE(it, got.end());
        std::vector<int64_t> at, inside;
        for (const auto& t : it->second) {
            at.push_back(t.at);
            if (t.insideBox) inside.push_back(t.at);
        }
        EXPECT_EQ(at, e.at) << "ticks:" << show(it->second);
        EXPECT_EQ(inside, e.insideBox) << "ticks:" << show(it->second);
    }
}

// What differs between two runs of the script, or nothing when they agree
// within the tolerance.
std::string differences(Ticks& headless, Ticks& real, int64_t tolerance) {
    std::ostringstream o;
    for (const auto* name : {"Beat", "Turn", "Zero", "Watch"}) {
        const auto& h = headless[name];
        const auto& r = real[name];
        bool same = r.size() == h.size();
        for (size_t k = 0; same && k < h.size(); ++k)
            same = std::abs(r[k].at - h[k].at) <= tolerance && r[k].insideBox == h[k].insideBox;
        if (!same) o << name << "\n headless:" << show(h) << "\n real:    " << show(r) << "\n";
    }
    return o.str();
}

TEST(TimerConformance, TheRealWindowTicksWhenTheHeadlessWindowDoes) {
    // The real clock jitters by a few milliseconds, tens on a busy machine;
    // a tick from a wrong period is off by 225 or more, and a lost or extra
    // tick changes the count. A machine loaded far past its cores can delay
    // one tick past the tolerance now and then, so the real run gets three
    // tries: a wrong beat differs on every try, jitter does not.
    constexpr int64_t kTolerance = 100;
    Ticks headless;
    {
        HeadlessBackend b;
        headless = play(b);
    }
    std::string seen;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        Ticks real;
        {
            QtBackend b;
            real = play(b);
        }
        seen = differences(headless, real, kTolerance);
        if (seen.empty()) return;
    }
    ADD_FAILURE() << "three runs of the real window differ from the headless one; the last:\n" << seen;
}

}  // namespace
}  // namespace mv
