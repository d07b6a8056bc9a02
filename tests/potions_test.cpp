// Potions in a fight, the end and the abort of their effect, and the
// healthstones: bought in the shop, used in the potion panel.
#include <algorithm>
#include <ostream>

#include "belongings/belongings.h"
#include "core/savefile.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A potion's nine bonuses in the belt's order.
struct Potion {
    const char* name;
    int32_t hp, dmg, str, agi, intel, wis, cur, endu, emp;
};

// Every value that differs in all nine fields, so a bonus added to the
// wrong value shows.
constexpr Potion kBear{"Bear Tonic", 3000, 300, 6, 5, 4, 3, 2, 1, 7};
constexpr Potion kOwl{"Owl Draught", 1000, 0, 2, 0, 0, 0, 0, 0, 0};
constexpr Potion kFox{"Fox Brew", 2000, 200, 1, 2, 3, 4, 5, 6, 8};

// The values a potion raises.
struct Values {
    int32_t HP, CURHP, DAMAGE, STR, AGI, INT, WIS, CUR, ENDU, EMP;
    bool operator==(const Values&) const = default;
};

void PrintTo(const Values& v, std::ostream* os) {
    *os << "HP " << v.HP << ", CURHP " << v.CURHP << ", DAMAGE " << v.DAMAGE << ", STR " << v.STR << ", AGI " << v.AGI
        << ", INT " << v.INT << ", WIS " << v.WIS << ", CUR " << v.CUR << ", ENDU " << v.ENDU << ", EMP " << v.EMP;
}

Values heroValues(const State& s) {
    return {s.HP, s.CURHP, s.DAMAGE, s.STR, s.AGI, s.INT, s.WIS, s.CUR, s.ENDU, s.EMP};
}

Values secondValues(const State& s) {
    return {s.HP2, s.CURHP2, s.DAMAGE2, s.STR2, s.AGI2, s.INT2, s.WIS2, s.CUR2, s.ENDU2, s.EMP2};
}

// The hit point bonus raises the maximum and the current hit points.
Values plus(Values v, const Potion& p) {
    v.HP += p.hp;
    v.CURHP += p.hp;
    v.DAMAGE += p.dmg;
    v.STR += p.str;
    v.AGI += p.agi;
    v.INT += p.intel;
    v.WIS += p.wis;
    v.CUR += p.cur;
    v.ENDU += p.endu;
    v.EMP += p.emp;
    return v;
}

void bottle(State& s, int slot, const Potion& p) {
    s.POTION[slot] = p.name;
    s.POTIONBONUSHP[slot] = p.hp;
    s.POTIONBONUSDMG[slot] = p.dmg;
    s.POTIONBONUSSTR[slot] = p.str;
    s.POTIONBONUSAGI[slot] = p.agi;
    s.POTIONBONUSINT[slot] = p.intel;
    s.POTIONBONUSWIS[slot] = p.wis;
    s.POTIONBONUSCUR[slot] = p.cur;
    s.POTIONBONUSENDU[slot] = p.endu;
    s.POTIONBONUSEMP[slot] = p.emp;
}

void bottle2(State& s, int slot, const Potion& p) {
    s.POTION2[slot] = p.name;
    s.POTIONBONUSHP2[slot] = p.hp;
    s.POTIONBONUSDMG2[slot] = p.dmg;
    s.POTIONBONUSSTR2[slot] = p.str;
    s.POTIONBONUSAGI2[slot] = p.agi;
    s.POTIONBONUSINT2[slot] = p.intel;
    s.POTIONBONUSWIS2[slot] = p.wis;
    s.POTIONBONUSCUR2[slot] = p.cur;
    s.POTIONBONUSENDU2[slot] = p.endu;
    s.POTIONBONUSEMP2[slot] = p.emp;
}

std::vector<std::string> names(const Arr<Text<40>, 10>& belt) {
    std::vector<std::string> v;
    for (const auto& n : belt) v.push_back(n.str());
    return v;
}

std::vector<std::string> belt(std::initializer_list<const char*> potions) {
    std::vector<std::string> v(potions.begin(), potions.end());
    v.resize(10, kEmptySlot);
    return v;
}

const std::string kEnded = "The effect of Anns potion ended!";
const std::string kTooStrong = "This potion is too strong: it would lift a value past its limit. It stays in the belt.";

