// Crafting and gathering: the mine, herb collecting, alchemy and the forge.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// The most a count of minerals, tools or herbs can reach: a find stops
// there, and a purchase that would pass it is refused.
inline constexpr int32_t kMostOfAThing = INT32_MAX;

// The mine.
// Milliseconds between two digging ticks: 6005 - 10 x mining level, formed
// in 64 bits, never below 5 and never past 32 bits.
inline constexpr int32_t kFastestDigging = 5;
int32_t diggingInterval(int32_t miningLevel);
void showMine(Game& g);          // shows the mine
void hideMine(Game& g);      // hides the mine
void openMine(Game& g);   // "Mine" on the hub
void startDigging(Game& g);  // "Start digging"
void stopDigging(Game& g);  // "Stop digging"
void backFromMine(Game& g);  // "Back"
void buyShovel(Game& g);  // buys a shovel
void buyPickaxe(Game& g);  // buys a pickaxe
void buyDrill(Game& g);  // buys a drill
void digTick(Game& g);     // one digging tick
void toolWearTick(Game& g);     // one second of tool wear, on every screen
std::span<const HandlerEntry> miningHandlers();

// Herb collecting.
// Milliseconds between two collecting ticks: 10000 - 100 x herbology, formed
// in 64 bits, never below 100 and never past 32 bits.
inline constexpr int32_t kFastestCollecting = 100;
int32_t collectingInterval(int32_t herbology);
// Takes the herb out of bag slot `slot`: the last herb of the bag moves into
// the gap with its bonus type, the last filled slot is emptied and herbs.nextSlot
// falls by one. Dropping a herb and brewing with one both use it.
void removeHerbSlot(State& s, int slot);
void showHerbCollecting(Game& g);      // shows the herb screen
void hideHerbCollecting(Game& g);     // hides it
void openHerbCollecting(Game& g);  // "Collect Herbs" on the hub
void startCollectingHerbs(Game& g);  // "Collect Herbs": starts collecting
void stopCollectingHerbs(Game& g);  // "Stop Collecting"
void dropSelectedHerb(Game& g);  // "Drop Selected"
void backFromHerbCollecting(Game& g);  // "Back"
void herbCollectingTick(Game& g);    // one collecting tick
std::span<const HandlerEntry> herbHandlers();

// The ten herbs that can be found, numbered 1 to 10, and the bonus type
// each brings to a potion.
struct Herb {
    const char* name;
    const char* bonus;
};
const Herb& herbOf(int k);
void listHerbBag(Game& g);    // the herb bag list alchemist.herbBag

// Alchemy. The mixture being prepared is the belt slot hero.belt.nextSlot itself: herbs
// add to its bonuses, bottling names it and moves hero.belt.nextSlot on. A full belt
// (hero.belt.nextSlot 11) has no mixture: its bonuses read 0 and no herb goes in.
void listPotionBelt(Game& g);      // the potion belt list alchemist.potionBelt
void resetAlchemy(State& s);       // start-up: empty herb bag, no potion effect, no bonuses
void writeMixtureInfo(Game& g);    // the mixture's nine bonus lines, added to herbs.log
// What a herb of the given bonus type adds to the mixture at a herbology
// level, formed in 64 bits; nothing for a type no potion knows.
struct Ingredient {
    I32s<10> Belt::*bonus = nullptr;  // the mixture's field it raises
    int64_t amount = 0;
};
Ingredient ingredient(std::string_view bonusType, int32_t herbology);
void showAlchemist(Game& g);     // shows the alchemist's screen
void hideAlchemist(Game& g);   // hides it
void addHerbToMixture(Game& g);           // pours the herb selected in alchemist.herbBag into the mixture
void openAlchemist(Game& g);  // "Alchemist" on the hub
void mixPotion(Game& g);  // "Mix potion!"
void addSelectedIngredient(Game& g);  // "Add selected Ingredient"
void backFromAlchemist(Game& g);  // "Back"
std::span<const HandlerEntry> alchemyHandlers();

// The forge: refining ores, selling refined minerals, mantles on the hero's
// weapon and a new weapon forged from laid-aside minerals.
void showForge(Game& g);      // shows the forge screen
void hideForge(Game& g);  // hides the forge screen
void returnLaidAsideMinerals(Game& g);      // returns the laid-aside minerals to the stock
void openForge(Game& g);  // "Forge" on the hub
void layAsideIron(Game& g);  // lay aside iron
void layAsideSteel(Game& g);  // lay aside steel
void layAsideGems(Game& g);  // lay aside gems
void showNewWeaponValue(Game& g);  // "Show Value"
void createNewWeapon(Game& g);  // "Create!"
void backFromForge(Game& g);  // "Back"
void resetForgeIngredients(Game& g);  // "Reset"
std::span<const HandlerEntry> forgeHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> alchemistScreen();  // alchemist
std::span<const ControlSpec> forgeScreen();  // forge
std::span<const ControlSpec> mineScreen();  // mine
std::span<const ControlSpec> herbsScreen();  // herb collecting
HandlerTables craftingHandlerTables();

}  // namespace mv
