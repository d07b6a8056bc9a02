#include <algorithm>
#include <functional>

#include "crafting/crafting.h"
#include "harness.h"
#include "screens/screens.h"

namespace mv::test {
namespace {

constexpr int32_t kTop = INT32_MAX;

const char* const kForgeControls[] = {
    "Button107", "Button108", "Button109", "Button110", "Button111", "Button112", "Button113",
    "Button114", "Button115", "Button116", "Button117", "Button118", "Button119", "Button217",
    "Button218", "Button219", "Edit10",    "Edit11",    "Edit12",    "Edit13",    "Panel6",
    "Panel7",    "Panel8",    "Panel9",    "Panel10",   "ListBox20"};

using Lines = std::vector<std::string>;

const Lines kLevelTooLow = {"You need a higher level", "in order to further increase", "damage!"};
const Lines kTooStrong = {"Could not create weapon:", "The damage of this weapon", "is to high! Remove some",
                          "ingredients!"};

// The stocks a case starts from.
struct Stocks {
    int32_t ore = 0, coal = 0, gempowder = 0, iron = 0, steel = 0, gems = 0;
};

void put(State& s, const Stocks& k) {
    s.IRONORE = k.ore;
    s.COAL = k.coal;
    s.GEMPOWDER = k.gempowder;
    s.IRONS = k.iron;
    s.STEEL = k.steel;
    s.GEMS = k.gems;
}

Stocks stocksOf(const State& s) { return {s.IRONORE, s.COAL, s.GEMPOWDER, s.IRONS, s.STEEL, s.GEMS}; }

bool operator==(const Stocks& a, const Stocks& b) {
    return a.ore == b.ore && a.coal == b.coal && a.gempowder == b.gempowder && a.iron == b.iron &&
           a.steel == b.steel && a.gems == b.gems;
}

std::ostream& operator<<(std::ostream& o, const Stocks& k) {
    return o << "ore " << k.ore << ", coal " << k.coal << ", gempowder " << k.gempowder << ", iron " << k.iron
             << ", steel " << k.steel << ", gems " << k.gems;
}

std::string status(const std::string& weapon, const Stocks& k) {
    return "Your weapon: " + weapon + "  Iron: " + std::to_string(k.iron) + "  Steel: " + std::to_string(k.steel) +
           "  Gems: " + std::to_string(k.gems);
}

std::string ores(const Stocks& k) {
    return "Iron ore: " + std::to_string(k.ore) + "  Coal: " + std::to_string(k.coal) +
           "  Gempowder: " + std::to_string(k.gempowder);
}

Lines plus(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A hero of this level and weapon damage with these stocks, in the forge of
// Steamcloud, entered from the hub.
void toForge(TestGame& g, int32_t level, int32_t damage, const Stocks& k = {}) {
    g.putHero();
    State& s = g.state();
    s.LEVEL = level;
    s.WEAPONDAMAGE = damage;
    s.STADT = 4;
    put(s, k);
    INIT(g.game());
    g.click("Button106");
}

// An amount typed into a box and laid aside with its button.
struct Lay {
    const char* box;
    const char* button;
    int32_t amount;  // 0: this one is left alone
};

void layAside(TestGame& g, std::initializer_list<Lay> lays) {
    for (const auto& l : lays)
        if (l.amount > 0) {
            g.type(l.box, std::to_string(l.amount));
            g.click(l.button);
        }
}

// What the log holds when the forge opens.
Lines opening(int32_t damage) { return {"Weapon: Basic Sword", "Damage: " + std::to_string(damage)}; }

TEST(ForgeScreen, ReplacesTheHubOverTheForgesPictureAndBackRestoresIt) {
    TestGame g;
    toForge(g, 8, 70, {5, 4, 3, 2, 1, 6});
    for (auto* n : kForgeControls) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {"Panel21", "ListBox1", "ListBox4"}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.lines("ListBox1").empty());
    EXPECT_TRUE(g.lines("ListBox4").empty());
    EXPECT_EQ(g.ui().picture("Image1"), "forge.bmp");
    EXPECT_EQ(g.caption("Panel10"), "Your weapon: Basic Sword  Iron: 2  Steel: 1  Gems: 6");
    EXPECT_EQ(g.caption("Panel6"), "Improve: Basic Sword");
    EXPECT_EQ(g.caption("Panel8"), "Iron ore: 5  Coal: 4  Gempowder: 3");
    EXPECT_EQ(g.lines("ListBox20"), opening(70));
    for (auto* e : {"Edit10", "Edit11", "Edit12"}) EXPECT_EQ(g.ui().text(e), "1") << e;
    EXPECT_EQ(g.ui().text("Edit13"), "Enter new weaponname!");

    g.click("Button118");
    for (auto* n : kForgeControls) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.lines("ListBox20").empty());
    for (auto* n : {"Button46", "Button48", "Button99", "Button106", "Panel21", "ListBox1", "ListBox4"})
        EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_NE(g.ui().picture("Image1"), "forge.bmp");