// A level-1 swordsman with herbology 1 in a fight quest, "Ready?" pressed,
// the belt holding Bear Tonic, Owl Draught and Fox Brew. The enemy's blows
// do no harm, so only potions and stones change the hero's values.
struct PotionFight {
    TestGame g;
    State& s = g.state();
    PotionFight() {
        g.putHero("Sword");
        s.STADT = 1;
        s.HERBOLOGY = 1;
        s.WEAPONDAMAGE = 50;
        showHub(g.game());
        g.takeFightQuest();
        s.ENEMYHP = 5000;
        s.ENEMYATK = 0;
        s.ENEMYAUSW = 10;
        g.click(combat.ready);
        s.POTION.fill(kEmptySlot);
        bottle(s, 1, kBear);
        bottle(s, 2, kOwl);
        bottle(s, 3, kFox);
        s.INDEX4 = 4;
        g.ui().clear(combat.log);
    }
    // Opens the panel, selects a line of the belt (-1: none) and drinks.
    void drink(int row, const char* potions = combat.heroPotions) {
        g.click(potions);
        g.select(combat.beltPotions, row);
        g.click(combat.drinkSelectedPotion);
    }
    // The hero attacks and the enemy's one-tick turn begins.
    void attack() {
        g.rng().script({11});
        g.click(combat.heroAttack);
        ASSERT_EQ(s.TURN, 2);
    }
    // The second hero of a duel, on state set directly; his turn.
    void duel() {
        s.QUEST = 0;
        s.TURN = 2;
        s.ATTACK = 1;
        s.NAME12 = "Bo";
        s.NAME22 = "Rin";
        s.RACE2 = "Dwarf";
        s.STYLE2 = "Bow";
        s.WEAPON2 = "Long Bow";
        s.OWNAT2 = "Grit";
        s.HP2 = 3000; s.CURHP2 = 2500; s.DAMAGE2 = 250;
        s.STR2 = 10; s.AGI2 = 11; s.INT2 = 12; s.WIS2 = 13; s.CUR2 = 14; s.ENDU2 = 15; s.EMP2 = 16;
        g.ui().show(combat.secondHeroPotions);
    }
};

struct DrinkCase {
    const char* name;
    std::function<void(PotionFight&)> prepare;
    int row;
    const Potion* drunk;  // nullptr: nothing is drunk
    std::vector<std::string> beltAfter;
    std::vector<std::string> log;  // the fight log after the attempt
};

