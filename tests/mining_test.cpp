/*
 * Tests for the mine screen, run against a TestGame harness that holds the game state, clicks
 * controls, moves a fake clock forward and scripts or records the random draws. The tests cover
 * entering and leaving the mine, the digging timer and its per-level interval, and what one dig
 * tick draws and finds. They also cover levelling up through mining experience, and buying tools
 * and their wear. Most tests call toMine first so that they start on the mine screen. Each case
 * builds its own TestGame, so no state carries over between cases.
 */
#include "crafting/crafting.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The eight controls expected on the mine screen while not digging; stopDigging is left out
// because it appears only while a dig is running.
const char* const kMineShown[] = {mine.startDigging, mine.minerals,   mine.buyShovel, mine.buyPickaxe,
                                  mine.buyDrill, mine.back, mine.log, mine.tools};


// A hero in the mine of Steamcloud.
void toMine(TestGame& g, int32_t miningLevel = 1) {
    // The fields are set before the hub is shown, so the hub and the mine screen are drawn from
    // these values; the tests then start on the mine screen.
    g.putHero();
    g.state().hero.level = 8;
    g.state().mine.level = miningLevel;
    // With 500 needed, the level-up test's 450 plus one iron find of 99 crosses the threshold on
    // its first successful tick.
    g.state().mine.expNeeded = 500;
    g.state().herbs.level = 1;
    g.state().herbs.expNeeded = 100;
    g.state().city = kSteamcloud;
    showHub(g.game());
    g.click(hub.mine);
}

// Gives the exact minerals caption, with five spaces between fields; mineralLine(12, 3, 1) is
// "Iron Ore: 12     Coal: 3     Gempowder: 1".
std::string mineralLine(int32_t iron, int32_t coal, int32_t gem) {
    return "Iron Ore: " + std::to_string(iron) + "     Coal: " + std::to_string(coal) +
           "     Gempowder: " + std::to_string(gem);
}

// One line per tool kind, in shovel, pickaxe, drill order, matching the lines of mine.tools.
std::vector<std::string> toolList(int32_t shovels, int32_t pickaxes, int32_t drills) {
    return {"Shovels: " + std::to_string(shovels), "Pickaxes: " + std::to_string(pickaxes),
            "Drills: " + std::to_string(drills)};
}

TEST(MineScreen, TakesThePlaceOfTheHubAndShowsMineralsAndTools) {
    TestGame g;
    State& s = g.state();
    s.mine.ironOre = 12;
    s.mine.coal = 3;
    s.mine.gemPowder = 1;
    s.mine.shovels = 2;
    s.mine.drills = 1;
    // Pickaxes stay at 0, so the expected tool lines are 2, 0, 1.
    s.mine.shovelSeconds = s.mine.drillSeconds = 3000;
    g.putHero();
    s.city = kSteamcloud;
    showHub(g.game());
    ASSERT_TRUE(g.shown(hub.mine));
    EXPECT_EQ(g.caption(hub.mine), "Mine");
    // A stale log line is planted before entering, so the empty-log check below shows that
    // entering the mine clears the log.
    g.ui().add(mine.log, "a line of an earlier visit");
    g.click(hub.mine);

    for (auto* n : kMineShown) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(mine.stopDigging));
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    // The hub's summary and bag lose their lines as well as being hidden.
    EXPECT_TRUE(g.lines(hub.heroSummary).empty());
    EXPECT_TRUE(g.lines(hub.bag).empty());
    EXPECT_EQ(g.caption(mine.minerals), mineralLine(12, 3, 1));
    EXPECT_EQ(g.lines(mine.tools), toolList(2, 0, 1));
    EXPECT_TRUE(g.lines(mine.log).empty());
    for (auto* b : {mine.buyShovel, mine.buyPickaxe, mine.buyDrill}) EXPECT_EQ(g.caption(b), "Purchase") << b;
}

