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
// Raises only hit points and strength, so its tooltip lists just those two.
constexpr Potion kOwl{"Owl Draught", 1000, 0, 2, 0, 0, 0, 0, 0, 0};
// Differs from Bear Tonic in every bonus, so a test can tell which potion's bonuses a belt line
// holds.
constexpr Potion kFox{"Fox Brew", 2000, 200, 1, 2, 3, 4, 5, 6, 8};

// The values a potion raises.
struct Values {
    int32_t maxHp, currentHp, damage, strength, agility, intelligence, wisdom, curiosity, endurance, empathy;
    // The defaulted comparison lets EXPECT_EQ compare all ten values at once.
    bool operator==(const Values&) const = default;
};

// Found by GoogleTest through argument-dependent lookup, so a failing comparison of Values prints
// each field by name.
void PrintTo(const Values& v, std::ostream* os) {
    *os << "maxHp " << v.maxHp << ", currentHp " << v.currentHp << ", damage " << v.damage << ", strength " << v.strength << ", agility " << v.agility
        << ", intelligence " << v.intelligence << ", wisdom " << v.wisdom << ", curiosity " << v.curiosity << ", endurance " << v.endurance << ", empathy " << v.empathy;
}

// Snapshots of the ten values, taken before and after an action so a test compares them whole;
// secondValues does the same for the second hero.
Values heroValues(const State& s) {
    return {s.hero.maxHp, s.hero.currentHp, s.hero.damage, s.hero.strength, s.hero.agility, s.hero.intelligence, s.hero.wisdom, s.hero.curiosity, s.hero.endurance, s.hero.empathy};
}

Values secondValues(const State& s) {
    return {s.secondHero.maxHp, s.secondHero.currentHp, s.secondHero.damage, s.secondHero.strength, s.secondHero.agility, s.secondHero.intelligence, s.secondHero.wisdom, s.secondHero.curiosity, s.secondHero.endurance, s.secondHero.empathy};
}

// The hit point bonus raises the maximum and the current hit points.
Values withPotion(Values v, const Potion& p) {
    v.maxHp += p.hp;
    v.currentHp += p.hp;
    v.damage += p.dmg;
    v.strength += p.str;
    v.agility += p.agi;
    v.intelligence += p.intel;
    v.wisdom += p.wis;
    v.curiosity += p.cur;
    v.endurance += p.endu;
    v.empathy += p.emp;
    return v;
}

void bottle(State& s, int slot, const Potion& p) {
    s.hero.belt.potion[slot] = p.name;
    s.hero.belt.bonusHp[slot] = p.hp;
    s.hero.belt.bonusDamage[slot] = p.dmg;
    s.hero.belt.bonusStrength[slot] = p.str;
    s.hero.belt.bonusAgility[slot] = p.agi;
    s.hero.belt.bonusIntelligence[slot] = p.intel;
    s.hero.belt.bonusWisdom[slot] = p.wis;
    s.hero.belt.bonusCuriosity[slot] = p.cur;
    s.hero.belt.bonusEndurance[slot] = p.endu;
    s.hero.belt.bonusEmpathy[slot] = p.emp;
}

// The same as bottle for the second hero's belt.
void bottle2(State& s, int slot, const Potion& p) {
    s.secondHero.belt.potion[slot] = p.name;
    s.secondHero.belt.bonusHp[slot] = p.hp;
    s.secondHero.belt.bonusDamage[slot] = p.dmg;
    s.secondHero.belt.bonusStrength[slot] = p.str;
    s.secondHero.belt.bonusAgility[slot] = p.agi;
    s.secondHero.belt.bonusIntelligence[slot] = p.intel;
    s.secondHero.belt.bonusWisdom[slot] = p.wis;
    s.secondHero.belt.bonusCuriosity[slot] = p.cur;
    s.secondHero.belt.bonusEndurance[slot] = p.endu;
    s.secondHero.belt.bonusEmpathy[slot] = p.emp;
}

// The belt's names as plain strings, for comparison with belt().
std::vector<std::string> names(const Arr<Text<40>, 10>& belt) {
    std::vector<std::string> v;
    for (const auto& n : belt) v.push_back(n.str());
    return v;
}

// The expected belt: the given names first, then empty slots up to ten lines.
std::vector<std::string> belt(std::initializer_list<const char*> potions) {
    std::vector<std::string> v(potions.begin(), potions.end());
    v.resize(10, kEmptySlot);
    return v;
}

// The text logged and shown when the hero Ann's effect ends; tests count it once per ended effect.
const std::string kEnded = "The effect of Anns potion ended!";
const std::string kPotionTooStrong = "This potion is too strong: it would lift a value past its limit. It stays in the belt.";

