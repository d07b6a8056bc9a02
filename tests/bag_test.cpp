/*
 * Exercises random item drawing, the walk's item finder, the choice offered when the bag is full,
 * and direct bag removal and addition, all through the TestGame harness. Each test places a hero
 * with putHero before changing state. It queues exact random draws with rng().script, and reads
 * back the range asked for at each draw from rng().ranges. Walk starts a walk through the hub and
 * travel screens with curiosity high enough for one find a second. Each find queues one item's
 * draws and then advances one second, so exactly that item is found.
 */
#include "belongings/belongings.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Scripted draws for one item: adjective, noun, suffix, kind, bonus.
struct ItemDraws {
    int32_t adjective, noun, suffix, kind, bonus;
};

// The five draws are turned into the sequence the scripted generator hands out, in the order
// makeRandomItem asks.
void scriptItem(TestGame& g, ItemDraws d) {
    g.rng().script(randomItem(itemName(d.adjective, d.noun, d.suffix), bonusKindAt(d.kind), d.bonus));
}

// Also a check of the order and ranges of an item's draws.
TEST(RandomItem, NamesItFromTheTablesInItsOrderOfDraws) {
    TestGame g;
    g.putHero();
    g.rng().ranges.clear();
    scriptItem(g, {10, 6, 2, 2, 7});  // "Blinky", "Sword", "of War", "str", 7
    const RandomItem item = makeRandomItem(g.game().st, g.game().rng);
    EXPECT_EQ(item.name, "Blinky Sword of War");
    EXPECT_EQ(item.bonusType, "str");
    EXPECT_EQ(item.bonus, 7);
    EXPECT_FALSE(item.inUse);
    // The ranges are, in order, adjective, noun, suffix, kind and bonus; at level 1 the adjective
    // range is 11 and the str bonus range 10.
    EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{11, 22, 13, 10, 10}));

    scriptItem(g, {0, 15, 12, 0, 0});  // an empty noun: two blanks in a row
    EXPECT_EQ(makeRandomItem(g.game().st, g.game().rng).name, "Rusty  of Attraction");
}

struct RangeCase {
    const char* name;
    int32_t level;
    int32_t kindDraw;
    int32_t adjectiveRange, bonusRange;
};