TEST(Drinking, AddsTheNineBonusesAndTheirEndTakesThemOffExactly) {
    const DrinkCase cases[] = {
        {"slot 1 of three", nullptr, 0, &kBear, belt({"Fox Brew", "Owl Draught"}), {"Potion used!"}},
        {"the last slot", nullptr, 2, &kFox, belt({"Bear Tonic", "Owl Draught"}), {"Potion used!"}},
        {"an empty line", nullptr, 5, nullptr, belt({"Bear Tonic", "Owl Draught", "Fox Brew"}),
         {"This Slot is empty!"}},
        {"no line selected", nullptr, -1, nullptr, belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {}},
        {"a second potion while one acts",
         [](PotionFight& f) {
             f.drink(1);
             f.g.ui().clear(combat.log);
         },
         0, nullptr, belt({"Bear Tonic", "Fox Brew"}), {"1 Potion is already active."}},
        {"the enemy's turn, with a second hero's potion in his belt",
         [](PotionFight& f) {
             bottle2(f.s, 1, kOwl);
             f.s.INDEX42 = 2;
             f.attack();
             f.g.ui().clear(combat.log);
         },
         0, nullptr, belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {}},
        {"strength reaching the top of 32 bits", [](PotionFight& f) { f.s.STR = INT32_MAX - 6; }, 0, &kBear,
         belt({"Fox Brew", "Owl Draught"}), {"Potion used!"}},
        {"strength passing the top", [](PotionFight& f) { f.s.STR = INT32_MAX - 5; }, 0, nullptr,
         belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {kTooStrong}},
        {"empathy passing the top", [](PotionFight& f) { f.s.EMP = INT32_MAX - 6; }, 0, nullptr,
         belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {kTooStrong}},
        {"current hit points passing the top", [](PotionFight& f) { f.s.CURHP = INT32_MAX - 2999; }, 0, nullptr,
         belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {kTooStrong}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        const Values original = heroValues(f.s);
        if (c.prepare) c.prepare(f);
        const Values before = heroValues(f.s);
        const std::vector<std::string> enemyBox = f.g.lines(combat.opponentDetails);
        const int32_t attack = f.s.ATTACK;
        const bool activeBefore = f.s.POTIONACTIVE == 1;

        f.drink(c.row);
        EXPECT_EQ(heroValues(f.s), c.drunk ? plus(before, *c.drunk) : before);
        EXPECT_EQ(names(f.s.POTION), c.beltAfter);
        EXPECT_EQ(f.g.lines(combat.log), c.log);
        EXPECT_FALSE(f.g.shown(combat.potionBelt));
        EXPECT_EQ(f.s.ATTACK, attack);  // drinking is not the turn's action
        // The second hero is never touched, nor the enemy's description.
        EXPECT_EQ(f.s.POTIONACTIVE2, 0);
        EXPECT_FALSE(f.g.ui().timerEnabled(timers.secondHeroPotionEnd));
        EXPECT_EQ(f.g.lines(combat.opponentDetails), enemyBox);
        if (c.drunk) {
            EXPECT_EQ(f.s.POTIONACTIVE, 1);
            EXPECT_EQ(f.s.INDEX4, 3);
            EXPECT_EQ(f.s.STRBONUS, c.drunk->str);
            EXPECT_EQ(f.s.HPBONUS, c.drunk->hp);
            EXPECT_EQ(f.g.ui().interval(timers.heroPotionEnd), 90000);
            EXPECT_TRUE(f.g.ui().timerEnabled(timers.heroPotionEnd));
            EXPECT_TRUE(f.g.ui().timerEnabled(timers.heroPotionClock));
            // The emptied slot keeps no bonus for the next mixture.
            EXPECT_EQ(f.s.POTIONBONUSHP[3], 0);
            EXPECT_EQ(f.s.POTIONBONUSEMP[3], 0);
        }

        // Whatever acted ends within its 90 seconds and leaves the values
        // as they were before it was drunk.
        f.g.advance(seconds(90));
        EXPECT_EQ(heroValues(f.s), activeBefore ? original : before);
        EXPECT_EQ(f.s.POTIONACTIVE, 0);
        EXPECT_EQ(names(f.s.POTION), c.beltAfter);
        const bool ended = c.drunk || activeBefore;
        EXPECT_EQ(f.g.messages(), ended ? std::vector<std::string>{kEnded} : std::vector<std::string>{});
    }
}

TEST(Drinking, MovesTheLastPotionWithAllItsBonusesIntoTheGap) {
    PotionFight f;
    f.drink(0);
    EXPECT_EQ(f.s.POTION[1], "Fox Brew");
    const int32_t moved[9] = {f.s.POTIONBONUSHP[1],  f.s.POTIONBONUSDMG[1], f.s.POTIONBONUSSTR[1],
                              f.s.POTIONBONUSAGI[1], f.s.POTIONBONUSINT[1], f.s.POTIONBONUSWIS[1],
                              f.s.POTIONBONUSCUR[1], f.s.POTIONBONUSENDU[1], f.s.POTIONBONUSEMP[1]};
    const int32_t fox[9] = {2000, 200, 1, 2, 3, 4, 5, 6, 8};
    EXPECT_TRUE(std::equal(moved, moved + 9, fox));

    // The moved potion is drunk later with its own bonuses.
    f.g.advance(seconds(90));
    const Values before = heroValues(f.s);
    f.drink(0);
    EXPECT_EQ(heroValues(f.s), plus(before, kFox));
    EXPECT_EQ(names(f.s.POTION), belt({"Owl Draught"}));
    EXPECT_EQ(f.s.INDEX4, 2);
}

TEST(Drinking, DescribesTheHeroWithHisNewValues) {
    PotionFight f;
    const int32_t hp = f.s.HP, str = f.s.STR;
    f.drink(0);
    const auto& box = f.g.lines(hub.heroSummary);
    ASSERT_EQ(box.size(), 20u);
    EXPECT_EQ(box[0], "Ann Lee");
    EXPECT_EQ(box[4], " ");
    EXPECT_EQ(box[7], "Max. Hitpoints: " + std::to_string(hp + 3000));
    EXPECT_EQ(box[10], "Strength: " + std::to_string(str + 6));
    EXPECT_EQ(box[19], "Luck: 5");
    f.g.advance(seconds(90));
    EXPECT_EQ(f.g.lines(hub.heroSummary)[7], "Max. Hitpoints: " + std::to_string(hp));
    EXPECT_EQ(f.g.lines(combat.log).back(), kEnded);
}

struct DurationCase {
    const char* name;
    int32_t level, herbology;
    int32_t interval;
    bool runToEnd;  // the virtual clock runs the whole effect
};

TEST(PotionDuration, GrowsWithLevelAndHerbologyAndStopsAtTheTop) {
    const DurationCase cases[] = {
        {"level 1, herbology 1", 1, 1, 90000, true},
        {"level 10, herbology 3", 10, 3, 690000, true},
        {"level 35 791 without herbology stays below the top", 35791, 0, 2147460000, false},
        {"level 35 791 with herbology 1 passes 32 bits", 35791, 1, INT32_MAX, false},
        {"level 40 000", 40000, 1, INT32_MAX, false},
        {"level -1 ends at the next tick", -1, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        const Values original = heroValues(f.s);
        f.s.LEVEL = c.level;
        f.s.HERBOLOGY = c.herbology;
        f.drink(0);
        EXPECT_EQ(f.g.ui().interval(timers.heroPotionEnd), c.interval);
        ASSERT_EQ(f.s.POTIONACTIVE, 1);
        if (!c.runToEnd) continue;
        if (c.interval > 0) f.g.advance(milliseconds(c.interval - 1));
        EXPECT_EQ(f.s.POTIONACTIVE, 1);
        EXPECT_TRUE(f.g.messages().empty());
        f.g.advance(milliseconds(1));
        EXPECT_EQ(f.s.POTIONACTIVE, 0);
        EXPECT_EQ(f.g.messages(), std::vector<std::string>{kEnded});
        EXPECT_EQ(heroValues(f.s), original);
    }
}

TEST(PotionEnd, TheBoxHeldOpenWhileTheClockRunsOnEndsTheEffectOnce) {
    PotionFight f;
    const Values original = heroValues(f.s);
    f.drink(0);
    std::vector<Values> whenShown;
    int boxes = 0;
    f.g.clock().whileMessageOpen = [&](const std::string&) {
        whenShown.push_back(heroValues(f.s));
        // The player leaves the box open for more than two potion times.
        if (boxes++ == 0) f.g.advance(seconds(200));
    };
    f.g.advance(seconds(90));
    EXPECT_EQ(f.g.messages(), std::vector<std::string>{kEnded});
    EXPECT_EQ(whenShown, std::vector<Values>{original});  // already off when the box opened
    EXPECT_EQ(heroValues(f.s), original);
    EXPECT_EQ(std::count(f.g.lines(combat.log).begin(), f.g.lines(combat.log).end(), kEnded), 1);
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionEnd));
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionClock));
    EXPECT_EQ(f.s.POTIONDURATION, 0);
}

