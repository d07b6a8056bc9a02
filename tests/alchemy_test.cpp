// The alchemist: herbs poured into the mixture, bottling it into the potion
// belt, and the mixture kept across visits, drinks, saving and loading.
#include <ostream>

#include "belongings/belongings.h"
#include "core/savefile.h"
#include "crafting/crafting.h"
#include "harness.h"

namespace mv::test {
namespace {


// Every control the alchemist screen must show: the first test expects each one shown after the
// hub's button is clicked, and the second expects each one hidden again after Back. The herb
// screen's bag heading and log are among them, because the mixture's info is written into
// herbs.log.
const char* const kAlchemist[] = {alchemist.mixPotion, alchemist.addIngredient, herbs.bagHeading,   alchemist.potionsHeading,   alchemist.mixtureInfoHeading,  alchemist.potionName,
                                  herbs.log, alchemist.herbBag, alchemist.potionBelt, alchemist.back, alchemist.abortPotionEffect};

// The catalogue's herbs by number.
enum Herb {
    // Starting at 1 numbers the rest 2 to 10, so ShimmeringWeed is 10. fillBag hands these numbers
    // to herbOf, so their order must follow the catalogue's.
    ColorishLeaves = 1, GoldenBranch, StinkyLiquid, StrangeEgg, FreshGarlic,
    RottenEssence, RareConductor, GreenSalad, MysteriousGrass, ShimmeringWeed,
};

// The herb bag holding the named herbs of the catalogue from slot 1 on.
void fillBag(State& s, const std::vector<Herb>& herbs) {
    // Bag slots count from 1, so the first herb named goes into slot 1 and the list's row 0.
    int i = 1;
    for (Herb h : herbs) {
        s.herbs.bag[i] = herbOf(h).name;
        s.herbs.bagBonus[i] = herbOf(h).bonus;
        ++i;
    }
    // One past the last herb put in: two herbs give 3, and no herbs give 1, which the tests read
    // as an empty bag.
    s.herbs.nextSlot = i;
    // Every slot up to 10 that the list left free gets the empty marker and no type, so nothing
    // the hero's bag held before shows through.
    for (; i <= 10; ++i) {
        s.herbs.bag[i] = kEmptySlot;
        s.herbs.bagBonus[i] = "";
    }
}


// Each slot's bonus type as plain text, slot 1 first. It shows that a herb's type moves with its
// name when the bag closes a gap.
std::vector<std::string> bagTypes(const State& s) {
    std::vector<std::string> v;
    for (const auto& h : s.herbs.bagBonus) v.push_back(h.str());
    return v;
}

// The belt's potion names, slot 1 first, in the shape slots() builds for comparison.
std::vector<std::string> beltNames(const State& s) {
    std::vector<std::string> v;
    for (const auto& p : s.hero.belt.potion) v.push_back(p.str());
    return v;
}

// Builds the ten lines a bag or belt list shows: the given names, then the empty marker up to ten.
// For example, slots({"Bear Tonic"}) gives that name and nine markers.
std::vector<std::string> slots(std::initializer_list<const char*> filled) {
    std::vector<std::string> v(filled.begin(), filled.end());
    v.resize(10, kEmptySlot);
    return v;
}

// The nine bonuses of a belt slot, in the order the mixture's info lists them.
struct Mix {
    // The order of the fields is the order of info()'s lines, and the positional braces in `ones`
    // and `want` rely on it too. The defaulted == compares all nine.
    int32_t hp = 0, dmg = 0, str = 0, intel = 0, agi = 0, wis = 0, endu = 0, cur = 0, emp = 0;
    bool operator==(const Mix&) const = default;
};

// googletest finds this by argument lookup and uses it to print a Mix when an EXPECT_EQ on two of
// them fails.
void PrintTo(const Mix& m, std::ostream* os) {
    *os << "hp " << m.hp << ", dmg " << m.dmg << ", str " << m.str << ", int " << m.intel << ", agi " << m.agi
        << ", wis " << m.wis << ", endu " << m.endu << ", cur " << m.cur << ", emp " << m.emp;
}

// Reads the nine bonus arrays at one belt slot, taken as the 1-based slot number itself.
Mix slotBonuses(const State& s, int slot) {
    return {s.hero.belt.bonusHp[slot],  s.hero.belt.bonusDamage[slot], s.hero.belt.bonusStrength[slot],
            s.hero.belt.bonusIntelligence[slot], s.hero.belt.bonusAgility[slot], s.hero.belt.bonusWisdom[slot],
            s.hero.belt.bonusEndurance[slot], s.hero.belt.bonusCuriosity[slot], s.hero.belt.bonusEmpathy[slot]};
}

// Writes all nine bonuses, so a field left out of a designated initializer sets that bonus to 0
// and wipes whatever the slot held.
void putBonuses(State& s, int slot, const Mix& m) {
    s.hero.belt.bonusHp[slot] = m.hp;
    s.hero.belt.bonusDamage[slot] = m.dmg;
    s.hero.belt.bonusStrength[slot] = m.str;
    s.hero.belt.bonusIntelligence[slot] = m.intel;
    s.hero.belt.bonusAgility[slot] = m.agi;
    s.hero.belt.bonusWisdom[slot] = m.wis;
    s.hero.belt.bonusEndurance[slot] = m.endu;
    s.hero.belt.bonusCuriosity[slot] = m.cur;
    s.hero.belt.bonusEmpathy[slot] = m.emp;
}

// The mixture's nine info lines, then any further lines.
std::vector<std::string> info(const Mix& m, std::initializer_list<const char*> more = {}) {
    // The exact wording and order of the mixture's lines in herbs.log. The tests compare whole
    // lists, so any change to these texts must be made here as well.
    std::vector<std::string> v{
        "Potion HP Bonus: " + std::to_string(m.hp),
        "Potion Damage Bonus: " + std::to_string(m.dmg),
        "Potion Strength Bonus: " + std::to_string(m.str),
        "Potion Intelligence Bonus: " + std::to_string(m.intel),
        "Potion Agility Bonus: " + std::to_string(m.agi),
        "Potion Wisdom Bonus: " + std::to_string(m.wis),
        "Potion Endurance Bonus: " + std::to_string(m.endu),
        "Potion Curiosity Bonus: " + std::to_string(m.cur),
        "Potion Empathy Bonus: " + std::to_string(m.emp),
    };
    // Extra lines such as "Ingredient added!" or the bottling report come after the nine.
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

// A hero in Steamcloud with the given herbology and herbs, an empty belt
// and a fresh mixture in slot 1, on the hub: ready to be shown the alchemist.
void inSteamcloud(TestGame& g, int32_t herbology, const std::vector<Herb>& herbs) {
    // The hero is put in place first, and every field set below overwrites what putHero left.
    g.putHero();
    State& s = g.state();
    s.hero.level = 8;
    s.herbs.level = herbology;
    // The tests expect the hub of Steamcloud to show the alchemist's button, which is what the
    // alchemist tests open the screen with.
    s.city = kSteamcloud;
    // Each of the belt's slots starts out empty and the belt counter stands at 1. The tests treat
    // the slot at that counter as the mixture in progress.
    s.hero.belt.potion.fill(kEmptySlot);
    s.hero.belt.nextSlot = 1;
    // What a save needs besides: the skill slots and the package ring.
    s.hero.skills.activeSlot = 1;
    s.hero.skills.nextSlot = 2;
    s.usedPackages.next = 1;
    fillBag(s, herbs);
    // The hub is shown last, so it is drawn from the state set above.
    showHub(g.game());
}

void toAlchemist(TestGame& g, int32_t herbology, const std::vector<Herb>& herbs) {
    inSteamcloud(g, herbology, herbs);
    g.click(hub.alchemist);
}

// `row` is the 0-based line of the bag list, which is slot row + 1. A row of -1 clears the
// selection, so the click has no herb to take.
void addHerb(TestGame& g, int row) {
    g.select(alchemist.herbBag, row);
    g.click(alchemist.addIngredient);
}

TEST(AlchemistScreen, TakesThePlaceOfTheHubWithTheBagTheBeltAndTheMixture) {
    TestGame g;
    inSteamcloud(g, 1, {GoldenBranch, StinkyLiquid});
    State& s = g.state();
    s.hero.belt.potion[1] = "Bear Tonic";
    s.hero.belt.nextSlot = 2;
    // Slot 2 is the one the belt counter points at, so these bonuses are the mixture the screen
    // must list.
    putBonuses(s, 2, {.hp = 500, .emp = 4});
    putBonuses(s, 1, {.hp = 9000});  // the bottled potion is no mixture
    ASSERT_TRUE(g.shown(hub.alchemist));
    EXPECT_EQ(g.caption(hub.alchemist), "Alchemist");
    // A line left from an earlier visit must be gone: the log is expected to hold exactly the nine
    // info lines.
    g.ui().add(herbs.log, "a line of an earlier visit");
    // Clearing the recorded draws means any draw the click makes shows up in the last check.
    g.rng().ranges.clear();
    g.click(hub.alchemist);

    for (auto* n : kAlchemist) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag, herbs.startCollecting, herbs.stopCollecting, herbs.dropSelected, herbs.back})
        EXPECT_FALSE(g.shown(n)) << n;
    // Leaving the hub empties its lists as well as hiding them.
    EXPECT_TRUE(g.lines(hub.heroSummary).empty());
    EXPECT_TRUE(g.lines(hub.bag).empty());
    EXPECT_EQ(g.caption(herbs.bagHeading), "Your  herbs:");
    EXPECT_EQ(g.caption(alchemist.potionsHeading), "Your potions:");
    EXPECT_EQ(g.caption(alchemist.mixtureInfoHeading), "Mixture Info:");
    EXPECT_EQ(g.caption(alchemist.addIngredient), "Add selected Ingredient");
    EXPECT_EQ(g.caption(alchemist.back), "Back");
    EXPECT_EQ(g.caption(alchemist.mixPotion), "Mix potion!");
    EXPECT_EQ(g.caption(alchemist.abortPotionEffect), "Abort potion effect");
    EXPECT_EQ(g.ui().text(alchemist.potionName), "Custom Potion Name");
    EXPECT_EQ(g.lines(alchemist.herbBag), slots({"Golden Branch", "Stinky Liquid"}));
    EXPECT_EQ(g.lines(alchemist.potionBelt), slots({"Bear Tonic"}));
    EXPECT_EQ(g.lines(herbs.log), info({.hp = 500, .emp = 4}));
    EXPECT_TRUE(g.rng().ranges.empty()) << "the alchemist draws nothing";
}

// Herbology 2. Row 0 takes the Golden Branch (hp +2000) and the garlic moves into slot 1. Row 2 is
// then empty and is refused. Row 1 takes the weed (hp +2000), so "Tonic" holds hp 4000. Row 0 then
// pours the garlic into the fresh mixture: intelligence 2 × 2 = 4.
TEST(AlchemistScreen, BackShowsTheHubAndComingBackShowsTheSameMixture) {
    TestGame g;
    inSteamcloud(g, 2, {GoldenBranch, ShimmeringWeed, FreshGarlic});
    g.rng().ranges.clear();
    g.click(hub.alchemist);
    addHerb(g, 0);
    addHerb(g, 2);  // the garlic moved into slot 1; slot 3 holds nothing now
    addHerb(g, 1);
    g.type(alchemist.potionName, "Tonic");
    g.click(alchemist.mixPotion);
    addHerb(g, 0);
    EXPECT_TRUE(g.rng().ranges.empty()) << "the alchemist draws nothing";

    g.click(alchemist.back);
    for (auto* n : kAlchemist) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag, hub.travel, hub.alchemist, hub.shop, hub.mine})
        EXPECT_TRUE(g.shown(n)) << n;
    // Back makes exactly one draw, and the message credits it to the hub's picture. The alchemist
    // added none before it.
    EXPECT_EQ(g.rng().ranges, std::vector<int32_t>{6}) << "only the hub draws its picture";

    g.click(hub.alchemist);
    EXPECT_EQ(g.lines(herbs.log), info({.intel = 4}));
    EXPECT_EQ(g.lines(alchemist.potionBelt), slots({"Tonic"}));
    EXPECT_EQ(slotBonuses(g.state(), 1), (Mix{.hp = 4000}));
}

