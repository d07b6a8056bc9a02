// Start-up, screen switching, the city hub and the city table.
#pragma once

#include <span>
#include <string>

#include "core/wiring.h"
#include "ground/hub.h"

namespace mv {

// Start-up and the main menu.
void FormCreate(Game& g);
void Timer2Timer(Game& g);
void Button159Click(Game& g);
void BACK(Game& g);

// The city hub.
void INIT(Game& g);
// The hub's line with the city, gold, jewels and soulstones; kept current by
// Timer20 while the hub is up, and hidden with it.
std::string hubStatus(const State& s);
void HUBSTATUS(Game& g);

// The city table and the City screen.
void CITYVALUES(State& s);
void Button154Click(Game& g);
void Button153Click(Game& g);

std::span<const HandlerEntry> coreHandlers();

}  // namespace mv
