/*
 * Tests the pet shop reached from the hub of city 2. It covers the fifteen-food list, the pet
 * designer whose plus and minus buttons set two bonuses and a price, buying the designed pet, and
 * feeding a pet from the list. Each test scripts the draws the shop will take through g.rng(),
 * clears the recorded ranges and then clicks, so the resulting list, the count of draws consumed
 * and the ranges requested can all be checked. scriptList, row and list share one formula, so a
 * list scripted with offset k must read back exactly as list(k). givePet must run before enterShop
 * when the opening pet info should show a pet.
 */
#include "harness.h"
#include "trade/trade.h"

namespace mv::test {
namespace {

// The word tables for food names, indexed 0 .. 14; scriptList pairs the x-th first word with the
// (16 - x)-th second word, so row 15 reads Tasty Fish.
const char* const kFirst[15] = {"Old",  "Interesting", "Fresh",   "Pearly",    "Salty",  "Sweet", "Sour", "Yummy",
                                "Attractive", "New", "Instant", "Delicious", "Watery", "Honey", "Tasty"};
// The feed test also indexes both tables directly with bare draws of range 15 to name a
// replacement food.
const char* const kSecond[15] = {"Fish",  "Crabs", "Meat",   "Melons",  "Orange",  "Water",    "Sausage", "Turkey",
                                 "Noodles", "Cheese", "Bread", "Yoghurt", "Nuts", "Crackers", "Chips"};

// Draws for one food: its price, then its first and second word.
struct FoodDraws {
    int32_t price, first, second;
};

// The fifteen foods of a list, row x (from 1) at the price x + 19 + k named
// by the x-th first word and the (16 - x)-th second word: prices k + 20 ..
// k + 34.
void scriptList(TestGame& g, int32_t k = 0) {
    // kSecond[15 - x] runs from index 14 down to 0 as x rises; with k = 0, row 1 is Old Chips at
    // 20 and row 15 is Tasty Fish at 34.
    for (int x = 1; x <= 15; ++x) g.rng().script(foodRow(x + 19 + k, kFirst[x - 1], kSecond[15 - x]));
}

// The text one list line must show for row x of a list scripted with offset k; row(2) is
// "Interesting Crackers Price: 21".
std::string row(int x, int32_t k = 0) {
    return std::string(kFirst[x - 1]) + " " + kSecond[15 - x] + " Price: " + std::to_string(x + 19 + k);
}

// The fifteen expected lines of a whole list in display order, row 1 first.
std::vector<std::string> list(int32_t k = 0) {
    std::vector<std::string> rows;
    for (int x = 1; x <= 15; ++x) rows.push_back(row(x, k));
    return rows;
}

// The ranges a new list requests, food by food: a price from 100 values, then each word from 15; a
// feeding that makes a new list ends with these 45 entries.
std::vector<int32_t> listRanges() {
    std::vector<int32_t> r;
    for (int x = 0; x < 15; ++x) r.insert(r.end(), {100, 15, 15});
    return r;
}

// The pet info box as it should read for the pet in s; tests build it after the action, so it
// follows the new name, damage and bonus.
std::vector<std::string> petInfo(const State& s) {
    return {"Your Pet: " + s.hero.petName.str(), s.petRace.str(), " ", "Damage: " + std::to_string(s.hero.petDamage),
            "Experience Bonus " + std::to_string(s.petExpBonus)};
}

// A hero of the given level in Plane Valley, inside the pet shop.
void enterShop(TestGame& g, int32_t level = 1, int32_t gold = 1000) {
    g.putHero();
    g.state().hero.level = level;
    g.state().gold = gold;
    g.state().city = 2;
    showHub(g.game());
    // Scripted before the click so the visit's fifteen foods are known; the ranges are cleared so
    // only the visit's own requests are recorded.
    scriptList(g);
    g.rng().ranges.clear();
    g.click(hub.petShop);
    // Fails if the visit took fewer draws than were scripted.
    ASSERT_TRUE(g.rng().scriptDone());
}

// Sets the pet straight in state, without the shop, so a test starts with a pet of known damage
// and bonus.
void givePet(TestGame& g, int32_t damage, int32_t exp) {
    State& s = g.state();
    s.hasPet = true;
    s.hero.petName = "Rex";
    s.petRace = "Wolf";
    s.hero.petDamage = damage;
    s.petExpBonus = exp;
}

TEST(PetShop, OpensWithFifteenFoodsDrawnRowByRowAndThePetAndGold) {
    TestGame g;
    givePet(g, 30, 40);
    enterShop(g, 1, 321);
    EXPECT_EQ(g.rng().ranges, listRanges());
    EXPECT_EQ(g.lines(petShop.foods), list());
    // The shop's food arrays count from 1: index 15 is row x = 15, kFirst[14] with kSecond[0] at
    // 15 + 19 = 34.
    EXPECT_EQ(g.state().petShop.food[15], "Tasty Fish");
    EXPECT_EQ(g.state().petShop.foodPrice[15], 34);
    EXPECT_EQ(g.lines(petShop.petInfo), petInfo(g.state()));
    EXPECT_EQ(g.caption(petShop.gold), "321");
    EXPECT_EQ(g.caption(petShop.foodGold), "Gold: 321");
    // Opening the shop shows every shop control listed and hides every hub control listed.
    for (auto* n : {petShop.petDesign, petShop.foodStall, petShop.back, petShop.petName, petShop.buyPet, petShop.foods, petShop.feedPet})
        EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : {hub.heroSummary, hub.bag, hub.portraitFrame, hub.travel, hub.petShop, hub.collectHerbs, hub.harbor})
        EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.ui().text(petShop.petName), "Name");
    EXPECT_EQ(g.ui().text(petShop.petRace), "Race");

