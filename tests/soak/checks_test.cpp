// The soak's own checks: a wrong one would hide a fault or cry wolf.
#include <gtest/gtest.h>

#include "core/binder.h"
#include "screens/screens.h"
#include "soak/soak.h"

namespace mv::soak {
namespace {

// One row of the UTF-8 table: the bytes to check and the verdict checkUtf8 must give for them.
struct Utf8Case {
    const char* name;
    std::string text;
    Utf8 expected;
};

// The rows separate a character whose bytes run out early (CutCharacter) from bytes that no
// complete text may hold (Invalid); for example "Ann\xC3" ends just after a lead byte, while
// "Ann\x80" has a continuation byte with no lead before it.
TEST(SoakChecks, TellsCutCharactersFromBytesThatAreNoText) {
    const Utf8Case cases[] = {
        {"empty", "", Utf8::Valid},
        {"plain", "Ann Lee", Utf8::Valid},
        {"accents and a CJK word", "\xC3\x86r\xC3\xB8\xC3\xA9\xE6\xBC\xA2\xE5\xAD\x97", Utf8::Valid},
        {"four bytes", "\xF0\x9F\x97\xA1 Blade", Utf8::Valid},
        {"the last character cut after its first byte", "Ann\xC3", Utf8::CutCharacter},
        {"a three-byte character cut after two", "\xE6\xBC\xA2\xE6\xBC", Utf8::CutCharacter},
        {"a cut character followed by more text", "Ann\xE6\xBC Lee", Utf8::CutCharacter},
        {"a stray continuation byte", "Ann\x80", Utf8::Invalid},
        {"a byte no character starts with", "N\xFF", Utf8::Invalid},
        {"a two-byte form of a one-byte character", "\xC0\xAF", Utf8::Invalid},
        {"a three-byte form of a two-byte character", "\xE0\x80\xAF", Utf8::Invalid},
        {"a surrogate", "\xED\xA0\x80", Utf8::Invalid},
        {"past the last character", "\xF4\x90\x80\x80", Utf8::Invalid},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the row's name to any failure inside the loop, so a wrong verdict
        // tells which row it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkUtf8(c.text), c.expected);
    }
}

// Whether any violation in v has this kind; order and count do not matter, and an empty list gives
// false.
bool has(const std::vector<Violation>& v, std::string_view kind) {
    for (const auto& x : v)
        if (x.kind == kind) return true;
    return false;
}

// A hero as Generate leaves him, for checks that need one.
State generated() {
    // Counters at 1 point at the first free slot. Skills start at 2 because slot 1 already holds
    // "Fireball", and the 900 matches the first threshold that season() in the player starts from.
    State s;
    s.levelCheckReady = s.miningCheckReady = s.herbCheckReady = true;
    s.hero.bag.nextSlot = s.herbs.nextSlot = s.hero.belt.nextSlot = s.hero.skills.activeSlot = s.usedPackages.next = 1;
    s.hero.skills.nextSlot = 2;
    s.hero.level = s.mine.level = s.herbs.level = s.realm.baseLevel = 1;
    s.hero.expNeeded = 900;
    s.hero.skills.name[1] = "Fireball";
    for (int i = 2; i <= 10; ++i) s.hero.skills.name[i] = kNoSkill;
    for (int i = 1; i <= 9; ++i) s.hero.bag.item[i] = kEmptySlot;
    // Slot 10 gets a single blank rather than kEmptySlot, while slots 1 to 9 are empty, so the bag
    // counter 1 is in step with its slots.
    s.hero.bag.item[10] = " ";
    s.herbs.bag.fill(kEmptySlot);
    return s;
}

// Each violation is reported on its own, so one run lists every rule the fresh state breaks
// instead of stopping at the first.
TEST(SoakChecks, AGeneratedHeroKeepsEveryRule) {
    std::vector<Violation> out;
    checkState(generated(), true, out);
    for (const auto& v : out) ADD_FAILURE() << v.kind << ": " << v.detail;
}

// An empty string is a bottled potion without a name, not kEmptySlot, so slots 1 and 2 are both
// filled and counter 3 is in step.
TEST(SoakChecks, APotionMayBeBottledWithoutAName) {
    State s = generated();
    s.hero.belt.potion.fill(kEmptySlot);
    s.hero.belt.potion[1] = "";
    s.hero.belt.potion[2] = "Bear Draught";
    s.hero.belt.nextSlot = 3;
    std::vector<Violation> out;
    checkState(s, true, out);
    for (const auto& v : out) ADD_FAILURE() << v.kind << ": " << v.detail;
}

// spoil breaks one rule in a generated state; kind is the violation that must be among those
// found.
struct StateCase {
    const char* name;
    void (*spoil)(State&);
    const char* kind;
};

// For example, a bag counter of 2 with slot 1 still kEmptySlot leaves an empty slot in front of
// the counter, and a skill named in slot 3 lies past counter 2.
TEST(SoakChecks, SeesABrokenRule) {
    const StateCase cases[] = {
        {"gold below 0", [](State& s) { s.gold = -1; }, "gold below 0"},
        {"a bag counter past what the bag takes", [](State& s) { s.hero.bag.nextSlot = 10; }, "hero.bag.nextSlot outside 1..9"},
        {"an emptied slot left in front", [](State& s) { s.hero.bag.nextSlot = 2; }, "the bag: slots out of step with the counter"},
        {"a level box left blocking", [](State& s) { s.miningCheckReady = false; }, "a level check left blocked"},
        {"a turn clock run below 0",
         [](State& s) {
             s.inQuestOrDungeon = true;
             s.fight.secondsLeft = -1;
         },
         "fight.secondsLeft outside 0..30"},
        {"a skill slot after the counter",
         [](State& s) { s.hero.skills.name[3] = "Ice"; }, "skills: slots out of step with the counter"},
        {"a drunk potion's slot left in front of the belt",
         [](State& s) {
             s.hero.belt.potion.fill(kEmptySlot);
             s.hero.belt.nextSlot = 2;
         },
         "the potion belt: slots out of step with the counter"},
        {"a potion beyond the belt's counter",
         [](State& s) {
             s.hero.belt.potion.fill(kEmptySlot);
             s.hero.belt.potion[2] = "Bear Draught";
         },
         "the potion belt: slots out of step with the counter"},
        {"an emptied slot 9 that keeps its bonus", [](State& s) { s.hero.bag.bonus[9] = 5; },
         "an empty bag slot keeps a bonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh generated state, so the spoils of earlier rows do not add
        // up.
        State s = generated();
        c.spoil(s);
        std::vector<Violation> out;
        checkState(s, true, out);
        // has rather than an exact list, since one spoil may break more than one rule.
        EXPECT_TRUE(has(out, c.kind)) << "no \"" << c.kind << "\" among " << out.size() << " violations";
    }
}

TEST(SoakChecks, TheStartOfTheProgramAsksNothingOfAHero) {
    State s;
    s.levelCheckReady = s.miningCheckReady = s.herbCheckReady = true;
    s.herbs.nextSlot = s.hero.belt.nextSlot = 1;
    s.herbs.bag.fill(kEmptySlot);
    std::vector<Violation> out;
    // With false, checkState asks nothing that needs a hero, yet the ready flags, the herb bag and
    // the counters set here must still hold.
    checkState(s, false, out);
    for (const auto& v : out) ADD_FAILURE() << v.kind << ": " << v.detail;
}

TEST(SoakChecks, TheWindowAsDescribedKeepsEveryRule) {
    Window ui(allScreens());
    // With every control shown at once, each one's bounds and words are checked, including those
    // that are never shown together in play.
    for (ControlId i = 0; i < ui.count(); ++i) ui.control(i).visible = true;  // every control shown at once
    std::vector<Violation> out;
    checkWindow(ui, true, out);
    for (const auto& v : out) ADD_FAILURE() << v.kind << ": " << v.detail;
}

// Box sits at 700,500 and is 100x100, so a child at 90,10 of width 20 spans 790..810 across, past
// the window's 800.
constexpr ControlSpec kOddScreen[] = {
    picture("Back", -8, -8, 890, 695).shown().described("A backdrop"),  // the background: larger on purpose
    picture("Plain", 10, 10, 50, 50),                  // no words of its own
    panel("Box", 700, 500, 100, 100).shown(),
    button("Inside", 10, 10, 80, 80, "In").in("Box").shown(),
    button("Right", 90, 10, 20, 20, "Out").in("Box"),  // 790..810 across
    button("Below", 10, 90, 20, 20, "Out").in("Box"),  // 590..610 down
    label("Corner", 799, 0, "Auto-sized"),
};
constexpr Screen kOdd[] = {Screen{"odd", kOddScreen}};

TEST(SoakChecks, SeesAShownControlOutsideTheWindowAndAWindowOfTheWrongSize) {
    Window ui(kOdd);
    std::vector<Violation> out;
    checkWindow(ui, true, out);
    // The message after << is built only when the expectation fails, so front() is read only from
    // a non-empty list.
    EXPECT_TRUE(out.empty()) << out.front().detail;

    ui.show("Right");
    ui.show("Below");
    out.clear();
    checkWindow(ui, true, out);
    // ASSERT stops the test here, so out[1] is never read from a shorter list.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, "a shown control outside the window");
    // 790,510 is Box's 700,500 plus the button's 90,10.
    EXPECT_EQ(out[0].detail, "Right at 790,510 size 20x20");
    EXPECT_EQ(out[1].detail, "Below at 710,590 size 20x20");

    // Hiding Box takes Right and Below out of the check, and Corner at x 799 must not count as
    // outside, while the window resized to 900x700 must be flagged.
    ui.hide("Box");  // a control in a hidden panel is not shown
    ui.show("Corner");
    ui.sizeChangedByUser(900, 700);
    out.clear();
    checkWindow(ui, true, out);
    EXPECT_FALSE(has(out, "a shown control outside the window"));
    EXPECT_TRUE(has(out, "the window is not 800 x 600"));
}

TEST(SoakChecks, SeesAShownPictureThatSaysNothingToAScreenReader) {
    Window ui(kOdd);
    std::vector<Violation> out;
    ui.show("Plain");
    checkWindow(ui, true, out);
    ASSERT_TRUE(has(out, "a shown picture says nothing to a screen reader"));
    // Its words come with the picture shown, and go with it.
    ui.loadPicture("Plain", "tree.bmp", "A tree");
    out.clear();
    checkWindow(ui, true, out);
    EXPECT_TRUE(out.empty()) << out.front().detail;
    ui.loadPicture("Plain", "other.bmp");
    out.clear();
    checkWindow(ui, true, out);
    EXPECT_TRUE(has(out, "a shown picture says nothing to a screen reader"));
    // A hidden one is not read.
    ui.hide("Plain");
    out.clear();
    checkWindow(ui, true, out);
    EXPECT_TRUE(out.empty()) << out.front().detail;
}

}  // namespace
}  // namespace mv::soak
