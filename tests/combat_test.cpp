/*
 * Drives fights through the TestGame harness with scripted random draws. A fixture sets the hero
 * and enemy values, roll or rng().script queues exact draws, and click and advance press buttons
 * and move the clock. The tests then read state, captions, log lines, played sounds and the ranges
 * the code drew from. QuestFight and its BossTurn variant cover a hero against a quest enemy or a
 * dungeon boss, and Duel covers two heroes at one screen. The FightArithmetic and EnemyMaking
 * tests push figures to the 32-bit limits and require results that stop at the limit rather than
 * wrap.
 */
#include <set>

#include "adventure/adventure.h"
#include "combat/combat.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A level-1 swordsman facing the enemy of a fight quest, "Ready?" pressed.
// The enemy's values are then set by each test.
struct QuestFight {
    TestGame g;
    State& s = g.state();
    // The tests rely on these numbers: skill slot 1 is Firebolt with 400 damage and an energy cost
    // of 50, the weapon deals 50, and the enemy has 5000 hit points, 120 damage and evasion 10.
    // activeSkill picks the active slot, so out-of-range slots can be tried, and the sound log is
    // cleared after Ready so each test sees only its own sounds.
    explicit QuestFight(int32_t activeSkill = 1) {
        g.putHero("Sword");
        s.city = 1;
        s.hero.skills.name[1] = "Firebolt";
        s.hero.skills.damage[1] = 400;
        s.hero.skills.energyCost[1] = 50;
        s.hero.skills.activeSlot = activeSkill;
        s.hero.weaponDamage = 50;
        showHub(g.game());
        g.takeFightQuest();
        s.enemy.hp = 5000;
        s.enemy.damage = 120;
        s.enemy.dodgeChance = 10;
        g.click(combat.ready);
        g.sound().played.clear();
    }
    // Queues the given draws for the next random calls, in order.
    void roll(std::initializer_list<Draws> draws) { g.rng().script(draws); }
};

TEST(QuestFightTest, ReadyStartsTheFirstTurn) {
    QuestFight f;
    EXPECT_EQ(f.s.fight.turn, 1);
    EXPECT_TRUE(f.s.fight.mayAct);
    EXPECT_TRUE(f.g.ui().timerEnabled(timers.fightTurn));
    EXPECT_FALSE(f.g.shown(combat.ready));
    EXPECT_FALSE(f.g.shown(combat.endRound));
    EXPECT_EQ(f.g.caption(combat.messageLine), "\"It is time for Ann to choose his path!\"");
}

TEST(QuestFightTest, AHitLogsItsDamageAndTheEnemyAnswersOnTheNextTick) {
    QuestFight f;
    // 300 ms into the turn's first second; the later 700 ms completes that second, which is why
    // the enemy acts without waiting a full second more.
    f.g.advance(milliseconds(300));
    f.roll({attackRoll(11)});  // against evasion 10: the blow lands
    f.g.click(combat.heroAttack);
    // The blow deals the hero's base damage plus the weapon's 50; no pet is set, so nothing else
    // is added.
    const int32_t dealt = f.s.hero.damage + 50;
    // The hero's part of the log is the attack line, the damage line and a blank line.
    EXPECT_EQ(f.g.lines(combat.log),
              (std::vector<std::string>{"Ann attacks!",
                                        "Ann causes " + std::to_string(dealt) + " damage, based on a basic damage of " +
                                            std::to_string(f.s.hero.damage) + " and a weapondamage of 50!",
                                        " "}));
    EXPECT_EQ(f.s.enemy.hp, 5000 - dealt);
    EXPECT_EQ(f.g.caption(combat.opponentHitPoints), std::to_string(5000 - dealt));
    EXPECT_EQ(f.g.sound().played, std::vector<std::string>{"weapon1.wav"});
    EXPECT_EQ(f.s.fight.turn, 2);
    // After the hero's action it is turn 2, the enemy's, with 1 second left, so the enemy answers
    // on the next tick.
    EXPECT_EQ(f.s.fight.secondsLeft, 1);
    EXPECT_EQ(f.g.caption(combat.turnTimeLeft), "Time remaining: 1");
    EXPECT_EQ(f.g.caption(combat.messageLine), "This ist not Anns turn!");

    f.roll({noDodge()});
    f.g.advance(milliseconds(700));  // the clock's next regular tick, not a new period
    EXPECT_EQ(f.s.fight.turn, 1);
    EXPECT_TRUE(f.s.fight.mayAct);
    // The enemy's tick hands the turn back to the hero with a fresh 30 seconds.
    EXPECT_EQ(f.s.fight.secondsLeft, 30);
    EXPECT_EQ(f.g.caption(combat.turnTimeLeft), "Time remaining: 30");
    EXPECT_EQ(f.s.hero.currentHp, f.s.hero.maxHp - 120);
    EXPECT_EQ(f.g.caption(combat.heroHitPoints), std::to_string(f.s.hero.maxHp - 120));
    // log[3] follows the hero's three lines.
    EXPECT_EQ(f.g.lines(combat.log)[3], "Raging  Ghoul causes 120 damage, based on a basic damage of 120");
    EXPECT_EQ(f.g.sound().played.back(), "enemy.wav");
}

struct EvasionCase {
    int32_t evasion, roll;
    bool hits;
};

TEST(QuestFightTest, AnAttackIsEvadedWhenTheRollIsAtMostTheEvasion) {
    // Edge pairs at evasions 0, 10 and 40: a roll equal to the evasion is evaded, and a roll one
    // above it lands.
    for (auto c : {EvasionCase{10, 10, false}, EvasionCase{10, 11, true}, EvasionCase{0, 0, false},
                   EvasionCase{0, 1, true}, EvasionCase{40, 40, false}, EvasionCase{40, 41, true}}) {
        SCOPED_TRACE(std::to_string(c.evasion) + " against " + std::to_string(c.roll));
        QuestFight f;
        f.s.enemy.dodgeChance = c.evasion;
        f.roll({attackRoll(c.roll)});
        f.g.click(combat.heroAttack);
        // A landed blow lowers the hit points from 5000, while an evaded one leaves them unchanged
        // and logs only the evasion line.
        EXPECT_EQ(f.s.enemy.hp < 5000, c.hits);
        if (!c.hits) {
            EXPECT_EQ(f.g.lines(combat.log), std::vector<std::string>{"Your enemy evaded the attack!"});
        }
        EXPECT_EQ(f.s.fight.turn, 2);  // either way the turn is over
        EXPECT_FALSE(f.s.fight.mayAct);
    }
}

