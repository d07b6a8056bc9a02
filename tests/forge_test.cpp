/*
 * Drives the forge screen through TestGame as a player would: each test puts a hero with a chosen
 * level, weapon damage and stocks in a city, opens the forge from the hub, types into its boxes
 * and clicks its buttons, then checks the State, the log lines, the captions and any message
 * boxes. Stocks bundles the mine's ore, coal and gempowder with the hero's iron, steel and gems.
 * put and stocksOf copy a Stocks into and out of State, and its == and << let gtest compare and
 * print it. Most tests are tables of cases, each run on a fresh TestGame so no case sees another's
 * changes.
 */
#include <algorithm>
#include <functional>

#include "crafting/crafting.h"
#include "harness.h"
#include "screens/screens.h"

namespace mv::test {
namespace {


// Every control the forge shows; each must be shown while the forge is open and hidden after Back.
const char* const kForgeControls[] = {
    forge.addIronMantle, forge.refineIron, forge.refineSteel, forge.refineGem, forge.addSteelMantle, forge.addGemMantle, forge.layAsideIron,
    forge.layAsideSteel, forge.layAsideGems, forge.showValue, forge.create, forge.back, forge.resetIngredients, forge.sellIron,
    forge.sellSteel, forge.sellGem, forge.ironAmount,    forge.steelAmount,    forge.gemAmount,    forge.newWeaponName,    forge.weaponToImprove,
    forge.mantlesHeading,    forge.ores,    forge.newWeaponHeading,    forge.status,   forge.log};

using Lines = std::vector<std::string>;

// Log lines for a mantle the level does not allow; they are added after the opening lines rather
// than replacing them.
const Lines kLevelTooLow = {"You need a higher level", "in order to further increase", "damage!"};
// The whole log after a refused Create: these lines replace everything shown before.
const Lines kTooStrong = {"Could not create weapon:", "The damage of this weapon", "is to high! Remove some",
                          "ingredients!"};

// The stocks a case starts from.
struct Stocks {
    // The field order matches the brace lists in the tables, mine stocks first and then the hero's
    // refined minerals. So {5, 4, 3, 2, 1, 6} is 5 ore, 4 coal, 3 gempowder, 2 iron, 1 steel and 6
    // gems.
    int32_t ore = 0, coal = 0, gempowder = 0, iron = 0, steel = 0, gems = 0;
};

void put(State& s, const Stocks& k) {
    s.mine.ironOre = k.ore;
    s.mine.coal = k.coal;
    s.mine.gemPowder = k.gempowder;
    s.hero.iron = k.iron;
    s.hero.steel = k.steel;
    s.hero.gems = k.gems;
}

Stocks stocksOf(const State& s) { return {s.mine.ironOre, s.mine.coal, s.mine.gemPowder, s.hero.iron, s.hero.steel, s.hero.gems}; }

// Needed so EXPECT_EQ can compare two Stocks; the << below prints both sides when they differ.
bool operator==(const Stocks& a, const Stocks& b) {
    return a.ore == b.ore && a.coal == b.coal && a.gempowder == b.gempowder && a.iron == b.iron &&
           a.steel == b.steel && a.gems == b.gems;
}

std::ostream& operator<<(std::ostream& o, const Stocks& k) {
    return o << "ore " << k.ore << ", coal " << k.coal << ", gempowder " << k.gempowder << ", iron " << k.iron
             << ", steel " << k.steel << ", gems " << k.gems;
}

// The status caption's exact text, with two blanks between fields, rebuilt from a weapon name and
// the refined stocks.
std::string status(const std::string& weapon, const Stocks& k) {
    return "Your weapon: " + weapon + "  Iron: " + std::to_string(k.iron) + "  Steel: " + std::to_string(k.steel) +
           "  Gems: " + std::to_string(k.gems);
}

std::string ores(const Stocks& k) {
    return "Iron ore: " + std::to_string(k.ore) + "  Coal: " + std::to_string(k.coal) +
           "  Gempowder: " + std::to_string(k.gempowder);
}


// A hero of this level and weapon damage with these stocks, in the forge of
// Steamcloud, entered from the hub.
void toForge(TestGame& g, int32_t level, int32_t damage, const Stocks& k = {}) {
    g.putHero();
    State& s = g.state();
    s.hero.level = level;
    s.hero.weaponDamage = damage;
    s.city = 4;
    put(s, k);
    showHub(g.game());
    g.click(hub.forge);
}

// An amount typed into a box and laid aside with its button.
struct Lay {
    const char* box;
    const char* button;
    int32_t amount;  // 0: this one is left alone
};

// Amounts of 0 are skipped rather than typed, because laying aside 0 puts up a message box, and
// the weapon tests expect none.
void layAside(TestGame& g, std::initializer_list<Lay> lays) {
    for (const auto& l : lays)
        if (l.amount > 0) {
            g.type(l.box, std::to_string(l.amount));
            g.click(l.button);
        }
}

// What the log holds when the forge opens.
Lines opening(int32_t damage) { return {"Weapon: Basic Sword", "Damage: " + std::to_string(damage)}; }

// With stocks {5, 4, 3, 2, 1, 6}, the ores line shows 5 ore, 4 coal and 3 gempowder, and the
// status line shows 2 iron, 1 steel and 6 gems. The amount boxes start at 1, and the name box
// holds a prompt.
TEST(ForgeScreen, ReplacesTheHubOverTheForgesPictureAndBackRestoresIt) {
    TestGame g;
    toForge(g, 8, 70, {5, 4, 3, 2, 1, 6});
    for (auto* n : kForgeControls) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    // The hub's summary and bag are emptied, not only hidden, while the forge is open.
    EXPECT_TRUE(g.lines(hub.heroSummary).empty());
    EXPECT_TRUE(g.lines(hub.bag).empty());
    EXPECT_EQ(g.ui().picture(menu.background), "forge.bmp");
    EXPECT_EQ(g.caption(forge.status), "Your weapon: Basic Sword  Iron: 2  Steel: 1  Gems: 6");
    EXPECT_EQ(g.caption(forge.weaponToImprove), "Improve: Basic Sword");
    EXPECT_EQ(g.caption(forge.ores), "Iron ore: 5  Coal: 4  Gempowder: 3");
    EXPECT_EQ(g.lines(forge.log), opening(70));
    for (auto* e : {forge.ironAmount, forge.steelAmount, forge.gemAmount}) EXPECT_EQ(g.ui().text(e), "1") << e;
    EXPECT_EQ(g.ui().text(forge.newWeaponName), "Enter new weaponname!");

    g.click(forge.back);
    for (auto* n : kForgeControls) EXPECT_FALSE(g.shown(n)) << n;
    // Leaving empties the log as well as hiding the forge's controls.
    EXPECT_TRUE(g.lines(forge.log).empty());
    for (auto* n : {hub.travel, hub.shop, hub.mine, hub.forge, hub.portraitFrame, hub.heroSummary, hub.bag})
        EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_NE(g.ui().picture(menu.background), "forge.bmp");

    // A second visit starts with a fresh log.
    g.click(hub.forge);
    EXPECT_EQ(g.lines(forge.log), opening(70));
}

// The boxes for the amounts lie over the middle of their "Add" buttons, in
// the gap the blanks of the caption leave, and come later in the description
// so that the real window stacks them on top.
TEST(ForgeScreen, EachAmountBoxLiesOverItsButton) {
    struct Pair {
        const char* box;
        const char* button;
    };
    for (auto [box, button] : {Pair{forge.ironAmount, forge.layAsideIron}, Pair{forge.steelAmount, forge.layAsideSteel}, Pair{forge.gemAmount, forge.layAsideGems}}) {
        SCOPED_TRACE(box);
        TestGame g;
        const ControlSpec& e = *g.ui().control(box).spec;
        const ControlSpec& b = *g.ui().control(button).spec;
        EXPECT_GE(e.left, b.left);
        EXPECT_LE(e.left + e.width, b.left + b.width);
        EXPECT_GE(e.top, b.top);
        EXPECT_LE(e.top + e.height, b.top + b.height);
        EXPECT_GT(g.ui().id(box), g.ui().id(button)) << "the box must be stacked over the button";
        const std::string caption = b.caption;
        EXPECT_EQ(caption.substr(0, 3), "Add");
        EXPECT_EQ(caption.find_first_not_of(' ', 3), 35u) << "Add, 32 blanks, then the mineral";
    }
}

// "Mute" and "Save" stay on every screen, and the forge's status line reaches
// under them: they must be stacked over it, and over anything else that
// reaches there, or the status line would swallow their clicks.
TEST(ForgeScreen, LeavesMuteAndSaveOnTop) {
    TestGame g;
    const Window& ui = g.ui();
    for (auto* top : {always.mute, always.save}) {
        SCOPED_TRACE(top);
        const ControlSpec& t = *ui.control(top).spec;
        // Walks every control by id. Ids give the stacking order, so any control overlapping Mute
        // or Save must have a lower id and lie beneath it.
        for (ControlId i = 0; i < ui.count(); ++i) {
            const ControlSpec& c = *ui.control(i).spec;
            // Timers, controls with a parent and the control itself are left out of the check.
            if (c.kind == Kind::Timer || *c.parent || c.name == std::string_view(top)) continue;
            // Two rectangles overlap when each starts before the other ends on both axes; edges
            // that only touch do not count.
            const bool overlaps = c.left < t.left + t.width && t.left < c.left + c.width && c.top < t.top + t.height &&
                                  t.top < c.top + c.height;
            if (overlaps) {
                EXPECT_LT(i, ui.id(top)) << c.name << " would lie over it";
            }
        }
    }
}

struct MantleCase {
    const char* name;
    int32_t level, damage;
    Stocks before;
    const char* button;
    int32_t damageAfter;
    Stocks after;
    Lines log;  // the whole log after the click
};

// A mantle adds 60 damage for iron, 150 for steel and 350 for a gem, and uses one of that mineral.
// The level is checked first: level 3 lets iron reach 150 exactly (90 + 60) but not 170 (110 +
// 60), and level 4 lets a gem reach 400 (50 + 350) but not 401. A mantle made replaces the log
// with two lines; a refusal adds one line after the opening.
TEST(Mantles, AddToTheWeaponWithinTheLevelsLimitLevelFirst) {
    const Stocks one{0, 0, 0, 1, 1, 1};
    const Lines ironMade = {"New iron mantle created", "Damage increased by 60"};
    const Lines steelMade = {"New steel mantle created", "Damage increased by 150"};
    const Lines gemMade = {"New gem mantle created", "Damage increased by 350"};
    // At the top level the damage itself stops at 2147483647: iron from kTop - 60 reaches it
    // exactly, while steel or a gem from kTop - 100 would pass it and gets the level message. A
    // damage below zero is raised, not refused: -2 000 000 000 + 60 gives -1 999 999 940.
    const MantleCase cases[] = {
        {"iron at level 1 with damage 50", 1, 50, one, forge.addIronMantle, 50, one, plus(opening(50), kLevelTooLow)},
        {"the level message comes before the mineral one", 1, 50, {}, forge.addIronMantle, 50, {},
         plus(opening(50), kLevelTooLow)},
        {"iron at level 3 with damage 50", 3, 50, {0, 0, 0, 2, 0, 0}, forge.addIronMantle, 110, {0, 0, 0, 1, 0, 0},
         ironMade},
        {"a second iron at level 3", 3, 110, one, forge.addIronMantle, 110, one, plus(opening(110), kLevelTooLow)},
        {"iron up to the limit exactly", 3, 90, one, forge.addIronMantle, 150, {0, 0, 0, 0, 1, 1}, ironMade},
        {"iron allowed but none owned", 3, 50, {0, 0, 0, 0, 4, 4}, forge.addIronMantle, 50, {0, 0, 0, 0, 4, 4},
         plus(opening(50), {"Not enough resources"})},
        {"steel at level 3 with damage 50", 3, 50, one, forge.addSteelMantle, 200, {0, 0, 0, 1, 0, 1}, steelMade},
        {"steel at level 2 with damage 50", 2, 50, one, forge.addSteelMantle, 50, one, plus(opening(50), kLevelTooLow)},
        {"steel up to the limit exactly", 4, 150, one, forge.addSteelMantle, 300, {0, 0, 0, 1, 0, 1}, steelMade},
        {"steel allowed but none owned", 3, 50, {}, forge.addSteelMantle, 50, {}, plus(opening(50), {"Not enough resources"})},
        {"a gem up to the limit exactly", 4, 50, one, forge.addGemMantle, 400, {0, 0, 0, 1, 1, 0}, gemMade},
        {"a gem one past the limit", 4, 51, one, forge.addGemMantle, 51, one, plus(opening(51), kLevelTooLow)},
        {"a gem allowed but none owned", 9, 50, {}, forge.addGemMantle, 50, {}, plus(opening(50), {"Not enough resources"})},
        {"iron at the top level near the top damage", kTop, kTop - 100, one, forge.addIronMantle, kTop - 40,
         {0, 0, 0, 0, 1, 1}, ironMade},
        {"iron up to the top damage exactly", kTop, kTop - 60, one, forge.addIronMantle, kTop, {0, 0, 0, 0, 1, 1}, ironMade},
        {"steel past the top damage", kTop, kTop - 100, one, forge.addSteelMantle, kTop - 100, one,
         plus(opening(kTop - 100), kLevelTooLow)},
        {"a gem past the top damage", kTop, kTop - 100, one, forge.addGemMantle, kTop - 100, one,
         plus(opening(kTop - 100), kLevelTooLow)},
        {"iron on a weapon a save left below zero", 1, -2'000'000'000, one, forge.addIronMantle, -1'999'999'940,
         {0, 0, 0, 0, 1, 1}, ironMade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, c.level, c.damage, c.before);
        g.click(c.button);
        const State& s = g.state();
        EXPECT_EQ(s.hero.weaponDamage, c.damageAfter);
        EXPECT_EQ(stocksOf(s), c.after);
        EXPECT_EQ(g.lines(forge.log), c.log);
        EXPECT_EQ(g.caption(forge.status), status("Basic Sword", c.after));
        EXPECT_EQ(s.hero.weapon, "Basic Sword");
        // Mantles never put up a message box; every outcome goes to the log.
        EXPECT_TRUE(g.messages().empty());
    }
}

struct RefineCase {
    const char* name;
    const char* button;
    Stocks before, after;
    Lines added;  // to the log
};

// Each click refines one unit: 2 ore into an iron, 2 ore and 1 coal into a steel, or 2 gempowder
// into a gem. Nothing is taken when any need is short. A success adds nothing to the log, and a
// refusal adds one line. A stock at 2147483647 refuses, so from {3, 0, 0, kTop - 1, ...} one click
// leaves 1 ore and iron at kTop exactly.
TEST(Refining, TakesExactlyTheRecipesNeedsOrNothing) {
    const RefineCase cases[] = {
        {"iron from two ores", forge.refineIron, {2, 1, 2, 0, 0, 0}, {0, 1, 2, 1, 0, 0}, {}},
        {"iron from one ore", forge.refineIron, {1, 1, 2, 0, 0, 0}, {1, 1, 2, 0, 0, 0}, {"Not enough resources!"}},
        {"steel from two ores and a coal", forge.refineSteel, {2, 1, 2, 0, 0, 0}, {0, 0, 2, 0, 1, 0}, {}},
        {"steel without coal", forge.refineSteel, {5, 0, 2, 0, 0, 0}, {5, 0, 2, 0, 0, 0}, {"Not enough resources!"}},
        {"steel from one ore", forge.refineSteel, {1, 5, 2, 0, 0, 0}, {1, 5, 2, 0, 0, 0}, {"Not enough resources!"}},
        {"a gem from two gempowders", forge.refineGem, {2, 1, 2, 0, 0, 3}, {2, 1, 0, 0, 0, 4}, {}},
        {"a gem from one gempowder", forge.refineGem, {2, 1, 1, 0, 0, 0}, {2, 1, 1, 0, 0, 0}, {"Not enough resources!"}},
        {"iron to the top exactly", forge.refineIron, {3, 0, 0, kTop - 1, 0, 0}, {1, 0, 0, kTop, 0, 0}, {}},
        {"iron past the top", forge.refineIron, {3, 0, 0, kTop, 0, 0}, {3, 0, 0, kTop, 0, 0},
         {"You cannot keep more than 2147483647 iron."}},
        {"steel past the top", forge.refineSteel, {3, 1, 0, 0, kTop, 0}, {3, 1, 0, 0, kTop, 0},
         {"You cannot keep more than 2147483647 steel."}},
        {"a gem past the top", forge.refineGem, {0, 0, 2, 0, 0, kTop}, {0, 0, 2, 0, 0, kTop},
         {"You cannot keep more than 2147483647 gems."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, 5, 50, c.before);
        g.click(c.button);
        EXPECT_EQ(stocksOf(g.state()), c.after);
        EXPECT_EQ(g.lines(forge.log), plus(opening(50), c.added));
        // The ores caption is refreshed after each click, not only when the forge opens.
        EXPECT_EQ(g.caption(forge.ores), ores(c.after));
        EXPECT_EQ(g.caption(forge.status), status("Basic Sword", c.after));
    }
}

struct SaleCase {
    const char* name;
    const char* button;
    Stocks before;
    int32_t gold;
    Stocks after;
    int32_t goldAfter;
    Lines log;  // the whole log after the sale
};

// One click sells one unit: iron for 30, steel for 60, a gem for 150 gold. A success replaces the
// log with one line, and with none owned nothing changes. A sale that would take the purse past
// 2147483647 is refused and the mineral kept: at kTop - 99 gold an iron (to kTop - 69) sells, but
// a gem (to kTop + 51) does not.
TEST(ForgeSales, PayForOneRefinedMineralAndNeverPastAFullPurse) {
    const Stocks some{0, 0, 0, 2, 2, 2};
    const Stocks none{7, 7, 7, 0, 0, 0};
    const std::string full = "Your purse cannot hold more than 2147483647 gold: the ";
    const SaleCase cases[] = {
        {"iron", forge.sellIron, some, 10, {0, 0, 0, 1, 2, 2}, 40, {"1 iron sold for 30 gold!"}},
        {"steel", forge.sellSteel, some, 10, {0, 0, 0, 2, 1, 2}, 70, {"1 steel sold for 60 gold!"}},
        {"a gem", forge.sellGem, some, 10, {0, 0, 0, 2, 2, 1}, 160, {"1 gem sold for 150 gold!"}},
        {"iron with none", forge.sellIron, none, 10, none, 10, opening(50)},
        {"steel with none", forge.sellSteel, none, 10, none, 10, opening(50)},
        {"a gem with none", forge.sellGem, none, 10, none, 10, opening(50)},
        {"iron at 2^31 - 100 gold", forge.sellIron, some, kTop - 99, {0, 0, 0, 1, 2, 2}, kTop - 69,
         {"1 iron sold for 30 gold!"}},
        {"a gem at 2^31 - 100 gold", forge.sellGem, some, kTop - 99, some, kTop - 99,
         plus(opening(50), {full + "gem stays with you."})},
        {"steel up to the top exactly", forge.sellSteel, some, kTop - 60, {0, 0, 0, 2, 1, 2}, kTop,
         {"1 steel sold for 60 gold!"}},
        {"iron at the top", forge.sellIron, some, kTop, some, kTop, plus(opening(50), {full + "iron stays with you."})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.state().gold = c.gold;
        toForge(g, 5, 50, c.before);
        g.click(c.button);
        EXPECT_EQ(g.state().gold, c.goldAfter);
        EXPECT_EQ(stocksOf(g.state()), c.after);
        EXPECT_EQ(g.lines(forge.log), c.log);
        EXPECT_EQ(g.caption(forge.status), status("Basic Sword", c.after));
    }
}

struct LayAsideCase {
    const char* name;
    const char* box;
    const char* button;
    std::string typed;
    int32_t laidBefore;  // of the mineral the button lays aside
    int32_t stockAfter, laidAfter;
    Lines added;         // to the log
    Lines messages;      // message boxes
};

// Text that is not a whole number, or a number below 1, is refused in a message box and leaves the
// log alone. Owning less than typed, or a laid-aside count that would pass 2147483647, is refused
// in the log. Blanks around the number are ignored, and an accepted amount moves from the hero's
// stock to the forge's counter.
TEST(LayingAside, TakesAWholeAmountOfOneOrMoreThatIsOwned) {
    // Ends the message for a number beyond 32 bits, which is called too large rather than not a
    // whole number.
    const std::string tooLarge = "\" is too large: you can lay aside at most 2147483647.";
    const LayAsideCase cases[] = {
        {"letters", forge.ironAmount, forge.layAsideIron, "abc", 0, 2, 0, {}, {"\"abc\" is not a whole number."}},
        {"an empty box", forge.ironAmount, forge.layAsideIron, "", 0, 2, 0, {}, {"\"\" is not a whole number."}},
        {"a fraction", forge.ironAmount, forge.layAsideIron, "1.5", 0, 2, 0, {}, {"\"1.5\" is not a whole number."}},
        {"a negative amount", forge.ironAmount, forge.layAsideIron, "-1", 0, 2, 0, {},
         {"\"-1\" is no amount to lay aside: type 1 or more."}},
        {"nothing", forge.ironAmount, forge.layAsideIron, "0", 0, 2, 0, {}, {"\"0\" is no amount to lay aside: type 1 or more."}},
        {"beyond 32 bits", forge.ironAmount, forge.layAsideIron, "99999999999", 0, 2, 0, {}, {"\"99999999999" + tooLarge}},
        {"far below zero", forge.ironAmount, forge.layAsideIron, "-99999999999", 0, 2, 0, {},
         {"\"-99999999999\" is no amount to lay aside: type 1 or more."}},
        {"3 of 2 owned", forge.ironAmount, forge.layAsideIron, "3", 0, 2, 0, {"Not enough resources"}, {}},
        {"all owned", forge.ironAmount, forge.layAsideIron, "2", 0, 0, 2, {"Iron added as an ingredient"}, {}},
        {"one with blanks around it", forge.ironAmount, forge.layAsideIron, " 1 ", 0, 1, 1, {"Iron added as an ingredient"}, {}},
        {"one more to those already laid aside", forge.ironAmount, forge.layAsideIron, "1", 5, 1, 6,
         {"Iron added as an ingredient"}, {}},
        {"past the most that can be laid aside", forge.ironAmount, forge.layAsideIron, "2", kTop - 1, 2, kTop - 1,
         {"You cannot lay aside more than 2147483647 iron."}, {}},
        {"steel", forge.steelAmount, forge.layAsideSteel, "2", 0, 0, 2, {"Steel added as an ingredient"}, {}},
        {"3 of 2 steel owned", forge.steelAmount, forge.layAsideSteel, "3", 0, 2, 0, {"Not enough resources"}, {}},
        {"letters for steel", forge.steelAmount, forge.layAsideSteel, "x", 0, 2, 0, {}, {"\"x\" is not a whole number."}},
        {"gems", forge.gemAmount, forge.layAsideGems, "1", 0, 1, 1, {"Gems added as an ingredient"}, {}},
        {"3 of 2 gems owned", forge.gemAmount, forge.layAsideGems, "3", 0, 2, 0, {"Not enough resources"}, {}},
        {"no gems", forge.gemAmount, forge.layAsideGems, "0", 0, 2, 0, {}, {"\"0\" is no amount to lay aside: type 1 or more."}},
    };
    // Member pointers pick one mineral's stock in Hero and its laid-aside counter in Forge, so one
    // loop body serves all three buttons.
    struct Mineral {
        int32_t Hero::*stock;
        int32_t Forge::*laid;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, 5, 50, {0, 0, 0, 2, 2, 2});
        // The names are compared as std::string because comparing two const char* would compare
        // addresses, not text.
        const Mineral m = std::string(c.button) == forge.layAsideIron   ? Mineral{&Hero::iron, &Forge::ironAdded}
                          : std::string(c.button) == forge.layAsideSteel ? Mineral{&Hero::steel, &Forge::steelAdded}
                                                                 : Mineral{&Hero::gems, &Forge::gemsAdded};
        State& s = g.state();
        // The counter is set directly so the cases can add to an earlier amount and reach the cap:
        // kTop - 1 plus 2 is refused.
        s.forge.*m.laid = c.laidBefore;
        // A copy taken before typing; the two minerals the button does not touch are compared
        // against it afterwards.
        const State old = s;
        g.type(c.box, c.typed);
        g.click(c.button);
        EXPECT_EQ(s.hero.*m.stock, c.stockAfter);
        EXPECT_EQ(s.forge.*m.laid, c.laidAfter);
        EXPECT_EQ(g.lines(forge.log), plus(opening(50), c.added));
        EXPECT_EQ(g.messages(), c.messages);
        // The other minerals and their counters stay as they were.
        for (auto [stock, laid] : {Mineral{&Hero::iron, &Forge::ironAdded},
                                   Mineral{&Hero::steel, &Forge::steelAdded},
                                   Mineral{&Hero::gems, &Forge::gemsAdded}})
            if (stock != m.stock) {
                EXPECT_EQ(s.hero.*stock, old.hero.*stock);
                EXPECT_EQ(s.forge.*laid, old.forge.*laid);
            }
        EXPECT_EQ(g.caption(forge.status), status("Basic Sword", stocksOf(s)));
    }
}

// Minerals laid aside through the boxes, then a name, "Show Value" and
// "Create!".
struct WeaponCase {
    const char* name;
    int32_t level;
    int32_t iron, steel, gems;  // laid aside
    std::string damage;         // shown by "Show Value"
    std::string limit;          // shown by "Show Value"
    bool made;
};

// Show Value lists the new weapon's damage and the level's limit without forging anything. Create
// forges only when the damage is within both that limit and 2147483647, then sets the counters to
// 0 and the log to the new weapon's two lines. In every row the damage is 50 per iron, 150 per
// steel and 300 per gem, and the limit is 60 times the level.
TEST(NewWeapon, IsAsStrongAsItsIngredientsWithinTheLevelsLimit) {
    // At the top level the limit, 2147483647 × 60 = 128849018820, goes beyond 32 bits, so the
    // damage cap is what refuses. 42949672 iron make 2147483600 and are forged, one more makes
    // 2147483650 and is refused, and 7158279 gems make 2147483700 and are refused.
    const WeaponCase cases[] = {
        {"two iron at level 2", 2, 2, 0, 0, "100", "120", true},
        {"one steel at level 2", 2, 0, 1, 0, "150", "120", false},
        {"iron, steel and a gem at level 9", 9, 1, 1, 1, "500", "540", true},
        {"a gem at the limit of level 5", 5, 0, 0, 1, "300", "300", true},
        {"one steel and four iron at level 5", 5, 4, 1, 0, "350", "300", false},
        {"nothing laid aside", 3, 0, 0, 0, "0", "180", true},
        {"42 949 672 iron at the top level", kTop, 42'949'672, 0, 0, "2147483600", "128849018820", true},
        {"42 949 673 iron at the top level", kTop, 42'949'673, 0, 0, "2147483650", "128849018820", false},
        {"gems past 32 bits at the top level", kTop, 0, 0, 7'158'279, "2147483700", "128849018820", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        // Each stock holds one more than will be laid aside, so exactly one of each is left
        // whether or not the weapon is made.
        toForge(g, c.level, 80, {0, 0, 0, c.iron + 1, c.steel + 1, c.gems + 1});
        State& s = g.state();
        layAside(g, {{forge.ironAmount, forge.layAsideIron, c.iron}, {forge.steelAmount, forge.layAsideSteel, c.steel}, {forge.gemAmount, forge.layAsideGems, c.gems}});
        // ASSERT ends the case if laying aside failed, since the checks after it would then mean
        // nothing.
        ASSERT_EQ(s.forge.ironAdded, c.iron);
        ASSERT_EQ(s.forge.steelAdded, c.steel);
        ASSERT_EQ(s.forge.gemsAdded, c.gems);
        g.type(forge.newWeaponName, "Moonfang");

        g.click(forge.showValue);
        EXPECT_EQ(g.lines(forge.log), (Lines{"Weapon: Basic Sword", "Damage: 80", "New weapon: Moonfang",
                                               "New weapon damage: " + c.damage,
                                               "Max. damage for your level: " + c.limit}));
        EXPECT_EQ(s.forge.weaponName, "Moonfang");
        EXPECT_EQ(s.hero.weapon, "Basic Sword") << "showing the value forges nothing";

        g.click(forge.create);
        if (c.made) {
            EXPECT_EQ(s.hero.weapon, "Moonfang");
            EXPECT_EQ(std::to_string(s.hero.weaponDamage), c.damage);
            EXPECT_EQ(s.forge.ironAdded, 0);
            EXPECT_EQ(s.forge.steelAdded, 0);
            EXPECT_EQ(s.forge.gemsAdded, 0);
            EXPECT_EQ(g.lines(forge.log), (Lines{"Weapon: Moonfang", "Damage: " + c.damage}));
            EXPECT_EQ(g.caption(forge.weaponToImprove), "Improve: Moonfang");
        } else {
            EXPECT_EQ(s.hero.weapon, "Basic Sword");
            EXPECT_EQ(s.hero.weaponDamage, 80);
            EXPECT_EQ(s.forge.ironAdded, c.iron) << "still laid aside";
            EXPECT_EQ(s.forge.steelAdded, c.steel);
            EXPECT_EQ(s.forge.gemsAdded, c.gems);
            // A refusal keeps the old weapon and leaves the ingredients laid aside.
            EXPECT_EQ(g.lines(forge.log), kTooStrong);
            EXPECT_EQ(g.caption(forge.weaponToImprove), "Improve: Basic Sword");
        }
        // What was not laid aside stays in the stock either way.
        EXPECT_EQ(stocksOf(s), (Stocks{0, 0, 0, 1, 1, 1}));
        EXPECT_EQ(g.caption(forge.status), status(s.hero.weapon, stocksOf(s)));
        EXPECT_TRUE(g.messages().empty());
    }
}

// Level 2 allows 120, so two iron (100) are forged into Moonfang.
TEST(NewWeapon, AtLevelTwoIsForgedFromTwoIronAndShownOnTheHub) {
    TestGame g;
    toForge(g, 2, 80, {0, 0, 0, 2, 1, 0});
    State& s = g.state();
    g.type(forge.ironAmount, "2");
    g.click(forge.layAsideIron);
    g.type(forge.newWeaponName, "Moonfang");
    g.click(forge.create);
    ASSERT_EQ(s.hero.weaponDamage, 100);

    // One steel makes 150, past the 120 of level 2: refused, and it stays
    // laid aside until "Back" returns it.
    g.type(forge.steelAmount, "1");
    g.click(forge.layAsideSteel);
    g.type(forge.newWeaponName, "Sunspike");
    g.click(forge.create);
    EXPECT_EQ(g.lines(forge.log), kTooStrong);
    EXPECT_EQ(s.forge.steelAdded, 1);
    // The refused steel is neither returned nor spent: the forge's counter holds it while the
    // hero's stock is 0.
    EXPECT_EQ(s.hero.steel, 0);
    EXPECT_EQ(s.hero.weapon, "Moonfang");

    g.click(forge.back);
    EXPECT_EQ(s.hero.steel, 1);
    EXPECT_EQ(s.forge.steelAdded, 0);
    EXPECT_EQ(s.hero.iron, 0) << "the forged iron is used up";
    const auto& summary = g.lines(hub.heroSummary);
    EXPECT_NE(std::find(summary.begin(), summary.end(), "Weapon: Moonfang"), summary.end());
    EXPECT_EQ(s.hero.weaponDamage, 100) << "the hub keeps the weapon's damage";
}

// With nothing laid aside Create still forges: it replaces the old weapon with one of damage 0 and
// takes no minerals, though level 10 would allow more.
TEST(NewWeapon, CreatedWithNothingLaidAsideHasNoDamageAndTheOldWeaponIsGone) {
    TestGame g;
    toForge(g, 10, 300, {0, 0, 0, 4, 4, 4});
    g.type(forge.newWeaponName, "Twig");
    g.click(forge.create);
    EXPECT_EQ(g.state().hero.weapon, "Twig");
    EXPECT_EQ(g.state().hero.weaponDamage, 0);
    EXPECT_EQ(stocksOf(g.state()), (Stocks{0, 0, 0, 4, 4, 4}));
    EXPECT_EQ(g.lines(forge.log), (Lines{"Weapon: Twig", "Damage: 0"}));
}

struct ReturnCase {
    const char* name;
    // How the case leaves the laid-aside state: Reset stays in the forge, and Back goes to the
    // hub. Both must return the minerals.
    std::function<void(TestGame&)> leave;
    bool onHub;
};

TEST(LaidAsideMinerals, ReturnToTheStockOnResetAndOnBack) {
    const ReturnCase cases[] = {
        {"Reset", [](TestGame& g) { g.click(forge.resetIngredients); }, false},
        {"Back", [](TestGame& g) { g.click(forge.back); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, 5, 50, {0, 0, 0, 3, 4, 5});
        layAside(g, {{forge.ironAmount, forge.layAsideIron, 2}, {forge.steelAmount, forge.layAsideSteel, 4}, {forge.gemAmount, forge.layAsideGems, 1}});
        // Laying aside 2 of 3 iron, all 4 steel and 1 of 5 gems leaves {1, 0, 4}; leaving must
        // bring back {3, 4, 5}.
        ASSERT_EQ(stocksOf(g.state()), (Stocks{0, 0, 0, 1, 0, 4}));
        c.leave(g);
        const State& s = g.state();
        EXPECT_EQ(stocksOf(s), (Stocks{0, 0, 0, 3, 4, 5}));
        EXPECT_EQ(s.forge.ironAdded, 0);
        EXPECT_EQ(s.forge.steelAdded, 0);
        EXPECT_EQ(s.forge.gemsAdded, 0);
        EXPECT_EQ(g.caption(forge.status), status("Basic Sword", stocksOf(s)));
        EXPECT_EQ(g.shown(hub.travel), c.onHub);
        // Reset keeps the forge open, so its own button is still shown, while Back hides it.
        EXPECT_EQ(g.shown(forge.resetIngredients), !c.onHub);
    }
}

// Returning stops at 2147483647: with iron set to kTop - 2, Reset gives back only 2 of the 5 laid
// aside, and the other 3 stay laid aside.
TEST(LaidAsideMinerals, ThatTheStockCannotHoldStayLaidAside) {
    TestGame g;
    toForge(g, 5, 50, {0, 0, 0, 5, 0, 0});
    g.type(forge.ironAmount, "5");
    g.click(forge.layAsideIron);
    g.state().hero.iron = kTop - 2;  // refined up to near the top meanwhile
    g.click(forge.resetIngredients);
    EXPECT_EQ(g.state().hero.iron, kTop);
    EXPECT_EQ(g.state().forge.ironAdded, 3);
}

}  // namespace
}  // namespace mv::test
