/*
 * Tests the magic guild and the arcanist through TestGame with scripted random draws. At the
 * guild, choosing light or dark draws three words; typing them exactly and speaking pays
 * soulstones by the hero's attitude and a drawn multiplier, then draws new words. At the arcanist,
 * the typed dark and light stone counts, the hero's level and the attitude shape a skill preview,
 * Generate Skill writes the next of ten slots, and Forget, Show and Enable change or read the
 * slots. Every arcanist handler checks both typed numbers before it acts. The last tests carry
 * results through save and load and into a quest fight.
 */
#include <optional>

#include "adventure/adventure.h"
#include "core/savefile.h"
#include "harness.h"
#include "magic/magic.h"

namespace mv::test {
namespace {

using std::chrono::minutes;
using Lines = std::vector<std::string>;

constexpr int kNevermore = 7;  // a city with a guild and an arcanist


// Indexed by a draw plus 1, so words() never uses entry 0.
const char* const kWords[21] = {"",      "Arcanum", "Vivande", "Darkatio",   "Ratio", "Carpe",   "Noctum",
                                "Diem",  "Ablatium", "Inter",  "Magicum",    "Romanum", "Love",  "Peace",
                                "Recaption", "Trust", "Friendship", "Dawn", "Clarity", "Clearness", "Sanctum"};

// Plain decimal through std::to_string, with a minus sign for negatives; it takes int64_t so
// preview values past 32 bits print too.
std::string num(int64_t v) { return std::to_string(v); }

// The words three draws of random(20) name, joined as the guild shows them.
std::string words(int32_t a, int32_t b, int32_t c) {
    // Draws run from 0 to 19, and the + 1 moves each past entry 0 of the table.
    return std::string(kWords[a + 1]) + " " + kWords[b + 1] + " " + kWords[c + 1];
}

// A hero of this attitude on the hub of a city with a guild and an arcanist.
void toHub(TestGame& g, int32_t att) {
    // Attitude and city are set before showHub, so the hub is built for them.
    g.putHero();
    g.state().hero.attitude = att;
    g.state().city = kNevermore;
    showHub(g.game());
}

// --- The Guild of Magic ---

void toGuild(TestGame& g, int32_t att) {
    toHub(g, att);
    g.click(hub.magicGuild);
}

// The guild's stones list: the attitude word, then the light count, then the dark count.
Lines stonesList(const char* attitude, int32_t light, int32_t dark) {
    return {std::string("Your attitude: ") + attitude, "Light Soulstones: " + num(light), "Dark Soulstones: " + num(dark)};
}

// Entering the guild hides every hub button, the portrait and both hub lists, and also empties
// those lists. Speak stays hidden until a side is chosen. Back clears the chosen side and brings
// the hub back. Negative counts are listed as they are.
TEST(GuildScreen, ReplacesTheHubOverTheMagicPictureAndBackOffersTheChoiceAgain) {
    TestGame g;
    g.state().magic.lightSoulstones = 12;
    g.state().magic.darkSoulstones = -3;
    toGuild(g, 25);
    for (auto* n : {guild.magicLessons, guild.magicWords, guild.greetingLine1, guild.greetingLine2, guild.reply, guild.soulstones, guild.typedWords, guild.collectLight, guild.collectDark,
                    guild.back})
        EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(guild.speakWords));
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.lines(hub.heroSummary).empty());
    EXPECT_TRUE(g.lines(hub.bag).empty());
    EXPECT_EQ(g.ui().picture(menu.background), "magic.bmp");
    EXPECT_EQ(g.lines(guild.soulstones), stonesList("Noble", 12, -3));
    EXPECT_EQ(g.caption(guild.magicWords), "............................................");
    EXPECT_EQ(g.caption(guild.reply), std::string(20, ' '));
    EXPECT_EQ(g.ui().text(guild.typedWords), "Enter the arcane words here");

