// Start-up, screen switching, the city hub and the city table.
#pragma once

#include <span>

#include "core/game.h"

namespace mv {

// Start-up and the main menu.
void FormCreate(Game& g);
void Timer2Timer(Game& g);
void Button159Click(Game& g);
void BACK(Game& g);
void BACKTOMENU(Game& g);

// The city hub.
void INIT(Game& g);
void RECOMPUTE(State& s);  // INIT's first step: the derived values by style
void FILLUNITWORDS(State& s);
void HIDEHUB(Game& g);     // entering a facility hides the hub's controls
// The hero's twenty summary lines, added to a list box.
void HEROSUMMARY(Game& g, const char* box);

// The city table and the City screen.
void CITYVALUES(State& s);
void Button154Click(Game& g);
void Button153Click(Game& g);

std::span<const HandlerEntry> coreHandlers();

}  // namespace mv
