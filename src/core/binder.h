// Joins the window description with the handler tables by name. Every fault
// is collected, so start-up can print the whole list at once and stop.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/wiring.h"
#include "ground/game.h"

namespace mv {

// The faults of a description and its handler tables; empty when they fit.
std::vector<std::string> checkBinding(std::span<const Screen> screens, HandlerTables tables);

// Binds every handler to its control. Call only after checkBinding found
// nothing.
void bindHandlers(Window& ui, Game& g, HandlerTables tables);

// Every screen of the game, in the window's order; each part of the game
// holds its own screens' tables.
std::span<const Screen> allScreens();
// The game's own handler tables, gathered from every part of the game.
HandlerTables allHandlerTables();

}  // namespace mv
