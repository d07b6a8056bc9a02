// The Diplomacy screen and the army battles: ordering an attack, the
// countdown, the twelve battle steps and the outcome.
#include <array>
#include <cmath>
#include <limits>

#include "harness.h"
#include "realm/realm.h"

namespace mv::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;


// Index k (0 to 6) holds castle k+1's details list and index k+7 its Attack button, with Back
// last. The layout check below pairs each list with its button through that offset of seven.
const char* const kMap[] = {diplomacy.castle1Details, diplomacy.castle2Details, diplomacy.castle3Details, diplomacy.castle4Details, diplomacy.castle5Details, diplomacy.castle6Details,
                            diplomacy.castle7Details, diplomacy.castle1Attack, diplomacy.castle2Attack, diplomacy.castle3Attack, diplomacy.castle4Attack, diplomacy.castle5Attack,
                            diplomacy.castle6Attack, diplomacy.castle7Attack, diplomacy.back};
// These are the base screen's controls. All must be hidden while the Diplomacy screen is up and
// shown again after Back.
const char* const kBaseControls[] = {base.armyStatus, base.upgrade, base.armyHeading,   base.status,   base.leadershipHeading,  base.army,
                                     base.leadership, base.openMercenaries, base.openDiplomacy, base.back, base.taxes};

// A new hero of the first city with named unit types, on the
// Diplomacy screen. The clock has not moved yet.
void toDiplomacy(TestGame& g) {
    // The setup runs before the world is entered. Castle 1's values give the details text checked
    // below. Hostility 4 makes any attack that does not change it wait only one second.
    g.enterWorld(1, [](State& s) {
        TestGame::nameUnits(s);
        s.realm.castle[1].name = "Eastwatch";
        s.realm.castle[1].inhabitants = 600;
        s.realm.castle[1].hostility = 4;
    });
    g.click(hub.base);
    g.click(base.openDiplomacy);
}

// An army of one group per type with the game's starting values.
void army(State& s, int32_t each) {
    // Only the owned count and the ready count are set. The hitpoints, damage and defence keep the
    // values the new hero starts with.
    s.hero.army[1].count = s.hero.army[2].count = s.hero.army[3].count = s.hero.army[4].count = each;
    s.hero.army[1].ready = s.hero.army[2].ready = s.hero.army[3].ready = s.hero.army[4].ready = each;
}

// Setting the counter to one below n makes the next tick run step n. A test can so run any single
// step without the timers or the steps before it.
void step(TestGame& g, int n) {
    g.state().battle.step = n - 1;
    battleStepTick(g.game());
}

TEST(DiplomacyScreen, ShowsTheSevenCastlesAndBackReturnsToTheBase) {
    TestGame g;
    toDiplomacy(g);
    State& s = g.state();
    for (auto* n : kMap) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kBaseControls) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(battle.log));
    EXPECT_FALSE(g.shown(battle.returnHome));
    EXPECT_EQ(g.ui().picture(menu.background), "world.bmp");
    // The details list has four lines, the third left blank, built from the name, inhabitants and
    // hostility set in toDiplomacy.
    EXPECT_EQ(g.lines(diplomacy.castle1Details), (Lines{"Bastion: Eastwatch", "Inhabitants: 600", "", "Hostility: 4"}));
    EXPECT_EQ(g.caption(diplomacy.castle7Attack), "Run Attack");
    // Each castle's button stands directly below its list.
    for (int k = 0; k < 7; ++k) {
        const ControlSpec& list = *g.ui().control(kMap[k]).spec;
        const ControlSpec& button = *g.ui().control(kMap[k + 7]).spec;
        // The tolerance is 3 pixels vertically and 2 horizontally between each list's bottom-left
        // corner and its button.
        EXPECT_LE(std::abs(button.top - (list.top + list.height)), 3) << kMap[k];
        EXPECT_LE(std::abs(button.left - list.left), 2) << kMap[k];
    }

    // Jewels change while away from the base, so the status line checked after Back shows that the
    // base screen is refilled on return.
    s.jewels = 77;
    g.click(diplomacy.back);
    for (auto* n : kMap) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : kBaseControls) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_EQ(g.caption(base.upgrade), "Upgrade to base to level: 2 for 10 jewels");
    EXPECT_EQ(g.caption(base.status), "Your Base:  Level: 1  Your Folk: 0  Jewels: 77");
    EXPECT_EQ(g.ui().picture(menu.background), "world.bmp");
}