TEST(MineScreen, BackHidesTheMineAndShowsTheHubWithANewPicture) {
    TestGame g;
    toMine(g);
    g.state().gold = 100;
    // Buying a shovel puts lines into the log and the tool list, so the checks below show that
    // leaving the mine empties both.
    g.click(mine.buyShovel);
    // Only the draws made from here on are recorded, so the single range of 6 below comes from
    // redrawing the hub.
    g.rng().ranges.clear();
    g.click(mine.back);
    for (auto* n : kMineShown) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(mine.stopDigging));
    EXPECT_TRUE(g.lines(mine.log).empty());
    EXPECT_TRUE(g.lines(mine.tools).empty());
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag, hub.travel, hub.mine, hub.forge, hub.shop})
        EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_EQ(g.rng().ranges, std::vector<int32_t>{6}) << "the hub draws its picture";
}

TEST(Digging, StartAndStopSwapTheButtonsAndTheTimer) {
    TestGame g;
    toMine(g);
    g.click(mine.startDigging);
    EXPECT_EQ(g.lines(mine.log), std::vector<std::string>{"You started digging!"});
    EXPECT_TRUE(g.ui().timerEnabled(timers.digging));
    // At level 1 the interval is 5995 ms, matching the first row of the interval table further
    // down.
    EXPECT_EQ(g.ui().interval(timers.digging), 5995);
    EXPECT_TRUE(g.shown(mine.stopDigging));
    EXPECT_FALSE(g.shown(mine.startDigging));
    EXPECT_FALSE(g.shown(mine.back)) << "the mine is left only after stopping";

    g.advance(milliseconds(3000));
    g.click(mine.stopDigging);
    EXPECT_EQ(g.lines(mine.log), (std::vector<std::string>{"You started digging!", "You stopped digging!"}));
    EXPECT_FALSE(g.ui().timerEnabled(timers.digging));
    EXPECT_FALSE(g.shown(mine.stopDigging));
    EXPECT_TRUE(g.shown(mine.startDigging));
    EXPECT_TRUE(g.shown(mine.back));
    // The draw count is taken after stopping, so any tick that still fired would raise it.
    const int draws = g.rng().draws;
    g.advance(seconds(30));
    EXPECT_EQ(g.rng().draws, draws) << "no tick after stopping";
}

struct DigIntervalCase {
    const char* name;
    int32_t level;
    int32_t interval;
    // A level below 10 draws twice per tick (power and iron), levels 10 to 19 draw three times,
    // and level 20 and up draw four times.
    int draws;  // of one tick
};

