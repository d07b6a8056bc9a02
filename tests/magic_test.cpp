#include <optional>

#include "harness.h"
#include "magic/magic.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::string>;

constexpr int32_t kTop = INT32_MAX;
constexpr int32_t kBottom = INT32_MIN;
constexpr int kNevermore = 7;  // a city with a guild and an arcanist

const char* const kHubButtons[] = {"Button46",  "Button47",  "Button48",  "Button49",  "Button99",
                                   "Button106", "Button123", "Button125", "Button137", "Button143",
                                   "Button150", "Button154", "Button156", "Button175", "Button204"};

const char* const kWords[21] = {"",      "Arcanum", "Vivande", "Darkatio",   "Ratio", "Carpe",   "Noctum",
                                "Diem",  "Ablatium", "Inter",  "Magicum",    "Romanum", "Love",  "Peace",
                                "Recaption", "Trust", "Friendship", "Dawn", "Clarity", "Clearness", "Sanctum"};

std::string num(int64_t v) { return std::to_string(v); }

// The words three draws of random(20) name, joined as the guild shows them.
std::string words(int32_t a, int32_t b, int32_t c) {
    return std::string(kWords[a + 1]) + " " + kWords[b + 1] + " " + kWords[c + 1];
}

// A hero of this attitude on the hub of a city with a guild and an arcanist.
void toHub(TestGame& g, int32_t att) {
    g.putHero();
    g.state().ATT = att;
    g.state().STADT = kNevermore;
    INIT(g.game());
}

// --- The Guild of Magic ---

void toGuild(TestGame& g, int32_t att) {
    toHub(g, att);
    g.click("Button143");
}

Lines stonesList(const char* attitude, int32_t light, int32_t dark) {
    return {std::string("Your attitude: ") + attitude, "Light Soulstones: " + num(light), "Dark Soulstones: " + num(dark)};
}

TEST(GuildScreen, ReplacesTheHubOverTheMagicPictureAndBackOffersTheChoiceAgain) {
    TestGame g;
    g.state().LSTONES = 12;
    g.state().DSTONES = -3;
    toGuild(g, 25);
    for (auto* n : {"Panel17", "Label64", "Label65", "Label66", "Label67", "ListBox27", "Edit9", "Button68", "Button140",
                    "Button142"})
        EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown("Button141"));
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {"Panel21", "ListBox1", "ListBox4"}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.lines("ListBox1").empty());
    EXPECT_TRUE(g.lines("ListBox4").empty());
    EXPECT_EQ(g.ui().picture("Image1"), "magic.bmp");
    EXPECT_EQ(g.lines("ListBox27"), stonesList("Noble", 12, -3));
    EXPECT_EQ(g.caption("Label64"), "............................................");
    EXPECT_EQ(g.caption("Label67"), std::string(20, ' '));
    EXPECT_EQ(g.ui().text("Edit9"), "Enter the arcane words here");
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.state().SPELL[i], kWords[i]) << i;

    g.rng().script({0, 1, 2});
    g.click("Button140");
    EXPECT_TRUE(g.state().DARK);
    EXPECT_FALSE(g.state().LIGHT);
    g.click("Button142");
    EXPECT_FALSE(g.state().DARK);
    EXPECT_FALSE(g.shown("Panel17"));
    for (auto* n : {"Button143", "Button150", "Button46", "Panel21", "ListBox1", "ListBox4"}) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_NE(g.ui().picture("Image1"), "magic.bmp");

    // Entering again offers the choice again, over a fresh stones list.
    g.state().ATT = 0;
    g.click("Button143");
    EXPECT_TRUE(g.shown("Button68"));
    EXPECT_TRUE(g.shown("Button140"));
    EXPECT_FALSE(g.shown("Button141"));
    EXPECT_EQ(g.lines("ListBox27"), stonesList("Neutral", 12, -3));
}

TEST(GuildWords, ChoosingDrawsThreeWordsLeftToRightAndOffersToSpeakThem) {
    struct Case {
        const char* name;
        const char* button;
        int32_t draws[3];
        bool light;
    };
    const Case cases[] = {
        {"light", "Button68", {4, 6, 14}, true},   // Carpe Diem Trust
        {"dark, a word twice", "Button140", {19, 0, 19}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toGuild(g, -4);
        g.rng().script({c.draws[0], c.draws[1], c.draws[2]});
        g.rng().ranges.clear();
        g.click(c.button);
        EXPECT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{20, 20, 20}));
        EXPECT_EQ(g.caption("Label64"), words(c.draws[0], c.draws[1], c.draws[2]));
        EXPECT_EQ(g.state().LIGHT, c.light);
        EXPECT_EQ(g.state().DARK, !c.light);
        EXPECT_FALSE(g.shown("Button68"));
        EXPECT_FALSE(g.shown("Button140"));
        EXPECT_TRUE(g.shown("Button141"));
    }
}

struct SpeakCase {
    const char* name;
    int32_t att;
    bool light;
    int32_t m;  // the multiplier drawn, 1 to 3
    int32_t lightBefore, darkBefore;
    int32_t lightAfter, darkAfter;
};

