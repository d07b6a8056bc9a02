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
constexpr const char* kLog = forge.log;


void log(Game& g, std::string_view line) { g.ui.add(kLog, line); }

void writeStatus(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(forge.status, "Your weapon: " + s.hero.weapon + "  Iron: " + num(s.hero.iron) + "  Steel: " +
                                   num(s.hero.steel) + "  Gems: " + num(s.hero.gems));
}

void writeImprove(Game& g) { g.ui.setCaption(forge.weaponToImprove, "Improve: " + g.st.hero.weapon); }

void writeOres(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(forge.ores, "Iron ore: " + num(s.mine.ironOre) + "  Coal: " + num(s.mine.coal) +
                                  "  Gempowder: " + num(s.mine.gemPowder));
}

void writeWeapon(Game& g) {
    log(g, "Weapon: " + g.st.hero.weapon);
    log(g, "Damage: " + num(g.st.hero.weaponDamage));
}

// --- Refining ---

struct Recipe {
    int32_t ore, coal, gempowder;  // taken
    int32_t Hero::*gives;         // one more of this
    const char* mineral;
};

constexpr Recipe kIronRecipe{2, 0, 0, &Hero::iron, "iron"};
constexpr Recipe kSteelRecipe{2, 1, 0, &Hero::steel, "steel"};
constexpr Recipe kGemRecipe{0, 0, 2, &Hero::gems, "gems"};

void refine(Game& g, const Recipe& r) {
    State& s = g.st;
    if (s.mine.ironOre < r.ore || s.mine.coal < r.coal || s.mine.gemPowder < r.gempowder) {
        log(g, "Not enough resources!");
        return;
    }
    if (s.hero.*r.gives >= kMost) {
        log(g, "You cannot keep more than " + num(kMost) + " " + r.mineral + ".");
        return;
    }
    s.mine.ironOre -= r.ore;
    s.mine.coal -= r.coal;
    s.mine.gemPowder -= r.gempowder;
    s.hero.*r.gives += 1;
    writeOres(g);
    writeStatus(g);
}

// --- Selling ---

struct Sale {
    int32_t Hero::*stock;
    int32_t gold;
    const char* sold;
    const char* mineral;
};

constexpr Sale kIronSale{&Hero::iron, 30, "1 iron sold for 30 gold!", "iron"};
constexpr Sale kSteelSale{&Hero::steel, 60, "1 steel sold for 60 gold!", "steel"};
constexpr Sale kGemSale{&Hero::gems, 150, "1 gem sold for 150 gold!", "gem"};

void sell(Game& g, const Sale& sale) {
    State& s = g.st;
    // Kept on purpose: selling a mineral the hero does not own does nothing
    // and says nothing.
    if (s.hero.*sale.stock < 1) return;
    const int64_t gold = int64_t{s.gold} + sale.gold;
    if (gold > kMost) {
        log(g, "Your purse cannot hold more than " + num(kMost) + " gold: the " + sale.mineral +
                   " stays with you.");
        return;
    }
    s.hero.*sale.stock -= 1;
    s.gold = static_cast<int32_t>(gold);
    writeStatus(g);
    g.ui.clear(kLog);
    log(g, sale.sold);
}

// --- Mantles ---

struct Mantle {
    int32_t Hero::*stock;
    int32_t perLevel;  // the weapon may reach the level times this
    int32_t damage;
    const char* created;
};

constexpr Mantle kIronMantle{&Hero::iron, 50, 60, "New iron mantle created"};
constexpr Mantle kSteelMantle{&Hero::steel, 75, 150, "New steel mantle created"};
constexpr Mantle kGemMantle{&Hero::gems, 100, 350, "New gem mantle created"};

void addMantle(Game& g, const Mantle& m) {
    State& s = g.st;
    const int64_t damage = int64_t{s.hero.weaponDamage} + m.damage;
    // Kept on purpose: the level is tested before the mineral, so a hero who
    // lacks both sees only the level message.
    if (damage > int64_t{s.hero.level} * m.perLevel || damage > kMost) {
        log(g, "You need a higher level");
        log(g, "in order to further increase");
        log(g, "damage!");
        return;
    }
    if (s.hero.*m.stock < 1) {
        // Kept on purpose: unlike refining's, this refusal has no exclamation mark.
        log(g, "Not enough resources");
        return;
    }
    s.hero.*m.stock -= 1;
    s.hero.weaponDamage = static_cast<int32_t>(damage);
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
    int32_t Hero::*stock;
    int32_t Forge::*laid;
    const char* added;
    const char* mineral;
};

constexpr Ingredient kIronIngredient{forge.ironAmount, &Hero::iron, &Forge::ironAdded, "Iron added as an ingredient",
                                     "iron"};
constexpr Ingredient kSteelIngredient{forge.steelAmount, &Hero::steel, &Forge::steelAdded,
                                      "Steel added as an ingredient", "steel"};
