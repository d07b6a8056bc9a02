// The forge: ores of the mine refined into iron, steel and gems; refined
// minerals sold for gold; mantles that strengthen the hero's weapon; and a new,
// named weapon forged from minerals laid aside, as strong as the level allows.
//
// Sums and products are formed in 64 bits. Damage that would not fit 32 bits
// is refused like damage past the level's limit, and no stock, counter or
// purse is ever carried past 2147483647: what would pass it is refused and
// takes nothing.
#include <optional>
#include <string>
#include <string_view>

#include "crafting/crafting.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

constexpr int32_t kMost = INT32_MAX;

// Every control of the forge screen but its log.
constexpr const char* kForgeControls[] = {
    forge.addIronMantle, forge.refineIron, forge.refineSteel, forge.refineGem, forge.addSteelMantle, forge.addGemMantle, forge.layAsideIron,
    forge.layAsideSteel, forge.layAsideGems, forge.showValue, forge.create, forge.back, forge.resetIngredients, forge.sellIron,
    forge.sellSteel, forge.sellGem, forge.ironAmount,    forge.steelAmount,    forge.gemAmount,    forge.newWeaponName,    forge.weaponToImprove,
    forge.mantlesHeading,    forge.ores,    forge.newWeaponHeading,    forge.status,
};

constexpr const char* kLog = forge.log;

std::string num(int64_t v) { return std::to_string(v); }

void log(Game& g, std::string_view line) { g.ui.add(kLog, line); }

void writeStatus(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(forge.status, "Your weapon: " + s.WEAPON + "  Iron: " + num(s.IRONS) + "  Steel: " +
                                   num(s.STEEL) + "  Gems: " + num(s.GEMS));
}

void writeImprove(Game& g) { g.ui.setCaption(forge.weaponToImprove, "Improve: " + g.st.WEAPON); }

void writeOres(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(forge.ores, "Iron ore: " + num(s.IRONORE) + "  Coal: " + num(s.COAL) +
                                  "  Gempowder: " + num(s.GEMPOWDER));
}

void writeWeapon(Game& g) {
    log(g, "Weapon: " + g.st.WEAPON);
    log(g, "Damage: " + num(g.st.WEAPONDAMAGE));
}

// --- Refining ---

struct Recipe {
    int32_t ore, coal, gempowder;  // taken
    int32_t State::*gives;         // one more of this
    const char* mineral;
};

constexpr Recipe kIronRecipe{2, 0, 0, &State::IRONS, "iron"};
constexpr Recipe kSteelRecipe{2, 1, 0, &State::STEEL, "steel"};
constexpr Recipe kGemRecipe{0, 0, 2, &State::GEMS, "gems"};

void refine(Game& g, const Recipe& r) {
    State& s = g.st;
    if (s.IRONORE < r.ore || s.COAL < r.coal || s.GEMPOWDER < r.gempowder) {
        log(g, "Not enough resources!");
        return;
    }
    if (s.*r.gives >= kMost) {
        log(g, "You cannot keep more than " + num(kMost) + " " + r.mineral + ".");
        return;
    }
    s.IRONORE -= r.ore;
    s.COAL -= r.coal;
    s.GEMPOWDER -= r.gempowder;
    s.*r.gives += 1;
    writeOres(g);
    writeStatus(g);
}

// --- Selling ---

struct Sale {
    int32_t State::*stock;
    int32_t gold;
    const char* sold;
    const char* mineral;
};

constexpr Sale kIronSale{&State::IRONS, 30, "1 iron sold for 30 gold!", "iron"};
constexpr Sale kSteelSale{&State::STEEL, 60, "1 steel sold for 60 gold!", "steel"};
constexpr Sale kGemSale{&State::GEMS, 150, "1 gem sold for 150 gold!", "gem"};

void sell(Game& g, const Sale& sale) {
    State& s = g.st;
    if (s.*sale.stock < 1) return;
    const int64_t gold = int64_t{s.GOLD} + sale.gold;
    if (gold > kMost) {
        log(g, "Your purse cannot hold more than " + num(kMost) + " gold: the " + sale.mineral +
                   " stays with you.");
        return;
    }
    s.*sale.stock -= 1;
    s.GOLD = static_cast<int32_t>(gold);
    writeStatus(g);
    g.ui.clear(kLog);
    log(g, sale.sold);
}

// --- Mantles ---

struct Mantle {
    int32_t State::*stock;
    int32_t perLevel;  // the weapon may reach the level times this
    int32_t damage;
    const char* created;
};

