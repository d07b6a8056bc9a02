/*
 * Tests of the herb screen in a city that has herbs: reaching it from the hub, starting and
 * stopping the collecting timer, what one tick draws and pays, herbology levels, and dropping
 * herbs from the bag. Each test builds a TestGame, puts a hero on the screen through toHerbs, then
 * drives clicks and the headless clock. Scripted draws (herbTick) fix what a tick finds, and the
 * generator's recorded ranges check the order of the draws. The bag is slots 1 to 10, with
 * nextSlot one past the last herb; bagNames reads it back for comparison with the list control.
 */
#include "crafting/crafting.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Controls shown while the screen is open and collecting is stopped; stopCollecting is left out
// because it shows only while the timer runs.
const char* const kHerbScreen[] = {herbs.log, alchemist.herbBag, herbs.bagHeading, herbs.startCollecting, herbs.dropSelected, herbs.back};

// toHerbs sets state().city to this index so that the hub offers Collect Herbs.
constexpr int kPlaneValley = 2;  // herbs and a pet shop

// The herb bag holding the first `herbs` herbs of the catalogue in order,
// as a loaded game might bring it.
void fillBag(State& s, int herbs) {
    // Every slot is written, so names left by an earlier fill are cleared and slots past `herbs`
    // get kEmptySlot and no bonus.
    for (int i = 1; i <= 10; ++i) {
        s.herbs.bag[i] = i <= herbs ? herbOf(i).name : kEmptySlot;
        s.herbs.bagBonus[i] = i <= herbs ? herbOf(i).bonus : "";
    }
    // One past the last herb: 3 herbs give 4, none gives 1, and 10 give 11, which the collecting
    // tick treats as a full bag.
    s.herbs.nextSlot = herbs + 1;
}


// A hero on the herb screen of Plane Valley.
void toHerbs(TestGame& g, int32_t herbology = 1, int herbs = 0) {
    g.putHero();
    g.state().hero.level = 2;
    g.state().herbs.level = herbology;
    // With 100 needed, a hero at 95 experience reaches the next herbology level after one tick
    // that pays 9, as the level-up test uses.
    g.state().herbs.expNeeded = 100;
    g.state().mine.level = 1;
    g.state().mine.expNeeded = 500;
    g.state().city = kPlaneValley;
    // The bag is filled before the hub is shown, so the screen opens on this bag.
    fillBag(g.state(), herbs);
    showHub(g.game());
    // click asserts the button is shown, so a city without herbs fails the test here.
    g.click(hub.collectHerbs);
}

TEST(HerbScreen, TakesThePlaceOfTheHubAndShowsTheBagAsItIsNow) {
    TestGame g;
    g.putHero();
    g.state().city = kPlaneValley;
    showHub(g.game());
    ASSERT_TRUE(g.shown(hub.collectHerbs));
    EXPECT_EQ(g.caption(hub.collectHerbs), "Collect Herbs");
    fillBag(g.state(), 3);  // as after a load: the list still shows the old bag
    g.ui().add(herbs.log, "a line of an earlier visit");
    // The click rebuilds the list from the state and empties the log, as the checks below expect.
    g.click(hub.collectHerbs);

    for (auto* n : kHerbScreen) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(herbs.stopCollecting));
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    // The hub's summary and bag lists are emptied as well as hidden.
    EXPECT_TRUE(g.lines(hub.heroSummary).empty());
    EXPECT_TRUE(g.lines(hub.bag).empty());
    EXPECT_EQ(g.caption(herbs.bagHeading), "Your  herbs:");
    EXPECT_EQ(g.lines(alchemist.herbBag), bagNames(g.state()));
    // Row 2 is slot 3, the third herb of the catalogue.
    EXPECT_EQ(g.lines(alchemist.herbBag)[2], "Stinky Liquid");
    EXPECT_TRUE(g.lines(herbs.log).empty());
}

TEST(HerbScreen, BackStopsCollectingHidesTheScreenAndShowsTheHub) {
    TestGame g;
    toHerbs(g);
    g.click(herbs.startCollecting);
    g.click(herbs.stopCollecting);
    // Only the draws made by Back are counted from here.
    g.rng().ranges.clear();
    g.click(herbs.back);
    for (auto* n : kHerbScreen) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(herbs.stopCollecting));
    EXPECT_FALSE(g.ui().timerEnabled(timers.herbCollecting));
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag, hub.travel, hub.collectHerbs, hub.petShop})
        EXPECT_TRUE(g.shown(n)) << n;
    // Exactly one draw, of range 6, is made while leaving.
    EXPECT_EQ(g.rng().ranges, std::vector<int32_t>{6}) << "the hub draws its picture";
}