TEST(QuestFightTest, TheHerosEvasionAgainstTheEnemy) {
    QuestFight f;
    f.s.hero.dodgeChance = 25;
    f.roll({attackRoll(11), dodgeRoll(25)});  // the hero's blow lands; the enemy's is dodged at 25
    f.g.click(combat.heroAttack);
    f.g.advance(seconds(1));
    // The enemy's blow on the next second is dodged at 25 against evasion 25, so the hero keeps
    // full hit points.
    EXPECT_EQ(f.g.lines(combat.log), std::vector<std::string>{"Ann evaded the hostile attack!"});
    EXPECT_EQ(f.s.hero.currentHp, f.s.hero.maxHp);
}

TEST(QuestFightTest, AssaultSucceedsUpToItsChanceValue) {
    struct Case { int32_t emp, roll; bool succeeds; };
    // Empathy 50: 50 div 2 + 15 = 40 (capped); empathy 60: 45, capped at 40;
    // empathy 10: 20.
    for (auto c : {Case{50, 40, true}, Case{50, 41, false}, Case{60, 40, true}, Case{60, 41, false}, Case{10, 20, true},
                   Case{10, 21, false}}) {
        SCOPED_TRACE(std::to_string(c.emp) + " rolling " + std::to_string(c.roll));
        QuestFight f;
        f.s.hero.empathy = c.emp;
        f.roll({assaultRoll(c.roll), assaultBonus(5)});
        f.g.click(combat.heroAssault);
        const int32_t zufall = std::min(c.emp / 2 + 15, 40);
        if (c.succeeds) {
            // On success the damage is empathy x (chance value + the scripted bonus of 5) plus
            // base damage and weapon damage 50; at empathy 10 that is 10 x 25 = 250 before the two
            // are added.
            const int32_t dealt = c.emp * (zufall + 5) + f.s.hero.damage + 50;
            EXPECT_EQ(f.s.enemy.hp, 5000 - dealt);
            EXPECT_EQ(f.g.lines(combat.log).front(),
                      "Ann causes " + std::to_string(dealt) +
                          " damage with his malicious but successful assault, based on a his Empathy Bonus of " +
                          std::to_string(c.emp) + "!");
            EXPECT_EQ(f.g.sound().played, std::vector<std::string>{"assassin.wav"});
        } else {
            EXPECT_EQ(f.g.lines(combat.log), std::vector<std::string>{"Anns assault failed!"});
            EXPECT_EQ(f.s.enemy.hp, 5000);
        }
        EXPECT_EQ(f.s.fight.turn, 2);
        EXPECT_EQ(f.g.caption(combat.messageLine), "This ist not Anns turn!");
    }
}

TEST(QuestFightTest, ASkillSpendsTheHerosEnergyAndNeverMisses) {
    QuestFight f;
    const int32_t energy = f.s.hero.maxEnergy;
    // The factor 99 is added to the skill's 400, giving 499, and no hit roll is scripted.
    f.roll({questSkillFactor(99)});
    f.g.click(combat.heroSkill);
    EXPECT_EQ(f.g.lines(combat.log),
              (std::vector<std::string>{"Ann uses his ability Firebolt at an energy cost of 50!",
                                        "Anns Firebolt causes 499 damage, based on a basic skill damage of 400 and "
                                        "the random factor 99!"}));
    EXPECT_EQ(f.s.enemy.hp, 5000 - 499);
    // Against an enemy the cost comes off maxEnergy, the figure the energy caption shows.
    EXPECT_EQ(f.s.hero.maxEnergy, energy - 50);
    EXPECT_EQ(f.g.caption(combat.heroEnergy), std::to_string(energy - 50));
    EXPECT_EQ(f.g.sound().played, std::vector<std::string>{"skill.wav"});
    EXPECT_EQ(f.s.fight.turn, 2);
}

// Against an enemy a skill is paid from the maximum energy; the current
// energy, which pays in a duel, neither stops nor pays it.
TEST(QuestFightTest, ASkillIsPaidFromTheMaximumEnergyWhateverTheCurrentEnergy) {
    QuestFight f;
    f.s.hero.maxEnergy = 60;
    f.s.hero.currentEnergy = 10;
    f.roll({questSkillFactor(0)});
    f.g.click(combat.heroSkill);
    EXPECT_EQ(f.s.enemy.hp, 5000 - 400);
    // 60 - 50 = 10, paid from the maximum, while the current energy of 10 stays untouched.
    EXPECT_EQ(f.s.hero.maxEnergy, 10);
    EXPECT_EQ(f.s.hero.currentEnergy, 10);
    EXPECT_EQ(f.g.caption(combat.heroEnergy), "10");
}

TEST(QuestFightTest, ASkillCostingExactlyTheEnergyLeftFailsAndEndsTheTurn) {
    QuestFight f;
    // A cost equal to the whole maximum is not enough: nothing is logged, dealt or played, yet the
    // turn still passes to the enemy.
    f.s.hero.skills.energyCost[1] = f.s.hero.maxEnergy;
    f.g.click(combat.heroSkill);
    EXPECT_TRUE(f.g.lines(combat.log).empty());
    EXPECT_TRUE(f.g.sound().played.empty());
    EXPECT_EQ(f.s.enemy.hp, 5000);
    EXPECT_EQ(f.s.fight.turn, 2);
    EXPECT_EQ(f.g.caption(combat.messageLine), "This ist not Anns turn!");
}

TEST(QuestFightTest, ActionsOutOfTurnChangeOnlyTheMessageLine) {
    QuestFight f;
    f.roll({theBlowLands()});
    f.g.click(combat.heroAttack);  // the enemy's turn now
    const int32_t hp = f.s.enemy.hp;
    // The caption is blanked so the test can tell which clicks write to it: attack and assault out
    // of turn leave it blank, and only the skill click writes the reminder.
    f.g.ui().setCaption(combat.messageLine, "");
    f.g.click(combat.heroAttack);
    f.g.click(combat.heroAssault);
    EXPECT_EQ(f.g.caption(combat.messageLine), "");
    f.g.click(combat.heroSkill);
    EXPECT_EQ(f.g.caption(combat.messageLine), "This ist not Anns turn!");
    EXPECT_EQ(f.s.enemy.hp, hp);
}