    // Choosing a side draws its words at once, so the script has to be in place before the click.
    g.rng().script(magicWords("Arcanum Vivande Darkatio"));
    g.click(guild.collectDark);
    EXPECT_TRUE(g.state().magic.darkChosen);
    EXPECT_FALSE(g.state().magic.lightChosen);
    g.click(guild.back);
    EXPECT_FALSE(g.state().magic.darkChosen);
    EXPECT_FALSE(g.shown(guild.magicLessons));
    for (auto* n : {hub.magicGuild, hub.arcanist, hub.travel, hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_NE(g.ui().picture(menu.background), "magic.bmp");

    // Entering again offers the choice again, over a fresh stones list.
    g.state().hero.attitude = 0;
    g.click(hub.magicGuild);
    EXPECT_TRUE(g.shown(guild.collectLight));
    EXPECT_TRUE(g.shown(guild.collectDark));
    EXPECT_FALSE(g.shown(guild.speakWords));
    EXPECT_EQ(g.lines(guild.soulstones), stonesList("Neutral", 12, -3));
}

TEST(GuildWords, ChoosingDrawsThreeWordsLeftToRightAndOffersToSpeakThem) {
    struct Case {
        const char* name;
        const char* button;
        const char* words;
        bool light;
    };
    const Case cases[] = {
        {"light", guild.collectLight, "Carpe Diem Trust", true},
        {"dark, a word twice", guild.collectDark, "Sanctum Arcanum Sanctum", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toGuild(g, -4);
        g.rng().script(magicWords(c.words));
        // ranges records the bound of each draw. Clearing it after entry keeps only this click's
        // draws: three of random(20).
        g.rng().ranges.clear();
        g.click(c.button);
        EXPECT_TRUE(g.rng().scriptDone());
        EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{20, 20, 20}));
        EXPECT_EQ(g.caption(guild.magicWords), c.words);
        EXPECT_EQ(g.state().magic.lightChosen, c.light);
        EXPECT_EQ(g.state().magic.darkChosen, !c.light);
        EXPECT_FALSE(g.shown(guild.collectLight));
        EXPECT_FALSE(g.shown(guild.collectDark));
        EXPECT_TRUE(g.shown(guild.speakWords));
    }
}

// For every index, the harness's word list must name the same word the guild shows. The second and
// third draws are offset by 7 and 13 modulo 20, so each position gets a different word.
TEST(GuildWords, EachOfTheTwentyWordsCanBeDrawn) {
    for (int32_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        TestGame g;
        toGuild(g, -4);
        const int32_t draws[3] = {i, (i + 7) % 20, (i + 13) % 20};
        // The words as the tests' draws name them (tests/draws.h), which
        // must be the guild's own.
        using draws_detail::kMagicWords;
        g.rng().script(magicWords(kMagicWords[draws[0]], kMagicWords[draws[1]], kMagicWords[draws[2]]));
        g.click(guild.collectDark);
        EXPECT_EQ(g.caption(guild.magicWords), words(draws[0], draws[1], draws[2]));
    }
}

// One speaking of the words: attitude, chosen side, multiplier, and the stone counts before and
// after.
struct SpeakCase {
    const char* name;
    int32_t att;
    bool light;
    int32_t m;  // the multiplier drawn, 1 to 3
    int32_t lightBefore, darkBefore;
    int32_t lightAfter, darkAfter;
};

// The favoured side (light for a noble hero, dark for an evil one) gains 10 + |attitude| * m, so a
// noble hero with m 2 gets 4 + 10 + 50 = 64. The other side moves by the attitude alone: 1 + 25 =
// 26 dark, or 10 - 25 = -15 light. Attitude 0 changes nothing. Sums are taken past 32 bits, then
// held between kBottom and kTop.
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
        g.state().magic.lightSoulstones = c.lightBefore;
        g.state().magic.darkSoulstones = c.darkBefore;
        toGuild(g, c.att);
        g.rng().script(magicWords("Vivande Darkatio Ratio"));
        g.click(c.light ? guild.collectLight : guild.collectDark);
        g.type(guild.typedWords, "Vivande Darkatio Ratio");
        g.rng().script({soulstoneMultiplier(c.m), magicWords("Ablatium Inter Magicum")});
        g.rng().ranges.clear();
        g.click(guild.speakWords);
        EXPECT_TRUE(g.rng().scriptDone());
        // The multiplier, random(3), is drawn before the three new words.
        EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{3, 20, 20, 20}));
        EXPECT_EQ(g.caption(guild.reply), "You feel a twist of magic...");
        EXPECT_EQ(g.state().magic.lightSoulstones, c.lightAfter);
        EXPECT_EQ(g.state().magic.darkSoulstones, c.darkAfter);
        const char* attitude = c.att > 0 ? "Noble" : c.att < 0 ? "Evil" : "Neutral";
        EXPECT_EQ(g.lines(guild.soulstones), stonesList(attitude, c.lightAfter, c.darkAfter));
        EXPECT_EQ(g.caption(guild.magicWords), "Ablatium Inter Magicum");
        EXPECT_EQ(g.ui().text(guild.typedWords), "Vivande Darkatio Ratio");  // not cleared
        EXPECT_TRUE(g.shown(guild.speakWords));
    }
}

// The match is exact, case and every blank included. A wrong answer draws nothing, since the draw
// count is unchanged, and it leaves the stones, the shown words and the typed text as they were.
// The box's first prompt is wrong as well.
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
        g.state().magic.lightSoulstones = 5;
        toGuild(g, 25);
        g.rng().script(magicWords("Carpe Diem Trust"));
        g.click(guild.collectLight);
        g.type(guild.typedWords, c.typed);
        const int draws = g.rng().draws;
        g.click(guild.speakWords);
        EXPECT_EQ(g.caption(guild.reply), "\"No, not these words, try again!\"");
        EXPECT_EQ(g.rng().draws, draws);
        EXPECT_EQ(g.state().magic.lightSoulstones, 5);
        EXPECT_EQ(g.lines(guild.soulstones), stonesList("Noble", 5, 0));
        EXPECT_EQ(g.caption(guild.magicWords), "Carpe Diem Trust");
        EXPECT_EQ(g.ui().text(guild.typedWords), c.typed);
    }
}

