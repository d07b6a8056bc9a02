// The Mercenaries screen: hiring units and designing a new version of a type.
#include "harness.h"
#include "realm/realm.h"

namespace mv::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;


// Every control the Mercenaries screen adds, covering both the hiring row and the unit designer.
// The opening test expects each one shown while the screen is open and each one hidden after Back.
const char* const kMercenaryControls[] = {mercenaries.unitDesigner, mercenaries.hireGroundTroops, mercenaries.hireRangeUnits, mercenaries.hireCavalry, mercenaries.hireFlyingUnits, mercenaries.groundTroopsAmount,
                                          mercenaries.rangeUnitsAmount,  mercenaries.cavalryAmount,    mercenaries.flyingUnitsAmount,    mercenaries.back, mercenaries.designerHeading,  mercenaries.designerNote,
                                          mercenaries.hitpoints, mercenaries.damage, mercenaries.defence,  mercenaries.unitType,   mercenaries.newUnitName,    mercenaries.designPrice,
                                          mercenaries.buyDesign};
// These are the Base controls the Mercenaries screen covers. The army heading, status and army
// list are left out because they stay visible over both screens.
const char* const kCoveredBaseControls[] = {base.armyStatus, base.upgrade, base.leadershipHeading,  base.leadership,
                                            base.openMercenaries, base.openDiplomacy, base.taxes,  base.back};
// The four Buy buttons and the four amount boxes share one order (ground, range, cavalry, flying),
// so index u-1 of either array pairs the button and box of type u.
const char* const kBuyButtons[] = {mercenaries.hireGroundTroops, mercenaries.hireRangeUnits, mercenaries.hireCavalry, mercenaries.hireFlyingUnits};
const char* const kAmountBoxes[] = {mercenaries.groundTroopsAmount, mercenaries.rangeUnitsAmount, mercenaries.cavalryAmount, mercenaries.flyingUnitsAmount};

// A new hero of the first city whose unit types have known names, with
// these jewels, on the Base screen. The clock has not moved yet.
void toBase(TestGame& g, int32_t jewels) {
    // The setup runs on the state as the hero enters the first city, so the names and jewels are
    // in place before the Base screen first draws its status and army lines.
    g.enterWorld(1, [jewels](State& s) {
        TestGame::nameUnits(s);
        s.jewels = jewels;
    });
    g.click(hub.base);
}

// This goes one step past toBase, onto the Mercenaries screen. Tests that must change the army
// before the screen prices it call toBase and open the screen themselves.
void toMercenaries(TestGame& g, int32_t jewels) {
    toBase(g, jewels);
    g.click(base.openMercenaries);
}

// The Base status line of a fresh hero has base level 1 and no folk, so only the jewel count
// varies. For example, status(64) follows two ground troops hired at 18 from 100 jewels.
std::string status(int32_t jewels) { return "Your Base:  Level: 1  Your Folk: 0  Jewels: " + std::to_string(jewels); }

// Presses the button the given number of times. Designer tests use it to walk a value to its limit
// and then one click past.
void clicks(TestGame& g, const char* button, int times) {
    for (int i = 0; i < times; ++i) g.click(button);
}

