/*
 * Drives the shop through a scripted random source and checks what a first visit stocks, how
 * prices and slot values are clamped, and how buying, selling and showing a value change gold, bag
 * and log. Each test builds a TestGame, puts a hero on the hub with toHub, scripts every draw of
 * the first visit with script and opens the shop with firstVisit, which also asserts that the
 * script was used up. The recorded ranges of the draws show their order, and offersOnScreen reads
 * state and widgets together, so a mismatch between the two fails. Offers and bag slots count from
 * 1 in the state, the widget arrays from 0.
 */
#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "core/savefile.h"
#include "harness.h"
#include "trade/trade.h"

namespace mv::test {
namespace {

using std::chrono::seconds;

// Index k - 1 holds the button of offer k, since offers count from 1 in the state but these arrays
// from 0.
const char* const kBuyButtons[6] = {shop.buyOffer1, shop.buyOffer2, shop.buyOffer3, shop.buyOffer4, shop.buyOffer5, shop.buyOffer6};
const char* const kOfferBoxes[6] = {shop.offer1, shop.offer2, shop.offer3, shop.offer4, shop.offer5, shop.offer6};

// The draws that make one offer: its name, type and bonus, then its price.
struct OfferDraws {
    // type picks a kind through bonusKindAt, and price is the price draw, which the shop adds to a
    // part made from level and bonus, not the finished price.
    int32_t adjective, noun, suffix, type, bonus, price;
};

// Everything a first visit draws.
struct FirstVisit {
    OfferDraws offers[6];
    // One draw per bag slot; at level L a draw d gives the value L * d + 10, so at level 1 the
    // draws 0 to 9 give 10 to 19.
    int32_t slots[10];
};

// Six offers a level-1 hero can be shown, one of each kind of price.
constexpr FirstVisit kPlain = {
    {
        {0, 6, 2, 2, 7, 3},      // "Rusty Sword of War", +7 str, 7 x 1 + 10 + 3 = 20
        {3, 0, 0, 0, 150, 40},   // "Common Blade of Poverty", +150 attack, 1 + 40 = 41
        {6, 15, 12, 1, 0, 0},    // "Used  of Attraction", +0 hitpoints, costs the level: 1
        {9, 21, 7, 3, 2, 10},    // "Blinky Amulet of Death", +2 agi, 2 + 10 + 10 = 22
        {10, 8, 5, 9, 0, 0},     // "Blinky Axe of Appeareance", +0 attack: 1
        {1, 19, 9, 7, 9, 49},    // "Rusty Boots of Trust", +9 cur, 9 + 10 + 49 = 68
    },
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},  // slot values 11 .. 19, 10
};

// In the order of the first visit: the six names, kinds and bonuses, then
// the bag's slot values and the six prices.
void script(TestGame& g, const FirstVisit& v) {
    // The adjective, noun and suffix draws of one offer go in as a group before the next offer's,
    // six groups in all.
    for (const auto& o : v.offers) g.rng().script(itemName(o.adjective, o.noun, o.suffix));
    for (const auto& o : v.offers) g.rng().script(bonusKindAt(o.type));
    for (const auto& o : v.offers) g.rng().script(itemBonus(o.bonus));
    for (int32_t s : v.slots) g.rng().script(bagSlotValue(s));
    // Prices come after all ten slot values, so offer 1's price is the draw at range index 18 + 6
    // + 6 + 10 = 40.
    for (const auto& o : v.offers) g.rng().script(offerPriceDraw(o.price));
}

// A hero on the hub of Horizonia, the first shop city.
void toHub(TestGame& g, int32_t level = 1) {
    g.putHero();
    // Level feeds every price and slot value of the visit that follows, so it has to be set before
    // firstVisit.
    g.state().hero.level = level;
    g.state().city = 1;
    showHub(g.game());
}

// The first visit, with its draws scripted.
void firstVisit(TestGame& g, const FirstVisit& v = kPlain) {
    script(g, v);
    // Clearing the recorded ranges leaves only this visit's draws, so tests can index them from 0
    // without counting the hub's own draws.
    g.rng().ranges.clear();
    g.click(hub.shop);
    // A scripted value left over means the visit drew fewer times than script expects, which would
    // shift every later check.
    ASSERT_TRUE(g.rng().scriptDone());
}

// The ten names of a bag holding these items, as a new hero's bag reads.
std::vector<std::string> bag(std::initializer_list<const char*> items) {
    // Slots after the given items show kEmptySlot up to slot 9 and slot 10 shows a single space,
    // so bag({}) is nine markers and one blank; ten names come back as given.
    std::vector<std::string> names(items.begin(), items.end());
    while (names.size() < 9) names.push_back(kEmptySlot);
    if (names.size() < 10) names.push_back(" ");
    return names;
}

std::vector<std::string> bagOf(const State& s) {
    std::vector<std::string> names;
    // Reads slots 1 to 10 from the state in the same order bag() builds, so the two compare
    // directly.
    for (int i = 1; i <= 10; ++i) names.push_back(s.hero.bag.item[i].str());
    return names;
}

// One offer as both state and screen hold it: name, bonus kind, bonus and price from the shop
// state, plus the lines of its box and the caption of its buy button.
struct Offer {
    std::string name, type;
    int32_t bonus, price;
    std::vector<std::string> description;
    std::string caption;
};

Offer offerOnScreen(TestGame& g, int k) {
    const State& s = g.state();
    // k counts from 1 here, hence k - 1 into the widget arrays.
    return {s.shop.offer[k].str(), s.shop.offerBonusKind[k].str(), s.shop.offerBonus[k], s.shop.offerPrice[k],
            g.lines(kOfferBoxes[k - 1]), g.caption(kBuyButtons[k - 1])};
}

bool operator==(const Offer& a, const Offer& b) {
    return a.name == b.name && a.type == b.type && a.bonus == b.bonus && a.price == b.price &&
           a.description == b.description && a.caption == b.caption;
}

// Prints only caption and type for failure messages; equality still compares every field.
std::ostream& operator<<(std::ostream& o, const Offer& a) { return o << a.caption << " (" << a.type << ")"; }

std::vector<Offer> offersOnScreen(TestGame& g) {
    std::vector<Offer> all;
    for (int k = 1; k <= 6; ++k) all.push_back(offerOnScreen(g, k));
    return all;
}

// Copies the whole value array, so comparisons take the values in slot order.
std::vector<int32_t> slotValues(const State& s) { return {s.shop.bagSlotPrice.begin(), s.shop.bagSlotPrice.end()}; }

TEST(ShopVisit, TheFirstMakesNamesThenTypesThenBonusesThenSlotValuesThenPrices) {
    TestGame g;
    toHub(g);
    firstVisit(g);

    std::vector<int32_t> ranges;
    // Three name draws per offer, of ranges 11, 22 and 13, giving 18 in all.
    for (int k = 0; k < 6; ++k) ranges.insert(ranges.end(), {11, 22, 13});
    // One kind draw of range 10 per offer.
    ranges.insert(ranges.end(), 6, 10);
    // Bonus ranges follow the kind drawn: 10 for str, agi and cur, 200 for attack, 1000 for
    // hitpoints.
    ranges.insert(ranges.end(), {10, 200, 1000, 10, 200, 10});
    // Ten slot value draws of range 10.
    ranges.insert(ranges.end(), 10, 10);
    // Price ranges are 50 for str, agi and cur; for attack and hitpoints the range is the bonus,
    // so offer 2 with bonus 150 draws below 150 and offers 3 and 5 with bonus 0 get range 0 and
    // cost the level alone.
    ranges.insert(ranges.end(), {50, 150, 0, 50, 0, 50});
    EXPECT_EQ(g.rng().ranges, ranges);

    const std::vector<Offer> expected = {
        {"Rusty Sword of War", "str", 7, 20, {"Rusty Sword of War", "+7 Strength"},
         "Purchase: Rusty Sword of War Cost: 20"},
        {"Common Blade of Poverty", "attack", 150, 41, {"Common Blade of Poverty", "+150 Basic Damage!"},
         "Purchase: Common Blade of Poverty Cost: 41"},
        {"Used  of Attraction", "hitpoints", 0, 1, {"Used  of Attraction", "+0 Hitpoints"},
         "Purchase: Used  of Attraction Cost: 1"},
        {"Blinky Amulet of Death", "agi", 2, 22, {"Blinky Amulet of Death", "+2 Agility"},
         "Purchase: Blinky Amulet of Death Cost: 22"},
        {"Blinky Axe of Appeareance", "attack", 0, 1, {"Blinky Axe of Appeareance", "+0 Basic Damage!"},
         "Purchase: Blinky Axe of Appeareance Cost: 1"},
        {"Rusty Boots of Trust", "cur", 9, 68, {"Rusty Boots of Trust", "+9 Curiosity"},
         "Purchase: Rusty Boots of Trust Cost: 68"},
    };
    EXPECT_EQ(offersOnScreen(g), expected);
    // No fresh offer is marked in use.
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(g.state().shop.offerInUse[k]);
    EXPECT_EQ(slotValues(g.state()), (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 10}));
    EXPECT_TRUE(g.state().shop.stocked);
}