TEST(AttackOrder, DrawsSizeAndNameTheEnemyInOrderAndLeavesOnlyMute) {
    struct Case {
        const char* name;
        double command;
        std::array<int32_t, 4> hp, dmg, def;
    };
    // Own values 100/10/4, 80/15/2, 110/15/4, 100/25/3; draws 3,1,0 / 2,4,0 / 5,2,0 / 9,7,0.
    const Case cases[] = {
        {"a commander bonus of 0 or more lowers the enemy", 0.0, {97, 78, 105, 91}, {9, 11, 13, 18}, {4, 2, 4, 3}},
        {"a negative commander bonus raises it", -0.5, {103, 82, 115, 109}, {11, 19, 17, 32}, {4, 2, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        army(s, 7);
        // Count and ready differ for types 1 and 4, so the checks below can tell which of the two
        // the pools are built from.
        s.hero.army[1].count = 9;
        s.hero.army[4].count = 2;
        s.hero.army[4].ready = 1;  // ready 7+7+7+1 = 22: the enemy counts draw below 22 / 4 = 5
        s.leadership.command = c.command;
        s.leadership.ground = 0.5;
        s.leadership.air = 0.25;
        // Hostility 49 gives 1 + 60 × (49 / 5) = 541 seconds, shown as 9:01.
        s.realm.castle[1].hostility = 49;
        // Clearing the record leaves only the draws made by the attack order.
        g.rng().ranges.clear();
        g.rng().script({enemyTroopCounts(4, 0, 3, 2),
                        unitNames({1, 10}, {2, 3}, {4, 5}, {6, 7}),
                        enemyTroopValues(3, 1, 0), enemyTroopValues(2, 4, 0), enemyTroopValues(5, 2, 0),
                        enemyTroopValues(9, 7, 0)});
        g.click(diplomacy.castle1Attack);
        EXPECT_TRUE(g.rng().scriptDone());
        // This exact sequence of ranges fixes how many draws the order makes and in what order.
        // The first four, each below 5, are the enemy counts.
        EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{5, 5, 5, 5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 3, 1, 8, 5, 0,
                                                          11, 5, 1, 10, 8, 1}));
        EXPECT_EQ((std::array{s.battle.enemy[1].count, s.battle.enemy[2].count, s.battle.enemy[3].count, s.battle.enemy[4].count}),
                  (std::array<int32_t, 4>{7, 2, 5, 2}));
        // Ground adjective 1 and noun 10, range 2 and 3, ground adjective 4
        // and cavalry noun 5, air 6 and 7.
        EXPECT_EQ(s.battle.enemy[1].name, "Furious Avengers");
        EXPECT_EQ(s.battle.enemy[2].name, "Piercing Mages");
        EXPECT_EQ(s.battle.enemy[3].name, "Shield Chariots");
        EXPECT_EQ(s.battle.enemy[4].name, "Fallen Dragons");
        // Each enemy value is the own type's value shifted by its draw. At command 0 the first
        // group's hitpoints are 100 − 3 = 97; at −0.5 they are 100 + 3 = 103. Defence draws of 0
        // leave defence as it is.
        EXPECT_EQ((std::array{s.battle.enemy[1].hp, s.battle.enemy[2].hp, s.battle.enemy[3].hp, s.battle.enemy[4].hp}), c.hp);
        EXPECT_EQ((std::array{s.battle.enemy[1].damage, s.battle.enemy[2].damage, s.battle.enemy[3].damage, s.battle.enemy[4].damage}), c.dmg);
        EXPECT_EQ((std::array{s.battle.enemy[1].defence, s.battle.enemy[2].defence, s.battle.enemy[3].defence, s.battle.enemy[4].defence}), c.def);
        // The own pools are ready × hitpoints, not count × hitpoints. Type 1 has count 9 but gets
        // 7 × 100 = 700; type 4 has count 2 but gets 1 × 100 = 100.
        EXPECT_EQ((std::array{s.hero.army[1].groupHp, s.hero.army[2].groupHp, s.hero.army[3].groupHp, s.hero.army[4].groupHp}), (std::array<int32_t, 4>{700, 560, 770, 100}));
        // The enemy pools are count × drawn hitpoints, e.g. 7 × 97 = 679 at command 0.
        EXPECT_EQ(s.battle.enemy[1].groupHp, 7 * c.hp[0]);
        EXPECT_EQ(s.battle.enemy[4].groupHp, 2 * c.hp[3]);
        // The factors are 1 plus the matching leadership bonus: 1 + ground 0.5 for type 1, 1 for
        // type 2, and 1 + air 0.25 for type 4. Command plays no part, since both cases expect the
        // same factors.
        EXPECT_DOUBLE_EQ(s.battle.ownFactor[1], 1.5);
        EXPECT_DOUBLE_EQ(s.battle.ownFactor[2], 1.0);
        EXPECT_DOUBLE_EQ(s.battle.ownFactor[4], 1.25);
        EXPECT_EQ(s.battle.castle, 1);
        EXPECT_EQ(g.caption(base.status), "Starting attack in: 9:01");
        EXPECT_TRUE(g.shown(base.status));
        EXPECT_EQ(g.ui().picture(menu.background), "battle.bmp");
        EXPECT_TRUE(g.ui().timerEnabled(timers.battleCountdown));
        // Any shown button other than Mute and help fails the test, so the attack must hide every
        // screen button, Back included.
        for (int i = 0; i < g.ui().count(); ++i) {
            const auto& ctl = g.ui().control(i);
            if (ctl.spec->kind == Kind::Button && g.ui().shown(i)) {
                // "Mute" and the help's "?" stand on every screen.
                EXPECT_TRUE(ctl.spec->name == std::string(always.mute) || ctl.spec->name == std::string(always.help))
                    << "only Mute (and \"?\") is left, not " << ctl.spec->name;
            }
        }
    }
}

