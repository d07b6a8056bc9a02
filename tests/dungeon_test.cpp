/*
 * Drives the dungeon through a scripted test game. A fixture puts a level-10 swordsman on the city
 * screen, and its helpers enter layer 1, win a layer, continue with scripted haul draws, or let
 * the boss fell the hero. Each random draw is scripted before the click or tick that uses it. The
 * game records the range of each draw, so tests can check the order and bounds of the draws. The
 * tests cover boss generation from draws, entry, the per-layer haul and its payout on return,
 * carried-over wounds, healthstones and potions, the boss's ability, and saturation at extreme
 * hero values.
 */
#include <climits>

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "combat/combat.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::seconds;

// A level-10 swordsman in Steamcloud (city 4) with a blow of 120, 4000 hit
// points, 300 energy and an active skill of damage 200, standing on the city
// screen.
struct Dungeon {
    TestGame g;
    // Bound to the game's state through g, so it must stay declared after g, because members are
    // initialised in declaration order.
    State& s = g.state();
    // City 4 is the default and gives the Steamcloud captions; the loot cases pass city 1 for
    // Horizonia.
    explicit Dungeon(int city = 4) {
        g.putHero("Sword");
        s.city = city;
        // The hub is shown before the hero's values are set, and the last step clicks hub.city, so
        // each test begins on the city screen with these values in place.
        showHub(g.game());
        s.hero.level = 10;
        // Damage 70 and weapon damage 50 make the blow of 120 that the entry test takes off the
        // layer-1 boss (8520 - 120).
        s.hero.damage = 70;
        s.hero.weaponDamage = 50;
        s.hero.maxHp = 4000;
        s.hero.maxEnergy = 300;
        s.hero.skills.name[1] = "Firebolt";
        s.hero.skills.damage[1] = 200;
        s.hero.skills.energyCost[1] = 50;
        // Slot 1 holds the active skill. The boss-generation cases change only its damage, to show
        // how the skill scales the boss's ability.
        s.hero.skills.activeSlot = 1;
        g.click(hub.city);
    }
    // "Enter the Dungeon", then "Enter" with the boss of layer 1 drawn at its lowest.
    void enter() {
        g.click(city.toDungeon);
        // The layer-1 boss is generated on Enter, so its draws must be scripted between the two
        // clicks.
        g.rng().script(theWeakestBoss());
        g.click(city.enterDungeon);
    }
    // The hero strikes the last hit point off the boss.
    void winLayer() {
        // With one hit point left, any landed blow wins the layer and brings up the Continue
        // button checked below.
        s.enemy.hp = 1;
        g.rng().script(theBlowLands());
        g.click(combat.heroAttack);
        ASSERT_TRUE(g.shown(combat.nextDungeonLayer));
    }
    // "Continue" with the draws of the layer's three chances (layerHaul).
    void next(const Draws& haul) {
        // The haul's draws are used by the Continue click, so they are scripted first. The haul
        // reads the boss's level at that moment, which is why the loot cases set it between
        // winLayer and next.
        g.rng().script(haul);
        g.click(combat.nextDungeonLayer);
    }
    // The boss's next blow fells the hero.
    void fall() {
        // The boss cannot fall to one blow, and the hero is on one hit point. The hero's blow only
        // starts the clock, and the boss's strike on the next one-second tick ends the visit.
        s.enemy.hp = 1000000;
        s.hero.currentHp = 1;
        g.rng().script(theBlowLands());
        g.click(combat.heroAttack);
        g.rng().script(theBossStrikes());
        g.advance(seconds(1));
        ASSERT_TRUE(g.shown(combat.returnFromDungeon));
    }
};

