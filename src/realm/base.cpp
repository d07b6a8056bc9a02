// The Base screen and the realm's timers: the tax rate and the income it
// brings every 886 seconds, the base upgrade, the castles' growth and
// cooling, and the healers that make wounded or new units ready.
//
// Every sum and product of the realm is formed in 64 bits (the upgrade price
// in 128) and stored back saturated at the ends of 32 bits, never wrapped:
// a fortune stays a fortune, and a debt a debt.
#include <string>

#include "ground/hub.h"
#include "ground/numbers.h"
#include "realm/realm.h"

namespace mv {

namespace {

using w32::clamp;
using w32::i128;

std::string num(int64_t v) { return std::to_string(v); }

std::string num128(i128 v) {
    if (v >= INT64_MIN && v <= INT64_MAX) return num(static_cast<int64_t>(v));
    const bool negative = v < 0;
    std::string digits;
    do {
        const int d = static_cast<int>(v % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (d < 0 ? -d : d)));
        v /= 10;
    } while (v != 0);
    return negative ? "-" + digits : digits;
}

// The seven castles.
struct Castle {
    int32_t State::*inhabitants;
    int32_t State::*hostility;
};
constexpr Castle kCastles[7] = {
    {&State::INHAB1, &State::HOST1}, {&State::INHAB2, &State::HOST2}, {&State::INHAB3, &State::HOST3},
    {&State::INHAB4, &State::HOST4}, {&State::INHAB5, &State::HOST5}, {&State::INHAB6, &State::HOST6},
    {&State::INHAB7, &State::HOST7},
};

// The Base screen's controls, shown on opening and hidden by Back (the army
// status list and the upgrade button are shown and hidden on their own).
constexpr const char* kBaseControls[] = {base.armyHeading, base.status,   base.leadershipHeading,   base.army, base.leadership,
                                         base.openMercenaries, base.openDiplomacy, base.back, base.taxes};

void writeTax(Game& g) { g.ui.setCaption(base.taxRate, num(g.st.TAX)); }

void nothing(Game&) {}

}  // namespace

int32_t unitCost(int32_t damage, int32_t defence, int32_t hitpoints) {
    const int64_t cost = (10 * int64_t{damage} + 10 * int64_t{defence} + 2 * int64_t{hitpoints}) / 18;
    return cost < 0 ? 0 : clamp(cost);
}

i128 upgradeCost(int32_t level) { return i128{10} * level * level; }

void writeBaseStatus(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(base.status, "Your Base:  Level: " + num(s.BASELVL) + "  Your Folk: " + num(s.PEOPLE) +
                                   "  Jewels: " + num(s.JEWELS));
}

void fillArmyList(Game& g, bool priced) {
    const State& s = g.st;
    const char* box = base.army;
    g.ui.clear(box);
    for (int u = 0; u < 4; ++u) {
        const UnitType& t = kUnitTypes[u];
        g.ui.add(box, t.classWord + s.*t.name);
        g.ui.add(box, "Amount: " + num(s.*t.count) + "   Damage: " + num(s.*t.damage) + "   Defense: " +
                          num(s.*t.defence));
        std::string hp = "Hitpoints: " + num(s.*t.hitpoints);
        if (priced) hp += "   Costs: " + num(s.*t.cost);
        g.ui.add(box, hp);
        if (u < 3) g.ui.add(box, " ");
    }
}

void fillLeadershipList(Game& g) {
    const State& s = g.st;
    const char* box = base.leadership;
    g.ui.clear(box);
    g.ui.add(box, "Commander Bonus: +" + shortestDecimal(s.LEADCOMMAND));
    for (const UnitType& t : kUnitTypes) g.ui.add(box, t.leadershipLine + shortestDecimal(s.*t.leadership));
}

void fillArmyStatus(Game& g) {
    const State& s = g.st;
    // Written every second by the healers: a list that did not change is
    // not drawn again.
    std::vector<std::string> lines{"Army status:"};
    for (const UnitType& t : kUnitTypes) lines.push_back(s.*t.name + ": " + num(s.*t.ready) + "/" + num(s.*t.count));
    g.ui.setLines(base.armyStatus, std::move(lines));
}

void writeUpgradeCaption(Game& g, bool opening) {
    const int32_t level = g.st.BASELVL;
    g.ui.setCaption(base.upgrade, std::string(opening ? "Upgrade base to level: " : "Upgrade to base to level: ") +
                                     num(int64_t{level} + 1) + " for " + num128(upgradeCost(level)) + " jewels");
}

// The Base screen shown and filled, from the hub (opening) or back from
// one of its own screens.
void showBase(Game& g, bool opening) {
    g.ui.show(base.armyStatus);
    g.ui.show(base.upgrade);
    writeUpgradeCaption(g, opening);
    fillArmyStatus(g);
    for (auto* n : kBaseControls) g.ui.show(n);
    if (opening) writeBaseStatus(g);
    fillArmyList(g, false);
    writeTax(g);
    fillLeadershipList(g);
}