// The worked example: at herbology 3, "Golden Branch" and "Stinky Liquid".
TEST(Ingredients, GoldenBranchAndStinkyLiquidAtHerbologyThreeGive3000And6) {
    TestGame g;
    toAlchemist(g, 3, {GoldenBranch, StinkyLiquid});
    State& s = g.state();
    addHerb(g, 0);
    EXPECT_EQ(g.lines(herbs.log), info({.hp = 3000}, {"Ingredient added!"}));
    EXPECT_EQ(g.lines(alchemist.herbBag), slots({"Stinky Liquid"}));
    addHerb(g, 0);
    EXPECT_EQ(g.lines(herbs.log), info({.hp = 3000, .str = 6}, {"Ingredient added!"}));
    EXPECT_EQ(slotBonuses(s, 1), (Mix{.hp = 3000, .str = 6}));
    EXPECT_EQ(g.lines(alchemist.herbBag), slots({}));
    EXPECT_EQ(bagNames(s), slots({}));
    EXPECT_EQ(s.herbs.nextSlot, 1);
    EXPECT_EQ(s.hero.belt.nextSlot, 1);
}

// One catalogue herb and what a single one of it adds at herbology 7.
struct HerbCase {
    const char* name;
    Herb herb;
    Mix added;  // at herbology 7
};

