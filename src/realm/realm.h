// The realm: the hero's base with its level, folk and taxes, the castles'
// growth and hostility, the healers that make units ready, and the
// mercenaries: hiring units and designing a new version of a unit type.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// The four unit types, always in this order: ground troops, range units,
// cavalry, flying units. Index 0 is type 1.
struct UnitType {
    int unit;                        // the unit type's place in the army, 1..4
    double Leadership::*leadership;  // the leadership bonus of its class
    const char* classWord;           // in the army list
    const char* leadershipLine;      // in the leadership list
    const char* designWord;          // the designer's type word
};
inline constexpr UnitType kUnitTypes[4] = {
    {.unit = 1, .leadership = &Leadership::ground, .classWord = "Ground Troops: ", .leadershipLine = "Ground Leadership: +", .designWord = "Ground"},
    {.unit = 2, .leadership = &Leadership::range, .classWord = "Range Units: ", .leadershipLine = "Range Leadership: +", .designWord = "Ranged"},
    {.unit = 3, .leadership = &Leadership::cavalry, .classWord = "Cavalry: ", .leadershipLine = "Cavalry Leadership: +", .designWord = "Cavalry"},
    {.unit = 4, .leadership = &Leadership::air, .classWord = "Flying Units: ", .leadershipLine = "Airforce Leadership: +", .designWord = "Air"},
};

// --- The base (base.cpp) ---

// The price of a unit: (10 x damage + 10 x defence + 2 x hitpoints) div 18,
// formed in 64 bits and kept within 0 .. 2147483647, so that no unit values,
// however a save holds them, make hiring pay the player.
int32_t unitCost(int32_t damage, int32_t defence, int32_t hitpoints);
// The price of the next base level: 10 x level x level, exact for any level.
// Above 2147483647 it can never be paid.
w32::i128 upgradeCost(int32_t level);

// The fillings of the Base screen; the Mercenaries and Diplomacy screens use
// them when they return to it. Each replaces the whole caption or list.
void writeBaseStatus(Game& g);                  // base.status: level, folk, jewels
void fillArmyList(Game& g, bool priced);       // base.army: the four unit types, priced with their costs
void fillLeadershipList(Game& g);              // base.leadership: commander bonus and the four classes
void fillArmyStatus(Game& g);                  // base.armyStatus: ready units of each type
// base.upgrade: "Upgrade base to level: " on opening the Base screen, "Upgrade
// to base to level: " after an upgrade and on returning to it.
void writeUpgradeCaption(Game& g, bool opening);

// The Base screen's own controls come back: a screen opened from the Base
// screen calls this on its way back. Shows the army status with the upgrade
// (second wording), the army and leadership lists, the tax panel and the
// Base screen's buttons; the base status panel is left as it is.
void returnToBase(Game& g);
// Hides the Base screen for the hub or one of its own screens.
void hideBase(Game& g);

void openBase(Game& g);  // "Base" on the hub
void backFromBase(Game& g);  // "Back" to the hub
void lowerTax(Game& g);  // tax "-"
void raiseTax(Game& g);  // tax "+"
void upgradeBase(Game& g);  // upgrade the base
void incomeTick(Game& g);    // income countdown and income
void castleGrowthTick(Game& g);    // the castles' inhabitants grow
void healersTick(Game& g);    // healers
void hostilityCoolingTick(Game& g);    // the castles' hostility cools
// From program start: growth, healers and cooling run on every screen.
void startRealmTimers(Game& g);
std::span<const HandlerEntry> realmHandlers();

// --- The mercenaries (mercenaries.cpp) ---

void openMercenaries(Game& g);  // "Mercenaries"
void hireGroundTroops(Game& g);  // hire ground troops
void hireRangeUnits(Game& g);  // hire range units
void hireCavalry(Game& g);  // hire cavalry
void hireFlyingUnits(Game& g);  // hire flying units
void buyUnitDesign(Game& g);  // "Buy!": apply the design
void backFromMercenaries(Game& g);  // "Back" to the Base screen
std::span<const HandlerEntry> mercenaryHandlers();

// --- Diplomacy and army battles (diplomacy.cpp) ---

void openDiplomacy(Game& g);  // "Diplomacy" on the Base screen
void attackCastle1(Game& g);  // "Run Attack" on castle 1
void attackCastle2(Game& g);  // ... castle 2
void attackCastle3(Game& g);  // ... castle 3
void attackCastle4(Game& g);  // ... castle 4
void attackCastle5(Game& g);  // ... castle 5
void attackCastle6(Game& g);  // ... castle 6
void attackCastle7(Game& g);  // ... castle 7
void battleCountdownTick(Game& g);    // the countdown before a battle
void battleStepTick(Game& g);    // one battle step a second
void returnFromBattle(Game& g);  // "Return Home" to the map
void backFromDiplomacy(Game& g);  // "Back" to the Base screen
std::span<const HandlerEntry> diplomacyHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> baseScreen();  // base
std::span<const ControlSpec> mercenariesScreen();  // mercenaries
std::span<const ControlSpec> battleScreen();  // army battle
std::span<const ControlSpec> diplomacyScreen();  // diplomacy
HandlerTables realmHandlerTables();

}  // namespace mv
