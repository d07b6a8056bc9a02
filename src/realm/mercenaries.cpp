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

#include "ground/numbers.h"
#include "realm/realm.h"

namespace mv {

namespace {

constexpr int32_t kMost = INT32_MAX;

std::string num(int64_t v) { return std::to_string(v); }

// The controls only this screen shows.
constexpr const char* kMercenaryControls[] = {"Panel31", "Button180", "Button181", "Button182", "Button183",
                                              "Edit8",   "Edit20",    "Edit21",    "Edit22",    "Button193"};
// The Base screen's controls this screen covers.
constexpr const char* kCoveredBaseControls[] = {"Panel29", "ListBox40", "Button178", "Button179", "Panel30", "Button194"};

// --- The designer ---

// A designer value, kept in the label that shows it.
struct DesignValue {
    const char* label;
    int32_t most;
};
constexpr DesignValue kHitpoints{"Label108", 1000};
constexpr DesignValue kDamage{"Label111", 200};
constexpr DesignValue kDefence{"Label113", 100};

// The labels only ever hold numbers the designer wrote.
int32_t valueOf(Game& g, const DesignValue& v) {
    const std::string& t = g.ui.caption(v.label);
    int32_t n = 0;
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

void writePrice(Game& g) {
    State& s = g.st;
    s.NEWPRICE = 10 * valueOf(g, kDamage) + 10 * valueOf(g, kDefence) + 2 * valueOf(g, kHitpoints);
    g.ui.setCaption("Label116", "Price: " + num(s.NEWPRICE) + " Jewels");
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
    g.st.HELPER = u;
    g.ui.setCaption("Panel32", kUnitTypes[u - 1].designWord);
}

// "<" and ">": Ground, Ranged, Cavalry, Air and round again.
void Button190Click(Game& g) { setType(g, g.st.HELPER <= 1 || g.st.HELPER > 4 ? 4 : g.st.HELPER - 1); }
void Button191Click(Game& g) { setType(g, g.st.HELPER >= 4 || g.st.HELPER < 1 ? 1 : g.st.HELPER + 1); }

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
    const int64_t price = int64_t{*amount} * (s.*t.cost);
    if (price > s.JEWELS) {
        g.ui.setCaption("Panel28", "Not enough jewels!");
        return;
    }
    // Ground troops are ready at once; the other types through the healers.
    const bool readyAtOnce = u == 1;
    if (int64_t{s.*t.count} + *amount > kMost || (readyAtOnce && int64_t{s.*t.ready} + *amount > kMost)) {
        g.ui.message("You cannot command more than " + num(kMost) + " " + s.*t.name + ": hire fewer of them.");
        return;
    }
    s.JEWELS = static_cast<int32_t>(s.JEWELS - price);
    BASESTATUS(g);
    s.*t.count += *amount;
    if (readyAtOnce) s.*t.ready += *amount;
    ARMYLIST(g, true);
}

template <int U>
void hireClick(Game& g) {
    constexpr const char* kBoxes[] = {"Edit8", "Edit20", "Edit21", "Edit22"};
    hire(g, U, kBoxes[U - 1]);
}

void nothing(Game&) {}

}  // namespace

void Button178Click(Game& g) {
    State& s = g.st;
    g.ui.loadPicture("Image1", "battle.bmp");
    g.ui.sendToBack("Image1");
    g.ui.hide("ListBox49");
    g.ui.hide("Button205");
    for (const UnitType& t : kUnitTypes) s.*t.cost = unitCost(s.*t.damage, s.*t.defence, s.*t.hitpoints);
    setType(g, 1);
    for (auto* n : kCoveredBaseControls) g.ui.hide(n);
    for (auto* n : kMercenaryControls) g.ui.show(n);
    ARMYLIST(g, true);
    writePrice(g);
}

void Button180Click(Game& g) { hireClick<1>(g); }
void Button181Click(Game& g) { hireClick<2>(g); }
void Button182Click(Game& g) { hireClick<3>(g); }
void Button183Click(Game& g) { hireClick<4>(g); }

void Button192Click(Game& g) {
    State& s = g.st;
    if (s.JEWELS < s.NEWPRICE) {
        g.ui.setCaption("Label117", "Not enough jewels!");
        return;
    }
    s.JEWELS -= s.NEWPRICE;
    BASESTATUS(g);
    const std::string& word = g.ui.caption("Panel32");
    for (const UnitType& t : kUnitTypes) {
        if (word != t.designWord) continue;
        s.*t.name = g.ui.text("Edit23");
        s.*t.damage = valueOf(g, kDamage);
        s.*t.hitpoints = valueOf(g, kHitpoints);
        s.*t.defence = valueOf(g, kDefence);
        s.*t.cost = unitCost(s.*t.damage, s.*t.defence, s.*t.hitpoints);
    }
    ARMYLIST(g, true);
}

void Button193Click(Game& g) {
    for (auto* n : kMercenaryControls) g.ui.hide(n);
    BACKTOBASE(g);
}

std::span<const HandlerEntry> mercenaryHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {"Button178", Event::Click, "Button178Click", Button178Click},
        {"Button180", Event::Click, "Button180Click", Button180Click},
        {"Button181", Event::Click, "Button181Click", Button181Click},
        {"Button182", Event::Click, "Button182Click", Button182Click},
        {"Button183", Event::Click, "Button183Click", Button183Click},
        {"Button184", Event::Click, "Button184Click", lower<kHitpoints>},
        {"Button185", Event::Click, "Button185Click", raise<kHitpoints>},
        {"Button186", Event::Click, "Button186Click", lower<kDamage>},
        {"Button187", Event::Click, "Button187Click", raise<kDamage>},
        {"Button188", Event::Click, "Button188Click", lower<kDefence>},
        {"Button189", Event::Click, "Button189Click", raise<kDefence>},
        {"Button190", Event::Click, "Button190Click", Button190Click},
        {"Button191", Event::Click, "Button191Click", Button191Click},
        {"Button192", Event::Click, "Button192Click", Button192Click},
        {"Button193", Event::Click, "Button193Click", Button193Click},
        // Clicking it does nothing.
        {"Label115", Event::Click, "Label115Click", nothing},
    };
    return kTable;
}

}  // namespace mv
