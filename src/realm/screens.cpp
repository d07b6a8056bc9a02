// The realm part of the window: the base, the mercenaries, the army battle and diplomacy; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include "realm/realm.h"
#include "screens/controls.h"
#include "screens/fonts.h"

namespace mv {
namespace {

// The Base screen: the base's status, the army, leadership, the tax panel,
// the army status with the upgrade, and the realm's timers, which run on
// every screen.
constexpr ControlSpec kBase[] = {
    panel(base.armyHeading, 23, 22, 153, 50, "Your Army:").withFont(kMid),
    panel(base.status, 192, 22, 396, 50).withFont("Arial", 13, true),
    listbox(base.army, 23, 95, 250, 243),
    panel(base.leadershipHeading, 22, 341, 249, 25, "Leadership Boni:").withFont("Arial", 13, true),
    listbox(base.leadership, 21, 368, 251, 98),
    panel(base.taxes, 20, 472, 252, 102),
    label(base.taxHeading, 9, 11, "Current Tax:").in(base.taxes).shown().withFont("Arial", 13, true),
    button(base.lowerTax, 9, 34, 34, 32, "-").in(base.taxes).shown().withFont("Arial", 16, true),
    label(base.taxRate, 65, 43, "0").in(base.taxes).shown().withFont("Arial", 15, true),
    button(base.raiseTax, 89, 33, 35, 33, "+").in(base.taxes).shown().withFont("Arial", 16, true),
    label(base.taxWarningHeading, 134, 11, "Warning: ").in(base.taxes).shown().withFont("Arial", 11, true),
    label(base.taxWarningHigherTaxes, 134, 34, "Higher Taxes result").in(base.taxes).shown().withFont("Arial", 11),
    label(base.taxWarningFasterHostility, 134, 51, "in faster hostility").in(base.taxes).shown().withFont("Arial", 11),
    label(base.taxWarningTowardsYou, 134, 67, "towards you!").in(base.taxes).shown().withFont("Arial", 11),
    label(base.nextIncome, 9, 75, "").in(base.taxes).shown().withFont("Arial", 12, true),
    listbox(base.armyStatus, 304, 95, 251, 206),
    button(base.upgrade, 303, 306, 252, 42, "Upgrade base for 1000 jewels"),
    button(base.openMercenaries, 604, 95, 165, 41, "Mercenaries").withFont(kMid),
    button(base.openDiplomacy, 604, 150, 165, 41, "Diplomacy").withFont(kMid),
    button(base.back, 603, 524, 163, 44, "Back").withFont(kBig),
    timer(timers.castleGrowth, 420000),
    timer(timers.healers, 1000),
    timer(timers.hostilityCooling, 210000),
};

// The Mercenaries screen: four hiring rows beside the army list, whose
// amount boxes lie over the right end of their "Buy" buttons (and come after
// them, so that the real window stacks them on top), and the unit designer.
constexpr const char* kBuy = "Buy                   ";
// The amount boxes are relative to the window, not to a panel, and each starts at 1. Each is
// listed right after its own hire button and sends Enter to that button. The designer's children
// use coordinates relative to the designer panel at 24,353, as the tax panel's children do on the
// Base screen. The starting type caption "Ground" matches kUnitTypes[0].designWord, type 1. The
// name box holds at most 255 bytes, and Enter in it presses "Buy!". By unitCost, a unit with the
// starting values (100 hitpoints, 10 damage, 3 defence) would cost (100 + 30 + 200) div 18 = 18
// jewels. The "Price: 2000 Jewels" caption is fixed text and is not derived from those values.
constexpr ControlSpec kMercenaries[] = {
    button(mercenaries.hireGroundTroops, 276, 93, 124, 43, kBuy),
    edit(mercenaries.groundTroopsAmount, 336, 104, 48, 23).text("1").enterPresses(mercenaries.hireGroundTroops),
    button(mercenaries.hireRangeUnits, 277, 152, 123, 42, kBuy),
    edit(mercenaries.rangeUnitsAmount, 336, 160, 49, 23).text("1").enterPresses(mercenaries.hireRangeUnits),
    button(mercenaries.hireCavalry, 277, 207, 123, 39, kBuy),
    edit(mercenaries.cavalryAmount, 336, 214, 48, 23).text("1").enterPresses(mercenaries.hireCavalry),
    button(mercenaries.hireFlyingUnits, 276, 256, 124, 40, kBuy),
    edit(mercenaries.flyingUnitsAmount, 336, 264, 44, 23).text("1").enterPresses(mercenaries.hireFlyingUnits),
    panel(mercenaries.unitDesigner, 24, 353, 378, 177),
    label(mercenaries.designerHeading, 10, 16, "Create own Unit:").in(mercenaries.unitDesigner).shown().withFont("Arial", 13, true),
    label(mercenaries.designerNote, 118, 16, "(This will automatically upgrade your old units)").in(mercenaries.unitDesigner).shown().withFont("Arial", 10),
    label(mercenaries.hitpointsHeading, 10, 47, "Hitpoints:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.lowerHitpoints, 72, 39, 33, 33, "-").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.hitpoints, 113, 47, "100").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.raiseHitpoints, 144, 39, 33, 32, "+").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.damageHeading, 10, 87, "Damage:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.lowerDamage, 72, 79, 33, 33, "-").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.damage, 113, 87, "10").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.raiseDamage, 144, 79, 33, 33, "+").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.defenceHeading, 8, 127, "Defense:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.lowerDefence, 72, 118, 33, 33, "-").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.defence, 112, 127, "3").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.raiseDefence, 143, 121, 35, 33, "+").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.typeHeading, 185, 47, "Type:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.previousType, 224, 39, 32, 32, "<").in(mercenaries.unitDesigner).shown().withFont("Arial", 16, true),
    panel(mercenaries.unitType, 256, 39, 74, 32, "Ground").in(mercenaries.unitDesigner).shown().withFont("Arial", 13, true),
    button(mercenaries.nextType, 336, 38, 32, 33, ">").in(mercenaries.unitDesigner).shown().withFont("Arial", 16, true),
    edit(mercenaries.newUnitName, 185, 87, 183, 23).bytes(255).text("Name").enterPresses(mercenaries.buyDesign).in(mercenaries.unitDesigner).shown(),
    label(mercenaries.designPrice, 185, 130, "Price: 2000 Jewels").in(mercenaries.unitDesigner).shown().withFont("Arial", 11, true),
    button(mercenaries.buyDesign, 288, 121, 80, 33, "Buy!").in(mercenaries.unitDesigner).shown().withFont("Arial", 13, true),
    label(mercenaries.designerBlankLine, 10, 160, "").in(mercenaries.unitDesigner).shown(),
    button(mercenaries.back, 606, 90, 164, 39, "Back").withFont(kBig),
};

