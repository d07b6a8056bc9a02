/*
 * Tests the Window control table driven by HeadlessWindow's simulated clock. Controls are declared
 * as constexpr specs grouped into screens, a Window is built from them, and handlers are attached
 * to controls found by name. HeadlessWindow advances time in milliseconds and fires due timers.
 * The tests cover visibility through parent panels, name lookup, edit and list rules, and listener
 * notifications. They also check the moments and order in which timers fire, ending with a random
 * run compared against a plain reference clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <vector>

#include "window/headless.h"
#include "window/window.h"

namespace mv {
namespace {

using std::chrono::milliseconds;

// Box is a shown panel holding Inside, and Name accepts at most 5 characters. Fast runs every 100
// ms from the start; Slow is set to 1000 ms but is off.
constexpr ControlSpec kControls[] = {
    panel("Box", 10, 10, 100, 100).shown(),
    button("Inside", 5, 5, 50, 20, "Go").in("Box").shown(),
    edit("Name", 0, 0, 80, 20, 5).shown(),
    listbox("List", 0, 30, 80, 50).shown(),
    timer("Fast", 100).on(),
    timer("Slow", 1000),
};
constexpr Screen kScreens[] = {{"test", kControls}};

struct Fixture : ::testing::Test {
    Window ui{kScreens};
    // clock is built from ui, which is declared first and so already exists when clock is
    // constructed.
    HeadlessWindow clock{ui};
    std::vector<std::string> log;
    void SetUp() override {
        // Each handler logs its name with the clock time in milliseconds, so tests compare exact
        // firing moments.
        ui.control(ui.id("Fast")).onTimer = [this] { log.push_back("fast@" + std::to_string(clock.now().count())); };
        ui.control(ui.id("Slow")).onTimer = [this] { log.push_back("slow@" + std::to_string(clock.now().count())); };
        ui.control(ui.id("Inside")).onClick = [this] { log.push_back("click"); };
    }
};

TEST_F(Fixture, AControlInAHiddenPanelIsNotShownNorClickable) {
    EXPECT_TRUE(ui.shown("Inside"));
    ui.hide("Box");
    // Hiding the parent leaves the child's own visible flag set, yet shown() also requires every
    // enclosing panel to be shown. A click on a control not shown returns false and does not run
    // onClick.
    EXPECT_TRUE(ui.visibleFlag("Inside"));
    EXPECT_FALSE(ui.shown("Inside"));
    EXPECT_FALSE(ui.click("Inside"));
    ui.show("Box");
    EXPECT_TRUE(ui.click("Inside"));
    EXPECT_EQ(log, std::vector<std::string>{"click"});
}

TEST_F(Fixture, UnknownNamesAndWrongKindsAreLoudErrors) {
    // An unknown name throws out_of_range. A list operation on an edit box, or a timer operation
    // on a list, throws logic_error.
    EXPECT_THROW(ui.show("Nowhere"), std::out_of_range);
    EXPECT_THROW(ui.add("Name", "x"), std::logic_error);
    EXPECT_THROW(ui.timerOn("List"), std::logic_error);
}

TEST_F(Fixture, ANameIsFoundByItsTextWhereverTheTextLies) {
    // The table's own text, a copy of it elsewhere, and the first letters
    // of the table's text (the same address, fewer characters).
    const char* table = kControls[3].name;
    const std::string copy = table;
    // Lookup compares text, not address: a std::string copy of "List" finds index 3 just like the
    // table's own pointer.
    EXPECT_EQ(ui.id(table), 3);
    EXPECT_EQ(ui.id(copy), 3);
    EXPECT_EQ(ui.id(copy.c_str()), 3);
    EXPECT_EQ(ui.id(std::string_view(kControls[2].name)), 2);
    // A view over the table's pointer but only 2 characters long is a different name and is not
    // found, so the length counts and not just the start address.
    EXPECT_THROW(ui.id(std::string_view(table, 2)), std::out_of_range);
    // Six characters of "Inside" are the whole name and match; five are not.
    EXPECT_EQ(ui.id(std::string_view(kControls[1].name, 6)), 1);
    EXPECT_THROW(ui.id(std::string_view(kControls[1].name, 5)), std::out_of_range);
}

TEST_F(Fixture, EditBoxKeepsItsMaximumLength) {
    ui.typeText("Name", "Alexandra");
    // Typing keeps the first five characters, so "Alexandra" becomes "Alexa".
    EXPECT_EQ(ui.text("Name"), "Alexa");
}

TEST_F(Fixture, ListSelectionStaysWithinItsLines) {
    ui.add("List", "a");
    ui.add("List", "b");
    ui.select("List", 1);
    EXPECT_EQ(ui.selected("List"), 1);
    ui.select("List", 5);
    // Selecting past the last line leaves nothing selected, reported as -1.
    EXPECT_EQ(ui.selected("List"), -1);
    ui.select("List", 0);
    // Clearing the list also clears its selection.
    ui.clear("List");
    EXPECT_EQ(ui.selected("List"), -1);
}

// Counts what the window tells its backend about list boxes.
struct ListWatch : WindowListener {
    int redrawn = 0;
    void timerChanged(ControlId, bool, bool) override {}
    void messageBox(const std::string&) override {}
    void linesChanged(ControlId) override { ++redrawn; }
};

TEST_F(Fixture, SettingAListsLinesRedrawsItOnlyWhenTheyChange) {
    ListWatch watch;
    // The listener receives redraw notifications; here a counting listener replaces the headless
    // backend.
    ui.setListener(&watch);
    ui.setLines("List", {"a", "b"});
    EXPECT_EQ(ui.lines("List"), (std::vector<std::string>{"a", "b"}));
    EXPECT_GT(watch.redrawn, 0);
    ui.select("List", 1);
    watch.redrawn = 0;
    // Setting lines equal to the current ones sends no redraw but still drops the selection.
    ui.setLines("List", {"a", "b"});
    EXPECT_EQ(watch.redrawn, 0) << "the same lines are not drawn again";
    EXPECT_EQ(ui.selected("List"), -1) << "as after clear and add, nothing stays selected";
    ui.setLines("List", {"a", "c"});
    EXPECT_EQ(ui.lines("List"), (std::vector<std::string>{"a", "c"}));
    EXPECT_GT(watch.redrawn, 0);
    ui.setLines("List", {});
    EXPECT_TRUE(ui.lines("List").empty());
    // The headless clock is set back as listener before watch, a local, goes out of scope.
    ui.setListener(&clock);
}

TEST_F(Fixture, ALinesTipGoesWithItsLineAndAClearedListKeepsNone) {
    struct TipWatch : ListWatch {
        int tipped = 0;
        void tipChanged(ControlId) override { ++tipped; }
    } watch;
    ui.setListener(&watch);
    ui.setLines("List", {"a", "b", "c"});
    ui.setLineTips("List", {"tip a", "tip b", "tip c"});
    ui.setTip("Inside", "Goes");
    // Two tip notifications so far. Line tips and the control's own tip are kept apart.
    EXPECT_EQ(watch.tipped, 2);
    EXPECT_EQ(ui.tip("Inside"), "Goes");
    ui.setTip("Inside", "Goes");
    EXPECT_EQ(watch.tipped, 2) << "the same tip is not told again";
    ui.removeLine("List", 1);
    EXPECT_EQ(ui.lineTips("List"), (std::vector<std::string>{"tip a", "tip c"}));
    ui.setLines("List", {"x"});
    EXPECT_TRUE(ui.lineTips("List").empty()) << "new lines do not inherit the old lines' tips";
    ui.setLineTips("List", {"tip x"});
    ui.clear("List");
    EXPECT_TRUE(ui.lineTips("List").empty());
    EXPECT_EQ(ui.tip("Inside"), "Goes") << "a control's own tip stays";
    ui.setListener(&clock);
}

TEST_F(Fixture, TimersFireInOrderOfTime) {
    ui.timerOn("Slow");
    clock.advance(milliseconds(1000));
    // Fast fires at 100, 200, … 1000, ten times, and Slow once at 1000, which makes eleven
    // entries.
    ASSERT_EQ(log.size(), 11u);
    EXPECT_EQ(log.front(), "fast@100");
    EXPECT_EQ(log[9], "fast@1000");  // same moment: description order
    EXPECT_EQ(log[10], "slow@1000");
}

TEST_F(Fixture, ATimerSetAgainAndAgainFiresOnlyWhereItsLastSettingPutsIt) {
    // Restarted every millisecond for half a second, switched off and on:
    // each setting replaces the one before, however many there were.
    ui.timerOff("Fast");
    ui.timerOn("Slow");
    // Each pass moves 1 ms, restarts Slow at now + 1000 and toggles Fast, so Fast never reaches
    // its 100 ms. After 500 passes Slow is due at 1500.
    for (int i = 0; i < 500; ++i) {
        clock.advance(milliseconds(1));
        ui.setInterval("Slow", 1000);
        ui.timerOff("Fast");
        ui.timerOn("Fast");
    }
    ui.timerOff("Fast");
    clock.advance(milliseconds(999));
    EXPECT_TRUE(log.empty()) << log.front();
    clock.advance(milliseconds(1));
    EXPECT_EQ(log, std::vector<std::string>{"slow@1500"});
    // Fast, switched on at 1500, fires at 1600 … 2500, ten times after the single slow@1500, and
    // at 2500 it still comes before Slow.
    ui.timerOn("Fast");
    clock.advance(milliseconds(1000));
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[1], "fast@1600");
    EXPECT_EQ(log[10], "fast@2500");
    EXPECT_EQ(log[11], "slow@2500");
}

TEST_F(Fixture, SwitchingOnARunningTimerKeepsItsPeriodButANewIntervalRestartsIt) {
    ui.timerOn("Slow");
    clock.advance(milliseconds(600));
    ui.timerOn("Slow");  // already on: still due at 1000
    ui.timerOff("Fast");
    clock.advance(milliseconds(400));
    EXPECT_EQ(log.back(), "slow@1000");
    ui.setInterval("Slow", 300);  // restarts: due at 1300
    clock.advance(milliseconds(299));
    EXPECT_EQ(log.back(), "slow@1000");
    clock.advance(milliseconds(1));
    EXPECT_EQ(log.back(), "slow@1300");
}

TEST_F(Fixture, AnIntervalOfZeroOrLessFiresAtTheNextTurnNeverAfterANegativeWait) {
    ui.timerOff("Fast");
    // A negative interval counts as 1 ms, so Slow switched on at 0 fires at 1.
    ui.setInterval("Slow", -5000);
    ui.timerOn("Slow");
    clock.advance(milliseconds(1));
    EXPECT_EQ(log, std::vector<std::string>{"slow@1"});
}

TEST_F(Fixture, TimersKeepFiringWhileAMessageBoxIsOpen) {
    // The nested loop of the modal box: its own timer's ticks run too.
    int inner = 0;
    ui.control(ui.id("Slow")).onTimer = [&] {
        if (inner++ == 0) ui.message("Level up!");
    };
    // While the box is open its handler advances the clock 2500 ms, so ticks that fall inside the
    // modal loop must still fire.
    clock.whileMessageOpen = [&](const std::string&) { clock.advance(milliseconds(2500)); };
    ui.timerOn("Slow");
    clock.advance(milliseconds(1000));
    EXPECT_EQ(clock.messages, std::vector<std::string>{"Level up!"});
    EXPECT_EQ(inner, 3);  // the tick that opened the box, then two inside it
    EXPECT_GE(log.size(), 30u);  // Fast kept ticking inside the box
}

// Eight timers switched on and off, restarted and given new intervals at
// random, against a clock that looks at every timer before every tick:
// both fire the same timers at the same moments in the same order.
TEST(ManyTimers, FireAsAClockThatLooksAtEveryTimerWould) {
    static constexpr ControlSpec kTimers[] = {
        timer("T0", 7).on(), timer("T1", 100), timer("T2", 3).on(), timer("T3", 250),
        timer("T4", 100).on(), timer("T5", 1), timer("T6", 40).on(), timer("T7", 999),
    };
    static constexpr Screen kTimerScreen[] = {{"timers", kTimers}};
    Window ui{kTimerScreen};
    HeadlessWindow clock{ui};
    constexpr int kCount = 8;

    // The plain clock: every timer's due, -1 when off.
    int64_t now = 0;
    // due holds each timer's next moment in milliseconds, -1 when off. interval keeps the value as
    // set, which may be zero or negative.
    std::array<int64_t, kCount> due{};
    std::array<int, kCount> interval{};
    for (int k = 0; k < kCount; ++k) {
        interval[static_cast<size_t>(k)] = kTimers[k].interval;
        due[static_cast<size_t>(k)] = kTimers[k].enabled ? kTimers[k].interval : -1;
    }
    std::vector<std::string> heard, expected;
    for (int k = 0; k < kCount; ++k)
        ui.control(ui.id(kTimers[k].name)).onTimer = [&, k] { heard.push_back(std::to_string(k) + "@" + std::to_string(clock.now().count())); };
    // Reference advance: it repeatedly fires the timer with the earliest due moment within the
    // span. On equal moments the lower index wins, because only a strictly earlier due replaces
    // best, which matches description order. Each firing reschedules at now plus the interval, at
    // least 1 ms, and afterwards now moves to the end of the span.
    auto plainAdvance = [&](int64_t d) {
        const int64_t end = now + d;
        for (;;) {
            int best = -1;
            for (int k = 0; k < kCount; ++k)
                if (due[static_cast<size_t>(k)] >= 0 && due[static_cast<size_t>(k)] <= end &&
                    (best < 0 || due[static_cast<size_t>(k)] < due[static_cast<size_t>(best)]))
                    best = k;
            if (best < 0) break;
            // The max keeps the reference clock from ever moving backwards.
            now = std::max(now, due[static_cast<size_t>(best)]);
            due[static_cast<size_t>(best)] = now + std::max(interval[static_cast<size_t>(best)], 1);
            expected.push_back(std::to_string(best) + "@" + std::to_string(now));
        }
        now = end;
    };

    // The fixed seed makes the same 3000 steps run each time.
    std::mt19937 draw(2026);
    for (int step = 0; step < 3000; ++step) {
        const int k = static_cast<int>(draw() % kCount);
        const char* name = kTimers[k].name;
        auto& d = due[static_cast<size_t>(k)];
        // Results 0, 1 and 2 switch on, switch off or set an interval; the remaining quarter
        // advances time by 0 to 199 ms on both clocks.
        switch (draw() % 4) {
        case 0:
            ui.timerOn(name);
            // Switching on a timer that is already running keeps its due moment.
            if (d < 0) d = now + std::max(interval[static_cast<size_t>(k)], 1);
            break;
        case 1:
            ui.timerOff(name);
            d = -1;
            break;
        case 2: {
            // The intervals range from -20 to 279 ms, so zero and negative ones are exercised.
            const int ms = static_cast<int>(draw() % 300) - 20;
            ui.setInterval(name, ms);
            interval[static_cast<size_t>(k)] = ms;
            // A new interval restarts only a timer that is on.
            if (d >= 0) d = now + std::max(ms, 1);
            break;
        }
        default: {
            const int64_t ms = draw() % 200;
            clock.advance(milliseconds(ms));
            plainAdvance(ms);
        }
        }
    }
    // Enough firings must occur for the comparison with the reference clock to mean something.
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace mv
