/*
 * Tests what the game shows and holds right after launch: the main menu with its start values, the
 * city and herb catalogues, the window size guard, the mute button and two screen switches. Each
 * test builds its own TestGame on the virtual clock, so nothing carries from one test to the next.
 * The one exception is a shared MemoryFiles: the mute test hands it from one game to the next to
 * play three runs of the program.
 */
#include "ground/folders.h"
#include "crafting/crafting.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;

TEST(StartUp, OpensOnTheMainMenuWithItsStartValues) {
    TestGame g;
    const State& s = g.state();
    EXPECT_TRUE(s.levelCheckReady);
    EXPECT_TRUE(s.miningCheckReady);
    EXPECT_TRUE(s.herbCheckReady);
    EXPECT_EQ(s.herbs.nextSlot, 1);
    EXPECT_EQ(s.hero.belt.nextSlot, 1);
    EXPECT_EQ(s.pointsLeft, 100);
    EXPECT_EQ(s.fight.secondsLeft, 30);
    EXPECT_EQ(s.fight.turnSeconds, 30);
    EXPECT_EQ(s.fight.turn, 0);
    // The hundred points the design screen starts with are already written into its caption,
    // although that screen is not yet shown.
    EXPECT_EQ(g.caption(design.pointsLeft), "100");
    EXPECT_EQ(g.caption(combat.turnTimeLeft), "30");
    // The fight turn timer is set to one-second ticks but stays off until a fight starts, while
    // the size guard runs from launch.
    EXPECT_EQ(g.ui().interval(timers.fightTurn), 1000);
    EXPECT_FALSE(g.ui().timerEnabled(timers.fightTurn));
    EXPECT_TRUE(g.ui().timerEnabled(timers.windowSizeGuard));
    EXPECT_EQ(g.ui().picture(menu.background), "main.bmp");

    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, always.mute, menu.version, menu.background}) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : {hub.heroSummary, hub.bag, hub.portraitFrame, hub.travel, always.save, battle.log, battle.returnHome, city.overview,
                    combat.turnTimeLeft, story.line1})
        EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.caption(menu.newGame), "New Game");
    EXPECT_EQ(g.caption(menu.loadCharacter), "Load Character");
    EXPECT_EQ(g.caption(menu.hotseat), "Hotseat");
    EXPECT_EQ(g.caption(always.mute), "Mute");
}

TEST(StartUp, HasTheTwentyCitiesFillsTheHerbCatalogueAndEmptiesTheHerbBag) {
    TestGame g;
    const State& s = g.state();
    EXPECT_EQ(g.game().map.name(1), "Horizonia");
    EXPECT_EQ(g.game().map.name(20), "Dimensonia");
    // Ids outside 1 to 20 give the fallback text instead of a city name: 21 lies past the last
    // city, and 0 is the place between cities.
    EXPECT_EQ(g.game().map.name(21, "none"), "none");
    EXPECT_EQ(g.game().map.name(0, "On the road"), "On the road");
    EXPECT_EQ(herbOf(1).name, std::string("Colorish Leaves"));
    EXPECT_EQ(herbOf(10).bonus, std::string("hp"));
    // Herb bag and belt slots are numbered from 1 to 10, so index 0 is never checked.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(s.herbs.bag[i], kEmptySlot);
        EXPECT_EQ(s.hero.belt.bonusEmpathy[i], 0);
    }
    EXPECT_EQ(s.hero.potionEffect.active, EffectState::None);
    EXPECT_EQ(g.lines(alchemist.herbBag).size(), 10u);
    EXPECT_EQ(g.lines(alchemist.potionBelt).size(), 10u);
}

struct SizeCase {
    const char* name;
    int w, h;          // the size the player drags the window to
    int wantW, wantH;  // the size 100 ms later
};