TEST(MercenariesScreen, OpensOverTheBaseScreenAndBackReturnsToIt) {
    TestGame g;
    toBase(g, 100);
    State& s = g.state();
    // Zeroing the costs proves that opening the screen computes them from damage, defence and
    // hitpoints; the expected 18, 18, 22 and 26 come back below.
    s.hero.army[1].cost = s.hero.army[2].cost = s.hero.army[3].cost = s.hero.army[4].cost = 0;  // not saved: the screen prices them anew
    g.click(base.openMercenaries);
    EXPECT_EQ(g.ui().picture(menu.background), "battle.bmp");
    for (auto* n : kMercenaryControls) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kCoveredBaseControls) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {base.armyHeading, base.status, base.army}) EXPECT_TRUE(g.shown(n)) << n;
    // Each type takes four lines: name, amount with damage and defence, hitpoints with cost, then
    // a blank separator that the last type lacks. Other tests index into this layout.
    EXPECT_EQ(g.lines(base.army),
              (Lines{"Ground Troops: Armed Axemen", "Amount: 0   Damage: 10   Defense: 4", "Hitpoints: 100   Costs: 18", " ",
                     "Range Units: Elvish Bowmen", "Amount: 0   Damage: 15   Defense: 2", "Hitpoints: 80   Costs: 18", " ",
                     "Cavalry: Armed Knights", "Amount: 0   Damage: 15   Defense: 4", "Hitpoints: 110   Costs: 22", " ",
                     "Flying Units: Fire Dragons", "Amount: 0   Damage: 25   Defense: 3", "Hitpoints: 100   Costs: 26"}));
    EXPECT_EQ((std::vector<int32_t>{s.hero.army[1].cost, s.hero.army[2].cost, s.hero.army[3].cost, s.hero.army[4].cost}),
              (std::vector<int32_t>{18, 18, 22, 26}));
    EXPECT_EQ(g.caption(mercenaries.designerHeading), "Create own Unit:");
    EXPECT_EQ(g.caption(mercenaries.designerNote), "(This will automatically upgrade your old units)");
    for (auto [label, text] : {std::pair{mercenaries.hitpointsHeading, "Hitpoints:"}, {mercenaries.damageHeading, "Damage:"}, {mercenaries.defenceHeading, "Defense:"},
                               {mercenaries.typeHeading, "Type:"}, {mercenaries.hitpoints, "100"}, {mercenaries.damage, "10"}, {mercenaries.defence, "3"}})
        EXPECT_EQ(g.caption(label), text) << label;
    EXPECT_EQ(g.caption(mercenaries.unitType), "Ground");
    EXPECT_EQ(s.realm.designUnitType, 1);
    // This is the design price for the starting 100 hitpoints, 10 damage and 3 defence. The
    // designer steps fit 2 per hitpoint and 10 per point of damage or defence, so 200 + 100 + 30 =
    // 330.
    EXPECT_EQ(g.caption(mercenaries.designPrice), "Price: 330 Jewels");
    EXPECT_EQ(s.realm.designPrice, 330);
    EXPECT_EQ(g.ui().text(mercenaries.newUnitName), "Name");
    for (auto* e : kAmountBoxes) EXPECT_EQ(g.ui().text(e), "1") << e;
    EXPECT_EQ(g.caption(mercenaries.designerBlankLine), "");
    EXPECT_STREQ(g.ui().control(mercenaries.designerBlankLine).spec->parent, mercenaries.unitDesigner);

    g.type(mercenaries.groundTroopsAmount, "2");
    g.click(mercenaries.hireGroundTroops);
    // This is changed while the screen is open, so the check after Back shows that the Base screen
    // redraws its leadership lines on return.
    s.leadership.range = 0.1;
    g.click(mercenaries.back);
    for (auto* n : kMercenaryControls) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : kCoveredBaseControls) EXPECT_TRUE(g.shown(n)) << n;
    // Hiring left 100 - 2 × 18 = 64 jewels. After returning, the upgrade line, the army status
    // with 2 of 2 axemen ready, the tax rate and the status line all reflect that.
    EXPECT_EQ(g.caption(base.upgrade), "Upgrade to base to level: 2 for 10 jewels");
    EXPECT_EQ(g.lines(base.armyStatus), (Lines{"Army status:", "Armed Axemen: 2/2", "Elvish Bowmen: 0/0",
                                           "Armed Knights: 0/0", "Fire Dragons: 0/0"}));
    EXPECT_EQ(g.lines(base.army)[2], "Hitpoints: 100") << "the plain army list again";
    EXPECT_EQ(g.lines(base.leadership)[2], "Range Leadership: +0.1");
    EXPECT_EQ(g.caption(base.taxRate), "0");
    EXPECT_EQ(g.caption(base.status), status(64));
    EXPECT_EQ(g.ui().picture(menu.background), "battle.bmp") << "the background stays";

    g.click(base.back);
    // Leaving the Base screen also hides the army panels it shared with the Mercenaries screen.
    for (auto* n : {base.armyHeading, base.status, base.army, base.armyStatus, base.upgrade}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.shown(hub.base));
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
        // The box must start at least a third of the way into its button and stay within the
        // button's bounds, so the word "Buy" on the left stays visible.
        EXPECT_GE(e.left, b.left + b.width / 3);
        EXPECT_LE(e.left + e.width, b.left + b.width);
        EXPECT_GE(e.top, b.top);
        EXPECT_LE(e.top + e.height, b.top + b.height);
        // A higher id means a later place in the description, and the stacking order follows that
        // place.
        EXPECT_GT(g.ui().id(kAmountBoxes[u]), g.ui().id(kBuyButtons[u]));
        const std::string caption = b.caption;
        EXPECT_EQ(caption.substr(0, 3), "Buy");
        EXPECT_GT(caption.size(), 3u);
        // The caption is "Buy" followed only by blanks, which reserve the gap the amount box
        // fills.
        EXPECT_EQ(caption.find_first_not_of(' ', 3), std::string::npos) << "\"Buy\" and blanks";
    }
}