TEST(PotionEnd, ATickWithNoActivePotionDoesNothing) {
    PotionFight f;
    f.duel();
    f.s.HPBONUS = 500; f.s.STRBONUS = 5;
    f.s.HPBONUS2 = 700; f.s.EMPBONUS2 = 3;
    const Values hero = heroValues(f.s), second = secondValues(f.s);
    heroPotionEndTick(f.g.game());
    secondHeroPotionEndTick(f.g.game());
    EXPECT_EQ(heroValues(f.s), hero);
    EXPECT_EQ(secondValues(f.s), second);
    EXPECT_TRUE(f.g.messages().empty());
    EXPECT_TRUE(f.g.lines(combat.log).empty());
}

TEST(PotionEnd, TheSecondsCountedResumeAfterSavingAndLoading) {
    PotionFight f;
    f.s.INDEX5 = 1;
    f.s.INDEX6 = 2;
    f.s.CHECKZEIGER = 1;
    const int32_t str = f.s.STR;
    f.drink(0);
    f.g.advance(seconds(45));
    EXPECT_EQ(f.s.POTIONDURATION, 45);
    ASSERT_EQ(saveHero(f.g.game()), "");

    TestGame h;
    h.files().files[kSaveFile] = f.g.files().files.at(kSaveFile);
    h.click(menu.loadCharacter);
    EXPECT_EQ(h.messages(), std::vector<std::string>{"You have 1 active potion! It will last for 45 seconds!"});
    EXPECT_EQ(h.state().STR, str + 6);
    h.advance(milliseconds(44999));
    EXPECT_EQ(h.state().POTIONACTIVE, 1);
    EXPECT_EQ(h.state().POTIONDURATION, 89);  // counted on from the 45 saved
    h.advance(milliseconds(1));
    EXPECT_EQ(h.messages().back(), kEnded);
    EXPECT_EQ(h.state().STR, str);
    EXPECT_EQ(h.state().POTIONDURATION, 0);
    EXPECT_FALSE(h.ui().timerEnabled(timers.heroPotionClock));
}

// The hero's values that a potion's end must give back, the derived ones
// included (current hit points are a fight's and set at its start).
struct Lasting {
    int32_t HP, DAMAGE, ENERGY, AUSWEICHEN, STR, AGI, INT, WIS, CUR, ENDU, EMP;
    bool operator==(const Lasting&) const = default;
};

void PrintTo(const Lasting& v, std::ostream* os) {
    *os << "HP " << v.HP << ", DAMAGE " << v.DAMAGE << ", ENERGY " << v.ENERGY << ", AUSWEICHEN " << v.AUSWEICHEN
        << ", STR " << v.STR << ", AGI " << v.AGI << ", INT " << v.INT << ", WIS " << v.WIS << ", CUR " << v.CUR
        << ", ENDU " << v.ENDU << ", EMP " << v.EMP;
}

Lasting lasting(const State& s) {
    return {s.HP, s.DAMAGE, s.ENERGY, s.AUSWEICHEN, s.STR, s.AGI, s.INT, s.WIS, s.CUR, s.ENDU, s.EMP};
}

// A potion far stronger than the hero: taken off twice, its hit points and
// damage would leave him deep below zero.
constexpr Potion kGiant{"Giant Elixir", 900000, 400000, 300, 120, 4, 3, 2, 50, 60};

// Wins the running fight, returns to the quest board and goes back to the
// hub, which derives the hero's values anew.
void winAndLeave(PotionFight& f) {
    f.s.ENEMYHP = 1;
    f.s.ENEMYAUSW = 0;
    f.g.click(combat.heroAttack);
    f.g.click(combat.returnFromQuestFight);
    f.g.click(quests.back);
}

void runOut(PotionFight& f) {
    ASSERT_TRUE(f.g.runUntil(seconds(400), [&] { return f.s.POTIONACTIVE == 0; }, seconds(1)));
}

struct EndCase {
    const char* name;
    const Potion* potion;
    std::function<void(PotionFight&)> between;  // after the drink
    std::function<void(PotionFight&)> end;
    bool inFight;  // the effect ends during a fight
};