TEST(ShopVisit, OffersAndSlotValuesLastTheRunThroughJourneysAndLoads) {
    TestGame g;
    // A hero made in the character design, who walks to Horizonia and saves.
    g.click(menu.newGame);
    g.type(design.firstName, "Ann");
    for (int i = 0; i < 25; ++i) g.click(design.strengthPlus);
    g.click(design.evil);
    g.click(design.styleSword);
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    g.click(hub.travel);
    g.click(travel.city1);
    // Sixty-one seconds let the journey to city 1 finish before back is clicked.
    g.advance(seconds(61));
    g.click(travel.back);
    ASSERT_EQ(g.state().hero.level, 1);
    // The save is made before the shop is ever opened, so the load at the end goes back to a hero
    // from before the first visit.
    g.click(always.save);
    ASSERT_EQ(g.messages().back(), "Saved!");
    firstVisit(g);
    const auto offers = offersOnScreen(g);
    const auto values = slotValues(g.state());

    auto visitAgain = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(g.shown(hub.shop));
        // The count is taken once the hub is shown, so the hub's own draw on the way back is not
        // counted against the shop.
        const size_t before = g.rng().ranges.size();
        g.click(hub.shop);
        EXPECT_EQ(g.rng().ranges.size(), before) << "a later visit draws nothing";
        EXPECT_EQ(offersOnScreen(g), offers);
        EXPECT_EQ(slotValues(g.state()), values);
        g.click(shop.back);
    };

    g.click(shop.back);  // its hub draws a picture
    visitAgain("back on the hub");

    // Level 8 would change every price and slot value if the shop drew again.
    g.state().hero.level = 8;  // a higher level changes nothing already made
    g.click(hub.travel);
    g.click(travel.city4);  // Steamcloud, four minutes away
    // 241 seconds cover the four-minute journey.
    g.advance(seconds(241));
    g.click(travel.back);
    ASSERT_EQ(g.state().city, 4);
    visitAgain("in another shop city");

    // The load brings back city 1 and the save from before the first visit, yet the offers and
    // slot values must stay as first drawn.
    ASSERT_TRUE(loadSavedHero(g.game()));
    showHub(g.game());
    ASSERT_EQ(g.state().city, 1);
    visitAgain("after a load");
}