TEST(Collecting, StartAndStopSwapTheButtonsAndTheTimer) {
    TestGame g;
    toHerbs(g);
    g.click(herbs.startCollecting);
    EXPECT_EQ(g.lines(herbs.log), std::vector<std::string>{"You started collecting!"});
    EXPECT_TRUE(g.ui().timerEnabled(timers.herbCollecting));
    // 9900 ms at herbology 1; the interval test below gives the rule.
    EXPECT_EQ(g.ui().interval(timers.herbCollecting), 9900);
    EXPECT_TRUE(g.shown(herbs.stopCollecting));
    EXPECT_FALSE(g.shown(herbs.startCollecting));
    EXPECT_FALSE(g.shown(herbs.back)) << "the screen is left only after stopping";

    // Stopped after 5 s, before the first tick, so the log holds only the start line.
    g.advance(seconds(5));
    g.click(herbs.stopCollecting);
    EXPECT_EQ(g.lines(herbs.log), std::vector<std::string>{"You started collecting!"}) << "stopping says nothing";
    EXPECT_FALSE(g.ui().timerEnabled(timers.herbCollecting));
    EXPECT_FALSE(g.shown(herbs.stopCollecting));
    EXPECT_TRUE(g.shown(herbs.startCollecting));
    EXPECT_TRUE(g.shown(herbs.back));
    const int draws = g.rng().draws;
    g.advance(seconds(30));
    // An unchanged draw count over 30 s shows the timer is off.
    EXPECT_EQ(g.rng().draws, draws) << "no tick after stopping";
}

struct IntervalCase {
    const char* name;
    int32_t herbology;
    int32_t interval;
    // the first draw of a tick
    int32_t range;       // of the collecting power
    int32_t experience;  // per tick
};