    // Back shows the hub; a new visit makes fifteen new foods.
    g.click(petShop.back);
    EXPECT_FALSE(g.shown(petShop.petDesign));
    EXPECT_TRUE(g.shown(hub.petShop));
    // Offset 50 gives prices 70 .. 84, so the check tells the second visit's list from the first.
    scriptList(g, 50);
    g.click(hub.petShop);
    EXPECT_EQ(g.lines(petShop.foods), list(50));
}

// Click counts for the four buttons, pressed in the order more experience, less experience, more
// damage, less damage, and the three captions expected.
struct DesignCase {
    const char* name;
    int expPlus, expMinus, damagePlus, damageMinus;
    const char *exp, *damage, *price;
};

TEST(PetShop, PlusAndMinusSetTheBonusesAndThePriceIsTwiceTheirSum) {
    // Each click moves a bonus by 50 and never below 0, and the price is twice their sum: three
    // plus and one minus give 100, so 2 × (100 + 100) = 400.
    const DesignCase cases[] = {
        {"50 and 50 cost 200", 1, 0, 1, 0, "50", "50", "200 Gold"},
        {"minus at 0 does nothing", 0, 2, 0, 1, "0", "0", "0 Gold"},
        {"three up, one down", 3, 1, 2, 0, "100", "100", "400 Gold"},
        {"damage only", 0, 0, 4, 1, "0", "150", "300 Gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game per case so no design carries over.
        TestGame g;
        enterShop(g);
        for (int i = 0; i < c.expPlus; ++i) g.click(petShop.moreExperience);
        for (int i = 0; i < c.expMinus; ++i) g.click(petShop.lessExperience);
        for (int i = 0; i < c.damagePlus; ++i) g.click(petShop.moreDamage);
        for (int i = 0; i < c.damageMinus; ++i) g.click(petShop.lessDamage);
        EXPECT_EQ(g.caption(petShop.experienceBonus), c.exp);
        EXPECT_EQ(g.caption(petShop.damageBonus), c.damage);
        EXPECT_EQ(g.caption(petShop.petPrice), c.price);
        EXPECT_EQ(std::to_string(g.state().petShop.offerPrice) + " Gold", c.price);
    }
}

TEST(PetShop, PlusStopsWhereThePriceWouldPass32BitsSoBuyingNeverPaysTheHero) {
    TestGame g;
    // Gold of INT32_MAX so even the largest allowed price can be paid.
    enterShop(g, 1, INT32_MAX);
    State& s = g.state();
    s.petShop.offerExpBonus = 1073741700;  // price 2147483400
    g.click(petShop.moreExperience);      // 2147483500
    g.click(petShop.moreExperience);      // 2147483600
    g.click(petShop.moreExperience);      // would be 2147483700: stops
    g.click(petShop.moreDamage);      // would be 2147483700 too
    EXPECT_EQ(s.petShop.offerExpBonus, 1073741800);
    EXPECT_EQ(s.petShop.offerDamage, 0);
    EXPECT_EQ(s.petShop.offerPrice, 2147483600);
    EXPECT_EQ(g.caption(petShop.petPrice), "2147483600 Gold");
    // Paying 2147483600 from INT32_MAX leaves 47; a price held within 32 bits cannot wrap to a
    // negative value that would add gold.
    g.click(petShop.buyPet);
    EXPECT_TRUE(s.hasPet);
    EXPECT_EQ(s.petExpBonus, 1073741800);
    EXPECT_EQ(s.gold, INT32_MAX - 2147483600);
    EXPECT_EQ(g.caption(petShop.gold), "47");
}

struct BuyCase {
    const char* name;
    int32_t level, gold;
    int damageClicks, expClicks;
    bool bought;
    std::vector<std::string> info;  // empty: the pet info
};

TEST(PetShop, BuyingNeedsTheLevelForTheDamageAndTheGoldForThePrice) {
    // These cases put the damage limit at 50 × level: 100 at level 2, 150 at level 3, 300 at level
    // 6. At level 50 000 000 that limit is 2 500 000 000, past INT32_MAX, so it must be reckoned
    // in 64 bits to let 50 through. Nine experience clicks, 450, are bought at level 1, and 200
    // gold exactly pays 2 × (50 + 50).
    const BuyCase cases[] = {
        {"level 2 buys damage 100", 2, 1000, 2, 0, true, {}},
        {"level 2 refuses damage 150", 2, 1000, 3, 0, false,
         {"Your level is not high", "enough for such a powerful", "ally!"}},
        {"level 3 buys damage 150, its limit exactly", 3, 1000, 3, 0, true, {}},
        {"level 6 refuses damage 350, 50 past its limit", 6, 1000, 7, 0, false,
         {"Your level is not high", "enough for such a powerful", "ally!"}},
        {"any experience bonus at level 1", 1, 1000, 0, 9, true, {}},
        {"exactly the price", 1, 200, 1, 1, true, {}},
        {"one gold short", 1, 199, 1, 1, false,
         {"Your Pet: ", "", " ", "Damage: 0", "Experience Bonus 0", " ", "Not enough gold!"}},
        {"level 50 000 000: the level's limit is formed in 64 bits", 50000000, 1000, 1, 0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        enterShop(g, c.level, c.gold);
        for (int i = 0; i < c.damageClicks; ++i) g.click(petShop.moreDamage);
        for (int i = 0; i < c.expClicks; ++i) g.click(petShop.moreExperience);
        // Typed before buying, so a bought pet takes these words, while a refused one leaves
        // hasPet false.
        g.type(petShop.petName, "Fang");
        g.type(petShop.petRace, "Lynx");
        // Read before the click: a bought pet's expected gold is the old gold minus this price.
        const int32_t price = g.state().petShop.offerPrice;
        g.click(petShop.buyPet);
        const State& s = g.state();
        if (c.bought) {
            EXPECT_TRUE(s.hasPet);
            EXPECT_EQ(s.hero.petName, "Fang");
            EXPECT_EQ(s.petRace, "Lynx");
            EXPECT_EQ(s.hero.petDamage, 50 * c.damageClicks);
            EXPECT_EQ(s.petExpBonus, 50 * c.expClicks);
            EXPECT_EQ(s.gold, c.gold - price);
            EXPECT_EQ(g.caption(petShop.gold), std::to_string(c.gold - price));
            EXPECT_EQ(g.lines(petShop.petInfo), petInfo(s));
        } else {
            EXPECT_FALSE(s.hasPet);
            EXPECT_EQ(s.gold, c.gold);
            EXPECT_EQ(g.lines(petShop.petInfo), c.info);
        }
    }
}

TEST(PetShop, ABoughtPetReplacesTheOldOneWithoutRefund) {
    TestGame g;
    givePet(g, 10, 10);
    enterShop(g, 1, 500);
    g.click(petShop.moreExperience);
    // One experience click: price 2 × 50 = 100, paid from 500 with nothing back for the old pet.
    g.click(petShop.buyPet);
    // Nothing was typed, so the name field's default text "Name" becomes the pet's name.
    EXPECT_EQ(g.state().hero.petName, "Name");
    EXPECT_EQ(g.state().hero.petDamage, 0);
    EXPECT_EQ(g.state().petExpBonus, 50);
    EXPECT_EQ(g.state().gold, 400);
    g.click(petShop.buyPet);  // the design stays: the same pet again
    EXPECT_EQ(g.state().gold, 300);
}

// One feeding: r, then the replacement's words and price, c and fight.skillBonus, and a
// reaction when the bonus was raised. A check of the order and ranges of the
// feeding's draws: they stay bare numbers, from which the test reckons what
// it expects.
struct FeedCase {
    const char* name;
    int32_t level, damage, exp, gold;
    int row;                       // the row selected, from 0
    std::vector<int32_t> draws;    // after the list of the visit
    int32_t damageAfter, expAfter, goldAfter;
    std::vector<std::string> info;  // lines after the pet info ("" entries stand for themselves)
    bool infoFirst;                 // the lines follow the pet info
    bool newList;                   // the whole list is made anew
};

TEST(PetShop, FeedingDrawsRThenTheReplacementThenCAndBonus) {
    // r is draws[0] + 1, from 1 .. 100; in these cases r = 9 refuses, free, and takes one draw of
    // range 5. r of 10 or more eats, then draws the replacement's two words (range 15 each), its
    // price (range 100, price = draw + 20), c (range 2: 0 damage, 1 experience) and the bonus
    // (range 30, bonus = draw + 1). Example "r = 10 eats": 9 gives r = 10, then Salty Water at 80,
    // c = 0, bonus 30, damage 10 to 40, gold 100 - 20 = 80.
    const FeedCase cases[] = {
        {"r = 9 refuses: free, a reaction and a new list", 1, 10, 10, 100, 0, {8, 2},
         10, 10, 100, {" ", "", "The food had no effect on your pet"}, true, true},
        {"r = 10 eats: damage raised by 30 at level 2", 2, 10, 10, 100, 0, {9, 4, 5, 60, 0, 29, 3},
         40, 10, 80, {" ", "", "Your pet`s damage has", "increased by 30"}, true, false},
        {"row 15, damage raised by 1", 1, 0, 0, 100, 14, {50, 14, 0, 99, 0, 0, 0},
         1, 0, 66, {" ", "", "Your pet`s damage has", "increased by 1"}, true, false},
        {"gold of the food's price exactly", 1, 0, 0, 20, 0, {50, 14, 0, 99, 0, 0, 0},
         1, 0, 0, {" ", "", "Your pet`s damage has", "increased by 1"}, true, false},
        {"damage at its cap: paid and replaced all the same", 1, 50, 0, 100, 3, {99, 1, 1, 0, 0, 0},
         50, 0, 77, {"Your pet`s damage can ", "not be raised anymore"}, false, false},
        {"experience raised by 17, then a new list", 3, 0, 100, 100, 1, {40, 0, 0, 0, 1, 16, 4},
         0, 117, 79, {" ", "", "Your pet`s experience bonus", "has increased by 17"}, true, true},
        {"damage up to its cap exactly at level 2", 2, 70, 0, 100, 0, {40, 0, 0, 0, 0, 29, 0},
         100, 0, 80, {" ", "", "Your pet`s damage has", "increased by 30"}, true, false},
        {"experience up to its cap exactly at level 1", 1, 0, 70, 100, 0, {40, 0, 0, 0, 1, 9, 0},
         0, 80, 80, {" ", "", "Your pet`s experience bonus", "has increased by 10"}, true, true},
        {"experience at its cap at level 1", 1, 0, 80, 100, 0, {40, 0, 0, 0, 1, 0},
         0, 80, 80, {"Your pet`s experience bonus can ", "not be raised anymore"}, false, false},
        {"the damage cap of level 50 000 000 is formed in 64 bits", 50000000, 100, 0, 100, 0, {40, 0, 0, 0, 0, 29, 0},
         130, 0, 80, {" ", "", "Your pet`s damage has", "increased by 30"}, true, false},
        {"the experience cap of level 30 000 000 too", 30000000, 0, 100, 100, 0, {40, 0, 0, 0, 1, 29, 0},
         0, 130, 80, {" ", "", "Your pet`s experience bonus", "has increased by 30"}, true, true},
        {"a cap past 32 bits: the damage stops at the top", INT32_MAX, INT32_MAX - 10, 0, 100, 0, {40, 0, 0, 0, 0, 29},
         INT32_MAX - 10, 0, 80, {"Your pet`s damage can ", "not be raised anymore"}, false, false},
    };
    // The caps in these cases are damage 50 at level 1 and 100 at level 2, experience 80 at level
    // 1. A raise that would pass its cap is refused, yet the food is still paid and replaced, and
    // the refusal's lines replace the pet info. The list is made anew after the refusal at r = 9
    // and after each raised experience bonus.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        givePet(g, c.damage, c.exp);
        enterShop(g, c.level, c.gold);
        g.select(petShop.foods, c.row);
        // Rows count from 0 in the list box but from 1 in the food arrays.
        const int x = c.row + 1;
        const int32_t price = g.state().petShop.foodPrice[x];
        // Each draw is scripted as a bare number in the order the feeding takes them; the new
        // list's draws follow them.
        for (int32_t d : c.draws) g.rng().scriptBare({d});
        if (c.newList) scriptList(g, 60);
        g.rng().ranges.clear();
        g.click(petShop.feedPet);
        // Fails if the feeding took fewer draws than were scripted.
        ASSERT_TRUE(g.rng().scriptDone());
        const State& s = g.state();
        EXPECT_EQ(s.hero.petDamage, c.damageAfter);
        EXPECT_EQ(s.petExpBonus, c.expAfter);
        EXPECT_EQ(s.gold, c.goldAfter);
        EXPECT_EQ(g.caption(petShop.foodGold), "Gold: " + std::to_string(c.goldAfter));
        std::vector<std::string> info;
        if (c.infoFirst) info = petInfo(s);
        info.insert(info.end(), c.info.begin(), c.info.end());
        EXPECT_EQ(g.lines(petShop.petInfo), info);
        if (c.newList) {
            EXPECT_EQ(g.lines(petShop.foods), list(60));
        } else {
            // Only the eaten row changed, to its replacement.
            const int32_t r = c.draws[0] + 1;
            ASSERT_GE(r, 10);
            EXPECT_EQ(c.goldAfter, c.gold - price);
            // The replacement built from the bare draws: draws[1] and draws[2] index the word
            // tables directly and the price is draws[3] + 20.
            const std::string eaten = std::string(kFirst[c.draws[1]]) + " " + kSecond[c.draws[2]] +
                                      " Price: " + std::to_string(c.draws[3] + 20);
            std::vector<std::string> rows = list();
            rows[c.row] = eaten;
            EXPECT_EQ(g.lines(petShop.foods), rows);
        }
        // The expected ranges rebuilt from the draws: a seven-draw case took the range-5 draw
        // after its raise that a six-draw cap case did not.
        std::vector<int32_t> ranges = {100};
        if (c.draws[0] + 1 < 10) {
            ranges.push_back(5);
        } else {
            ranges.insert(ranges.end(), {15, 15, 100, 2, 30});
            if (c.draws.size() == 7) ranges.push_back(5);
        }
        if (c.newList) for (int32_t n : listRanges()) ranges.push_back(n);
        EXPECT_EQ(g.rng().ranges, ranges);
    }
}

struct NoFeedCase {
    const char* name;
    // pet: nonzero gives the hero a pet before the visit.
    int32_t pet, gold;
    int row;
    std::vector<std::string> tail;  // after the pet info; empty: nothing shown
};

TEST(PetShop, FeedingWithoutAPetGoldOrSelectionDrawsNothing) {
    // Each refusal takes no draw and leaves gold and list alone; the cheapest food costs 20, so 19
    // gold is short, and row -1 selects nothing and leaves the info as it was.
    const NoFeedCase cases[] = {
        {"no pet", 0, 100, 0, {" ", "You have no pet!"}},
        {"too little gold", 1, 19, 0, {" ", "Not enough gold!"}},
        {"no selection", 1, 100, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        if (c.pet) givePet(g, 5, 5);
        enterShop(g, 1, c.gold);
        const auto before = g.lines(petShop.petInfo);
        g.select(petShop.foods, c.row);
        g.rng().ranges.clear();
        g.click(petShop.feedPet);
        EXPECT_TRUE(g.rng().ranges.empty());
        EXPECT_EQ(g.state().gold, c.gold);
        EXPECT_EQ(g.lines(petShop.foods), list());
        if (c.tail.empty()) {
            EXPECT_EQ(g.lines(petShop.petInfo), before);
        } else {
            auto info = petInfo(g.state());
            info.insert(info.end(), c.tail.begin(), c.tail.end());
            EXPECT_EQ(g.lines(petShop.petInfo), info);
        }
    }
}

}  // namespace
}  // namespace mv::test
