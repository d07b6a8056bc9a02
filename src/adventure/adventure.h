// Journeys and walks.
#pragma once

#include <span>

#include "core/game.h"

namespace mv {

void TRAVEL1(Game& g);
void ZURUCK(Game& g);
void Button46Click(Game& g);  // "Travel" on the hub
void Button50Click(Game& g);  // "Start Traveling"
void Button51Click(Game& g);  // "Back"
void Timer3Timer(Game& g);
void journeyTo(Game& g, int city);  // a city button of the travel screen

std::span<const HandlerEntry> adventureHandlers();

}  // namespace mv