void returnToBase(Game& g) { showBase(g, false); }

void hideBase(Game& g) {
    for (auto* n : kBaseControls) g.ui.hide(n);
    g.ui.hide(base.armyStatus);
    g.ui.hide(base.upgrade);
}

void openBase(Game& g) {
    hideHub(g);
    showBase(g, true);
}

void backFromBase(Game& g) {
    hideBase(g);
    g.wiring.showHub(g);
}

void lowerTax(Game& g) {
    if (g.st.TAX <= 0) return;
    g.st.TAX -= 1;
    writeTax(g);
}

void raiseTax(Game& g) {
    if (g.st.TAX >= 3) return;
    g.st.TAX += 1;
    writeTax(g);
}

void upgradeBase(Game& g) {
    State& s = g.st;
    const i128 cost = upgradeCost(s.BASELVL);
    if (cost > s.JEWELS) return;
    // The price fits 32 bits here, and a level whose price does is far from
    // the top, so the level cannot pass it.
    s.JEWELS = clamp(int64_t{s.JEWELS} - static_cast<int64_t>(cost));
    s.BASELVL = clamp(int64_t{s.BASELVL} + 1);
    writeUpgradeCaption(g, false);
    writeBaseStatus(g);
}

void incomeTick(Game& g) {
    State& s = g.st;
    // A countdown a save left at 0 or below ends at once instead of running
    // through every negative number first.
    const int64_t seconds = int64_t{s.SEKTAX} - 1;
    if (seconds > 0) {
        s.SEKTAX = static_cast<int32_t>(seconds);
    } else if (s.MINTAX > 0) {
        s.MINTAX -= 1;
        s.SEKTAX = 59;
    } else {
        s.MINTAX = 15;
        s.SEKTAX = 1;
        // The folk pays before it shrinks; a folk below 0 pays a negative tax.
        s.JEWELS = clamp(int64_t{s.JEWELS} + int64_t{s.TAX} * s.PEOPLE);
        s.PEOPLE = clamp(int64_t{s.PEOPLE} - s.TAX);
        for (const Castle& c : kCastles) {
            int32_t& host = s.*c.hostility;
            if (host >= 100) host = 100;
            else host = clamp(int64_t{host} + int64_t{s.TAX} * (s.*c.inhabitants) / 100);
        }
        // The Base screen and the Mercenaries screen over it show the folk
        // and the jewels just paid; elsewhere that panel holds other texts.
        if (g.ui.shown(base.armyHeading)) writeBaseStatus(g);
    }
    g.ui.setCaption(base.nextIncome, "Next income in: " + countdownText(s.MINTAX, s.SEKTAX));
}

void castleGrowthTick(Game& g) {
    State& s = g.st;
    for (const Castle& c : kCastles) {
        int32_t& inhabitants = s.*c.inhabitants;
        if (inhabitants >= 1000) continue;
        const int32_t grown = g.random(s.*c.hostility / 2);
        inhabitants = clamp(int64_t{inhabitants} + grown + 1);
    }
}

void healersTick(Game& g) {
    State& s = g.st;
    for (const UnitType& t : kUnitTypes) {
        const int64_t progress = int64_t{s.*t.healer} + 10 * int64_t{s.BASELVL};
        if (progress >= s.*t.hitpoints) {
            // A type of 0 hitpoints gets one ready unit every second.
            s.*t.healer = 0;
            if (s.*t.ready < s.*t.count) s.*t.ready += 1;
        } else {
            s.*t.healer = clamp(progress);
        }
    }
    fillArmyStatus(g);
}

void hostilityCoolingTick(Game& g) {
    State& s = g.st;
    for (const Castle& c : kCastles) {
        int32_t& host = s.*c.hostility;
        if (host > 20) host = clamp(int64_t{host} - s.BASELVL);
        else host = 20;
    }
}

void startRealmTimers(Game& g) {
    g.ui.timerOn(timers.castleGrowth);
    g.ui.timerOn(timers.healers);
    g.ui.timerOn(timers.hostilityCooling);
}

std::span<const HandlerEntry> realmHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {hub.base, Event::Click, "openBase", openBase},
        {base.back, Event::Click, "backFromBase", backFromBase},
        {base.lowerTax, Event::Click, "lowerTax", lowerTax},
        {base.raiseTax, Event::Click, "raiseTax", raiseTax},
        {base.upgrade, Event::Click, "upgradeBase", upgradeBase},
        {timers.income, Event::Timer, "incomeTick", incomeTick},
        {timers.castleGrowth, Event::Timer, "castleGrowthTick", castleGrowthTick},
        {timers.healers, Event::Timer, "healersTick", healersTick},
        {timers.hostilityCooling, Event::Timer, "hostilityCoolingTick", hostilityCoolingTick},
        // Clicking these does nothing.
        {base.armyHeading, Event::Click, "ignoreArmyHeadingClick", nothing},
        {base.armyStatus, Event::Click, "ignoreArmyStatusClick", nothing},
    };
    return kTable;
}

}  // namespace mv
