/*
 * Tests the quest board and the quests run from it, on a TestGame whose random numbers are
 * scripted and whose clock is virtual. Helpers such as questBoard, fightReward and leadership
 * build draws that are consumed in the order the board asks for them, so each offer, reward and
 * leadership is known in advance; scriptDone checks that every draw was taken. g.advance moves the
 * virtual clock, and a two-minute quest settles on its 121st second. The tests check the board's
 * text, the order and ranges of its draws, the pay and its cap at INT32_MAX, the notice that
 * reports the pay, and the fight that a fight quest opens.
 */
#include "adventure/adventure.h"
#include "combat/combat.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::seconds;

// A level-1 hero in Horizonia on the hub, empathy 8.
void heroInCity(TestGame& g, int32_t city = 1) {
    // Slot 1 gets a named skill so that the fight tests can read "Firebolt" on the combat screen;
    // showHub comes last so that the hub is drawn with the city just set.
    g.putHero();
    g.state().city = city;
    g.state().hero.skills.name[1] = "Firebolt";
    g.state().hero.skills.damage[1] = 400;
    g.state().hero.skills.energyCost[1] = 50;
    g.state().hero.skills.activeSlot = 1;
    showHub(g.game());
}

// The draws of one known offer for a level-1 hero in city 1:
// 1 "The golden Globe", a Fight against "Raging  Ghoul": 60 gold, 123 experience;
// 2 "A sacred Shrine", a Journey: 50 gold, 50 experience, 0.1 ground leadership;
// 3 "One forbidden Chamber", a Journey: 50 gold, 60 experience.
void scriptOffer(TestGame& g) {
    // The draws are taken quest by quest, first the board (titles, types, enemy), then each
    // quest's reward and its leadership, so a draw moved or dropped shifts every value after it.
    g.rng().script({questBoard(fightQuest(questTitle("The", "golden", "Globe"), "Raging", "Ghoul"),
                               journeyQuest(questTitle("A", "sacred", "Shrine")),
                               journeyQuest(questTitle("One", "forbidden", "Chamber"))),
                    // 50 gold; 9 x 2 + 50 experience; 20 div 2 more gold, 55 more experience
                    fightReward({.exp = 9, .fightGold = 20, .fightExpRange = 3, .fightExp = 55}), noLeadership(1, 6),
                    journeyReward(), leadership(18, 17, Branch::Ground),
                    journeyReward({.exp = 5}), noLeadership(5, 5)});
}

// A failing ASSERT_TRUE in a helper returns from the helper only; the test goes on, and its later
// checks fail as well.
void openBoard(TestGame& g) {
    scriptOffer(g);
    g.click(hub.quests);
    ASSERT_TRUE(g.rng().scriptDone());
}

// The board writes quest 1 into hub.heroSummary and quest 3 into combat.opponentDetails, reusing
// those controls; the enemy line joins adjective and noun with two spaces.
TEST(QuestBoard, ShowsTheThreeOffersAsTheDrawsMadeThem) {
    TestGame g;
    heroInCity(g);
    openBoard(g);
    EXPECT_EQ(g.lines(hub.heroSummary),
              (std::vector<std::string>{"Questname:", "The golden Globe", " ", "Type: Fight", "Enemy: Raging  Ghoul", " ",
                                        "Quest Duration: 2 min.", " ", " ", "Rewards:", "60 Gold", "123 Experience"}));
    EXPECT_EQ(g.lines(quests.quest2Details),
              (std::vector<std::string>{"Questname:", "A sacred Shrine", " ", "Type: Journey", " ",
                                        "Quest Duration: 2 min.", " ", " ", "Rewards:", "50 Gold", "50 Experience",
                                        "0.1 Ground Leadership"}));
    EXPECT_EQ(g.lines(combat.opponentDetails),
              (std::vector<std::string>{"Questname:", "One forbidden Chamber", " ", "Type: Journey", " ",
                                        "Quest Duration: 2 min.", " ", " ", "Rewards:", "50 Gold", "60 Experience"}));
    for (auto* n : {quests.doQuest1, quests.doQuest2, quests.doQuest3, quests.back}) EXPECT_TRUE(g.shown(n)) << n;
    // While the board is up, the hub's own buttons are hidden.
    for (auto* n : {hub.travel, hub.quests, hub.bag, hub.portraitFrame}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.caption(quests.doQuest1), "Do Quest ");
    // Offers are numbered from 1; only quest 2 of the known offer drew a leadership.
    EXPECT_FALSE(g.state().quests.offer[3].grantsLeadership);
    EXPECT_TRUE(g.state().quests.offer[2].grantsLeadership);
    EXPECT_EQ(g.state().quests.offer[2].leadership[1], 0.1);
}