// A level-1 swordsman with herbology 1 in a fight quest, "Ready?" pressed,
// the belt holding Bear Tonic, Owl Draught and Fox Brew. The enemy's blows
// do no harm, so only potions and stones change the hero's values.
struct PotionFight {
    TestGame g;
    State& s = g.state();
    PotionFight() {
        g.putHero("Sword");
        s.city = 1;
        s.herbs.level = 1;
        s.hero.weaponDamage = 50;
        showHub(g.game());
        g.takeFightQuest();
        // Enemy damage 0 keeps the hero's values untouched by blows, so only potions and stones
        // change them.
        s.enemy.hp = 5000;
        s.enemy.damage = 0;
        s.enemy.dodgeChance = 10;
        g.click(combat.ready);
        // The belt is filled after Ready, so the three test potions sit in slots 1 .. 3 and
        // nextSlot 4 marks the first free slot.
        s.hero.belt.potion.fill(kEmptySlot);
        bottle(s, 1, kBear);
        bottle(s, 2, kOwl);
        bottle(s, 3, kFox);
        s.hero.belt.nextSlot = 4;
        // Cleared so each test's log checks see only its own lines.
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
        // Scripts the draws of a landing blow; the assert confirms the turn passed to the enemy.
        g.rng().script(theBlowLands());
        g.click(combat.heroAttack);
        ASSERT_EQ(s.fight.turn, 2);
    }
    // The second hero of a duel, on state set directly; his turn.
    void duel() {
        s.inQuestOrDungeon = false;
        s.fight.turn = 2;
        s.fight.mayAct = true;
        s.secondHero.firstName = "Bo";
        s.secondHero.lastName = "Rin";
        s.secondHero.race = "Dwarf";
        s.secondHero.fightingStyle = "Bow";
        s.secondHero.weapon = "Long Bow";
        s.secondHero.customAttributeName = "Grit";
        // Distinct values so a bonus landing on the wrong field shows: Fox Brew lifts his maximum
        // to 5000 and his endurance to 21.
        s.secondHero.maxHp = 3000; s.secondHero.currentHp = 2500; s.secondHero.damage = 250;
        s.secondHero.strength = 10; s.secondHero.agility = 11; s.secondHero.intelligence = 12; s.secondHero.wisdom = 13; s.secondHero.curiosity = 14; s.secondHero.endurance = 15; s.secondHero.empathy = 16;
        // Shows his Potions button so a test can open his panel.
        g.ui().show(combat.secondHeroPotions);
    }
};

struct DrinkCase {
    const char* name;
    // Optional; runs after the first snapshot, so a potion it drinks counts in "before" but not in
    // "original".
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
             f.s.secondHero.belt.nextSlot = 2;
             f.attack();
             f.g.ui().clear(combat.log);
         },
         0, nullptr, belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {}},
        {"strength reaching the top of 32 bits", [](PotionFight& f) { f.s.hero.strength = INT32_MAX - 6; }, 0, &kBear,
         belt({"Fox Brew", "Owl Draught"}), {"Potion used!"}},
        {"strength passing the top", [](PotionFight& f) { f.s.hero.strength = INT32_MAX - 5; }, 0, nullptr,
         belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {kPotionTooStrong}},
        {"empathy passing the top", [](PotionFight& f) { f.s.hero.empathy = INT32_MAX - 6; }, 0, nullptr,
         belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {kPotionTooStrong}},
        {"current hit points passing the top", [](PotionFight& f) { f.s.hero.currentHp = INT32_MAX - 2999; }, 0, nullptr,
         belt({"Bear Tonic", "Owl Draught", "Fox Brew"}), {kPotionTooStrong}},
    };
    // On the enemy's turn the attempt does nothing and logs nothing; the second hero's belt,
    // though it holds Owl Draught, is not drunk from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        const Values original = heroValues(f.s);
        if (c.prepare) c.prepare(f);
        const Values before = heroValues(f.s);
        const std::vector<std::string> enemyBox = f.g.lines(combat.opponentDetails);
        const bool attack = f.s.fight.mayAct;
        // An effect running before the attempt is the prepare step's Owl Draught, which also ends
        // within the 90 seconds.
        const bool activeBefore = f.s.hero.potionEffect.active == EffectState::Active;

        f.drink(c.row);
        EXPECT_EQ(heroValues(f.s), c.drunk ? withPotion(before, *c.drunk) : before);
        EXPECT_EQ(names(f.s.hero.belt.potion), c.beltAfter);
        EXPECT_EQ(f.g.lines(combat.log), c.log);
        EXPECT_FALSE(f.g.shown(combat.potionBelt));
        EXPECT_EQ(f.s.fight.mayAct, attack);  // drinking is not the turn's action
        // The second hero is never touched, nor the enemy's description.
        EXPECT_EQ(f.s.secondHero.potionEffect.active, EffectState::None);
        EXPECT_FALSE(f.g.ui().timerEnabled(timers.secondHeroPotionEnd));
        EXPECT_EQ(f.g.lines(combat.opponentDetails), enemyBox);
        if (c.drunk) {
            EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
            // Three potions remain, so nextSlot falls from 4 to 3.
            EXPECT_EQ(f.s.hero.belt.nextSlot, 3);
            EXPECT_EQ(f.s.hero.potionEffect.bonusStrength, c.drunk->str);
            EXPECT_EQ(f.s.hero.potionEffect.bonusHp, c.drunk->hp);
            // 90 000 ms is the duration at level 1 with herbology 1.
            EXPECT_EQ(f.g.ui().interval(timers.heroPotionEnd), 90000);
            EXPECT_TRUE(f.g.ui().timerEnabled(timers.heroPotionEnd));
            EXPECT_TRUE(f.g.ui().timerEnabled(timers.heroPotionClock));
            // The emptied slot keeps no bonus for the next mixture.
            EXPECT_EQ(f.s.hero.belt.bonusHp[3], 0);
            EXPECT_EQ(f.s.hero.belt.bonusEmpathy[3], 0);
        }

        // Whatever acted ends within its 90 seconds and leaves the values
        // as they were before it was drunk.
        f.g.advance(seconds(90));
        // After an earlier potion the values return to those before prepare; otherwise to those
        // just before this drink.
        EXPECT_EQ(heroValues(f.s), activeBefore ? original : before);
        EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::None);
        EXPECT_EQ(names(f.s.hero.belt.potion), c.beltAfter);
        const bool ended = c.drunk || activeBefore;
        // One end message per ended effect, none when nothing acted.
        EXPECT_EQ(f.g.messages(), ended ? std::vector<std::string>{kEnded} : std::vector<std::string>{});
    }
}

