/*
 * Checks the basic value types. Text<N> cuts any assigned string to at most N bytes of whole UTF-8
 * characters and repairs bytes that are not UTF-8. The utf8 helpers count, cut and check
 * characters. One-based arrays throw std::out_of_range outside their slots. w32 arithmetic wraps
 * or clamps as 32-bit integers do. FixedRandom draws 0 for any range of zero or less.
 */
#include <gtest/gtest.h>

#include "ground/services.h"
#include "ground/state.h"
#include "ground/utf8.h"

namespace mv {
namespace {

TEST(BoundedText, KeepsOnlyItsFirstBytes) {
    Text<255> name;
    // The cut happens on assignment after construction too, not only when a Text is initialised:
    // 300 bytes become 255.
    name = std::string(300, 'x');
    EXPECT_EQ(name.size(), 255u);
    Text<40> potion = std::string(50, 'p');
    EXPECT_EQ(potion.str(), std::string(40, 'p'));
    // A text shorter than its bound is kept whole and compares equal to a plain string literal.
    Text<20> kind = "hitpoints";
    EXPECT_EQ(kind, "hitpoints");
}

TEST(BoundedText, CutsOnEveryAssignmentIntoState) {
    State s;
    // The expectations below show that belt potion slots hold at most 40 bytes and bonus kinds at
    // most 20. The cut also applies when assigning through an array element.
    s.hero.belt.potion[3] = std::string(50, 'a');
    Arr<Text<30>, 20> names;
    names[1] = std::string(31, 'c');
    s.hero.bag.bonusKind[10] = "a very long bonus kind text";
    EXPECT_EQ(s.hero.belt.potion[3].size(), 40u);
    EXPECT_EQ(names[1].size(), 30u);
    // "a very long bonus kind text" keeps exactly its first 20 bytes, ending mid-word.
    EXPECT_EQ(s.hero.bag.bonusKind[10].str(), "a very long bonus ki");
}

struct CutCase {
    const char* name;
    std::string text;
    std::string kept;  // in a Text<6>
};

TEST(BoundedText, ACutKeepsWholeCharactersAndRepairsWhatIsNoUtf8) {
    // Each expected result is the longest run of whole characters that fits in 6 bytes: "abcdeé"
    // is 5 + 2 = 7 bytes, so é goes, and "ab漢字" is 2 + 3 + 3 = 8, so 字 goes. A byte that is not
    // UTF-8 is replaced by a whole character that may take more bytes than it did, and the bound
    // counts the replacement's bytes.
    const CutCase cases[] = {
        {"ascii", "abcdefgh", "abcdef"},
        {"two-byte letter across the bound", "abcdeé", "abcde"},
        {"three two-byte letters fit exactly", "ééé", "ééé"},
        {"three-byte character across the bound", "ab漢字", "ab漢"},
        {"four-byte character across the bound", "abc𝄞", "abc"},
        {"a lone lead byte is a Latin letter", "ab\xC3", "abÃ"},
        {"a stray continuation byte", "\x80x", "€x"},
        {"an overlong slash is not UTF-8", "\xC0\xAF", "À¯"},
        {"an encoded surrogate is not UTF-8", "\xED\xA0\x80", "í\u00A0"},  // the euro sign no longer fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Text<6> t = c.text;
        EXPECT_EQ(t.str(), c.kept);
        // Whatever the input, the kept text must itself be valid UTF-8, so repair and cut together
        // never leave a partial character behind.
        EXPECT_TRUE(utf8::valid(t.str()));
    }
}

TEST(Utf8, CountsAndCutsCharacters) {
    // The count is of characters, not bytes; the six mix one-, two-, three- and four-byte forms.
    EXPECT_EQ(utf8::chars("Ærøé漢𝄞"), 6u);
    EXPECT_EQ(utf8::cutChars("Ærøé漢𝄞", 5), "Ærøé漢");
    EXPECT_EQ(utf8::cutChars("abc", 10), "abc");
    // cutBytes keeps whole characters within 11 bytes: Æ 2 + r 1 + ø 2 + é 2 + 漢 3 = 10, and 𝄞
    // would add 4 more, so it stops at 10.
    EXPECT_EQ(utf8::cutBytes("Ærøé漢𝄞", 11), "Ærøé漢");
    EXPECT_FALSE(utf8::valid("\xF4\x90\x80\x80"));  // past the last code point
    EXPECT_TRUE(utf8::valid("\xF4\x8F\xBF\xBF"));
}

TEST(OneBasedArray, RefusesEveryIndexOutsideItsSlots) {
    State s;
    // Slots run from 1 to 10. Zero, negatives, 11 and both int32 extremes must all throw instead
    // of being used as an index.
    for (int bad : {0, -1, 11, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(s.hero.bag.item[bad], std::out_of_range);
    }
    EXPECT_NO_THROW(s.hero.bag.item[1]);
    EXPECT_NO_THROW(s.hero.bag.item[10]);
    // The shop's offerInUse array likewise refuses index 11.
    EXPECT_THROW(s.shop.offerInUse[11], std::out_of_range);
}

TEST(OneBasedArray, HeroAndSecondHeroBeltsAreSeparate) {
    State s;
    // Writing slots 6 to 10 of the hero's belt must leave all ten slots of secondHero's belt at
    // their defaults, an empty text and 0.
    for (int i = 6; i <= 10; ++i) {
        s.hero.belt.potion[i] = "Hero potion";
        s.hero.belt.bonusHp[i] = 7;
    }
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(s.secondHero.belt.potion[i], "");
        EXPECT_EQ(s.secondHero.belt.bonusHp[i], 0);
    }
}

struct WrapCase {
    const char* name;
    int64_t expected;
    int32_t got;
};

TEST(Wrap32, BehavesLikeTwosComplement) {
    // addCapped does not clamp its wide second argument before adding: INT32_MIN + (INT32_MAX +
    // 10) = -1 + 10 = 9, and INT32_MAX + (INT32_MIN - 9) = -10, both in range and so not capped.
    // Dividing INT32_MIN by -1 wraps back to INT32_MIN.
    const WrapCase cases[] = {
        {"max plus one", INT32_MIN, w32::add(INT32_MAX, 1)},
        {"min minus one", INT32_MAX, w32::sub(INT32_MIN, 1)},
        {"product wraps", -2147450881, w32::mul(65535, 32769)},  // 2147516415 - 2^32
        {"min times minus one", INT32_MIN, w32::mul(INT32_MIN, -1)},
        {"min div minus one", INT32_MIN, w32::div(INT32_MIN, -1)},
        {"division truncates toward zero", -1, w32::div(-7, 4)},
        {"division by zero gives 0", 0, w32::div(5, 0)},
        {"clamp high", INT32_MAX, w32::clamp(int64_t{1} << 40)},
        {"clamp low", INT32_MIN, w32::clamp(-(int64_t{1} << 40))},
        {"capped sum stops at the top", INT32_MAX, w32::addCapped(INT32_MAX - 5, 6)},
        {"capped sum stops at the bottom", INT32_MIN, w32::addCapped(INT32_MIN + 5, -6)},
        {"capped sum of a wide gain from the bottom", 9, w32::addCapped(INT32_MIN, int64_t{INT32_MAX} + 10)},
        {"capped sum of a wide loss from the top", -10, w32::addCapped(INT32_MAX, int64_t{INT32_MIN} - 9)},
        {"capped sum at the ends of 64 bits", INT32_MIN, w32::addCapped(0, INT64_MIN)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(Draws, ARangeOfZeroOrLessDrawsZeroHoweverWideItIs) {
    // Seed 7 fixes the sequence. Every range of zero or below, including ones wider than 32 bits
    // and INT64_MIN, must draw 0 on each of twenty tries.
    FixedRandom rng(7);
    for (int64_t n : {int64_t{0}, int64_t{-1}, int64_t{INT32_MIN}, int64_t{INT32_MIN} - 1, int64_t{-3000000000},
                      -(int64_t{1} << 32) - 5, INT64_MIN})
        for (int k = 0; k < 20; ++k) EXPECT_EQ(rng.random64(n), 0) << "random(" << n << ")";
    for (int k = 0; k < 20; ++k) {
        // A range beyond 32 bits must still give draws within [0, 2^40).
        const int64_t wide = rng.random64(int64_t{1} << 40);
        EXPECT_TRUE(wide >= 0 && wide < (int64_t{1} << 40)) << wide;
    }
}

}  // namespace
}  // namespace mv
