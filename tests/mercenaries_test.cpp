// The Mercenaries screen: hiring units and designing a new version of a type.
#include "harness.h"
#include "realm/realm.h"

namespace mv::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

constexpr int32_t kTop = INT32_MAX;

const char* const kMercenaryControls[] = {"Panel31", "Button180", "Button181", "Button182", "Button183", "Edit8",
                                          "Edit20",  "Edit21",    "Edit22",    "Button193", "Label107",  "Label117",
                                          "Label108", "Label111", "Label113",  "Panel32",   "Edit23",    "Label116",
                                          "Button192"};
const char* const kCoveredBaseControls[] = {"ListBox49", "Button205", "Panel29",  "ListBox40",
                                            "Button178", "Button179", "Panel30",  "Button194"};
const char* const kBuyButtons[] = {"Button180", "Button181", "Button182", "Button183"};
const char* const kAmountBoxes[] = {"Edit8", "Edit20", "Edit21", "Edit22"};

// A new hero of the first city whose unit types have known names, with
// these jewels, on the Base screen. The clock has not moved yet.
void toBase(TestGame& g, int32_t jewels) {
    g.enterWorld(1, [jewels](State& s) {
        TestGame::nameUnits(s);
        s.JEWELS = jewels;
    });
    g.click("Button175");
}

void toMercenaries(TestGame& g, int32_t jewels) {
    toBase(g, jewels);
    g.click("Button178");
}

std::string status(int32_t jewels) { return "Your Base:  Level: 1  Your Folk: 0  Jewels: " + std::to_string(jewels); }

void clicks(TestGame& g, const char* button, int times) {
    for (int i = 0; i < times; ++i) g.click(button);
}

TEST(MercenariesScreen, OpensOverTheBaseScreenAndBackReturnsToIt) {
    TestGame g;
    toBase(g, 100);
    State& s = g.state();
    s.UNITCOST1 = s.UNITCOST2 = s.UNITCOST3 = s.UNITCOST4 = 0;  // not saved: the screen prices them anew
    g.click("Button178");
    EXPECT_EQ(g.ui().picture("Image1"), "battle.bmp");
    for (auto* n : kMercenaryControls) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kCoveredBaseControls) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {"Panel28", "Panel27", "ListBox39"}) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_EQ(g.lines("ListBox39"),
              (Lines{"Ground Troops: Armed Axemen", "Amount: 0   Damage: 10   Defense: 4", "Hitpoints: 100   Costs: 18", " ",
                     "Range Units: Elvish Bowmen", "Amount: 0   Damage: 15   Defense: 2", "Hitpoints: 80   Costs: 18", " ",
                     "Cavalry: Armed Knights", "Amount: 0   Damage: 15   Defense: 4", "Hitpoints: 110   Costs: 22", " ",
                     "Flying Units: Fire Dragons", "Amount: 0   Damage: 25   Defense: 3", "Hitpoints: 100   Costs: 26"}));
    EXPECT_EQ((std::vector<int32_t>{s.UNITCOST1, s.UNITCOST2, s.UNITCOST3, s.UNITCOST4}),
              (std::vector<int32_t>{18, 18, 22, 26}));
    EXPECT_EQ(g.caption("Label107"), "Create own Unit:");
    EXPECT_EQ(g.caption("Label117"), "(This will automatically upgrade your old units)");
    for (auto [label, text] : {std::pair{"Label109", "Hitpoints:"}, {"Label110", "Damage:"}, {"Label112", "Defense:"},
                               {"Label114", "Type:"}, {"Label108", "100"}, {"Label111", "10"}, {"Label113", "3"}})
        EXPECT_EQ(g.caption(label), text) << label;
    EXPECT_EQ(g.caption("Panel32"), "Ground");
    EXPECT_EQ(s.HELPER, 1);
    EXPECT_EQ(g.caption("Label116"), "Price: 330 Jewels");
    EXPECT_EQ(s.NEWPRICE, 330);
    EXPECT_EQ(g.ui().text("Edit23"), "Name");
    for (auto* e : kAmountBoxes) EXPECT_EQ(g.ui().text(e), "1") << e;
    EXPECT_EQ(g.caption("Label115"), "");
    EXPECT_STREQ(g.ui().control("Label115").spec->parent, "Panel31");

    g.type("Edit8", "2");
    g.click("Button180");
    s.LEADRANGE = 0.1;
    g.click("Button193");
    for (auto* n : kMercenaryControls) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : kCoveredBaseControls) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_EQ(g.caption("Button205"), "Upgrade to base to level: 2 for 10 jewels");
    EXPECT_EQ(g.lines("ListBox49"), (Lines{"Army status:", "Armed Axemen: 2/2", "Elvish Bowmen: 0/0",
                                           "Armed Knights: 0/0", "Fire Dragons: 0/0"}));
    EXPECT_EQ(g.lines("ListBox39")[2], "Hitpoints: 100") << "the plain army list again";
    EXPECT_EQ(g.lines("ListBox40")[2], "Range Leadership: +0.1");
    EXPECT_EQ(g.caption("Label101"), "0");
    EXPECT_EQ(g.caption("Panel27"), status(64));
    EXPECT_EQ(g.ui().picture("Image1"), "battle.bmp") << "the background stays";

    g.click("Button194");
    for (auto* n : {"Panel28", "Panel27", "ListBox39", "ListBox49", "Button205"}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.shown("Button175"));
}

