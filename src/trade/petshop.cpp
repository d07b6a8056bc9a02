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


// The highest a bonus may reach at the hero's level: the level times the
// factor, and never past 32 bits.
int64_t cap(const State& s, int64_t factor) { return std::min(int64_t{s.hero.level} * factor, kMost); }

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

// "+" and "-" of one bonus of the pet being designed: "-" only while the
// bonus is above 0, "+" only while the price stays within 32 bits.
void changeDesign(Game& g, int32_t PetShop::*bonus, int32_t by) {
    State& s = g.st;
    if (by < 0 && s.petShop.*bonus <= 0) return;
    const int64_t exp = int64_t{s.petShop.offerExpBonus} + (bonus == &PetShop::offerExpBonus ? by : 0);
    const int64_t damage = int64_t{s.petShop.offerDamage} + (bonus == &PetShop::offerDamage ? by : 0);
    if (2 * exp + 2 * damage > kMost) return;
    s.petShop.offerExpBonus = static_cast<int32_t>(exp);
    s.petShop.offerDamage = static_cast<int32_t>(damage);
    s.petShop.offerPrice = static_cast<int32_t>(2 * exp + 2 * damage);
    writeDesign(g);
}

// The food list as petShop.food and petShop.foodPrice now stand.
void writeFoodList(Game& g) {
    const State& s = g.st;
    g.ui.clear(kFood);
    for (int x = 1; x <= 15; ++x) g.ui.add(kFood, s.petShop.food[x] + " Price: " + num(s.petShop.foodPrice[x]));
}

std::string foodName(Game& g) {
    const int first = g.random(15) + 1;
    const int second = g.random(15) + 1;
    return kFoodFirstWords[first] + " " + kFoodSecondWords[second];
}

// Kept on purpose: the game has no reaction texts, so the reaction line of a
// feeding shows as an empty line.
void addReaction(Game& g) { g.ui.add(kInfo, kPetReactions[g.random(5) + 1]); }

// The pet info, an empty line and one more line.
void infoAnd(Game& g, const char* line) {
    showPetInfo(g);
    g.ui.add(kInfo, " ");
    g.ui.add(kInfo, line);
}

}  // namespace

void makeFoodList(Game& g) {
    State& s = g.st;
    for (int x = 1; x <= 15; ++x) {
        s.petShop.foodPrice[x] = g.random(100) + 20;
        s.petShop.food[x] = foodName(g);
    }
    writeFoodList(g);
}

void showPetInfo(Game& g) {
    const State& s = g.st;
    g.ui.clear(kInfo);
    g.ui.add(kInfo, "Your Pet: " + s.hero.petName);
    g.ui.add(kInfo, s.petRace.str());
    g.ui.add(kInfo, " ");
    g.ui.add(kInfo, "Damage: " + num(s.hero.petDamage));
    g.ui.add(kInfo, "Experience Bonus " + num(s.petExpBonus));
}

void showPetShop(Game& g) {
    hideHub(g);
    for (auto* n : {petShop.petDesign, petShop.foodStall, petShop.back}) g.ui.show(n);
    showPetInfo(g);
    writeGold(g);
    writeDesign(g);
    makeFoodList(g);
}

void hidePetShop(Game& g) {
    hideScreen(g, petShopScreen());
}

void feedPetSelectedFood(Game& g) {
    State& s = g.st;
    const int row = g.ui.selected(kFood);
    if (row < 0 || row >= 15) return;
    const int x = row + 1;
    if (!s.hasPet) {
        infoAnd(g, "You have no pet!");
        return;
    }
    if (s.gold < s.petShop.foodPrice[x]) {
        infoAnd(g, "Not enough gold!");
        return;
    }
    const int32_t r = g.random(100) + 1;
    // Kept on purpose: a draw below 10 is 9 chances in 100; the pet will not
    // eat, nothing is paid and the whole list is made anew.
    if (r < 10) {
        showPetInfo(g);
        g.ui.add(kInfo, " ");
        addReaction(g);
        g.ui.add(kInfo, "The food had no effect on your pet");
        makeFoodList(g);
        return;
    }
    s.gold -= s.petShop.foodPrice[x];
    writeGold(g);
    s.petShop.food[x] = foodName(g);
    s.petShop.foodPrice[x] = g.random(100) + 20;
    const int32_t c = g.random(2) + 1;
    const int32_t bonus = g.random(30) + 1;
    bool newList = false;
    if (c == 1) {
        if (int64_t{s.hero.petDamage} + bonus <= cap(s, 50)) {
            s.hero.petDamage += bonus;
            showPetInfo(g);
            g.ui.add(kInfo, " ");
            addReaction(g);
            g.ui.add(kInfo, "Your pet`s damage has");
            g.ui.add(kInfo, "increased by " + num(bonus));
        } else {
            // Kept on purpose: the food is paid all the same. The pet messages
            // keep their grave accent and the blank after "can".
            g.ui.clear(kInfo);
            g.ui.add(kInfo, "Your pet`s damage can ");
            g.ui.add(kInfo, "not be raised anymore");
        }
    } else {
        if (int64_t{s.petExpBonus} + bonus <= cap(s, 80)) {
            s.petExpBonus += bonus;
            showPetInfo(g);
            g.ui.add(kInfo, " ");
            addReaction(g);
            g.ui.add(kInfo, "Your pet`s experience bonus");
            g.ui.add(kInfo, "has increased by " + num(bonus));
            // Kept on purpose: only a raised experience bonus makes the whole
            // food list anew; a raised damage replaces the eaten food alone.
            makeFoodList(g);
            newList = true;
        } else {
            g.ui.clear(kInfo);
            g.ui.add(kInfo, "Your pet`s experience bonus can ");
            g.ui.add(kInfo, "not be raised anymore");
        }
    }
    if (!newList) writeFoodList(g);
}

void openPetShop(Game& g) { showPetShop(g); }

void buyPet(Game& g) {
    State& s = g.st;
    // Kept on purpose: only the damage bonus is bound to the level; any
    // experience bonus can be bought if paid.
    if (int64_t{s.petShop.offerDamage} > int64_t{s.hero.level} * 50) {
        g.ui.clear(kInfo);
        g.ui.add(kInfo, "Your level is not high");
        g.ui.add(kInfo, "enough for such a powerful");
        g.ui.add(kInfo, "ally!");
        return;
    }
    if (s.gold < s.petShop.offerPrice) {
        infoAnd(g, "Not enough gold!");
        return;
    }
    // Kept on purpose: the old pet is replaced without refund, and the design
    // stays, so the same pet can be bought again.
    s.hasPet = true;
    s.hero.petName = g.ui.text(petShop.petName);
    s.petRace = g.ui.text(petShop.petRace);
    s.hero.petDamage = s.petShop.offerDamage;
    s.petExpBonus = s.petShop.offerExpBonus;
    s.gold -= std::max(s.petShop.offerPrice, 0);
    writeGold(g);
    showPetInfo(g);
}

void lowerPetExperienceBonus(Game& g) { changeDesign(g, &PetShop::offerExpBonus, -50); }
void raisePetExperienceBonus(Game& g) { changeDesign(g, &PetShop::offerExpBonus, +50); }
void raisePetDamageBonus(Game& g) { changeDesign(g, &PetShop::offerDamage, +50); }
void lowerPetDamageBonus(Game& g) { changeDesign(g, &PetShop::offerDamage, -50); }
void feedPet(Game& g) { feedPetSelectedFood(g); }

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
