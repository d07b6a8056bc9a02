// The Escape key: it leaves a screen as the screen's own way back does, and
// where a screen has no way out while something runs, it says what runs.
#pragma once

#include <span>

#include "core/wiring.h"
#include "ground/game.h"

namespace mv {

// Every button that takes the player back from where he is ("Back",
// "Leave", "Return", "Menue" ...), the ones that close a choice over
// another screen first.
std::span<const char* const> waysBack();

// The way back shown now, if any.
const char* wayBackShown(const Window& ui);

// Escape: presses the way back shown; without one, tells what runs and when
// it ends; otherwise does nothing.
void handleEscapeKey(Game& g);

}  // namespace mv