// Intervals from the first level to levels only a save can hold: never
// below 5 ms, never past 32 bits, and the clock goes on to the tick.
TEST(Digging, TheIntervalShrinksWithTheLevelDownToFiveMilliseconds) {
    // The rows fit 6005 - 10 * level, held at 5 ms or more: level 10 gives 6005 - 100 = 5905,
    // level 599 gives 15, and level 600 would give 5. Level -5 gives 6055, and INT32_MIN, whose
    // product would not fit in 32 bits, ends at INT32_MAX.
    const DigIntervalCase cases[] = {
        {"level 1", 1, 5995, 2},
        {"level 10", 10, 5905, 3},
        {"level 599", 599, 15, 4},
        {"level 600", 600, 5, 4},
        {"level 601", 601, 5, 4},
        {"the top level", INT32_MAX, 5, 4},
        {"level 0", 0, 6005, 2},
        {"level -5", -5, 6055, 2},
        {"the lowest level", INT32_MIN, INT32_MAX, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toMine(g, c.level);
        g.click(mine.startDigging);
        EXPECT_EQ(g.ui().interval(timers.digging), c.interval);
        EXPECT_EQ(diggingInterval(c.level), c.interval);
        // The tick timing is checked only for intervals up to 10000 ms, which leaves out the
        // INT32_MAX row.
        if (c.interval > 10000) continue;
        g.rng().ranges.clear();
        // One millisecond short of the interval nothing is drawn; the last millisecond then brings
        // exactly one tick's draws.
        g.advance(milliseconds(c.interval - 1));
        EXPECT_TRUE(g.rng().ranges.empty());
        g.advance(milliseconds(1));
        EXPECT_EQ(g.rng().ranges.size(), static_cast<size_t>(c.draws));
    }
}

struct Tools {
    int32_t shovel = 0, pickaxe = 0, drill = 0;
};

struct Stock {
    int32_t experience = 0, iron = 0, coal = 0, gem = 0;
};

struct DigCase {
    const char* name;
    int32_t level;
    Tools tools;
    Stock before;
    // The values the random source returns, in order; ranges holds the upper bounds the tick asks
    // for: 10 for power, 30 for iron, 35 for coal and 45 for gem powder.
    Draws draws;
    std::vector<int32_t> ranges;
    Stock after;
    std::vector<std::string> log;  // after "You started digging!"
};

// Also a check of the order and ranges of a tick's draws.
TEST(Digging, OneTickRollsThePowerThenEachMineralInReach) {
    // A find needs power plus the best tool's bonus to beat the roll strictly: bare-handed 5
    // against 5 finds nothing, 6 does. Only the highest bonus counts: 1 + 20 beats 20, but 10 + 20
    // does not beat 30. Experience per find is 100, 200 or 300 minus the level for iron, coal or
    // gem powder. Level 19 thus gains 81 + 181 = 262 and level 350 loses 250 + 150 + 50 = 450. The
    // experience and the mineral counts are held within 32 bits.
    const Stock none{1000, 0, 0, 0};
    const DigCase cases[] = {
        {"bare hands, power equal to the roll", 1, {}, none, digPower(5) + ironOreRoll(5), {10, 30}, none, {}},
        {"bare hands, power one above the roll", 1, {}, none,
         digPower(6) + ironOreRoll(5), {10, 30}, {1099, 1, 0, 0},
         {"You found 1 iron ore!"}},
        {"a shovel adds 5", 1, {1, 0, 0}, none,
         digPower(1) + ironOreRoll(5), {10, 30}, {1099, 1, 0, 0}, {"You found 1 iron ore!"}},
        {"a pickaxe adds 10", 1, {0, 1, 0}, none, digPower(4) + ironOreRoll(14), {10, 30}, none, {}},
        {"a shovel and a drill: the drill's 20 only, lowest power", 1, {1, 0, 1}, none,
         digPower(1) + ironOreRoll(20), {10, 30},
         {1099, 1, 0, 0}, {"You found 1 iron ore!"}},
        {"a shovel and a drill: the highest power against the highest roll", 1, {1, 0, 1}, none,
         digPower(10) + ironOreRoll(30),
         {10, 30}, none, {}},
        {"every tool at once still adds 20", 1, {3, 2, 1}, none,
         digPower(10) + ironOreRoll(29), {10, 30}, {1099, 1, 0, 0},
         {"You found 1 iron ore!"}},
        {"level 9 rolls for iron only", 9, {0, 0, 1}, none,
         digPower(10) + ironOreRoll(1), {10, 30}, {1091, 1, 0, 0},
         {"You found 1 iron ore!"}},
        {"level 10 rolls for coal too", 10, {0, 0, 1}, none,
         digPower(10) + ironOreRoll(30) + coalRoll(29), {10, 30, 35}, {1190, 0, 1, 0},
         {"You found 1 coal!"}},
        {"level 19 finds iron and coal, no gem roll", 19, {0, 0, 1}, none,
         digPower(10) + ironOreRoll(1) + coalRoll(1), {10, 30, 35},
         {1262, 1, 1, 0}, {"You found 1 iron ore!", "You found 1 coal!"}},
        {"level 20 finds all three", 20, {0, 0, 1}, {1000, 5, 6, 7},
         digPower(10) + ironOreRoll(1) + coalRoll(1) + gemPowderRoll(1), {10, 30, 35, 45},
         {1540, 6, 7, 8}, {"You found 1 iron ore!", "You found 1 coal!", "You found 1 gempowder!"}},
        {"level 20 finds nothing, yet rolls four times", 20, {0, 0, 1}, none,
         digPower(10) + ironOreRoll(30) + coalRoll(35) + gemPowderRoll(45), {10, 30, 35, 45}, none, {}},
        {"level 20, gem powder only", 20, {0, 0, 1}, none,
         digPower(10) + ironOreRoll(30) + coalRoll(35) + gemPowderRoll(29), {10, 30, 35, 45},
         {1280, 0, 0, 1}, {"You found 1 gempowder!"}},
        {"level 150: iron ore lowers the experience by 50", 150, {0, 0, 1}, none,
         digPower(10) + ironOreRoll(1) + coalRoll(35) + gemPowderRoll(45),
         {10, 30, 35, 45}, {950, 1, 0, 0}, {"You found 1 iron ore!"}},
        {"level 350: every find lowers it", 350, {0, 0, 1}, none,
         digPower(10) + ironOreRoll(1) + coalRoll(1) + gemPowderRoll(1), {10, 30, 35, 45},
         {550, 1, 1, 1}, {"You found 1 iron ore!", "You found 1 coal!", "You found 1 gempowder!"}},
        {"experience stops at the top", 1, {0, 0, 1}, {INT32_MAX - 10, 0, 0, 0},
         digPower(10) + ironOreRoll(1), {10, 30},
         {INT32_MAX, 1, 0, 0}, {"You found 1 iron ore!"}},
        {"experience stops at the bottom", INT32_MAX, {0, 0, 1}, {INT32_MIN + 10, 0, 0, 0},
         digPower(10) + ironOreRoll(1) + coalRoll(1) + gemPowderRoll(1),
         {10, 30, 35, 45}, {INT32_MIN, 1, 1, 1},
         {"You found 1 iron ore!", "You found 1 coal!", "You found 1 gempowder!"}},
        {"counts stop at the top", 20, {0, 0, 1}, {0, INT32_MAX, INT32_MAX, INT32_MAX - 1},
         digPower(10) + ironOreRoll(1) + coalRoll(1) + gemPowderRoll(1),
         {10, 30, 35, 45}, {540, INT32_MAX, INT32_MAX, INT32_MAX},
         {"You found 1 iron ore!", "You found 1 coal!", "You found 1 gempowder!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toMine(g, c.level);
        State& s = g.state();
        s.mine.shovels = c.tools.shovel;
        s.mine.pickaxes = c.tools.pickaxe;
        s.mine.drills = c.tools.drill;
        // Clocks of an hour keep every tool owned through the tick, since the wear timer runs once
        // a second alongside it.
        s.mine.shovelSeconds = s.mine.pickaxeSeconds = s.mine.drillSeconds = 3600;
        s.mine.exp = c.before.experience;
        s.mine.ironOre = c.before.iron;
        s.mine.coal = c.before.coal;
        s.mine.gemPowder = c.before.gem;
        g.click(mine.startDigging);
        g.rng().ranges.clear();
        g.rng().script(c.draws);
        // Advancing by exactly one interval produces one tick; scriptDone below shows that every
        // scripted draw was used.
        g.advance(milliseconds(diggingInterval(c.level)));

        EXPECT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.rng().ranges, c.ranges);
        EXPECT_EQ(s.mine.exp, c.after.experience);
        EXPECT_EQ(s.mine.ironOre, c.after.iron);
        EXPECT_EQ(s.mine.coal, c.after.coal);
        EXPECT_EQ(s.mine.gemPowder, c.after.gem);
        // When nothing is found the counts do not change, so the before values give the expected
        // caption.
        EXPECT_EQ(g.caption(mine.minerals), c.log.empty() ? mineralLine(c.before.iron, c.before.coal, c.before.gem)
                                                     : mineralLine(c.after.iron, c.after.coal, c.after.gem));
        std::vector<std::string> log{"You started digging!"};
        log.insert(log.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(g.lines(mine.log), log);
        EXPECT_TRUE(g.ui().timerEnabled(timers.digging)) << "digging goes on";
    }
}

TEST(Digging, EnoughExperienceBringsAMiningLevelAndAShorterTickFromTheNextStart) {
    TestGame g;
    toMine(g);
    State& s = g.state();
    s.mine.exp = 450;
    s.mine.drills = 1;
    s.mine.drillSeconds = 3600;
    // toMine does not start this timer, so it is switched on by hand.
    g.ui().timerOn(timers.levelWatch);  // the level watcher, as after Generate or Load
    g.click(mine.startDigging);
    g.rng().script({digPower(1), ironOreRoll(1)});  // power 1 + 20 of the drill beats 1: +99
    // The level is raised by the watcher timer after the tick's find, so the test runs the clock
    // until that happens instead of a fixed amount.
    ASSERT_TRUE(g.runUntil(seconds(10), [&] { return s.mine.level == 2; }));
    EXPECT_EQ(g.messages(), std::vector<std::string>{"Congratulations, you reached Mininglevel 2"});
    // The 549 is kept whole on levelling; only the amount needed rises, from 500 to 800.
    EXPECT_EQ(s.mine.exp, 549);
    EXPECT_EQ(s.mine.expNeeded, 800);
    EXPECT_EQ(g.ui().interval(timers.digging), 5995) << "the running tick keeps its interval";
    g.click(mine.stopDigging);
    g.click(mine.startDigging);
    // The new interval appears only after a restart: 6005 - 10 * 2 = 5985.
    EXPECT_EQ(g.ui().interval(timers.digging), 5985);
}

struct PurchaseCase {
    const char* name;
    const char* button;
    // Member pointers let one table drive all three tools: count selects the owned number and
    // clock its remaining seconds.
    int32_t Mine::*count;
    int32_t Mine::*clock;
    int32_t gold, countBefore;
    int32_t goldAfter, countAfter, clockAfter;
    std::vector<std::string> log;
};

TEST(Tools, EachPurchaseButtonTellsItsToolAndItsPrice) {
    struct Case {
        const char* name;
        const char* button;
        const char* tip;
    };
    const Case cases[] = {
        {"shovel", mine.buyShovel, "Shovel: 50 gold, lasts 1 hour; digs a little faster"},
        {"pickaxe", mine.buyPickaxe, "Pickaxe: 300 gold, lasts 1 hour; digs noticeably faster"},
        {"drill", mine.buyDrill, "Drill: 1000 gold, lasts 1 hour; digs a lot faster"},
    };
    TestGame g;
    toMine(g);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.ui().tip(c.button), c.tip);
    }
}

TEST(Tools, CostMoreGoldThanTheirPriceAndLastAnHour) {
    const std::string tooMany = "You cannot own more than 2147483647 ";
    // Gold must be above the price, so 50 cannot buy a 50-gold shovel and 51 leaves 1. A full
    // count refuses with its own message, and gold and the clock stay unchanged. The last row
    // shows that lack of gold is reported before a full count.
    const PurchaseCase cases[] = {
        {"a shovel for 50", mine.buyShovel, &Mine::shovels, &Mine::shovelSeconds, 50, 0, 50, 0, 0,
         {"Not enough gold, 1 shovel costs 50."}},
        {"a shovel for 51", mine.buyShovel, &Mine::shovels, &Mine::shovelSeconds, 51, 0, 1, 1, 3600,
         {"You purchased a shovel, whill will last for 1 hour.", "Your efficiency increased slightly."}},
        {"a pickaxe for 300", mine.buyPickaxe, &Mine::pickaxes, &Mine::pickaxeSeconds, 300, 0, 300, 0, 0,
         {"Not enough gold, 1 axe costs 300."}},
        {"a pickaxe for 301", mine.buyPickaxe, &Mine::pickaxes, &Mine::pickaxeSeconds, 301, 0, 1, 1, 3600,
         {"You purchased a pickaxe, whill will last for 1 hour.", "Your efficiency increased noticablely."}},
        {"a drill for 1000", mine.buyDrill, &Mine::drills, &Mine::drillSeconds, 1000, 0, 1000, 0, 0,
         {"Not enough gold, 1 drill costs 1000."}},
        {"a drill for 1001", mine.buyDrill, &Mine::drills, &Mine::drillSeconds, 1001, 0, 1, 1, 3600,
         {"You purchased a drill, whill will last for 1 hour.", "Your efficiency increased a lot."}},
        {"a drill in debt", mine.buyDrill, &Mine::drills, &Mine::drillSeconds, -5000, 0, -5000, 0, 0,
         {"Not enough gold, 1 drill costs 1000."}},
        {"a drill with a full purse", mine.buyDrill, &Mine::drills, &Mine::drillSeconds, INT32_MAX, 0,
         INT32_MAX - 1000, 1, 3600,
         {"You purchased a drill, whill will last for 1 hour.", "Your efficiency increased a lot."}},
        {"the last shovel that fits the count", mine.buyShovel, &Mine::shovels, &Mine::shovelSeconds, 100,
         INT32_MAX - 1, 50, INT32_MAX, 3600,
         {"You purchased a shovel, whill will last for 1 hour.", "Your efficiency increased slightly."}},
        {"a shovel past the top of the count", mine.buyShovel, &Mine::shovels, &Mine::shovelSeconds, 100, INT32_MAX, 100,
         INT32_MAX, 0, {tooMany + "shovels."}},
        {"a pickaxe past the top of the count", mine.buyPickaxe, &Mine::pickaxes, &Mine::pickaxeSeconds, 1000, INT32_MAX,
         1000, INT32_MAX, 0, {tooMany + "pickaxes."}},
        {"a drill past the top of the count, short of gold", mine.buyDrill, &Mine::drills, &Mine::drillSeconds, 10,
         INT32_MAX, 10, INT32_MAX, 0, {"Not enough gold, 1 drill costs 1000."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toMine(g);
        State& s = g.state();
        s.gold = c.gold;
        s.mine.*c.count = c.countBefore;
        // The clock starts at 0, so a clockAfter of 3600 shows that the purchase set it.
        s.mine.*c.clock = 0;
        // The mine is redrawn after the state is edited, so the tool lines start from countBefore.
        showMine(g.game());
        g.click(c.button);
        EXPECT_EQ(s.gold, c.goldAfter);
        EXPECT_EQ(s.mine.*c.count, c.countAfter);
        EXPECT_EQ(s.mine.*c.clock, c.clockAfter);
        EXPECT_EQ(g.lines(mine.log), c.log);
        // Whether or not the purchase went through, the tool lines match the counts in the state.
        EXPECT_EQ(g.lines(mine.tools), toolList(s.mine.shovels, s.mine.pickaxes, s.mine.drills));
    }
}

TEST(Tools, ASecondShovelRestartsTheClockAndTheTwoLastOneAfterTheOther) {
    TestGame g;
    toMine(g);
    State& s = g.state();
    s.gold = 1000;
    g.click(mine.buyShovel);
    g.advance(seconds(1000));
    // The clock falls by one per second: 3600 - 1000 = 2600.
    EXPECT_EQ(s.mine.shovelSeconds, 2600);
    g.click(mine.buyShovel);
    EXPECT_EQ(s.mine.shovelSeconds, 3600);
    EXPECT_EQ(s.mine.shovels, 2);
    EXPECT_EQ(g.lines(mine.tools), toolList(2, 0, 0));

    // 3601 ticks for the one in use, then 3601 for the next.
    g.advance(seconds(3600));
    // The clock has reached 0, yet the shovel is still owned; it is removed only on the next
    // one-second tick.
    EXPECT_EQ(s.mine.shovels, 2);
    g.advance(seconds(1));
    EXPECT_EQ(s.mine.shovels, 1);
    // Once the worn shovel is dropped, the next one starts a fresh hour.
    EXPECT_EQ(s.mine.shovelSeconds, 3600);
    EXPECT_EQ(g.lines(mine.tools), toolList(1, 0, 0));
    g.advance(seconds(3601));
    EXPECT_EQ(s.mine.shovels, 0);
    EXPECT_EQ(g.lines(mine.tools), toolList(0, 0, 0));
}

struct WearCase {
    const char* name;
    const char* button;
    int32_t Mine::*count;
    // The number of tools of one kind bought in a row, each lasting 3601 wear ticks one after the
    // other.
    int bought;
    int lastTick;  // the tick of timers.toolWear on which the last one is gone
};

// Tools wear on every screen: bought in the mine, then used up on the hub.
TEST(Tools, WearOutAfterTheirHoursAlsoWhileTheHeroIsOnTheHub) {
    // Each tool lasts 3601 ticks, so lastTick is 3601 times the number bought: 7202 for two and
    // 10803 for three.
    const WearCase cases[] = {
        {"one shovel", mine.buyShovel, &Mine::shovels, 1, 3601},
        {"two shovels", mine.buyShovel, &Mine::shovels, 2, 7202},
        {"one pickaxe", mine.buyPickaxe, &Mine::pickaxes, 1, 3601},
        {"three drills", mine.buyDrill, &Mine::drills, 3, 10803},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toMine(g);
        State& s = g.state();
        s.gold = 10000;
        for (int i = 0; i < c.bought; ++i) g.click(c.button);
        // The rest of the test runs on the hub, so the wear shown there does not depend on the
        // mine screen.
        g.click(mine.back);
        g.advance(seconds(c.lastTick - 1));
        EXPECT_EQ(s.mine.*c.count, 1);
        g.advance(seconds(1));
        EXPECT_EQ(s.mine.*c.count, 0);
        // Ten more ticks keep the count at 0, not below it.
        g.advance(seconds(10));
        EXPECT_EQ(s.mine.*c.count, 0);
        // Coming back to the mine, the tool list is redrawn with the worn-out counts.
        g.click(hub.mine);
        EXPECT_EQ(g.lines(mine.tools), toolList(0, 0, 0));
    }
}

TEST(Tools, WearRunsFromStartUpOnTheMainMenuToo) {
    TestGame g;
    // The wear timer is already running on a fresh game, before any hero or screen exists.
    EXPECT_TRUE(g.ui().timerEnabled(timers.toolWear));
    EXPECT_EQ(g.ui().interval(timers.toolWear), 1000);
    g.state().mine.pickaxes = 1;
    g.state().mine.pickaxeSeconds = 2;
    // Two ticks take the clock from 2 to 0 while the pickaxe is still owned; the third tick
    // removes it.
    g.advance(seconds(2));
    EXPECT_EQ(g.state().mine.pickaxes, 1);
    g.advance(seconds(1));
    EXPECT_EQ(g.state().mine.pickaxes, 0);
}

struct SavedClockCase {
    const char* name;
    int32_t count, clock;
    int32_t countAfter, clockAfter;
};

// A clock below 0 only comes from a save; counting down it would never
// reach 0 and the tool would last for ever.
TEST(Tools, AClockBelowZeroCountsAsRunOut) {
    // A negative clock with tools owned drops one tool: a second shovel then starts at 3600, and a
    // last one leaves the clock at 0, even from INT32_MIN. With no shovel, or a count below 0, the
    // values are left untouched.
    const SavedClockCase cases[] = {
        {"two shovels, the clock at -7", 2, -7, 1, 3600},
        {"one shovel, the clock at -1", 1, -1, 0, 0},
        {"one shovel, the clock at the bottom", 1, INT32_MIN, 0, 0},
        {"no shovel, the clock at -3", 0, -3, 0, -3},
        {"a count below 0", -2, 0, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.state().mine.shovels = c.count;
        g.state().mine.shovelSeconds = c.clock;
        // One second is a single tick of the wear timer, which is already running on a new game.
        g.advance(seconds(1));
        EXPECT_EQ(g.state().mine.shovels, c.countAfter);
        EXPECT_EQ(g.state().mine.shovelSeconds, c.clockAfter);
    }
}

}  // namespace
}  // namespace mv::test
