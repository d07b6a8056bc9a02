// Herbs and alchemy: the parts the start-up needs.
#pragma once

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

void HERBES(State& s);    // fills the herb catalogue
void HERBBOX(Game& g);    // the herb bag list ListBox22
void POTIONBOX(Game& g);  // the potion belt list ListBox23
void POTIONRESET(State& s);  // start-up: empty herb bag, no potion effect, no bonuses

}  // namespace mv
