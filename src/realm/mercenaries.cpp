// The Mercenaries screen: hiring units of the four types for jewels, and the
// designer, whose new name and values replace those of one type for every
// unit of it already owned.
//
// A hire's price is formed in 64 bits and is never more than the jewels; a
// hire that would carry a count past 2147483647 is refused and takes nothing.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "ground/hub.h"
#include "ground/numbers.h"
#include "realm/realm.h"

namespace mv {

namespace {

constexpr int32_t kMost = INT32_MAX;

// ---- The mercenaries' rules: they change only the state and say what happened.

// As the screen opens: every unit type priced from its values, and the
// designer on the first type.
void prepare(State& s) {
    for (const UnitType& t : kUnitTypes) {
        Unit& u = s.hero.army[t.unit];
        u.cost = unitCost(u.damage, u.defence, u.hp);
    }
    s.realm.designUnitType = 1;
}

// What a hire did, for the screen to show.
enum class Hire {
    Hired,     // paid, and the units are owned
    TooPoor,   // the jewels fall short
    TooMany,   // the count would pass 2147483647
};

// Hires `amount` (1 or more) units of type `u` (1..4).
Hire hire(State& s, int u, int32_t amount) {
    Unit& unit = s.hero.army[kUnitTypes[u - 1].unit];
    const int64_t price = int64_t{amount} * unit.cost;
    if (price > s.jewels) return Hire::TooPoor;
    // Kept on purpose: hired ground troops are ready at once; the other types
    // are owned at once but made ready one by one by the healers.
    const bool readyAtOnce = u == 1;
    if (int64_t{unit.count} + amount > kMost || (readyAtOnce && int64_t{unit.ready} + amount > kMost)) return Hire::TooMany;
    s.jewels = static_cast<int32_t>(s.jewels - price);
    unit.count += amount;
    if (readyAtOnce) unit.ready += amount;
    return Hire::Hired;
}

// A new unit design: its name and values.
struct Design {
    std::string name;
    int32_t hitpoints = 0, damage = 0, defence = 0;
};

// The price of a design, which the designer keeps.
void priceDesign(State& s, int32_t hitpoints, int32_t damage, int32_t defence) {
    s.realm.designPrice = 10 * damage + 10 * defence + 2 * hitpoints;
}

// The type the designer shows one step back or on: Ground, Ranged, Cavalry,
// Air and round again.
void previousType(State& s) { s.realm.designUnitType = s.realm.designUnitType <= 1 || s.realm.designUnitType > 4 ? 4 : s.realm.designUnitType - 1; }
void nextType(State& s) { s.realm.designUnitType = s.realm.designUnitType >= 4 || s.realm.designUnitType < 1 ? 1 : s.realm.designUnitType + 1; }

// Pays for a design: whether the jewels sufficed.
bool payDesign(State& s) {
    if (s.jewels < s.realm.designPrice) return false;
    s.jewels -= s.realm.designPrice;
    return true;
}

// The design replaces the values of unit type `u` (1..4).
void applyDesign(State& s, int u, const Design& d) {
    // Kept on purpose: the design replaces the values of every unit of the
    // type already owned; counts stay, and each purchase costs the full price.
    Unit& unit = s.hero.army[kUnitTypes[u - 1].unit];
    unit.name = d.name;
    unit.damage = d.damage;
    unit.hp = d.hitpoints;
    unit.defence = d.defence;
    unit.cost = unitCost(unit.damage, unit.defence, unit.hp);
}

// ---- The mercenaries' screen: it shows the state and what the rules said.

// Kept on purpose: the Mercenaries screen lies over the Base screen and
// covers these of its controls; the rest of the Base screen stays in sight.
constexpr const char* kCoveredBaseControls[] = {base.leadershipHeading, base.leadership, base.openMercenaries, base.openDiplomacy, base.taxes, base.back};

void coverBase(Game& g) {
    g.ui.hide(base.armyStatus);
    g.ui.hide(base.upgrade);
    for (auto* n : kCoveredBaseControls) g.ui.hide(n);
}

// A designer value, kept in the label that shows it.
struct DesignValue {
    const char* label;
    int32_t most;
};
constexpr DesignValue kHitpoints{.label = mercenaries.hitpoints, .most = 1000};
constexpr DesignValue kDamage{.label = mercenaries.damage, .most = 200};
constexpr DesignValue kDefence{.label = mercenaries.defence, .most = 100};

// The labels only ever hold numbers the designer wrote.
int32_t valueOf(Game& g, const DesignValue& v) {
    const std::string& t = g.ui.caption(v.label);
    int32_t n = 0;
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

// The design as the designer shows it.
Design shownDesign(Game& g) {
    Design d;
    d.name = g.ui.text(mercenaries.newUnitName);
    d.damage = valueOf(g, kDamage);
    d.hitpoints = valueOf(g, kHitpoints);
    d.defence = valueOf(g, kDefence);
    return d;
}

// The type whose word the designer shows, 0 for none.
int shownType(Game& g) {
    const std::string& word = g.ui.caption(mercenaries.unitType);
    for (const UnitType& t : kUnitTypes)
        if (word == t.designWord) return t.unit;
    return 0;
}

void writePrice(Game& g) {
    priceDesign(g.st, valueOf(g, kHitpoints), valueOf(g, kDamage), valueOf(g, kDefence));
    g.ui.setCaption(mercenaries.designPrice, "Price: " + num(g.st.realm.designPrice) + " Jewels");
}

void writeType(Game& g) { g.ui.setCaption(mercenaries.unitType, kUnitTypes[g.st.realm.designUnitType - 1].designWord); }

template <const DesignValue& V>
void lower(Game& g) {
    const int32_t v = valueOf(g, V);
    if (v <= 0) return;
    g.ui.setCaption(V.label, num(v - 1));
    writePrice(g);
}

template <const DesignValue& V>
void raise(Game& g) {
    const int32_t v = valueOf(g, V);
    if (v >= V.most) return;
    g.ui.setCaption(V.label, num(v + 1));
    writePrice(g);
}

void previousDesignType(Game& g) {
    previousType(g.st);
    writeType(g);
}

void nextDesignType(Game& g) {
    nextType(g.st);
    writeType(g);
}

// The amount typed into a hiring box: a whole number of 32 bits. Anything
// else is refused in a message box.
std::optional<int32_t> readAmount(Game& g, const char* edit) {
    const std::string text = g.ui.text(edit);
    if (auto n = parseWholeNumber(text)) return n;
    // Digits beyond 32 bits are a number still, just not one the game counts.
    if (const int side = wholeNumberBeyond32Bits(text)) {
        g.ui.message(side < 0 ? "\"" + text + "\" is no amount to hire: type 1 or more."
                              : "\"" + text + "\" is too large: you can hire at most " + num(kMost) +
                                    " units at once.");
        return std::nullopt;
    }
    return readWholeNumber(g, edit);  // says that it is no whole number
}

template <int U>
void hireClick(Game& g) {
    constexpr const char* kBoxes[] = {mercenaries.groundTroopsAmount, mercenaries.rangeUnitsAmount, mercenaries.cavalryAmount, mercenaries.flyingUnitsAmount};
    const auto amount = readAmount(g, kBoxes[U - 1]);
    if (!amount || *amount <= 0) return;
    switch (hire(g.st, U, *amount)) {
        case Hire::TooPoor:
            // Kept on purpose: the note replaces the army heading, and nothing
            // sets "Your Army:" back.
            g.ui.setCaption(base.armyHeading, "Not enough jewels!");
            return;
        case Hire::TooMany:
            g.ui.message("You cannot command more than " + num(kMost) + " " + g.st.hero.army[kUnitTypes[U - 1].unit].name +
                         ": hire fewer of them.");
            return;
        case Hire::Hired:
            writeBaseStatus(g);
            fillArmyList(g, true);
            return;
    }
}

void nothing(Game&) {}

}  // namespace

void openMercenaries(Game& g) {
    g.ui.loadPicture(menu.background, "battle.bmp", "The field where the mercenaries drill");
    g.ui.sendToBack(menu.background);
    prepare(g.st);
    coverBase(g);
    showScreen(g, mercenariesScreen());
    writeType(g);
    fillArmyList(g, true);
    writePrice(g);
}

void hireGroundTroops(Game& g) { hireClick<1>(g); }
void hireRangeUnits(Game& g) { hireClick<2>(g); }
void hireCavalry(Game& g) { hireClick<3>(g); }
void hireFlyingUnits(Game& g) { hireClick<4>(g); }

void buyUnitDesign(Game& g) {
    if (!payDesign(g.st)) {
        // Kept on purpose: the note stays until the program ends.
        g.ui.setCaption(mercenaries.designerNote, "Not enough jewels!");
        return;
    }
    if (const int u = shownType(g)) applyDesign(g.st, u, shownDesign(g));
    writeBaseStatus(g);
    fillArmyList(g, true);
}

void backFromMercenaries(Game& g) {
    hideScreen(g, mercenariesScreen());
    returnToBase(g);
}

std::span<const HandlerEntry> mercenaryHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(base.openMercenaries, Click, openMercenaries),
        MV_HANDLER(mercenaries.hireGroundTroops, Click, hireGroundTroops),
        MV_HANDLER(mercenaries.hireRangeUnits, Click, hireRangeUnits),
        MV_HANDLER(mercenaries.hireCavalry, Click, hireCavalry),
        MV_HANDLER(mercenaries.hireFlyingUnits, Click, hireFlyingUnits),
        {mercenaries.lowerHitpoints, Event::Click, "lowerDesignHitpoints", lower<kHitpoints>},
        {mercenaries.raiseHitpoints, Event::Click, "raiseDesignHitpoints", raise<kHitpoints>},
        {mercenaries.lowerDamage, Event::Click, "lowerDesignDamage", lower<kDamage>},
        {mercenaries.raiseDamage, Event::Click, "raiseDesignDamage", raise<kDamage>},
        {mercenaries.lowerDefence, Event::Click, "lowerDesignDefence", lower<kDefence>},
        {mercenaries.raiseDefence, Event::Click, "raiseDesignDefence", raise<kDefence>},
        MV_HANDLER(mercenaries.previousType, Click, previousDesignType),
        MV_HANDLER(mercenaries.nextType, Click, nextDesignType),
        MV_HANDLER(mercenaries.buyDesign, Click, buyUnitDesign),
        MV_HANDLER(mercenaries.back, Click, backFromMercenaries),
        // Clicking it does nothing.
        {mercenaries.designerBlankLine, Event::Click, "ignoreDesignerBlankLineClick", nothing},
    };
    return kTable;
}

}  // namespace mv