TEST(Drinking, MovesTheLastPotionWithAllItsBonusesIntoTheGap) {
    PotionFight f;
    f.drink(0);
    // Fox Brew, last in the belt, now fills slot 1 left by Bear Tonic.
    EXPECT_EQ(f.s.hero.belt.potion[1], "Fox Brew");
    const int32_t moved[9] = {f.s.hero.belt.bonusHp[1],  f.s.hero.belt.bonusDamage[1], f.s.hero.belt.bonusStrength[1],
                              f.s.hero.belt.bonusAgility[1], f.s.hero.belt.bonusIntelligence[1], f.s.hero.belt.bonusWisdom[1],
                              f.s.hero.belt.bonusCuriosity[1], f.s.hero.belt.bonusEndurance[1], f.s.hero.belt.bonusEmpathy[1]};
    // kFox's nine bonuses in belt order.
    const int32_t fox[9] = {2000, 200, 1, 2, 3, 4, 5, 6, 8};
    EXPECT_TRUE(std::equal(moved, moved + 9, fox));

    // The moved potion is drunk later with its own bonuses.
    f.g.advance(seconds(90));
    const Values before = heroValues(f.s);
    f.drink(0);
    EXPECT_EQ(heroValues(f.s), withPotion(before, kFox));
    EXPECT_EQ(names(f.s.hero.belt.potion), belt({"Owl Draught"}));
    // One potion left, so nextSlot is 2.
    EXPECT_EQ(f.s.hero.belt.nextSlot, 2);
}

TEST(Drinking, DescribesTheHeroWithHisNewValues) {
    PotionFight f;
    const int32_t hp = f.s.hero.maxHp, str = f.s.hero.strength;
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
    // interval: the heroPotionEnd timer's interval in milliseconds.
    int32_t interval;
    bool runToEnd;  // the virtual clock runs the whole effect
};

TEST(PotionDuration, GrowsWithLevelAndHerbologyAndStopsAtTheTop) {
    // The expected intervals fit 60 000 ms a level plus 30 000 a herbology level, kept between 0
    // and INT32_MAX: level 10 with herbology 3 gives 600 000 + 90 000 = 690 000. Level 35 791
    // alone gives 2 147 460 000, and one herbology level more would be 2 147 490 000, past the
    // top, so it stops at INT32_MAX. Level -1 gives -30 000, held at 0.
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
        f.s.hero.level = c.level;
        f.s.herbs.level = c.herbology;
        f.drink(0);
        EXPECT_EQ(f.g.ui().interval(timers.heroPotionEnd), c.interval);
        ASSERT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
        // Effects near INT32_MAX ms are too long to run on the virtual clock.
        if (!c.runToEnd) continue;
        // One millisecond short of the interval the effect still acts and nothing is shown; the
        // next millisecond ends it. An interval of 0 ends at the first millisecond.
        if (c.interval > 0) f.g.advance(milliseconds(c.interval - 1));
        EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
        EXPECT_TRUE(f.g.messages().empty());
        f.g.advance(milliseconds(1));
        EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::None);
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
    // Runs while a message box is open: it records the values at that moment and, on the first box
    // only, lets 200 seconds pass, more than two effect lengths, to show the end cannot run a
    // second time.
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
    // The effect's seconds counter is reset along with the end.
    EXPECT_EQ(f.s.potionSeconds, 0);
}

TEST(PotionEnd, ATickWithNoActivePotionDoesNothing) {
    PotionFight f;
    f.duel();
    // Stale bonuses with no effect active: a tick must not take them off.
    f.s.hero.potionEffect.bonusHp = 500; f.s.hero.potionEffect.bonusStrength = 5;
    f.s.secondHero.potionEffect.bonusHp = 700; f.s.secondHero.potionEffect.bonusEmpathy = 3;
    const Values hero = heroValues(f.s), second = secondValues(f.s);
    // Calls the timer handlers directly, as if each timer had fired.
    heroPotionEndTick(f.g.game());
    secondHeroPotionEndTick(f.g.game());
    EXPECT_EQ(heroValues(f.s), hero);
    EXPECT_EQ(secondValues(f.s), second);
    EXPECT_TRUE(f.g.messages().empty());
    EXPECT_TRUE(f.g.lines(combat.log).empty());
}

TEST(PotionEnd, TheSecondsCountedResumeAfterSavingAndLoading) {
    PotionFight f;
    f.s.hero.skills.activeSlot = 1;
    f.s.hero.skills.nextSlot = 2;
    f.s.usedPackages.next = 1;
    const int32_t str = f.s.hero.strength;
    f.drink(0);
    f.g.advance(seconds(45));
    // potionSeconds counts the effect's whole seconds: 45 after 45 s.
    EXPECT_EQ(f.s.potionSeconds, 45);
    ASSERT_EQ(saveHero(f.g.game()), "");

    TestGame h;
    // The second game starts from nothing but the first game's save file.
    h.files().files[kSaveFile] = f.g.files().files.at(kSaveFile);
    h.click(menu.loadCharacter);
    // Loading reports the 90 - 45 = 45 seconds left and keeps Bear Tonic's strength bonus.
    EXPECT_EQ(h.messages(), std::vector<std::string>{"You have 1 active potion! It will last for 45 seconds!"});
    EXPECT_EQ(h.state().hero.strength, str + 6);
    h.advance(milliseconds(44999));
    EXPECT_EQ(h.state().hero.potionEffect.active, EffectState::Active);
    EXPECT_EQ(h.state().potionSeconds, 89);  // counted on from the 45 saved
    // 45 saved plus the 44 whole seconds of 44 999 ms make 89; the last millisecond ends the
    // effect.
    h.advance(milliseconds(1));
    EXPECT_EQ(h.messages().back(), kEnded);
    EXPECT_EQ(h.state().hero.strength, str);
    EXPECT_EQ(h.state().potionSeconds, 0);
    EXPECT_FALSE(h.ui().timerEnabled(timers.heroPotionClock));
}