TEST(ShopScreen, ReplacesTheHubAndBackRestoresIt) {
    TestGame g;
    toHub(g);
    g.state().gold = 250;
    g.state().hero.healthstones.lesser = 3;
    g.state().hero.healthstones.greater = 1;
    firstVisit(g);
    // Opening the shop hides the hub buttons, portrait, summary and bag, and empties the hub bag's
    // lines.
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.lines(hub.bag).empty());
    const char* const shopControls[] = {shop.buyOffer1, shop.buyOffer2, shop.buyOffer3, shop.buyOffer4, shop.buyOffer5, shop.buyOffer6,
                                        shop.offer1, shop.offer2, shop.offer3, shop.offer4, shop.offer5,
                                        shop.offer6, shop.showValue, shop.sell, shop.back, shop.bag, travel.log,
                                        shop.gold, shop.todaysOffers, shop.buyLesserHealthstone, shop.buyMediumHealthstone, shop.buyGreaterHealthstone, shop.healthstones};
    for (auto* n : shopControls) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_EQ(g.caption(shop.gold), "Current gold: 250");
    EXPECT_EQ(g.caption(shop.todaysOffers), "Today's Offers:");
    // One line per healthstone size, in the order lesser, medium, greater; medium was never set,
    // so it reads 0.
    EXPECT_EQ(g.lines(shop.healthstones),
              (std::vector<std::string>{"Current amount: 3", "Current amount: 0", "Current amount: 1"}));
    EXPECT_EQ(g.lines(shop.bag), bag({}));

    g.click(shop.back);
    for (auto* n : shopControls) EXPECT_FALSE(g.shown(n)) << n;
    // Back also clears the offer boxes, not just hides the shop controls.
    for (auto* b : kOfferBoxes) EXPECT_TRUE(g.lines(b).empty()) << b;
    for (auto* n : {hub.travel, hub.shop, hub.training, hub.portraitFrame, hub.heroSummary, hub.bag})
        EXPECT_TRUE(g.shown(n)) << n;
}

struct PriceCase {
    const char* name;
    int32_t level;
    // In FirstVisit v{} offers 2 to 6 are attack with bonus 0, so they cost the level, or 0 below
    // level 0, which keeps the check for no negative price meaningful.
    OfferDraws draws;  // of offer 1; the other five draw 0
    // priceRange is the range of offer 1's price draw, read at index 40.
    int32_t price, priceRange;
};