TEST(RandomItem, BonusRangesFollowTheLevelAndNeverReadPastTheTable) {
    // The expected ranges show the adjective range as level + 10 and the bonus as 200, 1000 or 10
    // per level by kind. Both stop at INT32_MAX and never go below 0: level −5 gives 5, and level
    // 2147483 gives hitpoints 2147483000, still under INT32_MAX.
    const RangeCase cases[] = {
        {"attack at level 1", 1, 0, 11, 200},
        {"hitpoints at level 1", 1, 1, 11, 1000},
        {"agility at level 1", 1, 3, 11, 10},
        {"attack at level 200", 200, 9, 210, 40000},
        {"hitpoints at level 2147483", 2147483, 1, 2147493, 2147483000},
        {"hitpoints at the highest level", INT32_MAX, 1, INT32_MAX, INT32_MAX},
        {"attack at level 0", 0, 0, 10, 0},
        {"attack at a negative level", -5, 0, 5, 0},
        {"at the lowest level", INT32_MIN, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.putHero();
        g.state().hero.level = c.level;
        g.rng().ranges.clear();
        g.rng().script({itemName(0, 0, 0), bonusKindAt(c.kindDraw)});  // the bonus is the seed's
        (void)makeRandomItem(g.game().st, g.game().rng);
        // Five draws are made even when the ranges are zero.
        ASSERT_EQ(g.rng().ranges.size(), 5u);
        EXPECT_EQ(g.rng().ranges[0], c.adjectiveRange);
        EXPECT_EQ(g.rng().ranges[4], c.bonusRange);
    }
}

TEST(RandomItem, PastTheHundredthAdjectiveTheLastOneIsDrawn) {
    TestGame g;
    g.putHero();
    g.state().hero.level = 200;
    // Draw 209 and draw 99 yield the same adjective, while 98 yields another, so index 99 is the
    // highest read.
    g.rng().script(randomItem(itemName(209, 0, 0), bonusKind("attack"), 0));
    EXPECT_EQ(makeRandomItem(g.game().st, g.game().rng).name, "Longer Blade of Poverty");
    g.rng().script(randomItem(itemName(99, 0, 0), bonusKind("attack"), 0));
    EXPECT_EQ(makeRandomItem(g.game().st, g.game().rng).name, "Longer Blade of Poverty");
    g.rng().script(randomItem(itemName(98, 0, 0), bonusKind("attack"), 0));
    EXPECT_EQ(makeRandomItem(g.game().st, g.game().rng).name, "Depressing Blade of Poverty");
}

// A hero on a walk that finds an item every second.
struct Walk {
    TestGame g;
    // The steps follow the screens: the city and hub first, then the travel screen, the minutes,
    // and the start.
    explicit Walk(int32_t minutes = 60) {
        g.putHero();
        g.state().city = 1;
        g.state().hero.curiosity = 400;  // one find a second
        showHub(g.game());
        g.click(hub.travel);
        g.type(travel.minutes, std::to_string(minutes));
        g.click(travel.startWalk);
    }
    // The next find, with the given draws.
    void find(ItemDraws d) {
        scriptItem(g, d);
        // One second at one find a second consumes exactly the draws just scripted.
        g.advance(seconds(1));
    }
};

TEST(ItemFinder, FillsSlotsOneToEightThenOffersTheNinthFind) {
    Walk w;
    for (int i = 1; i <= 8; ++i) w.find({0, i - 1, 0, 2, i});  // "str" items of bonus i
    State& s = w.g.state();
    EXPECT_EQ(s.hero.bag.nextSlot, 9);
    // The eight str items carry bonuses 1 through 8, adding 36 to the starting 20.
    EXPECT_EQ(s.hero.strength, 20 + 36);
    EXPECT_EQ(s.hero.bag.item[3], "Rusty Fork of Poverty");
    EXPECT_EQ(s.hero.bag.item[9], kEmptySlot);
    // Slot 9 holds the empty-slot marker and slot 10 a single blank, the two lines after the eight
    // items.
    EXPECT_EQ(s.hero.bag.item[10], " ");
    EXPECT_FALSE(w.g.shown(travel.dropSelectedItem));

    w.find({1, 6, 2, 0, 150});  // the ninth: "Rusty Sword of War", attack 150
    EXPECT_EQ(s.foundItem, "Rusty Sword of War");
    EXPECT_EQ(s.foundItemBonus, 150);
    // The ninth find is only offered: nextSlot stays 9 and the finder's timer stops.
    EXPECT_EQ(s.hero.bag.nextSlot, 9);
    EXPECT_FALSE(w.g.ui().timerEnabled(timers.walkFinds));
    EXPECT_TRUE(w.g.shown(travel.dropSelectedItem));
    EXPECT_TRUE(w.g.shown(travel.leaveFoundItem));
    EXPECT_TRUE(w.g.shown(hub.bag));
    const auto& log = w.g.lines(travel.log);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 4], "Attention: Your item bag is full! Drop one item or let the new one go!");
    EXPECT_EQ(log[log.size() - 3], "(Simply select the item you want to drop and choose \"drop\".");
    EXPECT_EQ(log[log.size() - 2], "You found the Item Rusty Sword of War lying on the ground.");
    EXPECT_EQ(log.back(), "It would grant you a +150 bonus  to your overall damage!");
    // The log's selection moves to its newest line.
    EXPECT_EQ(w.g.ui().selected(travel.log), static_cast<int>(log.size()) - 1);

    // Finding pauses until the choice is made.
    const auto lines = log.size();
    // With the timer stopped, five seconds add no lines.
    w.g.advance(seconds(5));
    EXPECT_EQ(w.g.lines(travel.log).size(), lines);
}

TEST(ItemFinder, MessagesKeepTheirDoubleBlankAfterBonus) {
    // Kind draws 0 to 7 pick the eight bonus kinds, each with its own message.
    struct Case { int32_t kindDraw; const char* text; };
    const Case cases[] = {
        {0, "It grants you a +5 bonus  to your overall damage!"},
        {1, "It grants you a +5 bonus  to your overall hitpoints!"},
        {2, "It grants you a +5 bonus  to your strength!"},
        {3, "It grants you a +5 bonus  to your agility!"},
        {4, "It grants you a +5 bonus  to your intelligence!"},
        {5, "It grants you a +5 bonus  to your endurance!"},
        {6, "It grants you a +5 bonus  to your empathy!"},
        {7, "It grants you a +5 bonus  to your curiosity!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Walk w;
        w.find({2, 0, 1, c.kindDraw, 5});
        const auto& log = w.g.lines(travel.log);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "You found the Item Rusty Blade of Love lying on the ground.");
        EXPECT_EQ(log.back(), c.text);
        EXPECT_EQ(w.g.lines(hub.bag)[0], "Rusty Blade of Love");
    }
}

