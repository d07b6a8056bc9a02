#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;

TEST(StartUp, OpensOnTheMainMenuWithItsStartValues) {
    TestGame g;
    const State& s = g.state();
    EXPECT_EQ(s.BLOCK, 1);
    EXPECT_EQ(s.BLOCK2, 1);
    EXPECT_EQ(s.BLOCK3, 1);
    EXPECT_EQ(s.INDEX3, 1);
    EXPECT_EQ(s.INDEX4, 1);
    EXPECT_EQ(s.ATLEFT, 100);
    EXPECT_EQ(s.SEK, 30);
    EXPECT_EQ(s.SEKTOTAL, 30);
    EXPECT_EQ(s.TURN, 0);
    EXPECT_EQ(g.caption("Label25"), "100");
    EXPECT_EQ(g.caption("Panel1"), "30");
    EXPECT_EQ(g.ui().interval("Timer1"), 1000);
    EXPECT_FALSE(g.ui().timerEnabled("Timer1"));
    EXPECT_TRUE(g.ui().timerEnabled("Timer2"));
    EXPECT_EQ(g.ui().picture("Image1"), "main.bmp");

    for (auto* n : {"Neuer", "Button31", "Button32", "Button159", "Label85", "Image1"}) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : {"ListBox1", "ListBox4", "Panel21", "Button46", "Button67", "ListBox48", "Button203", "Panel19",
                    "Panel1", "Label39"})
        EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.caption("Neuer"), "New Game");
    EXPECT_EQ(g.caption("Button31"), "Load Character");
    EXPECT_EQ(g.caption("Button32"), "Hotseat");
    EXPECT_EQ(g.caption("Button159"), "Mute");
}

TEST(StartUp, FillsTheCityTableHerbCatalogueAndEmptiesTheHerbBag) {
    TestGame g;
    const State& s = g.state();
    EXPECT_EQ(s.CITYNAME[1], "Horizonia");
    EXPECT_EQ(s.CITYNAME[20], "Dimensonia");
    EXPECT_EQ(s.HERB[1], "Colorish Leaves");
    EXPECT_EQ(s.HERBBONUSTYPE[10], "hp");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(s.HERBBAG[i], kEmptySlot);
        EXPECT_EQ(s.POTIONBONUSEMP[i], 0);
    }
    EXPECT_EQ(s.POTIONACTIVE, 0);
    EXPECT_EQ(g.lines("ListBox22").size(), 10u);
    EXPECT_EQ(g.lines("ListBox23").size(), 10u);
}

struct SizeCase {
    const char* name;
    int w, h;          // the size the player drags the window to
    int wantW, wantH;  // the size 100 ms later
};

TEST(WindowSizeGuard, SnapsBackLargerWindowsAndAllowsSmallerOnes) {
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
        g.advance(milliseconds(99));
        EXPECT_EQ(g.ui().width(), c.w);
        g.advance(milliseconds(1));
        EXPECT_EQ(g.ui().width(), c.wantW);
        EXPECT_EQ(g.ui().height(), c.wantH);
    }
}

TEST(Mute, StopsTheSoundNowPlayingAndNothingElse) {
    TestGame g;
    g.click("Button159");  // nothing plays: harmless
    g.game().sound.play("weapon1.wav");
    g.click("Button159");
    EXPECT_EQ(g.sound().stops, 2);
    g.game().sound.play("skill.wav");  // no mute state: the next sound plays
    EXPECT_EQ(g.sound().played.back(), "skill.wav");
    EXPECT_TRUE(g.shown("Button159"));
}

TEST(ScreenSwitching, BackHidesTheStoryScreen) {
    TestGame g;
    for (int i = 39; i <= 48; ++i) g.ui().show("Label" + std::to_string(i));
    g.ui().show("Button44");
    g.ui().show("Button45");
    BACK(g.game());
    for (int i = 39; i <= 48; ++i) EXPECT_FALSE(g.shown("Label" + std::to_string(i)));
    EXPECT_FALSE(g.shown("Button44"));
    EXPECT_FALSE(g.shown("Button45"));
}

TEST(ScreenSwitching, BackToMenuLeavesAFinishedDuelForTheMainMenu) {
    TestGame g;
    for (auto* n : {"Neuer", "Button31", "Button32"}) g.ui().hide(n);
    const char* duel[] = {"Label30", "Label33", "Label38", "Button34", "Button37", "Button40", "Button126",
                          "Button129", "Button57", "ListBox1", "ListBox2", "ListBox3", "ListBox6", "ListBox7",
                          "Label27", "Label28", "Label29", "Panel1"};
    for (auto* n : duel) g.ui().show(n);
    g.ui().timerOn("Timer1");
    g.state().ATTACK = 1;
    BACKTOMENU(g.game());
    for (auto* n : duel) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.ui().timerEnabled("Timer1"));
    EXPECT_EQ(g.state().ATTACK, 0);
    for (auto* n : {"Neuer", "Button31", "Button32"}) EXPECT_TRUE(g.shown(n)) << n;
}

}  // namespace
}  // namespace mv::test