// Each herb of the catalogue at herbology 7, into a mixture that already
// holds 1 of every bonus in belt slot 3: the herb's own bonus grows by its
// amount, and only that one.
TEST(Ingredients, EachHerbRaisesItsOwnBonusByItsAmountTimesTheHerbology) {
    // Each amount is the herb's factor times 7: Colorish Leaves gives 100 × 7 = 700 damage, and
    // each two-point herb gives 2 × 7 = 14.
    const HerbCase cases[] = {
        {"Colorish Leaves: damage x 100", ColorishLeaves, {.dmg = 700}},
        {"Golden Branch: hit points x 1000", GoldenBranch, {.hp = 7000}},
        {"Stinky Liquid: strength x 2", StinkyLiquid, {.str = 14}},
        {"Strange Egg: empathy x 2", StrangeEgg, {.emp = 14}},
        {"Fresh Garlic: intelligence x 2", FreshGarlic, {.intel = 14}},
        {"Rotten Essence: agility x 2", RottenEssence, {.agi = 14}},
        {"Rare Conductor: curiosity x 2", RareConductor, {.cur = 14}},
        {"Green Salad: endurance x 2", GreenSalad, {.endu = 14}},
        {"Mysterious Grass: wisdom x 2", MysteriousGrass, {.wis = 14}},
        {"Shimmering Weed: hit points x 1000", ShimmeringWeed, {.hp = 7000}},
    };
    // One of every bonus, so a herb that touched a second bonus, or set a bonus instead of adding
    // to it, would show in `want`.
    const Mix ones{1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        inSteamcloud(g, 7, {c.herb});
        State& s = g.state();
        s.hero.belt.potion[1] = "Bear Tonic";
        s.hero.belt.potion[2] = "Owl Draught";
        putBonuses(s, 1, {.hp = 100, .dmg = 10});
        putBonuses(s, 2, {.str = 5});
        s.hero.belt.nextSlot = 3;
        // Slots 1 and 2 hold bottled potions with their own bonuses; only slot 3, the one at the
        // belt counter, may change.
        putBonuses(s, 3, ones);
        g.click(hub.alchemist);
        addHerb(g, 0);

        const Mix a = c.added;
        // The expected mixture is the starting 1 plus the herb's amount, field by field.
        const Mix want{1 + a.hp, 1 + a.dmg, 1 + a.str, 1 + a.intel, 1 + a.agi, 1 + a.wis, 1 + a.endu, 1 + a.cur,
                       1 + a.emp};
        EXPECT_EQ(slotBonuses(s, 3), want);
        EXPECT_EQ(g.lines(herbs.log), info(want, {"Ingredient added!"}));
        EXPECT_EQ(slotBonuses(s, 1), (Mix{.hp = 100, .dmg = 10}));
        EXPECT_EQ(slotBonuses(s, 2), (Mix{.str = 5}));
        EXPECT_EQ(s.herbs.nextSlot, 1);
    }
}