// The hero's values that a potion's end must give back, the derived ones
// included (current hit points are a fight's and set at its start).
struct Lasting {
    int32_t maxHp, damage, maxEnergy, dodgeChance, strength, agility, intelligence, wisdom, curiosity, endurance, empathy;
    bool operator==(const Lasting&) const = default;
};

void PrintTo(const Lasting& v, std::ostream* os) {
    *os << "maxHp " << v.maxHp << ", damage " << v.damage << ", maxEnergy " << v.maxEnergy << ", dodgeChance " << v.dodgeChance
        << ", strength " << v.strength << ", agility " << v.agility << ", intelligence " << v.intelligence << ", wisdom " << v.wisdom << ", curiosity " << v.curiosity
        << ", endurance " << v.endurance << ", empathy " << v.empathy;
}

// A snapshot of the lasting values, compared whole against the values before drinking.
Lasting lasting(const State& s) {
    return {s.hero.maxHp, s.hero.damage, s.hero.maxEnergy, s.hero.dodgeChance, s.hero.strength, s.hero.agility, s.hero.intelligence, s.hero.wisdom, s.hero.curiosity, s.hero.endurance, s.hero.empathy};
}

// A potion far stronger than the hero: taken off twice, its hit points and
// damage would leave him deep below zero.
constexpr Potion kGiant{"Giant Elixir", 900000, 400000, 300, 120, 4, 3, 2, 50, 60};

// Wins the running fight, returns to the quest board and goes back to the
// hub, which derives the hero's values anew.
void winAndLeave(PotionFight& f) {
    // One enemy hit point and a dodge chance of 0 set up the winning blow.
    f.s.enemy.hp = 1;
    f.s.enemy.dodgeChance = 0;
    f.g.click(combat.heroAttack);
    f.g.click(combat.returnFromQuestFight);
    f.g.click(quests.back);
}

// Runs the virtual clock in one-second steps, up to 400 seconds, until the hero's effect is over;
// fails if it never ends.
void runOut(PotionFight& f) {
    ASSERT_TRUE(f.g.runUntil(seconds(400), [&] { return f.s.hero.potionEffect.active == EffectState::None; }, seconds(1)));
}

struct EndCase {
    const char* name;
    const Potion* potion;
    std::function<void(PotionFight&)> between;  // after the drink
    // Ends the effect, by waiting or by abort.
    std::function<void(PotionFight&)> end;
    bool inFight;  // the effect ends during a fight
};

TEST(PotionEnd, GivesBackExactlyTheValuesOfTheHeroWithoutThePotion) {
    auto hub = [](PotionFight& f) { winAndLeave(f); };
    auto abort = [](PotionFight& f) {
        f.g.ui().show(alchemist.abortPotionEffect);  // as the alchemist's screen shows it
        f.g.click(alchemist.abortPotionEffect);
    };
    // Starts a second quest fight while the effect still runs; enemy damage 0 keeps current hit
    // points at their start value.
    auto nextFight = [](PotionFight& f) {
        winAndLeave(f);
        f.g.takeFightQuest();
        f.s.enemy.damage = 0;
        f.g.click(combat.ready);
    };
    // The effect ends in its own fight, at the hub, by abort, or in a later fight, each also with
    // kGiant, whose hit points and damage taken off twice would leave the hero far below zero;
    // every case must give back exactly the values before the drink.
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
        f.s.herbs.level = 10;  // an effect of six minutes outlasts the next quest's wait
        bottle(f.s, 1, *c.potion);
        // Taken before drinking: the values the end must give back.
        const Lasting base = lasting(f.s);
        f.drink(0);
        ASSERT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
        if (c.between) c.between(f);
        ASSERT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
        c.end(f);
        ASSERT_EQ(f.s.hero.potionEffect.active, EffectState::None);
        EXPECT_EQ(lasting(f.s), base);
        // In a fight the current hit points were set at its start and the enemy does no harm, so
        // they equal the own maximum, and the caption shows the same.
        if (c.inFight) {
            EXPECT_EQ(f.s.hero.currentHp, base.maxHp);
            EXPECT_EQ(f.g.caption(combat.heroHitPoints), std::to_string(base.maxHp));
        }
        // The hub shows him as he is.
        showHub(f.g.game());
        EXPECT_EQ(lasting(f.s), base);
    }
}

TEST(PotionEnd, AgilityTrainedWhileAPotionActsLeavesEvasionAsTheHerosOwnAgilityGivesIt) {
    // Evasion is a quarter of agility: with the potion's one point the hub
    // derives 3 / 4 = 0; the training makes it 4, whose quarter the potion's
    // end would take off again.
    constexpr Potion kNimble{"Nimble Drop", 0, 0, 0, 1, 0, 0, 0, 0, 0};
    // Worked values: own 6 gives 7 / 4 = 1 with the potion, 8 / 4 = 2 after training, and 1 again
    // after the end; own 13 gives 14, 15 and 14, each with quarter 3, so nothing shifts.
    for (int32_t own : {2, 6, 13}) {
        SCOPED_TRACE("agility " + std::to_string(own));
        PotionFight f;
        f.s.herbs.level = 10;  // an effect of six minutes outlasts the training
        f.s.hero.agility = own;
        bottle(f.s, 1, kNimble);
        f.drink(0);
        winAndLeave(f);
        // The hub derives evasion from the agility that includes the potion, capped at 40.
        ASSERT_EQ(f.s.hero.dodgeChance, std::min((own + 1) / 4, 40));
        f.g.click(hub.training);
        f.g.click(training.trainAgility);
        // Training raises agility by one while the potion still acts.
        ASSERT_TRUE(f.g.runUntil(seconds(300), [&] { return f.s.hero.agility == own + 2; }, seconds(1)));
        ASSERT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
        runOut(f);
        // The potion's point goes and the trained point stays.
        EXPECT_EQ(f.s.hero.agility, own + 1);
        EXPECT_EQ(f.s.hero.dodgeChance, std::min((own + 1) / 4, 40));
        // The hub finds nothing to change.
        f.g.click(training.back);
        EXPECT_EQ(f.s.hero.dodgeChance, std::min((own + 1) / 4, 40));
    }
}