// Also a check of the order and ranges of the boss's draws.
TEST(DungeonBoss, ValuesFromScriptedDraws) {
    // One case per boss: its layer, the scripted draws, and every value the state and screen must
    // then show.
    struct Case {
        const char* name;
        int layer;
        Draws draws;
        const char* boss;
        const char* ability;
        int32_t level, agility, blow, hp, energy, cost, extra;
        const char* back;
        int32_t skill = 200;  // the active skill's damage
    };
    // The lowest-draw rows pin how the layer scales the boss. Energy is 4 × layer² (4, 196, 400),
    // and hit points gain 400 per layer (8520, 10920, 12120). The ability costs the hero's max
    // energy of 300 divided by the layer, truncated (300, 42, 30). The ability's extra over the
    // blow is a tenth of the skill damage, truncated, times the layer: 200 gives 20 and 200, and
    // 207 gives 20 × 7 = 140. The middle row writes its blow and hit points as sums of their
    // parts.
    const Case cases[] = {
        {"layer 1, lowest draws", 1, theWeakestBoss(), "The Runner of Betrayal", "Hard Blow",
         15, 0, 14, 8520, 4, 300, 20, "This creature is observing you."},
        {"layer 1, highest draws", 1,
         dungeonBoss({.article = 1, .noun = 29, .epithet = 29, .abilityFirst = 19, .abilityLast = 6, .levelFactor = 2,
                      .agility = 14, .blow = 99, .blowWeapon = 119, .deepWeapon = 119, .hp = 239, .hpWeapon = 1,
                      .lore = 9}),
         "  Tim eshifter of Leadership", "Shield ", 43, 14, 1530, 11030, 4, 300, 20,
         "It has its origins in the dark..."},
        {"layer 1, middle draws", 1,
         dungeonBoss({.noun = 12, .epithet = 12, .abilityFirst = 8, .abilityLast = 13, .levelFactor = 1, .agility = 7,
                      .blow = 37, .blowWeapon = 55, .deepWeapon = 93, .hp = 101, .lore = 4}),
         "The Dragoner of Merci",
         "Crushing Blow", 29, 7, 14 * 38 + 55 + 9, 1010 + 2000 + 120 + 6000 + 400, 4, 300, 20,
         "This enemy is a threat"},
        {"layer 10, lowest draws", 10, theWeakestBoss(), "The Runner of Betrayal",
         "Hard Blow", 15, 0, 14, 12120, 400, 30, 200, "This creature is observing you."},
        {"layer 10, highest draws", 10,
         dungeonBoss({.article = 1, .noun = 29, .epithet = 29, .abilityFirst = 19, .abilityLast = 19, .levelFactor = 2,
                      .agility = 14, .blow = 99, .blowWeapon = 119, .deepWeapon = 119, .hp = 239, .hpWeapon = 1,
                      .lore = 9}),
         "  Tim eshifter of Leadership", "Shield Stream", 43, 14, 1629, 14630, 400, 30, 200,
         "It has its origins in the dark..."},
        {"layer 7, a skill of 207: its tenth is cut before the layer multiplies", 7,
         theWeakestBoss(), "The Runner of Betrayal", "Hard Blow", 15, 0, 14, 10920, 196, 42,
         20 * 7, "This creature is observing you.", 207},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so no state carries from one case to the next.
        Dungeon f;
        f.s.dungeon.layer = c.layer;
        f.s.hero.skills.damage[1] = c.skill;
        // Clearing the recorded ranges leaves only the draws of generateDungeonBoss below, and
        // these must match the fixed list of thirteen ranges in order.
        f.g.rng().ranges.clear();
        f.g.rng().script(c.draws);
        generateDungeonBoss(f.g.game());
        // Every scripted draw must have been used; a boss that drew fewer values would leave the
        // script unfinished.
        EXPECT_TRUE(f.g.rng().scriptDone());
        const std::vector<int32_t> ranges{2, 30, 30, 20, 20, 3, 15, 100, 120, 120, 240, 2, 10};
        EXPECT_EQ(f.g.rng().ranges, ranges);
        EXPECT_EQ(f.s.dungeon.bossName, c.boss);
        EXPECT_EQ(f.s.dungeon.bossSkill, c.ability);
        EXPECT_EQ(f.s.enemy.level, c.level);
        EXPECT_EQ(f.s.enemy.agility, c.agility);
        // The dodge chance follows agility by integer division: 14 gives 4, 7 gives 2 and 0 gives
        // 0.
        EXPECT_EQ(f.s.enemy.dodgeChance, c.agility / 3);
        EXPECT_EQ(f.s.enemy.damage, c.blow);
        EXPECT_EQ(f.s.enemy.hp, c.hp);
        EXPECT_EQ(f.s.enemy.energy, c.energy);
        EXPECT_EQ(f.s.dungeon.bossSkillCost, c.cost);
        // The ability's damage is the boss's blow plus the case's extra.
        EXPECT_EQ(f.s.dungeon.bossSkillDamage, c.blow + c.extra);
        // The details panel lists the name, the level, the lore line, the hit points and the
        // damage, separated by single-space lines.
        const std::vector<std::string> lines{"Dungeonboss: " + std::string(c.boss), "Level: " + std::to_string(c.level),
                                             " ", c.back, " ", "Max. Hitpoints: " + std::to_string(c.hp), " ",
                                             "Damage: " + std::to_string(c.blow)};
        EXPECT_EQ(f.g.lines(combat.opponentDetails), lines);
        EXPECT_EQ(f.g.caption(combat.opponentHitPoints), std::to_string(c.hp));
        EXPECT_EQ(f.g.caption(combat.opponentEnergy), std::to_string(c.energy));
        // The energy caption is filled in but kept hidden.
        EXPECT_FALSE(f.g.ui().visibleFlag(combat.opponentEnergy));
        EXPECT_EQ(f.g.caption(combat.heroSkill), "Firebolt");
    }
}