// The army battle's log and its way home.
constexpr ControlSpec kBattle[] = {
    listbox(battle.log, 120, 43, 616, 450).showsNewest(),
    button(battle.returnHome, 103, 509, 618, 54, "Return Home"),
    timer(timers.battleCountdown, 1000),
    timer(timers.battleSteps, 1000),
};

// The Diplomacy screen: the seven castles on the map, each with its
// "Run Attack" button below its list.
constexpr ControlSpec kDiplomacy[] = {
    listbox(diplomacy.castle1Details, 51, 47, 165, 77),
    button(diplomacy.castle1Attack, 51, 124, 166, 27, "Run Attack"),
    listbox(diplomacy.castle2Details, 104, 160, 161, 80),
    button(diplomacy.castle2Attack, 103, 240, 162, 27, "Run Attack"),
    listbox(diplomacy.castle3Details, 48, 300, 168, 80),
    button(diplomacy.castle3Attack, 48, 380, 170, 27, "Run Attack"),
    listbox(diplomacy.castle4Details, 431, 121, 161, 79),
    button(diplomacy.castle4Attack, 430, 200, 162, 27, "Run Attack"),
    listbox(diplomacy.castle5Details, 600, 236, 149, 79),
    button(diplomacy.castle5Attack, 600, 315, 149, 27, "Run Attack"),
    listbox(diplomacy.castle6Details, 481, 368, 165, 80),
    button(diplomacy.castle6Attack, 480, 448, 166, 27, "Run Attack"),
    listbox(diplomacy.castle7Details, 170, 412, 161, 80),
    button(diplomacy.castle7Attack, 168, 492, 163, 27, "Run Attack"),
    button(diplomacy.back, 648, 525, 115, 44, "Back"),
};

}  // namespace

// Each screen function returns a span over its file-scope constexpr array, which has static
// storage, so the span stays valid for the whole run. Element order is kept, and it decides
// stacking, as with the amount boxes. The Base screen's timer periods are in milliseconds, as the
// battle's one-second step at 1000 shows. So castle growth runs every 420000 ms (7 minutes),
// hostility cooling every 210000 ms (3.5 minutes), and the healers every second.
std::span<const ControlSpec> baseScreen() { return kBase; }
// Returns the Mercenaries controls in declaration order, so each amount box comes after the button
// it overlaps.
std::span<const ControlSpec> mercenariesScreen() { return kMercenaries; }
// Returns the battle controls. Both battle timers tick at 1000 ms: the countdown before a battle,
// then one battle step per tick.
std::span<const ControlSpec> battleScreen() { return kBattle; }
// Returns the Diplomacy controls. They alternate between each castle's details list and its "Run
// Attack" button, from castle 1 to castle 7, then "Back".
std::span<const ControlSpec> diplomacyScreen() { return kDiplomacy; }

// Gathers the handler tables of the base, the mercenaries and diplomacy into one view for whoever
// binds controls and timers to their handlers.
HandlerTables realmHandlerTables() {
    // A function-local static is filled once, on the first call; C++ makes that first
    // initialisation thread-safe. realmHandlers, mercenaryHandlers and diplomacyHandlers are each
    // called only then, and later calls reuse the same three spans. The order is base,
    // mercenaries, diplomacy.
    static const std::span<const HandlerEntry> kTables[] = {
        realmHandlers(),
        mercenaryHandlers(),
        diplomacyHandlers(),
    };
    // The array converts to HandlerTables on return. Because kTables is static, the returned view
    // stays valid after the call; a plain local array here would leave it pointing at storage that
    // no longer exists.
    return kTables;
}

}  // namespace mv