TEST(PotionEnd, LevelsGainedWhileAPotionActsRaiseOnlyWhatIsTheHerosOwn) {
    // The eight attributes a level raises, each by a tenth and the sword's bonus.
    struct Attrs {
        int32_t str, intel, agi, endu, emp, cur, temp, wis;
        bool operator==(const Attrs&) const = default;
    };
    auto attrs = [](const State& s) {
        return Attrs{s.hero.strength, s.hero.intelligence, s.hero.agility, s.hero.endurance,
                     s.hero.empathy,  s.hero.curiosity,    s.hero.customAttribute, s.hero.wisdom};
    };
    auto level = [](Attrs a) {
        // A level adds a tenth, rounded down, plus k: strength 100 becomes 100 + 10 + 2 = 112,
        // then 112 + 11 + 2 = 125.
        auto up = [](int32_t x, int32_t k) { return x + x / 10 + k; };
        return Attrs{up(a.str, 2), up(a.intel, 1), up(a.agi, 1), up(a.endu, 1),
                     up(a.emp, 1), up(a.cur, 1),   up(a.temp, 2), up(a.wis, 1)};
    };
    // Bonuses on the seven attributes other than the custom one, each different so a swap shows.
    constexpr Potion kStrong{"Titan Draught", 0, 0, 1000, 1001, 1002, 1003, 1004, 1005, 1006};
    struct Case {
        const char* name;
        int32_t exp;  // experience given while the potion acts
        int levels;
    };
    const Case cases[] = {{"one level", 900, 1}, {"two levels", 1000, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        const Attrs own{100, 50, 60, 70, 80, 90, 40, 30};
        f.s.hero.strength = own.str; f.s.hero.intelligence = own.intel; f.s.hero.agility = own.agi;
        f.s.hero.endurance = own.endu; f.s.hero.empathy = own.emp; f.s.hero.curiosity = own.cur;
        f.s.hero.customAttribute = own.temp; f.s.hero.wisdom = own.wis;
        bottle(f.s, 1, kStrong);
        f.drink(0);
        ASSERT_EQ(f.s.hero.strength, 1100);
        // The level watch timer is turned on so the experience set next leads to the level-ups the
        // test waits for.
        f.g.ui().timerOn(timers.levelWatch);
        // In these cases 900 experience give one level and 1000 give two.
        f.s.hero.exp = c.exp;
        ASSERT_TRUE(f.g.runUntil(seconds(10), [&] { return f.s.hero.level == 1 + c.levels; }));
        ASSERT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
        Attrs expected = own;
        for (int k = 0; k < c.levels; ++k) expected = level(expected);
        // The leveled own values plus the potion's bonuses, which a level-up must not scale.
        Attrs lent = expected;
        lent.str += 1000; lent.agi += 1001; lent.intel += 1002; lent.wis += 1003;
        lent.cur += 1004; lent.endu += 1005; lent.emp += 1006;
        EXPECT_EQ(attrs(f.s), lent);
        runOut(f);
        // After the end only the leveled own values remain.
        EXPECT_EQ(attrs(f.s), expected);
        EXPECT_EQ(f.s.hero.strength, c.levels == 1 ? 112 : 125);
    }
}

TEST(PotionEnd, OnTheQuestBoardLeavesTheOffersAsTheyStand) {
    PotionFight f;
    const int32_t str = f.s.hero.strength;
    f.drink(0);
    f.s.enemy.hp = 1;
    f.s.enemy.dodgeChance = 0;
    f.g.click(combat.heroAttack);
    f.g.click(combat.returnFromQuestFight);
    // Back on the quest board after the win, where the summary box shows a quest offer.
    ASSERT_TRUE(f.g.shown(quests.doQuest1));
    const auto offers = std::vector<std::vector<std::string>>{
        f.g.lines(hub.heroSummary), f.g.lines(quests.quest2Details), f.g.lines(combat.opponentDetails)};
    ASSERT_EQ(offers[0].front(), "Questname:");
    // The effect ends while the board shows; the end must not redraw these boxes.
    runOut(f);
    EXPECT_EQ(f.g.messages().back(), kEnded);
    EXPECT_EQ(f.g.lines(hub.heroSummary), offers[0]);
    EXPECT_EQ(f.g.lines(quests.quest2Details), offers[1]);
    EXPECT_EQ(f.g.lines(combat.opponentDetails), offers[2]);
    // Back at the hub the hero is described as he is now.
    f.g.click(quests.back);
    const auto& lines = f.g.lines(hub.heroSummary);
    // The hub's summary lists the hero's own strength again.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Strength: " + std::to_string(str)), lines.end());
}

TEST(PotionEnd, AfterSavingAtTheHubAndLoadingGivesBackTheValuesWithoutIt) {
    PotionFight f;
    f.s.hero.skills.activeSlot = 1;
    f.s.hero.skills.nextSlot = 2;
    f.s.usedPackages.next = 1;
    bottle(f.s, 1, kGiant);
    const Lasting base = lasting(f.s);
    f.drink(0);
    winAndLeave(f);
    // Saved at the hub while the effect still runs.
    ASSERT_EQ(saveHero(f.g.game()), "");

    TestGame h;
    h.files().files[kSaveFile] = f.g.files().files.at(kSaveFile);
    h.click(menu.loadCharacter);
    // The effect is active again after loading.
    ASSERT_EQ(h.state().hero.potionEffect.active, EffectState::Active);
    // 90 seconds at herbology 1 fit within the 120 allowed.
    ASSERT_TRUE(h.runUntil(seconds(120), [&] { return h.state().hero.potionEffect.active == EffectState::None; }, seconds(1)));
    // After loading and ending, the values are the hero's before the drink, not shifted by the
    // save.
    EXPECT_EQ(lasting(h.state()), base);
}

TEST(PotionEnd, DuringTheDuelTheHerosAndTheSecondHerosValuesComeBack) {
    PotionFight f;
    bottle(f.s, 1, kGiant);
    const Lasting base = lasting(f.s);
    f.drink(0);
    winAndLeave(f);  // the hub derives his values from the raised attributes
    f.duel();
    // The second hero drinks kGiant too; his effect lasts 10 seconds, the hero's 90.
    bottle2(f.s, 1, kGiant);
    f.s.secondHero.belt.nextSlot = 2;
    const Values second = secondValues(f.s);
    f.g.click(combat.secondHeroPotions);
    f.g.select(combat.beltPotions, 0);
    f.g.click(combat.drinkSelectedPotion);
    ASSERT_EQ(f.s.secondHero.potionEffect.active, EffectState::Active);
    ASSERT_TRUE(f.g.runUntil(seconds(120), [&] { return f.s.hero.potionEffect.active == EffectState::None && f.s.secondHero.potionEffect.active == EffectState::None; },
                             seconds(1)));
    EXPECT_EQ(lasting(f.s), base);
    EXPECT_EQ(secondValues(f.s), second);
    // The opponent caption follows the second hero's restored current hit points.
    EXPECT_EQ(f.g.caption(combat.opponentHitPoints), std::to_string(second.currentHp));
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
            f.s.secondHero.belt.nextSlot = 2;
            // The drinking side is the side whose turn it is: 1 for the hero, 2 for the second
            // hero.
            f.s.fight.turn = c.label == std::string(combat.heroHitPoints) ? 1 : 2;
        }
        const bool second = std::string(c.label) == combat.opponentHitPoints;
        const int32_t before = second ? f.s.secondHero.currentHp : f.s.hero.currentHp;
        f.drink(0, c.potions);
        const int32_t after = second ? f.s.secondHero.currentHp : f.s.hero.currentHp;
        ASSERT_EQ(after, before + (second ? kFox.hp : kBear.hp));
        // The caption shows the raised current hit points right after the drink.
        EXPECT_EQ(f.g.caption(c.label), std::to_string(after));
    }
}

