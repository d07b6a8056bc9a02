// The pet shop: the hero designs a pet (name, race, experience and damage
// bonus, the price following from the two bonuses), buys it, and feeds it
// with food from a list of fifteen made anew on every visit. Feeding raises
// the damage or the experience bonus by a little, up to caps set by the
// hero's level.
//
// The price stays within 32 bits: "+" stops where the next price would pass
// 2147483647. The caps are formed in 64 bits and a bonus never passes
// 2147483647 either.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ground/hub.h"
#include "trade/trade.h"
#include "ground/numbers.h"

namespace mv {

namespace {

constexpr int64_t kMost = INT32_MAX;

// A food's name: a first and a second word.
constexpr WordList<15> kFoodFirstWords{"Old",     "Interesting", "Fresh",  "Pearly", "Salty",
                                       "Sweet",   "Sour",        "Yummy",  "Attractive", "New",
                                       "Instant", "Delicious",   "Watery", "Honey",  "Tasty"};
constexpr WordList<15> kFoodSecondWords{"Fish",  "Crabs",   "Meat",   "Melons",  "Orange",
                                        "Water", "Sausage", "Turkey", "Noodles", "Cheese",
                                        "Bread", "Yoghurt", "Nuts",   "Crackers", "Chips"};
// The pet's replies to food: the game gives it none, so each is empty.
constexpr WordList<5> kPetReactions{"", "", "", "", ""};

constexpr const char* kInfo = petShop.petInfo;
constexpr const char* kFood = petShop.foods;


// ---- The pet shop's rules: they change only the state and say what happened.

// What a rule of the pet shop did, for the screen to show.
struct PetNews {
    bool info = false;               // the pet info box is written anew:
    bool aboutPet = false;           // the pet's five lines first, else emptied,
    std::vector<std::string> notes;  // then these lines
    bool gold = false;               // the purse changed
    bool design = false;             // the pet being designed changed
    bool foods = false;              // the food list changed
};

// The pet info with lines below it.
PetNews aboutPet(std::vector<std::string> notes) {
    PetNews news;
    news.info = true;
    news.aboutPet = true;
    news.notes = std::move(notes);
    return news;
}

// The pet info box holding these lines alone.
PetNews onlyLines(std::vector<std::string> notes) {
    PetNews news;
    news.info = true;
    news.notes = std::move(notes);
    return news;
}

// The highest a bonus may reach at the hero's level: the level times the
// factor, and never past 32 bits.
int64_t cap(const State& s, int64_t factor) { return std::min(int64_t{s.hero.level} * factor, kMost); }

// "+" and "-" of one bonus of the pet being designed: "-" only while the
// bonus is above 0, "+" only while the price stays within 32 bits.
PetNews redesign(State& s, int32_t PetShop::*bonus, int32_t by) {
    PetNews news;
    if (by < 0 && s.petShop.*bonus <= 0) return news;
    const int64_t exp = int64_t{s.petShop.offerExpBonus} + (bonus == &PetShop::offerExpBonus ? by : 0);
    const int64_t damage = int64_t{s.petShop.offerDamage} + (bonus == &PetShop::offerDamage ? by : 0);
    if (2 * exp + 2 * damage > kMost) return news;
    s.petShop.offerExpBonus = static_cast<int32_t>(exp);
    s.petShop.offerDamage = static_cast<int32_t>(damage);
    s.petShop.offerPrice = static_cast<int32_t>(2 * exp + 2 * damage);
    news.design = true;
    return news;
}

std::string foodName(Random& rng) {
    const int first = rng.random(15) + 1;
    const int second = rng.random(15) + 1;
    return kFoodFirstWords[first] + " " + kFoodSecondWords[second];
}

// Fifteen new foods, row by row: the price, then the name.
void makeFoodList(State& s, Random& rng) {
    for (int x = 1; x <= 15; ++x) {
        s.petShop.foodPrice[x] = rng.random(100) + 20;
        s.petShop.food[x] = foodName(rng);
    }
}

// Kept on purpose: the game has no reaction texts, so the reaction line of a
// feeding shows as an empty line.
std::string reaction(Random& rng) { return kPetReactions[rng.random(5) + 1]; }

// Feeds the pet with the food of list row `row` (0 the first, -1 none chosen).
PetNews feed(State& s, Random& rng, int row) {
    if (row < 0 || row >= 15) return {};
    const int x = row + 1;
    if (!s.hasPet) return aboutPet({" ", "You have no pet!"});
    if (s.gold < s.petShop.foodPrice[x]) return aboutPet({" ", "Not enough gold!"});
    const int32_t r = rng.random(100) + 1;
    // Kept on purpose: a draw below 10 is 9 chances in 100; the pet will not
    // eat, nothing is paid and the whole list is made anew.
    if (r < 10) {
        PetNews news = aboutPet({" ", reaction(rng), "The food had no effect on your pet"});
        makeFoodList(s, rng);
        news.foods = true;
        return news;
    }
    s.gold -= s.petShop.foodPrice[x];
    s.petShop.food[x] = foodName(rng);
    s.petShop.foodPrice[x] = rng.random(100) + 20;
    const int32_t c = rng.random(2) + 1;
    const int32_t bonus = rng.random(30) + 1;
    PetNews news;
    if (c == 1) {
        if (int64_t{s.hero.petDamage} + bonus <= cap(s, 50)) {
            s.hero.petDamage += bonus;
            news = aboutPet({" ", reaction(rng), "Your pet`s damage has", "increased by " + num(bonus)});
        } else {
            // Kept on purpose: the food is paid all the same. The pet messages
            // keep their grave accent and the blank after "can".
            news = onlyLines({"Your pet`s damage can ", "not be raised anymore"});
        }
    } else {
        if (int64_t{s.petExpBonus} + bonus <= cap(s, 80)) {
            s.petExpBonus += bonus;
            news = aboutPet({" ", reaction(rng), "Your pet`s experience bonus", "has increased by " + num(bonus)});
            // Kept on purpose: only a raised experience bonus makes the whole
            // food list anew; a raised damage replaces the eaten food alone.
            makeFoodList(s, rng);
        } else {
            news = onlyLines({"Your pet`s experience bonus can ", "not be raised anymore"});
        }
    }
    news.gold = true;
    news.foods = true;
    return news;
}

// Buys the pet as designed, with the name and race typed for it.
PetNews buy(State& s, const std::string& name, const std::string& race) {
    // Kept on purpose: only the damage bonus is bound to the level; any
    // experience bonus can be bought if paid.
    if (int64_t{s.petShop.offerDamage} > int64_t{s.hero.level} * 50)
        return onlyLines({"Your level is not high", "enough for such a powerful", "ally!"});
    if (s.gold < s.petShop.offerPrice) return aboutPet({" ", "Not enough gold!"});
    // Kept on purpose: the old pet is replaced without refund, and the design
    // stays, so the same pet can be bought again.
    s.hasPet = true;
    s.hero.petName = name;
    s.petRace = race;
    s.hero.petDamage = s.petShop.offerDamage;
    s.petExpBonus = s.petShop.offerExpBonus;
    s.gold -= std::max(s.petShop.offerPrice, 0);
    PetNews news = aboutPet({});
    news.gold = true;
    return news;
}

// ---- The pet shop's screen: it shows the state and what the rules said.

void writeGold(Game& g) {
    g.ui.setCaption(petShop.gold, num(g.st.gold));
    g.ui.setCaption(petShop.foodGold, "Gold: " + num(g.st.gold));
}

void writeDesign(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(petShop.experienceBonus, num(s.petShop.offerExpBonus));
    g.ui.setCaption(petShop.damageBonus, num(s.petShop.offerDamage));
    g.ui.setCaption(petShop.petPrice, num(s.petShop.offerPrice) + " Gold");
}

// The pet's five lines.
void writePetInfo(Game& g) {
    const State& s = g.st;
    g.ui.clear(kInfo);
    g.ui.add(kInfo, "Your Pet: " + s.hero.petName);
    g.ui.add(kInfo, s.petRace.str());
    g.ui.add(kInfo, " ");
    g.ui.add(kInfo, "Damage: " + num(s.hero.petDamage));
    g.ui.add(kInfo, "Experience Bonus " + num(s.petExpBonus));
}

void writeFoodList(Game& g) {
    const State& s = g.st;
    g.ui.clear(kFood);
    for (int x = 1; x <= 15; ++x) g.ui.add(kFood, s.petShop.food[x] + " Price: " + num(s.petShop.foodPrice[x]));
}

void tell(Game& g, const PetNews& news) {
    if (news.gold) writeGold(g);
    if (news.info) {
        if (news.aboutPet) writePetInfo(g);
        else g.ui.clear(kInfo);
        for (const std::string& line : news.notes) g.ui.add(kInfo, line);
    }
    if (news.foods) writeFoodList(g);
    if (news.design) writeDesign(g);
}

}  // namespace

void showPetShop(Game& g) {
    hideHub(g);
    showScreen(g, petShopScreen());
    makeFoodList(g.st, g.rng);
    writePetInfo(g);
    writeGold(g);
    writeDesign(g);
    writeFoodList(g);
}

void hidePetShop(Game& g) {
    hideScreen(g, petShopScreen());
}

void openPetShop(Game& g) { showPetShop(g); }

void buyPet(Game& g) { tell(g, buy(g.st, g.ui.text(petShop.petName), g.ui.text(petShop.petRace))); }

void lowerPetExperienceBonus(Game& g) { tell(g, redesign(g.st, &PetShop::offerExpBonus, -50)); }
void raisePetExperienceBonus(Game& g) { tell(g, redesign(g.st, &PetShop::offerExpBonus, +50)); }
void raisePetDamageBonus(Game& g) { tell(g, redesign(g.st, &PetShop::offerDamage, +50)); }
void lowerPetDamageBonus(Game& g) { tell(g, redesign(g.st, &PetShop::offerDamage, -50)); }
void feedPet(Game& g) { tell(g, feed(g.st, g.rng, g.ui.selected(kFood))); }

void backFromPetShop(Game& g) {
    hidePetShop(g);
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> petShopHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.petShop, Click, openPetShop),
        MV_HANDLER(petShop.buyPet, Click, buyPet),
        MV_HANDLER(petShop.lessExperience, Click, lowerPetExperienceBonus),
        MV_HANDLER(petShop.moreExperience, Click, raisePetExperienceBonus),
        MV_HANDLER(petShop.moreDamage, Click, raisePetDamageBonus),
        MV_HANDLER(petShop.lessDamage, Click, lowerPetDamageBonus),
        MV_HANDLER(petShop.feedPet, Click, feedPet),
        MV_HANDLER(petShop.back, Click, backFromPetShop),
    };
    return kTable;
}

}  // namespace mv
