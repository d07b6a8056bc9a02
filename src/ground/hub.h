// Steps of the city hub that every screen shares. The hub routine INIT itself
// belongs to the program's wiring, which stands above the subsystems: they
// run it through the game (g.wiring.INIT).
#pragma once

#include "ground/game.h"

namespace mv {

// INIT's first step: the derived values by fighting style.
void RECOMPUTE(State& s);
// The words army units are named from.
void FILLUNITWORDS(State& s);
// Entering a facility hides the hub's portrait, lists and facility buttons.
void HIDEHUB(Game& g);
// The hero's twenty summary lines, added to a list box.
void HEROSUMMARY(Game& g, const char* box);
// Leaves a finished duel for the main menu.
void BACKTOMENU(Game& g);

}  // namespace mv
