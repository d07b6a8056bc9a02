// Alchemy: herbs from the herb bag poured one at a time into the mixture,
// whose bonuses grow with the herbology level, and the mixture bottled under
// a name into the potion belt of ten slots.
#include <string>

#include "belongings/belongings.h"
#include "crafting/crafting.h"
#include "ground/hub.h"

namespace mv {

namespace {

constexpr const char* kLog = herbs.log;
constexpr const char* kHerbList = alchemist.herbBag;
constexpr const char* kBelt = alchemist.potionBelt;
constexpr int kBeltSlots = 10;
constexpr int kBagSlots = 10;

// The alchemist's screen, in the order it is shown.
constexpr const char* kScreen[] = {alchemist.mixPotion, alchemist.addIngredient, herbs.bagHeading,   alchemist.potionsHeading,   alchemist.mixtureInfoHeading,  alchemist.potionName,
                                   herbs.log, alchemist.herbBag, alchemist.potionBelt, alchemist.back, alchemist.abortPotionEffect};

// The mixture's nine bonuses in the order of its info lines.
struct InfoLine {
    const char* text;
    I32s<10> State::*bonus;
};
constexpr InfoLine kInfo[] = {
    {"Potion HP Bonus: ", &State::POTIONBONUSHP},
    {"Potion Damage Bonus: ", &State::POTIONBONUSDMG},
    {"Potion Strength Bonus: ", &State::POTIONBONUSSTR},
    {"Potion Intelligence Bonus: ", &State::POTIONBONUSINT},
    {"Potion Agility Bonus: ", &State::POTIONBONUSAGI},
    {"Potion Wisdom Bonus: ", &State::POTIONBONUSWIS},
    {"Potion Endurance Bonus: ", &State::POTIONBONUSENDU},
    {"Potion Curiosity Bonus: ", &State::POTIONBONUSCUR},
    {"Potion Empathy Bonus: ", &State::POTIONBONUSEMP},
};

// What each bonus type of a herb raises, per herbology level.
struct Effect {
    const char* type;
    I32s<10> State::*bonus;
    int64_t perLevel;
};
constexpr Effect kEffects[] = {
    {"damage", &State::POTIONBONUSDMG, 100}, {"hp", &State::POTIONBONUSHP, 1000},
    {"str", &State::POTIONBONUSSTR, 2},      {"int", &State::POTIONBONUSINT, 2},
    {"agi", &State::POTIONBONUSAGI, 2},      {"wis", &State::POTIONBONUSWIS, 2},
    {"endu", &State::POTIONBONUSENDU, 2},    {"cur", &State::POTIONBONUSCUR, 2},
    {"emp", &State::POTIONBONUSEMP, 2},
};

// The mixture is the belt slot INDEX4; a full belt has none.
bool hasMixture(const State& s) { return s.INDEX4 >= 1 && s.INDEX4 <= kBeltSlots; }

int32_t mixture(const State& s, I32s<10> State::*bonus) { return hasMixture(s) ? (s.*bonus)[s.INDEX4] : 0; }

// The log shows the mixture as it is now, then what just happened.
void answer(Game& g, const std::string& text) {
    g.ui.clear(kLog);
    writeMixtureInfo(g);
    g.ui.add(kLog, text);
    g.ui.setLineTips(kBelt, beltTips(g.st, false));  // the mixture's slot does more now
}

}  // namespace

void listPotionBelt(Game& g) {
    g.ui.clear(kBelt);
    for (int i = 1; i <= kBeltSlots; ++i) g.ui.add(kBelt, g.st.POTION[i].str());
    g.ui.setLineTips(kBelt, beltTips(g.st, false));
}

void resetAlchemy(State& s) {
    s.HERBBAG.fill(kEmptySlot);
    s.POTIONACTIVE = 0;
    for (auto* a : {&s.POTIONBONUSHP, &s.POTIONBONUSDMG, &s.POTIONBONUSSTR, &s.POTIONBONUSAGI,
                    &s.POTIONBONUSINT, &s.POTIONBONUSWIS, &s.POTIONBONUSCUR, &s.POTIONBONUSENDU,
                    &s.POTIONBONUSEMP})
        a->fill(0);
}

void writeMixtureInfo(Game& g) {
    for (const auto& line : kInfo) g.ui.add(kLog, line.text + std::to_string(mixture(g.st, line.bonus)));
}

Ingredient ingredient(std::string_view bonusType, int32_t herbology) {
    for (const auto& e : kEffects)
        if (bonusType == e.type) return {e.bonus, int64_t{herbology} * e.perLevel};
    return {};
}

void showAlchemist(Game& g) {
    hideHub(g);
    g.ui.clear(kLog);
    for (auto* n : kScreen) g.ui.show(n);
    writeMixtureInfo(g);
}

void hideAlchemist(Game& g) {
    for (auto* n : kScreen)
        if (std::string_view(n) != alchemist.back) g.ui.hide(n);
}

void addHerbToMixture(Game& g) {
    State& s = g.st;
    const int row = g.ui.selected(kHerbList);
    if (row < 0 || row >= kBagSlots) return;
    const int slot = row + 1;
    if (s.HERBBAG[slot] == kEmptySlot) {
        g.ui.add(kLog, "This Slot is empty!");
        return;
    }
    if (s.INDEX3 <= 1) {
        g.ui.add(travel.log, "You Bag is empty.");
        return;
    }
    // A slot past the bag's counter holds no herb of the bag, whatever a
    // file wrote into it.
    if (slot >= s.INDEX3) {
        g.ui.add(kLog, "This Slot is empty!");
        return;
    }
    if (!hasMixture(s)) {
        answer(g, "Your potion belt is full! The herb stays in your bag.");
        return;
    }
    // The herb's own type, looked at once: the herb that moves into its slot
    // is not added as well.
    const Ingredient add = ingredient(s.HERBBONUSTYPEBAG[slot], s.HERBOLOGY);
    if (add.bonus == nullptr) {
        answer(g, s.HERBBAG[slot] + " cannot be used in a potion.");
        return;
    }
    i32& bonus = (s.*add.bonus)[s.INDEX4];
    const int64_t sum = int64_t{bonus} + add.amount;
    if (sum > INT32_MAX || sum < INT32_MIN) {
        answer(g, "This herb would make the mixture too strong. It stays in your bag.");
        return;
    }
    bonus = static_cast<int32_t>(sum);
    removeHerbSlot(s, slot);
    answer(g, "Ingredient added!");
}

void openAlchemist(Game& g) {
    showAlchemist(g);
    listHerbBag(g);
    listPotionBelt(g);
}

void addSelectedIngredient(Game& g) {
    addHerbToMixture(g);
    listHerbBag(g);
}

void mixPotion(Game& g) {
    State& s = g.st;
    if (!hasMixture(s)) {
        answer(g, "Your potion belt is full!");
        return;
    }
    // The empty slot's marker as a name would make the potion look like no
    // potion: the belt would pass it over and it could never be drunk.
    const std::string name = g.ui.text(alchemist.potionName);
    if (name == kEmptySlot) {
        answer(g, "\"No Item in this Slot!\" marks an empty slot: give your potion another name.");
        return;
    }
    s.POTION[s.INDEX4] = name;
    s.INDEX4 += 1;
    g.ui.clear(kLog);
    writeMixtureInfo(g);
    listPotionBelt(g);
}

void backFromAlchemist(Game& g) {
    g.ui.hide(alchemist.back);
    hideAlchemist(g);
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> alchemyHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {hub.alchemist, Event::Click, "openAlchemist", openAlchemist},
        {alchemist.mixPotion, Event::Click, "mixPotion", mixPotion},
        {alchemist.addIngredient, Event::Click, "addSelectedIngredient", addSelectedIngredient},
        {alchemist.back, Event::Click, "backFromAlchemist", backFromAlchemist},
    };
    return kTable;
}

}  // namespace mv
