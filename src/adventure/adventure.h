// Journeys, walks and the training ground.
#pragma once

#include <span>
#include <string>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// The travel screen's map: the cities, the walk's length and "Back". Its road,
// the time remaining and the log, is shown and hidden apart from it: it
// stays up on purpose during a journey, a walk, a quest and a training.
void showTravel(Game& g);
void hideTravel(Game& g);
void openTravel(Game& g);  // "Travel" on the hub
void startWalk(Game& g);  // "Start Traveling"
void backFromTravel(Game& g);  // "Back"
void journeyTick(Game& g);
void journeyTo(Game& g, int city);  // a city button of the travel screen
// The tooltip of a city button: the level it needs, the journey's minutes.
std::string journeyTip(const Map& map, int city);

// Quests.
void generateQuests(Game& g);
void rollQuestRewards(Game& g);
void showQuestBoard(Game& g);
void openQuestBoard(Game& g);  // "Quests" on the hub
void doQuest(Game& g, int n);  // "Do Quest" of quest n
void questTick(Game& g);
void returnFromQuestFight(Game& g);  // "Return" after a quest fight
void backFromQuestBoard(Game& g);  // "Back" on the quest board

std::span<const HandlerEntry> adventureHandlers();
std::span<const HandlerEntry> questHandlers();

// The training ground.
// The longest training whose seconds still fit the countdown's 32 bits.
inline constexpr int32_t kLongestTraining = INT32_MAX / 60;
// Minutes for the next point: attribute x level div 6, formed in 64 bits and
// kept within 0 .. kLongestTraining.
int32_t trainingMinutes(int32_t attribute, int32_t level);
void showTraining(Game& g);
void hideTraining(Game& g);
void startTraining(Game& g, int drill);  // trainStrength .. trainOwnAttribute, drills 1 .. 8
void openTraining(Game& g);  // "Training" on the hub
void backFromTraining(Game& g);  // "Back"
void trainingTick(Game& g);

std::span<const HandlerEntry> trainingHandlers();

// The city dungeon.
void openDungeonEntry(Game& g);  // "Enter the Dungeon" on the city screen
void leaveDungeonEntry(Game& g);  // "Leave" on the entry panel
void enterDungeon(Game& g);  // "Enter"
void generateDungeonBoss(Game& g);  // the boss of layer dungeon.layer and its fight
void continueDungeon(Game& g);  // "Continue" after a won layer
void returnFromDungeon(Game& g);  // "Return": the haul paid
void backFromDungeonReward(Game& g);  // "Back to the city"

std::span<const HandlerEntry> dungeonHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> questsScreen();  // quest board
std::span<const ControlSpec> travelScreen();  // travel
std::span<const ControlSpec> trainingScreen();  // training
// The dungeon's panels, which the window places on the city screen after its page.
std::span<const ControlSpec> dungeonEntryScreen();  // the entry question
std::span<const ControlSpec> dungeonLayerScreen();  // the layer's caption over its fights
std::span<const ControlSpec> dungeonRewardScreen();  // the haul paid on the way out
HandlerTables adventureHandlerTables();

}  // namespace mv