TEST(DungeonEntry, WarningThenEnterStartsLayerOne) {
    Dungeon f;
    // The first click only shows the warning. Leaving from there returns to the city overview
    // without entering.
    f.g.click(city.toDungeon);
    EXPECT_FALSE(f.g.shown(city.overview));
    EXPECT_EQ(f.g.caption(city.dungeonRulesClearAll), "enter you'll have to clean all layers before you can ");
    f.g.click(city.leaveDungeonEntry);
    EXPECT_TRUE(f.g.shown(city.overview));
    EXPECT_FALSE(f.g.shown(city.dungeonEntry));
    // A haul left from before must be reset to 0 when a visit starts.
    f.s.dungeon.haulJewels = 77;
    f.enter();
    EXPECT_TRUE(f.s.inQuestOrDungeon);
    EXPECT_TRUE(f.s.dungeon.fightingBoss);
    EXPECT_EQ(f.s.dungeon.layer, 1);
    EXPECT_EQ(f.s.dungeon.haulJewels, 0);
    // Entering restores full hit points and energy.
    EXPECT_EQ(f.s.hero.currentHp, f.s.hero.maxHp);
    EXPECT_EQ(f.s.hero.currentEnergy, 300);
    EXPECT_EQ(f.g.caption(city.dungeonLayer), "Steamcloud dungeon   Level: 1");
    EXPECT_TRUE(f.g.shown(city.dungeonLayer));
    // Inside the dungeon the hero cannot save, travel, open quests or the bag, and no Ready prompt
    // or turn countdown appears.
    for (auto* n : {always.save, hub.travel, hub.quests, hub.city, hub.portraitFrame, hub.bag, city.dungeonEntry, combat.ready,
                    combat.turnTimeLeft})
        EXPECT_FALSE(f.g.shown(n)) << n;
    for (auto* n : {combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.heroPotions, hub.heroSummary, combat.opponentDetails, combat.opponentHitPoints})
        EXPECT_TRUE(f.g.shown(n)) << n;
    // No "Ready?": the first action starts the clock, and the boss answers on its tick.
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.fightTurn));
    // The blow takes 120 off the boss and enables the turn timer. One second later the boss
    // strikes for its blow of 14, and the turn count returns to 1.
    f.g.rng().script(theBlowLands());
    f.g.click(combat.heroAttack);
    EXPECT_EQ(f.s.enemy.hp, 8520 - 120);
    EXPECT_TRUE(f.g.ui().timerEnabled(timers.fightTurn));
    f.g.rng().script(theBossStrikes());
    f.g.advance(seconds(1));
    EXPECT_EQ(f.s.hero.currentHp, 4000 - 14);
    EXPECT_EQ(f.s.fight.turn, 1);
}

