// The Base screen and the realm's timers: the tax rate and the income it
// brings every 886 seconds, the base upgrade, the castles' growth and
// cooling, and the healers that make wounded or new units ready.
//
// Every sum and product of the realm is formed in 64 bits (the upgrade price
// in 128) and stored back saturated at the ends of 32 bits, never wrapped:
// a fortune stays a fortune, and a debt a debt.
#include <algorithm>
#include <charconv>
#include <string>

#include "ground/hub.h"
#include "ground/numbers.h"
#include "realm/realm.h"

namespace mv {

namespace {

using w32::clamp;
using w32::i128;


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

// ---- The base's rules: they change only the state and say what happened.

// The tax rate one lower or higher, within 0..3: whether it changed.
bool lowerTaxRate(State& s) {
    if (s.realm.taxRate <= 0) return false;
    s.realm.taxRate -= 1;
    return true;
}

bool raiseTaxRate(State& s) {
    if (s.realm.taxRate >= 3) return false;
    s.realm.taxRate += 1;
    return true;
}

// The base one level higher for its price: whether it was paid.
bool upgrade(State& s) {
    const i128 cost = upgradeCost(s.realm.baseLevel);
    if (cost > s.jewels) return false;  // Kept on purpose: refused without a word
    // The price fits 32 bits here, and a level whose price does is far from
    // the top, so the level cannot pass it.
    s.jewels = clamp(int64_t{s.jewels} - static_cast<int64_t>(cost));
    s.realm.baseLevel = clamp(int64_t{s.realm.baseLevel} + 1);
    return true;
}

// One second of the income countdown: whether the income was paid.
bool countIncome(State& s) {
    // A countdown a save left at 0 or below ends at once instead of running
    // through every negative number first.
    const int64_t seconds = int64_t{s.realm.taxSeconds} - 1;
    if (seconds > 0) {
        s.realm.taxSeconds = static_cast<int32_t>(seconds);
        return false;
    }
    if (s.realm.taxMinutes > 0) {
        s.realm.taxMinutes -= 1;
        s.realm.taxSeconds = 59;
        return false;
    }
    // Kept on purpose: the countdown starts again at 15:01, so a cycle
    // lasts 886 seconds, not 900.
    s.realm.taxMinutes = 15;
    s.realm.taxSeconds = 1;
    // Kept on purpose: the folk pays before it shrinks, may fall below 0,
    // and a folk below 0 pays a negative tax.
    s.jewels = clamp(int64_t{s.jewels} + int64_t{s.realm.taxRate} * s.realm.folk);
    s.realm.folk = clamp(int64_t{s.realm.folk} - s.realm.taxRate);
    for (Castle& c : s.realm.castle) {
        int32_t& host = c.hostility;
        // Kept on purpose: a hostility below 100 may pass it in one income;
        // an income that finds it at 100 or more sets it to exactly 100.
        if (host >= 100) host = 100;
        else host = clamp(int64_t{host} + int64_t{s.realm.taxRate} * (c.inhabitants) / 100);
    }
    return true;
}

// The castles' inhabitants grow, one draw a castle below 1000.
void growCastles(State& s, Random& rng) {
    for (Castle& c : s.realm.castle) {
        int32_t& inhabitants = c.inhabitants;
        // Kept on purpose: growth stops at 1000, but the last step may carry a
        // castle past it by up to half its hostility.
        if (inhabitants >= 1000) continue;
        const int32_t grown = rng.random(c.hostility / 2);
        inhabitants = clamp(int64_t{inhabitants} + grown + 1);
    }
}

// One second of the healers: each type collects progress by the base level
// and a type whose progress reaches its hitpoints gets a unit ready.
void heal(State& s) {
    for (const UnitType& t : kUnitTypes) {
        Unit& u = s.hero.army[t.unit];
        const int64_t progress = int64_t{u.healing} + 10 * int64_t{s.realm.baseLevel};
        if (progress >= u.hp) {
            // Kept on purpose: progress is collected and thrown away also while
            // every unit is ready, and a type of 0 hitpoints gets one ready
            // unit every second.
            u.healing = 0;
            if (u.ready < u.count) u.ready += 1;
        } else {
            u.healing = clamp(progress);
        }
    }
}

// The castles' hostility cools by the base level.
void coolHostility(State& s) {
    for (Castle& c : s.realm.castle) {
        int32_t& host = c.hostility;
        // Kept on purpose: a hostility just above 20 may fall below it for one
        // period at a high base level, and is set to 20 the period after.
        if (host > 20) host = clamp(int64_t{host} - s.realm.baseLevel);
        else host = 20;
    }
}

// ---- The base's screen: it shows the state and what the rules said.

void writeTax(Game& g) { g.ui.setCaption(base.taxRate, num(g.st.realm.taxRate)); }

void writeNextIncome(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(base.nextIncome, CountdownCaption("Next income in: ", s.realm.taxMinutes, s.realm.taxSeconds));
}

void nothing(Game&) {}

}  // namespace

int32_t unitCost(int32_t damage, int32_t defence, int32_t hitpoints) {
    const int64_t cost = (10 * int64_t{damage} + 10 * int64_t{defence} + 2 * int64_t{hitpoints}) / 18;
    return cost < 0 ? 0 : clamp(cost);
}

i128 upgradeCost(int32_t level) { return i128{10} * level * level; }

void writeBaseStatus(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(base.status, "Your Base:  Level: " + num(s.realm.baseLevel) + "  Your Folk: " + num(s.realm.folk) +
                                   "  Jewels: " + num(s.jewels));
}

void fillArmyList(Game& g, bool priced) {
    const State& s = g.st;
    const char* box = base.army;
    g.ui.clear(box);
    for (int u = 0; u < 4; ++u) {
        const UnitType& t = kUnitTypes[u];
        g.ui.add(box, t.classWord + s.hero.army[t.unit].name);
        g.ui.add(box, "Amount: " + num(s.hero.army[t.unit].count) + "   Damage: " + num(s.hero.army[t.unit].damage) + "   Defense: " +
                          num(s.hero.army[t.unit].defence));
        std::string hp = "Hitpoints: " + num(s.hero.army[t.unit].hp);
        if (priced) hp += "   Costs: " + num(s.hero.army[t.unit].cost);
        g.ui.add(box, hp);
        if (u < 3) g.ui.add(box, " ");
    }
}

void fillLeadershipList(Game& g) {
    const State& s = g.st;
    const char* box = base.leadership;
    g.ui.clear(box);
    g.ui.add(box, "Commander Bonus: +" + shortestDecimal(s.leadership.command));
    for (const UnitType& t : kUnitTypes) g.ui.add(box, t.leadershipLine + shortestDecimal(s.leadership.*t.leadership));
}

namespace {

// Whether a line of the army status reads "<name>: <ready>/<count>": the
// line it should be is written out on the stack and compared at once. With
// a name too long for the room the answer is no, and the lines are simply
// written anew.
bool statusLineSays(std::string_view line, std::string_view name, int32_t ready, int32_t count) {
    char text[128];
    char* const end = text + sizeof text;
    if (line.size() > sizeof text || name.size() > sizeof text - 32) return false;
    char* out = std::copy(name.begin(), name.end(), text);
    *out++ = ':';
    *out++ = ' ';
    const auto r1 = std::to_chars(out, end - 16, ready);  // leaves room for "/" and the count
    if (r1.ec != std::errc{}) return false;
    out = r1.ptr;
    *out++ = '/';
    const auto r2 = std::to_chars(out, end, count);
    if (r2.ec != std::errc{}) return false;
    out = r2.ptr;
    return line == std::string_view(text, static_cast<size_t>(out - text));
}

// Whether the army status list says what the units say now.
bool armyStatusSays(Game& g) {
    const State& s = g.st;
    const auto& shown = g.ui.lines(base.armyStatus);
    if (shown.size() != 1 + std::size(kUnitTypes) || shown[0] != "Army status:") return false;
    for (size_t k = 0; k < std::size(kUnitTypes); ++k) {
        const Unit& u = s.hero.army[kUnitTypes[k].unit];
        if (!statusLineSays(shown[k + 1], u.name.str(), u.ready, u.count)) return false;
    }
    return true;
}

}  // namespace

void fillArmyStatus(Game& g) {
    const State& s = g.st;
    static_assert(std::size(kUnitTypes) == std::tuple_size_v<decltype(Game::ArmyStatusWritten::names)>);
    // Written every second by the healers, on every screen: a list that
    // says what it said is not built again, only its choice is dropped,
    // as a refill with the same lines drops it. When neither the list nor
    // the units have changed since it was last written or read, it is not
    // read either.
    auto& written = g.armyStatusWritten;
    bool same = written.linesChanges == g.ui.linesChanges(base.armyStatus);
    for (size_t k = 0; same && k < std::size(kUnitTypes); ++k) {
        const Unit& u = s.hero.army[kUnitTypes[k].unit];
        same = written.ready[k] == u.ready && written.count[k] == u.count && written.names[k] == u.name.str();
    }
    if (!same && !armyStatusSays(g)) {
        std::vector<std::string> lines{"Army status:"};
        for (const UnitType& t : kUnitTypes) lines.push_back(s.hero.army[t.unit].name + ": " + num(s.hero.army[t.unit].ready) + "/" + num(s.hero.army[t.unit].count));
        g.ui.setLines(base.armyStatus, std::move(lines));
    } else if (g.ui.selected(base.armyStatus) >= 0) {
        g.ui.select(base.armyStatus, -1);
    }
    if (same) return;
    written.linesChanges = g.ui.linesChanges(base.armyStatus);
    for (size_t k = 0; k < std::size(kUnitTypes); ++k) {
        const Unit& u = s.hero.army[kUnitTypes[k].unit];
        written.names[k] = u.name.str();
        written.ready[k] = u.ready;
        written.count[k] = u.count;
    }
}

// Kept on purpose: the caption has two wordings, "Upgrade base to level: "
// on opening and "Upgrade to base to level: " everywhere else.
void writeUpgradeCaption(Game& g, bool opening) {
    const int32_t level = g.st.realm.baseLevel;
    g.ui.setCaption(base.upgrade, std::string(opening ? "Upgrade base to level: " : "Upgrade to base to level: ") +
                                     num(int64_t{level} + 1) + " for " + num128(upgradeCost(level)) + " jewels");
}

// The Base screen shown and filled, from the hub (opening) or back from
// one of its own screens.
void showBase(Game& g, bool opening) {
    showScreen(g, baseScreen());
    writeUpgradeCaption(g, opening);
    fillArmyStatus(g);
    // Kept on purpose: back from the mercenaries or diplomacy the status panel
    // is not refilled, and the background picture stays theirs.
    if (opening) writeBaseStatus(g);
    fillArmyList(g, false);
    writeTax(g);
    fillLeadershipList(g);
}

void returnToBase(Game& g) { showBase(g, false); }

void hideBase(Game& g) {
    hideScreen(g, baseScreen());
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
    if (lowerTaxRate(g.st)) writeTax(g);
}

void raiseTax(Game& g) {
    if (raiseTaxRate(g.st)) writeTax(g);
}

void upgradeBase(Game& g) {
    if (!upgrade(g.st)) return;
    writeUpgradeCaption(g, false);
    writeBaseStatus(g);
}

void incomeTick(Game& g) {
    // The Base screen and the Mercenaries screen over it show the folk
    // and the jewels just paid; elsewhere that panel holds other texts.
    if (countIncome(g.st) && g.ui.shown(base.armyHeading)) writeBaseStatus(g);
    writeNextIncome(g);
}

void castleGrowthTick(Game& g) { growCastles(g.st, g.rng); }

void healersTick(Game& g) {
    heal(g.st);
    fillArmyStatus(g);
}

void hostilityCoolingTick(Game& g) { coolHostility(g.st); }

void startRealmTimers(Game& g) {
    g.ui.timerOn(timers.castleGrowth);
    g.ui.timerOn(timers.healers);
    g.ui.timerOn(timers.hostilityCooling);
}

std::span<const HandlerEntry> realmHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.base, Click, openBase),
        MV_HANDLER(base.back, Click, backFromBase),
        MV_HANDLER(base.lowerTax, Click, lowerTax),
        MV_HANDLER(base.raiseTax, Click, raiseTax),
        MV_HANDLER(base.upgrade, Click, upgradeBase),
        MV_HANDLER(timers.income, Timer, incomeTick),
        MV_HANDLER(timers.castleGrowth, Timer, castleGrowthTick),
        MV_HANDLER(timers.healers, Timer, healersTick),
        MV_HANDLER(timers.hostilityCooling, Timer, hostilityCoolingTick),
        // Clicking these does nothing.
        {base.armyHeading, Event::Click, "ignoreArmyHeadingClick", nothing},
        {base.armyStatus, Event::Click, "ignoreArmyStatusClick", nothing},
    };
    return kTable;
}

}  // namespace mv