TEST(Countdown, RunsOnePlusSixtyTimesHostilityDivFiveSecondsAndNeverShowsSixty) {
    struct Case {
        const char* name;
        int32_t hostility;
        int ticks;  // of the countdown
        const char* first;
    };
    // The countdown is 1 + 60 × (hostility / 5) seconds with integer division. 49 gives 541 and 4
    // gives 1. −30 also gives 1, so a negative hostility adds no time.
    const Case cases[] = {
        {"hostility 49", 49, 541, "Starting attack in: 9:01"},
        {"hostility 4", 4, 1, "Starting attack in: 0:01"},
        {"a hostility cooled below 0", -30, 1, "Starting attack in: 0:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        army(s, 3);
        s.realm.castle[1].hostility = c.hostility;
        g.click(diplomacy.castle1Attack);
        EXPECT_EQ(g.caption(base.status), c.first);
        std::vector<std::string> shown;
        int tick = 0;
        // The cap of 1000 ticks ends the loop should the countdown timer never stop.
        while (g.ui().timerEnabled(timers.battleCountdown) && tick < 1000) {
            g.advance(1s);
            ++tick;
            // Captions are collected only while the countdown still runs. The final 0:00, shown
            // once it stops, is checked separately below.
            if (g.ui().timerEnabled(timers.battleCountdown)) shown.push_back(g.caption(base.status));
            if (tick < c.ticks) {
                EXPECT_TRUE(g.lines(battle.log).empty()) << tick;
            }
        }
        EXPECT_EQ(tick, c.ticks);
        EXPECT_FALSE(g.shown(base.status));
        EXPECT_TRUE(g.shown(battle.log));
        EXPECT_TRUE(g.ui().timerEnabled(timers.battleSteps));
        EXPECT_EQ(g.caption(base.status), "Starting attack in: 0:00");
        // After one second 9:01 becomes 9:00, then 8:59. The seconds wrap from 00 to 59 and never
        // pass through 60.
        if (c.hostility == 49) {
            EXPECT_EQ(shown.front(), "Starting attack in: 9:00");
            EXPECT_EQ(shown[1], "Starting attack in: 8:59");
            for (const auto& line : shown) EXPECT_EQ(line.find(":60"), std::string::npos) << line;
        }
        // The tick that ends the countdown enables the step timer but writes nothing; step 1 comes
        // one tick later.
        EXPECT_TRUE(g.lines(battle.log).empty());
        g.advance(1s);
        ASSERT_FALSE(g.lines(battle.log).empty()) << "step 1 on the next tick";
        EXPECT_EQ(g.lines(battle.log)[0], "Your heroic troups are starting the attack");
    }
}

TEST(BattleStep, OwnDamageIsScaledAndRoundedHalfToEvenEnemyDamageIsNot) {
    struct Case {
        const char* name;
        int32_t count, damage, enemies, defence;
        double factor;
        int32_t dealt;
    };
    // Own damage is (ready × damage − enemy count × defence) × factor, rounded half to even. For
    // example (10 × 10 − 5 × 4) × 1.5 = 120; 2.5 gives 2, 3.5 gives 4, −12.5 gives −12, and (2 × 3
    // − 4 × 5) × 1 = −14.
    const Case cases[] = {
        {"10 troops of damage 10 against 5 of defence 4, bonus 0.5", 10, 10, 5, 4, 1.5, 120},
        {"2.5 goes down to 2", 1, 1, 0, 0, 2.5, 2},
        {"3.5 goes up to 4", 1, 1, 0, 0, 3.5, 4},
        {"-2.5 goes to -2", 1, 1, 1, 6, 2.5, -12},  // (1 - 6) x 2.5 = -12.5
        {"a defence above the damage deals a negative damage", 2, 3, 4, 5, 1.0, -14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        s.hero.army[1].ready = c.count;
        s.hero.army[1].damage = c.damage;
        s.battle.enemy[1].count = c.enemies;
        s.battle.enemy[1].defence = c.defence;
        // The factor is set directly, so the case does not depend on the leadership values.
        s.battle.ownFactor[1] = c.factor;
        s.battle.enemy[1].name = "ga1 gn1";
        s.battle.enemy[1].hp = 50;
        s.battle.enemy[1].groupHp = 500;
        g.ui().clear(battle.log);
        // In step 4 own type 1 attacks enemy type 1, as the table in the next test lists.
        step(g, 4);
        EXPECT_EQ(s.battle.ownDealt[1], c.dealt);
        // The pool drops by the damage, and the count left is pool / hitpoints with integer
        // division: (500 − 120) / 50 = 7. A negative damage raises the pool: (500 + 14) / 50 = 10.
        EXPECT_EQ(s.battle.enemy[1].groupHp, 500 - c.dealt);
        EXPECT_EQ(s.battle.enemy[1].count, (500 - c.dealt) / 50);
        EXPECT_EQ(g.lines(battle.log),
                  (Lines{"Armed Axemen deal " + std::to_string(c.dealt) + " damage to the hostile ga1 gn1",
                         "There are " + std::to_string((500 - c.dealt) / 50) + " ga1 gn1 left on the battlefield"}));
    }

    // The enemy's damage: no factor, the own pool and count follow.
    TestGame g;
    toDiplomacy(g);
    State& s = g.state();
    s.battle.enemy[2].name = "ra1 rn1";
    s.battle.enemy[2].count = 3;
    s.battle.enemy[2].damage = 15;
    s.hero.army[1].ready = 2;
    s.hero.army[1].defence = 4;
    s.hero.army[1].hp = 100;
    s.hero.army[1].groupHp = 200;
    // Both factors are set to 7 to show that the enemy's hit ignores them.
    s.battle.ownFactor[1] = s.battle.ownFactor[2] = 7.0;
    step(g, 3);
    // Enemy damage is count × damage − own ready × defence, with no factor: 3 × 15 − 2 × 4 = 37.
    // The pool falls to 200 − 37 = 163 and ready to 163 / 100 = 1.
    EXPECT_EQ(s.battle.enemy[2].dealt, 37);
    EXPECT_EQ(s.hero.army[1].groupHp, 163);
    EXPECT_EQ(s.hero.army[1].ready, 1);
    EXPECT_EQ(g.lines(battle.log), (Lines{"ra1 rn1 deal 37 damage to your Armed Axemen",
                                           "There are 1 Armed Axemen left on the battlefield"}));
}

TEST(BattleStep, EachStepPitsItsGroupsAndEmptyGroupsAddNothing) {
    struct Case {
        int row;
        bool own;
        int attacker, defender;  // 1..4
    };
    // Even steps are own attacks. Each odd step mirrors the one before: the enemy group numbered
    // like the own attacker hits the own group numbered like the enemy just attacked. Step 1 opens
    // the battle and step 12 ends it.
    const Case cases[] = {{2, true, 2, 1},  {3, false, 2, 1},  {4, true, 1, 1},  {5, false, 1, 1},
                          {6, true, 3, 2},  {7, false, 3, 2},  {8, true, 4, 3},  {9, false, 4, 3},
                          {10, true, 4, 4}, {11, false, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.row));
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        army(s, 2);
        // Every group gets two units and a pool of 1000, so each step has a live attacker and
        // target and the damage is easy to predict.
        s.battle.enemy[1].count = s.battle.enemy[2].count = s.battle.enemy[3].count = s.battle.enemy[4].count = 2;
        s.battle.enemy[1].name = "e1"; s.battle.enemy[2].name = "e2"; s.battle.enemy[3].name = "e3"; s.battle.enemy[4].name = "e4";
        s.battle.enemy[1].hp = s.battle.enemy[2].hp = s.battle.enemy[3].hp = s.battle.enemy[4].hp = 10;
        s.battle.enemy[1].groupHp = s.battle.enemy[2].groupHp = s.battle.enemy[3].groupHp = s.battle.enemy[4].groupHp = 1000;
        s.battle.enemy[1].damage = s.battle.enemy[2].damage = s.battle.enemy[3].damage = s.battle.enemy[4].damage = 1;
        s.battle.enemy[1].defence = s.battle.enemy[2].defence = s.battle.enemy[3].defence = s.battle.enemy[4].defence = 0;
        s.hero.army[1].groupHp = s.hero.army[2].groupHp = s.hero.army[3].groupHp = s.hero.army[4].groupHp = 1000;
        s.hero.army[1].defence = s.hero.army[2].defence = s.hero.army[3].defence = s.hero.army[4].defence = 0;
        s.battle.ownFactor[1] = s.battle.ownFactor[2] = s.battle.ownFactor[3] = s.battle.ownFactor[4] = 1;
        step(g, c.row);
        const auto& log = g.lines(battle.log);
        ASSERT_EQ(log.size(), 2u);
        // The own side's name is read from the army slot that kUnitTypes gives for the 1-based
        // type, the same lookup the expected damage uses.
        const std::string own = s.hero.army[kUnitTypes[(c.own ? c.attacker : c.defender) - 1].unit].name;
        const std::string foe = "e" + std::to_string(c.own ? c.defender : c.attacker);
        EXPECT_EQ(log[0], c.own ? own + " deal " + std::to_string(2 * s.hero.army[kUnitTypes[c.attacker - 1].unit].damage) +
                                      " damage to the hostile " + foe
                                : foe + " deal 2 damage to your " + own);
        // With defence 0 and factor 1, own damage is 2 × damage, leaving (1000 − 2 × damage) / 10
        // enemies. Enemy damage is 2 × 1 = 2, leaving 998 / own hitpoints.
        const int32_t left = c.own ? (1000 - 2 * s.hero.army[kUnitTypes[c.attacker - 1].unit].damage) / 10
                                   : 998 / s.hero.army[kUnitTypes[c.defender - 1].unit].hp;
        EXPECT_EQ(log[1], "There are " + std::to_string(left) + " " + (c.own ? foe : own) + " left on the battlefield");

        // An empty attacking group: no lines, nothing changes.
        g.ui().clear(battle.log);
        const int a = c.attacker - 1;
        // An own attacker is emptied through its ready count. An enemy attacker is emptied through
        // its count, picked by index from an array of pointers.
        if (c.own) s.hero.army[kUnitTypes[a].unit].ready = 0;
        else *(std::array{&s.battle.enemy[1].count, &s.battle.enemy[2].count, &s.battle.enemy[3].count, &s.battle.enemy[4].count}[static_cast<size_t>(a)]) = 0;
        // This snapshot of all eight pools lets the second run show that it changes none of them.
        const auto pools = [&s] {
            return std::array{s.battle.enemy[1].groupHp, s.battle.enemy[2].groupHp, s.battle.enemy[3].groupHp, s.battle.enemy[4].groupHp, s.hero.army[1].groupHp, s.hero.army[2].groupHp, s.hero.army[3].groupHp, s.hero.army[4].groupHp};
        };
        const auto before = pools();
        step(g, c.row);
        EXPECT_TRUE(g.lines(battle.log).empty());
        EXPECT_EQ(pools(), before);
    }
}

TEST(BattleStep, AnEnemyGroupWhosePoolIsSpentIsReportedAtZeroAndNoLongerAttacks) {
    TestGame g;
    toDiplomacy(g);
    State& s = g.state();
    s.hero.army[1].ready = 10;
    s.hero.army[1].damage = 10;
    s.battle.ownFactor[1] = 1;
    s.battle.enemy[1].name = "ga1 gn1";
    s.battle.enemy[1].count = 3;
    s.battle.enemy[1].defence = 0;
    s.battle.enemy[1].hp = 30;
    s.battle.enemy[1].groupHp = 90;
    s.battle.enemy[1].damage = 50;
    // 10 × 10 × 1 = 100 damage takes the pool of 90 to −10, and −10 / 30 truncates to 0 units
    // left.
    step(g, 4);
    EXPECT_EQ(s.battle.enemy[1].groupHp, -10);
    EXPECT_EQ(g.lines(battle.log).back(), "There are 0 ga1 gn1 left on the battlefield");
    const int32_t pool = s.hero.army[1].groupHp;
    // Step 5 is enemy type 1 hitting own type 1. With 0 units it adds no lines, so the log still
    // holds only step 4's two.
    step(g, 5);
    EXPECT_EQ(s.hero.army[1].groupHp, pool);
    EXPECT_EQ(g.lines(battle.log).size(), 2u);
}

// Each case gives the own ready counts, the enemy counts, the base level and the castle's
// inhabitants before the outcome. It then expects the victory flag, the folk gained, the
// inhabitants left and the log's last line.
struct Outcome {
    const char* name;
    std::array<int32_t, 4> own, enemy;
    int32_t level, inhabitants;
    bool victory;
    int32_t folk, castle;
    const char* verdict;  // the log's last line
};

constexpr const char* kDefeat = "Defeat! The castle keeps its people; your army comes home with what is left of it.";

TEST(BattleOutcome, PaysJewelsAndBonusAndAVictoryTakesPartOfTheCastle) {
    // A tie in total units, 5 against 5, is a defeat, while 6 against 5 wins. The people taken are
    // (inhabitants / 12) × base level: 600 / 12 × 2 = 100, 611 / 12 × 3 = 150 and 110 / 12 × 2 =
    // 18. In the last case 110 − 18 = 92 leaves the castle at 100.
    const Outcome cases[] = {
        {"no ready units", {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 600, false, 0, 600, kDefeat},
        {"a tie", {3, 2, 0, 0}, {1, 1, 1, 2}, 2, 600, false, 0, 600, kDefeat},
        {"victory at base level 2 over 600", {3, 2, 0, 1}, {1, 1, 1, 2}, 2, 600, true, 100, 500,
         "Victory! 100 people of the castle join your folk, and its hostility rises by 20."},
        {"victory at base level 2 over 110", {3, 2, 0, 1}, {1, 1, 1, 2}, 2, 110, true, 18, 100,
         "Victory! 18 people of the castle join your folk, and its hostility rises by 20."},
        {"victory at base level 3 over 611: the twelfth is cut first", {3, 2, 0, 1}, {1, 1, 1, 2}, 3, 611, true, 150,
         461, "Victory! 150 people of the castle join your folk, and its hostility rises by 20."},
    };
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        s.battle.castle = 3;
        s.realm.castle[3].inhabitants = c.inhabitants;
        s.realm.castle[3].hostility = 30;
        s.realm.baseLevel = c.level;
        s.jewels = 5;
        s.leadership.command = 0.3;
        s.realm.folk = 0;
        s.hero.army[1].ready = c.own[0]; s.hero.army[2].ready = c.own[1]; s.hero.army[3].ready = c.own[2]; s.hero.army[4].ready = c.own[3];
        s.battle.enemy[1].count = c.enemy[0]; s.battle.enemy[2].count = c.enemy[1]; s.battle.enemy[3].count = c.enemy[2]; s.battle.enemy[4].count = c.enemy[3];
        // Save is hidden first, so the check below shows that step 12 brings it back.
        g.ui().hide(always.save);
        step(g, 12);
        const int32_t sum = c.own[0] + c.own[1] + c.own[2] + c.own[3];
        // Each ready own unit pays one jewel, win or lose. The leadership command grows by 0.2 on
        // a victory and by 0.1 on a defeat, here from 0.3.
        EXPECT_EQ(s.jewels, 5 + sum);
        EXPECT_DOUBLE_EQ(s.leadership.command, c.victory ? 0.5 : 0.4);
        EXPECT_EQ(s.realm.folk, c.folk);
        EXPECT_EQ(s.realm.castle[3].inhabitants, c.castle);
        // A victory raises the castle's hostility by 20; a defeat leaves it.
        EXPECT_EQ(s.realm.castle[3].hostility, c.victory ? 50 : 30);
        EXPECT_TRUE(g.shown(always.save));
        EXPECT_TRUE(g.shown(battle.returnHome));
        auto n = [](int32_t v) { return std::to_string(v); };
        EXPECT_EQ(g.lines(battle.log),
                  (Lines{" ", "The armies seperate!",
                         "You return with:  " + n(c.own[0]) + " Armed Axemen, " + n(c.own[1]) + " Elvish Bowmen",
                         n(c.own[2]) + " Armed Knights, " + n(c.own[3]) + " Fire Dragons",
                         "You gain:  " + n(sum) + " jewels and " + (c.victory ? "0.2" : "0.1") + " Leadership bonus",
                         c.verdict}));
        // Steps past 12 do nothing: the counter stays at 13 and the log keeps its six lines.
        step(g, 13);
        g.state().battle.step = 13;
        battleStepTick(g.game());
        EXPECT_EQ(s.battle.step, 13) << "the step counter stops";
        EXPECT_EQ(g.lines(battle.log).size(), 6u);
    }
}

// A whole battle on the clock: an army of no ready units meets a third of
// the owned units, the Save button stays hidden until the outcome, and a
// unit healed between the steps comes home and is paid.
TEST(Battle, RunsOnTheClockWithTheHealersBetweenTheSteps) {
    TestGame g;
    toDiplomacy(g);
    State& s = g.state();
    s.hero.army[1].count = 6; s.hero.army[2].count = 3; s.hero.army[3].count = 0; s.hero.army[4].count = 1;
    s.hero.army[1].ready = s.hero.army[2].ready = s.hero.army[3].ready = s.hero.army[4].ready = 0;
    s.hero.army[1].healing = s.hero.army[2].healing = s.hero.army[3].healing = s.hero.army[4].healing = 0;
    s.hero.army[1].hp = 1000; s.hero.army[2].hp = 1000; s.hero.army[3].hp = 1000; s.hero.army[4].hp = 100;  // a flyer healed after 10 seconds
    s.jewels = 0;
    s.leadership.command = 0;
    g.click(diplomacy.castle1Attack);
    EXPECT_EQ((std::array{s.battle.enemy[1].count, s.battle.enemy[2].count, s.battle.enemy[3].count, s.battle.enemy[4].count}),
              (std::array<int32_t, 4>{2, 1, 0, 0}));
    // The clock runs for up to 30 seconds, and Save must stay hidden each second before the
    // outcome.
    for (int second = 0; second < 30 && !g.shown(battle.returnHome); ++second) {
        EXPECT_FALSE(g.shown(always.save)) << second;
        g.advance(1s);
    }
    ASSERT_TRUE(g.shown(battle.returnHome));
    EXPECT_TRUE(g.shown(always.save));
    const Lines& log = g.lines(battle.log);
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[1], "The enemy has 2 " + s.battle.enemy[1].name + ", 1 " + s.battle.enemy[2].name + ", 0 " + s.battle.enemy[3].name +
                          " and 0 " + s.battle.enemy[4].name);
    EXPECT_EQ(log[2], "You have 0 Armed Axemen, 0 Elvish Bowmen, 0 Armed Knights and 0 Fire Dragons");
    // The flyer, healed between the steps, counts as ready at the outcome, comes home and pays its
    // one jewel. The 0.1 bonus marks the lost battle.
    EXPECT_EQ(s.hero.army[4].ready, 1);
    EXPECT_EQ(log[log.size() - 3], "0 Armed Knights, 1 Fire Dragons");
    EXPECT_EQ(log[log.size() - 2], "You gain:  1 jewels and 0.1 Leadership bonus");
    EXPECT_EQ(log.back(), "Defeat! The castle keeps its people; your army comes home with what is left of it.");
    EXPECT_EQ(s.jewels, 1);
    EXPECT_EQ(s.hero.army[1].count, 6) << "a battle never changes the owned counts";

    // Returning home empties and hides the log and shows the castle map again, while the battle
    // background stays.
    g.click(battle.returnHome);
    EXPECT_FALSE(g.shown(battle.log));
    EXPECT_TRUE(g.lines(battle.log).empty());
    EXPECT_FALSE(g.shown(battle.returnHome));
    for (auto* n : kMap) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_EQ(g.ui().picture(menu.background), "battle.bmp");
    // The step timer still runs, but with the counter past 12 its ticks write nothing.
    g.advance(5s);
    EXPECT_TRUE(g.lines(battle.log).empty()) << "the running step timer does nothing after the battle";

    // A later battle: its step 1 comes on the step timer's running tick,
    // within a second of the countdown's end.
    g.click(diplomacy.castle1Attack);
    g.advance(1s);
    EXPECT_FALSE(g.ui().timerEnabled(timers.battleCountdown));
    g.advance(1s);
    ASSERT_FALSE(g.lines(battle.log).empty());
    EXPECT_EQ(g.lines(battle.log)[0], "Your heroic troups are starting the attack");
    EXPECT_FALSE(g.shown(always.save));
}

