// Journeys, walks and the training ground.
#pragma once

#include <span>
#include <string>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

void TRAVEL1(Game& g);
void ZURUCK(Game& g);
void Button46Click(Game& g);  // "Travel" on the hub
void Button50Click(Game& g);  // "Start Traveling"
void Button51Click(Game& g);  // "Back"
void Timer3Timer(Game& g);
void journeyTo(Game& g, int city);  // a city button of the travel screen
// The tooltip of a city button: the level it needs, the journey's minutes.
std::string journeyTip(int city);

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

// The training ground.
// The longest training whose seconds still fit the countdown's 32 bits.
inline constexpr int32_t kLongestTraining = INT32_MAX / 60;
// Minutes for the next point: attribute x level div 6, formed in 64 bits and
// kept within 0 .. kLongestTraining.
int32_t trainingMinutes(int32_t attribute, int32_t level);
void DOTRAINING(Game& g);
void UNDOTRAINING(Game& g);
void startTraining(Game& g, int drill);  // Button90Click .. Button97Click, drills 1 .. 8
void Button49Click(Game& g);  // "Training" on the hub
void Button98Click(Game& g);  // "Back"
void Timer7Timer(Game& g);

std::span<const HandlerEntry> trainingHandlers();

// The city dungeon.
void Button160Click(Game& g);  // "Enter the Dungeon" on the city screen
void Button171Click(Game& g);  // "Leave" on the entry panel
void Button170Click(Game& g);  // "Enter"
void GENERATEDUNGEON(Game& g);  // the boss of layer DUNGLVL and its fight
void Button174Click(Game& g);  // "Continue" after a won layer
void Button172Click(Game& g);  // "Return": the haul paid
void Button173Click(Game& g);  // "Back to the city"

std::span<const HandlerEntry> dungeonHandlers();

}  // namespace mv