TEST(QuestBoard, ALevelOneHeroInHorizoniaIsOfferedTheSmallestRewards) {
    // Many offers from a seeded generator: every journey pays 50 gold and an
    // even 50..68 experience, every fight 50..74 gold and 50..135.
    TestGame g(5);
    heroInCity(g);
    for (int round = 0; round < 200; ++round) {
        generateQuests(g.game());
        rollQuestRewards(g.game());
        const State& s = g.state();
        // Any kind other than "Journey" is checked as a fight.
        const std::pair<const T255*, std::pair<i32, i32>> quests[] = {
            {&s.quests.offer[1].kind, {s.quests.offer[1].gold, s.quests.offer[1].exp}},
            {&s.quests.offer[2].kind, {s.quests.offer[2].gold, s.quests.offer[2].exp}},
            {&s.quests.offer[3].kind, {s.quests.offer[3].gold, s.quests.offer[3].exp}}};
        for (const auto& [type, reward] : quests) {
            const auto [gold, exp] = reward;
            if (*type == "Journey") {
                EXPECT_EQ(gold, 50);
                EXPECT_GE(exp, 50);
                EXPECT_LE(exp, 68);
                EXPECT_EQ(exp % 2, 0);
            } else {
                EXPECT_GE(gold, 50);
                EXPECT_LE(gold, 74);
                EXPECT_GE(exp, 50);
                EXPECT_LE(exp, 135);
            }
        }
        // At level 1 the duration draw has a range of 1, so the length is (0 + 1) div 2 + 2 = 2
        // minutes.
        EXPECT_EQ(s.quests.offer[1].minutes, 2);
    }
}

// The board shows the same lines on a second visit and after the city changes, so the stored offer
// is shown again and not rolled anew.
TEST(QuestBoard, TheOfferStaysAcrossVisitsAndJourneysUntilAQuestEnds) {
    TestGame g;
    heroInCity(g);
    openBoard(g);
    const auto before = g.lines(hub.heroSummary);
    g.click(quests.back);
    EXPECT_TRUE(g.shown(hub.heroSummary));
    EXPECT_TRUE(g.shown(hub.travel));
    g.click(hub.quests);
    EXPECT_EQ(g.lines(hub.heroSummary), before);
    g.state().city = 4;  // travelling on keeps the offer and its rewards
    g.click(quests.back);
    g.click(hub.quests);
    EXPECT_EQ(g.lines(hub.heroSummary), before);
}

// The test pins both spellings of the caption: "Remaining" at the start and "remaining" once the
// clock has ticked.
TEST(Quest, AJourneyCountsDownAndPaysOnTheTickAfterZero) {
    TestGame g;
    heroInCity(g);
    openBoard(g);
    g.click(quests.doQuest2);
    for (auto* n : {quests.doQuest1, quests.doQuest2, quests.back, quests.quest2Details}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.shown(travel.timeRemaining));
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time Remaining: 2:00");
    EXPECT_TRUE(g.state().inQuestOrDungeon);
    g.advance(seconds(1));
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 1:59");
    g.advance(seconds(119));
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 0:00");
    EXPECT_EQ(g.state().gold, 0);
    // At 0:00 nothing is paid yet; the pay comes one second later.
    g.advance(seconds(1));  // tick 121 settles it
    EXPECT_EQ(g.state().gold, 50);
    EXPECT_EQ(g.state().hero.exp, 50);
    EXPECT_DOUBLE_EQ(g.state().leadership.ground, 0.1);
    EXPECT_FALSE(g.state().inQuestOrDungeon);
    EXPECT_FALSE(g.shown(travel.timeRemaining));
    EXPECT_TRUE(g.shown(quests.back));
    // After the pay offerRolled is set and the quest timer is off, so ten more seconds pay nothing
    // more.
    EXPECT_TRUE(g.state().quests.offerRolled);
    EXPECT_FALSE(g.ui().timerEnabled(timers.quest));
    g.advance(seconds(10));
    EXPECT_EQ(g.state().gold, 50);  // paid once
}