TEST(BattleLimits, NoDivisionByZeroNoTrapAndSaturatedSums) {
    {
        SCOPED_TRACE("own type of 0 hitpoints hit, enemy type of 0 hitpoints hit");
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        // Defences above the damage: the hit groups' pools grow above 0.
        s.hero.army[1].ready = 5; s.hero.army[1].hp = 0; s.hero.army[1].groupHp = 0; s.hero.army[1].damage = 10; s.hero.army[1].defence = 100; s.battle.ownFactor[1] = 1;
        s.battle.enemy[1].count = 3; s.battle.enemy[1].hp = 0; s.battle.enemy[1].groupHp = 0; s.battle.enemy[1].damage = 10; s.battle.enemy[1].defence = 100;
        // Own damage (5 × 10 − 3 × 100) × 1 = −250 raises the enemy pool from 0 to 250. With 0
        // hitpoints the count left is 0 instead of a division by zero.
        step(g, 4);
        EXPECT_EQ(s.battle.enemy[1].groupHp, 250);
        EXPECT_EQ(s.battle.enemy[1].count, 0);
        s.battle.enemy[1].count = 3;
        // Enemy damage 3 × 10 − 5 × 100 = −470 raises the own pool to 470. Ready becomes 0 for the
        // same reason.
        step(g, 5);
        EXPECT_EQ(s.hero.army[1].groupHp, 470);
        EXPECT_EQ(s.hero.army[1].ready, 0);
    }
    {
        SCOPED_TRACE("hitpoints -1 with a pool of -2^31");
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        // kBottom divided by −1 has no int32 result. With damage 0 the pool stays at kBottom, and
        // ready must come out 0 without that division trapping.
        s.hero.army[1].ready = 1; s.hero.army[1].hp = -1; s.hero.army[1].groupHp = kBottom; s.hero.army[1].defence = 0;
        s.battle.enemy[1].count = 1; s.battle.enemy[1].damage = 0;
        step(g, 5);
        EXPECT_EQ(s.hero.army[1].ready, 0);
        EXPECT_EQ(s.hero.army[1].groupHp, kBottom);
    }
    {
        SCOPED_TRACE("268435456 ground troops of 8 hitpoints, enemy raised past the top");
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        // 268435456 × 8 is 2^31, one past the int32 top, so this pool saturates at kTop. Types 2
        // to 4 at kTop push the ready sum past int32 as well.
        s.hero.army[1].ready = s.hero.army[1].count = 268435456;
        s.hero.army[1].hp = 8;
        s.hero.army[2].ready = s.hero.army[3].ready = s.hero.army[4].ready = kTop;
        s.hero.army[2].count = s.hero.army[3].count = s.hero.army[4].count = kTop;
        s.hero.army[2].damage = kTop;
        // Command −1 raises the enemy's drawn values, so damage raised past the top must stop at
        // kTop.
        s.leadership.command = -1;
        g.rng().script({enemyTroopCounts(0, 0, 0, 0), unitNames({1, 1}, {1, 1}, {1, 1}, {1, 1}),
                        enemyTroopValues(0, 0, 0), enemyTroopHp(0), enemyTroopDamage(715827881)});
        g.rng().ranges.clear();
        g.click(diplomacy.castle1Attack);
        // The enemy counts draw below a quarter of the ready army, summed in 64 bits.
        ASSERT_GE(g.rng().ranges.size(), 4u);
        // The first count's range is a quarter of the ready sum 268435456 + 3 × kTop, which needs
        // 64 bits before the division.
        EXPECT_EQ(g.rng().ranges[0], (268435456 + 3 * int64_t{kTop}) / 4);
        EXPECT_EQ(s.hero.army[1].groupHp, kTop);
        EXPECT_EQ(s.hero.army[2].groupHp, kTop);
        EXPECT_EQ(s.battle.enemy[2].damage, kTop);
    }
    struct Factor {
        const char* name;
        double bonus;
        int32_t count;
        int32_t dealt;
    };
    // Before the factor the damage is 10 × 10 − 1 × 0 = 100. Then 1e308 and infinity go past the
    // top and stop at kTop, −1e308 stops at kBottom, and infinity times a damage of 0 deals 0.
    const Factor factors[] = {
        {"a bonus of 1e308", 1e308, 10, kTop},
        {"a bonus of -1e308", -1e308, 10, kBottom},
        {"an infinite bonus", std::numeric_limits<double>::infinity(), 10, kTop},
        {"an infinite bonus times 0 is no damage", std::numeric_limits<double>::infinity(), 0, 0},
    };
    for (const Factor& f : factors) {
        SCOPED_TRACE(f.name);
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        s.hero.army[1].ready = 10; s.hero.army[1].damage = f.count == 0 ? 0 : 10;
        s.battle.enemy[1].count = 1; s.battle.enemy[1].defence = 0; s.battle.enemy[1].hp = 10; s.battle.enemy[1].groupHp = 10;
        // The ground bonus is set to factor − 1 so the leadership agrees with the factor set on
        // the next line.
        s.leadership.ground = f.bonus - 1;
        s.battle.ownFactor[1] = f.bonus;
        step(g, 4);
        EXPECT_EQ(s.battle.ownDealt[1], f.dealt);
        // The pool change is taken in 64 bits and then clamped to int32.
        EXPECT_EQ(s.battle.enemy[1].groupHp, w32::clamp(int64_t{10} - f.dealt));
    }
    {
        SCOPED_TRACE("a conquest at base level 2^31-1, jewels near the top");
        TestGame g;
        toDiplomacy(g);
        State& s = g.state();
        // Base level kTop makes the people taken far exceed both the castle's 600 and the folk's
        // room above 10. The castle is still left with 100.
        s.battle.castle = 1; s.realm.castle[1].inhabitants = 600; s.realm.castle[1].hostility = kTop - 5; s.realm.baseLevel = kTop; s.realm.folk = 10;
        s.jewels = kTop - 1;
        s.hero.army[1].ready = s.hero.army[2].ready = s.hero.army[3].ready = s.hero.army[4].ready = kTop;
        s.battle.enemy[1].count = s.battle.enemy[2].count = s.battle.enemy[3].count = s.battle.enemy[4].count = kTop - 1;
        step(g, 12);
        EXPECT_EQ(s.realm.folk, kTop);
        EXPECT_EQ(s.realm.castle[1].inhabitants, 100);
        EXPECT_EQ(s.realm.castle[1].hostility, kTop);
        // Four groups of kTop ready units push the jewels past the top. They stop at kTop, so the
        // log reports only the 1 jewel really gained.
        EXPECT_EQ(s.jewels, kTop);
        const Lines& log = g.lines(battle.log);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "You gain:  1 jewels and 0.2 Leadership bonus");
        // The verdict names what really changed: the folk and the hostility
        // stop at the top.
        EXPECT_EQ(log.back(), "Victory! 2147483637 people of the castle join your folk, and its hostility rises by 5.");
    }
}

}  // namespace
}  // namespace mv::test
