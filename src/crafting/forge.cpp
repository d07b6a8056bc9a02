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
#include <vector>

#include "crafting/crafting.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

constexpr int32_t kMost = INT32_MAX;

// One refining recipe: what it takes and the refined mineral it gives one of.
struct Recipe {
    int32_t ore, coal, gempowder;  // taken
    int32_t Hero::*gives;          // one more of this
    const char* mineral;
};

constexpr Recipe kIronRecipe{.ore = 2, .coal = 0, .gempowder = 0, .gives = &Hero::iron, .mineral = "iron"};
constexpr Recipe kSteelRecipe{.ore = 2, .coal = 1, .gempowder = 0, .gives = &Hero::steel, .mineral = "steel"};
constexpr Recipe kGemRecipe{.ore = 0, .coal = 0, .gempowder = 2, .gives = &Hero::gems, .mineral = "gems"};

// One refined mineral for sale and the gold it brings.
struct Sale {
    int32_t Hero::*stock;
    int32_t gold;
    const char* sold;
    const char* mineral;
};

constexpr Sale kIronSale{.stock = &Hero::iron, .gold = 30, .sold = "1 iron sold for 30 gold!", .mineral = "iron"};
constexpr Sale kSteelSale{.stock = &Hero::steel, .gold = 60, .sold = "1 steel sold for 60 gold!", .mineral = "steel"};
constexpr Sale kGemSale{.stock = &Hero::gems, .gold = 150, .sold = "1 gem sold for 150 gold!", .mineral = "gem"};

// One mantle: the refined mineral it takes, the damage it adds and how far
// the level lets the weapon grow with it.
struct Mantle {
    int32_t Hero::*stock;
    int32_t perLevel;  // the weapon may reach the level times this
    int32_t damage;
    const char* created;
};

constexpr Mantle kIronMantle{.stock = &Hero::iron, .perLevel = 50, .damage = 60, .created = "New iron mantle created"};
constexpr Mantle kSteelMantle{
    .stock = &Hero::steel, .perLevel = 75, .damage = 150, .created = "New steel mantle created"};
constexpr Mantle kGemMantle{.stock = &Hero::gems, .perLevel = 100, .damage = 350, .created = "New gem mantle created"};

// One refined mineral laid aside for a new weapon: its stock and its counter
// of what lies aside.
struct Aside {
    int32_t Hero::*stock;
    int32_t Forge::*laid;
    const char* added;
    const char* mineral;
};

constexpr Aside kIronAside{
    .stock = &Hero::iron, .laid = &Forge::ironAdded, .added = "Iron added as an ingredient", .mineral = "iron"};
constexpr Aside kSteelAside{
    .stock = &Hero::steel, .laid = &Forge::steelAdded, .added = "Steel added as an ingredient", .mineral = "steel"};
constexpr Aside kGemAside{
    .stock = &Hero::gems, .laid = &Forge::gemsAdded, .added = "Gems added as an ingredient", .mineral = "gems"};

// ---- The forge's rules: they change only the state and say what happened.

// What a rule of the forge did, for the screen to show.
struct ForgeNews {
    bool done = false;               // the rule changed the state as it was asked to
    bool freshLog = false;           // the log is emptied before the lines
    std::vector<std::string> log{};  // lines for the forge log, in order
};

ForgeNews refine(State& s, const Recipe& r) {
    if (s.mine.ironOre < r.ore || s.mine.coal < r.coal || s.mine.gemPowder < r.gempowder)
        return {.log = {"Not enough resources!"}};
    if (s.hero.*r.gives >= kMost)
        return {.log = {"You cannot keep more than " + num(kMost) + " " + r.mineral + "."}};
    s.mine.ironOre -= r.ore;
    s.mine.coal -= r.coal;
    s.mine.gemPowder -= r.gempowder;
    s.hero.*r.gives += 1;
    return {.done = true};
}