TEST(Quest, PaysThePetsExperienceBonusToo) {
    TestGame g;
    heroInCity(g);
    g.state().petExpBonus = 7;
    openBoard(g);
    g.click(quests.doQuest3);
    g.advance(seconds(121));
    // 67 = quest 3's 60 experience + the pet's 7.
    EXPECT_EQ(g.state().hero.exp, 67);
}

// A quest's leadership goes to the branch the board names, on the board, in
// the notice and in the pay, and to no other branch.
TEST(Quest, PaysItsLeadershipToTheBranchItNames) {
    // paid points at the Leadership field that should receive the 0.1; every other branch must
    // stay at 0.0.
    struct Case {
        const char* name;
        Branch branch;
        const char* line;
        double Leadership::*paid;
    };
    const Case cases[] = {
        {"ground", Branch::Ground, "0.1 Ground Leadership", &Leadership::ground},
        {"range", Branch::Range, "0.1 Range Leadership", &Leadership::range},
        {"cavalry", Branch::Cavalry, "0.1 Cavalry Leadership", &Leadership::cavalry},
        {"air", Branch::Air, "0.1 Air Leadership", &Leadership::air},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        heroInCity(g);
        // The script of scriptOffer, except that quest 2's leadership goes to the case's branch.
        g.rng().script({questBoard(fightQuest(questTitle("The", "golden", "Globe"), "Raging", "Ghoul"),
                                   journeyQuest(questTitle("A", "sacred", "Shrine")),
                                   journeyQuest(questTitle("One", "forbidden", "Chamber"))),
                        fightReward({.exp = 9, .fightGold = 20, .fightExpRange = 3, .fightExp = 55}), noLeadership(1, 6),
                        journeyReward(), leadership(18, 17, c.branch),
                        journeyReward({.exp = 5}), noLeadership(5, 5)});
        g.click(hub.quests);
        ASSERT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.lines(quests.quest2Details).back(), c.line);
        g.click(quests.doQuest2);
        g.advance(seconds(121));
        // The notice lists experience, then gold, then the leadership line exactly as the board
        // wrote it.
        EXPECT_EQ(g.caption(always.notice), std::string("Quest done: +50 experience, +50 gold, +") + c.line);
        const Leadership& l = g.state().leadership;
        for (double Leadership::*branch : {&Leadership::ground, &Leadership::range, &Leadership::cavalry, &Leadership::air})
            EXPECT_DOUBLE_EQ(l.*branch, branch == c.paid ? 0.1 : 0.0);
    }
}

// The words the tests' quest draws name (tests/draws.h) are the board's own:
// every word, drawn by its place in the tests' lists, is the word the board
// writes.
TEST(QuestBoard, TheTestsDrawTheBoardsOwnWords) {
    using namespace draws_detail;
    // The openings are indexed by i mod 10 and the adjectives and nouns by i mod 15, but the enemy
    // lists by i itself, so they must hold at least 20 words.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        TestGame g;
        heroInCity(g);
        const std::string opening = kQuestOpenings[i % 10], adjective = kQuestAdjectives[i % 15],
                          noun = kQuestNouns[i % 15], enemyAdjective = kEnemyAdjectives[i], enemyNoun = kEnemyNouns[i];
        const QuestOffer journey = journeyQuest(questTitle("The", "golden", "Globe"));
        // Only generateQuests runs, so no reward draws are scripted.
        g.rng().script(questBoard(fightQuest(questTitle(opening, adjective, noun), enemyAdjective, enemyNoun), journey,
                                  journey));
        generateQuests(g.game());
        ASSERT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.state().quests.offer[1].title.str(), opening + " " + adjective + " " + noun);
        EXPECT_EQ(g.state().quests.offer[1].enemy.str(), enemyAdjective + "  " + enemyNoun);
    }
}

