/*
 * Tests the level watcher, a timer that checks hero, mining and herbology experience on each tick.
 * On a tick it grants at most one hero level, with a message box. The Watcher fixture prepares a
 * level-1 hero, sets the mining and herbology thresholds and starts the timer. Tests then set
 * experience, advance the harness clock and read State and the messages shown. They cover how
 * thresholds and attributes grow, the levelCheckReady flag that holds back the hero check while
 * its box is open, and the limits of 32 bits.
 */
#include "combat/combat.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A level-1 hero with the level watcher running, as after Generate.
struct Watcher {
    TestGame g;
    // s binds to g's state, so g must be declared first: members are built in declaration order.
    State& s = g.state();
    explicit Watcher(const char* style = "Sword") {
        g.putHero(style);
        s.mine.level = 1;
        s.mine.expNeeded = 500;
        s.herbs.level = 1;
        s.herbs.expNeeded = 100;
        // The timer is started by hand, as the game starts it once a hero exists.
        g.ui().timerOn(timers.levelWatch);
    }
};

// Each granted level raises the threshold by level * level * 100 at the old level: 900 + 1 * 1 *
// 100 = 1000, then 1000 + 2 * 2 * 100 = 1400. After that, 1000 experience is below 1400 and no
// further level comes.
TEST(LevelWatcher, GrantsOneLevelPerTickEachWithItsBox) {
    Watcher w;
    w.s.hero.exp = 1000;
    w.g.advance(seconds(2));
    EXPECT_EQ(w.s.hero.level, 2);
    EXPECT_EQ(w.s.hero.expNeeded, 1000);
    EXPECT_EQ(w.g.messages(), std::vector<std::string>{"Congratulations, you reached level 2"});
    w.g.advance(seconds(2));
    EXPECT_EQ(w.s.hero.level, 3);
    EXPECT_EQ(w.s.hero.expNeeded, 1400);
    EXPECT_EQ(w.g.messages().back(), "Congratulations, you reached level 3");
    w.g.advance(seconds(10));
    EXPECT_EQ(w.s.hero.level, 3);
    EXPECT_EQ(w.s.hero.exp, 1000);  // experience is never spent
}

// The harness calls whileMessageOpen while a box stays open, and this callback advances time
// inside it. levelCheckReady stays false during the hero's box, so no second hero level is
// granted. The mining and herbology checks still run and open their own boxes, which the callback
// ignores by their text.
TEST(LevelWatcher, WhileABoxIsOpenItsCheckWaitsAndTheOthersGoOn) {
    Watcher w;
    w.s.hero.exp = 1000;
    int32_t levelInsideBox = 0;
    w.g.clock().whileMessageOpen = [&](const std::string& text) {
        if (text != "Congratulations, you reached level 2") return;
        // The player leaves the box open for seven seconds; meanwhile mining
        // and herbology experience come in.
        w.s.mine.exp = 500;
        w.s.herbs.exp = 100;
        w.g.advance(seconds(7));
        levelInsideBox = w.s.hero.level;
        EXPECT_FALSE(w.s.levelCheckReady);
    };
    w.g.advance(seconds(2));
    EXPECT_EQ(levelInsideBox, 2);  // no second level while the first box is open
    EXPECT_EQ(w.s.mine.level, 2);
    EXPECT_EQ(w.s.herbs.level, 2);
    // Mining and herbology thresholds grow by level * 300: 500 + 300 = 800 and 100 + 300 = 400.
    EXPECT_EQ(w.s.mine.expNeeded, 800);
    EXPECT_EQ(w.s.herbs.expNeeded, 400);
    EXPECT_TRUE(w.s.levelCheckReady);
    EXPECT_EQ(w.g.messages(), (std::vector<std::string>{"Congratulations, you reached level 2",
                                                          "Congratulations, you reached Mininglevel 2",
                                                          "Congratulations, you reached Herbologylevel 2"}));
    // The box closed at 9 s; the tick at 10 s grants the next level.
    w.g.advance(milliseconds(999));
    EXPECT_EQ(w.s.hero.level, 2);
    w.g.advance(milliseconds(1));
    EXPECT_EQ(w.s.hero.level, 3);
}

// Expected attribute values after one level for a style; temp is customAttribute.
struct GrowthCase {
    const char* style;
    int32_t str, intel, agi, endu, emp, cur, temp, wis;
};

