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
void MINING(Game& g);          // shows the mine
void UNDOMINING(Game& g);      // hides the mine
void Button99Click(Game& g);   // "Mine" on the hub
void Button100Click(Game& g);  // "Start digging"
void Button104Click(Game& g);  // "Stop digging"
void Button105Click(Game& g);  // "Back"
void Button101Click(Game& g);  // buys a shovel
void Button102Click(Game& g);  // buys a pickaxe
void Button103Click(Game& g);  // buys a drill
void Timer8Timer(Game& g);     // one digging tick
void Timer9Timer(Game& g);     // one second of tool wear, on every screen
std::span<const HandlerEntry> miningHandlers();

// Herb collecting.
// Milliseconds between two collecting ticks: 10000 - 100 x herbology, formed
// in 64 bits, never below 100 and never past 32 bits.
inline constexpr int32_t kFastestCollecting = 100;
int32_t collectingInterval(int32_t herbology);
// Takes the herb out of bag slot `slot`: the last herb of the bag moves into
// the gap with its bonus type, the last filled slot is emptied and INDEX3
// falls by one. Dropping a herb and brewing with one both use it.
void REMOVEHERB(State& s, int slot);
void COLLECTING(Game& g);      // shows the herb screen
void UNDOCOLLECT(Game& g);     // hides it
void DROPHERB(Game& g);        // drops the herb selected in ListBox22
void Button123Click(Game& g);  // "Collect Herbs" on the hub
void Button120Click(Game& g);  // "Collect Herbs": starts collecting
void Button121Click(Game& g);  // "Stop Collecting"
void Button122Click(Game& g);  // "Drop Selected"
void Button124Click(Game& g);  // "Back"
void Timer10Timer(Game& g);    // one collecting tick
std::span<const HandlerEntry> herbHandlers();

void HERBES(State& s);    // fills the herb catalogue
void HERBBOX(Game& g);    // the herb bag list ListBox22

// Alchemy. The mixture being prepared is the belt slot INDEX4 itself: herbs
// add to its bonuses, bottling names it and moves INDEX4 on. A full belt
// (INDEX4 11) has no mixture: its bonuses read 0 and no herb goes in.
void POTIONBOX(Game& g);      // the potion belt list ListBox23
void POTIONS(State& s);       // start-up: empty herb bag, no potion effect, no bonuses
void MIXTUREINFO(Game& g);    // the mixture's nine bonus lines, added to ListBox21
// What a herb of the given bonus type adds to the mixture at a herbology
// level, formed in 64 bits; nothing for a type no potion knows.
struct Ingredient {
    I32s<10> State::*bonus = nullptr;  // the mixture's field it raises
    int64_t amount = 0;
};
Ingredient ingredient(std::string_view bonusType, int32_t herbology);
void DOALCHEMIST(Game& g);     // shows the alchemist's screen
void UNDOALCHEMIST(Game& g);   // hides it
void ADDIN(Game& g);           // pours the herb selected in ListBox22 into the mixture
void Button125Click(Game& g);  // "Alchemist" on the hub
void Button127Click(Game& g);  // "Mix potion!"
void Button128Click(Game& g);  // "Add selected Ingredient"
void Button139Click(Game& g);  // "Back"
std::span<const HandlerEntry> alchemyHandlers();

// The forge: refining ores, selling refined minerals, mantles on the hero's
// weapon and a new weapon forged from laid-aside minerals.
void FORGE(Game& g);      // shows the forge screen
void UNDOFORGE(Game& g);  // hides the forge screen
void RESET(Game& g);      // returns the laid-aside minerals to the stock
void Button106Click(Game& g);  // "Forge" on the hub
void Button113Click(Game& g);  // lay aside iron
void Button114Click(Game& g);  // lay aside steel
void Button115Click(Game& g);  // lay aside gems
void Button116Click(Game& g);  // "Show Value"
void Button117Click(Game& g);  // "Create!"
void Button118Click(Game& g);  // "Back"
void Button119Click(Game& g);  // "Reset"
std::span<const HandlerEntry> forgeHandlers();

}  // namespace mv