constexpr Mantle kIronMantle{&State::IRONS, 50, 60, "New iron mantle created"};
constexpr Mantle kSteelMantle{&State::STEEL, 75, 150, "New steel mantle created"};
constexpr Mantle kGemMantle{&State::GEMS, 100, 350, "New gem mantle created"};

void addMantle(Game& g, const Mantle& m) {
    State& s = g.st;
    const int64_t damage = int64_t{s.WEAPONDAMAGE} + m.damage;
    if (damage > int64_t{s.LEVEL} * m.perLevel || damage > kMost) {
        log(g, "You need a higher level");
        log(g, "in order to further increase");
        log(g, "damage!");
        return;
    }
    if (s.*m.stock < 1) {
        log(g, "Not enough resources");
        return;
    }
    s.*m.stock -= 1;
    s.WEAPONDAMAGE = static_cast<int32_t>(damage);
    writeStatus(g);
    writeImprove(g);
    writeOres(g);
    g.ui.clear(kLog);
    log(g, m.created);
    log(g, "Damage increased by " + num(m.damage));
}

// --- Laying aside ---

// The amount typed into an edit box for laying aside: a whole number from 1
// to 2147483647. Anything else is refused in a message box.
std::optional<int32_t> readAmount(Game& g, const char* edit) {
    const std::string text = g.ui.text(edit);
    if (auto n = parseWholeNumber(text)) {
        if (*n >= 1) return n;
        g.ui.message("\"" + text + "\" is no amount to lay aside: type 1 or more.");
        return std::nullopt;
    }
    // Digits beyond 32 bits are a number still, just not one the forge counts.
    if (const int side = wholeNumberBeyond32Bits(text)) {
        g.ui.message(side < 0 ? "\"" + text + "\" is no amount to lay aside: type 1 or more."
                              : "\"" + text + "\" is too large: you can lay aside at most " + num(kMost) + ".");
        return std::nullopt;
    }
    return readWholeNumber(g, edit);  // says that it is no whole number
}

struct Ingredient {
    const char* edit;
    int32_t State::*stock;
    int32_t State::*laid;
    const char* added;
    const char* mineral;
};

constexpr Ingredient kIronIngredient{forge.ironAmount, &State::IRONS, &State::IRONNUMBER2, "Iron added as an ingredient",
                                     "iron"};
constexpr Ingredient kSteelIngredient{forge.steelAmount, &State::STEEL, &State::STEELNUMBER2,
                                      "Steel added as an ingredient", "steel"};
constexpr Ingredient kGemIngredient{forge.gemAmount, &State::GEMS, &State::GEMNUMBER2, "Gems added as an ingredient",
                                    "gems"};

void layAside(Game& g, const Ingredient& in) {
    State& s = g.st;
    const auto n = readAmount(g, in.edit);
    if (!n) return;
    if (*n > s.*in.stock) {
        log(g, "Not enough resources");
        return;
    }
    if (int64_t{s.*in.laid} + *n > kMost) {
        log(g, "You cannot lay aside more than " + num(kMost) + " " + in.mineral + ".");
        return;
    }
    s.*in.stock -= *n;
    s.*in.laid += *n;
    log(g, in.added);
    writeStatus(g);
}

// Moves laid-aside minerals back into their stock. What the stock cannot hold
// stays laid aside (only a stock refined up to the top while some were laid
// aside, or a save's values, come near it).
void giveBack(int32_t& stock, int32_t& laid) {
    const int64_t total = int64_t{stock} + laid;
    const int64_t kept = total > kMost ? kMost : total < INT32_MIN ? INT32_MIN : total;
    stock = static_cast<int32_t>(kept);
    laid = static_cast<int32_t>(total - kept);
}

// --- The new weapon ---

int64_t newWeaponDamage(const State& s) {
    return int64_t{s.IRONNUMBER2} * 50 + int64_t{s.STEELNUMBER2} * 150 + int64_t{s.GEMNUMBER2} * 300;
}

int64_t levelLimit(const State& s) { return int64_t{s.LEVEL} * 60; }

void takeNewWeapon(Game& g, int64_t damage) {
    State& s = g.st;
    s.NEWWEAPON = g.ui.text(forge.newWeaponName);
    s.NEWWEAPONDAMAGE = w32::clamp(damage);
}

template <const Recipe& R> void refineClick(Game& g) { refine(g, R); }
template <const Sale& S> void sellClick(Game& g) { sell(g, S); }
template <const Mantle& M> void mantleClick(Game& g) { addMantle(g, M); }

}  // namespace

void showForge(Game& g) {
    hideHub(g);
    g.ui.clear(kLog);
    g.ui.show(kLog);
    for (auto* n : kForgeControls) g.ui.show(n);
    writeStatus(g);
    writeImprove(g);
    writeOres(g);
    writeWeapon(g);
    g.ui.loadPicture(menu.background, "forge.bmp");
    g.ui.sendToBack(menu.background);
}