    // A second visit starts with a fresh log.
    g.click("Button106");
    EXPECT_EQ(g.lines("ListBox20"), opening(70));
}

// The boxes for the amounts lie over the middle of their "Add" buttons, in
// the gap the blanks of the caption leave, and come later in the description
// so that the real window stacks them on top.
TEST(ForgeScreen, EachAmountBoxLiesOverItsButton) {
    struct Pair {
        const char* box;
        const char* button;
    };
    for (auto [box, button] : {Pair{"Edit10", "Button113"}, Pair{"Edit11", "Button114"}, Pair{"Edit12", "Button115"}}) {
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
    for (auto* top : {"Button159", "Button67"}) {
        SCOPED_TRACE(top);
        const ControlSpec& t = *ui.control(top).spec;
        for (ControlId i = 0; i < ui.count(); ++i) {
            const ControlSpec& c = *ui.control(i).spec;
            if (c.kind == Kind::Timer || *c.parent || c.name == std::string_view(top)) continue;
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

TEST(Mantles, AddToTheWeaponWithinTheLevelsLimitLevelFirst) {
    const Stocks one{0, 0, 0, 1, 1, 1};
    const Lines ironMade = {"New iron mantle created", "Damage increased by 60"};
    const Lines steelMade = {"New steel mantle created", "Damage increased by 150"};
    const Lines gemMade = {"New gem mantle created", "Damage increased by 350"};
    const MantleCase cases[] = {
        {"iron at level 1 with damage 50", 1, 50, one, "Button107", 50, one, plus(opening(50), kLevelTooLow)},
        {"the level message comes before the mineral one", 1, 50, {}, "Button107", 50, {},
         plus(opening(50), kLevelTooLow)},
        {"iron at level 3 with damage 50", 3, 50, {0, 0, 0, 2, 0, 0}, "Button107", 110, {0, 0, 0, 1, 0, 0},
         ironMade},
        {"a second iron at level 3", 3, 110, one, "Button107", 110, one, plus(opening(110), kLevelTooLow)},
        {"iron up to the limit exactly", 3, 90, one, "Button107", 150, {0, 0, 0, 0, 1, 1}, ironMade},
        {"iron allowed but none owned", 3, 50, {0, 0, 0, 0, 4, 4}, "Button107", 50, {0, 0, 0, 0, 4, 4},
         plus(opening(50), {"Not enough resources"})},
        {"steel at level 3 with damage 50", 3, 50, one, "Button111", 200, {0, 0, 0, 1, 0, 1}, steelMade},
        {"steel at level 2 with damage 50", 2, 50, one, "Button111", 50, one, plus(opening(50), kLevelTooLow)},
        {"steel up to the limit exactly", 4, 150, one, "Button111", 300, {0, 0, 0, 1, 0, 1}, steelMade},
        {"steel allowed but none owned", 3, 50, {}, "Button111", 50, {}, plus(opening(50), {"Not enough resources"})},
        {"a gem up to the limit exactly", 4, 50, one, "Button112", 400, {0, 0, 0, 1, 1, 0}, gemMade},
        {"a gem one past the limit", 4, 51, one, "Button112", 51, one, plus(opening(51), kLevelTooLow)},
        {"a gem allowed but none owned", 9, 50, {}, "Button112", 50, {}, plus(opening(50), {"Not enough resources"})},
        {"iron at the top level near the top damage", kTop, kTop - 100, one, "Button107", kTop - 40,
         {0, 0, 0, 0, 1, 1}, ironMade},
        {"iron up to the top damage exactly", kTop, kTop - 60, one, "Button107", kTop, {0, 0, 0, 0, 1, 1}, ironMade},
        {"steel past the top damage", kTop, kTop - 100, one, "Button111", kTop - 100, one,
         plus(opening(kTop - 100), kLevelTooLow)},
        {"a gem past the top damage", kTop, kTop - 100, one, "Button112", kTop - 100, one,
         plus(opening(kTop - 100), kLevelTooLow)},
        {"iron on a weapon a save left below zero", 1, -2'000'000'000, one, "Button107", -1'999'999'940,
         {0, 0, 0, 0, 1, 1}, ironMade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, c.level, c.damage, c.before);
        g.click(c.button);
        const State& s = g.state();
        EXPECT_EQ(s.WEAPONDAMAGE, c.damageAfter);
        EXPECT_EQ(stocksOf(s), c.after);
        EXPECT_EQ(g.lines("ListBox20"), c.log);
        EXPECT_EQ(g.caption("Panel10"), status("Basic Sword", c.after));
        EXPECT_EQ(s.WEAPON, "Basic Sword");
        EXPECT_TRUE(g.messages().empty());
    }
}

struct RefineCase {
    const char* name;
    const char* button;
    Stocks before, after;
    Lines added;  // to the log
};

TEST(Refining, TakesExactlyTheRecipesNeedsOrNothing) {
    const RefineCase cases[] = {
        {"iron from two ores", "Button108", {2, 1, 2, 0, 0, 0}, {0, 1, 2, 1, 0, 0}, {}},
        {"iron from one ore", "Button108", {1, 1, 2, 0, 0, 0}, {1, 1, 2, 0, 0, 0}, {"Not enough resources!"}},
        {"steel from two ores and a coal", "Button109", {2, 1, 2, 0, 0, 0}, {0, 0, 2, 0, 1, 0}, {}},
        {"steel without coal", "Button109", {5, 0, 2, 0, 0, 0}, {5, 0, 2, 0, 0, 0}, {"Not enough resources!"}},
        {"steel from one ore", "Button109", {1, 5, 2, 0, 0, 0}, {1, 5, 2, 0, 0, 0}, {"Not enough resources!"}},
        {"a gem from two gempowders", "Button110", {2, 1, 2, 0, 0, 3}, {2, 1, 0, 0, 0, 4}, {}},
        {"a gem from one gempowder", "Button110", {2, 1, 1, 0, 0, 0}, {2, 1, 1, 0, 0, 0}, {"Not enough resources!"}},
        {"iron to the top exactly", "Button108", {3, 0, 0, kTop - 1, 0, 0}, {1, 0, 0, kTop, 0, 0}, {}},
        {"iron past the top", "Button108", {3, 0, 0, kTop, 0, 0}, {3, 0, 0, kTop, 0, 0},
         {"You cannot keep more than 2147483647 iron."}},
        {"steel past the top", "Button109", {3, 1, 0, 0, kTop, 0}, {3, 1, 0, 0, kTop, 0},
         {"You cannot keep more than 2147483647 steel."}},
        {"a gem past the top", "Button110", {0, 0, 2, 0, 0, kTop}, {0, 0, 2, 0, 0, kTop},
         {"You cannot keep more than 2147483647 gems."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, 5, 50, c.before);
        g.click(c.button);
        EXPECT_EQ(stocksOf(g.state()), c.after);
        EXPECT_EQ(g.lines("ListBox20"), plus(opening(50), c.added));
        EXPECT_EQ(g.caption("Panel8"), ores(c.after));
        EXPECT_EQ(g.caption("Panel10"), status("Basic Sword", c.after));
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

TEST(ForgeSales, PayForOneRefinedMineralAndNeverPastAFullPurse) {
    const Stocks some{0, 0, 0, 2, 2, 2};
    const Stocks none{7, 7, 7, 0, 0, 0};
    const std::string full = "Your purse cannot hold more than 2147483647 gold: the ";
    const SaleCase cases[] = {
        {"iron", "Button217", some, 10, {0, 0, 0, 1, 2, 2}, 40, {"1 iron sold for 30 gold!"}},
        {"steel", "Button218", some, 10, {0, 0, 0, 2, 1, 2}, 70, {"1 steel sold for 60 gold!"}},
        {"a gem", "Button219", some, 10, {0, 0, 0, 2, 2, 1}, 160, {"1 gem sold for 150 gold!"}},
        {"iron with none", "Button217", none, 10, none, 10, opening(50)},
        {"steel with none", "Button218", none, 10, none, 10, opening(50)},
        {"a gem with none", "Button219", none, 10, none, 10, opening(50)},
        {"iron at 2^31 - 100 gold", "Button217", some, kTop - 99, {0, 0, 0, 1, 2, 2}, kTop - 69,
         {"1 iron sold for 30 gold!"}},
        {"a gem at 2^31 - 100 gold", "Button219", some, kTop - 99, some, kTop - 99,
         plus(opening(50), {full + "gem stays with you."})},
        {"steel up to the top exactly", "Button218", some, kTop - 60, {0, 0, 0, 2, 1, 2}, kTop,
         {"1 steel sold for 60 gold!"}},
        {"iron at the top", "Button217", some, kTop, some, kTop, plus(opening(50), {full + "iron stays with you."})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.state().GOLD = c.gold;
        toForge(g, 5, 50, c.before);
        g.click(c.button);
        EXPECT_EQ(g.state().GOLD, c.goldAfter);
        EXPECT_EQ(stocksOf(g.state()), c.after);
        EXPECT_EQ(g.lines("ListBox20"), c.log);
        EXPECT_EQ(g.caption("Panel10"), status("Basic Sword", c.after));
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

TEST(LayingAside, TakesAWholeAmountOfOneOrMoreThatIsOwned) {
    const std::string tooLarge = "\" is too large: you can lay aside at most 2147483647.";
    const LayAsideCase cases[] = {
        {"letters", "Edit10", "Button113", "abc", 0, 2, 0, {}, {"\"abc\" is not a whole number."}},
        {"an empty box", "Edit10", "Button113", "", 0, 2, 0, {}, {"\"\" is not a whole number."}},
        {"a fraction", "Edit10", "Button113", "1.5", 0, 2, 0, {}, {"\"1.5\" is not a whole number."}},
        {"a negative amount", "Edit10", "Button113", "-1", 0, 2, 0, {},
         {"\"-1\" is no amount to lay aside: type 1 or more."}},
        {"nothing", "Edit10", "Button113", "0", 0, 2, 0, {}, {"\"0\" is no amount to lay aside: type 1 or more."}},
        {"beyond 32 bits", "Edit10", "Button113", "99999999999", 0, 2, 0, {}, {"\"99999999999" + tooLarge}},
        {"far below zero", "Edit10", "Button113", "-99999999999", 0, 2, 0, {},
         {"\"-99999999999\" is no amount to lay aside: type 1 or more."}},
        {"3 of 2 owned", "Edit10", "Button113", "3", 0, 2, 0, {"Not enough resources"}, {}},
        {"all owned", "Edit10", "Button113", "2", 0, 0, 2, {"Iron added as an ingredient"}, {}},
        {"one with blanks around it", "Edit10", "Button113", " 1 ", 0, 1, 1, {"Iron added as an ingredient"}, {}},
        {"one more to those already laid aside", "Edit10", "Button113", "1", 5, 1, 6,
         {"Iron added as an ingredient"}, {}},
        {"past the most that can be laid aside", "Edit10", "Button113", "2", kTop - 1, 2, kTop - 1,
         {"You cannot lay aside more than 2147483647 iron."}, {}},
        {"steel", "Edit11", "Button114", "2", 0, 0, 2, {"Steel added as an ingredient"}, {}},
        {"3 of 2 steel owned", "Edit11", "Button114", "3", 0, 2, 0, {"Not enough resources"}, {}},
        {"letters for steel", "Edit11", "Button114", "x", 0, 2, 0, {}, {"\"x\" is not a whole number."}},
        {"gems", "Edit12", "Button115", "1", 0, 1, 1, {"Gems added as an ingredient"}, {}},
        {"3 of 2 gems owned", "Edit12", "Button115", "3", 0, 2, 0, {"Not enough resources"}, {}},
        {"no gems", "Edit12", "Button115", "0", 0, 2, 0, {}, {"\"0\" is no amount to lay aside: type 1 or more."}},
    };
    struct Mineral {
        int32_t State::*stock;
        int32_t State::*laid;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, 5, 50, {0, 0, 0, 2, 2, 2});
        const Mineral m = std::string(c.button) == "Button113"   ? Mineral{&State::IRONS, &State::IRONNUMBER2}
                          : std::string(c.button) == "Button114" ? Mineral{&State::STEEL, &State::STEELNUMBER2}
                                                                 : Mineral{&State::GEMS, &State::GEMNUMBER2};
        State& s = g.state();
        s.*m.laid = c.laidBefore;
        const State old = s;
        g.type(c.box, c.typed);
        g.click(c.button);
        EXPECT_EQ(s.*m.stock, c.stockAfter);
        EXPECT_EQ(s.*m.laid, c.laidAfter);
        EXPECT_EQ(g.lines("ListBox20"), plus(opening(50), c.added));
        EXPECT_EQ(g.messages(), c.messages);
        // The other minerals and their counters stay as they were.
        for (auto [stock, laid] : {Mineral{&State::IRONS, &State::IRONNUMBER2},
                                   Mineral{&State::STEEL, &State::STEELNUMBER2},
                                   Mineral{&State::GEMS, &State::GEMNUMBER2}})
            if (stock != m.stock) {
                EXPECT_EQ(s.*stock, old.*stock);
                EXPECT_EQ(s.*laid, old.*laid);
            }
        EXPECT_EQ(g.caption("Panel10"), status("Basic Sword", stocksOf(s)));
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

TEST(NewWeapon, IsAsStrongAsItsIngredientsWithinTheLevelsLimit) {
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
        toForge(g, c.level, 80, {0, 0, 0, c.iron + 1, c.steel + 1, c.gems + 1});
        State& s = g.state();
        layAside(g, {{"Edit10", "Button113", c.iron}, {"Edit11", "Button114", c.steel}, {"Edit12", "Button115", c.gems}});
        ASSERT_EQ(s.IRONNUMBER2, c.iron);
        ASSERT_EQ(s.STEELNUMBER2, c.steel);
        ASSERT_EQ(s.GEMNUMBER2, c.gems);
        g.type("Edit13", "Moonfang");

        g.click("Button116");
        EXPECT_EQ(g.lines("ListBox20"), (Lines{"Weapon: Basic Sword", "Damage: 80", "New weapon: Moonfang",
                                               "New weapon damage: " + c.damage,
                                               "Max. damage for your level: " + c.limit}));
        EXPECT_EQ(s.NEWWEAPON, "Moonfang");
        EXPECT_EQ(s.WEAPON, "Basic Sword") << "showing the value forges nothing";

        g.click("Button117");
        if (c.made) {
            EXPECT_EQ(s.WEAPON, "Moonfang");
            EXPECT_EQ(std::to_string(s.WEAPONDAMAGE), c.damage);
            EXPECT_EQ(s.IRONNUMBER2, 0);
            EXPECT_EQ(s.STEELNUMBER2, 0);
            EXPECT_EQ(s.GEMNUMBER2, 0);
            EXPECT_EQ(g.lines("ListBox20"), (Lines{"Weapon: Moonfang", "Damage: " + c.damage}));
            EXPECT_EQ(g.caption("Panel6"), "Improve: Moonfang");
        } else {
            EXPECT_EQ(s.WEAPON, "Basic Sword");
            EXPECT_EQ(s.WEAPONDAMAGE, 80);
            EXPECT_EQ(s.IRONNUMBER2, c.iron) << "still laid aside";
            EXPECT_EQ(s.STEELNUMBER2, c.steel);
            EXPECT_EQ(s.GEMNUMBER2, c.gems);
            EXPECT_EQ(g.lines("ListBox20"), kTooStrong);
            EXPECT_EQ(g.caption("Panel6"), "Improve: Basic Sword");
        }
        // What was not laid aside stays in the stock either way.
        EXPECT_EQ(stocksOf(s), (Stocks{0, 0, 0, 1, 1, 1}));
        EXPECT_EQ(g.caption("Panel10"), status(s.WEAPON, stocksOf(s)));
        EXPECT_TRUE(g.messages().empty());
    }
}

TEST(NewWeapon, AtLevelTwoIsForgedFromTwoIronAndShownOnTheHub) {
    TestGame g;
    toForge(g, 2, 80, {0, 0, 0, 2, 1, 0});
    State& s = g.state();
    g.type("Edit10", "2");
    g.click("Button113");
    g.type("Edit13", "Moonfang");
    g.click("Button117");
    ASSERT_EQ(s.WEAPONDAMAGE, 100);

    // One steel makes 150, past the 120 of level 2: refused, and it stays
    // laid aside until "Back" returns it.
    g.type("Edit11", "1");
    g.click("Button114");
    g.type("Edit13", "Sunspike");
    g.click("Button117");
    EXPECT_EQ(g.lines("ListBox20"), kTooStrong);
    EXPECT_EQ(s.STEELNUMBER2, 1);
    EXPECT_EQ(s.STEEL, 0);
    EXPECT_EQ(s.WEAPON, "Moonfang");

    g.click("Button118");
    EXPECT_EQ(s.STEEL, 1);
    EXPECT_EQ(s.STEELNUMBER2, 0);
    EXPECT_EQ(s.IRONS, 0) << "the forged iron is used up";
    const auto& summary = g.lines("ListBox1");
    EXPECT_NE(std::find(summary.begin(), summary.end(), "Weapon: Moonfang"), summary.end());
    EXPECT_EQ(s.WEAPONDAMAGE, 100) << "the hub keeps the weapon's damage";
}

TEST(NewWeapon, CreatedWithNothingLaidAsideHasNoDamageAndTheOldWeaponIsGone) {
    TestGame g;
    toForge(g, 10, 300, {0, 0, 0, 4, 4, 4});
    g.type("Edit13", "Twig");
    g.click("Button117");
    EXPECT_EQ(g.state().WEAPON, "Twig");
    EXPECT_EQ(g.state().WEAPONDAMAGE, 0);
    EXPECT_EQ(stocksOf(g.state()), (Stocks{0, 0, 0, 4, 4, 4}));
    EXPECT_EQ(g.lines("ListBox20"), (Lines{"Weapon: Twig", "Damage: 0"}));
}

struct ReturnCase {
    const char* name;
    std::function<void(TestGame&)> leave;
    bool onHub;
};

TEST(LaidAsideMinerals, ReturnToTheStockOnResetAndOnBack) {
    const ReturnCase cases[] = {
        {"Reset", [](TestGame& g) { g.click("Button119"); }, false},
        {"Back", [](TestGame& g) { g.click("Button118"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toForge(g, 5, 50, {0, 0, 0, 3, 4, 5});
        layAside(g, {{"Edit10", "Button113", 2}, {"Edit11", "Button114", 4}, {"Edit12", "Button115", 1}});
        ASSERT_EQ(stocksOf(g.state()), (Stocks{0, 0, 0, 1, 0, 4}));
        c.leave(g);
        const State& s = g.state();
        EXPECT_EQ(stocksOf(s), (Stocks{0, 0, 0, 3, 4, 5}));
        EXPECT_EQ(s.IRONNUMBER2, 0);
        EXPECT_EQ(s.STEELNUMBER2, 0);
        EXPECT_EQ(s.GEMNUMBER2, 0);
        EXPECT_EQ(g.caption("Panel10"), status("Basic Sword", stocksOf(s)));
        EXPECT_EQ(g.shown("Button46"), c.onHub);
        EXPECT_EQ(g.shown("Button119"), !c.onHub);
    }
}

TEST(LaidAsideMinerals, ThatTheStockCannotHoldStayLaidAside) {
    TestGame g;
    toForge(g, 5, 50, {0, 0, 0, 5, 0, 0});
    g.type("Edit10", "5");
    g.click("Button113");
    g.state().IRONS = kTop - 2;  // refined up to near the top meanwhile
    g.click("Button119");
    EXPECT_EQ(g.state().IRONS, kTop);
    EXPECT_EQ(g.state().IRONNUMBER2, 3);
}

}  // namespace
}  // namespace mv::test
