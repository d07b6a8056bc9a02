// The bag and the item lists.
#pragma once

#include "core/game.h"

namespace mv {

// Fills the bag list ListBox4 with the ten bag slots.
void ITEMINBOX(Game& g);

}  // namespace mv