TEST(Quest, AFightQuestOpensTheCombatScreenAgainstItsEnemy) {
    TestGame g;
    heroInCity(g);
    openBoard(g);
    g.click(quests.doQuest1);
    g.advance(seconds(120));
    // The enemy's draws are scripted just before second 121, the tick that opens the fight.
    g.rng().script(questEnemy({.lore = 3}));  // level 2, agility 0, the lowest values; the fourth line of lore
    g.advance(seconds(1));
    EXPECT_EQ(g.sound().played.back(), "weapon1.wav");
    EXPECT_TRUE(g.state().inQuestOrDungeon);
    const State& s = g.state();
    // The hero's damage with the weapon enters the enemy's hit points once, at multiplier 1.
    const int32_t w = s.hero.damage + s.hero.weaponDamage;
    EXPECT_EQ(s.enemy.level, 2);
    // 1 × (0 + 1) + 0 + 100 = 101, the same as the "Damage: 101" line below.
    EXPECT_EQ(s.enemy.damage, 1 * (0 + 1) + 0 + 100);
    EXPECT_EQ(s.enemy.hp, 0 + s.hero.maxHp / 2 + w * 1 + 600 + 0);
    EXPECT_EQ(g.lines(combat.opponentDetails),
              (std::vector<std::string>{"Enemy: Raging  Ghoul", "Level: 2", " ", "This enemy is not the smartest.", " ",
                                        "Max. Hitpoints: " + std::to_string(s.enemy.hp), " ", "Damage: 101"}));
    EXPECT_EQ(g.caption(combat.opponentHitPoints), std::to_string(s.enemy.hp));
    EXPECT_EQ(g.caption(combat.heroHitPoints), std::to_string(s.hero.maxHp));
    EXPECT_EQ(g.caption(combat.heroSkill), "Firebolt");
    EXPECT_EQ(g.caption(combat.turnTimeLeft), "Time remaining: 30");
    for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.log, combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.ready, combat.messageLine,
                    combat.turnTimeLeft, combat.heroItems})
        EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : {combat.secondHeroItems, travel.timeRemaining, combat.opponentEnergyCaption, combat.opponentEnergy, combat.secondHeroAttack, combat.endRound}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.lines(combat.heroItems).size(), 10u);
    EXPECT_EQ(g.lines(hub.heroSummary).front(), "Ann Lee");
}

// Quest 1 of an offer, rolled for a hero of some level in some city; quests 2
// and 3 are journeys whose draws are all 0.
struct RollCase {
    const char* name;
    int32_t level, city;
    bool fight;
    int32_t durationDraw;
    std::vector<int32_t> rewardDraws;  // gold, experience[, inner gold, outer gold, inner and outer experience]
    int32_t minutes, gold, exp;
    std::vector<int32_t> ranges;       // of the duration and reward draws of quest 1
};