// Intervals from the first level to levels only a save can hold: never
// below 100 ms, never past 32 bits, the clock goes on to the tick, and the
// tick pays the whole seconds of the interval it really has.
TEST(Collecting, TheIntervalShrinksWithHerbologyDownToATenthOfASecond) {
    // The rows follow 10000 − 100 × level ms, held between 100 and INT32_MAX; a range of 20 +
    // level, held between 0 and INT32_MAX; and the whole seconds of the interval as experience. At
    // level 11 that is 8900 ms, range 31 and 8; at level 91 it is 900 ms, which pays 0.
    const IntervalCase cases[] = {
        {"level 1", 1, 9900, 21, 9},
        {"level 10", 10, 9000, 30, 9},
        {"level 11", 11, 8900, 31, 8},
        {"level 90", 90, 1000, 110, 1},
        {"level 91", 91, 900, 111, 0},
        {"level 99", 99, 100, 119, 0},
        {"level 100", 100, 100, 120, 0},
        {"level 101", 101, 100, 121, 0},
        {"the top level", INT32_MAX, 100, INT32_MAX, 0},
        {"level 0", 0, 10000, 20, 10},
        {"level -5", -5, 10500, 15, 10},
        {"level -20", -20, 12000, 0, 12},
        {"the lowest level", INT32_MIN, INT32_MAX, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHerbs(g, c.herbology);
        State& s = g.state();
        s.herbs.exp = 50;
        g.click(herbs.startCollecting);
        EXPECT_EQ(g.ui().interval(timers.herbCollecting), c.interval);
        EXPECT_EQ(collectingInterval(c.herbology), c.interval);
        // Only the lowest level gets past 20 s; its clock is not run that far.
        if (c.interval > 20000) continue;
        g.rng().ranges.clear();
        // One millisecond short of the interval, no draw is made; at the interval the tick draws
        // three times.
        g.advance(milliseconds(c.interval - 1));
        EXPECT_TRUE(g.rng().ranges.empty());
        g.advance(milliseconds(1));
        ASSERT_EQ(g.rng().ranges.size(), 3u);
        EXPECT_EQ(g.rng().ranges[0], c.range);
        EXPECT_EQ(s.herbs.exp, 50 + c.experience);
        // The power is at least 1 even where its range is 0, as at level −20.
        EXPECT_GE(s.herbs.gatherPower, 1);
    }
}

struct TickCase {
    const char* name;
    int32_t herbology;
    int herbs;  // in the bag before
    int32_t experienceBefore;
    Draws draws;
    // the n of each draw of the tick, in order
    std::vector<int32_t> ranges;
    int32_t power;
    const char* found;  // nullptr: nothing
    const char* type;
    int32_t experienceAfter;
};

// Also a check of the order and ranges of a tick's draws.
TEST(Collecting, OneTickRollsThePowerTheHerbThenTheFind) {
    // A herb is found only when the power is above the find roll: 11 against 10 finds Stinky
    // Liquid, 10 against 10 finds nothing. Either way the herb is drawn from 10 and the roll from
    // 20, and experience stops at INT32_MAX rather than passing it.
    const TickCase cases[] = {
        {"power one above the roll", 1, 0, 0,
         herbTick(11, "Stinky Liquid", 10), {21, 10, 20}, 11, "Stinky Liquid", "str", 9},
        {"power equal to the roll", 1, 0, 0,
         herbTick(10, "Stinky Liquid", 10), {21, 10, 20}, 10, nullptr, nullptr, 9},
        {"the lowest power", 1, 0, 0, herbTick(1, "Stinky Liquid", 1), {21, 10, 20}, 1, nullptr, nullptr, 9},
        {"the highest power against the highest roll", 1, 4, 30,
         herbTick(21, "Shimmering Weed", 20), {21, 10, 20}, 21,
         "Shimmering Weed", "hp", 39},
        {"the first herb of the catalogue", 1, 2, 0,
         herbTick(21, "Colorish Leaves", 1), {21, 10, 20}, 21, "Colorish Leaves", "damage", 9},
        {"level 11 pays 8 and rolls 31", 11, 0, 0,
         herbTick(31, "Golden Branch", 20), {31, 10, 20}, 31, "Golden Branch", "hp", 8},
        {"the tenth herb fills the bag", 1, 9, 0,
         herbTick(13, "Green Salad", 4), {21, 10, 20}, 13, "Green Salad", "endu", 9},
        {"experience stops at the top", 1, 0, INT32_MAX - 4,
         herbTick(1, "Colorish Leaves", 1), {21, 10, 20}, 1, nullptr, nullptr,
         INT32_MAX},
        {"the top level: the range stops at 32 bits", INT32_MAX, 0, 0, herbTick(INT32_MAX, "Fresh Garlic", 20),
         {INT32_MAX, 10, 20}, INT32_MAX, "Fresh Garlic", "int", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHerbs(g, c.herbology, c.herbs);
        State& s = g.state();
        s.herbs.exp = c.experienceBefore;
        const std::vector<std::string> before = bagNames(s);
        g.click(herbs.startCollecting);
        // Clearing after the start and scripting afterwards leaves only the tick's own draws to
        // check.
        g.rng().ranges.clear();
        g.rng().script(c.draws);
        // Exactly one interval, so exactly one tick.
        g.advance(milliseconds(collectingInterval(c.herbology)));

        EXPECT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.rng().ranges, c.ranges);
        EXPECT_EQ(s.herbs.gatherPower, c.power);
        EXPECT_EQ(s.herbs.exp, c.experienceAfter);
        std::vector<std::string> log{"You started collecting!"};
        std::vector<std::string> bag = before;
        if (c.found) {
            log.push_back(std::string("You found: ") + c.found);
            // A find goes into the slot the counter named, list row c.herbs, which is slot c.herbs
            // + 1.
            bag[static_cast<size_t>(c.herbs)] = c.found;
            EXPECT_EQ(s.herbs.bagBonus[c.herbs + 1], c.type);
        }
        // The counter moves on only when something is found.
        EXPECT_EQ(s.herbs.nextSlot, c.herbs + (c.found ? 2 : 1));
        EXPECT_EQ(bagNames(s), bag);
        EXPECT_EQ(g.lines(alchemist.herbBag), bag);
        EXPECT_EQ(g.lines(herbs.log), log);
        EXPECT_TRUE(g.ui().timerEnabled(timers.herbCollecting)) << "collecting goes on";
    }
}

TEST(Collecting, AFullBagStopsTheNextTickWhichStillPaysAndDrawsTwice) {
    TestGame g;
    toHerbs(g, 1, 9);
    State& s = g.state();
    g.click(herbs.startCollecting);
    // With 9 herbs the counter is 10, so this find fills the last slot and moves the counter to
    // 11.
    g.rng().script(herbTick(21, "Rotten Essence", 1));  // into slot 10
    g.advance(milliseconds(9900));
    ASSERT_EQ(s.herbs.nextSlot, 11);
    EXPECT_EQ(s.herbs.bag[10], "Rotten Essence");
    EXPECT_EQ(s.herbs.exp, 9);

    g.rng().ranges.clear();
    g.advance(milliseconds(9900));
    // With the bag full the tick draws the power and the herb but no find roll, pays its 9 all the
    // same, then logs the full bag and stops the timer.
    EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{21, 10}));
    EXPECT_EQ(s.herbs.exp, 18);
    EXPECT_EQ(s.herbs.nextSlot, 11);
    EXPECT_EQ(g.lines(herbs.log),
              (std::vector<std::string>{"You started collecting!", "You found: Rotten Essence", "Your Bag is full!"}));
    EXPECT_FALSE(g.ui().timerEnabled(timers.herbCollecting));
    EXPECT_FALSE(g.shown(herbs.stopCollecting));
    EXPECT_TRUE(g.shown(herbs.startCollecting));
    EXPECT_TRUE(g.shown(herbs.back));

    // Starting again with the full bag is refused.
    g.click(herbs.startCollecting);
    EXPECT_EQ(g.lines(herbs.log).back(), "Your Bag is full!");
    // The refusal adds a fourth line to the log.
    EXPECT_EQ(g.lines(herbs.log).size(), 4u);
    EXPECT_FALSE(g.ui().timerEnabled(timers.herbCollecting));
    EXPECT_TRUE(g.shown(herbs.startCollecting));
    EXPECT_TRUE(g.shown(herbs.back));
    EXPECT_FALSE(g.shown(herbs.stopCollecting));
}

