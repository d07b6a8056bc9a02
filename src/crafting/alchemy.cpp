// Alchemy: herbs from the herb bag poured one at a time into the mixture,
// whose bonuses grow with the herbology level, and the mixture bottled under
// a name into the potion belt of ten slots.
#include <algorithm>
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
    I32s<10> Belt::*bonus;
};
constexpr InfoLine kInfo[] = {
    {"Potion HP Bonus: ", &Belt::bonusHp},
    {"Potion Damage Bonus: ", &Belt::bonusDamage},
    {"Potion Strength Bonus: ", &Belt::bonusStrength},
    {"Potion Intelligence Bonus: ", &Belt::bonusIntelligence},
    {"Potion Agility Bonus: ", &Belt::bonusAgility},
    {"Potion Wisdom Bonus: ", &Belt::bonusWisdom},
    {"Potion Endurance Bonus: ", &Belt::bonusEndurance},
    {"Potion Curiosity Bonus: ", &Belt::bonusCuriosity},
    {"Potion Empathy Bonus: ", &Belt::bonusEmpathy},
};

// What each bonus type of a herb raises, per herbology level.
struct Effect {
    const char* type;
    I32s<10> Belt::*bonus;
    int64_t perLevel;
};
constexpr Effect kEffects[] = {
    {"damage", &Belt::bonusDamage, 100}, {"hp", &Belt::bonusHp, 1000},
    {"str", &Belt::bonusStrength, 2},      {"int", &Belt::bonusIntelligence, 2},
    {"agi", &Belt::bonusAgility, 2},      {"wis", &Belt::bonusWisdom, 2},
    {"endu", &Belt::bonusEndurance, 2},    {"cur", &Belt::bonusCuriosity, 2},
    {"emp", &Belt::bonusEmpathy, 2},
};

// The mixture is the belt slot hero.belt.nextSlot; a full belt has none.
bool hasMixture(const State& s) { return s.hero.belt.nextSlot >= 1 && s.hero.belt.nextSlot <= kBeltSlots; }

int32_t mixture(const State& s, I32s<10> Belt::*bonus) { return hasMixture(s) ? (s.hero.belt.*bonus)[s.hero.belt.nextSlot] : 0; }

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
    for (int i = 1; i <= kBeltSlots; ++i) g.ui.add(kBelt, g.st.hero.belt.potion[i].str());
    g.ui.setLineTips(kBelt, beltTips(g.st, false));
}

void resetAlchemy(State& s) {
    // Kept on purpose: setting up the potions also empties the herb bag's slots.
    s.herbs.bag.fill(kEmptySlot);
    s.hero.potionEffect.active = EffectState::None;
    for (auto* a : {&s.hero.belt.bonusHp, &s.hero.belt.bonusDamage, &s.hero.belt.bonusStrength, &s.hero.belt.bonusAgility,
                    &s.hero.belt.bonusIntelligence, &s.hero.belt.bonusWisdom, &s.hero.belt.bonusCuriosity, &s.hero.belt.bonusEndurance,
                    &s.hero.belt.bonusEmpathy})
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
    if (s.herbs.bag[slot] == kEmptySlot) {
        g.ui.add(kLog, "This Slot is empty!");
        return;
    }
    if (s.herbs.nextSlot <= 1) {
        // Kept on purpose: this one note goes to the travel screen's message
        // list, not to the alchemist's log, in the game's own wording.
        g.ui.add(travel.log, "You Bag is empty.");
        return;
    }
    // A slot past the bag's counter holds no herb of the bag, whatever a
    // file wrote into it.
    if (slot >= s.herbs.nextSlot) {
        g.ui.add(kLog, "This Slot is empty!");
        return;
    }
    if (!hasMixture(s)) {
        answer(g, "Your potion belt is full! The herb stays in your bag.");
        return;
    }
    // The herb's own type, looked at once: the herb that moves into its slot
    // is not added as well.
    const Ingredient add = ingredient(s.herbs.bagBonus[slot], s.herbs.level);
    if (add.bonus == nullptr) {
        answer(g, s.herbs.bag[slot] + " cannot be used in a potion.");
        return;
    }
    i32& bonus = (s.hero.belt.*add.bonus)[s.hero.belt.nextSlot];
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
    const int bottled = s.hero.belt.nextSlot;
    s.hero.belt.potion[bottled] = name;
    s.hero.belt.nextSlot += 1;
    g.ui.clear(kLog);
    writeMixtureInfo(g);
    listPotionBelt(g);
    // Under the fresh mixture: what the new potion does, as its line on the
    // belt tells it when the pointer rests there.
    g.ui.add(kLog, " ");
    g.ui.add(kLog, "Bottled: " + name);
    const std::string effects = beltTips(s, false)[static_cast<size_t>(bottled - 1)];
    for (size_t at = 0; at <= effects.size();) {
        const size_t comma = std::min(effects.find(", ", at), effects.size());
        g.ui.add(kLog, "  " + effects.substr(at, comma - at));
        at = comma + 2;
    }
}

void backFromAlchemist(Game& g) {
    g.ui.hide(alchemist.back);
    hideAlchemist(g);
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> alchemyHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.alchemist, Click, openAlchemist),
        MV_HANDLER(alchemist.mixPotion, Click, mixPotion),
        MV_HANDLER(alchemist.addIngredient, Click, addSelectedIngredient),
        MV_HANDLER(alchemist.back, Click, backFromAlchemist),
    };
    return kTable;
}

}  // namespace mv