// Each amount box lies over the right end of its "Buy" button, in the gap
// the blanks of the caption leave, and comes later in the description so
// that the real window stacks it on top.
TEST(MercenariesScreen, EachAmountBoxLiesOverItsBuyButton) {
    TestGame g;
    for (int u = 0; u < 4; ++u) {
        SCOPED_TRACE(kAmountBoxes[u]);
        const ControlSpec& e = *g.ui().control(kAmountBoxes[u]).spec;
        const ControlSpec& b = *g.ui().control(kBuyButtons[u]).spec;
        EXPECT_GE(e.left, b.left + b.width / 3);
        EXPECT_LE(e.left + e.width, b.left + b.width);
        EXPECT_GE(e.top, b.top);
        EXPECT_LE(e.top + e.height, b.top + b.height);
        EXPECT_GT(g.ui().id(kAmountBoxes[u]), g.ui().id(kBuyButtons[u]));
        const std::string caption = b.caption;
        EXPECT_EQ(caption.substr(0, 3), "Buy");
        EXPECT_GT(caption.size(), 3u);
        EXPECT_EQ(caption.find_first_not_of(' ', 3), std::string::npos) << "\"Buy\" and blanks";
    }
}

struct HireCase {
    const char* name;
    int u;  // 1 ground troops ... 4 flying units
    const char* amount;
    int32_t jewels, owned, ready;
    int32_t jewelsAfter, ownedAfter, readyAfter;
    const char* army;     // Panel28 afterwards
    Lines messages;
};