// After a correct answer the shown words change but the typed text stays, so speaking again at
// once fails. The new words then pay: 35 from m 1, then 85 from m 3.
TEST(GuildWords, TheOldWordsAreWrongOnceNewOnesAreShown) {
    TestGame g;
    toGuild(g, 25);
    g.rng().script(magicWords("Carpe Diem Trust"));
    g.click(guild.collectLight);
    g.type(guild.typedWords, "Carpe Diem Trust");
    g.rng().script({soulstoneMultiplier(1), magicWords("Arcanum Vivande Darkatio")});
    g.click(guild.speakWords);
    EXPECT_EQ(g.state().magic.lightSoulstones, 35);
    g.click(guild.speakWords);
    EXPECT_EQ(g.caption(guild.reply), "\"No, not these words, try again!\"");
    EXPECT_EQ(g.state().magic.lightSoulstones, 35);
    g.type(guild.typedWords, "Arcanum Vivande Darkatio");
    g.rng().script({soulstoneMultiplier(3), magicWords("Arcanum Arcanum Arcanum")});
    g.click(guild.speakWords);
    EXPECT_EQ(g.state().magic.lightSoulstones, 35 + 85);
    EXPECT_EQ(g.caption(guild.magicWords), "Arcanum Arcanum Arcanum");
}

// --- The arcanist ---

struct Slot {
    // The five fields of one skill slot, comparable and printable, so that gtest can show
    // differences.
    std::string name, type;
    int32_t damage = 0, cost = 0;
    std::string att;
    friend bool operator==(const Slot&, const Slot&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Slot& s) {
        return o << "{" << s.name << ", " << s.type << ", " << s.damage << ", " << s.cost << ", " << s.att << "}";
    }
};

// What a free slot holds in all five fields.
const Slot kFree{kNoSkill, "None", 0, 0, "none"};

// State's skill arrays count from 1, slots 1 to 10.
Slot slotOf(const State& s, int k) {
    return {s.hero.skills.name[k].str(), s.hero.skills.kind[k].str(), s.hero.skills.damage[k], s.hero.skills.energyCost[k], s.hero.skills.attitude[k].str()};
}

std::vector<Slot> slotsOf(const State& s) {
    std::vector<Slot> v;
    for (int k = 1; k <= 10; ++k) v.push_back(slotOf(s, k));
    return v;
}

// Skill k of a hero's first ones.
Slot skill(int k) {
    // Odd k is Magical, k divisible by 3 is dark, and damage and cost scale with k: skill(3) is
    // {Skill3, Magical, 300, 30, dark}.
    return {"Skill" + num(k), k % 2 ? "Magical" : "Physical", 100 * k, 10 * k, k % 3 ? "light" : "dark"};
}

// The first count slots get skill(k) and the rest kFree; nextSlot then points just past the last
// skill and slot 1 is active.
void putSlots(State& s, int count) {
    for (int k = 1; k <= 10; ++k) {
        const Slot v = k <= count ? skill(k) : kFree;
        s.hero.skills.name[k] = v.name;
        s.hero.skills.kind[k] = v.type;
        s.hero.skills.damage[k] = v.damage;
        s.hero.skills.energyCost[k] = v.cost;
        s.hero.skills.attitude[k] = v.att;
    }
    s.hero.skills.nextSlot = count + 1;
    s.hero.skills.activeSlot = 1;
}

// By default a noble level-1 hero with no stones and one skill.
struct Hero {
    int32_t att = 25, level = 1, dark = 0, light = 0;
    int skills = 1;
};

// Level, stones and slots are set after toHub but before the click, since the arcanist reads them
// when the hero enters.
void toArcanist(TestGame& g, const Hero& h) {
    State& s = g.state();
    toHub(g, h.att);
    s.hero.level = h.level;
    s.magic.darkSoulstones = h.dark;
    s.magic.lightSoulstones = h.light;
    putSlots(s, h.skills);
    g.click(hub.arcanist);
}

Lines namesOf(const State& s) {
    Lines v;
    for (int k = 1; k <= 10; ++k) v.push_back(s.hero.skills.name[k].str());
    return v;
}

// The seven preview lines. Damage and energy are int64_t so that totals past 32 bits can be
// expected.
Lines preview(int32_t dark, int32_t light, const std::string& name, int64_t damage, int64_t energy, bool lightSide) {
    return {"Dark Soulstones: " + num(dark),
            "Light Soulstones: " + num(light),
            " ",
            "New Skillname: " + name,
            "New Skill Damage: " + num(damage),
            "New Skill Energycosts " + num(energy),
            lightSide ? "New Skill Attitude: Light" : "New Skill Attitude: Dark"};
}


// Typing only sets the text; nothing is checked until a handler is clicked.
void typeStones(TestGame& g, const std::string& dark, const std::string& light) {
    g.type(arcanist.darkStones, dark);
    g.type(arcanist.lightStones, light);
}

