/*
 * Tests the hub screen through the TestGame harness: the status line naming the city and the
 * purse, the combat values that showHub works out again from the fighting style and the
 * attributes, the hero summary and bag lists, and the random background. Each test builds its own
 * TestGame, places a hero with putHero, edits State directly and then calls showHub or clicks
 * controls. The checks read captions, list lines, timer flags and State back from the harness.
 */
#include <set>

#include "harness.h"

namespace mv::test {
namespace {

// The status line exists only while the hub is up. Its text comes from the hubStatus timer, so a
// change to State appears after the clock advances, not at the moment it is made.
TEST(HubStatus, NamesTheCityAndThePurseAndFollowsThemWhileTheHubIsUp) {
    TestGame g;
    EXPECT_FALSE(g.shown(hub.status)) << "nothing to tell on the main menu";
    // Time passes on the main menu with no hero, to check that the timer never brings the line up
    // on its own.
    g.advance(std::chrono::seconds(2));
    EXPECT_FALSE(g.shown(hub.status));
    g.putHero();
    State& s = g.state();
    // City 4 is shown by its map name, so the expected caption is built from map.name(4) and not
    // from a literal.
    s.city = 4;
    s.gold = 120;
    s.jewels = 7;
    s.magic.lightSoulstones = 3;
    s.magic.darkSoulstones = 11;
    showHub(g.game());
    const std::string city = g.game().map.name(4);
    EXPECT_TRUE(g.shown(hub.status));
    // Fields are separated by five blanks, and soulstones are listed light first, then dark.
    EXPECT_EQ(g.caption(hub.status), city + "     Gold: 120     Jewels: 7     Soulstones: 3 light, 11 dark");
    // Gold that comes in while the hub is up shows within a tick.
    s.gold = 2147483647;
    s.jewels = -5;
    g.advance(std::chrono::milliseconds(500));
    EXPECT_EQ(g.caption(hub.status), city + "     Gold: 2147483647     Jewels: -5     Soulstones: 3 light, 11 dark");
    // A facility takes the hub's place, and the line goes with it.
    g.click(hub.shop);
    EXPECT_FALSE(g.shown(hub.status));
    g.advance(std::chrono::seconds(1));
    EXPECT_FALSE(g.shown(hub.status));
    // Its clock rests while the hub is away, and starts again with it.
    EXPECT_FALSE(g.ui().timerEnabled(timers.hubStatus));
    s.gold = 99;
    g.click(shop.back);
    EXPECT_TRUE(g.ui().timerEnabled(timers.hubStatus));
    EXPECT_TRUE(g.shown(hub.status));
    EXPECT_EQ(g.caption(hub.status), city + "     Gold: 99     Jewels: -5     Soulstones: 3 light, 11 dark");
    // Before the first journey the hero is in no city.
    s.city = 0;
    showHub(g.game());
    EXPECT_EQ(g.caption(hub.status).rfind("On the road     Gold: 99", 0), 0u) << g.caption(hub.status);
}

// One fighting style, with the damage and maximum hitpoints that showHub should derive for the
// putHero hero.
struct LookCase {
    const char* style;
    int32_t damage, hp;
};

// Hero from putHero: hero.strength 20, hero.intelligence 10, hero.agility 15, hero.wisdom 12, hero.curiosity 8, hero.empathy 8, hero.endurance 14, hero.customAttribute 5.
TEST(Hub, DerivedValuesFollowTheFightingStyle) {
    // Damage is the sum of two attributes that depend on the style, times 5, plus 100. Hitpoints
    // are 2 * customAttribute * strength plus a base for the style. For Sword: agility 15 +
    // empathy 8 = 23, 23 * 5 + 100 = 215, and 2 * 5 * 20 + 4800 = 5000.
    const LookCase cases[] = {
        {"Sword", (15 + 8) * 5 + 100, 2 * 5 * 20 + 4800},
        {"Bow", (14 + 20) * 5 + 100, 2 * 5 * 20 + 3700},
        {"Spear", (8 + 14) * 5 + 100, 2 * 5 * 20 + 3400},
        {"Martial Arts", (15 + 12) * 5 + 100, 2 * 5 * 20 + 4000},
        {"Fairy Magic", (10 + 12) * 5 + 100, 2 * 5 * 20 + 3700},
        {"Arcane Magic", (5 + 8) * 5 + 100, 2 * 5 * 20 + 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        TestGame g;
        g.putHero(c.style);
        showHub(g.game());
        EXPECT_EQ(g.state().hero.damage, c.damage);
        EXPECT_EQ(g.state().hero.maxHp, c.hp);
        // Energy is empathy + endurance + 200 (8 + 14 + 200 = 222) and dodge chance is agility / 4
        // (15 / 4 = 3), whatever the style.
        EXPECT_EQ(g.state().hero.maxEnergy, 8 + 14 + 200);
        EXPECT_EQ(g.state().hero.dodgeChance, 3);
    }
}

// A name that matches no style leaves damage and maxHp untouched, but energy and dodge are still
// computed again.
TEST(Hub, AnUnknownStyleKeepsDamageAndHitpoints) {
    TestGame g;
    g.putHero("Martial Art");  // the button's caption, not a style
    g.state().hero.damage = 1234;
    g.state().hero.maxHp = 5678;
    showHub(g.game());
    EXPECT_EQ(g.state().hero.damage, 1234);
    EXPECT_EQ(g.state().hero.maxHp, 5678);
    EXPECT_EQ(g.state().hero.maxEnergy, 222);
    EXPECT_EQ(g.state().hero.dodgeChance, 3);
}

// Dodge chance is agility / 4 with C++ truncation toward zero, capped at 40 from above only: 159 /
// 4 = 39, 160 / 4 = 40, -7 / 4 = -1. The lowest int32 is simply divided.
TEST(Hub, EvasionIsAQuarterOfAgilityAtMostForty) {
    struct Case { int32_t agi, evasion; };
    for (auto c : {Case{250, 40}, Case{7, 1}, Case{163, 40}, Case{160, 40}, Case{159, 39}, Case{-7, -1},
                   Case{INT32_MIN, INT32_MIN / 4}}) {
        SCOPED_TRACE(c.agi);
        TestGame g;
        g.putHero();
        g.state().hero.agility = c.agi;
        showHub(g.game());
        EXPECT_EQ(g.state().hero.dodgeChance, c.evasion);
    }
}

// Attributes loaded from a save are not limited, so the sums wrap as 32-bit two's complement, as
// the traces below show.
TEST(Hub, HugeAttributesFromASaveWrapLikeThirtyTwoBits) {
    TestGame g;
    g.putHero("Sword");
    State& s = g.state();
    s.hero.agility = INT32_MAX;
    s.hero.empathy = INT32_MAX;
    s.hero.strength = 65536;
    s.hero.customAttribute = 32768;
    s.hero.endurance = INT32_MAX;
    showHub(g.game());
    // (hero.agility + hero.empathy) = -2; * 5 = -10; + 100 = 90
    EXPECT_EQ(s.hero.damage, 90);
    // 2 * 32768 * 65536 = 2^32 -> 0; + 4800
    EXPECT_EQ(s.hero.maxHp, 4800);
    // hero.empathy + hero.endurance = -2; + 200
    EXPECT_EQ(s.hero.maxEnergy, 198);
}

// showHub computes damage from scratch each time, so any amount added onto hero.damage beforehand
// is lost.
TEST(Hub, ItemAndPotionBonusesOnDamageAreDroppedWhenTheHubIsShown) {
    TestGame g;
    g.putHero("Sword");
    showHub(g.game());
    const int32_t base = g.state().hero.damage;
    g.state().hero.damage += 7;  // an "attack" item
    showHub(g.game());
    EXPECT_EQ(g.state().hero.damage, base);
}

// The summary has twenty lines in a fixed order, with a single " " line between the derived values
// and the attributes. Bow hitpoints are 2 * 5 * 20 + 3700 = 3900, and the Luck line shows
// customAttribute.
TEST(Hub, SummaryListsTheHeroLineByLine) {
    TestGame g;
    g.putHero("Bow");
    g.state().hero.exp = 45;
    showHub(g.game());
    const std::vector<std::string> want = {
        "Ann Lee", "Level: 1", "Elf", "'A mysterious wanderer...'", "Clothing: Light Talar",
        "Fighting Style: Bow", "Weapon: Basic Sword", "Max. Hitpoints: 3900", "Max. Energy: 222", " ",
        "Strength: 20", "Intelligence: 10", "Agility: 15", "Wisdom: 12", "Curiosity: 8", "Empathy: 8",
        "Endurance: 14", "Current Experience: 45", "Experience needed for next Level: 900", "Luck: 5",
    };
    EXPECT_EQ(g.lines(hub.heroSummary), want);
}

// customAttribute -25 appears on the last summary line with its minus sign.
TEST(Hub, NegativeNumbersAreShownWithTheirSign) {
    TestGame g;
    g.putHero();
    g.state().hero.customAttribute = -25;
    showHub(g.game());
    EXPECT_EQ(g.lines(hub.heroSummary).back(), "Luck: -25");
}

// Bag slots in State count from 1, so item[1] becomes row 0. The list always has ten rows, and
// each slot not filled shows the text it holds.
TEST(Hub, BagListShowsAllTenSlotsEvenWhenEmpty) {
    TestGame g;
    g.putHero();
    g.state().hero.bag.item[1] = "Rusty Blade of War";
    g.state().hero.bag.nextSlot = 2;
    showHub(g.game());
    const auto& bag = g.lines(hub.bag);
    ASSERT_EQ(bag.size(), 10u);
    EXPECT_EQ(bag[0], "Rusty Blade of War");
    EXPECT_EQ(bag[1], kEmptySlot);
    EXPECT_EQ(bag[9], " ");
    // Showing the hub twice does not double the lists.
    showHub(g.game());
    EXPECT_EQ(g.lines(hub.bag).size(), 10u);
    EXPECT_EQ(g.lines(hub.heroSummary).size(), 20u);
}

// Each showHub picks one of six background pictures at random. Two hundred showings are enough in
// practice to see all six, while the portrait stays fixed.
TEST(Hub, ShowsPortraitAndOneOfTheSixBackgrounds) {
    TestGame g;
    g.putHero();
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        showHub(g.game());
        seen.insert(g.ui().picture(menu.background));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"pic1.bmp", "pic2.bmp", "pic3.bmp", "pic4.bmp", "pic5.bmp", "pic6.bmp"}));
    EXPECT_EQ(g.ui().picture(hub.portrait), "avatar.bmp");
    EXPECT_TRUE(g.shown(hub.portrait));
}

}  // namespace
}  // namespace mv::test