void hideForge(Game& g) {
    g.ui.clear(kLog);
    g.ui.hide(kLog);
    for (auto* n : kForgeControls) g.ui.hide(n);
}

void returnLaidAsideMinerals(Game& g) {
    State& s = g.st;
    giveBack(s.IRONS, s.IRONNUMBER2);
    giveBack(s.STEEL, s.STEELNUMBER2);
    giveBack(s.GEMS, s.GEMNUMBER2);
    writeStatus(g);
}

void openForge(Game& g) { showForge(g); }

void layAsideIron(Game& g) { layAside(g, kIronIngredient); }
void layAsideSteel(Game& g) { layAside(g, kSteelIngredient); }
void layAsideGems(Game& g) { layAside(g, kGemIngredient); }

void showNewWeaponValue(Game& g) {
    const State& s = g.st;
    const int64_t damage = newWeaponDamage(s);
    takeNewWeapon(g, damage);
    g.ui.clear(kLog);
    writeWeapon(g);
    log(g, "New weapon: " + s.NEWWEAPON);
    log(g, "New weapon damage: " + num(damage));
    log(g, "Max. damage for your level: " + num(levelLimit(s)));
}

void createNewWeapon(Game& g) {
    State& s = g.st;
    const int64_t damage = newWeaponDamage(s);
    const bool fits = damage >= INT32_MIN && damage <= kMost;
    if (damage > levelLimit(s) || !fits) {
        takeNewWeapon(g, damage);
        g.ui.clear(kLog);
        log(g, "Could not create weapon:");
        log(g, "The damage of this weapon");
        log(g, "is to high! Remove some");
        log(g, "ingredients!");
        return;
    }
    // The weapon in hand is lost to the new one: a weaker one is made only
    // when the player says so.
    if (damage < s.WEAPONDAMAGE &&
        g.ui.ask("The new weapon \"" + g.ui.text(forge.newWeaponName) + "\" (damage " + num(damage) + ") is weaker than your \"" +
                     s.WEAPON.str() + "\" (damage " + num(s.WEAPONDAMAGE) + "), which would be lost. Create it anyway?",
                 {"Yes", "No"}, 1) != 0)
        return;
    takeNewWeapon(g, damage);
    s.WEAPON = s.NEWWEAPON;
    s.WEAPONDAMAGE = s.NEWWEAPONDAMAGE;
    s.IRONNUMBER2 = 0;
    s.STEELNUMBER2 = 0;
    s.GEMNUMBER2 = 0;
    g.ui.clear(kLog);
    writeStatus(g);
    writeImprove(g);
    writeOres(g);
    writeWeapon(g);
}

void backFromForge(Game& g) {
    returnLaidAsideMinerals(g);
    hideForge(g);
    g.wiring.showHub(g);
}

void resetForgeIngredients(Game& g) { returnLaidAsideMinerals(g); }

std::span<const HandlerEntry> forgeHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {hub.forge, Event::Click, "openForge", openForge},
        {forge.addIronMantle, Event::Click, "addIronMantle", mantleClick<kIronMantle>},
        {forge.addSteelMantle, Event::Click, "addSteelMantle", mantleClick<kSteelMantle>},
        {forge.addGemMantle, Event::Click, "addGemMantle", mantleClick<kGemMantle>},
        {forge.refineIron, Event::Click, "refineIron", refineClick<kIronRecipe>},
        {forge.refineSteel, Event::Click, "refineSteel", refineClick<kSteelRecipe>},
        {forge.refineGem, Event::Click, "refineGem", refineClick<kGemRecipe>},
        {forge.sellIron, Event::Click, "sellIron", sellClick<kIronSale>},
        {forge.sellSteel, Event::Click, "sellSteel", sellClick<kSteelSale>},
        {forge.sellGem, Event::Click, "sellGem", sellClick<kGemSale>},
        {forge.layAsideIron, Event::Click, "layAsideIron", layAsideIron},
        {forge.layAsideSteel, Event::Click, "layAsideSteel", layAsideSteel},
        {forge.layAsideGems, Event::Click, "layAsideGems", layAsideGems},
        {forge.showValue, Event::Click, "showNewWeaponValue", showNewWeaponValue},
        {forge.create, Event::Click, "createNewWeapon", createNewWeapon},
        {forge.back, Event::Click, "backFromForge", backFromForge},
        {forge.resetIngredients, Event::Click, "resetForgeIngredients", resetForgeIngredients},
    };
    return kTable;
}

}  // namespace mv