TEST(ShopPrices, AreNeverNegativeNorWrapped) {
    constexpr int32_t kBig = 2'000'000'000;
    // For str, agi, int, cur and emp the price is bonus * level + 10 + draw, e.g. emp 100 * 12 +
    // 10 + 5 = 1215; for attack and hitpoints it is level + draw below the bonus, e.g. 2e9 + 4. A
    // negative result becomes 0 and one past INT32_MAX becomes INT32_MAX.
    const PriceCase cases[] = {
        {"attack of bonus 0 costs the level", 7, {0, 0, 0, 0, 0, 0}, 7, 0},
        {"hitpoints of bonus 0 costs the level", 7, {0, 0, 0, 1, 0, 0}, 7, 0},
        {"attack adds a draw below its bonus", 1, {0, 0, 0, 8, 150, 149}, 150, 150},
        {"str at level 1", 1, {0, 0, 0, 2, 9, 49}, 68, 50},
        {"str of bonus 0 at level 1", 1, {0, 0, 0, 2, 0, 0}, 10, 50},
        {"emp at level 12", 12, {0, 0, 0, 6, 100, 5}, 1215, 50},
        {"attack at level 0", 0, {0, 0, 0, 0, 0, 0}, 0, 0},
        {"agi at level 0", 0, {0, 0, 0, 3, 0, 7}, 17, 50},
        {"attack at level -5 is free, not paid", -5, {0, 0, 0, 0, 0, 0}, 0, 0},
        {"int at level -5", -5, {0, 0, 0, 4, 0, 3}, 13, 50},
        {"hitpoints at level 2e9 below the top", kBig, {0, 0, 0, 1, 5, 4}, 2'000'000'004, 5},
        {"attack at level 2e9 past the top", kBig, {0, 0, 0, 0, INT32_MAX - 1, INT32_MAX - 2}, INT32_MAX,
         INT32_MAX - 1},
        {"str at level 2e9", kBig, {0, 0, 0, 2, 1000, 0}, INT32_MAX, 50},
        {"str at level -2e9", -kBig, {0, 0, 0, 2, 0, 0}, 10, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHub(g, c.level);
        // Value-initialised, so every draw of every offer and slot is 0.
        FirstVisit v{};
        v.offers[0] = c.draws;
        firstVisit(g, v);
        // Offer 1's price is the first draw after 18 for names, 12 for types and
        // bonuses and 10 for slot values.
        ASSERT_EQ(g.rng().ranges.size(), 46u);
        EXPECT_EQ(g.rng().ranges[40], c.priceRange);
        EXPECT_EQ(g.state().shop.offerPrice[1], c.price);
        // The caption shows the clamped price, not the raw sum.
        EXPECT_EQ(g.caption(shop.buyOffer1), "Purchase: " + g.state().shop.offer[1] + " Cost: " + std::to_string(c.price));
        for (int k = 1; k <= 6; ++k) EXPECT_GE(g.state().shop.offerPrice[k], 0) << k;

        // Buying it never raises the gold.
        g.state().gold = 100;
        // Only prices the 100 gold covers are bought; gold must fall by exactly the price, so a
        // free or clamped offer can never add gold.
        if (c.price <= 100) {
            g.click(shop.buyOffer1);
            EXPECT_EQ(g.state().gold, 100 - c.price);
            // A new hero's bag starts at nextSlot 1, so 2 means one item went in.
            EXPECT_EQ(g.state().hero.bag.nextSlot, 2);
        }
    }
}

struct SlotValueCase {
    const char* name;
    int32_t level, draw, value;
};

TEST(ShopPrices, SlotValuesAreKeptWithinAPurse) {
    // A slot's value is level * draw + 10 kept within 0 to INT32_MAX: level 30 with draw 4 gives
    // 130, level -5 with draw 9 gives -35 and so 0, level 2e9 with draw 9 overflows and stays at
    // INT32_MAX.
    const SlotValueCase cases[] = {
        {"level 1, lowest", 1, 0, 10},
        {"level 1, highest", 1, 9, 19},
        {"level 30", 30, 4, 130},
        {"level 0", 0, 9, 10},
        {"level -5 would owe gold", -5, 9, 0},
        {"level -5 with the draw 0", -5, 0, 10},
        {"level 2e9 past the top", 2'000'000'000, 9, INT32_MAX},
        {"level 2e9 with the draw 1", 2'000'000'000, 1, 2'000'000'010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHub(g, c.level);
        FirstVisit v{};
        // Every slot gets the same draw, so all ten values must equal the case's value.
        for (auto& s : v.slots) s = c.draw;
        firstVisit(g, v);
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(g.state().shop.bagSlotPrice[s], c.value) << "slot " << s;
    }
}

// A purchase of offer k, by its own button, with this much gold.
struct PurchaseCase {
    int k;
    int32_t gold;
};

TEST(Buying, PutsTheOfferInTheBagAndRenewsOnlyThatOffer) {
    // Each gold covers that offer's kPlain price, some exactly: offer 1 costs 20 and leaves 0,
    // offer 2 costs 41 and leaves 959.
    for (auto c : {PurchaseCase{1, 20}, PurchaseCase{2, 1000}, PurchaseCase{3, 1}, PurchaseCase{4, 22},
                   PurchaseCase{5, 5}, PurchaseCase{6, 68}}) {
        SCOPED_TRACE(kBuyButtons[c.k - 1]);
        TestGame g;
        toHub(g);
        State& s = g.state();
        g.state().gold = c.gold;
        firstVisit(g);
        const auto before = offersOnScreen(g);
        const Offer bought = before[c.k - 1];
        // A full copy of the state before buying, to check which attributes the bonus moved.
        const State old = s;
        g.ui().add(travel.log, "an earlier line");

        // Cleared so the recorded ranges hold only the renewal's draws.
        g.rng().ranges.clear();
        // The offer renewed: "Blinky Wand of Destruction", int +8, 8 + 10 + 1 = 19.
        g.rng().script({randomItem(itemName(10, 13, 3), bonusKind("int"), 8), offerPriceDraw(1)});
        g.click(kBuyButtons[c.k - 1]);

        EXPECT_EQ(s.gold, c.gold - bought.price);
        EXPECT_EQ(g.caption(shop.gold), "Current gold: " + std::to_string(c.gold - bought.price));
        EXPECT_EQ(s.hero.bag.nextSlot, 2);
        EXPECT_EQ(s.hero.bag.item[1], bought.name);
        EXPECT_EQ(s.hero.bag.bonusKind[1], bought.type);
        EXPECT_EQ(s.hero.bag.bonus[1], bought.bonus);
        EXPECT_FALSE(s.hero.bag.inUse[1]);
        EXPECT_EQ(s.shop.bagSlotPrice[1], 11) << "the slot keeps its value";
        EXPECT_EQ(g.lines(shop.bag), bag({bought.name.c_str()}));
        // A purchase adds no message and leaves the earlier line in place.
        EXPECT_EQ(g.lines(travel.log), std::vector<std::string>{"an earlier line"});

        // The bonus is on at once, on its own attribute only.
        EXPECT_EQ(s.hero.strength, old.hero.strength + (bought.type == "str" ? bought.bonus : 0));
        EXPECT_EQ(s.hero.agility, old.hero.agility + (bought.type == "agi" ? bought.bonus : 0));
        EXPECT_EQ(s.hero.curiosity, old.hero.curiosity + (bought.type == "cur" ? bought.bonus : 0));
        EXPECT_EQ(s.hero.damage, old.hero.damage + (bought.type == "attack" ? bought.bonus : 0));
        EXPECT_EQ(s.hero.maxHp, old.hero.maxHp + (bought.type == "hitpoints" ? bought.bonus : 0));

        // Name ranges 11, 22 and 13, kind 10, bonus 10 for int and price 50: one offer's draws and
        // no slot values.
        EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{11, 22, 13, 10, 10, 50}));
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(k);
            if (k != c.k) {
                EXPECT_EQ(offerOnScreen(g, k), before[k - 1]);
                continue;
            }
            const Offer renewed{"Blinky Wand of Destruction", "int", 8, 19,
                                {"Blinky Wand of Destruction", "+8 Intelligence"},
                                "Purchase: Blinky Wand of Destruction Cost: 19"};
            EXPECT_EQ(offerOnScreen(g, k), renewed);
            EXPECT_FALSE(s.shop.offerInUse[k]);
        }
        // The renewed offer's button stays shown and can be used again.
        EXPECT_TRUE(g.shown(kBuyButtons[c.k - 1]));
    }
}

TEST(Buying, TheGoldLabelReadsInFullOnEntryAndAfterAPurchase) {
    TestGame g;
    toHub(g);
    g.state().gold = 250;
    firstVisit(g);
    EXPECT_EQ(g.caption(shop.gold), "Current gold: 250");
    g.click(shop.buyOffer1);  // costs 20
    EXPECT_EQ(g.caption(shop.gold), "Current gold: 230");
    // Leaving and coming back writes the label again from the gold now held.
    g.click(shop.back);
    g.click(hub.shop);
    EXPECT_EQ(g.caption(shop.gold), "Current gold: 230");
}

TEST(Buying, TheSecondClickOfADoubleClickBuysNothing) {
    // The offer under the pointer is replaced by the first click; the
    // second, within the double-click interval, would buy the new one.
    struct Case {
        const char* name;
        const char* second;
        int afterMs;
        int32_t items;
    };
    const Case cases[] = {
        {"the same button at once", shop.buyOffer1, 0, 1},
        {"the same button just inside the interval", shop.buyOffer1, 399, 1},
        {"the same button once the interval is over", shop.buyOffer1, 400, 2},
        {"another offer at once", shop.buyOffer2, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHub(g);
        g.state().gold = 100000;
        firstVisit(g);
        // The cases sit on either side of this 400 ms interval.
        ASSERT_EQ(g.ui().doubleClickInterval(), 400);
        // Five seconds pass before the first purchase, well beyond the interval.
        g.advance(std::chrono::seconds(5));
        g.click(shop.buyOffer1);
        ASSERT_EQ(g.state().hero.bag.nextSlot, 2);
        g.advance(std::chrono::milliseconds(c.afterMs));
        g.click(c.second);
        // nextSlot starts at 1, so nextSlot - 1 counts the items bought; a swallowed second click
        // leaves 1.
        EXPECT_EQ(g.state().hero.bag.nextSlot - 1, c.items);
    }
}

struct RefusalCase {
    const char* name;
    // index becomes nextSlot, so the bag holds index - 1 items.
    int32_t gold, index;
    std::string message;
};

TEST(Buying, IsRefusedForWantOfGoldFirstThenForAFullBag) {
    // Gold is checked before room, so 19 gold with a full bag still reports gold; nextSlot 9 with
    // eight items already counts as full, as does 11.
    const RefusalCase cases[] = {
        {"one gold short", 19, 1, "Not enough gold!"},
        {"no gold", 0, 1, "Not enough gold!"},
        {"in debt", -5, 1, "Not enough gold!"},
        {"short of gold with a full bag", 19, 9, "Not enough gold!"},
        {"eight items in the bag", 1000, 9, "Your bag is full, you have to get rid of some weight first!"},
        {"ten items in the bag", 1000, 11, "Your bag is full, you have to get rid of some weight first!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHub(g);
        State& s = g.state();
        // Placeholders fill the slots below index so the bag matches its nextSlot.
        for (int i = 1; i < c.index; ++i) s.hero.bag.item[i] = "Old Hat";
        s.hero.bag.nextSlot = c.index;
        s.gold = c.gold;
        firstVisit(g);
        g.ui().add(travel.log, "an earlier line");
        const State old = s;
        const auto offers = offersOnScreen(g);
        const size_t draws = g.rng().ranges.size();

        g.click(shop.buyOffer1);  // costs 20
        // After a refusal the log holds its message alone; the earlier line is gone.
        EXPECT_EQ(g.lines(travel.log), std::vector<std::string>{c.message});
        EXPECT_EQ(s.gold, c.gold);
        EXPECT_EQ(s.hero.bag.nextSlot, c.index);
        EXPECT_EQ(s.hero.bag.item, old.hero.bag.item);
        EXPECT_EQ(s.hero.strength, old.hero.strength);
        EXPECT_EQ(offersOnScreen(g), offers);
        // A refusal draws no renewal.
        EXPECT_EQ(g.rng().ranges.size(), draws);
        EXPECT_EQ(g.caption(shop.gold), "Current gold: " + std::to_string(c.gold));
    }
}

// Three items in the bag before the first visit: slot values 11, 12, 13.
void packThree(TestGame& g) {
    addItem(g.game().st, {"Iron Ring", "str", 5, false});
    addItem(g.game().st, {"Swift Boots", "agi", 3, false});
    addItem(g.game().st, {"Owl Charm", "int", 2, false});
    // Owl Charm is marked in use so a test can see the flag travel with it when it moves.
    g.state().hero.bag.inUse[3] = true;
}

struct SaleCase {
    const char* name;
    std::function<void(State&)> prepare;  // after the first visit
    // Row of the shop bag list, counted from 0, so row r is slot r + 1.
    int row;
    int32_t goldBefore, goldAfter;
    int32_t indexAfter;
    std::vector<std::string> bagAfter;
    int32_t str, agi, intelligence;  // the hero's values after the sale
    std::vector<std::string> messages;  // added to the message list
};

TEST(Selling, PaysTheSlotsValueAndClosesTheGap) {
    const auto none = [](State&) {};
    // The refusal text for a sale whose slot value would carry the gold past INT32_MAX.
    const std::string full = "Your purse cannot hold more than 2147483647 gold: the item stays in your bag.";
    // A sale pays the slot's value, removes the item's bonus and moves the item of slot nextSlot -
    // 1 into the gap: selling slot 2 of three pays 12, Owl Charm moves to slot 2 and agi falls
    // from 18 to 15. INT32_MAX - 10 plus 11 would overflow, so that sale is refused; INT32_MAX -
    // 11 plus 11 lands on the top and goes through.
    const SaleCase cases[] = {
        {"slot 2 of three", none, 1, 100, 112, 3, bag({"Iron Ring", "Owl Charm"}), 25, 15, 12, {"Item sold!"}},
        {"the last item", none, 2, 100, 113, 3, bag({"Iron Ring", "Swift Boots"}), 25, 18, 10, {"Item sold!"}},
        {"the first item", none, 0, 0, 11, 3, bag({"Owl Charm", "Swift Boots"}), 20, 18, 12, {"Item sold!"}},
        {"the marker of slot 4", none, 3, 100, 100, 4, bag({"Iron Ring", "Swift Boots", "Owl Charm"}), 25, 18, 12,
         {"This Slot is empty!"}},
        {"the blank of slot 10", none, 9, 100, 100, 4, bag({"Iron Ring", "Swift Boots", "Owl Charm"}), 25, 18, 12,
         {"This Slot is empty!"}},
        {"a bag counted empty", [](State& s) { s.hero.bag.nextSlot = 1; }, 0, 100, 100, 1,
         bag({"Iron Ring", "Swift Boots", "Owl Charm"}), 25, 18, 12, {"You Bag is empty."}},
        {"gold near the top", none, 0, INT32_MAX - 10, INT32_MAX - 10, 4,
         bag({"Iron Ring", "Swift Boots", "Owl Charm"}), 25, 18, 12, {full}},
        {"gold just reaching the top", none, 0, INT32_MAX - 11, INT32_MAX, 3,
         bag({"Owl Charm", "Swift Boots"}), 20, 18, 12, {"Item sold!"}},
        {"an item in slot 10 of a full bag",
         [](State& s) {
             // Slot 10 holds an item while nextSlot is 9, so the sold item lies past the counted
             // end: the Old Hat of slot 8 moves into slot 10, slot 8 gets the empty marker,
             // nextSlot drops to 8, gold gains slot 10's value 10 and agi loses the gem's 1.
             for (int i = 4; i <= 8; ++i) s.hero.bag.item[i] = "Old Hat";
             s.hero.bag.item[10] = "Dropped Gem";
             s.hero.bag.bonusKind[10] = "agi";
             s.hero.bag.bonus[10] = 1;
             s.hero.bag.nextSlot = 9;
         },
         9, 0, 10, 8,
         {"Iron Ring", "Swift Boots", "Owl Charm", "Old Hat", "Old Hat", "Old Hat", "Old Hat", kEmptySlot,
          kEmptySlot, "Old Hat"},
         25, 17, 12, {"Item sold!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHub(g);
        State& s = g.state();
        packThree(g);
        s.gold = c.goldBefore;
        firstVisit(g);
        // prepare runs after the visit, so it cannot alter the drawn slot values.
        c.prepare(s);
        g.ui().add(travel.log, "an earlier line");
        const State old = s;
        // The list is written again so it shows what prepare did to the bag before a row is
        // selected.
        listShopBag(g.game());
        g.select(shop.bag, c.row);
        g.click(shop.sell);

        EXPECT_EQ(s.gold, c.goldAfter);
        EXPECT_EQ(s.hero.bag.nextSlot, c.indexAfter);
        EXPECT_EQ(bagOf(s), c.bagAfter);
        EXPECT_EQ(g.lines(shop.bag), c.bagAfter);
        EXPECT_EQ(g.ui().selected(shop.bag), -1) << "the bag list is written anew after a sale, refused or not";
        EXPECT_EQ(s.hero.strength, c.str);
        EXPECT_EQ(s.hero.agility, c.agi);
        EXPECT_EQ(s.hero.intelligence, c.intelligence);
        std::vector<std::string> messages{"an earlier line"};
        messages.insert(messages.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(g.lines(travel.log), messages);
        // Only a sale that went through moves the gold label; a refusal leaves it at the old gold.
        const bool sold = c.messages.front() == "Item sold!";
        EXPECT_EQ(g.caption(shop.gold), "Current gold: " + std::to_string(sold ? c.goldAfter : c.goldBefore));
        if (!sold) {
            // A refusal leaves the bonus fields and slot values of every slot as they were.
            EXPECT_EQ(s.hero.bag.bonus, old.hero.bag.bonus);
            EXPECT_EQ(s.hero.bag.bonusKind, old.hero.bag.bonusKind);
            EXPECT_EQ(s.shop.bagSlotPrice, old.shop.bagSlotPrice);
        }
    }
}

TEST(Selling, TheMovedItemTakesAllItsFieldsAndItsValueIntoTheGap) {
    TestGame g;
    toHub(g);
    State& s = g.state();
    packThree(g);
    firstVisit(g);
    // Row 1 is slot 2, Swift Boots; Owl Charm from slot 3 fills the gap.
    g.select(shop.bag, 1);
    g.click(shop.sell);
    EXPECT_EQ(s.hero.bag.item[2], "Owl Charm");
    EXPECT_EQ(s.hero.bag.bonusKind[2], "int");
    EXPECT_EQ(s.hero.bag.bonus[2], 2);
    EXPECT_TRUE(s.hero.bag.inUse[2]);
    // The value travels with the item: 13 was slot 3's.
    EXPECT_EQ(s.shop.bagSlotPrice[2], 13);
    EXPECT_EQ(s.hero.bag.item[3], kEmptySlot);
    EXPECT_EQ(s.shop.bagSlotPrice[3], 13) << "the emptied slot keeps its own value";

    // Selling the moved item pays the value it brought along.
    s.gold = 0;
    g.select(shop.bag, 1);
    g.click(shop.sell);
    // Slot 2 now pays 13, the value Owl Charm brought, not its own 12.
    EXPECT_EQ(s.gold, 13);
    EXPECT_EQ(bagOf(s), bag({"Iron Ring"}));
    // Owl Charm's +2 int is removed on sale although it was in use, so intelligence falls from 12
    // to 10.
    EXPECT_EQ(s.hero.intelligence, 10);
}

TEST(Selling, WithNothingSelectedDoesNothing) {
    TestGame g;
    toHub(g);
    packThree(g);
    firstVisit(g);
    const State old = g.state();
    // Both buttons need a selected row; with none, gold, bag and log stay as they were.
    g.click(shop.sell);
    g.click(shop.showValue);
    EXPECT_EQ(g.state().gold, old.gold);
    EXPECT_EQ(g.state().hero.bag.item, old.hero.bag.item);
    EXPECT_TRUE(g.lines(travel.log).empty());
}

struct ValueCase {
    const char* name;
    int row;
    std::vector<std::string> lines;
};

TEST(ShowingAValue, GivesTheSlotsValueAndTheItemsBonusLine) {
    // The four items get slot values 11 to 14; after the first sale Plain Cloak sits in slot 1
    // with value 14 and slot 4 is empty but keeps its hitpoints kind. An empty marker, the blank
    // of slot 10 and an item of an unknown kind like luck show the value line alone.
    const ValueCase cases[] = {
        {"an item", 2, {"Selected item value: 13", "+3 Agility"}},
        {"a moved item of bonus 0", 0, {"Selected item value: 14", "+0 Hitpoints"}},
        {"an item of a type the shop does not know", 1, {"Selected item value: 12"}},
        {"a slot emptied by a sale, its old bonus fields still there", 3, {"Selected item value: 14"}},
        {"the marker of a slot never used", 6, {"Selected item value: 17"}},
        {"the blank of slot 10", 9, {"Selected item value: 10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toHub(g);
        State& s = g.state();
        addItem(g.game().st, {"Iron Ring", "str", 5, false});
        addItem(g.game().st, {"Odd Stone", "luck", 4, false});
        addItem(g.game().st, {"Swift Boots", "agi", 3, false});
        addItem(g.game().st, {"Plain Cloak", "hitpoints", 0, false});
        firstVisit(g);
        g.select(shop.bag, 0);  // "Plain Cloak" moves into slot 1 with its value
        g.click(shop.sell);
        ASSERT_EQ(bagOf(s), bag({"Plain Cloak", "Odd Stone", "Swift Boots"}));
        // The emptied slot keeps its kind, so row 3 checks that an empty slot gets no bonus line
        // even with a kind stored.
        ASSERT_EQ(s.hero.bag.bonusKind[4], "hitpoints");
        g.ui().add(travel.log, "an earlier line");
        const std::vector<std::string> descriptions[] = {g.lines(shop.offer1), g.lines(shop.offer2)};
        g.select(shop.bag, c.row);
        g.click(shop.showValue);
        // The log holds only the value lines; the earlier line is replaced.
        EXPECT_EQ(g.lines(travel.log), c.lines);
        // The offer boxes stay as they were, since the value goes only to the log.
        EXPECT_EQ(g.lines(shop.offer1), descriptions[0]);
        EXPECT_EQ(g.lines(shop.offer2), descriptions[1]);
    }
}

}  // namespace
}  // namespace mv::test