TEST(WindowSizeGuard, SnapsBackLargerWindowsAndAllowsSmallerOnes) {
    // The kept sizes are 500x500 and 600x600. Anything 800 wide or 650 high, even if lower than
    // 600, goes back to 800x600.
    const SizeCase cases[] = {
        {"dragged larger", 900, 700, 800, 600},
        {"made smaller", 500, 500, 500, 500},
        {"only lower, still wide", 800, 500, 800, 600},
        {"only higher", 500, 650, 800, 600},
        {"just narrow enough", 600, 600, 600, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.ui().sizeChangedByUser(c.w, c.h);
        // At 99 ms the dragged width still stands; the guard acts on the next millisecond, so its
        // check falls at exactly 100 ms.
        g.advance(milliseconds(99));
        EXPECT_EQ(g.ui().width(), c.w);
        g.advance(milliseconds(1));
        EXPECT_EQ(g.ui().width(), c.wantW);
        EXPECT_EQ(g.ui().height(), c.wantH);
    }
}

TEST(Mute, StopsTheSoundAndKeepsTheGameSilentUntilPressedAgainAcrossRuns) {
    MemoryFiles files;
    // A settings file that already holds another key shows that the mute flag is added beside it,
    // not written over it.
    files.files[kSettingsFile] = "scale=2\n";
    {
        TestGame g(files);
        EXPECT_FALSE(g.ui().chosen(always.mute));
        g.game().sound.play("weapon1.wav");
        g.click(always.mute);
        EXPECT_EQ(g.sound().stops, 1);
        EXPECT_TRUE(g.ui().chosen(always.mute)) << "pressed in";
        g.game().sound.play("skill.wav");
        EXPECT_EQ(g.sound().played, std::vector<std::string>{"weapon1.wav"}) << "silent while muted";
        EXPECT_TRUE(g.shown(always.mute));
    }
    // The first game is out of scope by now, so the flag is in the file and the next TestGame
    // reads it as a new run would.
    EXPECT_EQ(files.files[kSettingsFile], "scale=2\nmute=1\n") << "remembered beside the scale";
    {
        TestGame g(files);  // the next run
        EXPECT_TRUE(g.ui().chosen(always.mute));
        g.game().sound.play("skill.wav");
        EXPECT_TRUE(g.sound().played.empty());
        g.click(always.mute);
        EXPECT_FALSE(g.ui().chosen(always.mute));
        g.game().sound.play("skill.wav");
        EXPECT_EQ(g.sound().played, std::vector<std::string>{"skill.wav"});
    }
    EXPECT_EQ(files.files[kSettingsFile], "scale=2\nmute=0\n");
    // A third run confirms that unmuting was also saved, not only muting.
    TestGame third(files);
    EXPECT_FALSE(third.ui().chosen(always.mute));
}

TEST(ScreenSwitching, BackHidesTheStoryScreen) {
    TestGame g;
    for (auto* n : kStoryLines) g.ui().show(n);
    g.ui().show(story.enterWorld);
    g.ui().show(story.backToDesign);
    hideStory(g.game());
    for (auto* n : kStoryLines) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(story.enterWorld));
    EXPECT_FALSE(g.shown(story.backToDesign));
}

TEST(ScreenSwitching, BackToMenuLeavesAFinishedDuelForTheMainMenu) {
    TestGame g;
    // The duel screen is built by hand: the menu is hidden, every duel control is shown, the turn
    // timer is on and the hero may act. Back to Menu must undo each of these.
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder}) g.ui().hide(n);
    const char* duel[] = {combat.heroHitPointsCaption, combat.opponentEnergyCaption, combat.messageLine, combat.heroAttack, combat.secondHeroSkill, combat.ready, combat.heroPotions,
                          combat.secondHeroPotions, combat.returnFromQuestFight, hub.heroSummary, combat.opponentDetails, combat.log, combat.heroItems, combat.secondHeroItems,
                          combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.turnTimeLeft};
    for (auto* n : duel) g.ui().show(n);
    g.ui().timerOn(timers.fightTurn);
    g.state().fight.mayAct = true;
    g.ui().show(combat.backToMenu);
    g.click(combat.backToMenu);
    for (auto* n : duel) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(combat.backToMenu));
    EXPECT_FALSE(g.ui().timerEnabled(timers.fightTurn));
    EXPECT_FALSE(g.state().fight.mayAct);
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder}) EXPECT_TRUE(g.shown(n)) << n;
}

}  // namespace
}  // namespace mv::test