// Only the player's hero fights a quest's enemy: the second hero's buttons,
// were they shown, do nothing there, not even in the turn a duel would give
// him.
TEST(QuestFightTest, TheSecondHerosButtonsDoNothingAgainstAnEnemy) {
    for (const char* button : {combat.secondHeroAttack, combat.secondHeroSkill, combat.secondHeroAssault}) {
        SCOPED_TRACE(button);
        QuestFight f;
        f.s.secondHero.firstName = "Bo";
        f.s.secondHero.maxEnergy = f.s.secondHero.currentEnergy = 500;
        f.s.secondHero.empathy = 50;
        f.s.secondHero.skills.name[1] = "Dawn";
        f.s.secondHero.skills.damage[1] = 500;
        f.s.secondHero.skills.energyCost[1] = 50;
        f.s.secondHero.skills.activeSlot = 1;
        f.roll({theBlowLands()});
        f.g.click(combat.heroAttack);  // the enemy's turn, the second of the fight
        ASSERT_EQ(f.s.fight.turn, 2);
        // Forcing mayAct on removes that reason for refusing, so the buttons must still do nothing
        // because the opponent is a quest's enemy.
        f.s.fight.mayAct = true;
        const int32_t hp = f.s.enemy.hp;
        f.g.ui().setCaption(combat.messageLine, "before");
        f.g.sound().played.clear();
        f.g.ui().show(button);
        // Draws are queued for each of the three actions, so none does nothing merely for want of
        // a draw.
        f.g.rng().script({theBlowLands(), assaultRoll(0), assaultBonus(0), duelSkillFactor(1)});
        f.g.click(button);
        EXPECT_EQ(f.s.enemy.hp, hp);
        EXPECT_EQ(f.s.secondHero.maxEnergy, 500);
        EXPECT_EQ(f.s.secondHero.currentEnergy, 500);
        EXPECT_EQ(f.g.caption(combat.messageLine), "before");
        EXPECT_TRUE(f.g.sound().played.empty());
        EXPECT_EQ(f.s.fight.turn, 2);
        EXPECT_TRUE(f.s.fight.mayAct);
    }
}

TEST(QuestFightTest, WithNoActionLeftTheRemindersSaySo) {
    QuestFight f;
    f.s.fight.mayAct = false;  // as after a healthstone
    f.g.click(combat.heroAttack);
    EXPECT_EQ(f.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    f.g.click(combat.heroAssault);
    EXPECT_EQ(f.g.caption(combat.messageLine), "You can only execute 1 attack each turn.");
    // Neither reminder ends the turn.
    EXPECT_EQ(f.s.fight.turn, 1);
}

TEST(QuestFightTest, AHeroWhoseTimeRunsOutJustStartsANewTurn) {
    QuestFight f;
    // At 29 seconds one remains; at 30 the turn lapses and starts afresh as turn 1 with 30
    // seconds, and the enemy has not struck.
    f.g.advance(seconds(29));
    EXPECT_EQ(f.g.caption(combat.turnTimeLeft), "Time remaining: 1");
    f.g.advance(seconds(1));
    EXPECT_EQ(f.s.fight.turn, 1);
    EXPECT_TRUE(f.s.fight.mayAct);
    EXPECT_EQ(f.s.fight.secondsLeft, 30);
    EXPECT_EQ(f.s.hero.currentHp, f.s.hero.maxHp);
}

TEST(QuestFightTest, AWeaponSoundFollowsTheStyleAndAnUnknownStylePlaysNone) {
    struct Case { const char* style; const char* sound; };
    // The fixture's Sword plays weapon1.wav, as earlier tests show; Staff has no sound.
    for (auto c : {Case{"Bow", "weapon6.wav"}, Case{"Spear", "weapon4.wav"}, Case{"Martial Arts", "weapon3.wav"},
                   Case{"Fairy Magic", "weapon2.wav"}, Case{"Arcane Magic", "weapon5.wav"}, Case{"Staff", nullptr}}) {
        SCOPED_TRACE(c.style);
        QuestFight f;
        f.s.hero.fightingStyle = c.style;
        f.roll({theBlowLands()});
        f.g.click(combat.heroAttack);
        EXPECT_EQ(f.g.sound().played, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
}

TEST(QuestFightTest, APetAddsItsDamageAndItsLine) {
    QuestFight f;
    f.s.hasPet = true;
    f.s.hero.petName = "Rex";
    f.s.hero.petDamage = 33;
    f.roll({theBlowLands()});
    f.g.click(combat.heroAttack);
    EXPECT_EQ(f.g.lines(combat.log)[2], "Rex causes 33 damage!");
    // The pet's 33 adds to base plus weapon damage, and its line is the log's third.
    EXPECT_EQ(f.s.enemy.hp, 5000 - (f.s.hero.damage + 50 + 33));
}

// A pet's damage left in the hero's values after the pet is gone is no pet:
// it adds nothing and says nothing.
TEST(QuestFightTest, ThePetDamageOfAHeroWithoutAPetAddsNothing) {
    QuestFight f;
    f.s.hasPet = false;
    f.s.hero.petName = "Rex";
    f.s.hero.petDamage = 33;
    f.roll({theBlowLands()});
    f.g.click(combat.heroAttack);
    for (const auto& line : f.g.lines(combat.log)) EXPECT_EQ(line.find("Rex"), std::string::npos) << line;
    EXPECT_EQ(f.s.enemy.hp, 5000 - (f.s.hero.damage + 50));
}

TEST(QuestFightTest, AKillingBlowWinsAndReturnPaysOnce) {
    QuestFight f;
    f.s.enemy.hp = 10;
    // maxEnergy is lowered to 5 so the return visibly restores it to empathy + endurance + 200.
    f.s.hero.maxEnergy = 5;
    f.roll({theBlowLands()});
    f.g.click(combat.heroAttack);
    EXPECT_EQ(f.g.caption(combat.messageLine), "Ann has finished the quest!");
    EXPECT_EQ(f.s.enemy.hp, 0);
    EXPECT_EQ(f.g.caption(combat.opponentHitPoints), "0");
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.fightTurn));
    EXPECT_TRUE(f.s.fight.won);
    EXPECT_TRUE(f.g.shown(combat.returnFromQuestFight));
    // After the win the action buttons, Ready and the timer caption hide, while the summary, the
    // opponent box and the log stay for reading.
    for (auto* n : {combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.ready, combat.turnTimeLeft}) EXPECT_FALSE(f.g.shown(n)) << n;
    for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.log}) EXPECT_TRUE(f.g.shown(n)) << n;
    // An enemy has no energy to show.
    for (auto* n : {combat.opponentEnergyCaption, combat.opponentEnergy}) EXPECT_FALSE(f.g.shown(n)) << n;
    // The reward of offer 1 is read before returning, because returning replaces the offer.
    const int32_t gold = f.s.quests.offer[1].gold, exp = f.s.quests.offer[1].exp;
    // With the turn timer stopped, five more seconds leave the message line as it was.
    f.g.advance(seconds(5));
    EXPECT_EQ(f.g.caption(combat.messageLine), "Ann has finished the quest!");
    f.g.click(combat.returnFromQuestFight);
    EXPECT_EQ(f.s.gold, gold);
    EXPECT_EQ(f.s.hero.exp, exp);
    EXPECT_EQ(f.s.hero.maxEnergy, f.s.hero.empathy + f.s.hero.endurance + 200);
    EXPECT_FALSE(f.s.inQuestOrDungeon);
    EXPECT_FALSE(f.s.quests.offerRolled);
    EXPECT_FALSE(f.g.shown(combat.returnFromQuestFight));
    EXPECT_TRUE(f.g.shown(quests.back));
    EXPECT_TRUE(f.g.shown(quests.doQuest1));
    EXPECT_EQ(f.g.lines(hub.heroSummary).front(), "Questname:");
    // The board shows a new offer; the next visit from the hub rolls yet another.
    const auto shown = f.g.lines(hub.heroSummary);
    f.g.click(quests.back);
    // The rise in the draw count shows that the next hub visit rolls a new offer even though one
    // is already on the board.
    const int draws = f.g.rng().draws;
    f.g.click(hub.quests);
    EXPECT_GT(f.g.rng().draws, draws);
    EXPECT_TRUE(f.s.quests.offerRolled);
}