// One hire case: type u, the text typed in its box, jewels and counts before and after, the
// expected army heading, and the messages the harness records.
struct HireCase {
    const char* name;
    int u;  // 1 ground troops ... 4 flying units
    const char* amount;
    int32_t jewels, owned, ready;
    int32_t jewelsAfter, ownedAfter, readyAfter;
    const char* army;     // base.armyHeading afterwards
    Lines messages;
};

TEST(Hiring, PaysAmountTimesPriceWithinTheJewelsAndTheCounts) {
    const char* ok = "Your Army:";
    const char* poor = "Not enough jewels!";
    // In the first case, 5 ground troops at 18 cost 90 of 100 jewels, leaving 10. Only ground
    // troops become ready at once; the other types keep their ready count. Amounts of 0 or "-3" do
    // nothing silently, while text that is no whole number, or lies outside 32 bits, is reported
    // instead.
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
    // Each case starts a fresh game, so no jewels, counts or shortfall caption carry over between
    // cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toBase(g, c.jewels);
        State& s = g.state();
        // kUnitTypes is zero-based while u counts from 1. Its unit field gives the army slot that
        // the case changes.
        const UnitType& t = kUnitTypes[c.u - 1];
        s.hero.army[t.unit].count = c.owned;
        s.hero.army[t.unit].ready = c.ready;
        g.click(base.openMercenaries);
        g.type(kAmountBoxes[c.u - 1], c.amount);
        g.click(kBuyButtons[c.u - 1]);
        EXPECT_EQ(s.jewels, c.jewelsAfter);
        EXPECT_EQ(s.hero.army[t.unit].count, c.ownedAfter);
        EXPECT_EQ(s.hero.army[t.unit].ready, c.readyAfter);
        EXPECT_EQ(g.caption(base.armyHeading), c.army);
        EXPECT_EQ(g.messages(), c.messages);
        EXPECT_EQ(g.caption(base.status), status(c.jewelsAfter));
        const auto& army = g.lines(base.army);
        // The amount line of type u sits at index (u-1)*4+1, so cavalry is at 9. Only "Amount: "
        // plus the digits is compared, which keeps damage and defence out of the check.
        EXPECT_EQ(army[static_cast<size_t>((c.u - 1) * 4 + 1)].substr(0, 8 + std::to_string(c.ownedAfter).size()),
                  "Amount: " + std::to_string(c.ownedAfter));
        // A hire of one type must leave the counts of the other three at zero.
        for (int other = 0; other < 4; ++other)
            if (other != c.u - 1) {
                EXPECT_EQ(s.hero.army[kUnitTypes[other].unit].count, 0) << "type " << other + 1;
            }
    }
}

// Five bowmen start with none ready. One is readied every 8 seconds, so 16 s give 2, and 24 s more
// fill all 5 while the Base screen shows them.
TEST(Hiring, RangeUnitsBecomeReadyOneByOneThroughTheHealers) {
    TestGame g;
    toMercenaries(g, 100);
    g.type(mercenaries.rangeUnitsAmount, "5");
    g.click(mercenaries.hireRangeUnits);
    State& s = g.state();
    EXPECT_EQ(s.hero.army[2].count, 5);
    EXPECT_EQ(s.hero.army[2].ready, 0);
    // At 7 seconds none is ready yet; the first arrives exactly at the eighth second.
    g.advance(7s);
    EXPECT_EQ(s.hero.army[2].ready, 0);
    g.advance(1s);
    EXPECT_EQ(s.hero.army[2].ready, 1);
    g.advance(8s);
    EXPECT_EQ(s.hero.army[2].ready, 2);
    g.click(mercenaries.back);
    EXPECT_EQ(g.lines(base.armyStatus)[2], "Elvish Bowmen: 2/5");
    g.advance(24s);
    EXPECT_EQ(g.lines(base.armyStatus)[2], "Elvish Bowmen: 5/5");
}