constexpr Ingredient kGemIngredient{forge.gemAmount, &Hero::gems, &Forge::gemsAdded, "Gems added as an ingredient",
                                    "gems"};

void layAside(Game& g, const Ingredient& in) {
    State& s = g.st;
    const auto n = readAmount(g, in.edit);
    if (!n) return;
    if (*n > s.hero.*in.stock) {
        log(g, "Not enough resources");
        return;
    }
    if (int64_t{s.forge.*in.laid} + *n > kMost) {
        log(g, "You cannot lay aside more than " + num(kMost) + " " + in.mineral + ".");
        return;
    }
    s.hero.*in.stock -= *n;
    s.forge.*in.laid += *n;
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
    return int64_t{s.forge.ironAdded} * 50 + int64_t{s.forge.steelAdded} * 150 + int64_t{s.forge.gemsAdded} * 300;
}

// Kept on purpose: a new weapon may reach the level times 60, a limit of its
// own beside the mantles' 50, 75 and 100 per level.
int64_t levelLimit(const State& s) { return int64_t{s.hero.level} * 60; }

void takeNewWeapon(Game& g, int64_t damage) {
    State& s = g.st;
    s.forge.weaponName = g.ui.text(forge.newWeaponName);
    s.forge.weaponDamage = w32::clamp(damage);
}

template <const Recipe& R> void refineClick(Game& g) { refine(g, R); }
template <const Sale& S> void sellClick(Game& g) { sell(g, S); }
template <const Mantle& M> void mantleClick(Game& g) { addMantle(g, M); }

}  // namespace

void showForge(Game& g) {
    hideHub(g);
    g.ui.clear(kLog);
    showScreen(g, forgeScreen());
    writeStatus(g);
    writeImprove(g);
    writeOres(g);
    writeWeapon(g);
    g.ui.loadPicture(menu.background, "forge.bmp", "The forge, its fire and anvil");
    g.ui.sendToBack(menu.background);
}

void hideForge(Game& g) {
    g.ui.clear(kLog);
    hideScreen(g, forgeScreen());
}

void returnLaidAsideMinerals(Game& g) {
    State& s = g.st;
    giveBack(s.hero.iron, s.forge.ironAdded);
    giveBack(s.hero.steel, s.forge.steelAdded);
    giveBack(s.hero.gems, s.forge.gemsAdded);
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
    log(g, "New weapon: " + s.forge.weaponName);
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
        return;  // Kept on purpose: the refused minerals stay laid aside.
    }
    // Kept on purpose: the weapon in hand is lost to the new one, whose damage
    // is only what the ingredients give; a weaker one is made only when the
    // player says so.
    if (damage < s.hero.weaponDamage &&
        g.ui.ask("The new weapon \"" + g.ui.text(forge.newWeaponName) + "\" (damage " + num(damage) + ") is weaker than your \"" +
                     s.hero.weapon.str() + "\" (damage " + num(s.hero.weaponDamage) + "), which would be lost. Create it anyway?",
                 {"Yes", "No"}, 1) != 0)
        return;
    takeNewWeapon(g, damage);
    s.hero.weapon = s.forge.weaponName;
    s.hero.weaponDamage = s.forge.weaponDamage;
    s.forge.ironAdded = 0;
    s.forge.steelAdded = 0;
    s.forge.gemsAdded = 0;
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
        MV_HANDLER(hub.forge, Click, openForge),
        {forge.addIronMantle, Event::Click, "addIronMantle", mantleClick<kIronMantle>},
        {forge.addSteelMantle, Event::Click, "addSteelMantle", mantleClick<kSteelMantle>},
        {forge.addGemMantle, Event::Click, "addGemMantle", mantleClick<kGemMantle>},
        {forge.refineIron, Event::Click, "refineIron", refineClick<kIronRecipe>},
        {forge.refineSteel, Event::Click, "refineSteel", refineClick<kSteelRecipe>},
        {forge.refineGem, Event::Click, "refineGem", refineClick<kGemRecipe>},
        {forge.sellIron, Event::Click, "sellIron", sellClick<kIronSale>},
        {forge.sellSteel, Event::Click, "sellSteel", sellClick<kSteelSale>},
        {forge.sellGem, Event::Click, "sellGem", sellClick<kGemSale>},
        MV_HANDLER(forge.layAsideIron, Click, layAsideIron),
        MV_HANDLER(forge.layAsideSteel, Click, layAsideSteel),
        MV_HANDLER(forge.layAsideGems, Click, layAsideGems),
        MV_HANDLER(forge.showValue, Click, showNewWeaponValue),
        MV_HANDLER(forge.create, Click, createNewWeapon),
        MV_HANDLER(forge.back, Click, backFromForge),
        MV_HANDLER(forge.resetIngredients, Click, resetForgeIngredients),
    };
    return kTable;
}

}  // namespace mv