ForgeNews sell(State& s, const Sale& sale) {
    // Kept on purpose: selling a mineral the hero does not own does nothing
    // and says nothing.
    if (s.hero.*sale.stock < 1) return {};
    const int64_t gold = int64_t{s.gold} + sale.gold;
    if (gold > kMost)
        return {.log = {"Your purse cannot hold more than " + num(kMost) + " gold: the " + sale.mineral +
                        " stays with you."}};
    s.hero.*sale.stock -= 1;
    s.gold = static_cast<int32_t>(gold);
    return {.done = true, .freshLog = true, .log = {sale.sold}};
}

ForgeNews addMantle(State& s, const Mantle& m) {
    const int64_t damage = int64_t{s.hero.weaponDamage} + m.damage;
    // Kept on purpose: the level is tested before the mineral, so a hero who
    // lacks both sees only the level message.
    if (damage > int64_t{s.hero.level} * m.perLevel || damage > kMost)
        return {.log = {"You need a higher level", "in order to further increase", "damage!"}};
    // Kept on purpose: unlike refining's, this refusal has no exclamation mark.
    if (s.hero.*m.stock < 1) return {.log = {"Not enough resources"}};
    s.hero.*m.stock -= 1;
    s.hero.weaponDamage = static_cast<int32_t>(damage);
    return {.done = true, .freshLog = true, .log = {m.created, "Damage increased by " + num(m.damage)}};
}

// Lays `n` (1 or more) of a refined mineral aside for a new weapon.
ForgeNews layAside(State& s, const Aside& a, int32_t n) {
    if (n > s.hero.*a.stock) return {.log = {"Not enough resources"}};
    if (int64_t{s.forge.*a.laid} + n > kMost)
        return {.log = {"You cannot lay aside more than " + num(kMost) + " " + a.mineral + "."}};
    s.hero.*a.stock -= n;
    s.forge.*a.laid += n;
    return {.done = true, .log = {a.added}};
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

void giveBackLaidAside(State& s) {
    giveBack(s.hero.iron, s.forge.ironAdded);
    giveBack(s.hero.steel, s.forge.steelAdded);
    giveBack(s.hero.gems, s.forge.gemsAdded);
}

int64_t newWeaponDamage(const State& s) {
    return int64_t{s.forge.ironAdded} * 50 + int64_t{s.forge.steelAdded} * 150 + int64_t{s.forge.gemsAdded} * 300;
}

// Kept on purpose: a new weapon may reach the level times 60, a limit of its
// own beside the mantles' 50, 75 and 100 per level.
int64_t levelLimit(const State& s) { return int64_t{s.hero.level} * 60; }

bool newWeaponTooStrong(const State& s) {
    const int64_t damage = newWeaponDamage(s);
    const bool fits = damage >= INT32_MIN && damage <= kMost;
    return damage > levelLimit(s) || !fits;
}

// The new weapon takes its name and the damage of what lies aside.
void nameNewWeapon(State& s, const std::string& name) {
    s.forge.weaponName = name;
    s.forge.weaponDamage = w32::clamp(newWeaponDamage(s));
}

// "Show Value": the new weapon named and weighed against the level's limit.
ForgeNews weighNewWeapon(State& s, const std::string& name) {
    nameNewWeapon(s, name);
    return {.log = {"New weapon: " + s.forge.weaponName, "New weapon damage: " + num(newWeaponDamage(s)),
                    "Max. damage for your level: " + num(levelLimit(s))}};
}

// Whether the new weapon, if it can be forged, is weaker than the one in hand.
bool newWeaponWeaker(const State& s) { return !newWeaponTooStrong(s) && newWeaponDamage(s) < s.hero.weaponDamage; }

// "Create!": the new weapon replaces the one in hand and uses up what lies aside.
ForgeNews forgeNewWeapon(State& s, const std::string& name) {
    nameNewWeapon(s, name);
    if (newWeaponTooStrong(s)) {
        return {.freshLog = true,
                .log = {"Could not create weapon:", "The damage of this weapon", "is to high! Remove some",
                        "ingredients!"}};  // Kept on purpose: the refused minerals stay laid aside.
    }
    s.hero.weapon = s.forge.weaponName;
    s.hero.weaponDamage = s.forge.weaponDamage;
    s.forge.ironAdded = 0;
    s.forge.steelAdded = 0;
    s.forge.gemsAdded = 0;
    return {.done = true, .freshLog = true};
}

// ---- The forge's screen: it shows the state and what the rules said.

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

// The weapon in hand, added to the log.
void writeWeapon(Game& g) {
    g.ui.add(forge.log, "Weapon: " + g.st.hero.weapon);
    g.ui.add(forge.log, "Damage: " + num(g.st.hero.weaponDamage));
}

// The log: emptied when the news says so, then its lines.
void writeLog(Game& g, const ForgeNews& news) {
    if (news.freshLog) g.ui.clear(forge.log);
    for (const std::string& line : news.log) g.ui.add(forge.log, line);
}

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

void layAsideFrom(Game& g, const char* box, const Aside& a) {
    const auto n = readAmount(g, box);
    if (!n) return;
    const ForgeNews news = layAside(g.st, a, *n);
    writeLog(g, news);
    if (news.done) writeStatus(g);
}

template <const Recipe& R> void refineClick(Game& g) {
    const ForgeNews news = refine(g.st, R);
    writeLog(g, news);
    if (news.done) {
        writeOres(g);
        writeStatus(g);
    }
}

template <const Sale& S> void sellClick(Game& g) {
    const ForgeNews news = sell(g.st, S);
    if (news.done) writeStatus(g);
    writeLog(g, news);
}

template <const Mantle& M> void mantleClick(Game& g) {
    const ForgeNews news = addMantle(g.st, M);
    if (news.done) {
        writeStatus(g);
        writeImprove(g);
        writeOres(g);
    }
    writeLog(g, news);
}

}  // namespace