TEST(AbortPotion, EndsTheActiveEffectAtOnce) {
    PotionFight f;
    const Values original = heroValues(f.s);
    f.drink(0);
    // Ten seconds in, so the abort comes while the effect is running.
    f.g.advance(seconds(10));
    f.g.ui().show(alchemist.abortPotionEffect);  // as the alchemist's screen shows it
    f.g.click(alchemist.abortPotionEffect);
    EXPECT_EQ(f.g.messages(), std::vector<std::string>{"The effect of your active potion has been aborted!"});
    EXPECT_EQ(heroValues(f.s), original);
    EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::None);
    EXPECT_EQ(f.s.potionSeconds, 0);
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionEnd));
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.heroPotionClock));
    // The disabled timer does not fire later: still one message and the values unchanged.
    f.g.advance(seconds(90));
    EXPECT_EQ(f.g.messages().size(), 1u);
    EXPECT_EQ(heroValues(f.s), original);
}

TEST(AbortPotion, WithNoActivePotionChangesNothing) {
    PotionFight f;
    // Stale bonuses and seconds with no effect active.
    f.s.hero.potionEffect.bonusHp = 500; f.s.hero.potionEffect.bonusStrength = 5; f.s.potionSeconds = 12;
    const Values original = heroValues(f.s);
    // The whole save encoding is compared, so any change that reaches it shows.
    const std::string saved = encodeSave(f.s);
    f.g.ui().show(alchemist.abortPotionEffect);
    f.g.click(alchemist.abortPotionEffect);
    EXPECT_TRUE(f.g.messages().empty());
    EXPECT_EQ(heroValues(f.s), original);
    EXPECT_EQ(encodeSave(f.s), saved);
}

TEST(PotionPanel, EachLineOfTheBeltTellsWhatItsPotionDoes) {
    PotionFight f;
    // Each line lists the potion's nonzero bonuses in belt order with their signs; an empty slot
    // has an empty tip.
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
    f.s.secondHero.belt.potion.fill(kEmptySlot);
    bottle2(f.s, 1, kOwl);
    bottle2(f.s, 2, Potion{"Water", 0, 0, 0, 0, 0, 0, 0, 0, 0});
    bottle2(f.s, 3, Potion{"Sour Milk", -500, 0, 0, 0, 0, 0, -3, 0, 0});
    // Closes the hero's panel before the second hero's is opened.
    f.g.click(combat.closePotionBelt);
    f.g.click(combat.secondHeroPotions);
    const auto& tips = f.g.ui().lineTips(combat.beltPotions);
    ASSERT_EQ(tips.size(), 10u);
    EXPECT_EQ(tips[0], "Hitpoints +1000, Strength +2");
    // All-zero bonuses read "No effect"; negative ones keep their minus sign.
    EXPECT_EQ(tips[1], "No effect");
    EXPECT_EQ(tips[2], "Hitpoints -500, Curiosity -3");
    EXPECT_EQ(tips[3], "");
}