// "Not enough jewels!" replaces the army caption for the rest of the run.
TEST(Hiring, TheShortfallStaysInTheArmyCaption) {
    TestGame g;
    toMercenaries(g, 100);
    g.type(mercenaries.groundTroopsAmount, "6");
    g.click(mercenaries.hireGroundTroops);
    // 6 × 18 = 108 exceeds the 100 jewels, so nothing is bought and the heading changes.
    EXPECT_EQ(g.caption(base.armyHeading), "Not enough jewels!");
    g.type(mercenaries.groundTroopsAmount, "1");
    // A later hire that fits goes through but does not restore "Your Army:".
    g.click(mercenaries.hireGroundTroops);
    EXPECT_EQ(g.state().hero.army[1].count, 1);
    g.click(mercenaries.back);
    g.click(base.back);
    g.click(hub.base);
    // Leaving for the hub and coming back does not reset the heading either.
    EXPECT_EQ(g.caption(base.armyHeading), "Not enough jewels!");
    g.click(base.openMercenaries);
    EXPECT_EQ(g.ui().text(mercenaries.groundTroopsAmount), "1") << "the amounts stay too";
}

// The price of a unit, as the screen shows it after opening, whatever values
// a save or a design gave the type.
TEST(UnitPrice, IsTheWeightedSumDivEighteenKeptWithinThirtyTwoBitsAndNeverBelowZero) {
    struct Case {
        const char* name;
        int32_t damage, defence, hitpoints;
        int32_t cost;
    };
    // The cases fit (10 × damage + 10 × defence + 2 × hitpoints) / 18, rounded down. Ground troops
    // give 340, so 18. Eight hitpoints give 16, so 0, and nine give 18, so 1. A negative sum gives
    // 0, and the last case's sum needs more than 32 bits though its quotient fits.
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
        // Slot 3 is the cavalry, whose hitpoints line is index 10 of the army list: (3-1)*4+2.
        s.hero.army[3].damage = c.damage;
        s.hero.army[3].defence = c.defence;
        s.hero.army[3].hp = c.hitpoints;
        g.click(base.openMercenaries);
        EXPECT_EQ(s.hero.army[3].cost, c.cost);
        EXPECT_EQ(g.lines(base.army)[10], "Hitpoints: " + std::to_string(c.hitpoints) + "   Costs: " +
                                                std::to_string(c.cost));
        // Hiring never pays the player.
        g.type(mercenaries.cavalryAmount, "2");
        g.click(mercenaries.hireCavalry);
        // Two units at cost c fit kTop jewels only while 2c ≤ kTop. Beyond that the hire is
        // refused, so a large cost neither wraps the product nor adds jewels.
        EXPECT_EQ(s.jewels, c.cost > kTop / 2 ? kTop : kTop - 2 * c.cost);
        EXPECT_EQ(s.hero.army[3].count, c.cost > kTop / 2 ? 0 : 2);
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
    // After each row's clicks the value and price are checked. Repeating a row once more pushes
    // past the limit and leaves both unchanged, with limits of 0..1000 hitpoints, 0..200 damage
    // and 0..100 defence. For example, 899 more hitpoints from 101 add 1798: 332 + 1798 = 2130.
    const Step steps[] = {
        {mercenaries.raiseHitpoints, 1, mercenaries.hitpoints, "101", 332},    {mercenaries.raiseHitpoints, 899, mercenaries.hitpoints, "1000", 2130},
        {mercenaries.raiseHitpoints, 1, mercenaries.hitpoints, "1000", 2130},  {mercenaries.lowerDamage, 10, mercenaries.damage, "0", 2030},
        {mercenaries.lowerDamage, 1, mercenaries.damage, "0", 2030},     {mercenaries.raiseDamage, 200, mercenaries.damage, "200", 4030},
        {mercenaries.raiseDamage, 1, mercenaries.damage, "200", 4030},   {mercenaries.raiseDefence, 97, mercenaries.defence, "100", 5000},
        {mercenaries.raiseDefence, 1, mercenaries.defence, "100", 5000},   {mercenaries.lowerDefence, 100, mercenaries.defence, "0", 4000},
        {mercenaries.lowerDefence, 1, mercenaries.defence, "0", 4000},     {mercenaries.lowerHitpoints, 1000, mercenaries.hitpoints, "0", 2000},
        {mercenaries.lowerHitpoints, 1, mercenaries.hitpoints, "0", 2000},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(std::string(st.button) + " x" + std::to_string(st.times));
        clicks(g, st.button, st.times);
        EXPECT_EQ(g.caption(st.label), st.value);
        EXPECT_EQ(g.state().realm.designPrice, st.price);
        EXPECT_EQ(g.caption(mercenaries.designPrice), "Price: " + std::to_string(st.price) + " Jewels");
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
    // From Ground, Previous wraps to Air, and Next from Air wraps to Ground. designUnitType
    // follows 1 Ground, 2 Ranged, 3 Cavalry and 4 Air.
    const Step steps[] = {{mercenaries.previousType, "Air", 4},    {mercenaries.previousType, "Cavalry", 3}, {mercenaries.previousType, "Ranged", 2},
                          {mercenaries.previousType, "Ground", 1}, {mercenaries.nextType, "Ranged", 2},  {mercenaries.nextType, "Cavalry", 3},
                          {mercenaries.nextType, "Air", 4},    {mercenaries.nextType, "Ground", 1},  {mercenaries.nextType, "Ranged", 2}};
    for (const auto& st : steps) {
        g.click(st.button);
        EXPECT_EQ(g.caption(mercenaries.unitType), st.word);
        EXPECT_EQ(g.state().realm.designUnitType, st.helper);
        EXPECT_EQ(g.state().realm.designPrice, 330) << "the price does not depend on the type";
    }
    g.click(mercenaries.raiseHitpoints);
    g.click(mercenaries.raiseDefence);
    g.type(mercenaries.newUnitName, "Stone Archers");
    g.click(mercenaries.back);
    // Reopening resets the type to Ground but keeps hitpoints, defence and the name, and with them
    // the price: 202 + 100 + 40 = 342.
    g.click(base.openMercenaries);
    EXPECT_EQ(g.caption(mercenaries.unitType), "Ground");
    EXPECT_EQ(g.state().realm.designUnitType, 1);
    EXPECT_EQ(g.caption(mercenaries.hitpoints), "101");
    EXPECT_EQ(g.caption(mercenaries.defence), "4");
    EXPECT_EQ(g.caption(mercenaries.designPrice), "Price: 342 Jewels");
    EXPECT_EQ(g.ui().text(mercenaries.newUnitName), "Stone Archers");
}

TEST(Designer, TheDesignReplacesTheTypesValuesForEveryOwnedUnit) {
    TestGame g;
    toBase(g, 700);
    State& s = g.state();
    s.hero.army[2].count = 12;
    s.hero.army[2].ready = 7;
    g.click(base.openMercenaries);
    // One Next turns the design to Ranged, so it lands in army slot 2, the bowmen.
    g.click(mercenaries.nextType);
    g.type(mercenaries.newUnitName, "Stone Archers");
    g.click(mercenaries.buyDesign);
    // 700 - 330 = 370. The design replaces the name and values and sets cost to 330 / 18 = 18,
    // while count and ready stay.
    EXPECT_EQ(s.jewels, 370);
    EXPECT_EQ(g.caption(base.status), status(370));
    EXPECT_EQ(s.hero.army[2].name, "Stone Archers");
    EXPECT_EQ(s.hero.army[2].damage, 10);
    EXPECT_EQ(s.hero.army[2].defence, 3);
    EXPECT_EQ(s.hero.army[2].hp, 100);
    EXPECT_EQ(s.hero.army[2].cost, 18);
    EXPECT_EQ(s.hero.army[2].count, 12);
    EXPECT_EQ(s.hero.army[2].ready, 7);
    const Lines& army = g.lines(base.army);
    EXPECT_EQ((Lines{army.begin() + 4, army.begin() + 7}),
              (Lines{"Range Units: Stone Archers", "Amount: 12   Damage: 10   Defense: 3", "Hitpoints: 100   Costs: 18"}));
    EXPECT_EQ(army[0], "Ground Troops: Armed Axemen") << "the other types stay";
    EXPECT_EQ(s.hero.army[1].hp, 100);

    // The same design again costs the full price again.
    g.click(mercenaries.buyDesign);
    // 370 - 330 = 40. The note keeps its usual text because this purchase succeeded.
    EXPECT_EQ(s.jewels, 40);
    EXPECT_EQ(g.caption(mercenaries.designerNote), "(This will automatically upgrade your old units)");

    // Then the jewels fall short: nothing changes, and the shortfall stays.
    clicks(g, mercenaries.lowerDamage, 5);
    g.type(mercenaries.newUnitName, "Cheap Archers");
    g.click(mercenaries.buyDesign);
    EXPECT_EQ(s.jewels, 40);
    EXPECT_EQ(s.hero.army[2].name, "Stone Archers");
    EXPECT_EQ(s.hero.army[2].damage, 10);
    EXPECT_EQ(g.caption(mercenaries.designerNote), "Not enough jewels!");
    EXPECT_EQ(g.caption(base.status), status(40));
    g.click(mercenaries.back);
    g.click(base.openMercenaries);
    // Like the army heading, the shortfall note survives leaving and reopening the screen.
    EXPECT_EQ(g.caption(mercenaries.designerNote), "Not enough jewels!");
}

TEST(Designer, ANameKeepsTwoHundredFiftyFiveBytes) {
    TestGame g;
    toMercenaries(g, 1000);
    // 300 bytes are typed, but only the first 255 are stored and shown.
    g.type(mercenaries.newUnitName, std::string(300, 'x'));
    g.click(mercenaries.buyDesign);
    EXPECT_EQ(g.state().hero.army[1].name, std::string(255, 'x'));
    EXPECT_EQ(g.lines(base.army)[0], "Ground Troops: " + std::string(255, 'x'));
}

// A free design (no damage, no defence, 8 hitpoints) makes free units: the
// counts, not the jewels, then bound a hire.
TEST(Designer, AFreeDesignStillStopsAtTheMostUnits) {
    TestGame g;
    toMercenaries(g, 16);
    // Removing 10 damage, 3 defence and 92 hitpoints leaves 0, 0 and 8. The price is 16, which
    // spends the 16 jewels exactly, and the unit cost is 16 / 18 = 0.
    clicks(g, mercenaries.lowerDamage, 10);
    clicks(g, mercenaries.lowerDefence, 3);
    clicks(g, mercenaries.lowerHitpoints, 92);
    EXPECT_EQ(g.caption(mercenaries.designPrice), "Price: 16 Jewels");
    g.click(mercenaries.buyDesign);
    State& s = g.state();
    EXPECT_EQ(s.jewels, 0);
    EXPECT_EQ(s.hero.army[1].cost, 0);
    EXPECT_EQ(g.lines(base.army)[2], "Hitpoints: 8   Costs: 0");

    g.type(mercenaries.groundTroopsAmount, "1000");
    g.click(mercenaries.hireGroundTroops);
    EXPECT_EQ(s.hero.army[1].count, 1000);
    // At cost 0 only the count bounds a hire. From kTop - 1, two more are refused with one
    // message, and one more reaches kTop; since ground troops are ready at once, ready rises with
    // count.
    s.hero.army[1].count = s.hero.army[1].ready = kTop - 1;
    g.type(mercenaries.groundTroopsAmount, "2");
    g.click(mercenaries.hireGroundTroops);
    EXPECT_EQ(s.hero.army[1].count, kTop - 1);
    EXPECT_EQ(s.hero.army[1].ready, kTop - 1);
    ASSERT_EQ(g.messages().size(), 1u);
    g.type(mercenaries.groundTroopsAmount, "1");
    g.click(mercenaries.hireGroundTroops);
    EXPECT_EQ(s.hero.army[1].count, kTop);
    EXPECT_EQ(s.hero.army[1].ready, kTop);
    EXPECT_EQ(s.jewels, 0);
}

// A design without hitpoints can be bought; the healers then ready one unit
// of it every second.
TEST(Designer, ADesignWithoutHitpointsIsReadiedEverySecond) {
    TestGame g;
    toMercenaries(g, 200);
    // A design with 0 hitpoints, 10 damage and 3 defence costs 130, leaving 70 jewels. Its unit
    // cost is 130 / 18 = 7, so three units cost 21.
    clicks(g, mercenaries.lowerHitpoints, 100);
    // One Previous from Ground selects Air, so the design goes to flying slot 4.
    clicks(g, mercenaries.previousType, 1);
    g.click(mercenaries.buyDesign);
    State& s = g.state();
    EXPECT_EQ(s.hero.army[4].hp, 0);
    EXPECT_EQ(s.jewels, 70);
    g.type(mercenaries.flyingUnitsAmount, "3");
    g.click(mercenaries.hireFlyingUnits);
    EXPECT_EQ(s.hero.army[4].count, 3);
    EXPECT_EQ(s.hero.army[4].cost, 7);
    EXPECT_EQ(s.jewels, 49);
    // With no hitpoints, one unit is readied each second: 2 after 2 s, and all 3 by 7 s.
    g.advance(2s);
    EXPECT_EQ(s.hero.army[4].ready, 2);
    g.advance(5s);
    EXPECT_EQ(s.hero.army[4].ready, 3);
}

}  // namespace
}  // namespace mv::test