TEST(QuestFightTest, ALostFightPaysNothingAndStillReplacesTheOffer) {
    QuestFight f;
    // 100 hit points against the enemy's 120 damage: the answer on the next tick leaves 0, not a
    // negative figure.
    f.s.hero.currentHp = 100;
    f.roll({theBlowLands(), noDodge()});
    f.g.click(combat.heroAttack);
    f.g.advance(seconds(1));
    EXPECT_EQ(f.s.hero.currentHp, 0);
    EXPECT_EQ(f.g.caption(combat.heroHitPoints), "0");
    EXPECT_EQ(f.g.caption(combat.messageLine), "Ann failed to achieve victory.");
    EXPECT_FALSE(f.s.fight.won);
    EXPECT_FALSE(f.g.ui().timerEnabled(timers.fightTurn));
    f.g.click(combat.returnFromQuestFight);
    EXPECT_EQ(f.s.gold, 0);
    EXPECT_EQ(f.s.hero.exp, 0);
    EXPECT_TRUE(f.g.shown(quests.doQuest1));
}

// A boss of the dungeon, on state set directly: its turn comes on the next tick.
struct BossTurn : QuestFight {
    // The boss is put on its own turn with 1 second left, so advance(1s) gives it its move; ranges
    // is cleared so only the draws of that turn are recorded.
    BossTurn() {
        s.dungeon.fightingBoss = true;
        s.dungeon.bossName = "Vorgath";
        s.dungeon.bossSkill = "Soul Rend";
        s.dungeon.bossSkillCost = 40;
        s.dungeon.bossSkillDamage = 700;
        s.dungeon.layer = 3;
        s.enemy.damage = 150;
        s.fight.turn = 2;
        s.fight.secondsLeft = 1;
        g.rng().ranges.clear();
    }
};

TEST(BossFight, UsesItsAbilityWhenTheRollAndItsEnergyAllow) {
    BossTurn f;
    f.s.enemy.energy = 40;
    f.roll({noDodge(), bossAbilityRoll(60, 61)});
    f.g.advance(seconds(1));
    EXPECT_EQ(f.s.hero.currentHp, f.s.hero.maxHp - 150);  // x < y: a normal blow
    ASSERT_FALSE(f.g.sound().played.empty());
    EXPECT_EQ(f.g.sound().played.back(), "enemy.wav");
    ASSERT_FALSE(f.g.lines(combat.log).empty());
    EXPECT_EQ(f.g.lines(combat.log).front(), "Vorgath causes 150 damage, based on a basic damage of 150");

    BossTurn h;
    h.s.enemy.energy = 40;
    // Equal draws win the roll: with 40 energy against a cost of 40, the boss spends all of it on
    // the 700-damage ability, which plays no sound.
    h.roll({noDodge(), bossAbilityRoll(61, 61)});
    h.g.advance(seconds(1));
    EXPECT_EQ(h.g.lines(combat.log), (std::vector<std::string>{
                                         "Vorgath uses his special ability \"Soul Rend\", dealing 700 direct damage",
                                         " at an energycost of 40"}));
    EXPECT_EQ(h.s.hero.currentHp, h.s.hero.maxHp - 700);
    EXPECT_EQ(h.s.enemy.energy, 0);
    EXPECT_TRUE(h.g.sound().played.empty());
    EXPECT_EQ(h.g.rng().ranges[1], 60);  // random(10 x 3 + 30)
}

TEST(BossFight, WithoutEnoughEnergyItStrikesNormally) {
    BossTurn f;
    f.s.enemy.energy = 39;
    f.roll({noDodge(), bossAbilityRoll(61, 1)});  // the roll wins, but 39 energy is short of 40
    f.g.advance(seconds(1));
    EXPECT_EQ(f.s.hero.currentHp, f.s.hero.maxHp - 150);
}

TEST(BossFight, WinningAndLosingShowTheDungeonsButtons) {
    BossTurn f;
    // The turn is set to the hero's with an action left and the boss at 1 hit point, so the blow
    // clears layer 3.
    f.s.fight.turn = 1;
    f.s.fight.mayAct = true;
    f.s.enemy.hp = 1;
    f.roll({theBlowLands()});
    f.g.click(combat.heroAttack);
    EXPECT_EQ(f.g.caption(combat.messageLine), "You have cleaned the 3. level!");
    EXPECT_TRUE(f.g.shown(combat.nextDungeonLayer));
    EXPECT_FALSE(f.g.shown(combat.heroAttack));
    EXPECT_FALSE(f.s.fight.mayAct);

    BossTurn h;
    h.s.hero.currentHp = 10;
    h.s.enemy.energy = 0;
    h.roll({noDodge(), bossAbilityRoll(2, 1)});  // the roll wins, but the boss has no energy
    h.g.advance(seconds(1));
    EXPECT_EQ(h.g.caption(combat.messageLine), "Ann failed to clean the dungeon.");
    // A lost boss fight offers the dungeon's return button, not the quest's.
    EXPECT_TRUE(h.g.shown(combat.returnFromDungeon));
    EXPECT_FALSE(h.g.shown(combat.returnFromQuestFight));
}