TEST(SecondHero, DrinksFromHisOwnBeltAndHisEffectEndsAfterTenSeconds) {
    PotionFight f;
    f.duel();
    bottle2(f.s, 1, kFox);
    bottle2(f.s, 2, kOwl);
    // Slots 3 through 10 emptied, so the panel lists only his two potions.
    for (int i = 3; i <= 10; ++i) f.s.secondHero.belt.potion[i] = kEmptySlot;
    f.s.secondHero.belt.nextSlot = 3;
    const Values hero = heroValues(f.s), second = secondValues(f.s);

    f.g.click(combat.secondHeroPotions);
    EXPECT_EQ(f.g.lines(combat.beltPotions), belt({"Fox Brew", "Owl Draught"}));
    f.g.select(combat.beltPotions, 0);
    f.g.click(combat.drinkSelectedPotion);
    EXPECT_EQ(secondValues(f.s), withPotion(second, kFox));
    EXPECT_EQ(heroValues(f.s), hero);
    EXPECT_EQ(names(f.s.secondHero.belt.potion), belt({"Owl Draught"}));
    EXPECT_EQ(names(f.s.hero.belt.potion), belt({"Bear Tonic", "Owl Draught", "Fox Brew"}));
    EXPECT_EQ(f.s.secondHero.belt.nextSlot, 2);
    EXPECT_EQ(f.s.secondHero.potionEffect.active, EffectState::Active);
    // His effect lasts 10 000 ms, against the hero's 90 000.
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
    // The custom attribute line shows 0: the duel setup gives it only a name.
    EXPECT_EQ(box[19], "Grit: 0");

    f.g.advance(milliseconds(9999));
    EXPECT_EQ(f.s.secondHero.potionEffect.active, EffectState::Active);
    f.g.advance(milliseconds(1));
    EXPECT_EQ(secondValues(f.s), second);
    EXPECT_EQ(f.s.secondHero.potionEffect.active, EffectState::None);
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    EXPECT_EQ(f.g.lines(combat.log).back(), "The effect of Bos potion ended!");
    EXPECT_EQ(f.g.lines(combat.opponentDetails)[7], "Max. Hitpoints: 3000");
    // His end is logged but opens no message box.
    EXPECT_TRUE(f.g.messages().empty());
}

struct StoneCase {
    const char* name;
    const char* use;
    // hp is the maximum, curhp the current hit points before the stone.
    int32_t hp, curhp;
    int32_t stones[3];  // lesser, medium, greater
    int32_t healed;     // -1: nothing happens
    int32_t stonesAfter[3];
};

TEST(Healthstones, HealAShareOfTheMaximumAndSpendTheTurn) {
    // These cases heal a quarter of the maximum with a lesser stone, 4803 / 4 = 1200, a half with
    // a medium one, 2401, and both with a greater one, 3601. Healing may pass the maximum, 4000 +
    // 3601 = 7601, but stops at INT32_MAX: from INT32_MAX - 100 a lesser stone heals only 100, and
    // with maximum INT32_MAX the greater stone's 536 870 911 + 1 073 741 823 is cut to INT32_MAX -
    // 1 000 000 000.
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
        f.s.hero.maxHp = c.hp;
        f.s.hero.currentHp = c.curhp;
        f.s.hero.healthstones.lesser = c.stones[0]; f.s.hero.healthstones.medium = c.stones[1]; f.s.hero.healthstones.greater = c.stones[2];
        f.g.click(combat.heroPotions);
        // The stones panel shows each size's count before use.
        f.g.click(combat.useHealthstone);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.g.caption(labels[k]), std::to_string(c.stones[k]));
        // The belt's close button is hidden while the stones panel is open.
        EXPECT_FALSE(f.g.shown(combat.closePotionBelt));
        f.g.click(c.use);
        const int32_t after[3] = {f.s.hero.healthstones.lesser, f.s.hero.healthstones.medium, f.s.hero.healthstones.greater};
        EXPECT_TRUE(std::equal(after, after + 3, c.stonesAfter));
        if (c.healed < 0) {
            EXPECT_EQ(f.s.hero.currentHp, c.curhp);
            // A missing stone spends no turn and leaves the panel open.
            EXPECT_TRUE(f.s.fight.mayAct);
            EXPECT_TRUE(f.g.shown(combat.healthstones));
            continue;
        }
        // Summed in 64 bits so the test's own arithmetic cannot overflow.
        const int32_t curhp = static_cast<int32_t>(int64_t{c.curhp} + c.healed);
        EXPECT_EQ(f.s.hero.currentHp, curhp);
        EXPECT_EQ(f.g.caption(combat.heroHitPoints), std::to_string(curhp));
        EXPECT_EQ(f.g.lines(combat.log),
                  std::vector<std::string>{"Ann uses a healthstone, healing " + std::to_string(c.healed)});
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.g.caption(labels[k]), std::to_string(c.stonesAfter[k]));
        EXPECT_EQ(f.s.hero.maxHp, c.hp);
        EXPECT_FALSE(f.g.shown(combat.potionBelt));
        EXPECT_FALSE(f.g.shown(combat.healthstones));
        // The close button's own flag is set again for the next opening, though its panel is
        // hidden.
        EXPECT_TRUE(f.g.ui().visibleFlag(combat.closePotionBelt));
        // The stone was the turn's one action.
        EXPECT_FALSE(f.s.fight.mayAct);
        // A second action in the same turn is refused with a message.
        f.g.click(combat.heroAttack);
        EXPECT_EQ(f.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    }
}