// Each hit point herb adds 1000 × 1 at herbology 1, whichever row is taken first, so the two give
// 2000.
TEST(Ingredients, TwoHitPointHerbsAtHerbologyOneGive2000) {
    TestGame g;
    toAlchemist(g, 1, {GoldenBranch, ShimmeringWeed});
    addHerb(g, 1);
    addHerb(g, 0);
    EXPECT_EQ(slotBonuses(g.state(), 1), (Mix{.hp = 2000}));
}

// Taking slot 2 moves the last herb, Strange Egg, into the gap together with its type, and the
// counter drops from 5 to 4. Only Golden Branch's 1000 hit points reach the mixture.
TEST(Ingredients, TheHerbOfSlotTwoOfFourLeavesTheLastHerbInItsPlaceAndAddsOnlyItself) {
    TestGame g;
    toAlchemist(g, 1, {ColorishLeaves, GoldenBranch, StinkyLiquid, StrangeEgg});
    State& s = g.state();
    addHerb(g, 1);
    EXPECT_EQ(bagNames(s), slots({"Colorish Leaves", "Strange Egg", "Stinky Liquid"}));
    EXPECT_EQ(bagTypes(s)[0], "damage");
    EXPECT_EQ(bagTypes(s)[1], "emp");
    EXPECT_EQ(bagTypes(s)[2], "str");
    EXPECT_EQ(s.herbs.nextSlot, 4);
    EXPECT_EQ(g.lines(alchemist.herbBag), bagNames(s));
    EXPECT_EQ(slotBonuses(s, 1), (Mix{.hp = 1000}));
}

