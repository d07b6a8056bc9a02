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


// The controls only this screen shows.
// The Base screen's controls this screen covers.
constexpr const char* kCoveredBaseControls[] = {base.leadershipHeading, base.leadership, base.openMercenaries, base.openDiplomacy, base.taxes, base.back};

// --- The designer ---

// A designer value, kept in the label that shows it.
struct DesignValue {
    const char* label;
    int32_t most;
};
constexpr DesignValue kHitpoints{mercenaries.hitpoints, 1000};
constexpr DesignValue kDamage{mercenaries.damage, 200};
constexpr DesignValue kDefence{mercenaries.defence, 100};

// The labels only ever hold numbers the designer wrote.
int32_t valueOf(Game& g, const DesignValue& v) {
    const std::string& t = g.ui.caption(v.label);
    int32_t n = 0;
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

void writePrice(Game& g) {
    State& s = g.st;
    s.realm.designPrice = 10 * valueOf(g, kDamage) + 10 * valueOf(g, kDefence) + 2 * valueOf(g, kHitpoints);
    g.ui.setCaption(mercenaries.designPrice, "Price: " + num(s.realm.designPrice) + " Jewels");
}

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

void setType(Game& g, int32_t u) {
    g.st.realm.designUnitType = u;
    g.ui.setCaption(mercenaries.unitType, kUnitTypes[u - 1].designWord);
}

// "<" and ">": Ground, Ranged, Cavalry, Air and round again.
void previousDesignType(Game& g) { setType(g, g.st.realm.designUnitType <= 1 || g.st.realm.designUnitType > 4 ? 4 : g.st.realm.designUnitType - 1); }
void nextDesignType(Game& g) { setType(g, g.st.realm.designUnitType >= 4 || g.st.realm.designUnitType < 1 ? 1 : g.st.realm.designUnitType + 1); }

// --- Hiring ---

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

void hire(Game& g, int u, const char* edit) {
    State& s = g.st;
    const UnitType& t = kUnitTypes[u - 1];
    const auto amount = readAmount(g, edit);
    if (!amount || *amount <= 0) return;
    const int64_t price = int64_t{*amount} * (s.hero.army[t.unit].cost);
    if (price > s.jewels) {
        // Kept on purpose: the note replaces the army heading, and nothing
        // sets "Your Army:" back.
        g.ui.setCaption(base.armyHeading, "Not enough jewels!");
        return;
    }
    // Kept on purpose: hired ground troops are ready at once; the other types
    // are owned at once but made ready one by one by the healers.
    const bool readyAtOnce = u == 1;
    if (int64_t{s.hero.army[t.unit].count} + *amount > kMost || (readyAtOnce && int64_t{s.hero.army[t.unit].ready} + *amount > kMost)) {
        g.ui.message("You cannot command more than " + num(kMost) + " " + s.hero.army[t.unit].name + ": hire fewer of them.");
        return;
    }
    s.jewels = static_cast<int32_t>(s.jewels - price);
    writeBaseStatus(g);
    s.hero.army[t.unit].count += *amount;
    if (readyAtOnce) s.hero.army[t.unit].ready += *amount;
    fillArmyList(g, true);
}

template <int U>
void hireClick(Game& g) {
    constexpr const char* kBoxes[] = {mercenaries.groundTroopsAmount, mercenaries.rangeUnitsAmount, mercenaries.cavalryAmount, mercenaries.flyingUnitsAmount};
    hire(g, U, kBoxes[U - 1]);
}

void nothing(Game&) {}

}  // namespace

void openMercenaries(Game& g) {
    State& s = g.st;
    g.ui.loadPicture(menu.background, "battle.bmp", "The field where the mercenaries drill");
    g.ui.sendToBack(menu.background);
    g.ui.hide(base.armyStatus);
    g.ui.hide(base.upgrade);
    for (const UnitType& t : kUnitTypes) s.hero.army[t.unit].cost = unitCost(s.hero.army[t.unit].damage, s.hero.army[t.unit].defence, s.hero.army[t.unit].hp);
    setType(g, 1);
    for (auto* n : kCoveredBaseControls) g.ui.hide(n);
    showScreen(g, mercenariesScreen());
    fillArmyList(g, true);
    writePrice(g);
}

void hireGroundTroops(Game& g) { hireClick<1>(g); }
void hireRangeUnits(Game& g) { hireClick<2>(g); }
void hireCavalry(Game& g) { hireClick<3>(g); }
void hireFlyingUnits(Game& g) { hireClick<4>(g); }

void buyUnitDesign(Game& g) {
    State& s = g.st;
    if (s.jewels < s.realm.designPrice) {
        // Kept on purpose: the note stays until the program ends.
        g.ui.setCaption(mercenaries.designerNote, "Not enough jewels!");
        return;
    }
    s.jewels -= s.realm.designPrice;
    writeBaseStatus(g);
    const std::string& word = g.ui.caption(mercenaries.unitType);
    // Kept on purpose: the design replaces the values of every unit of the
    // type already owned; counts stay, and each purchase costs the full price.
    for (const UnitType& t : kUnitTypes) {
        if (word != t.designWord) continue;
        s.hero.army[t.unit].name = g.ui.text(mercenaries.newUnitName);
        s.hero.army[t.unit].damage = valueOf(g, kDamage);
        s.hero.army[t.unit].hp = valueOf(g, kHitpoints);
        s.hero.army[t.unit].defence = valueOf(g, kDefence);
        s.hero.army[t.unit].cost = unitCost(s.hero.army[t.unit].damage, s.hero.army[t.unit].defence, s.hero.army[t.unit].hp);
    }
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