TEST(Collecting, EnoughExperienceBringsAHerbologyLevelAndAShorterTickFromTheNextStart) {
    TestGame g;
    toHerbs(g, 10);
    State& s = g.state();
    s.herbs.exp = 95;
    g.ui().timerOn(timers.levelWatch);  // the level watcher, as after Generate or Load
    g.click(herbs.startCollecting);
    // runUntil steps 100 ms at a time; the first tick at 9000 ms brings 104, past the 100 needed.
    ASSERT_TRUE(g.runUntil(seconds(12), [&] { return s.herbs.level == 11; }));
    EXPECT_EQ(g.messages(), std::vector<std::string>{"Congratulations, you reached Herbologylevel 11"});
    EXPECT_EQ(s.herbs.expNeeded, 3100);
    EXPECT_EQ(g.ui().interval(timers.herbCollecting), 9000) << "the running tick keeps its interval";
    g.advance(milliseconds(9000));
    // The second tick still pays 9, as its interval is still 9000 ms.
    EXPECT_EQ(s.herbs.exp, 95 + 9 + 9);
    g.click(herbs.stopCollecting);
    g.click(herbs.startCollecting);
    // Only a new start takes up the shorter interval of level 11.
    EXPECT_EQ(g.ui().interval(timers.herbCollecting), 8900);
    g.advance(milliseconds(8900));
    EXPECT_EQ(s.herbs.exp, 95 + 9 + 9 + 8);
}

struct DropCase {
    const char* name;
    int herbs;
    // a row of the list, counted from 0
    int row;  // -1: none selected
    std::vector<std::string> bagAfter;
    std::vector<std::string> typesAfter;  // of the filled slots
    // the nextSlot after the drop
    int32_t indexAfter;
    std::vector<std::string> log;
};

