// Alchemy: herbs from the herb bag poured one at a time into the mixture,
// whose bonuses grow with the herbology level, and the mixture bottled under
// a name into the potion belt of ten slots.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// The mixture's nine bonuses in the order of its info lines.
struct InfoLine {
    const char* text;
    I32s<10> Belt::*bonus;
};
constexpr InfoLine kInfo[] = {
    {.text = "Potion HP Bonus: ", .bonus = &Belt::bonusHp},
    {.text = "Potion Damage Bonus: ", .bonus = &Belt::bonusDamage},
    {.text = "Potion Strength Bonus: ", .bonus = &Belt::bonusStrength},
    {.text = "Potion Intelligence Bonus: ", .bonus = &Belt::bonusIntelligence},
    {.text = "Potion Agility Bonus: ", .bonus = &Belt::bonusAgility},
    {.text = "Potion Wisdom Bonus: ", .bonus = &Belt::bonusWisdom},
    {.text = "Potion Endurance Bonus: ", .bonus = &Belt::bonusEndurance},
    {.text = "Potion Curiosity Bonus: ", .bonus = &Belt::bonusCuriosity},
    {.text = "Potion Empathy Bonus: ", .bonus = &Belt::bonusEmpathy},
};

// What each bonus type of a herb raises, per herbology level.
struct Effect {
    const char* type;
    I32s<10> Belt::*bonus;
    int64_t perLevel;
};
constexpr Effect kEffects[] = {
    {.type = "damage", .bonus = &Belt::bonusDamage, .perLevel = 100},
    {.type = "hp", .bonus = &Belt::bonusHp, .perLevel = 1000},
    {.type = "str", .bonus = &Belt::bonusStrength, .perLevel = 2},
    {.type = "int", .bonus = &Belt::bonusIntelligence, .perLevel = 2},
    {.type = "agi", .bonus = &Belt::bonusAgility, .perLevel = 2},
    {.type = "wis", .bonus = &Belt::bonusWisdom, .perLevel = 2},
    {.type = "endu", .bonus = &Belt::bonusEndurance, .perLevel = 2},
    {.type = "cur", .bonus = &Belt::bonusCuriosity, .perLevel = 2},
    {.type = "emp", .bonus = &Belt::bonusEmpathy, .perLevel = 2},
};

// ---- The alchemist's rules: they change only the state and say what happened.

// The mixture is the belt slot hero.belt.nextSlot; a full belt has none.
bool hasMixture(const State& s) { return s.hero.belt.nextSlot >= 1 && s.hero.belt.nextSlot <= kBeltSlots; }

int32_t mixture(const State& s, I32s<10> Belt::*bonus) { return hasMixture(s) ? (s.hero.belt.*bonus)[s.hero.belt.nextSlot] : 0; }

// What a rule of the alchemist did, for the screen to show.
struct AlchemyNews {
    bool freshLog = false;                 // the log starts afresh with the mixture's info
    bool belt = false;                     // the potion belt changed
    std::vector<std::string> log{};        // lines for the log, in order
    bool mixtureTip = false;               // the mixture's slot on the belt may do more now
    std::vector<std::string> travelLog{};  // lines for the travel screen's message list
};

// An answer to the player: the mixture as it is now, then what just happened.
AlchemyNews answer(std::string text) { return {.freshLog = true, .log = {std::move(text)}, .mixtureTip = true}; }