TEST(DungeonLoot, HaulAndPayOut) {
    // Each won layer: the boss level to set before Continue, and the draws its three chances use.
    struct Layer {
        int32_t bossLevel;
        Draws chances;  // layerHaul: iron on curiosity, coal on empathy, gems on curiosity
    };
    struct Case {
        const char* name;
        int city;
        int32_t cur, emp, jewels;
        std::vector<Layer> layers;
        bool fallAfter;
        int32_t gotJewels, gotIron, gotCoal, gotGems;
        const char* title;
    };
    const Draws miss = nothingFound();
    // In Steamcloud each won layer adds boss level × layer number + 40 jewels, so the first case's
    // three layers give 60, 82 and 106. The city-1 case sums ten layers of level 10 as 10 × 55,
    // since 1 + 2 + … + 10 = 55, and adds its other parts. Ore counts are written as sums of their
    // parts. Each title names the layer the visit ended on.
    const Case cases[] = {
        {"three layers, then a fall on layer 4", 4, 8, 8, 100,
         {{20, layerHaul(haulChance(7, 0), haulChance(0, 50), notFound())},
          {21, layerHaul(haulChance(0, 1), haulChance(7, 7), haulChance(7, 0))},
          {22, miss}},
         true, (20 + 40) + (21 * 2 + 40) + (22 * 3 + 40), 1 + 4, 2 + 4, 2, "Your reward for reaching level 4 of the Steamcloud dungeon"},
        {"all ten layers in city 1 with the bonus", 1, 8, 8, 0,
         {{10, miss}, {10, miss}, {10, miss}, {10, miss}, {10, miss}, {10, miss}, {10, miss}, {10, miss},
          {10, miss}, {10, miss}},
         false, 10 * 55 + 100 + 200, 5, 5, 1, "Your reward for reaching level 10 of the Horizonia dungeon"},
        {"curiosity 0 finds only on a draw of 0", 4, 0, 0, 0, {{5, layerHaul(haulChance(0, 0), haulChance(0, 1), haulChance(0, 0))}}, true, 45, 5, 0, 1,
         "Your reward for reaching level 2 of the Steamcloud dungeon"},
        {"coal comes from empathy, not curiosity", 4, 0, 100, 0, {{5, layerHaul(haulChance(0, 1), haulChance(99, 0), haulChance(0, 1))}}, true, 45, 0, 5, 0,
         "Your reward for reaching level 2 of the Steamcloud dungeon"},
        {"curiosity 100 at its boundary draws", 4, 100, 100, 0, {{5, layerHaul(haulChance(49, 49), haulChance(49, 50), haulChance(0, 99))}}, true, 45, 5, 0, 0,
         "Your reward for reaching level 2 of the Steamcloud dungeon"},
        {"iron and gems from curiosity, coal from empathy", 4, 100, 0, 0, {{5, layerHaul(haulChance(60, 50), haulChance(0, 5), haulChance(60, 50))}}, true, 45,
         5, 0, 1, "Your reward for reaching level 2 of the Steamcloud dungeon"},
        {"jewels stop at the largest number", 4, 8, 8, INT32_MAX - 10, {{20, miss}, {20, miss}}, true, 60 + 80, 0, 0,
         0, "Your reward for reaching level 3 of the Steamcloud dungeon"},
        {"a fall on layer 1 pays nothing", 4, 8, 8, 5, {}, true, 0, 0, 0, 0,
         "Your reward for reaching level 1 of the Steamcloud dungeon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dungeon f(c.city);
        f.s.hero.curiosity = c.cur;
        f.s.hero.empathy = c.emp;
        f.s.jewels = c.jewels;
        // Non-zero starting stocks show that the payout adds to them instead of replacing them.
        f.s.mine.ironOre = 3;
        f.s.mine.coal = 4;
        f.s.mine.gemPowder = 5;
        f.enter();
        for (const auto& l : c.layers) {
            f.winLayer();
            // Set after the win and before Continue, because the haul reads the boss's level then.
            f.s.enemy.level = l.bossLevel;
            f.next(l.chances);
        }
        // A case that falls ends on the layer after its last win. A case that won all ten layers
        // ends with the fight won and no Continue button.
        if (c.fallAfter) {
            f.fall();
            EXPECT_FALSE(f.s.fight.won);
            // The boss's energy is never shown, not even once the hero fell.
            EXPECT_FALSE(f.g.shown(combat.opponentEnergy));
            EXPECT_FALSE(f.g.shown(combat.opponentEnergyCaption));
        } else {
            EXPECT_TRUE(f.s.fight.won);
            EXPECT_EQ(f.g.messages().back(), "You cleaned the dungeon! Bonus rewards!");
            // The first message belongs to layer 1, and the bonus line comes last.
            EXPECT_EQ(f.g.messages().front(), "You successfully cleaned level 1");
            EXPECT_TRUE(f.g.shown(combat.returnFromDungeon));
            EXPECT_FALSE(f.g.shown(combat.nextDungeonLayer));
        }
        // Saving stays hidden until the return brings up the reward screen.
        EXPECT_FALSE(f.g.shown(always.save));
        f.g.click(combat.returnFromDungeon);
        EXPECT_TRUE(f.g.shown(city.dungeonReward));
        // The layer's caption and the fight go with the dungeon.
        for (auto* n : {city.dungeonLayer, combat.returnFromDungeon, combat.heroAttack, combat.heroHitPoints, combat.log, hub.heroSummary})
            EXPECT_FALSE(f.g.shown(n)) << n;
        EXPECT_TRUE(f.g.shown(always.save));
        EXPECT_FALSE(f.s.dungeon.fightingBoss);
        EXPECT_FALSE(f.s.inQuestOrDungeon);
        EXPECT_EQ(f.g.caption(city.rewardHeading), c.title);
        EXPECT_EQ(f.g.caption(city.rewardJewels), std::to_string(c.gotJewels) + " Jewels");
        EXPECT_EQ(f.g.caption(city.rewardIronOre), std::to_string(c.gotIron) + " Ironore");
        EXPECT_EQ(f.g.caption(city.rewardCoal), std::to_string(c.gotCoal) + " Coal");
        EXPECT_EQ(f.g.caption(city.rewardGems), std::to_string(c.gotGems) + " Gems");
        // The expected jewels are summed in 64 bits and capped at INT32_MAX, so INT32_MAX - 10
        // plus 140 must stop at the cap.
        EXPECT_EQ(f.s.jewels, std::min<int64_t>(int64_t{c.jewels} + c.gotJewels, INT32_MAX));
        EXPECT_EQ(f.s.mine.ironOre, 3 + c.gotIron);
        EXPECT_EQ(f.s.mine.coal, 4 + c.gotCoal);
        EXPECT_EQ(f.s.mine.gemPowder, 5 + c.gotGems);
        f.g.click(city.backFromDungeon);
        EXPECT_FALSE(f.g.shown(city.dungeonReward));
        EXPECT_TRUE(f.g.shown(hub.city));
    }
}

// Each of a layer's three chances draws on its own value: iron and gems on
// curiosity, coal on empathy, each against a draw out of 100. A check of the
// ranges the chances draw from.
TEST(DungeonLoot, TheChancesDrawOnCuriosityEmpathyAndCuriosity) {
    Dungeon f;
    f.s.hero.curiosity = 37;
    f.s.hero.empathy = 11;
    f.enter();
    f.winLayer();
    // Only the draws of the first Continue are recorded.
    f.g.rng().ranges.clear();
    f.next(nothingFound());
    // Each chance draws twice, once in the range of its stat and once in 100. The first six ranges
    // therefore cover the three chances: curiosity 37, empathy 11 and curiosity 37.
    const std::vector<int32_t> chances(f.g.rng().ranges.begin(),
                                       f.g.rng().ranges.begin() + std::min<size_t>(6, f.g.rng().ranges.size()));
    EXPECT_EQ(chances, (std::vector<int32_t>{37, 100, 11, 100, 37, 100}));
}

TEST(DungeonFlow, WoundsAndLogCarryOverAndASecondVisitStartsAfresh) {
    Dungeon f;
    f.enter();
    f.winLayer();
    // Wounds and energy set after the win must carry into layer 2 unchanged. The lowered max
    // energy shows in layer 2's ability cost, 120 / 2 = 60, and the boss's energy is 4 × 2² = 16.
    f.s.hero.currentHp = 100;
    f.s.hero.currentEnergy = 50;
    f.s.hero.maxEnergy = 120;  // what the skills of layer 1 left
    const auto log = f.g.lines(combat.log);
    ASSERT_FALSE(log.empty());
    f.next(nothingFound());
    EXPECT_EQ(f.g.messages().back(), "You successfully cleaned level 1");
    EXPECT_EQ(f.s.dungeon.layer, 2);
    EXPECT_EQ(f.g.caption(city.dungeonLayer), "Steamcloud dungeon   Level: 2");
    EXPECT_EQ(f.s.hero.currentHp, 100);
    EXPECT_EQ(f.s.hero.currentEnergy, 50);
    EXPECT_EQ(f.s.dungeon.bossSkillCost, 60);
    EXPECT_EQ(f.s.enemy.energy, 2 * 2 * 4);
    // The fight log is kept across the layer change.
    EXPECT_EQ(f.g.lines(combat.log), log);
    const auto& hero = f.g.lines(hub.heroSummary);
    // The hero summary has 20 lines, with the name first, a blank fifth line and the fighting
    // style sixth.
    ASSERT_EQ(hero.size(), 20u);
    EXPECT_EQ(hero[0], "Ann Lee");
    EXPECT_EQ(hero[4], " ");
    EXPECT_EQ(hero[5], "Fighting Style: Sword");
    EXPECT_FALSE(f.g.shown(combat.nextDungeonLayer));
    EXPECT_FALSE(f.g.shown(always.save));
    for (auto* n : {combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.heroPotions}) EXPECT_TRUE(f.g.shown(n)) << n;
    // The fall pays out layer 1's haul. The second visit starts with an empty haul and full hit
    // points, and falling on its first layer adds no jewels.
    f.fall();
    f.g.click(combat.returnFromDungeon);
    const int32_t jewels = f.s.jewels;
    EXPECT_GT(jewels, 0);
    f.g.click(city.backFromDungeon);
    f.g.click(hub.city);
    f.enter();
    EXPECT_EQ(f.s.dungeon.haulJewels, 0);
    EXPECT_EQ(f.s.hero.currentHp, f.s.hero.maxHp);
    f.fall();
    f.g.click(combat.returnFromDungeon);
    EXPECT_EQ(f.s.jewels, jewels);
}

TEST(DungeonFlow, AHealthstoneBeforeTheFirstActionLeavesOnlyTheSkillToEndTheTurn) {
    Dungeon f;
    // One greater healthstone, to be used at the start of layer 2.
    f.s.hero.healthstones.greater = 1;
    f.enter();
    f.winLayer();
    f.next(nothingFound());
    ASSERT_EQ(f.s.dungeon.layer, 2);
    ASSERT_FALSE(f.g.ui().timerEnabled(timers.fightTurn)) << "a new layer waits for the hero's first action";
    f.s.hero.currentHp = 1000;
    f.g.click(combat.heroPotions);
    f.g.click(combat.useHealthstone);
    f.g.click(combat.useGreaterStone);
    // 1000 + 2000 + 1000 reaches the max of 4000 exactly. The stone heals half the max plus a
    // quarter, which is the 3000 the log reports.
    EXPECT_EQ(f.s.hero.currentHp, 1000 + 4000 / 2 + 4000 / 4);
    EXPECT_EQ(f.g.caption(combat.heroHitPoints), "4000");
    EXPECT_EQ(f.s.hero.healthstones.greater, 0);
    EXPECT_EQ(f.g.lines(combat.log), std::vector<std::string>{"Ann uses a healthstone, healing 3000"});
    EXPECT_FALSE(f.g.shown(combat.potionBelt));
    // The stone was the turn's action: a blow is refused and the clock stays still.
    const int32_t bossHp = f.s.enemy.hp;
    f.g.click(combat.heroAttack);
    EXPECT_EQ(f.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    EXPECT_EQ(f.s.enemy.hp, bossHp);
    // Forty seconds pass without a strike from the boss, because the turn timer is not running.
    // The turn stays at 1, and the hero still may not act.
    f.g.advance(seconds(40));
    EXPECT_EQ(f.s.fight.turn, 1);
    EXPECT_FALSE(f.s.fight.mayAct);
    // The skill does not ask for the action: it strikes, ends the turn, and
    // the boss answers on the next tick.
    f.g.rng().script(questSkillFactor(5));
    f.g.click(combat.heroSkill);
    EXPECT_EQ(f.s.enemy.hp, bossHp - 205);
    EXPECT_EQ(f.s.fight.turn, 2);
    EXPECT_TRUE(f.g.ui().timerEnabled(timers.fightTurn));
    f.g.rng().script(theBossStrikes());
    f.g.advance(seconds(1));
    EXPECT_EQ(f.s.hero.currentHp, 4000 - f.s.enemy.damage);
    EXPECT_EQ(f.s.fight.turn, 1);
    EXPECT_TRUE(f.s.fight.mayAct);
}

TEST(DungeonFlow, APotionDrunkInTheDungeonIsNoActionAndOutlastsTheVisit) {
    Dungeon f;
    // The belt is empty except for slot 1, and the next free slot is 2.
    f.s.hero.belt.potion.fill(kEmptySlot);
    f.s.hero.belt.potion[1] = "Bear Draught";
    f.s.hero.belt.bonusHp[1] = 2000;
    f.s.hero.belt.bonusStrength[1] = 50;
    f.s.hero.belt.nextSlot = 2;
    f.enter();
    // Values before the drink, to measure the potion's bonus against.
    const int32_t hp = f.s.hero.maxHp, str = f.s.hero.strength;
    f.g.click(combat.heroPotions);
    // The only potion is the first row of the list.
    f.g.select(combat.beltPotions, 0);
    f.g.click(combat.drinkSelectedPotion);
    EXPECT_EQ(f.g.lines(combat.log).back(), "Potion used!");
    EXPECT_EQ(f.s.hero.maxHp, hp + 2000);
    EXPECT_EQ(f.s.hero.currentHp, hp + 2000);
    EXPECT_EQ(f.s.hero.strength, str + 50);
    EXPECT_EQ(f.g.lines(hub.heroSummary)[7], "Max. Hitpoints: " + std::to_string(hp + 2000));
    // Drinking empties slot 1, so the next free slot drops back to 1.
    EXPECT_EQ(f.s.hero.belt.nextSlot, 1);
    // The drink was no action: the hero still strikes, and that starts the clock.
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.fightTurn));
    f.g.rng().script(theBlowLands());
    f.g.click(combat.heroAttack);
    EXPECT_EQ(f.s.fight.turn, 2);
    EXPECT_TRUE(f.g.ui().timerEnabled(timers.fightTurn));
    f.g.rng().script(theBossStrikes());
    f.g.advance(seconds(1));
    // The effect goes down to the next layer and out of the dungeon.
    f.winLayer();
    f.next(nothingFound());
    EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
    EXPECT_EQ(f.s.hero.strength, str + 50);
    EXPECT_EQ(f.g.lines(hub.heroSummary)[10], "Strength: " + std::to_string(str + 50));
    f.fall();
    f.g.click(combat.returnFromDungeon);
    f.g.click(city.backFromDungeon);
    EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::Active);
    EXPECT_EQ(f.s.hero.strength, str + 50);
    // It ends only when the potion's duration for this hero level and herb level has passed, which
    // takes the 50 strength back off.
    f.g.advance(std::chrono::milliseconds(potionMilliseconds(f.s.hero.level, f.s.herbs.level)));
    EXPECT_EQ(f.s.hero.potionEffect.active, EffectState::None);
    EXPECT_EQ(f.s.hero.strength, str);
    EXPECT_EQ(f.g.messages().back(), "The effect of Anns potion ended!");
}