// Two heroes at one screen, on state set directly.
struct Duel {
    TestGame g;
    State& s = g.state();
    // Both heroes have evasion 10 and level 4, and slot-1 skills of opposite attitude costing 50.
    // inQuestOrDungeon false is what these tests treat as a duel. Every fight button is shown by
    // hand before Ready.
    Duel() {
        g.putHero("Sword");
        s.inQuestOrDungeon = false;
        s.secondHero.firstName = "Bo";
        s.secondHero.fightingStyle = "Bow";
        s.hero.damage = 300; s.hero.weaponDamage = 50;
        s.secondHero.damage = 250; s.secondHero.weaponDamage = 75;
        s.hero.currentHp = 4000; s.secondHero.currentHp = 3000;
        s.hero.currentEnergy = 200; s.secondHero.currentEnergy = 200;
        s.hero.dodgeChance = 10; s.secondHero.dodgeChance = 10;
        s.hero.level = 4; s.secondHero.level = 4;
        s.hero.skills.name[1] = "Shadow"; s.hero.skills.damage[1] = 500; s.hero.skills.energyCost[1] = 50; s.hero.skills.attitude[1] = "dark"; s.hero.skills.activeSlot = 1;
        s.secondHero.skills.name[1] = "Dawn"; s.secondHero.skills.damage[1] = 500; s.secondHero.skills.energyCost[1] = 50; s.secondHero.skills.attitude[1] = "light"; s.secondHero.skills.activeSlot = 1;
        for (auto* n : {combat.heroAttack, combat.heroSkill, combat.secondHeroAttack, combat.secondHeroSkill, combat.heroAssault, combat.secondHeroAssault, combat.ready, combat.log})
            g.ui().show(n);
        g.click(combat.ready);
    }
};

