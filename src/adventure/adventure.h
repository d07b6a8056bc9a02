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

// Quests.
void GENERATEQUEST(Game& g);
void ROLLQUESTREWARDS(Game& g);
void SHOWQUESTS(Game& g);
void Button47Click(Game& g);  // "Quests" on the hub
void doQuest(Game& g, int n);  // "Do Quest" of quest n
void Timer5Timer(Game& g);
void payQuest(Game& g, int n);
void Button57Click(Game& g);  // "Return" after a quest fight
void Button58Click(Game& g);  // "Back" on the quest board

std::span<const HandlerEntry> adventureHandlers();
std::span<const HandlerEntry> questHandlers();

}  // namespace mv