TEST(PotionEnd, GivesBackExactlyTheValuesOfTheHeroWithoutThePotion) {
    auto hub = [](PotionFight& f) { winAndLeave(f); };
    auto abort = [](PotionFight& f) {
        f.g.ui().show(alchemist.abortPotionEffect);  // as the alchemist's screen shows it
        f.g.click(alchemist.abortPotionEffect);
    };
    auto nextFight = [](PotionFight& f) {
        winAndLeave(f);
        f.g.takeFightQuest();
        f.s.ENEMYATK = 0;
        f.g.click(combat.ready);
    };
    const EndCase cases[] = {
        {"ends in the fight it was drunk in", &kBear, nullptr, runOut, true},
        {"ends at the hub", &kBear, hub, runOut, false},
        {"aborted at the alchemist after the hub", &kBear, hub, abort, false},
        {"ends in the next fight", &kBear, nextFight, runOut, true},
        {"a giant potion ends at the hub", &kGiant, hub, runOut, false},
        {"a giant potion ends in the next fight", &kGiant, nextFight, runOut, true},
        {"a giant potion aborted after the hub", &kGiant, hub, abort, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        f.s.HERBOLOGY = 10;  // an effect of six minutes outlasts the next quest's wait
        bottle(f.s, 1, *c.potion);
        const Lasting base = lasting(f.s);
        f.drink(0);
        ASSERT_EQ(f.s.POTIONACTIVE, 1);
        if (c.between) c.between(f);
        ASSERT_EQ(f.s.POTIONACTIVE, 1);
        c.end(f);
        ASSERT_EQ(f.s.POTIONACTIVE, 0);
        EXPECT_EQ(lasting(f.s), base);
        if (c.inFight) {
            EXPECT_EQ(f.s.CURHP, base.HP);
            EXPECT_EQ(f.g.caption(combat.heroHitPoints), std::to_string(base.HP));
        }
        // The hub shows him as he is.
        showHub(f.g.game());
        EXPECT_EQ(lasting(f.s), base);
    }
}

TEST(PotionEnd, AfterSavingAtTheHubAndLoadingGivesBackTheValuesWithoutIt) {
    PotionFight f;
    f.s.INDEX5 = 1;
    f.s.INDEX6 = 2;
    f.s.CHECKZEIGER = 1;
    bottle(f.s, 1, kGiant);
    const Lasting base = lasting(f.s);
    f.drink(0);
    winAndLeave(f);
    ASSERT_EQ(saveHero(f.g.game()), "");

    TestGame h;
    h.files().files[kSaveFile] = f.g.files().files.at(kSaveFile);
    h.click(menu.loadCharacter);
    ASSERT_EQ(h.state().POTIONACTIVE, 1);
    ASSERT_TRUE(h.runUntil(seconds(120), [&] { return h.state().POTIONACTIVE == 0; }, seconds(1)));
    EXPECT_EQ(lasting(h.state()), base);
}

TEST(PotionEnd, DuringTheDuelTheHerosAndTheSecondHerosValuesComeBack) {
    PotionFight f;
    bottle(f.s, 1, kGiant);
    const Lasting base = lasting(f.s);
    f.drink(0);
    winAndLeave(f);  // the hub derives his values from the raised attributes
    f.duel();
    bottle2(f.s, 1, kGiant);
    f.s.INDEX42 = 2;
    const Values second = secondValues(f.s);
    f.g.click(combat.secondHeroPotions);
    f.g.select(combat.beltPotions, 0);
    f.g.click(combat.drinkSelectedPotion);
    ASSERT_EQ(f.s.POTIONACTIVE2, 1);
    ASSERT_TRUE(f.g.runUntil(seconds(120), [&] { return f.s.POTIONACTIVE == 0 && f.s.POTIONACTIVE2 == 0; },
                             seconds(1)));
    EXPECT_EQ(lasting(f.s), base);
    EXPECT_EQ(secondValues(f.s), second);
    EXPECT_EQ(f.g.caption(combat.opponentHitPoints), std::to_string(second.CURHP));
}

struct ShownCase {
    const char* name;
    bool duel;
    const char* potions;  // the side's "Potions" button
    const char* label;    // his "Hitpoints left"
};

TEST(Drinking, ShowsTheNewHitPointsLeftAtOnce) {
    const ShownCase cases[] = {
        {"the hero in a quest fight", false, combat.heroPotions, combat.heroHitPoints},
        {"the hero in the duel", true, combat.heroPotions, combat.heroHitPoints},
        {"the second hero in the duel", true, combat.secondHeroPotions, combat.opponentHitPoints},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        if (c.duel) {
            f.duel();
            bottle2(f.s, 1, kFox);
            f.s.INDEX42 = 2;
            f.s.TURN = c.label == std::string(combat.heroHitPoints) ? 1 : 2;
        }
        const bool second = std::string(c.label) == combat.opponentHitPoints;
        const int32_t before = second ? f.s.CURHP2 : f.s.CURHP;
        f.drink(0, c.potions);
        const int32_t after = second ? f.s.CURHP2 : f.s.CURHP;
        ASSERT_EQ(after, before + (second ? kFox.hp : kBear.hp));
        EXPECT_EQ(f.g.caption(c.label), std::to_string(after));
    }
}

TEST(AbortPotion, EndsTheActiveEffectAtOnce) {
    PotionFight f;
    const Values original = heroValues(f.s);
    f.drink(0);
    f.g.advance(seconds(10));
    f.g.ui().show(alchemist.abortPotionEffect);  // as the alchemist's screen shows it
    f.g.click(alchemist.abortPotionEffect);
    EXPECT_EQ(f.g.messages(), std::vector<std::string>{"The effect of your active potion has been aborted!"});
    EXPECT_EQ(heroValues(f.s), original);
    EXPECT_EQ(f.s.POTIONACTIVE, 0);
    EXPECT_EQ(f.s.POTIONDURATION, 0);
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionEnd));
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionClock));
    f.g.advance(seconds(90));
    EXPECT_EQ(f.g.messages().size(), 1u);
    EXPECT_EQ(heroValues(f.s), original);
}

TEST(AbortPotion, WithNoActivePotionChangesNothing) {
    PotionFight f;
    f.s.HPBONUS = 500; f.s.STRBONUS = 5; f.s.POTIONDURATION = 12;
    const Values original = heroValues(f.s);
    const std::string saved = encodeSave(f.s);
    f.g.ui().show(alchemist.abortPotionEffect);
    f.g.click(alchemist.abortPotionEffect);
    EXPECT_TRUE(f.g.messages().empty());
    EXPECT_EQ(heroValues(f.s), original);
    EXPECT_EQ(encodeSave(f.s), saved);
}