void showForge(Game& g) {
    hideHub(g);
    g.ui.clear(forge.log);
    showScreen(g, forgeScreen());
    writeStatus(g);
    writeImprove(g);
    writeOres(g);
    writeWeapon(g);
    g.ui.loadPicture(menu.background, "forge.bmp", "The forge, its fire and anvil");
    g.ui.sendToBack(menu.background);
}

void hideForge(Game& g) {
    g.ui.clear(forge.log);
    hideScreen(g, forgeScreen());
}

void returnLaidAsideMinerals(Game& g) {
    giveBackLaidAside(g.st);
    writeStatus(g);
}

void openForge(Game& g) { showForge(g); }

void layAsideIron(Game& g) { layAsideFrom(g, forge.ironAmount, kIronAside); }
void layAsideSteel(Game& g) { layAsideFrom(g, forge.steelAmount, kSteelAside); }
void layAsideGems(Game& g) { layAsideFrom(g, forge.gemAmount, kGemAside); }

void showNewWeaponValue(Game& g) {
    const ForgeNews news = weighNewWeapon(g.st, g.ui.text(forge.newWeaponName));
    g.ui.clear(forge.log);
    writeWeapon(g);
    writeLog(g, news);
}

void createNewWeapon(Game& g) {
    const State& s = g.st;
    // Kept on purpose: the weapon in hand is lost to the new one, whose damage
    // is only what the ingredients give; a weaker one is made only when the
    // player says so.
    if (newWeaponWeaker(s) &&
        g.ui.ask("The new weapon \"" + g.ui.text(forge.newWeaponName) + "\" (damage " + num(newWeaponDamage(s)) +
                     ") is weaker than your \"" + s.hero.weapon.str() + "\" (damage " + num(s.hero.weaponDamage) +
                     "), which would be lost. Create it anyway?",
                 {"Yes", "No"}, 1) != 0)
        return;
    const ForgeNews news = forgeNewWeapon(g.st, g.ui.text(forge.newWeaponName));
    writeLog(g, news);
    if (news.done) {
        writeStatus(g);
        writeImprove(g);
        writeOres(g);
        writeWeapon(g);
    }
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