TEST(Healthstones, OnTheEnemysTurnThePanelUsesNoStone) {
    PotionFight f;
    f.s.hero.healthstones.greater = 2;
    // The absent second hero gets stones and zero hit points, so healing the wrong side would
    // show.
    f.s.secondHero.healthstones.greater = 3; f.s.secondHero.maxHp = 4803; f.s.secondHero.currentHp = 0;
    // After the attack it is the enemy's turn.
    f.attack();
    const int32_t curhp = f.s.hero.currentHp;
    const std::string enemyHp = f.g.caption(combat.opponentHitPoints);
    f.g.click(combat.heroPotions);
    f.g.click(combat.useHealthstone);
    EXPECT_EQ(f.g.caption(combat.greaterStones), "2");  // the hero's stones, not the absent second hero's
    f.g.click(combat.useGreaterStone);
    // Neither side's stones nor hit points change.
    EXPECT_EQ(f.s.hero.healthstones.greater, 2);
    EXPECT_EQ(f.s.secondHero.healthstones.greater, 3);
    EXPECT_EQ(f.s.hero.currentHp, curhp);
    EXPECT_EQ(f.s.secondHero.currentHp, 0);
    EXPECT_EQ(f.g.caption(combat.opponentHitPoints), enemyHp);
}

TEST(Healthstones, TheSecondHeroUsesOnlyHisOwnGreaterStone) {
    struct Case {
        const char* name;
        int32_t own, heros;
        int32_t curhp2After;
    };
    // With his own stone the second hero heals 3601, from 10 to 3611; with only the hero's stones
    // he heals nothing and the hero's stay.
    for (const Case c : {Case{"his own stone", 1, 0, 10 + 3601}, Case{"only the hero has one", 0, 4, 10}}) {
        SCOPED_TRACE(c.name);
        PotionFight f;
        f.duel();
        f.s.secondHero.maxHp = 4803;
        f.s.secondHero.currentHp = 10;
        f.s.secondHero.healthstones.greater = c.own;
        f.s.hero.healthstones.greater = c.heros;
        const int32_t curhp = f.s.hero.currentHp;
        f.g.click(combat.secondHeroPotions);
        f.g.click(combat.useHealthstone);
        EXPECT_EQ(f.g.caption(combat.greaterStones), std::to_string(c.own));
        f.g.click(combat.useGreaterStone);
        EXPECT_EQ(f.s.secondHero.currentHp, c.curhp2After);
        EXPECT_EQ(f.s.hero.currentHp, curhp);
        EXPECT_EQ(f.s.hero.healthstones.greater, c.heros);
        // His count is 0 in both cases: spent, or never there.
        EXPECT_EQ(f.s.secondHero.healthstones.greater, 0);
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
             f.s.enemy.hp = 1;
             f.g.rng().script(theBlowLands());
             f.g.click(combat.heroAttack);
         }},
        {"the hero loses a quest fight",
         [](PotionFight& f) {
             f.s.hero.currentHp = 1;
             f.s.enemy.damage = 500;
             // The hero's blow lands and the enemy's is not dodged; the second of clock lets the
             // enemy's turn run.
             f.g.rng().script({theBlowLands(), noDodge()});
             f.g.click(combat.heroAttack);
             f.g.advance(seconds(1));
         }},
        {"the hero clears a dungeon layer",
         [](PotionFight& f) {
             // A boss fight on layer 3, won by one blow.
             f.s.dungeon.fightingBoss = true;
             f.s.dungeon.layer = 3;
             f.s.enemy.hp = 1;
             f.g.rng().script(theBlowLands());
             f.g.click(combat.heroAttack);
         }},
        {"a duel is won",
         [](PotionFight& f) {
             f.duel();
             f.s.fight.turn = 1;
             f.s.secondHero.currentHp = 1;
             f.g.rng().script(theBlowLands());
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
    // Closing the stones panel returns to the belt with its close button shown.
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
        s.city = 1;
        showHub(g.game());
        g.click(hub.shop);
        // A line already in the log shows whether a purchase keeps the log or replaces it.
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
    // Prices in these cases are 50, 200 and 400. A failed purchase replaces the log with one
    // message, a successful one keeps the older line. A count of INT32_MAX takes no more, and the
    // gold check comes first: short of gold with INT32_MAX stones, the message is about gold.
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
        v.s.gold = c.gold;
        v.s.hero.healthstones.lesser = c.stones[0]; v.s.hero.healthstones.medium = c.stones[1]; v.s.hero.healthstones.greater = c.stones[2];
        const std::string label = v.g.caption(shop.gold);
        const auto counts = v.g.lines(shop.healthstones);
        v.g.click(c.button);
        EXPECT_EQ(v.s.gold, c.goldAfter);
        const int32_t after[3] = {v.s.hero.healthstones.lesser, v.s.hero.healthstones.medium, v.s.hero.healthstones.greater};
        EXPECT_TRUE(std::equal(after, after + 3, c.stonesAfter));
        EXPECT_EQ(v.g.lines(travel.log), c.messages);
        // A failed purchase leaves both captions as they were.
        if (c.goldAfter == c.gold) {
            EXPECT_EQ(v.g.caption(shop.gold), label);
            EXPECT_EQ(v.g.lines(shop.healthstones), counts);
            continue;
        }
        // A purchase rewrites the gold caption and all three counts.
        EXPECT_EQ(v.g.caption(shop.gold), "Current gold: " + std::to_string(c.goldAfter));
        std::vector<std::string> lines;
        for (int32_t n : c.stonesAfter) lines.push_back("Current amount: " + std::to_string(n));
        EXPECT_EQ(v.g.lines(shop.healthstones), lines);
    }
}

}  // namespace
}  // namespace mv::test