TEST(ItemFinder, BonusesGoOnWithTheItemAndAttackLastsUntilTheHub) {
    Walk w;
    State& s = w.g.state();
    const int32_t damage = s.hero.damage, hp = s.hero.maxHp;
    w.find({0, 0, 0, 0, 40});   // attack 40
    w.find({0, 0, 0, 1, 300});  // hitpoints 300
    w.find({0, 0, 0, 2, 7});    // str 7
    // Each find's bonus applies at once: attack to damage and hitpoints to maxHp.
    EXPECT_EQ(s.hero.damage, damage + 40);
    EXPECT_EQ(s.hero.maxHp, hp + 300);
    EXPECT_EQ(s.hero.strength, 27);
    w.g.click(travel.back);  // back to the hub
    EXPECT_EQ(s.hero.strength, 27);
    EXPECT_EQ(s.hero.damage, damage);
    // Back at the hub, the attack and hitpoint bonuses are gone, while the 7 strength points count
    // 2 × customAttribute each.
    EXPECT_EQ(s.hero.maxHp, hp + 2 * s.hero.customAttribute * 7);  // only the strength shows in the hit points
}

struct DropCase {
    const char* name;
    int line;  // 0-based line of hub.bag
};

TEST(BagFullChoice, AnySlotCanBeDroppedForTheOfferedItem) {
    const DropCase cases[] = {{"slot 1", 0}, {"slot 8", 7}, {"slot 9, the marker", 8}, {"slot 10, the blank", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Walk w;
        for (int i = 1; i <= 8; ++i) w.find({0, 0, 0, 2, i});  // str i in slot i
        w.find({0, 1, 1, 3, 9});                                // offered: agi 9
        State& s = w.g.state();
        const int32_t str = s.hero.strength, agi = s.hero.agility;
        w.g.select(hub.bag, c.line);
        w.g.click(travel.dropSelectedItem);
        const int slot = c.line + 1;
        EXPECT_EQ(s.chosenBagSlot, slot);
        EXPECT_EQ(s.hero.bag.item[slot], "Rusty Cutter of Love");
        EXPECT_EQ(s.hero.bag.bonusKind[slot], "agi");
        EXPECT_EQ(s.hero.bag.bonus[slot], 9);
        // Item i carries str i, so dropping slot 3 takes away exactly 3.
        EXPECT_EQ(s.hero.strength, str - (slot <= 8 ? slot : 0));
        EXPECT_EQ(s.hero.agility, agi + 9);
        EXPECT_EQ(s.hero.bag.nextSlot, 9);  // still full
        EXPECT_EQ(w.g.lines(travel.log).back(), "You dropped an Item!");
        EXPECT_TRUE(w.g.ui().timerEnabled(timers.walkFinds));
        EXPECT_FALSE(w.g.shown(travel.dropSelectedItem));
        EXPECT_FALSE(w.g.shown(hub.bag));
        EXPECT_EQ(w.g.lines(hub.bag).size(), 10u);
        // The next find opens the choice again.
        w.find({0, 2, 2, 2, 1});
        EXPECT_TRUE(w.g.shown(travel.dropSelectedItem));
    }
}

TEST(BagFullChoice, DroppingWithoutASelectionChangesNothing) {
    Walk w;
    // Eight finds fill the bag and the ninth is offered.
    for (int i = 1; i <= 9; ++i) w.find({0, 0, 0, 2, 1});
    const State before = w.g.state();
    const auto lines = w.g.lines(travel.log).size();
    w.g.click(travel.dropSelectedItem);
    EXPECT_EQ(w.g.state().hero.bag.item, before.hero.bag.item);
    EXPECT_EQ(w.g.state().hero.strength, before.hero.strength);
    EXPECT_TRUE(w.g.shown(travel.dropSelectedItem));
    EXPECT_FALSE(w.g.ui().timerEnabled(timers.walkFinds));
    // A click with nothing selected adds one log line, but not the drop message.
    EXPECT_EQ(w.g.lines(travel.log).size(), lines + 1);
    EXPECT_NE(w.g.lines(travel.log).back(), "You dropped an Item!");
}

TEST(BagFullChoice, LeaveLetsTheItemGoAndTheFinderGoesOn) {
    Walk w;
    for (int i = 1; i <= 9; ++i) w.find({0, 0, 0, 2, 1});
    const auto names = w.g.state().hero.bag.item;
    w.g.click(travel.leaveFoundItem);
    EXPECT_EQ(w.g.state().hero.bag.item, names);
    EXPECT_FALSE(w.g.shown(travel.leaveFoundItem));
    EXPECT_TRUE(w.g.ui().timerEnabled(timers.walkFinds));
}

TEST(BagFullChoice, FromAPackageItReturnsToTheHarbor) {
    TestGame g;
    g.putHero();
    // Setting nextSlot to 9 and walking to false before openBagFullChoice reaches the choice
    // outside a walk.
    g.state().hero.bag.nextSlot = 9;
    g.state().walking = false;
    g.state().foundItem = "Epic Axe of Hate";
    g.state().foundItemBonusKind = "emp";
    g.state().foundItemBonus = 3;
    openBagFullChoice(g.game());
    g.select(hub.bag, 0);
    g.click(travel.dropSelectedItem);
    EXPECT_EQ(g.state().hero.bag.item[1], "Epic Axe of Hate");
    // Empathy reflects the offered item's +3 once it takes slot 1.
    EXPECT_EQ(g.state().hero.empathy, 11);
    for (auto* n : {harbor.packTenGold, harbor.back, harbor.bag, harbor.exportPackage}) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(harbor.petQuestion));  // the harbor's screen without its pet question
    EXPECT_FALSE(g.ui().timerEnabled(timers.walkFinds));

    // The choice is opened again so the leave path can be checked from the harbor too.
    openBagFullChoice(g.game());
    g.click(travel.leaveFoundItem);
    EXPECT_TRUE(g.shown(harbor.importCustom));
    EXPECT_FALSE(g.shown(travel.leaveFoundItem));
}