TEST(DungeonFlow, TheBossAbilityOnTheFirstAndLastLayer) {
    struct Case {
        const char* name;
        int layer;
        int32_t energyBelowCost;  // 0: the boss has its full energy
        int32_t x, y;             // the boss's ability roll: x of 2 + random(10 D + 30), y of 1 + random(100)
        bool special;
    };
    // On layer 1 the cost of 300 is more than the boss's energy of 4, so even x = 2 against y = 1
    // brings no ability. On layer 10 the ability fires when y is at most x: 2 against 2 fires, and
    // 2 against 3 does not. One energy below the cost blocks it whatever the roll.
    const Case cases[] = {
        {"layer 1: the cost is more than the boss has", 1, 0, 2, 1, false},
        {"layer 10: roll wins", 10, 0, 101, 100, true},
        {"layer 10: roll just wins", 10, 0, 2, 2, true},
        {"layer 10: roll just loses", 10, 0, 2, 3, false},
        {"layer 10: one energy short", 10, 1, 101, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dungeon f;
        f.enter();
        f.s.dungeon.layer = c.layer;
        // The boss is generated again for the chosen layer, so its energy and ability cost match
        // that layer.
        f.g.rng().script(theWeakestBoss());
        generateDungeonBoss(f.g.game());
        if (c.energyBelowCost) f.s.enemy.energy = f.s.dungeon.bossSkillCost - c.energyBelowCost;
        const int32_t energy = f.s.enemy.energy;
        f.s.enemy.hp = 1000000;
        f.g.rng().script(theBlowLands());
        f.g.click(combat.heroAttack);
        // The boss's tick draws a dodge check first, then the ability roll.
        f.g.rng().script({noDodge(), bossAbilityRoll(c.x, c.y)});
        f.g.advance(seconds(1));
        // The ability deals bossSkillDamage and costs bossSkillCost. Otherwise the plain blow of
        // 14 lands and the boss's energy is unchanged.
        if (c.special) {
            EXPECT_EQ(f.s.hero.currentHp, 4000 - f.s.dungeon.bossSkillDamage);
            EXPECT_EQ(f.s.enemy.energy, energy - f.s.dungeon.bossSkillCost);
        } else {
            EXPECT_EQ(f.s.hero.currentHp, 4000 - 14);
            EXPECT_EQ(f.s.enemy.energy, energy);
        }
    }
}

TEST(DungeonOverflow, ExtremeHeroesNeverWrap) {
    struct Case {
        const char* name;
        int32_t level, skillDamage, energy;
        int32_t blow, hp;  // -1: not checked
    };
    // Blow and hit points must stop at INT32_MAX instead of wrapping. Level 1300 already saturates
    // the blow, even though its blow draw is only 1300² - 1.
    const Case cases[] = {
        {"the largest level", INT32_MAX, 200, 300, INT32_MAX, INT32_MAX},
        {"level 1300", 1300, 200, 300, INT32_MAX, -1},
        {"level 15000", 15000, 200, 300, INT32_MAX, INT32_MAX},
        {"the largest skill damage", 10, INT32_MAX, 300, -1, -1},
        {"the smallest energy", 10, 200, INT32_MIN, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dungeon f;
        f.s.hero.level = c.level;
        f.s.hero.skills.damage[1] = c.skillDamage;
        f.s.hero.maxEnergy = c.energy;
        f.enter();
        // The highest draws of layer 10.
        f.s.dungeon.layer = 10;
        // The blow and hit-point draws are the highest the level allows, L² - 1 and (L + 14) × L -
        // 1. They are capped at INT32_MAX in 64-bit arithmetic before narrowing.
        const int64_t L = c.level;
        f.g.rng().script(dungeonBoss({.article = 1, .noun = 29, .epithet = 29, .abilityFirst = 19, .abilityLast = 19,
                                      .levelFactor = 2, .agility = 14,
                                      .blow = static_cast<int32_t>(std::min<int64_t>(L * L - 1, INT32_MAX)),
                                      .blowWeapon = 119, .deepWeapon = 119,
                                      .hp = static_cast<int32_t>(std::min<int64_t>((L + 14) * L - 1, INT32_MAX)),
                                      .hpWeapon = 1, .lore = 9}));
        generateDungeonBoss(f.g.game());
        if (c.blow >= 0) {
            EXPECT_EQ(f.s.enemy.damage, c.blow);
        }
        if (c.hp >= 0) {
            EXPECT_EQ(f.s.enemy.hp, c.hp);
        }
        EXPECT_GT(f.s.enemy.damage, 0);
        EXPECT_GT(f.s.enemy.hp, 0);
        // Whatever the saturation, the ability hits at least as hard as the plain blow.
        EXPECT_GE(f.s.dungeon.bossSkillDamage, f.s.enemy.damage);
        // The ability, if the boss can pay for it, then the haul and its payment.
        f.s.enemy.hp = 1000000;
        f.g.rng().script(theBlowLands());
        f.g.click(combat.heroAttack);
        // A roll of 2 against 2 fires the ability whenever the boss can pay, and its energy must
        // not go below 0.
        f.g.rng().script({noDodge(), bossAbilityRoll(2, 2)});
        f.g.advance(seconds(1));
        EXPECT_GE(f.s.enemy.energy, 0);
        // Jewels sit one short of the cap. A won layer's haul must stop at INT32_MAX, and a hero
        // felled by the ability takes nothing home.
        f.s.jewels = INT32_MAX - 1;
        f.s.enemy.hp = 1;
        const bool alive = f.s.hero.currentHp > 0;
        if (alive) {
            f.g.rng().script(theBlowLands());
            f.g.click(combat.heroAttack);
        }
        // Continue only runs when the hero survived the boss's tick.
        if (alive) {
            f.g.rng().script(layerHaul(found(), found(), found()));
            f.g.click(combat.nextDungeonLayer);
        }
        f.g.click(combat.returnFromDungeon);
        EXPECT_GE(f.s.dungeon.haulJewels, 0);
        EXPECT_EQ(f.s.jewels, alive ? INT32_MAX : INT32_MAX - 1);
    }
}

TEST(DungeonOverflow, ANegativeLevelTakesNothing) {
    Dungeon f(1);
    f.s.hero.level = -5;
    f.s.jewels = 50;
    f.s.mine.ironOre = 7;
    f.enter();
    f.s.dungeon.layer = 10;
    f.g.rng().script(dungeonBoss({.levelFactor = 2}));
    generateDungeonBoss(f.g.game());
    // With level -5 and the level draw of 2, the layer-10 boss comes out at level -11.
    EXPECT_EQ(f.s.enemy.level, -11);
    f.winLayer();
    f.next(layerHaul(found(), notFound(), notFound()));
    // A negative boss level adds nothing to the haul instead of taking jewels away.
    EXPECT_EQ(f.s.dungeon.haulJewels, 0);
    f.g.click(combat.returnFromDungeon);
    // The return puts 200 jewels into the haul and pays them onto the 50 held. The iron ore gains
    // 11 + 5.
    EXPECT_EQ(f.s.dungeon.haulJewels, 200);
    EXPECT_EQ(f.s.jewels, 250);
    EXPECT_EQ(f.s.mine.ironOre, 7 + 11 + 5);
}

TEST(DungeonFlow, AQuestFightAfterAVisitIsAnOrdinaryOne) {
    Dungeon f;
    f.enter();
    f.fall();
    f.g.click(combat.returnFromDungeon);
    f.g.click(city.backFromDungeon);
    // Returning clears fightingBoss, so the fight below is judged as a quest fight.
    EXPECT_FALSE(f.s.dungeon.fightingBoss);
    f.s.enemy.hp = 1;
    // The quest fight is set up directly in state: one enemy hit point, a shown attack button,
    // turn 1, and the hero free to act.
    f.s.inQuestOrDungeon = true;
    f.g.ui().show(combat.heroAttack);
    f.s.fight.turn = 1;
    f.s.fight.mayAct = true;
    f.g.rng().script(theBlowLands());
    f.g.click(combat.heroAttack);
    EXPECT_TRUE(f.g.shown(combat.returnFromQuestFight));
    EXPECT_FALSE(f.g.shown(combat.nextDungeonLayer));
}

TEST(DungeonFlow, ANewVisitOpensWithAnEmptyMessageLine) {
    Dungeon f;
    f.enter();
    f.fall();
    EXPECT_EQ(f.g.caption(combat.messageLine), "Ann failed to clean the dungeon.");
    f.g.click(combat.returnFromDungeon);
    f.g.click(city.backFromDungeon);
    f.g.click(hub.city);
    f.enter();
    // The last visit's words about the fall are gone when a new visit starts.
    EXPECT_TRUE(f.g.shown(combat.messageLine));
    EXPECT_EQ(f.g.caption(combat.messageLine), "");
    // A won layer's words stay until the next layer's boss stands there.
    f.winLayer();
    EXPECT_EQ(f.g.caption(combat.messageLine), "You have cleaned the 1. level!");
    f.next(nothingFound());
    // Continue's new boss clears the line.
    EXPECT_EQ(f.g.caption(combat.messageLine), "");
}

}  // namespace
}  // namespace mv::test