// On entry the stones are typed as "0", so the preview at level 3 shows damage 0 and energy 0 + 0
// - 10 * 3 = -30.
TEST(ArcanistScreen, ReplacesTheHubWithTheSlotsAndAPreviewAndBackRestoresIt) {
    TestGame g;
    toArcanist(g, {.att = 25, .level = 3, .dark = 7, .light = 9, .skills = 2});
    for (auto* n : {arcanist.skillWorkshop, arcanist.skillSlots, arcanist.skillPreview, arcanist.forgetSkill, arcanist.showSkillValues, arcanist.enableSkill, arcanist.introLine1, arcanist.introLine2,
                    arcanist.introLine3, arcanist.spellNameCaption, arcanist.spellName, arcanist.spellTypeCaption, arcanist.chooseMagical, arcanist.choosePhysical, arcanist.darkStonesCaption, arcanist.darkStones, arcanist.lightStonesCaption,
                    arcanist.lightStones, arcanist.previewSkill, arcanist.generateSkill, arcanist.back})
        EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.ui().picture(menu.background), "magic.bmp");
    EXPECT_EQ(g.ui().text(arcanist.spellName), "Your Name");
    EXPECT_EQ(g.ui().text(arcanist.darkStones), "0");
    EXPECT_EQ(g.ui().text(arcanist.lightStones), "0");
    EXPECT_EQ(g.lines(arcanist.skillSlots), namesOf(g.state()));
    EXPECT_EQ(g.lines(arcanist.skillPreview), preview(7, 9, "Your Name", 0, -30, true));

    g.click(arcanist.back);
    EXPECT_FALSE(g.shown(arcanist.skillWorkshop));
    for (auto* n : {hub.magicGuild, hub.arcanist, hub.travel, hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_NE(g.ui().picture(menu.background), "magic.bmp");
}

// Every control with a size lies wholly inside its panel.
TEST(ArcanistScreen, GuildAndArcanistControlsLieInsideTheirPanels) {
    TestGame g;
    const Window& ui = g.ui();
    for (auto* p : {guild.magicLessons, arcanist.skillWorkshop}) {
        const ControlSpec& panel = *ui.control(p).spec;
        int children = 0;
        for (ControlId i = 0; i < ui.count(); ++i) {
            const ControlSpec& c = *ui.control(i).spec;
            if (std::string_view(c.parent) != p) continue;
            ++children;
            if (c.width == 0) continue;
            EXPECT_GE(c.left, 0) << c.name;
            EXPECT_GE(c.top, 0) << c.name;
            EXPECT_LE(c.left + c.width, panel.width) << c.name;
            EXPECT_LE(c.top + c.height, panel.height) << c.name;
        }
        EXPECT_GT(children, 9) << p;
    }
}

// One press of Generate Skill: the hero, the typed stones, an optional type button, the preview
// expected after it, and the slot made, if any.
struct MakeCase {
    const char* name;
    Hero hero;
    const char* dark;
    const char* light;
    const char* typeButton;  // nullptr: no type chosen
    Lines after;             // the preview list after "Generate Skill"
    std::optional<Slot> made;
};

TEST(GenerateSkill, WritesTheNextSlotAsTheAttitudeWeighsTheStonesWithinWhatIsOwned) {
    const Lines maximum = {" ", "Maximum skills reached!"};
    const Lines notEnough = {" ", "Not enough arcane stones!"};
    const Lines outOfRange = {" ", "Damage or energy cost out of range!"};
    // Preview energy is dark + light - 10 * level. Damage is dark + light when neutral, dark / 2 +
    // light when noble and dark + light / 2 when evil. The side is whichever stone count is
    // larger, and a tie is light only for a noble hero. For example, noble, level 3, 30 and 50:
    // damage 15 + 50 = 65, energy 80 - 30 = 50, light. The maximum is checked before the owned
    // stones, and a total past 32 bits is refused as out of range.
    const MakeCase cases[] = {
        {"noble, 30 dark and 50 light at level 3", {25, 3, 100, 100}, "30", "50", arcanist.chooseMagical,
         preview(100, 100, "Nova", 65, 50, true), Slot{"Nova", "Magical", 65, 32, "light"}},
        {"neutral, 40 and 40: a tie is dark", {0, 1, 40, 40}, "40", "40", arcanist.choosePhysical,
         preview(40, 40, "Nova", 80, 70, false), Slot{"Nova", "Physical", 80, 60, "dark"}},
        {"evil, 30 dark and 50 light, no type chosen", {-25, 2, 30, 50}, "30", "50", nullptr,
         preview(30, 50, "Nova", 55, 60, true), Slot{"Nova", "", 55, 27, "light"}},
        {"evil, a tie is dark", {-5, 1, 40, 40}, "40", "40", arcanist.chooseMagical, preview(40, 40, "Nova", 60, 70, false),
         Slot{"Nova", "Magical", 60, 30, "dark"}},
        {"noble, a tie is light", {5, 1, 40, 40}, "40", "40", arcanist.chooseMagical, preview(40, 40, "Nova", 60, 70, true),
         Slot{"Nova", "Magical", 60, 30, "light"}},
        {"noble, more dark than light, odd", {25, 1, 51, 50}, "51", "50", arcanist.chooseMagical,
         preview(51, 50, "Nova", 75, 91, false), Slot{"Nova", "Magical", 75, 37, "dark"}},
        {"neutral, odd dark stones", {0, 1, 41, 40}, "41", "40", arcanist.chooseMagical, preview(41, 40, "Nova", 81, 71, false),
         Slot{"Nova", "Magical", 81, 60, "dark"}},
        {"exactly the stones owned", {25, 3, 30, 50}, "30", "50", arcanist.chooseMagical, preview(30, 50, "Nova", 65, 50, true),
         Slot{"Nova", "Magical", 65, 32, "light"}},
        {"one dark stone more than owned", {25, 3, 29, 100}, "30", "50", arcanist.chooseMagical,
         plus(preview(29, 100, "Nova", 65, 50, true), notEnough), std::nullopt},
        {"one light stone more than owned", {25, 3, 100, 49}, "30", "50", arcanist.chooseMagical,
         plus(preview(100, 49, "Nova", 65, 50, true), notEnough), std::nullopt},
        {"the tenth skill fills the last slot", {25, 1, 100, 100, 9}, "30", "50", arcanist.chooseMagical,
         preview(100, 100, "Nova", 65, 70, true), Slot{"Nova", "Magical", 65, 32, "light"}},
        {"the eleventh skill, also without the stones", {25, 1, 0, 0, 10}, "30", "50", arcanist.chooseMagical,
         plus(preview(0, 0, "Nova", 65, 70, true), maximum), std::nullopt},
        {"all the stones there are, neutral: the most that fits", {0, 1, kTop, 0}, "2147483647", "0", arcanist.chooseMagical,
         preview(kTop, 0, "Nova", kTop, int64_t{kTop} - 10, false), Slot{"Nova", "Magical", kTop, kTop / 2, "dark"}},
        {"all the stones there are, noble: past 32 bits", {25, 1, kTop, kTop}, "2147483647", "2147483647",
         arcanist.chooseMagical, plus(preview(kTop, kTop, "Nova", 3221225470, 4294967284, true), outOfRange), std::nullopt},
        {"no stones at all: a skill of no damage and no cost", {25, 1, 0, 0}, "0", "0", arcanist.chooseMagical,
         preview(0, 0, "Nova", 0, -10, true), Slot{"Nova", "Magical", 0, 0, "light"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toArcanist(g, c.hero);
        g.type(arcanist.spellName, "Nova");
        typeStones(g, c.dark, c.light);
        if (c.typeButton) g.click(c.typeButton);
        // The expected slots start from the slots as they are, and only slot k, just past the last
        // skill, is replaced when a skill is made.
        std::vector<Slot> expected = slotsOf(g.state());
        const int k = c.hero.skills + 1;
        if (c.made) expected[static_cast<size_t>(k - 1)] = *c.made;
        g.click(arcanist.generateSkill);
        EXPECT_TRUE(g.messages().empty());
        EXPECT_EQ(g.lines(arcanist.skillPreview), c.after);
        EXPECT_EQ(slotsOf(g.state()), expected);
        EXPECT_EQ(g.state().hero.skills.nextSlot, c.made ? k + 1 : k);
        EXPECT_EQ(g.lines(arcanist.skillSlots), namesOf(g.state()));
        EXPECT_EQ(g.state().magic.darkSoulstones, c.hero.dark);  // the stones are not spent
        EXPECT_EQ(g.state().magic.lightSoulstones, c.hero.light);
        EXPECT_EQ(g.state().hero.skills.activeSlot, 1);
    }
}

// Stone texts below zero, and the text that the refusal message quotes.
struct BelowZeroCase {
    const char* name;
    Hero hero;
    const char* dark;
    const char* light;
    const char* refused;  // the text the message names
};

// The message quotes the typed text unchanged, leading blank included. When both texts are
// negative, the quoted text is the dark one, and the slots, nextSlot and preview stay as they
// were.
TEST(GenerateSkill, StonesBelowZeroAreRefusedWithAMessageAndNothingIsMade) {
    // Typed -5000 and -5000, a noble hero would get a skill of -7500 damage
    // whose every use gives 3750 energy back.
    const BelowZeroCase cases[] = {
        {"-5000 and -5000, noble", {25, 3, 100, 100}, "-5000", "-5000", "-5000"},
        {"one dark stone below 0", {0, 1, 100, 100}, "-1", "0", "-1"},
        {"one light stone below 0, evil", {-25, 1, 100, 100}, "50", "-1", "-1"},
        {"the fewest stones there are", {-25, 2, 0, 0}, "-2147483648", "-2147483648", "-2147483648"},
        {"typed with blanks", {25, 1, 0, 0}, " -7", "3", " -7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toArcanist(g, c.hero);
        g.type(arcanist.spellName, "Nova");
        typeStones(g, c.dark, c.light);
        g.click(arcanist.chooseMagical);
        const std::vector<Slot> slots = slotsOf(g.state());
        const Lines shown = g.lines(arcanist.skillPreview);
        g.click(arcanist.generateSkill);
        ASSERT_EQ(g.messages().size(), 1u);
        EXPECT_EQ(g.messages()[0], "\"" + std::string(c.refused) + "\" is no number of soulstones to put in: type 0 or more.");
        EXPECT_EQ(slotsOf(g.state()), slots);
        EXPECT_EQ(g.state().hero.skills.nextSlot, c.hero.skills + 1);
        EXPECT_EQ(g.lines(arcanist.skillPreview), shown);
    }
}

// A type button stores newSkillKind and refreshes the preview from the typed stones. At level 2: 3
// + 4 = 7 damage and 7 - 20 = -13 energy, with the side switching as the counts swap. Preview
// Skill rereads the name and refills the slot list, which drops the selection.
TEST(GenerateSkill, TheTypeButtonsSetTheTypeAndShowThePreview) {
    TestGame g;
    toArcanist(g, {.att = 0, .level = 2, .dark = 5, .light = 6});
    typeStones(g, "3", "4");
    g.click(arcanist.choosePhysical);
    EXPECT_EQ(g.state().magic.newSkillKind, "Physical");
    EXPECT_EQ(g.lines(arcanist.skillPreview), preview(5, 6, "Your Name", 7, -13, true));
    typeStones(g, "4", "3");
    g.click(arcanist.chooseMagical);
    EXPECT_EQ(g.state().magic.newSkillKind, "Magical");
    EXPECT_EQ(g.lines(arcanist.skillPreview), preview(5, 6, "Your Name", 7, -13, false));
    g.select(arcanist.skillSlots, 0);
    g.type(arcanist.spellName, "Gale");
    g.click(arcanist.previewSkill);
    EXPECT_EQ(g.lines(arcanist.skillPreview), preview(5, 6, "Gale", 7, -13, false));
    EXPECT_EQ(g.ui().selected(arcanist.skillSlots), -1);  // the slot list was filled anew
}

// The second half of the message for a number outside the 32-bit range.
const std::string kTooLarge = " is more soulstones than can be counted: type a number from -2147483648 to 2147483647.";

// Each bad text is tried with each of the seven handlers, those that use no stones included. Each
// handler must show exactly one message and change no slot, the active or next slot, the type, the
// slot list, its selection or the preview.
TEST(ArcanistNumbers, ANumberThatIsNoneIsSaidAndEveryHandlerChangesNothing) {
    struct Typed {
        const char* name;
        const char* dark;
        const char* light;
        std::string message;
    };
    const Typed texts[] = {
        {"letters", "abc", "0", "\"abc\" is not a whole number."},
        {"nothing", "0", "", "\"\" is not a whole number."},
        {"eleven digits", "99999999999", "0", "\"99999999999\"" + kTooLarge},
        {"one below 32 bits", "4", "-2147483649", "\"-2147483649\"" + kTooLarge},
        {"both wrong: the dark one is told", "x", "y", "\"x\" is not a whole number."},
    };
    const char* const handlers[] = {arcanist.forgetSkill, arcanist.chooseMagical, arcanist.choosePhysical, arcanist.previewSkill,
                                    arcanist.generateSkill, arcanist.showSkillValues, arcanist.enableSkill};
    for (const auto& t : texts)
        for (const char* h : handlers) {
            SCOPED_TRACE(std::string(t.name) + ", " + h);
            TestGame g;
            toArcanist(g, {.att = 25, .level = 1, .dark = 100, .light = 100, .skills = 3});
            g.state().magic.newSkillKind = "Physical";
            typeStones(g, "30", "50");
            g.click(arcanist.previewSkill);
            g.select(arcanist.skillSlots, 2);
            // The whole State is copied so the slots can be compared after the click.
            const State before = g.state();
            const Lines slots = g.lines(arcanist.skillSlots), shown = g.lines(arcanist.skillPreview);
            typeStones(g, t.dark, t.light);
            g.click(h);
            EXPECT_EQ(g.messages(), Lines{t.message});
            EXPECT_EQ(slotsOf(g.state()), slotsOf(before));
            EXPECT_EQ(g.state().hero.skills.activeSlot, before.hero.skills.activeSlot);
            EXPECT_EQ(g.state().hero.skills.nextSlot, before.hero.skills.nextSlot);
            EXPECT_EQ(g.state().magic.newSkillKind, "Physical");
            EXPECT_EQ(g.lines(arcanist.skillSlots), slots);
            EXPECT_EQ(g.ui().selected(arcanist.skillSlots), 2);
            EXPECT_EQ(g.lines(arcanist.skillPreview), shown);
        }
}

// Entering with text that is not a number shows the message and the panel but leaves both lists
// empty. Blanks around a number are accepted: evil, 12 and 0 gives damage 12 + 0 = 12, energy 12 -
// 10 = 2, dark.
TEST(ArcanistNumbers, EnteringWithANumberThatIsNoneSaysSoAndAFixedNumberShowsAll) {
    TestGame g;
    toArcanist(g, {.att = -1, .level = 1, .dark = 2, .light = 3});
    typeStones(g, "12abc", "0");
    g.click(arcanist.back);
    g.click(hub.arcanist);
    EXPECT_EQ(g.messages(), Lines{"\"12abc\" is not a whole number."});
    EXPECT_TRUE(g.shown(arcanist.skillWorkshop));
    EXPECT_TRUE(g.lines(arcanist.skillSlots).empty());
    EXPECT_TRUE(g.lines(arcanist.skillPreview).empty());
    g.type(arcanist.darkStones, " 12 ");
    g.click(arcanist.previewSkill);
    EXPECT_EQ(g.lines(arcanist.skillPreview), preview(2, 3, "Your Name", 12, 2, false));
    EXPECT_EQ(g.lines(arcanist.skillSlots), namesOf(g.state()));
}

// One press of Forget: skills before, the active slot, the selected row, and the outcome.
struct SlotCase {
    const char* name;
    int skills;
    int32_t active;      // hero.skills.activeSlot before
    int row;             // the selected row, -1 none
    std::vector<int> order;  // the first skills after, by their old slot (0 = free)
    int32_t activeAfter;
    Lines notes;  // after the preview
};

// Builds the ten expected slots from old slot numbers and pads with kFree.
std::vector<Slot> slotsFrom(const std::vector<int>& order) {
    std::vector<Slot> v;
    for (int k : order) v.push_back(k ? skill(k) : kFree);
    while (v.size() < 10) v.push_back(kFree);
    return v;
}

// Rows count from 0, so row 1 is slot 2. Forget moves the last skill into the forgotten slot and
// frees the last one. An active skill that moves follows it, and an active slot that becomes free
// falls back to slot 1. The only skill is kept, and a free slot is refused. The preview is always
// shown again first.
TEST(ForgetSkill, MovesTheLastSkillIntoTheGapAndTheActiveSkillNeverStaysOnAFreedSlot) {
    const SlotCase cases[] = {
        {"slot 2 of three, the first active", 3, 1, 1, {1, 3}, 1, {}},
        {"slot 2 of three, the moved one active: it follows", 3, 3, 1, {1, 3}, 2, {}},
        {"slot 2 of three, the forgotten one active", 3, 2, 1, {1, 3}, 2, {}},
        {"slot 1 of four, the last active: it follows", 4, 4, 0, {4, 2, 3}, 1, {}},
        {"the last of three, active: the first becomes active", 3, 3, 2, {1, 2}, 1, {}},
        {"the last of three, the second active", 3, 2, 2, {1, 2}, 2, {}},
        {"the only skill is kept", 1, 1, 0, {1}, 1, {" ", "You have to keep 1 skill!"}},
        {"a free slot", 3, 3, 5, {1, 2, 3}, 3, {" ", "This slot is empty!"}},
        {"nothing selected: only the preview", 3, 3, -1, {1, 2, 3}, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toArcanist(g, {.att = 25, .level = 1, .dark = 0, .light = 0, .skills = c.skills});
        g.state().hero.skills.activeSlot = c.active;
        if (c.row >= 0) g.select(arcanist.skillSlots, c.row);
        g.click(arcanist.forgetSkill);
        const int left = static_cast<int>(c.order.size());
        std::vector<Slot> expected = slotsFrom(c.order);
        // The slot given up keeps its fields under the free slot's name.
        if (left < c.skills) {
            expected[static_cast<size_t>(left)] = skill(c.skills);
            expected[static_cast<size_t>(left)].name = kNoSkill;
        }
        EXPECT_EQ(slotsOf(g.state()), expected);
        EXPECT_EQ(g.state().hero.skills.nextSlot, left + 1);
        EXPECT_EQ(g.state().hero.skills.activeSlot, c.activeAfter);
        EXPECT_EQ(g.lines(arcanist.skillPreview), plus(preview(0, 0, "Your Name", 0, -10, true), c.notes));
        EXPECT_EQ(g.lines(arcanist.skillSlots), namesOf(g.state()));
        EXPECT_TRUE(g.messages().empty());
    }
}

// Both buttons refresh the preview first: evil, level 4, 8 and 6 gives damage 8 + 3 = 11, energy
// 14 - 40 = -26, dark. Show lists the selected slot's fields, and Enable makes slot row + 1
// active. Neither refills the slot list, so the selection survives.
TEST(ShowAndEnable, ShowTheSelectedSkillAndMakeItTheActiveOne) {
    struct Case {
        const char* name;
        const char* button;
        int row;
        Lines lines;  // after the preview
        int32_t activeAfter;
    };
    const Case cases[] = {
        {"show a light skill", arcanist.showSkillValues, 0, {" ", "Skill1", "Damage: 100", "Type: Magical", "Energycost: 10", "Side: Light"}, 3},
        {"show a dark skill", arcanist.showSkillValues, 2, {" ", "Skill3", "Damage: 300", "Type: Magical", "Energycost: 30", "Side: Dark"}, 3},
        {"show a free slot", arcanist.showSkillValues, 6, {" ", "This Slot is empty!"}, 3},
        {"show with nothing selected", arcanist.showSkillValues, -1, {}, 3},
        {"enable the second skill", arcanist.enableSkill, 1, {" ", "Skill2 enabled!"}, 2},
        {"enable a free slot", arcanist.enableSkill, 3, {" ", "This Slot is empty!"}, 3},
        {"enable with nothing selected", arcanist.enableSkill, -1, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toArcanist(g, {.att = -9, .level = 4, .dark = 8, .light = 6, .skills = 3});
        g.state().hero.skills.activeSlot = 3;
        typeStones(g, "8", "6");
        g.click(arcanist.previewSkill);
        if (c.row >= 0) g.select(arcanist.skillSlots, c.row);
        const Lines slots = g.lines(arcanist.skillSlots);
        g.click(c.button);
        EXPECT_EQ(g.lines(arcanist.skillPreview), plus(preview(8, 6, "Your Name", 11, -26, false), c.lines));
        EXPECT_EQ(g.state().hero.skills.activeSlot, c.activeAfter);
        EXPECT_EQ(g.lines(arcanist.skillSlots), slots);  // not filled anew: the selection stays
        EXPECT_EQ(g.ui().selected(arcanist.skillSlots), c.row);
    }
    // A skill whose side is neither light nor dark is shown as dark.
    TestGame g;
    toArcanist(g, {.skills = 2});
    g.state().hero.skills.attitude[2] = "none";
    g.select(arcanist.skillSlots, 1);
    g.click(arcanist.showSkillValues);
    EXPECT_EQ(g.lines(arcanist.skillPreview).back(), "Side: Dark");
}

// A hero made on the design screen, in the world, at a city with an arcanist.
void newHeroInNevermore(TestGame& g) {
    g.click(menu.newGame);
    g.type(design.firstName, "Ann");
    g.type(design.lastName, "Lee");
    for (int i = 0; i < 25; ++i) g.click(design.strengthPlus);
    g.click(design.noble);  // Noble
    g.click(design.styleSword);
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    g.state().city = kNevermore;
    showHub(g.game());
}

// Saves and loads in a second run of the game; returns that run's messages.
Lines saveAndLoad(TestGame& g, TestGame& h) {
    g.click(always.save);
    EXPECT_EQ(g.messages().back(), "Saved!");
    h.files().files[kSaveFile] = g.files().files.at(kSaveFile);
    h.click(menu.loadCharacter);
    return h.messages();
}

// With no selection, Enable and Forget leave slot 1 active and nextSlot 2, and the save taken
// afterwards loads onto the hub.
TEST(ArcanistSave, EnableOrForgetWithNothingSelectedLeaveASaveThatLoads) {
    for (const char* button : {arcanist.enableSkill, arcanist.forgetSkill}) {
        SCOPED_TRACE(button);
        TestGame g;
        newHeroInNevermore(g);
        g.click(hub.arcanist);
        g.select(arcanist.skillSlots, -1);
        g.click(button);
        EXPECT_EQ(g.state().hero.skills.activeSlot, 1);
        EXPECT_EQ(g.state().hero.skills.nextSlot, 2);
        g.click(arcanist.back);
        TestGame h;
        EXPECT_TRUE(saveAndLoad(g, h).empty());
        EXPECT_EQ(h.state().hero.firstName, "Ann");
        EXPECT_EQ(h.state().hero.skills.activeSlot, 1);
        EXPECT_TRUE(h.shown(hub.heroSummary));
    }
}

// The made skill lands in slot 2 and is enabled. Forgetting it, as the last skill, frees slot 2
// under kNoSkill and sends the active slot back to 1, and both survive save and load.
TEST(ArcanistSave, ForgettingTheActiveLastSkillLeavesTheFirstActiveThroughSaveAndLoad) {
    TestGame g;
    newHeroInNevermore(g);
    const std::string first = g.state().hero.skills.name[1];
    g.state().magic.lightSoulstones = 40;
    g.click(hub.arcanist);
    g.type(arcanist.spellName, "Glow");
    typeStones(g, "0", "40");
    g.click(arcanist.generateSkill);
    g.select(arcanist.skillSlots, 1);
    g.click(arcanist.enableSkill);
    EXPECT_EQ(g.state().hero.skills.activeSlot, 2);
    g.select(arcanist.skillSlots, 1);
    g.click(arcanist.forgetSkill);
    EXPECT_EQ(g.state().hero.skills.activeSlot, 1);
    EXPECT_EQ(g.state().hero.skills.nextSlot, 2);
    g.click(arcanist.back);
    TestGame h;
    EXPECT_TRUE(saveAndLoad(g, h).empty());
    EXPECT_EQ(h.state().hero.skills.activeSlot, 1);
    EXPECT_EQ(h.state().hero.skills.name[1], first);
    EXPECT_EQ(h.state().hero.skills.name[2], kNoSkill);
}

// The whole road: words at the guild, a skill at the arcanist, and that skill
// on the skill button of the next quest fight.
TEST(MagicRoad, ASkillMadeOfGuildStonesIsOnTheSkillButtonOfTheNextQuestFight) {
    // The guild pays 10 + 25 * 1 = 35, then 10 + 25 * 3 = 85, for 120 light stones. The arcanist
    // turns 0 dark and 120 light into damage 0 / 2 + 120 = 120 on the light side. The quest offer
    // is set to a fight before Do Quest, and runUntil waits up to ten minutes of game time for the
    // skill button. The combat log quotes the slot's stored cost, 60.
    TestGame g;
    g.putHero();
    State& s = g.state();
    s.hero.attitude = 25;
    s.city = kNevermore;
    putSlots(s, 1);
    showHub(g.game());

    g.click(hub.magicGuild);
    g.rng().script(magicWords("Carpe Diem Trust"));
    g.click(guild.collectLight);
    g.type(guild.typedWords, "Carpe Diem Trust");
    g.rng().script({soulstoneMultiplier(1), magicWords("Arcanum Vivande Darkatio")});  // 35 light stones
    g.click(guild.speakWords);
    g.type(guild.typedWords, "Arcanum Vivande Darkatio");
    g.rng().script({soulstoneMultiplier(3), magicWords("Ratio Ratio Ratio")});  // 85 more
    g.click(guild.speakWords);
    EXPECT_EQ(s.magic.lightSoulstones, 120);
    g.click(guild.back);

    g.click(hub.arcanist);
    g.type(arcanist.spellName, "Starfire");
    typeStones(g, "0", "120");
    g.click(arcanist.chooseMagical);
    g.click(arcanist.generateSkill);
    EXPECT_EQ(slotOf(s, 2), (Slot{"Starfire", "Magical", 120, 60, "light"}));
    g.select(arcanist.skillSlots, 1);
    g.click(arcanist.enableSkill);
    EXPECT_EQ(g.lines(arcanist.skillPreview).back(), "Starfire enabled!");
    g.click(arcanist.back);

    g.click(hub.quests);
    s.quests.offer[1].kind = "Fight";
    s.quests.offer[1].enemy = "Raging  Ghoul";
    g.click(quests.doQuest1);
    ASSERT_TRUE(g.runUntil(minutes(10), [&] { return g.shown(combat.heroSkill); }));
    EXPECT_EQ(g.caption(combat.heroSkill), "Starfire");
    // The fight waits for Ready before the skill button acts.
    g.click(combat.ready);  // "Ready?"
    g.click(combat.heroSkill);
    ASSERT_FALSE(g.lines(combat.log).empty());
    EXPECT_EQ(g.lines(combat.log).front(), "Ann uses his ability Starfire at an energy cost of 60!");
}

}  // namespace
}  // namespace mv::test