TEST(PotionPanel, EachLineOfTheBeltTellsWhatItsPotionDoes) {
    PotionFight f;
    const std::vector<std::string> heroTips = {
        "Hitpoints +3000, Damage +300, Strength +6, Agility +5, Intelligence +4, Wisdom +3, Curiosity +2, "
        "Endurance +1, Empathy +7",
        "Hitpoints +1000, Strength +2",
        "Hitpoints +2000, Damage +200, Strength +1, Agility +2, Intelligence +3, Wisdom +4, Curiosity +5, "
        "Endurance +6, Empathy +8",
        "", "", "", "", "", "", ""};
    f.g.click(combat.heroPotions);
    EXPECT_EQ(f.g.ui().lineTips(combat.beltPotions), heroTips);
    f.g.select(combat.beltPotions, 1);
    f.g.click(combat.drinkSelectedPotion);  // the Owl Draught: Fox Brew moves into its line
    f.g.click(combat.heroPotions);
    ASSERT_EQ(f.g.ui().lineTips(combat.beltPotions).size(), 10u);
    EXPECT_EQ(f.g.ui().lineTips(combat.beltPotions)[1], heroTips[2]);
    EXPECT_EQ(f.g.ui().lineTips(combat.beltPotions)[2], "");

    // The second hero's lines tell his own potions; a bottle of nothing and
    // a weakening one say so.
    f.duel();
    f.s.POTION2.fill(kEmptySlot);
    bottle2(f.s, 1, kOwl);
    bottle2(f.s, 2, Potion{"Water", 0, 0, 0, 0, 0, 0, 0, 0, 0});
    bottle2(f.s, 3, Potion{"Sour Milk", -500, 0, 0, 0, 0, 0, -3, 0, 0});
    f.g.click(combat.closePotionBelt);
    f.g.click(combat.secondHeroPotions);
    const auto& tips = f.g.ui().lineTips(combat.beltPotions);
    ASSERT_EQ(tips.size(), 10u);
    EXPECT_EQ(tips[0], "Hitpoints +1000, Strength +2");
    EXPECT_EQ(tips[1], "No effect");
    EXPECT_EQ(tips[2], "Hitpoints -500, Curiosity -3");
    EXPECT_EQ(tips[3], "");
}

TEST(SecondHero, DrinksFromHisOwnBeltAndHisEffectEndsAfterTenSeconds) {
    PotionFight f;
    f.duel();
    bottle2(f.s, 1, kFox);
    bottle2(f.s, 2, kOwl);
    for (int i = 3; i <= 10; ++i) f.s.POTION2[i] = kEmptySlot;
    f.s.INDEX42 = 3;
    const Values hero = heroValues(f.s), second = secondValues(f.s);

    f.g.click(combat.secondHeroPotions);
    EXPECT_EQ(f.g.lines(combat.beltPotions), belt({"Fox Brew", "Owl Draught"}));
    f.g.select(combat.beltPotions, 0);
    f.g.click(combat.drinkSelectedPotion);
    EXPECT_EQ(secondValues(f.s), plus(second, kFox));
    EXPECT_EQ(heroValues(f.s), hero);
    EXPECT_EQ(names(f.s.POTION2), belt({"Owl Draught"}));
    EXPECT_EQ(names(f.s.POTION), belt({"Bear Tonic", "Owl Draught", "Fox Brew"}));
    EXPECT_EQ(f.s.INDEX42, 2);
    EXPECT_EQ(f.s.POTIONACTIVE2, 1);
    EXPECT_EQ(f.g.ui().interval(timers.secondHeroPotionEnd), 10000);
    EXPECT_TRUE(f.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionEnd));
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionClock));
    const auto& box = f.g.lines(combat.opponentDetails);
    ASSERT_EQ(box.size(), 20u);
    EXPECT_EQ(box[0], "Bo Rin");
    EXPECT_EQ(box[4], " ");
    EXPECT_EQ(box[7], "Max. Hitpoints: 5000");
    EXPECT_EQ(box[16], "Endurance: 21");
    EXPECT_EQ(box[19], "Grit: 0");

    f.g.advance(milliseconds(9999));
    EXPECT_EQ(f.s.POTIONACTIVE2, 1);
    f.g.advance(milliseconds(1));
    EXPECT_EQ(secondValues(f.s), second);
    EXPECT_EQ(f.s.POTIONACTIVE2, 0);
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    EXPECT_EQ(f.g.lines(combat.log).back(), "The effect of Bos potion ended!");
    EXPECT_EQ(f.g.lines(combat.opponentDetails)[7], "Max. Hitpoints: 3000");
    EXPECT_TRUE(f.g.messages().empty());
}

struct StoneCase {
    const char* name;
    const char* use;
    int32_t hp, curhp;
    int32_t stones[3];  // lesser, medium, greater
    int32_t healed;     // -1: nothing happens
    int32_t stonesAfter[3];
};