TEST(DuelFight, ReadyShowsEndRoundAndAMissKeepsTheAction) {
    Duel d;
    EXPECT_TRUE(d.g.shown(combat.endRound));
    d.g.rng().script(attackRoll(10));  // against Bo's evasion of 10: evaded
    d.g.click(combat.heroAttack);
    EXPECT_EQ(d.g.lines(combat.log), std::vector<std::string>{"Bo evaded the attack!"});
    EXPECT_TRUE(d.s.fight.mayAct);
    d.g.rng().script(attackRoll(11));
    d.g.click(combat.heroAttack);
    // 350 is Ann's damage of 300 plus the weapon's 50.
    EXPECT_EQ(d.s.secondHero.currentHp, 3000 - 350);
    EXPECT_FALSE(d.s.fight.mayAct);
    d.g.click(combat.heroAttack);
    EXPECT_EQ(d.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    d.g.click(combat.secondHeroAttack);  // not the second hero's turn: nothing, and nothing said
    EXPECT_EQ(d.s.hero.currentHp, 4000);
    EXPECT_EQ(d.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    // End Round passes the turn to Bo and names him.
    d.g.click(combat.endRound);
    EXPECT_EQ(d.s.fight.turn, 2);
    EXPECT_EQ(d.g.caption(combat.messageLine), "\"It is time for Bo to choose his path!\"");
    d.g.click(combat.heroAttack);
    EXPECT_EQ(d.g.caption(combat.messageLine), "This ist not Anns turn!");
}

TEST(DuelFight, AssaultChancesDifferForTheTwoHeroes) {
    Duel d;
    d.s.hero.empathy = 50;
    d.s.secondHero.empathy = 50;
    // The first hero's chance is 50 div 3 + 15 = 31: a roll of 32 fails, 31
    // succeeds, and the chance is also the base of the assault's damage.
    d.g.rng().script(assaultRoll(32));
    d.g.click(combat.heroAssault);
    EXPECT_EQ(d.s.secondHero.currentHp, 3000);
    EXPECT_TRUE(d.s.fight.mayAct);   // a failed duel assault keeps the action
    // A success also draws the bonus; at bonus 0 the damage is 50 x 31 plus 300 + 50.
    d.g.rng().script(assaultRoll(31) + assaultBonus(0));
    d.g.click(combat.heroAssault);
    EXPECT_EQ(d.s.secondHero.currentHp, 3000 - (50 * 31 + 300 + 50));
    d.g.click(combat.endRound);
    // The second hero's: 50 div 2 + 15, capped at 40.
    d.g.rng().script(assaultRoll(41));
    d.g.click(combat.secondHeroAssault);
    EXPECT_EQ(d.s.hero.currentHp, 4000);
    // After Bo's failed assault the message line holds the line naming Ann's turn.
    EXPECT_EQ(d.g.caption(combat.messageLine), "This ist not Anns turn!");
    d.g.rng().script(assaultRoll(40) + assaultBonus(0));
    d.g.click(combat.secondHeroAssault);
    // 50 x 40 plus Bo's 250 + 75.
    EXPECT_EQ(d.s.hero.currentHp, 4000 - (50 * 40 + 250 + 75));
    EXPECT_EQ(d.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
}

// In a duel an assault after the turn's action does nothing and, unlike one
// against a quest's enemy, reminds of nothing.
TEST(DuelFight, AnAssaultWithNoActionLeftDoesNothingAndSaysNothing) {
    struct Case { const char* name; bool second; };
    for (auto c : {Case{"the first hero", false}, Case{"the second hero", true}}) {
        SCOPED_TRACE(c.name);
        Duel d;
        // For the second hero, End Round is pressed first so that it is his turn.
        if (c.second) d.g.click(combat.endRound);
        d.g.rng().script(theBlowLands());
        d.g.click(c.second ? combat.secondHeroAttack : combat.heroAttack);
        ASSERT_FALSE(d.s.fight.mayAct);
        const int32_t heroHp = d.s.hero.currentHp, secondHp = d.s.secondHero.currentHp;
        const int draws = d.g.rng().draws;
        d.g.ui().setCaption(combat.messageLine, "before");
        d.g.click(c.second ? combat.secondHeroAssault : combat.heroAssault);
        EXPECT_EQ(d.g.caption(combat.messageLine), "before");
        // An unchanged draw count shows the assault did not even roll.
        EXPECT_EQ(d.g.rng().draws, draws);
        EXPECT_EQ(d.s.hero.currentHp, heroHp);
        EXPECT_EQ(d.s.secondHero.currentHp, secondHp);
    }
}

TEST(DuelFight, SkillsGainOrLoseByTheOpponentsAttitude) {
    // oppAtt is the opponent's attitude: per the case names, above 0 is noble, below 0 is evil,
    // and 0 is neutral; bonus is what the skill gains or loses.
    struct Case { const char* name; const char* skillAtt; int32_t oppAtt; int32_t bonus; const char* second; };
    const Case cases[] = {
        {"dark against noble", "dark", 25, 100,
         "A bonus of 100 has been added to the attack, as the dark skill does extra damage!"},
        {"light against noble", "light", 25, -100, "The attack got weaker (-100) as the light skill does minor damage!"},
        {"dark against evil", "dark", -25, -100, "The attack got weaker (-100) as the dark skill does minor damage!"},
        {"light against evil", "light", -25, 100,
         "A bonus of 100 has been added to the attack, as the light skill does extra damage!"},
        {"against a neutral", "dark", 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Duel d;
        d.s.hero.skills.attitude[1] = c.skillAtt;
        d.s.secondHero.attitude = c.oppAtt;
        d.g.rng().script(duelSkillFactor(1));
        d.g.click(combat.heroSkill);
        // Skill damage 500 + factor 1 + bonus; dark against noble gives 3000 - 601 = 2399.
        EXPECT_EQ(d.s.secondHero.currentHp, 3000 - (500 + 1 + c.bonus));
        // In a duel the skill is paid from current energy: 200 - 50.
        EXPECT_EQ(d.s.hero.currentEnergy, 150);
        EXPECT_EQ(d.g.caption(combat.heroEnergy), "150");
        const auto& log = d.g.lines(combat.log);
        ASSERT_EQ(log.size(), c.second ? 3u : 2u);
        EXPECT_EQ(log[1], "Anns Shadow causes " + std::to_string(501 + c.bonus) +
                              " damage, based on a basic skill damage of 500 and the random factor 1!");
        if (c.second) {
            EXPECT_EQ(log[2], c.second);
        }
        EXPECT_TRUE(d.s.fight.mayAct);  // skills do not use up the action
    }
}

TEST(DuelFight, ASkillWithoutEnoughEnergyDoesNothingAndOneOfNoAttitudeDealsNoDamage) {
    Duel d;
    d.s.hero.currentEnergy = 49;
    // 49 is below the cost of 50, so the skill logs nothing.
    d.g.click(combat.heroSkill);
    EXPECT_TRUE(d.g.lines(combat.log).empty());
    d.s.hero.currentEnergy = 200;
    // A skill of attitude "none" logs one line, deals no damage and costs no energy.
    d.s.hero.skills.attitude[1] = "none";
    d.s.secondHero.attitude = 25;
    d.g.click(combat.heroSkill);
    EXPECT_EQ(d.g.lines(combat.log).size(), 1u);
    EXPECT_EQ(d.s.secondHero.currentHp, 3000);
    EXPECT_EQ(d.s.hero.currentEnergy, 200);
}

TEST(DuelFight, TheWinnerIsNamedAndTheClockRunsOnUnseen) {
    Duel d;
    d.s.secondHero.currentHp = 100;
    d.g.rng().script(theBlowLands());
    d.g.click(combat.heroAttack);
    EXPECT_EQ(d.s.secondHero.currentHp, 0);
    EXPECT_EQ(d.g.caption(combat.opponentHitPoints), "0");
    EXPECT_EQ(d.g.caption(combat.messageLine), "Annhas won the duel!");
    for (auto* n : {combat.opponentEnergyCaption, combat.opponentEnergy}) EXPECT_TRUE(d.g.shown(n)) << n << ": the second hero's energy stays";
    EXPECT_TRUE(d.g.shown(combat.rematch));
    EXPECT_TRUE(d.g.shown(combat.backToMenu));
    EXPECT_FALSE(d.g.shown(combat.endRound));
    // The turn timer keeps running after the win; Back to Menu is what stops it.
    EXPECT_TRUE(d.g.ui().timerEnabled(timers.fightTurn));
    d.g.click(combat.backToMenu);
    EXPECT_TRUE(d.g.shown(menu.newGame));
    EXPECT_FALSE(d.g.shown(combat.backToMenu));
    EXPECT_FALSE(d.g.ui().timerEnabled(timers.fightTurn));
}

// The clock passes the turn without a word: the message line still names
// the hero "Ready?" named ("End Round?" names the next one).
TEST(DuelFight, TheTurnPassesWhenTheClockRunsOut) {
    Duel d;
    const std::string ready = "\"It is time for Ann to choose his path!\"";
    ASSERT_EQ(d.g.caption(combat.messageLine), ready);
    // Each 30 seconds passes the turn and keeps mayAct true, without touching the message line.
    d.g.advance(seconds(30));
    EXPECT_EQ(d.s.fight.turn, 2);
    EXPECT_TRUE(d.s.fight.mayAct);
    EXPECT_EQ(d.g.caption(combat.messageLine), ready);
    d.g.advance(seconds(30));
    EXPECT_EQ(d.s.fight.turn, 1);
    EXPECT_EQ(d.g.caption(combat.messageLine), ready);
}

// Figures past 32 bits: nothing wraps, no damage heals.
TEST(FightArithmetic, HugeFiguresNeverWrapOrHeal) {
    // Each setup pushes one figure to an extreme; whatever the click does, the enemy's hit points
    // must stay within 0..5000.
    struct Case { const char* name; std::function<void(QuestFight&)> setup; const char* button; };
    const Case cases[] = {
        {"assault at empathy 50 000", [](QuestFight& f) { f.s.hero.empathy = 50000; f.roll({theAssaultSucceeds(), assaultBonus(49999)}); }, combat.heroAssault},
        {"assault at the top empathy", [](QuestFight& f) { f.s.hero.empathy = INT32_MAX; f.roll({theAssaultSucceeds(), assaultBonus(INT32_MAX - 1)}); },
         combat.heroAssault},
        {"assault at the lowest empathy", [](QuestFight& f) { f.s.hero.empathy = INT32_MIN; f.roll({assaultRoll(0)}); }, combat.heroAssault},
        {"damage and weapon at the top", [](QuestFight& f) { f.s.hero.damage = f.s.hero.weaponDamage = INT32_MAX; f.roll({theBlowLands()}); },
         combat.heroAttack},
        {"negative damage", [](QuestFight& f) { f.s.hero.damage = -100000; f.roll({theBlowLands()}); }, combat.heroAttack},
        {"negative skill damage", [](QuestFight& f) { f.s.hero.skills.damage[1] = INT32_MIN; f.roll({questSkillFactor(0)}); }, combat.heroSkill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuestFight f;
        c.setup(f);
        f.g.click(c.button);
        EXPECT_LE(f.s.enemy.hp, 5000);
        EXPECT_GE(f.s.enemy.hp, 0);
    }
    QuestFight f;
    f.s.hero.empathy = 50000;
    f.roll({theAssaultSucceeds(), assaultBonus(49999)});
    f.g.click(combat.heroAssault);
    // 50000 x (chance 40 + bonus 49999) exceeds 32 bits; the logged damage stops at INT32_MAX, and
    // adding damage and weapon does not push it past.
    EXPECT_EQ(f.g.lines(combat.log).front(),
              "Ann causes 2147483647 damage with his malicious but successful assault, based on a his Empathy Bonus of "
              "50000!");
    // The product stops at the largest damage before the hero's own damage
    // is added: a damage below 0 takes from that top.
    QuestFight weak;
    weak.s.hero.empathy = 50000;
    weak.s.hero.damage = -1000;
    weak.roll({theAssaultSucceeds(), assaultBonus(49999)});
    weak.g.click(combat.heroAssault);
    EXPECT_EQ(weak.g.lines(combat.log).front(),
              "Ann causes " + std::to_string(INT32_MAX - 1000 + 50) +
                  " damage with his malicious but successful assault, based on a his Empathy Bonus of 50000!");
}

TEST(QuestFightTest, ASkillNumberNamingNoSlotShowsNoNameAndDoesNothing) {
    // 0 and 11 bracket the skill slots, and the rest are extremes; each must leave the caption
    // empty, take no draw and keep the turn.
    for (int32_t bad : {0, 11, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(bad);
        QuestFight f(bad);
        EXPECT_EQ(f.g.caption(combat.heroSkill), "");
        const int32_t energy = f.s.hero.maxEnergy;
        const int draws = f.g.rng().draws;
        f.g.click(combat.heroSkill);
        EXPECT_EQ(f.s.enemy.hp, 5000);
        EXPECT_EQ(f.s.hero.maxEnergy, energy);
        EXPECT_EQ(f.s.fight.turn, 1);
        EXPECT_EQ(f.g.rng().draws, draws);
        EXPECT_TRUE(f.g.sound().played.empty());
    }
}

TEST(FightArithmetic, ReturnRestoresEnergyStoppingAtTheTop) {
    QuestFight f;
    f.s.enemy.hp = 10;
    f.roll({theBlowLands()});
    f.g.click(combat.heroAttack);
    // Set after the win and before returning, so empathy + endurance + 200 overflows 32 bits; the
    // restored energy must stop at INT32_MAX.
    f.s.hero.empathy = INT32_MAX;
    f.s.hero.endurance = INT32_MAX;
    f.g.click(combat.returnFromQuestFight);
    EXPECT_EQ(f.s.hero.maxEnergy, INT32_MAX);
}

TEST(DuelFight, ASecondHerosSkillNumberNamingNoSlotDoesNothing) {
    Duel d;
    d.s.secondHero.skills.activeSlot = 11;
    d.s.fight.turn = 2;
    const int32_t hp = d.s.hero.currentHp, energy = d.s.secondHero.currentEnergy;
    d.g.click(combat.secondHeroSkill);
    EXPECT_EQ(d.s.hero.currentHp, hp);
    EXPECT_EQ(d.s.secondHero.currentEnergy, energy);
    EXPECT_EQ(d.s.fight.turn, 2);
}

TEST(FightArithmetic, ANegativeSkillCostCannotWrapTheEnergy) {
    QuestFight f;
    // 100 - INT32_MIN exceeds 32 bits, so the energy must stop at INT32_MAX rather than wrap.
    f.s.hero.skills.energyCost[1] = INT32_MIN;
    f.s.hero.maxEnergy = 100;
    f.roll({questSkillFactor(0)});
    f.g.click(combat.heroSkill);
    EXPECT_EQ(f.s.hero.maxEnergy, INT32_MAX);
}

TEST(FightArithmetic, TheDuelBonusOfTheLowestAttitude) {
    Duel d;
    d.s.hero.skills.attitude[1] = "light";
    // Against attitude INT32_MIN at level 1, the light skill's bonus stops at INT32_MAX and kills
    // Bo outright.
    d.s.secondHero.attitude = INT32_MIN;
    d.s.secondHero.level = 1;
    d.g.rng().script(duelSkillFactor(1));
    d.g.click(combat.heroSkill);
    EXPECT_EQ(d.g.lines(combat.log).at(2),
              "A bonus of 2147483647 has been added to the attack, as the light skill does extra damage!");
    EXPECT_EQ(d.s.secondHero.currentHp, 0);
}

TEST(FightArithmetic, EnemiesOfTheHighestLevelStayWithinThirtyTwoBits) {
    for (int32_t level : {INT32_MAX, INT32_MIN, 0}) {
        SCOPED_TRACE(level);
        TestGame g;
        g.putHero();
        // Extreme hero figures in city 20; making the enemy and the quests must keep evasion and
        // rewards at or above 0 and the time at 2 minutes or more.
        g.state().hero.level = level;
        g.state().city = 20;
        g.state().hero.agility = INT32_MAX;
        g.state().hero.damage = INT32_MAX;
        g.state().hero.maxHp = INT32_MAX;
        generateQuestEnemy(g.game());
        EXPECT_GE(g.state().enemy.dodgeChance, 0);
        generateQuests(g.game());
        rollQuestRewards(g.game());
        EXPECT_GE(g.state().quests.offer[1].gold, 0);
        EXPECT_GE(g.state().quests.offer[1].exp, 0);
        EXPECT_GE(g.state().quests.offer[1].minutes, 2);
    }
}

// The enemy of a fight quest, made from the hero's level, the city and the
// hero's own damage and hit points. W is damage + weapon damage + pet damage.
struct EnemyCase {
    const char* name;
    int32_t level, city, hp, damage, weaponDamage, petDamage, agility;
    Draws draws;                  // questEnemy
    // Expected enemy level, agility, evasion (dodgeChance), attack (damage) and hit points.
    int32_t enemyLevel, enemyAgility, evasion, attack, hitPoints;
    std::vector<int32_t> ranges;  // the draws' ranges that fit 32 bits, in order
    std::vector<int64_t> wide;    // and those past 32 bits
};

// Also a check of the order and ranges of the enemy's draws.
TEST(EnemyMaking, FollowsTheHerosLevelTheCityAndTheHerosOwnStrength) {
    constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
    const EnemyCase cases[] = {
        // Level 1 in Horizonia, W = 120, 3650 hit points: level 2..4, attack
        // 101..220, hit points 600 + 1825 + 120..600 + 0..100.
        {"a level-1 hero in Horizonia, lowest draws", 1, 1, 3650, 100, 20, 0, 15,
         questEnemy(), 2, 0, 0, 101, 2545, {3, 15, 1, 120, 11, 5, 1, 10}, {}},
        {"a level-1 hero in Horizonia, highest draws", 1, 1, 3650, 100, 20, 0, 15,
         questEnemy({.levelFactor = 2, .agility = 14, .weaponDamage = 119, .hp = 10, .hpWeapon = 4, .lore = 9}),
         4, 14, 4, 220, 3125, {3, 15, 1, 120, 11, 5, 1, 10}, {}},
        // Attack 20 x (20 + 1) + 200 + 500; hit points 50 x 10 + 2500 + 375 x 3
        // + 12000 + 3 x 1000.
        {"a level-20 hero with a pet in city 5", 20, 5, 5001, 300, 45, 30, 40,
         questEnemy({.levelFactor = 1, .agility = 38, .damage = 20, .weaponDamage = 200, .hp = 50, .hpWeapon = 2,
                     .hpCity = 3, .lore = 5}),
         41, 38, 12, 1120, 19125, {3, 40, 100, 375, 600, 5, 5, 10}, {}},
        // Attack 100000 x 21474 + 81647 + 2000 is the top exactly; hit points
        // 208646464 x 10 + 500000 + 100000 x 5 + 60000000 + 19000 stop 7 short.
        {"level 100000 in the last city, up to the top", 100000, 20, 1000000, 90000, 10000, 0, 15,
         questEnemy({.damage = 21473, .weaponDamage = 81647, .hp = 208646464, .hpWeapon = 4, .hpCity = 19}),
         100001, 0, 0, kMax, 2147483640,
         {3, 15, 2000000, 100000, 5, 20, 10}, {10001000000}},
        {"level 100000 in the last city, past the top", 100000, 20, 1000000, 90000, 10000, 0, 15,
         questEnemy({.damage = 21474, .weaponDamage = 81647, .hp = 208646465, .hpWeapon = 4, .hpCity = 19}),
         100001, 0, 0, kMax, kMax,
         {3, 15, 2000000, 100000, 5, 20, 10}, {10001000000}},
        {"the highest level in the last city", kMax, 20, kMax, kMax, 0, 0, kMax,
         questEnemy({.levelFactor = 2, .agility = kMax - 1}), kMax, kMax - 1, 715827882, kMax, kMax,
         {3, kMax, kMax, 5, 20, 10}, {42949672940, 4611686035607257079}},
        {"the lowest level", kMin, 20, 3650, 100, 20, 0, 15,
         questEnemy({.levelFactor = 1}), kMin, 0, 0, kMin + 2000, kMin,
         {3, 15, 0, 120, 5, 20, 10}, {4611685996952551424}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.putHero();
        State& s = g.state();
        s.hero.level = c.level;
        s.city = c.city;
        s.hero.maxHp = c.hp;
        s.hero.damage = c.damage;
        s.hero.weaponDamage = c.weaponDamage;
        // A pet counts only with hasPet set, so a petDamage of 0 means no pet.
        s.hasPet = c.petDamage > 0;
        s.hero.petDamage = c.petDamage;
        s.hero.agility = c.agility;
        // Quest 2 is current, so the enemy takes offer 2's name.
        s.quests.current = 2;
        s.quests.offer[2].enemy = "Rock  Golem";
        // Ranges are cleared so that only the enemy's own draws are recorded, in the order drawn.
        g.rng().ranges.clear();
        g.rng().script(c.draws);
        generateQuestEnemy(g.game());
        // Every scripted draw must have been consumed.
        EXPECT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.rng().ranges, c.ranges);
        EXPECT_EQ(g.rng().wideRanges, c.wide);
        EXPECT_EQ(s.enemy.level, c.enemyLevel);
        EXPECT_EQ(s.enemy.agility, c.enemyAgility);
        EXPECT_EQ(s.enemy.dodgeChance, c.evasion);
        EXPECT_EQ(s.enemy.damage, c.attack);
        EXPECT_EQ(s.enemy.hp, c.hitPoints);
        const auto& box = g.lines(combat.opponentDetails);
        // The details box has 8 lines, of which name, level, hit points and damage are checked.
        ASSERT_EQ(box.size(), 8u);
        EXPECT_EQ(box[0], "Enemy: Rock  Golem");
        EXPECT_EQ(box[1], "Level: " + std::to_string(c.enemyLevel));
        EXPECT_EQ(box[5], "Max. Hitpoints: " + std::to_string(c.hitPoints));
        EXPECT_EQ(box[7], "Damage: " + std::to_string(c.attack));
        EXPECT_EQ(g.caption(combat.opponentHitPoints), std::to_string(c.hitPoints));
    }
}

// After an assault in a duel the message line says what the attacker may
// still do; a killing assault names the winner instead.
struct AssaultReminderCase {
    const char* name;
    bool secondHero;                // hero 2 ("Try Assault" on the right) attacks
    Draws draws;                 // the assault's roll, then its bonus on a success
    int32_t defenderHp, hpAfter;
    bool attackAfter;            // the hero may still act
    const char* message;         // nullptr: the line stays as it was
};

TEST(DuelFight, AnAssaultLeavesItsReminderOnTheMessageLine) {
    // Ann: empathy 30, chance value 30 div 3 + 15 = 25, 350 damage;
    // Bo: empathy 40, chance value 40 div 2 + 15 = 35, 325 damage.
    const AssaultReminderCase cases[] = {
        {"Ann succeeds", false, assaultRoll(25) + assaultBonus(7), 3000, 3000 - (30 * (25 + 7) + 350), false,
         "You can only execute 1 attack each turn."},
        {"Ann fails", false, assaultRoll(26), 3000, 3000, true, nullptr},
        {"Ann's assault kills", false, assaultRoll(25) + assaultBonus(7), 1310, 0, false, "Annhas won the duel!"},
        {"Bo succeeds", true, assaultRoll(35) + assaultBonus(11), 4000, 4000 - (40 * (35 + 11) + 325), false,
         "You can only execute 1 action each turn."},
        {"Bo fails", true, assaultRoll(36), 4000, 4000, true, "This ist not Anns turn!"},
        {"Bo's assault kills", true, assaultRoll(35) + assaultBonus(11), 2165, 0, false, "Bohas won the duel!"},
    };
    // The killing cases set the defender's hit points to exactly the damage: 30 x (25 + 7) + 350 =
    // 1310 and 40 x (35 + 11) + 325 = 2165.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Duel d;
        d.s.hero.empathy = 30;
        d.s.secondHero.empathy = 40;
        if (c.secondHero) d.g.click(combat.endRound);
        // Refers to whichever hero defends, so one check covers both directions.
        int32_t& defender = c.secondHero ? d.s.hero.currentHp : d.s.secondHero.currentHp;
        defender = c.defenderHp;
        d.g.ui().setCaption(combat.messageLine, "before");
        d.g.rng().script(c.draws);
        d.g.click(c.secondHero ? combat.secondHeroAssault : combat.heroAssault);
        EXPECT_TRUE(d.g.rng().scriptDone());
        EXPECT_EQ(defender, c.hpAfter);
        // The hit point caption is checked only when the hit points changed.
        if (c.hpAfter != c.defenderHp) {
            EXPECT_EQ(d.g.caption(c.secondHero ? combat.heroHitPoints : combat.opponentHitPoints), std::to_string(c.hpAfter));
        }
        EXPECT_EQ(d.s.fight.mayAct, c.attackAfter);
        EXPECT_EQ(d.g.caption(combat.messageLine), c.message ? c.message : "before");
    }
}

}  // namespace
}  // namespace mv::test