TEST(Hiring, PaysAmountTimesPriceWithinTheJewelsAndTheCounts) {
    const char* ok = "Your Army:";
    const char* poor = "Not enough jewels!";
    const HireCase cases[] = {
        {"5 ground troops, ready at once", 1, "5", 100, 0, 0, 10, 5, 5, ok, {}},
        {"5 range units, ready later", 2, "5", 100, 0, 0, 10, 5, 0, ok, {}},
        {"4 cavalry at 22", 3, "4", 88, 1, 1, 0, 5, 1, ok, {}},
        {"3 flying units at 26", 4, "3", 100, 2, 0, 22, 5, 0, ok, {}},
        {"blanks around the amount", 1, " 2 ", 100, 3, 1, 64, 5, 3, ok, {}},
        {"6 ground troops cost 108", 1, "6", 100, 0, 0, 100, 0, 0, poor, {}},
        {"the most ground troops cost more than 32 bits", 1, "2147483647", 100, 0, 0, 100, 0, 0, poor, {}},
        {"even with the most jewels", 1, "2147483647", kTop, 0, 0, kTop, 0, 0, poor, {}},
        {"jewels below 0", 2, "1", -5, 0, 0, -5, 0, 0, poor, {}},
        {"no number", 1, "abc", 100, 0, 0, 100, 0, 0, ok, {"\"abc\" is not a whole number."}},
        {"a fraction", 1, "1.5", 100, 0, 0, 100, 0, 0, ok, {"\"1.5\" is not a whole number."}},
        {"an empty box", 3, "", 100, 0, 0, 100, 0, 0, ok, {"\"\" is not a whole number."}},
        {"more than 32 bits", 1, "99999999999", kTop, 0, 0, kTop, 0, 0, ok,
         {"\"99999999999\" is too large: you can hire at most 2147483647 units at once."}},
        {"below 32 bits", 4, "-99999999999", 100, 0, 0, 100, 0, 0, ok,
         {"\"-99999999999\" is no amount to hire: type 1 or more."}},
        {"a negative amount does nothing", 1, "-3", 100, 0, 0, 100, 0, 0, ok, {}},
        {"no amount does nothing", 2, "0", 100, 0, 0, 100, 0, 0, ok, {}},
        {"up to the most units", 2, "2", 100, kTop - 2, 5, 64, kTop, 5, ok, {}},
        {"past the most units", 2, "3", 100, kTop - 2, 5, 100, kTop - 2, 5, ok,
         {"You cannot command more than 2147483647 Elvish Bowmen: hire fewer of them."}},
        {"past the most ready ground troops", 1, "2", 100, 5, kTop - 1, 100, 5, kTop - 1, ok,
         {"You cannot command more than 2147483647 Armed Axemen: hire fewer of them."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toBase(g, c.jewels);
        State& s = g.state();
        const UnitType& t = kUnitTypes[c.u - 1];
        s.*t.count = c.owned;
        s.*t.ready = c.ready;
        g.click("Button178");
        g.type(kAmountBoxes[c.u - 1], c.amount);
        g.click(kBuyButtons[c.u - 1]);
        EXPECT_EQ(s.JEWELS, c.jewelsAfter);
        EXPECT_EQ(s.*t.count, c.ownedAfter);
        EXPECT_EQ(s.*t.ready, c.readyAfter);
        EXPECT_EQ(g.caption("Panel28"), c.army);
        EXPECT_EQ(g.messages(), c.messages);
        EXPECT_EQ(g.caption("Panel27"), status(c.jewelsAfter));
        const auto& army = g.lines("ListBox39");
        EXPECT_EQ(army[static_cast<size_t>((c.u - 1) * 4 + 1)].substr(0, 8 + std::to_string(c.ownedAfter).size()),
                  "Amount: " + std::to_string(c.ownedAfter));
        for (int other = 0; other < 4; ++other)
            if (other != c.u - 1) {
                EXPECT_EQ(s.*kUnitTypes[other].count, 0) << "type " << other + 1;
            }
    }
}

TEST(Hiring, RangeUnitsBecomeReadyOneByOneThroughTheHealers) {
    TestGame g;
    toMercenaries(g, 100);
    g.type("Edit20", "5");
    g.click("Button181");
    State& s = g.state();
    EXPECT_EQ(s.UNITCOUNT2, 5);
    EXPECT_EQ(s.CURUNITCOUNT2, 0);
    g.advance(7s);
    EXPECT_EQ(s.CURUNITCOUNT2, 0);
    g.advance(1s);
    EXPECT_EQ(s.CURUNITCOUNT2, 1);
    g.advance(8s);
    EXPECT_EQ(s.CURUNITCOUNT2, 2);
    g.click("Button193");
    EXPECT_EQ(g.lines("ListBox49")[2], "Elvish Bowmen: 2/5");
    g.advance(24s);
    EXPECT_EQ(g.lines("ListBox49")[2], "Elvish Bowmen: 5/5");
}

// "Not enough jewels!" replaces the army caption for the rest of the run.
TEST(Hiring, TheShortfallStaysInTheArmyCaption) {
    TestGame g;
    toMercenaries(g, 100);
    g.type("Edit8", "6");
    g.click("Button180");
    EXPECT_EQ(g.caption("Panel28"), "Not enough jewels!");
    g.type("Edit8", "1");
    g.click("Button180");
    EXPECT_EQ(g.state().UNITCOUNT1, 1);
    g.click("Button193");
    g.click("Button194");
    g.click("Button175");
    EXPECT_EQ(g.caption("Panel28"), "Not enough jewels!");
    g.click("Button178");
    EXPECT_EQ(g.ui().text("Edit8"), "1") << "the amounts stay too";
}

// The price of a unit, as the screen shows it after opening, whatever values
// a save or a design gave the type.
TEST(UnitPrice, IsTheWeightedSumDivEighteenKeptWithinThirtyTwoBitsAndNeverBelowZero) {
    struct Case {
        const char* name;
        int32_t damage, defence, hitpoints;
        int32_t cost;
    };
    const Case cases[] = {
        {"the ground troops of a new game", 10, 4, 100, 18},
        {"the cavalry of a new game", 15, 4, 110, 22},
        {"eight hitpoints and nothing else is free", 0, 0, 8, 0},
        {"nine hitpoints cost one", 0, 0, 9, 1},
        {"the most of every value", kTop, kTop, kTop, kTop},
        {"a save's values below 0", -1000, -1000, 100, 0},
        {"the lowest damage with the most hitpoints", INT32_MIN, 0, kTop, 0},
        {"values just within 32 bits", 100000000, 100000000, 100000000, 122222222},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toBase(g, kTop);
        State& s = g.state();
        s.UNITDMG3 = c.damage;
        s.UNITDEF3 = c.defence;
        s.UNITHP3 = c.hitpoints;
        g.click("Button178");
        EXPECT_EQ(s.UNITCOST3, c.cost);
        EXPECT_EQ(g.lines("ListBox39")[10], "Hitpoints: " + std::to_string(c.hitpoints) + "   Costs: " +
                                                std::to_string(c.cost));
        // Hiring never pays the player.
        g.type("Edit21", "2");
        g.click("Button182");
        EXPECT_EQ(s.JEWELS, c.cost > kTop / 2 ? kTop : kTop - 2 * c.cost);
        EXPECT_EQ(s.UNITCOUNT3, c.cost > kTop / 2 ? 0 : 2);
    }
}

TEST(Designer, StepsEachValueWithinItsLimitsAndPricesTheDesign) {
    TestGame g;
    toMercenaries(g, 0);
    struct Step {
        const char* button;
        int times;
        const char* label;
        const char* value;
        int32_t price;
    };
    const Step steps[] = {
        {"Button185", 1, "Label108", "101", 332},    {"Button185", 899, "Label108", "1000", 2130},
        {"Button185", 1, "Label108", "1000", 2130},  {"Button186", 10, "Label111", "0", 2030},
        {"Button186", 1, "Label111", "0", 2030},     {"Button187", 200, "Label111", "200", 4030},
        {"Button187", 1, "Label111", "200", 4030},   {"Button189", 97, "Label113", "100", 5000},
        {"Button189", 1, "Label113", "100", 5000},   {"Button188", 100, "Label113", "0", 4000},
        {"Button188", 1, "Label113", "0", 4000},     {"Button184", 1000, "Label108", "0", 2000},
        {"Button184", 1, "Label108", "0", 2000},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(std::string(st.button) + " x" + std::to_string(st.times));
        clicks(g, st.button, st.times);
        EXPECT_EQ(g.caption(st.label), st.value);
        EXPECT_EQ(g.state().NEWPRICE, st.price);
        EXPECT_EQ(g.caption("Label116"), "Price: " + std::to_string(st.price) + " Jewels");
    }
}

TEST(Designer, TurnsThroughTheFourTypesAndKeepsAllButTheTypeForTheNextVisit) {
    TestGame g;
    toMercenaries(g, 0);
    struct Step {
        const char* button;
        const char* word;
        int32_t helper;
    };
    const Step steps[] = {{"Button190", "Air", 4},    {"Button190", "Cavalry", 3}, {"Button190", "Ranged", 2},
                          {"Button190", "Ground", 1}, {"Button191", "Ranged", 2},  {"Button191", "Cavalry", 3},
                          {"Button191", "Air", 4},    {"Button191", "Ground", 1},  {"Button191", "Ranged", 2}};
    for (const auto& st : steps) {
        g.click(st.button);
        EXPECT_EQ(g.caption("Panel32"), st.word);
        EXPECT_EQ(g.state().HELPER, st.helper);
        EXPECT_EQ(g.state().NEWPRICE, 330) << "the price does not depend on the type";
    }
    g.click("Button185");
    g.click("Button189");
    g.type("Edit23", "Stone Archers");
    g.click("Button193");
    g.click("Button178");
    EXPECT_EQ(g.caption("Panel32"), "Ground");
    EXPECT_EQ(g.state().HELPER, 1);
    EXPECT_EQ(g.caption("Label108"), "101");
    EXPECT_EQ(g.caption("Label113"), "4");
    EXPECT_EQ(g.caption("Label116"), "Price: 342 Jewels");
    EXPECT_EQ(g.ui().text("Edit23"), "Stone Archers");
}

TEST(Designer, TheDesignReplacesTheTypesValuesForEveryOwnedUnit) {
    TestGame g;
    toBase(g, 700);
    State& s = g.state();
    s.UNITCOUNT2 = 12;
    s.CURUNITCOUNT2 = 7;
    g.click("Button178");
    g.click("Button191");
    g.type("Edit23", "Stone Archers");
    g.click("Button192");
    EXPECT_EQ(s.JEWELS, 370);
    EXPECT_EQ(g.caption("Panel27"), status(370));
    EXPECT_EQ(s.UNITNAME2, "Stone Archers");
    EXPECT_EQ(s.UNITDMG2, 10);
    EXPECT_EQ(s.UNITDEF2, 3);
    EXPECT_EQ(s.UNITHP2, 100);
    EXPECT_EQ(s.UNITCOST2, 18);
    EXPECT_EQ(s.UNITCOUNT2, 12);
    EXPECT_EQ(s.CURUNITCOUNT2, 7);
    const Lines& army = g.lines("ListBox39");
    EXPECT_EQ((Lines{army.begin() + 4, army.begin() + 7}),
              (Lines{"Range Units: Stone Archers", "Amount: 12   Damage: 10   Defense: 3", "Hitpoints: 100   Costs: 18"}));
    EXPECT_EQ(army[0], "Ground Troops: Armed Axemen") << "the other types stay";
    EXPECT_EQ(s.UNITHP1, 100);

    // The same design again costs the full price again.
    g.click("Button192");
    EXPECT_EQ(s.JEWELS, 40);
    EXPECT_EQ(g.caption("Label117"), "(This will automatically upgrade your old units)");

    // Then the jewels fall short: nothing changes, and the shortfall stays.
    clicks(g, "Button186", 5);
    g.type("Edit23", "Cheap Archers");
    g.click("Button192");
    EXPECT_EQ(s.JEWELS, 40);
    EXPECT_EQ(s.UNITNAME2, "Stone Archers");
    EXPECT_EQ(s.UNITDMG2, 10);
    EXPECT_EQ(g.caption("Label117"), "Not enough jewels!");
    EXPECT_EQ(g.caption("Panel27"), status(40));
    g.click("Button193");
    g.click("Button178");
    EXPECT_EQ(g.caption("Label117"), "Not enough jewels!");
}

TEST(Designer, ANameKeepsTwoHundredFiftyFiveBytes) {
    TestGame g;
    toMercenaries(g, 1000);
    g.type("Edit23", std::string(300, 'x'));
    g.click("Button192");
    EXPECT_EQ(g.state().UNITNAME1, std::string(255, 'x'));
    EXPECT_EQ(g.lines("ListBox39")[0], "Ground Troops: " + std::string(255, 'x'));
}

// A free design (no damage, no defence, 8 hitpoints) makes free units: the
// counts, not the jewels, then bound a hire.
TEST(Designer, AFreeDesignStillStopsAtTheMostUnits) {
    TestGame g;
    toMercenaries(g, 16);
    clicks(g, "Button186", 10);
    clicks(g, "Button188", 3);
    clicks(g, "Button184", 92);
    EXPECT_EQ(g.caption("Label116"), "Price: 16 Jewels");
    g.click("Button192");
    State& s = g.state();
    EXPECT_EQ(s.JEWELS, 0);
    EXPECT_EQ(s.UNITCOST1, 0);
    EXPECT_EQ(g.lines("ListBox39")[2], "Hitpoints: 8   Costs: 0");

    g.type("Edit8", "1000");
    g.click("Button180");
    EXPECT_EQ(s.UNITCOUNT1, 1000);
    s.UNITCOUNT1 = s.CURUNITCOUNT1 = kTop - 1;
    g.type("Edit8", "2");
    g.click("Button180");
    EXPECT_EQ(s.UNITCOUNT1, kTop - 1);
    EXPECT_EQ(s.CURUNITCOUNT1, kTop - 1);
    ASSERT_EQ(g.messages().size(), 1u);
    g.type("Edit8", "1");
    g.click("Button180");
    EXPECT_EQ(s.UNITCOUNT1, kTop);
    EXPECT_EQ(s.CURUNITCOUNT1, kTop);
    EXPECT_EQ(s.JEWELS, 0);
}

// A design without hitpoints can be bought; the healers then ready one unit
// of it every second.
TEST(Designer, ADesignWithoutHitpointsIsReadiedEverySecond) {
    TestGame g;
    toMercenaries(g, 200);
    clicks(g, "Button184", 100);
    clicks(g, "Button190", 1);
    g.click("Button192");
    State& s = g.state();
    EXPECT_EQ(s.UNITHP4, 0);
    EXPECT_EQ(s.JEWELS, 70);
    g.type("Edit22", "3");
    g.click("Button183");
    EXPECT_EQ(s.UNITCOUNT4, 3);
    EXPECT_EQ(s.UNITCOST4, 7);
    EXPECT_EQ(s.JEWELS, 49);
    g.advance(2s);
    EXPECT_EQ(s.CURUNITCOUNT4, 2);
    g.advance(5s);
    EXPECT_EQ(s.CURUNITCOUNT4, 3);
}

}  // namespace
}  // namespace mv::test