// A check of the order and ranges of the board's draws: quest 1's duration
// and reward draws are bare numbers, and the ranges they come at are checked.
TEST(QuestBoard, DurationsAndRewardsFollowTheLevelAndTheCity) {
    // For the level-9 fight: (3 + 1) div 2 + 2 = 4 minutes; gold 8 × 4 + 50 + 57 div 2 = 110;
    // experience 89 × 8 + 50 + 129 = 891. The ranges grow with the level: duration and gold level,
    // experience level × 10. At level 200 million, 199999999 × 4 + 50 and 1999999999 × 8 pass 32
    // bits, so both are held at INT32_MAX.
    constexpr int32_t kMax = INT32_MAX;
    const RollCase cases[] = {
        {"a level-1 journey in Horizonia", 1, 1, false, 0, {0, 9, 0, 0}, 2, 50, 68, {1, 1, 10, 18, 100}},
        {"a level-1 fight in Horizonia, highest draws", 1, 1, true, 0, {0, 9, 0, 49, 9, 67, 0, 0}, 2, 74, 135,
         {1, 1, 10, 1, 50, 10, 68, 18, 100}},
        // (7 + 1) div 2 + 2 minutes; 5 x 4 + 50 gold; 33 x 8 + 50 experience.
        {"a level-9 journey in city 4", 9, 4, false, 7, {5, 33, 0, 0}, 6, 70, 314, {9, 9, 90, 18, 100}},
        // Gold 8 x 4 + 50 + 57 div 2; experience 89 x 8 + 50 + 129.
        {"a level-9 fight in city 4", 9, 4, true, 3, {8, 89, 2, 57, 10, 129, 0, 0}, 4, 110, 891,
         {9, 9, 90, 9, 58, 90, 130, 18, 100}},
        {"level 200 million in the last city, past the top", 200000000, 20, false, 199999999,
         {199999999, 1999999999, 0, 0}, 100000002, kMax, kMax, {200000000, 200000000, 2000000000, 18, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        heroInCity(g, c.city);
        g.state().hero.level = c.level;
        QuestOffer firstOffer = c.fight ? fightQuest(questTitle("The", "golden", "Globe"), "Raging", "Ghoul")
                                   : journeyQuest(questTitle("The", "golden", "Globe"));
        // Quest 1's duration is replaced by a bare value, so its range is read from the log and
        // not checked by the script.
        firstOffer.duration = Draws{c.durationDraw, 0, "quest 1's duration, bare"};
        g.rng().script(questBoard(firstOffer, journeyQuest(questTitle("A", "sacred", "Shrine")),
                                  journeyQuest(questTitle("One", "forbidden", "Chamber"))));
        // The reward draws go in bare, one at a time, between the board's draws and those of
        // quests 2 and 3.
        for (int32_t v : c.rewardDraws) g.rng().scriptBare({v});
        g.rng().script({journeyReward(), noLeadership(), journeyReward(), noLeadership()});  // quests 2 and 3
        // The log is cleared so that its indices count from this click.
        g.rng().ranges.clear();
        g.click(hub.quests);
        ASSERT_TRUE(g.rng().scriptDone());

        // The duration range sits at index 12 for a journey and 14 for a fight; the three ranges
        // after it are not compared, and the reward ranges follow them.
        const size_t first = c.fight ? 14 : 12;  // after titles, types and the enemy
        const auto& ranges = g.rng().ranges;
        ASSERT_GE(ranges.size(), first + 3 + c.rewardDraws.size());
        std::vector<int32_t> seen{ranges[first]};
        seen.insert(seen.end(), ranges.begin() + static_cast<std::ptrdiff_t>(first + 3),
                    ranges.begin() + static_cast<std::ptrdiff_t>(first + 3 + c.rewardDraws.size()));
        EXPECT_EQ(seen, c.ranges);
        EXPECT_TRUE(g.rng().wideRanges.empty());

        EXPECT_EQ(g.state().quests.offer[1].minutes, c.minutes);
        EXPECT_EQ(g.state().quests.offer[1].gold, c.gold);
        EXPECT_EQ(g.state().quests.offer[1].exp, c.exp);
        const auto& box = g.lines(hub.heroSummary);
        // A fight's box has an extra "Enemy:" line, which moves the duration line from 5 to 6.
        ASSERT_EQ(box.size(), c.fight ? 12u : 11u);
        EXPECT_EQ(box[c.fight ? 6 : 5], "Quest Duration: " + std::to_string(c.minutes) + " min.");
        EXPECT_EQ(box[box.size() - 2], std::to_string(c.gold) + " Gold");
        EXPECT_EQ(box.back(), std::to_string(c.exp) + " Experience");
    }
}

// A quest's pay-out on a purse or an experience near the top of 32 bits.
struct PayCase {
    const char* name;
    int32_t gold, exp, petExp;
    int32_t goldAfter, expAfter;
};

// Quest 3 pays 50 gold and 60 experience, plus the pet's bonus: kMax − 50 + 50 reaches the top
// exactly, kMax − 10 + 50 is held at it, and kMax − 100 + 60 + 50 is held at kMax.
TEST(Quest, PayOutStopsAtTheTop) {
    constexpr int32_t kMax = INT32_MAX;
    // Quest 3 of the known offer: a journey of 50 gold and 60 experience.
    const PayCase cases[] = {
        {"far from the top", 100, 1000, 7, 150, 1067},
        {"gold reaching the top", kMax - 50, 0, 0, kMax, 60},
        {"gold past the top", kMax - 10, 0, 0, kMax, 60},
        {"experience reaching the top", 0, kMax - 60, 0, 50, kMax},
        {"experience past the top", 0, kMax - 30, 0, 50, kMax},
        {"the pet's bonus taking it past the top", 0, kMax - 100, 50, 50, kMax},
        {"the pet's bonus at the top", 0, 0, kMax, 50, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        heroInCity(g);
        State& s = g.state();
        s.gold = c.gold;
        s.hero.exp = c.exp;
        s.petExpBonus = c.petExp;
        openBoard(g);
        g.click(quests.doQuest3);
        g.advance(seconds(121));
        EXPECT_FALSE(s.inQuestOrDungeon);
        EXPECT_EQ(s.gold, c.goldAfter);
        EXPECT_EQ(s.hero.exp, c.expAfter);
    }
}

// The notice is still up at 7 seconds and gone at 8, and its fade timer is off by then.
TEST(Quest, AJourneysPayIsToldOnTheBoardWithoutABoxAndFades) {
    TestGame g;
    heroInCity(g);
    openBoard(g);
    g.click(quests.doQuest2);
    g.advance(seconds(121));
    EXPECT_TRUE(g.shown(always.notice));
    EXPECT_EQ(g.caption(always.notice), "Quest done: +50 experience, +50 gold, +0.1 Ground Leadership");
    EXPECT_TRUE(g.messages().empty());
    g.advance(seconds(7));
    EXPECT_TRUE(g.shown(always.notice));
    g.advance(seconds(1));
    EXPECT_FALSE(g.shown(always.notice)) << "eight seconds after the pay";
    EXPECT_FALSE(g.ui().timerEnabled(timers.noticeFade));


    // Or it goes with its screen: the hub has its own line there.
    TestGame back;
    heroInCity(back);
    openBoard(back);
    back.click(quests.doQuest3);
    back.advance(seconds(121));
    // Quest 3 draws no leadership, so the notice ends after the gold.
    EXPECT_EQ(back.caption(always.notice), "Quest done: +60 experience, +50 gold");
    back.advance(seconds(3));
    back.click(quests.back);
    // Leaving the board three seconds into the notice hides it within half a second, and the hub's
    // status line shows.
    back.advance(std::chrono::milliseconds(500));
    EXPECT_FALSE(back.shown(always.notice));
    EXPECT_TRUE(back.shown(hub.status));
}

TEST(QuestFight, ReturnTellsWhatTheQuestPaidOrThatItFailed) {
    struct Case {
        const char* name;
        bool win;
        const char* told;
    };
    const Case cases[] = {{"won", true, "Quest done: +123 experience, +60 gold"}, {"lost", false, "Quest failed: nothing is paid."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        heroInCity(g);
        openBoard(g);
        g.click(quests.doQuest1);
        g.advance(seconds(121));
        g.click(combat.ready);
        State& s = g.state();
        // A win needs one landed blow on 1 hit point; a loss gives the enemy far more than a blow
        // takes and leaves the hero at 1, so the enemy's answer a second later ends it.
        if (c.win) {
            s.enemy.hp = 1;
        } else {
            s.enemy.hp = 1000000;
            s.hero.currentHp = 1;
        }
        g.rng().script(theBlowLands());
        g.click(combat.heroAttack);
        if (!c.win) {
            g.rng().script(noDodge());  // and so does the enemy's answer
            g.advance(seconds(1));
        }
        // The gold is read before the return, and the difference is taken after it, so the fight
        // quest's 60 gold are counted only when paid on returning.
        const int32_t gold = s.gold;
        g.click(combat.returnFromQuestFight);
        EXPECT_EQ(g.caption(always.notice), c.told);
        EXPECT_TRUE(g.shown(always.notice));
        EXPECT_TRUE(g.messages().empty());
        EXPECT_EQ(s.gold - gold, c.win ? 60 : 0);
    }
}

TEST(QuestFight, OpensWithAnEmptyMessageLineAndTheEnemysAnswerEndsTheReminder) {
    TestGame g;
    heroInCity(g);
    openBoard(g);
    g.click(quests.doQuest1);
    g.advance(seconds(121));
    g.click(combat.ready);
    State& s = g.state();
    s.enemy.hp = 1000000;
    g.rng().script(theBlowLands());
    g.click(combat.heroAttack);
    // The hero's attack leaves a reminder on the message line; the enemy's answer one second later
    // clears it and moves the fight to turn 1.
    EXPECT_EQ(g.caption(combat.messageLine), "This ist not Anns turn!");
    g.rng().script(theHeroDodges());
    g.advance(seconds(1));
    EXPECT_EQ(s.fight.turn, 1);
    EXPECT_EQ(g.caption(combat.messageLine), "") << "the enemy has answered";

    // Lost: the outcome stays on this fight's line, and not on the next one's.
    s.hero.currentHp = 1;
    g.rng().script(theBlowLands());
    g.click(combat.heroAttack);
    g.rng().script(noDodge());
    g.advance(seconds(1));
    EXPECT_EQ(g.caption(combat.messageLine), "Ann failed to achieve victory.");
    // The return rolls a new offer, so its draws are scripted before it, giving another fight as
    // quest 1 and showing that the new fight opens with an empty line.
    scriptOffer(g);  // quest 1 of the new offer is a fight again
    g.click(combat.returnFromQuestFight);
    g.click(quests.doQuest1);
    g.advance(seconds(121));
    ASSERT_TRUE(g.shown(combat.ready));
    EXPECT_EQ(g.caption(combat.messageLine), "");
}

}  // namespace
}  // namespace mv::test