TEST(Healthstones, HealAShareOfTheMaximumAndSpendTheTurn) {
    const StoneCase cases[] = {
        {"a lesser stone heals a quarter", combat.useLesserStone, 4803, 100, {2, 0, 0}, 1200, {1, 0, 0}},
        {"a medium stone heals a half", combat.useMediumStone, 4803, 100, {0, 1, 0}, 2401, {0, 0, 0}},
        {"a greater stone heals both", combat.useGreaterStone, 4803, 100, {0, 0, 3}, 3601, {0, 0, 2}},
        {"past the maximum", combat.useGreaterStone, 4803, 4000, {0, 0, 1}, 3601, {0, 0, 0}},
        {"near the top of 32 bits", combat.useLesserStone, 4803, INT32_MAX - 100, {1, 0, 0}, 100, {0, 0, 0}},
        {"the largest maximum", combat.useGreaterStone, INT32_MAX, 1000000000, {0, 0, 1}, INT32_MAX - 1000000000, {0, 0, 0}},
        {"none of that size", combat.useMediumStone, 4803, 100, {5, 0, 5}, -1, {5, 0, 5}},
    };
    const char* const labels[3] = {combat.lesserStones, combat.mediumStones, combat.greaterStones};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        f.s.HP = c.hp;
        f.s.CURHP = c.curhp;
        f.s.LHEALTH = c.stones[0]; f.s.MHEALTH = c.stones[1]; f.s.GHEALTH = c.stones[2];
        f.g.click(combat.heroPotions);
        f.g.click(combat.useHealthstone);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.g.caption(labels[k]), std::to_string(c.stones[k]));
        EXPECT_FALSE(f.g.shown(combat.closePotionBelt));
        f.g.click(c.use);
        const int32_t after[3] = {f.s.LHEALTH, f.s.MHEALTH, f.s.GHEALTH};
        EXPECT_TRUE(std::equal(after, after + 3, c.stonesAfter));
        if (c.healed < 0) {
            EXPECT_EQ(f.s.CURHP, c.curhp);
            EXPECT_EQ(f.s.ATTACK, 1);
            EXPECT_TRUE(f.g.shown(combat.healthstones));
            continue;
        }
        const int32_t curhp = static_cast<int32_t>(int64_t{c.curhp} + c.healed);
        EXPECT_EQ(f.s.CURHP, curhp);
        EXPECT_EQ(f.g.caption(combat.heroHitPoints), std::to_string(curhp));
        EXPECT_EQ(f.g.lines(combat.log),
                  std::vector<std::string>{"Ann uses a healthstone, healing " + std::to_string(c.healed)});
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.g.caption(labels[k]), std::to_string(c.stonesAfter[k]));
        EXPECT_EQ(f.s.HP, c.hp);
        EXPECT_FALSE(f.g.shown(combat.potionBelt));
        EXPECT_FALSE(f.g.shown(combat.healthstones));
        EXPECT_TRUE(f.g.ui().visibleFlag(combat.closePotionBelt));
        // The stone was the turn's one action.
        EXPECT_EQ(f.s.ATTACK, 0);
        f.g.click(combat.heroAttack);
        EXPECT_EQ(f.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    }
}

TEST(Healthstones, OnTheEnemysTurnThePanelUsesNoStone) {
    PotionFight f;
    f.s.GHEALTH = 2;
    f.s.GHEALTH2 = 3; f.s.HP2 = 4803; f.s.CURHP2 = 0;
    f.attack();
    const int32_t curhp = f.s.CURHP;
    const std::string enemyHp = f.g.caption(combat.opponentHitPoints);
    f.g.click(combat.heroPotions);
    f.g.click(combat.useHealthstone);
    EXPECT_EQ(f.g.caption(combat.greaterStones), "2");  // the hero's stones, not the absent second hero's
    f.g.click(combat.useGreaterStone);
    EXPECT_EQ(f.s.GHEALTH, 2);
    EXPECT_EQ(f.s.GHEALTH2, 3);
    EXPECT_EQ(f.s.CURHP, curhp);
    EXPECT_EQ(f.s.CURHP2, 0);
    EXPECT_EQ(f.g.caption(combat.opponentHitPoints), enemyHp);
}

TEST(Healthstones, TheSecondHeroUsesOnlyHisOwnGreaterStone) {
    struct Case {
        const char* name;
        int32_t own, heros;
        int32_t curhp2After;
    };
    for (const Case c : {Case{"his own stone", 1, 0, 10 + 3601}, Case{"only the hero has one", 0, 4, 10}}) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        f.duel();
        f.s.HP2 = 4803;
        f.s.CURHP2 = 10;
        f.s.GHEALTH2 = c.own;
        f.s.GHEALTH = c.heros;
        const int32_t curhp = f.s.CURHP;
        f.g.click(combat.secondHeroPotions);
        f.g.click(combat.useHealthstone);
        EXPECT_EQ(f.g.caption(combat.greaterStones), std::to_string(c.own));
        f.g.click(combat.useGreaterStone);
        EXPECT_EQ(f.s.CURHP2, c.curhp2After);
        EXPECT_EQ(f.s.CURHP, curhp);
        EXPECT_EQ(f.s.GHEALTH, c.heros);
        EXPECT_EQ(f.s.GHEALTH2, 0);
        if (c.own) {
            EXPECT_EQ(f.g.caption(combat.opponentHitPoints), "3611");
            EXPECT_EQ(f.g.lines(combat.log), std::vector<std::string>{"Bo uses a healthstone, healing 3601"});
        }
    }
}