TEST(Dropping, TheLastHerbMovesIntoTheGapWithItsType) {
    const std::string E = kEmptySlot;
    // Traced for "slot 3 of five": dropping row 2 (Stinky Liquid) moves Fresh Garlic, the last
    // herb, into slot 3 with its "int" type, and the counter falls from 6 to 5. A row past the
    // herbs only logs, and with no row selected nothing is logged.
    const DropCase cases[] = {
        {"slot 3 of five", 5, 2,
         {"Colorish Leaves", "Golden Branch", "Fresh Garlic", "Strange Egg", E, E, E, E, E, E},
         {"damage", "hp", "int", "emp"}, 5, {"Item dropped!"}},
        {"the last of five", 5, 4,
         {"Colorish Leaves", "Golden Branch", "Stinky Liquid", "Strange Egg", E, E, E, E, E, E},
         {"damage", "hp", "str", "emp"}, 5, {"Item dropped!"}},
        {"slot 1 of a full bag", 10, 0,
         {"Shimmering Weed", "Golden Branch", "Stinky Liquid", "Strange Egg", "Fresh Garlic", "Rotten Essence",
          "Rare Conductor", "Green Salad", "Mysterious Grass", E},
         {"hp", "hp", "str", "emp", "int", "agi", "cur", "endu", "wis"}, 10, {"Item dropped!"}},
        {"the only herb", 1, 0, {E, E, E, E, E, E, E, E, E, E}, {}, 1, {"Item dropped!"}},
        {"an empty slot", 5, 7,
         {"Colorish Leaves", "Golden Branch", "Stinky Liquid", "Strange Egg", "Fresh Garlic", E, E, E, E, E},
         {"damage", "hp", "str", "emp", "int"}, 6, {"This Slot is empty!"}},
        {"no row selected", 5, -1,
         {"Colorish Leaves", "Golden Branch", "Stinky Liquid", "Strange Egg", "Fresh Garlic", E, E, E, E, E},
         {"damage", "hp", "str", "emp", "int"}, 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHerbs(g, 1, c.herbs);
        State& s = g.state();
        // This line is gone after every drop, even a refused one, so dropping clears the log
        // before it writes.
        g.ui().add(herbs.log, "an earlier line");
        if (c.row >= 0) g.select(alchemist.herbBag, c.row);
        g.click(herbs.dropSelected);
        EXPECT_EQ(bagNames(s), c.bagAfter);
        for (size_t i = 0; i < c.typesAfter.size(); ++i) EXPECT_EQ(s.herbs.bagBonus[static_cast<int>(i) + 1], c.typesAfter[i]);
        EXPECT_EQ(s.herbs.nextSlot, c.indexAfter);
        EXPECT_EQ(g.lines(herbs.log), c.log);
        EXPECT_EQ(g.lines(alchemist.herbBag), c.bagAfter);
        // The selection is cleared after every case, including those that drop nothing.
        EXPECT_EQ(g.ui().selected(alchemist.herbBag), -1);
    }
}

// A save can hold a counter that says the bag is empty while a slot still
// holds a name.
TEST(Dropping, ABagCountedEmptyGivesUpNothing) {
    TestGame g;
    toHerbs(g, 1, 2);
    State& s = g.state();
    // Names stay in slots 1 and 2, but the counter says the bag is empty.
    s.herbs.nextSlot = 1;
    g.select(alchemist.herbBag, 1);
    g.click(herbs.dropSelected);
    // The text as the game writes it.
    EXPECT_EQ(g.lines(herbs.log), std::vector<std::string>{"You Bag is empty."});
    EXPECT_EQ(s.herbs.bag[1], "Colorish Leaves");
    EXPECT_EQ(s.herbs.bag[2], "Golden Branch");
    EXPECT_EQ(s.herbs.nextSlot, 1);
}

// A hand-edited save can hold a herb's name in a slot past the counter:
// that slot is empty to the bag, and dropping it must not take the last
// real herb instead.
TEST(Dropping, ANamedSlotPastTheCounterIsEmptyAndTheRealHerbsStay) {
    struct Case {
        const char* name;
        int row;
    };
    // With the counter at 3, row 2 is slot 3, the first slot past the counter, and row 9 is slot
    // 10.
    const Case cases[] = {{"the slot at the counter", 2}, {"the last slot", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHerbs(g, 1, 10);
        State& s = g.state();
        s.herbs.nextSlot = 3;  // two herbs, by the counter
        const auto before = bagNames(s);
        g.select(alchemist.herbBag, c.row);
        g.click(herbs.dropSelected);
        EXPECT_EQ(g.lines(herbs.log), std::vector<std::string>{"This Slot is empty!"});
        // No name moves, so the counter's last herb, slot 2, stays where it was.
        EXPECT_EQ(bagNames(s), before);
        EXPECT_EQ(s.herbs.nextSlot, 3);
    }
}

TEST(Dropping, WhileCollectingTheNextFindTakesTheFreedSlot) {
    TestGame g;
    toHerbs(g, 1, 3);
    State& s = g.state();
    g.click(herbs.startCollecting);
    g.select(alchemist.herbBag, 0);
    // Dropping slot 1 while the timer runs moves Stinky Liquid from slot 3 into slot 1, and the
    // counter falls from 4 to 3.
    g.click(herbs.dropSelected);
    ASSERT_EQ(s.herbs.nextSlot, 3);
    g.rng().script(herbTick(21, "Mysterious Grass", 1));
    // The next find then fills slot 3 and moves the counter back to 4.
    g.advance(milliseconds(9900));
    EXPECT_EQ(bagNames(s)[0], "Stinky Liquid");
    EXPECT_EQ(bagNames(s)[2], "Mysterious Grass");
    EXPECT_EQ(s.herbs.bagBonus[3], "wis");
    EXPECT_EQ(s.herbs.nextSlot, 4);
}

}  // namespace
}  // namespace mv::test