TEST(GuildWords, ACorrectAnswerDrawsTheMultiplierFirstThenPaysByAttitudeThenGivesNewWords) {
    const SpeakCase cases[] = {
        {"noble, light, m 1", 25, true, 1, 0, 0, 35, 0},
        {"noble, light, m 2", 25, true, 2, 4, 9, 64, 9},
        {"noble, light, m 3", 25, true, 3, 0, 0, 85, 0},
        {"noble, dark: the attitude only", 25, false, 3, 7, 1, 7, 26},
        {"evil, light: a loss below 0", -25, true, 3, 10, 2, -15, 2},
        {"evil, dark, m 1", -25, false, 1, 0, 0, 0, 35},
        {"evil, dark, m 2", -25, false, 2, 0, 5, 0, 65},
        {"evil, dark, m 3", -25, false, 3, 0, 0, 0, 85},
        {"neutral, light: nothing", 0, true, 2, 3, 4, 3, 4},
        {"neutral, dark: nothing", 0, false, 3, 3, 4, 3, 4},
        {"noble at the top, light: stops at the top", kTop, true, 3, 0, 0, kTop, 0},
        {"noble at the top, dark: stops at the top", kTop, false, 1, 0, 5, 0, kTop},
        {"noble at the top, light from the bottom", kTop, true, 1, kBottom, 0, 9, 0},
        {"evil at the bottom, light: stops at the bottom", kBottom, true, 2, -1, 0, kBottom, 0},
        {"evil at the bottom, dark: stops at the top", kBottom, false, 1, 0, 0, 0, kTop},
        {"evil at the bottom, dark from the bottom", kBottom, false, 1, 0, kBottom, 0, 10},
        {"a full count stays full", 3, true, 1, kTop, 0, kTop, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.state().LSTONES = c.lightBefore;
        g.state().DSTONES = c.darkBefore;
        toGuild(g, c.att);
        g.rng().script({1, 2, 3});
        g.click(c.light ? "Button68" : "Button140");
        g.type("Edit9", "Vivande Darkatio Ratio");
        g.rng().script({c.m - 1, 7, 8, 9});
        g.rng().ranges.clear();
        g.click("Button141");
        EXPECT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{3, 20, 20, 20}));
        EXPECT_EQ(g.caption("Label67"), "You feel a twist of magic...");
        EXPECT_EQ(g.state().LSTONES, c.lightAfter);
        EXPECT_EQ(g.state().DSTONES, c.darkAfter);
        const char* attitude = c.att > 0 ? "Noble" : c.att < 0 ? "Evil" : "Neutral";
        EXPECT_EQ(g.lines("ListBox27"), stonesList(attitude, c.lightAfter, c.darkAfter));
        EXPECT_EQ(g.caption("Label64"), words(7, 8, 9));
        EXPECT_EQ(g.ui().text("Edit9"), "Vivande Darkatio Ratio");  // not cleared
        EXPECT_TRUE(g.shown("Button141"));
    }
}

TEST(GuildWords, AnyOtherTextIsToldToTryAgainAndChangesNothing) {
    struct Case {
        const char* name;
        const char* typed;
    };
    const Case cases[] = {
        {"another case", "carpe Diem Trust"},
        {"an extra blank between", "Carpe  Diem Trust"},
        {"a blank at the end", "Carpe Diem Trust "},
        {"two words of three", "Carpe Diem"},
        {"nothing", ""},
        {"the box as it came", "Enter the arcane words here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.state().LSTONES = 5;
        toGuild(g, 25);
        g.rng().script({4, 6, 14});
        g.click("Button68");
        g.type("Edit9", c.typed);
        const int draws = g.rng().draws;
        g.click("Button141");
        EXPECT_EQ(g.caption("Label67"), "\"No, not these words, try again!\"");
        EXPECT_EQ(g.rng().draws, draws);
        EXPECT_EQ(g.state().LSTONES, 5);
        EXPECT_EQ(g.lines("ListBox27"), stonesList("Noble", 5, 0));
        EXPECT_EQ(g.caption("Label64"), "Carpe Diem Trust");
        EXPECT_EQ(g.ui().text("Edit9"), c.typed);
    }
}

TEST(GuildWords, TheOldWordsAreWrongOnceNewOnesAreShown) {
    TestGame g;
    toGuild(g, 25);
    g.rng().script({4, 6, 14});
    g.click("Button68");
    g.type("Edit9", "Carpe Diem Trust");
    g.rng().script({0, 0, 1, 2});
    g.click("Button141");
    EXPECT_EQ(g.state().LSTONES, 35);
    g.click("Button141");
    EXPECT_EQ(g.caption("Label67"), "\"No, not these words, try again!\"");
    EXPECT_EQ(g.state().LSTONES, 35);
    g.type("Edit9", "Arcanum Vivande Darkatio");
    g.rng().script({2, 0, 0, 0});
    g.click("Button141");
    EXPECT_EQ(g.state().LSTONES, 35 + 85);
    EXPECT_EQ(g.caption("Label64"), "Arcanum Arcanum Arcanum");
}

}  // namespace
}  // namespace mv::test
