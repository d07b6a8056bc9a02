// Herbs and alchemy: the parts the start-up needs.
#pragma once

#include <span>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

void HERBES(State& s);    // fills the herb catalogue
void HERBBOX(Game& g);    // the herb bag list ListBox22
void POTIONBOX(Game& g);  // the potion belt list ListBox23
void POTIONRESET(State& s);  // start-up: empty herb bag, no potion effect, no bonuses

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