// Each known style adds a tenth of every attribute plus 1, and 1 more on two attributes (for
// Sword: strength and customAttribute, 25 + 2 + 1 + 1 = 29). Staff is no known style and gets no
// growth at all. Skill damage grows by a tenth, truncated.
TEST(LevelWatcher, AttributesGrowATenthPlusTheStylesBonus) {
    // Every attribute starts at 25: 25 + 2 + k.
    const GrowthCase cases[] = {
        {"Sword", 29, 28, 28, 28, 28, 28, 29, 28},       {"Bow", 29, 28, 28, 29, 28, 28, 28, 28},
        {"Spear", 28, 28, 28, 28, 29, 28, 29, 28},       {"Martial Arts", 28, 29, 28, 28, 28, 28, 28, 29},
        {"Fairy Magic", 28, 29, 28, 28, 28, 28, 28, 29}, {"Arcane Magic", 28, 28, 28, 28, 28, 29, 29, 28},
        {"Staff", 25, 25, 25, 25, 25, 25, 25, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Watcher w(c.style);
        // All eight attributes start equal, so each expected value shows only the style's bonus.
        for (i32* a : {&w.s.hero.strength, &w.s.hero.intelligence, &w.s.hero.agility, &w.s.hero.endurance, &w.s.hero.empathy, &w.s.hero.curiosity, &w.s.hero.customAttribute, &w.s.hero.wisdom}) *a = 25;
        w.s.hero.skills.damage[1] = 400;
        w.s.hero.skills.damage[2] = 19;
        w.s.hero.skills.damage[10] = 50;  // the last slot grows too
        w.s.hero.exp = 900;
        w.g.advance(seconds(2));
        EXPECT_EQ(w.s.hero.level, 2);
        EXPECT_EQ((std::vector<int32_t>{w.s.hero.strength, w.s.hero.intelligence, w.s.hero.agility, w.s.hero.endurance, w.s.hero.empathy, w.s.hero.curiosity, w.s.hero.customAttribute, w.s.hero.wisdom}),
                  (std::vector<int32_t>{c.str, c.intel, c.agi, c.endu, c.emp, c.cur, c.temp, c.wis}));
        EXPECT_EQ(w.s.hero.skills.damage[1], 440);
        EXPECT_EQ(w.s.hero.skills.damage[2], 20);  // 20.9 truncated
        EXPECT_EQ(w.s.hero.skills.damage[10], 55);
    }
}

// Each kind of experience is one below its threshold (900, 500, 100), so twenty seconds of ticks
// grant nothing.
TEST(LevelWatcher, NothingHappensBelowTheThreshold) {
    Watcher w;
    w.s.hero.exp = 899;
    w.s.mine.exp = 499;
    w.s.herbs.exp = 99;
    w.g.advance(seconds(20));
    EXPECT_EQ(w.s.hero.level, 1);
    EXPECT_TRUE(w.g.messages().empty());
}

// Figures at the top of 32 bits.
TEST(LevelWatcher, SkillDamagePastThirtyTwoBitsInTheProductStillGrows) {
    Watcher w;
    w.s.hero.skills.damage[3] = 19522579;
    w.s.hero.skills.damage[4] = INT32_MAX;
    w.s.hero.exp = 900;
    w.g.advance(seconds(2));
    EXPECT_EQ(w.s.hero.skills.damage[3], 21474836);
    EXPECT_EQ(w.s.hero.skills.damage[4], INT32_MAX);
}

// 2141340900 + 401 * 401 * 100 = 2157421000 passes INT32_MAX, so the level is refused even though
// experience is at the top. The same happens to mining and herbology, whose level * 300 is larger
// than the 1000000 left below the top. No box opens, so levelCheckReady stays true.
TEST(LevelWatcher, ALevelWhoseThresholdWouldPassThirtyTwoBitsIsNotGranted) {
    Watcher w;
    w.s.hero.level = 401;
    w.s.hero.expNeeded = 2141340900;  // + 401 x 401 x 100 = 2 157 421 000
    w.s.hero.exp = INT32_MAX;
    w.s.mine.level = 3784;
    w.s.mine.expNeeded = INT32_MAX - 1000000;  // + 3784 x 300 passes the top
    w.s.mine.exp = INT32_MAX;
    w.s.herbs.level = 3784;
    w.s.herbs.expNeeded = INT32_MAX - 1000000;
    w.s.herbs.exp = INT32_MAX;
    w.g.advance(seconds(20));
    EXPECT_EQ(w.s.hero.level, 401);
    EXPECT_EQ(w.s.hero.expNeeded, 2141340900);
    EXPECT_EQ(w.s.mine.level, 3784);
    EXPECT_EQ(w.s.herbs.level, 3784);
    EXPECT_TRUE(w.g.messages().empty());
    EXPECT_TRUE(w.s.levelCheckReady);
}

// Growth stops at INT32_MAX instead of wrapping. A negative attribute grows by its tenth truncated
// toward zero: -50 / 10 = -5, plus 1 gives -54.
TEST(LevelWatcher, AttributesStopAtTheTop) {
    Watcher w;
    w.s.hero.strength = INT32_MAX;
    w.s.hero.agility = INT32_MAX - 5;
    w.s.hero.intelligence = -50;
    w.s.hero.exp = 900;
    w.g.advance(seconds(2));
    EXPECT_EQ(w.s.hero.strength, INT32_MAX);
    EXPECT_EQ(w.s.hero.agility, INT32_MAX);
    EXPECT_EQ(w.s.hero.intelligence, -50 - 5 + 1);
}

}  // namespace
}  // namespace mv::test