// Both cases land exactly on INT32_MAX: 2147482647 + 1 × 1000, and 647 + 2147483 × 1000 = 647 +
// 2147483000.
TEST(Ingredients, MayLiftABonusExactlyToTheTop) {
    struct Case {
        const char* name;
        int32_t herbology;
        int32_t before;
    };
    const Case cases[] = {
        {"level 1 onto 2 147 482 647", 1, 2147482647},
        {"level 2 147 483 onto 647", 2147483, 647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toAlchemist(g, c.herbology, {GoldenBranch});
        g.state().hero.belt.bonusHp[1] = c.before;
        addHerb(g, 0);
        EXPECT_EQ(g.state().hero.belt.bonusHp[1], INT32_MAX);
        EXPECT_EQ(g.lines(herbs.log).back(), "Ingredient added!");
        EXPECT_EQ(g.state().herbs.nextSlot, 1);
    }
}

// A save may hold a name on the mixture's own slot: the belt's line then
// tells what the mixture does, and each herb poured in is told at once.
TEST(Ingredients, ANamedMixtureSlotsTipGrowsWithEachHerb) {
    TestGame g;
    inSteamcloud(g, 3, {GoldenBranch, StinkyLiquid});
    g.state().hero.belt.potion[1] = "Half Brew";
    g.click(hub.alchemist);
    EXPECT_EQ(g.ui().lineTips(alchemist.potionBelt)[0], "No effect");
    addHerb(g, 0);
    EXPECT_EQ(g.ui().lineTips(alchemist.potionBelt)[0], "Hitpoints +3000");
    addHerb(g, 0);
    EXPECT_EQ(g.ui().lineTips(alchemist.potionBelt)[0], "Hitpoints +3000, Strength +6");
}

struct RefusalCase {
    const char* name;
    int32_t herbology;
    std::vector<Herb> herbs;
    void (*prepare)(State&);
    int row;                   // selected in the herb list; -1 none
    const char* said;          // appended to the mixture's info; nullptr: nothing
    const char* saidElsewhere;  // to the message list travel.log
};

// A refused herb stays where it is, and nothing that a save keeps changes.
TEST(Ingredients, ARefusedHerbStaysInTheBagAndTheMixtureAsItWas) {
    // The counter cases test the counter rather than the names: a counter of 1 makes the bag empty
    // even though slot 1 holds a herb, and a counter of 2 makes slot 2 empty. The overflow cases
    // are one past the limit: 2147482648 + 1000, 2147484 × 1000 on its own, 21474837 × 100 of
    // damage, and INT32_MIN × 2 of strength.
    const RefusalCase cases[] = {
        {"no line selected", 1, {GoldenBranch}, [](State&) {}, -1, nullptr, nullptr},
        {"an empty slot", 1, {GoldenBranch}, [](State&) {}, 4, "This Slot is empty!", nullptr},
        {"the bag counter says empty", 1, {GoldenBranch}, [](State& s) { s.herbs.nextSlot = 1; }, 0, nullptr,
         "You Bag is empty."},
        {"a name past the bag counter", 1, {GoldenBranch, StinkyLiquid}, [](State& s) { s.herbs.nextSlot = 2; }, 1,
         "This Slot is empty!", nullptr},
        {"a type no potion knows", 1, {GoldenBranch},
         [](State& s) {
             s.herbs.bag[1] = "Odd Root";
             s.herbs.bagBonus[1] = "fire";
         },
         0, "Odd Root cannot be used in a potion.", nullptr},
        {"a full belt", 1, {GoldenBranch},
         [](State& s) {
             for (int i = 1; i <= 10; ++i) s.hero.belt.potion[i] = "Potion " + std::to_string(i);
             for (int i = 1; i <= 10; ++i) s.hero.belt.bonusHp[i] = 100 * i;
             s.hero.belt.nextSlot = 11;
         },
         0, "Your potion belt is full! The herb stays in your bag.", nullptr},
        {"hit points one past the top", 1, {GoldenBranch}, [](State& s) { s.hero.belt.bonusHp[1] = 2147482648; }, 0,
         "This herb would make the mixture too strong. It stays in your bag.", nullptr},
        {"an amount past 32 bits on its own", 2147484, {GoldenBranch}, [](State&) {}, 0,
         "This herb would make the mixture too strong. It stays in your bag.", nullptr},
        {"damage past the top", 21474837, {ColorishLeaves}, [](State&) {}, 0,
         "This herb would make the mixture too strong. It stays in your bag.", nullptr},
        {"strength below the bottom", INT32_MIN, {StinkyLiquid}, [](State&) {}, 0,
         "This herb would make the mixture too strong. It stays in your bag.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        inSteamcloud(g, c.herbology, c.herbs);
        State& s = g.state();
        c.prepare(s);
        g.click(hub.alchemist);
        // A full belt has no mixture, so its info is expected to show nine zeros.
        const Mix mixture = s.hero.belt.nextSlot <= 10 ? slotBonuses(s, s.hero.belt.nextSlot) : Mix{};
        // The encoded save taken before the click proves that a refusal changes nothing a save
        // keeps.
        const std::string saved = encodeSave(s);
        const std::vector<std::string> bag = g.lines(alchemist.herbBag);
        // Only this click's messages may be found in travel.log.
        g.ui().clear(travel.log);
        addHerb(g, c.row);

        EXPECT_EQ(encodeSave(s), saved);
        EXPECT_EQ(g.lines(alchemist.herbBag), bag);
        if (c.said)
            EXPECT_EQ(g.lines(herbs.log), info(mixture, {c.said}));
        else
            EXPECT_EQ(g.lines(herbs.log), info(mixture));
        if (c.saidElsewhere)
            EXPECT_EQ(g.lines(travel.log), std::vector<std::string>{c.saidElsewhere});
        else
            EXPECT_TRUE(g.lines(travel.log).empty());
    }
}

// Bottling writes the typed name into the mixture's slot and moves the belt counter one slot on.
// The log then shows the new, empty mixture, a blank line, and the bottled potion's effects,
// indented.
TEST(Bottling, NamesTheMixtureAndStartsAFreshOne) {
    TestGame g;
    toAlchemist(g, 3, {GoldenBranch, StinkyLiquid});
    State& s = g.state();
    addHerb(g, 0);
    addHerb(g, 0);
    g.type(alchemist.potionName, "Bear Tonic");
    g.click(alchemist.mixPotion);
    EXPECT_EQ(beltNames(s), slots({"Bear Tonic"}));
    EXPECT_EQ(slotBonuses(s, 1), (Mix{.hp = 3000, .str = 6}));
    EXPECT_EQ(s.hero.belt.nextSlot, 2);
    EXPECT_EQ(g.lines(alchemist.potionBelt), slots({"Bear Tonic"}));
    // The fresh mixture, and under it what the new potion does.
    auto told = info({});
    told.insert(told.end(), {" ", "Bottled: Bear Tonic", "  Hitpoints +3000", "  Strength +6"});
    EXPECT_EQ(g.lines(herbs.log), told);
    EXPECT_EQ(g.ui().lineTips(alchemist.potionBelt)[0], "Hitpoints +3000, Strength +6") << "as the belt tells it";

    // Nothing in it and the name the box starts with: bottled all the same.
    g.type(alchemist.potionName, "Custom Potion Name");
    g.click(alchemist.mixPotion);
    told = info({});
    told.insert(told.end(), {" ", "Bottled: Custom Potion Name", "  No effect"});
    EXPECT_EQ(g.lines(herbs.log), told);
    EXPECT_EQ(beltNames(s), slots({"Bear Tonic", "Custom Potion Name"}));
    EXPECT_EQ(slotBonuses(s, 2), Mix{});
    EXPECT_EQ(s.hero.belt.nextSlot, 3);
}

TEST(Bottling, TheEmptySlotsMarkIsNoNameForAPotion) {
    // Bottled under the marker, the potion would look like an empty slot
    // that the belt never lets the hero drink.
    TestGame g;
    toAlchemist(g, 3, {GoldenBranch});
    State& s = g.state();
    addHerb(g, 0);
    const std::vector<std::string> belt = beltNames(s);
    g.type(alchemist.potionName, kEmptySlot);
    g.click(alchemist.mixPotion);
    EXPECT_EQ(beltNames(s), belt);
    EXPECT_EQ(s.hero.belt.nextSlot, 1);
    EXPECT_EQ(slotBonuses(s, 1), (Mix{.hp = 3000}));
    EXPECT_EQ(g.lines(herbs.log),
              info({.hp = 3000}, {"\"No Item in this Slot!\" marks an empty slot: give your potion another name."}));
    // The same mixture under a name of its own.
    g.type(alchemist.potionName, "No Item in this Slot");
    g.click(alchemist.mixPotion);
    EXPECT_EQ(s.hero.belt.potion[1], "No Item in this Slot");
    EXPECT_EQ(s.hero.belt.nextSlot, 2);
}

TEST(Bottling, TheTenthFillsTheBeltAndThenNoHerbGoesInAndNothingIsBottled) {
    TestGame g;
    inSteamcloud(g, 1, {StinkyLiquid});
    State& s = g.state();
    for (int i = 1; i <= 9; ++i) s.hero.belt.potion[i] = "Potion " + std::to_string(i);
    // With the counter at 10, slot 10 is the mixture. Bottling it moves the counter to 11, past
    // the belt, and leaves no mixture.
    s.hero.belt.nextSlot = 10;
    putBonuses(s, 10, {.hp = 1000});
    g.click(hub.alchemist);
    EXPECT_EQ(g.lines(herbs.log), info({.hp = 1000}));
    g.type(alchemist.potionName, "Potion 10");
    g.click(alchemist.mixPotion);
    EXPECT_EQ(s.hero.belt.nextSlot, 11);
    EXPECT_EQ(s.hero.belt.potion[10], "Potion 10");
    EXPECT_EQ(slotBonuses(s, 10), (Mix{.hp = 1000}));
    EXPECT_EQ(g.lines(alchemist.potionBelt), beltNames(s));
    EXPECT_EQ(g.lines(herbs.log), info({}, {" ", "Bottled: Potion 10", "  Hitpoints +1000"})) << "a full belt has no mixture";

    addHerb(g, 0);
    EXPECT_EQ(g.lines(herbs.log), info({}, {"Your potion belt is full! The herb stays in your bag."}));
    EXPECT_EQ(bagNames(s), slots({"Stinky Liquid"}));
    EXPECT_EQ(slotBonuses(s, 10), (Mix{.hp = 1000}));

    // A refused bottling must leave the save as it was.
    const std::string saved = encodeSave(s);
    g.type(alchemist.potionName, "Potion 11");
    g.click(alchemist.mixPotion);
    EXPECT_EQ(g.lines(herbs.log), info({}, {"Your potion belt is full!"}));
    EXPECT_EQ(encodeSave(s), saved);
    EXPECT_EQ(g.lines(alchemist.potionBelt), beltNames(s));
}

// Drinking takes the last potion into the gap and empties its slot, which
// becomes the mixture; the mixture that was in progress waits one slot up.
TEST(Bottling, AfterADrinkTheEmptyMixtureBottledBringsTheOldMixtureBack) {
    TestGame g;
    inSteamcloud(g, 1, {});
    State& s = g.state();
    s.hero.belt.potion[1] = "Bear Tonic";
    s.hero.belt.potion[2] = "Owl Draught";
    putBonuses(s, 1, {.str = 6});
    putBonuses(s, 2, {.str = 2});
    putBonuses(s, 3, {.hp = 1000});
    s.hero.belt.nextSlot = 3;
    s.fight.turn = 1;
    showHeroPotionBelt(g.game());
    g.select(combat.beltPotions, 0);
    useSelectedPotion(g.game());
    ASSERT_EQ(s.hero.potionEffect.active, EffectState::Active);
    EXPECT_EQ(s.hero.belt.nextSlot, 2);
    EXPECT_EQ(beltNames(s), slots({"Owl Draught"}));

    showHub(g.game());
    g.click(hub.alchemist);
    EXPECT_EQ(g.lines(herbs.log), info({}));
    EXPECT_EQ(g.lines(alchemist.potionBelt), slots({"Owl Draught"}));
    g.type(alchemist.potionName, "Plain Water");
    g.click(alchemist.mixPotion);
    EXPECT_EQ(beltNames(s), slots({"Owl Draught", "Plain Water"}));
    EXPECT_EQ(slotBonuses(s, 2), Mix{});
    EXPECT_EQ(s.hero.belt.nextSlot, 3);
    EXPECT_EQ(g.lines(herbs.log), info({.hp = 1000}, {" ", "Bottled: Plain Water", "  No effect"}));
}

// Saves the running game and loads it into a fresh one, which then stands
// on the hub of Steamcloud.
void saveThenLoad(TestGame& from, TestGame& to) {
    // An ASSERT in a void helper returns only from the helper. The test that calls it goes on
    // after a failure.
    ASSERT_EQ(saveHero(from.game()), "");
    // The save file's bytes are copied from one game's files to the other's, so loading reads
    // exactly what saving wrote.
    to.files().files[kSaveFile] = from.files().files.at(kSaveFile);
    to.click(menu.loadCharacter);
    ASSERT_TRUE(to.shown(hub.alchemist));
}

// Herbology 3. An empty potion is bottled first, so the mixture lives in slot 2. Golden Branch
// adds hp 3000 and moves Rotten Essence into slot 1, which then adds agility 2 × 3 = 6. Stinky
// Liquid stays in the bag.
TEST(Mixture, SurvivesSavingAndLoading) {
    TestGame g;
    toAlchemist(g, 3, {GoldenBranch, StinkyLiquid, RottenEssence});
    g.type(alchemist.potionName, "Bear Tonic");
    g.click(alchemist.mixPotion);
    addHerb(g, 0);
    addHerb(g, 0);

    TestGame h;
    saveThenLoad(g, h);
    h.click(hub.alchemist);
    EXPECT_EQ(h.state().hero.belt.nextSlot, 2);
    EXPECT_EQ(h.lines(herbs.log), info({.hp = 3000, .agi = 6}));
    EXPECT_EQ(h.lines(alchemist.potionBelt), slots({"Bear Tonic"}));
    EXPECT_EQ(h.lines(alchemist.herbBag), slots({"Stinky Liquid"}));
    h.type(alchemist.potionName, "Ox Draught");
    h.click(alchemist.mixPotion);
    EXPECT_EQ(slotBonuses(h.state(), 2), (Mix{.hp = 3000, .agi = 6}));
}

TEST(Mixture, AFullBeltFromASaveShowsNoMixtureAndTakesNoHerb) {
    TestGame g;
    inSteamcloud(g, 1, {GoldenBranch});
    for (int i = 1; i <= 10; ++i) {
        g.state().hero.belt.potion[i] = "Potion " + std::to_string(i);
        g.state().hero.belt.bonusHp[i] = 100 * i;
    }
    g.state().hero.belt.nextSlot = 11;

    TestGame h;
    saveThenLoad(g, h);
    h.click(hub.alchemist);
    EXPECT_EQ(h.lines(herbs.log), info({}));
    EXPECT_EQ(h.lines(alchemist.potionBelt), beltNames(g.state()));
    addHerb(h, 0);
    EXPECT_EQ(h.lines(herbs.log).back(), "Your potion belt is full! The herb stays in your bag.");
    // The refused herb stays, so the bag counter still points past its one herb.
    EXPECT_EQ(h.state().herbs.nextSlot, 2);
    h.click(alchemist.mixPotion);
    EXPECT_EQ(h.lines(herbs.log).back(), "Your potion belt is full!");
    EXPECT_EQ(h.state().hero.belt.nextSlot, 11);
}

struct NameCase {
    const char* name;
    std::string typed;
    std::string kept;
};

// The name box keeps what the potion's name can hold, 40 bytes of whole
// characters, and the potion gets exactly what the box shows.
TEST(PotionName, KeepsFortyBytesOfWholeCharacters) {
    const std::string e = "\xC3\xA9";  // é, two bytes
    std::string twentyFive, twenty, aThenNineteen;
    for (int i = 0; i < 25; ++i) twentyFive += e;
    for (int i = 0; i < 20; ++i) twenty += e;
    for (int i = 0; i < 19; ++i) aThenNineteen += e;
    const NameCase cases[] = {
        {"fifty letters", std::string(50, 'x'), std::string(40, 'x')},
        {"forty letters", std::string(40, 'y'), std::string(40, 'y')},
        {"twenty-five two-byte letters", twentyFive, twenty},
        {"a letter before twenty-five two-byte letters", "a" + twentyFive, "a" + aThenNineteen},
        {"an empty name", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toAlchemist(g, 1, {});
        g.type(alchemist.potionName, c.typed);
        // The box already holds the cut text after typing, and the bottled potion and its belt
        // line must show that same text.
        EXPECT_EQ(g.ui().text(alchemist.potionName), c.kept);
        g.click(alchemist.mixPotion);
        EXPECT_EQ(g.state().hero.belt.potion[1], c.kept);
        EXPECT_EQ(g.lines(alchemist.potionBelt)[0], c.kept);
    }
}

TEST(AlchemistScreen, AbortPotionEffectEndsTheActivePotionFromHere) {
    TestGame g;
    inSteamcloud(g, 1, {});
    State& s = g.state();
    s.hero.belt.potion[1] = "Bear Tonic";
    putBonuses(s, 1, {.str = 6});
    s.hero.belt.nextSlot = 2;
    s.fight.turn = 1;
    // The strength before the drink: the test expects Bear Tonic to raise it by 6, and aborting
    // the effect to bring it back to this value.
    const int32_t str = s.hero.strength;
    showHeroPotionBelt(g.game());
    g.select(combat.beltPotions, 0);
    useSelectedPotion(g.game());
    ASSERT_EQ(s.hero.strength, str + 6);
    g.click(hub.alchemist);
    g.click(alchemist.abortPotionEffect);
    EXPECT_EQ(g.messages(), std::vector<std::string>{"The effect of your active potion has been aborted!"});
    EXPECT_EQ(s.hero.strength, str);
    EXPECT_EQ(s.hero.potionEffect.active, EffectState::None);
}

}  // namespace
}  // namespace mv::test