TEST(Bag, RemovingASlotMovesTheLastItemIntoTheGap) {
    TestGame g;
    g.putHero();
    State& s = g.state();
    // Filling slots directly bypasses addItem, so the shop prices are set alongside to show they
    // move with the item.
    for (int i = 1; i <= 3; ++i) {
        s.hero.bag.item[i] = "Item " + std::to_string(i);
        s.hero.bag.bonusKind[i] = "str";
        s.hero.bag.bonus[i] = i;
        s.shop.bagSlotPrice[i] = 100 * i;
    }
    s.hero.bag.inUse[3] = true;
    s.hero.bag.nextSlot = 4;
    // Slot 3's name, bonus, price and in-use flag move into slot 1, slot 3 is cleared, and
    // nextSlot drops by one.
    removeItem(s, 1);
    EXPECT_EQ(s.hero.bag.item[1], "Item 3");
    EXPECT_EQ(s.hero.bag.bonus[1], 3);
    EXPECT_EQ(s.shop.bagSlotPrice[1], 300);
    EXPECT_TRUE(s.hero.bag.inUse[1]);
    EXPECT_EQ(s.hero.bag.item[3], kEmptySlot);
    EXPECT_EQ(s.hero.bag.nextSlot, 3);
    removeItem(s, 2);  // the last item itself
    EXPECT_EQ(s.hero.bag.item[2], kEmptySlot);
    EXPECT_EQ(s.hero.bag.nextSlot, 2);
    s.hero.bag.nextSlot = 1;
    // A nextSlot of 1 means the bag is empty, so there is nothing to move or count down.
    removeItem(s, 1);  // an empty bag: nothing to move
    EXPECT_EQ(s.hero.bag.nextSlot, 1);
}

TEST(Bag, AddingStopsAtTheNinthSlot) {
    TestGame g;
    g.putHero();
    // The bonus kind is longer than 20 bytes, to show the bag stores only its first 20.
    RandomItem item{"Small Hat of Love", "a bonus kind longer than twenty bytes", 4, false};
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(addItem(g.game().st, item));
    // The ninth add is refused and nextSlot stays 9.
    EXPECT_FALSE(addItem(g.game().st, item));
    EXPECT_EQ(g.state().hero.bag.nextSlot, 9);
    EXPECT_EQ(g.state().hero.bag.bonusKind[1].str(), "a bonus kind longer ");
    EXPECT_EQ(g.state().hero.strength, 20);  // an unknown kind changes nothing
}

}  // namespace
}  // namespace mv::test