TEST(FightEnd, ClosesThePotionAndHealthstonePanels) {
    struct Case {
        const char* name;
        std::function<void(PotionFight&)> end;
    };
    const Case cases[] = {
        {"the hero wins a quest fight",
         [](PotionFight& f) {
             f.s.ENEMYHP = 1;
             f.g.rng().script({11});
             f.g.click(combat.heroAttack);
         }},
        {"the hero loses a quest fight",
         [](PotionFight& f) {
             f.s.CURHP = 1;
             f.s.ENEMYATK = 500;
             f.g.rng().script({11, 99});
             f.g.click(combat.heroAttack);
             f.g.advance(seconds(1));
         }},
        {"the hero clears a dungeon layer",
         [](PotionFight& f) {
             f.s.BOSS = true;
             f.s.DUNGLVL = 3;
             f.s.ENEMYHP = 1;
             f.g.rng().script({11});
             f.g.click(combat.heroAttack);
         }},
        {"a duel is won",
         [](PotionFight& f) {
             f.duel();
             f.s.TURN = 1;
             f.s.CURHP2 = 1;
             f.g.rng().script({11});
             f.g.click(combat.heroAttack);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        f.g.click(combat.heroPotions);
        f.g.click(combat.useHealthstone);
        ASSERT_TRUE(f.g.shown(combat.useLesserStone));
        c.end(f);
        EXPECT_FALSE(f.g.shown(combat.potionBelt));
        EXPECT_FALSE(f.g.shown(combat.healthstones));
        EXPECT_FALSE(f.g.shown(combat.drinkSelectedPotion));
        EXPECT_TRUE(f.g.ui().visibleFlag(combat.closePotionBelt));  // ready for the next fight's panel
    }
}

TEST(PotionPanel, BackClosesEachPanel) {
    PotionFight f;
    f.g.click(combat.heroPotions);
    EXPECT_EQ(f.g.lines(combat.beltPotions), belt({"Bear Tonic", "Owl Draught", "Fox Brew"}));
    EXPECT_TRUE(f.g.shown(combat.drinkSelectedPotion));
    f.g.click(combat.useHealthstone);
    f.g.click(combat.closeHealthstones);
    EXPECT_FALSE(f.g.shown(combat.healthstones));
    EXPECT_TRUE(f.g.shown(combat.closePotionBelt));
    f.g.click(combat.closePotionBelt);
    EXPECT_FALSE(f.g.shown(combat.potionBelt));
}

// The shop of Horizonia, with a line already in the message list.
struct ShopVisit {
    TestGame g;
    State& s = g.state();
    ShopVisit() {
        g.putHero();
        s.STADT = 1;
        showHub(g.game());
        g.click(hub.shop);
        g.ui().add(travel.log, "an older line");
    }
};

struct BuyCase {
    const char* name;
    const char* button;
    int32_t gold;
    int32_t stones[3];
    int32_t goldAfter;
    int32_t stonesAfter[3];
    std::vector<std::string> messages;  // travel.log afterwards
};

TEST(BuyingHealthstones, CostsItsPriceOnlyWhenTheGoldSuffices) {
    const BuyCase cases[] = {
        {"49 gold buy no lesser stone", shop.buyLesserHealthstone, 49, {0, 0, 0}, 49, {0, 0, 0}, {"Not enough gold!"}},
        {"50 gold buy a lesser stone", shop.buyLesserHealthstone, 50, {0, 0, 0}, 0, {1, 0, 0}, {"an older line"}},
        {"a medium stone for 200", shop.buyMediumHealthstone, 250, {4, 2, 0}, 50, {4, 3, 0}, {"an older line"}},
        {"399 gold buy no greater stone", shop.buyGreaterHealthstone, 399, {0, 0, 0}, 399, {0, 0, 0}, {"Not enough gold!"}},
        {"a greater stone for 400", shop.buyGreaterHealthstone, 400, {0, 0, 7}, 0, {0, 0, 8}, {"an older line"}},
        {"no room for a stone past the top", shop.buyGreaterHealthstone, 1000, {0, 0, INT32_MAX}, 1000, {0, 0, INT32_MAX},
         {"You cannot carry a single Greater Healthstone more!"}},
        {"short of gold and no room", shop.buyLesserHealthstone, 10, {INT32_MAX, 0, 0}, 10, {INT32_MAX, 0, 0}, {"Not enough gold!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopVisit v;
        v.s.GOLD = c.gold;
        v.s.LHEALTH = c.stones[0]; v.s.MHEALTH = c.stones[1]; v.s.GHEALTH = c.stones[2];
        const std::string label = v.g.caption(shop.gold);
        const auto counts = v.g.lines(shop.healthstones);
        v.g.click(c.button);
        EXPECT_EQ(v.s.GOLD, c.goldAfter);
        const int32_t after[3] = {v.s.LHEALTH, v.s.MHEALTH, v.s.GHEALTH};
        EXPECT_TRUE(std::equal(after, after + 3, c.stonesAfter));
        EXPECT_EQ(v.g.lines(travel.log), c.messages);
        if (c.goldAfter == c.gold) {
            EXPECT_EQ(v.g.caption(shop.gold), label);
            EXPECT_EQ(v.g.lines(shop.healthstones), counts);
            continue;
        }
        EXPECT_EQ(v.g.caption(shop.gold), "Current gold: " + std::to_string(c.goldAfter));
        std::vector<std::string> lines;
        for (int32_t n : c.stonesAfter) lines.push_back("Current amount: " + std::to_string(n));
        EXPECT_EQ(v.g.lines(shop.healthstones), lines);
    }
}

}  // namespace
}  // namespace mv::test
