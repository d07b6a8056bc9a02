// The ways back to the main menu: from the character design and from the
// hub, asking the close question first where there is progress, and leaving
// no clock of the hero running under the menu.
#include <set>

#include "core/savefile.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

const char* const kMainMenu[] = {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder};

// The timers that run now, by name.
std::set<std::string> running(TestGame& g) {
    std::set<std::string> on;
    for (ControlId i = 0; i < g.ui().count(); ++i) {
        const ControlState& c = g.ui().control(i);
        if (c.spec->kind == Kind::Timer && c.timerOn) on.insert(c.spec->name);
    }
    return on;
}

// What runs in a game just started: the clocks a menu may have under it.
std::set<std::string> atStart() {
    TestGame fresh;
    return running(fresh);
}

// Every control the player sees, by name.
std::set<std::string> seen(TestGame& g) {
    std::set<std::string> out;
    for (ControlId i = 0; i < g.ui().count(); ++i)
        if (g.ui().control(i).spec->kind != Kind::Timer && g.ui().shown(i)) out.insert(g.ui().control(i).spec->name);
    return out;
}

TEST(DesignScreen, EscapeAndMenuLeadBackToTheMainMenu) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "Escape" : "\"Menu\"");
        TestGame g;
        const auto menuSeen = seen(g);
        g.click(menu.newGame);
        EXPECT_TRUE(g.shown(design.backToMenu));
        if (key) g.escape();
        else g.click(design.backToMenu);
        EXPECT_EQ(seen(g), menuSeen);
        EXPECT_TRUE(g.questions().empty());
        // And in again, with the choices as they were.
        g.click(menu.newGame);
        EXPECT_TRUE(g.shown(design.generateCharacter));
    }
}

TEST(DesignScreen, BackFromAGeneratedHerosStoryToTheMenuStopsHisClocks) {
    TestGame g;
    g.click(menu.newGame);
    g.completeDesign();
    g.click(design.generateCharacter);
    ASSERT_TRUE(g.ui().timerEnabled(timers.income));
    g.click(story.backToDesign);
    g.escape();
    for (auto* n : kMainMenu) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_EQ(running(g), atStart());
    EXPECT_TRUE(g.close()) << "the hero was saved by Generate: closing asks nothing";
    EXPECT_TRUE(g.questions().empty());
}

// A hero on the hub of Horizonia whose income and level watcher run, with
// gold earned since his last save.
void onHubWithProgress(TestGame& g) {
    g.click(menu.newGame);
    g.completeDesign();
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    g.state().city = 1;
    showHub(g.game());
    ASSERT_TRUE(g.questions().empty());
    g.state().gold = 500;
    ASSERT_TRUE(unsavedProgress(g.game()));
}

TEST(HubMenu, AsksTheCloseQuestionAndLeavesForTheMenuAsANewStartWould) {
    struct Case {
        const char* name;
        bool key;  // Escape rather than "Menu"
        const char* answer;
        bool leaves;
        bool saved;
    };
    const Case cases[] = {
        {"Menu, saved", false, "Save", true, true},
        {"Menu, not saved", false, "Don't save", true, false},
        {"Menu, cancelled", false, "Cancel", false, false},
        {"Escape, saved", true, "Save", true, true},
        {"Escape, the box escaped", true, "Escape", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        onHubWithProgress(g);
        // A potion works: one more clock of the hero.
        g.ui().timerOn(timers.heroPotionEnd);
        const auto hubClocks = running(g);
        const std::string before = g.files().files[kSaveFile];
        g.answer({c.answer});
        if (c.key) g.escape();
        else g.click(hub.menu);
        ASSERT_EQ(g.questions().size(), 1u);
        EXPECT_EQ(g.questions()[0].text, "Save before you go?");
        EXPECT_EQ(g.files().files[kSaveFile] != before, c.saved);
        if (!c.leaves) {
            EXPECT_TRUE(g.shown(hub.travel));
            EXPECT_TRUE(g.shown(hub.menu));
            EXPECT_EQ(running(g), hubClocks);
            continue;
        }
        for (auto* n : kMainMenu) EXPECT_TRUE(g.shown(n)) << n;
        for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
        for (auto* n : {hub.menu, hub.status, hub.heroSummary, hub.bag, hub.portraitFrame, always.save}) EXPECT_FALSE(g.shown(n)) << n;
        EXPECT_EQ(g.ui().picture(menu.background), "main.bmp");
        EXPECT_EQ(running(g), atStart());
        // Nothing of the hero goes on under the menu: no income, no level.
        g.state().hero.exp = 5000;
        const int32_t gold = g.state().gold;
        g.advance(minutes(20));
        EXPECT_EQ(g.state().gold, gold);
        EXPECT_EQ(g.state().hero.level, 1);
        EXPECT_TRUE(g.messages().empty());
        EXPECT_TRUE(g.close()) << "closing from the menu asks nothing more";
        EXPECT_EQ(g.questions().size(), 1u);
    }
}

TEST(HubMenu, WithoutProgressLeavesAtOnceAndTheMenuLeadsIntoTheGameAgain) {
    TestGame g;
    g.click(menu.newGame);
    g.completeDesign();
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    g.click(hub.menu);
    EXPECT_TRUE(g.questions().empty());
    ASSERT_TRUE(g.shown(menu.loadCharacter));
    g.click(menu.loadCharacter);
    EXPECT_TRUE(g.shown(hub.travel));
    EXPECT_TRUE(g.shown(hub.menu));
    EXPECT_TRUE(g.ui().timerEnabled(timers.levelWatch));
    EXPECT_TRUE(g.ui().timerEnabled(timers.income));
    g.escape();
    g.click(menu.hotseat);
    EXPECT_TRUE(g.shown(combat.startDuel));
    g.click(combat.backFromDuelSetup);
    g.click(menu.newGame);
    EXPECT_TRUE(g.shown(design.generateCharacter));
}

TEST(HubMenu, GoesWithTheHubToEveryFacilityAndComesBackWithIt) {
    TestGame g;
    g.enterWorld(4);  // a city with every facility
    for (auto* door : kHubButtons) {
        SCOPED_TRACE(door);
        if (!g.shown(door)) continue;
        g.click(door);
        EXPECT_FALSE(g.shown(hub.menu));
        g.escape();
        if (!g.shown(hub.travel)) g.escape();  // the base's screens lie two deep
        EXPECT_TRUE(g.shown(hub.menu));
    }
}

// The folder line opens the player's folder in the file manager; a desktop
// without one is told where the folder is.
TEST(MainMenu, TheFolderLineOpensTheFolder) {
    TestGame g;
    EXPECT_EQ(g.ui().tip(menu.playerFolder), "Open this folder");
    g.click(menu.playerFolder);
    EXPECT_EQ(g.clock().openedFolders, std::vector<std::string>{kPlayerFolder});
    EXPECT_TRUE(g.messages().empty());
    g.clock().foldersOpen = false;
    g.click(menu.playerFolder);
    EXPECT_EQ(g.messages(), std::vector<std::string>{"Your Moravelle directory is " + std::string(kPlayerFolder) +
                                                     "\nNo file manager could be opened to show it."});
}

}  // namespace
}  // namespace mv::test
