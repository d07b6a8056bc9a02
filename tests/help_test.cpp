// The help sheet and what a screen reader is given: F1 and the "?" open the
// README's "How to play" over any screen, the game goes on beneath it, the
// player's clicks do not reach the screen under it, and Escape closes it
// before it leaves any screen; every picture says what it shows.
#include <fstream>
#include <sstream>

#include "core/help.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::seconds;

// The README's section, read here by other means than the build's.
std::string readmeSection(const std::string& heading) {
    std::ifstream in(std::string(MORAVELLE_SOURCE_DIR) + "/README.md");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const auto start = text.find("\n" + heading + "\n");
    if (start == std::string::npos) return {};
    const auto end = text.find("\n## ", start + 1);
    return text.substr(start + 1, end - start - 1);
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

TEST(HelpText, IsTheReadmesHowToPlayWithTheKeysAndNothingAfterIt) {
    const std::string section = readmeSection("## How to play");
    ASSERT_FALSE(section.empty()) << "the README has no \"## How to play\"";
    const std::string help(howToPlay());
    EXPECT_EQ(trimmed(help), trimmed(section));
    // The steps, the keys' paragraph and its F1, and no developers' part.
    for (const char* part : {"**New Game**", "Tab and Shift+Tab", "Escape leaves a screen", "F1"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    for (const char* after : {"Where your files live", "For developers"})
        EXPECT_EQ(help.find(after), std::string::npos) << after;
}

// A screen to open the help on, and a control that shows it is still there.
struct Screen {
    const char* name;
    std::function<void(TestGame&)> reach;
    const char* mark;
};

const Screen kScreens[] = {
    {"main menu", [](TestGame&) {}, menu.newGame},
    {"character design", [](TestGame& g) { g.click(menu.newGame); }, design.generateCharacter},
    {"hub", [](TestGame& g) { g.enterWorld(4); }, hub.menu},
    {"travel", [](TestGame& g) { g.enterWorld(4); g.click(hub.travel); }, travel.back},
};

TEST(HelpSheet, F1AndTheQuestionMarkOpenItOnEveryScreenAndEscapeClosesItAndNoMore) {
    for (const auto& s : kScreens)
        for (bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (byKey ? ", F1" : ", \"?\""));
            TestGame g;
            s.reach(g);
            ASSERT_TRUE(g.shown(always.help));
            if (byKey) g.ui().helpKeyPressed();
            else g.click(always.help);
            ASSERT_TRUE(g.ui().helpOpen());
            EXPECT_EQ(g.ui().helpText(), std::string(howToPlay()));
            // Pressed again, it stays one sheet.
            g.ui().helpKeyPressed();
            EXPECT_TRUE(g.ui().helpOpen());
            g.escape();
            EXPECT_FALSE(g.ui().helpOpen());
            // That Escape closed the sheet only: the screen is still there,
            // and the next Escape is the screen's own again.
            EXPECT_TRUE(g.shown(s.mark)) << s.mark;
            EXPECT_TRUE(g.messages().empty()) << g.messages().front();
        }
}

TEST(HelpSheet, TheGameGoesOnBeneathItButTheScreenTakesNoInput) {
    TestGame g;
    g.enterWorld(4);
    g.click(hub.travel);
    g.click(travel.city1);
    ASSERT_TRUE(g.ui().timerEnabled(timers.journey));
    const int32_t exp = g.state().hero.exp;
    g.ui().helpKeyPressed();
    // The journey runs its whole minute under the sheet, and ends.
    g.advance(seconds(61));
    EXPECT_FALSE(g.ui().timerEnabled(timers.journey));
    EXPECT_EQ(g.state().hero.exp, exp + 60);
    EXPECT_TRUE(g.ui().helpOpen());
    // The travel screen is back beneath it, but a click, a line or a text
    // does not reach it while the sheet covers it.
    ASSERT_TRUE(g.shown(travel.back));
    EXPECT_FALSE(g.ui().click(travel.back));
    g.ui().typeText(travel.minutes, "3");
    EXPECT_EQ(g.ui().text(travel.minutes), "10");
    EXPECT_TRUE(g.shown(travel.back));
    g.escape();
    EXPECT_TRUE(g.ui().click(travel.back));
    EXPECT_TRUE(g.shown(hub.travel));
}

// Every picture shown on these screens says what it shows.
void expectPicturesDescribed(TestGame& g) {
    const Window& ui = g.ui();
    int pictures = 0;
    for (ControlId i = 0; i < ui.count(); ++i) {
        const ControlState& c = ui.control(i);
        if (c.spec->kind != Kind::Picture || !ui.shown(i)) continue;
        ++pictures;
        EXPECT_FALSE(c.description.empty()) << c.spec->name << " showing " << c.picture << " has no description";
    }
    EXPECT_GT(pictures, 0) << "no picture is shown";
}

TEST(PictureDescriptions, EveryShownPictureOfEveryScreenSaysWhatItShows) {
    {
        TestGame menuAndDesign;
        SCOPED_TRACE("main menu");
        expectPicturesDescribed(menuAndDesign);
        EXPECT_EQ(menuAndDesign.ui().description(menu.background), "The land of Moravelle");
        menuAndDesign.click(menu.newGame);
        SCOPED_TRACE("character design");
        expectPicturesDescribed(menuAndDesign);
        EXPECT_EQ(menuAndDesign.ui().description(design.avatar), "Your hero");
    }
    TestGame g;
    const int city = 4;
    g.game().map = everyFacilityEverywhere();
    g.enterWorld(city);
    const std::string atHub = "The city of " + g.game().map.name(city);
    {
        SCOPED_TRACE("hub");
        expectPicturesDescribed(g);
        EXPECT_EQ(g.ui().description(menu.background), atHub);
        EXPECT_EQ(g.ui().description(hub.portrait), "Your hero");
    }
    // Each place of the city, and back to the hub, whose picture again
    // names the city, whatever the place showed.
    for (const char* door : kHubButtons) {
        SCOPED_TRACE(door);
        g.click(door);
        expectPicturesDescribed(g);
        g.game().wiring.showHub(g.game());
        EXPECT_EQ(g.ui().description(menu.background), atHub);
    }
    for (const char* room : {base.openMercenaries, base.openDiplomacy}) {
        SCOPED_TRACE(room);
        g.click(hub.base);
        g.click(room);
        expectPicturesDescribed(g);
        g.game().wiring.showHub(g.game());
    }
}

}  // namespace
}  // namespace mv::test