// Pours the herb in bag row `row` (0 the first, -1 none chosen) into the mixture.
AlchemyNews pourHerb(State& s, int row) {
    if (row < 0 || row >= kBagSlots) return {};
    const int slot = row + 1;
    if (s.herbs.bag[slot] == kEmptySlot) return {.log = {"This Slot is empty!"}};
    // Kept on purpose: this one note goes to the travel screen's message
    // list, not to the alchemist's log, in the game's own wording.
    if (s.herbs.nextSlot <= 1) return {.travelLog = {"You Bag is empty."}};
    // A slot past the bag's counter holds no herb of the bag, whatever a
    // file wrote into it.
    if (slot >= s.herbs.nextSlot) return {.log = {"This Slot is empty!"}};
    if (!hasMixture(s)) return answer("Your potion belt is full! The herb stays in your bag.");
    // The herb's own type, looked at once: the herb that moves into its slot
    // is not added as well.
    const Ingredient add = ingredient(s.herbs.bagBonus[slot], s.herbs.level);
    if (add.bonus == nullptr) return answer(s.herbs.bag[slot] + " cannot be used in a potion.");
    i32& bonus = (s.hero.belt.*add.bonus)[s.hero.belt.nextSlot];
    const int64_t sum = int64_t{bonus} + add.amount;
    if (sum > INT32_MAX || sum < INT32_MIN)
        return answer("This herb would make the mixture too strong. It stays in your bag.");
    bonus = static_cast<int32_t>(sum);
    removeHerbSlot(s, slot);
    return answer("Ingredient added!");
}

// Bottles the mixture under `name`; the next belt slot is the new mixture.
AlchemyNews bottle(State& s, const std::string& name) {
    if (!hasMixture(s)) return answer("Your potion belt is full!");
    // The empty slot's marker as a name would make the potion look like no
    // potion: the belt would pass it over and it could never be drunk.
    if (name == kEmptySlot)
        return answer("\"No Item in this Slot!\" marks an empty slot: give your potion another name.");
    const int bottled = s.hero.belt.nextSlot;
    s.hero.belt.potion[bottled] = name;
    s.hero.belt.nextSlot += 1;
    // Under the fresh mixture: what the new potion does, as its line on the
    // belt tells it when the pointer rests there.
    AlchemyNews news{.freshLog = true, .belt = true, .log = {" ", "Bottled: " + name}};
    const std::string effects = beltTips(s, false)[static_cast<size_t>(bottled - 1)];
    for (size_t at = 0; at <= effects.size();) {
        const size_t comma = std::min(effects.find(", ", at), effects.size());
        news.log.push_back("  " + effects.substr(at, comma - at));
        at = comma + 2;
    }
    return news;
}

// ---- The alchemist's screen: it shows the state and what the rules said.

// The herb screen's controls that this screen shows too, on purpose: the
// heading of the herb list, and the log that holds the mixture's info.
constexpr const char* kHerbScreenParts[] = {herbs.bagHeading, herbs.log};

void tell(Game& g, const AlchemyNews& news) {
    if (news.freshLog) {
        g.ui.clear(kLog);
        writeMixtureInfo(g);
    }
    if (news.belt) listPotionBelt(g);
    for (const std::string& line : news.log) g.ui.add(kLog, line);
    if (news.mixtureTip) g.ui.setLineTips(kBelt, beltTips(g.st, false));
    for (const std::string& line : news.travelLog) g.ui.add(travel.log, line);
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
        if (bonusType == e.type) return {.bonus = e.bonus, .amount = int64_t{herbology} * e.perLevel};
    return {};
}

void showAlchemist(Game& g) {
    hideHub(g);
    g.ui.clear(kLog);
    showScreen(g, alchemistScreen());
    for (const char* n : kHerbScreenParts) g.ui.show(n);
    writeMixtureInfo(g);
}

void hideAlchemist(Game& g) {
    hideScreen(g, alchemistScreen());
    for (const char* n : kHerbScreenParts) g.ui.hide(n);
}

void addHerbToMixture(Game& g) { tell(g, pourHerb(g.st, g.ui.selected(kHerbList))); }

void openAlchemist(Game& g) {
    showAlchemist(g);
    listHerbBag(g);
    listPotionBelt(g);
}

void addSelectedIngredient(Game& g) {
    addHerbToMixture(g);
    listHerbBag(g);
}

void mixPotion(Game& g) { tell(g, bottle(g.st, g.ui.text(alchemist.potionName))); }

void backFromAlchemist(Game& g) {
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
