// The turn-based combat engine, quest fights and the level watcher.
#pragma once

#include <span>
#include <string>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// The engine.
void Button40Click(Game& g);  // "Ready?"
void Button41Click(Game& g);  // "End Round?"
void Button43Click(Game& g);  // "Menue"
void Button34Click(Game& g);  // hero 1: normal attack
void Button35Click(Game& g);  // hero 1: skill
void Button38Click(Game& g);  // hero 1: assault
void Button36Click(Game& g);  // hero 2: normal attack
void Button37Click(Game& g);  // hero 2: skill
void Button39Click(Game& g);  // hero 2: assault
void Timer1Timer(Game& g);
void HOTSEAT3(Game& g);
void ENEMYTURN(Game& g);

// The caption of the skill button for the active skill number: empty when
// the number names no slot of the ten.
inline std::string skillCaption(const Arr<T255, 10>& skills, i32 index) {
    return index >= 1 && index <= 10 ? skills[index].str() : std::string();
}

// Quest fights.
void questFightStart(Game& g);
// The enemy of the running quest.
const std::string& questEnemyName(const State& s);
void FILLENEMY(Game& g);
void FIGHT(Game& g);
void FILLBOX(Game& g);
void FILLBOX3(Game& g);

// The level watcher.
void Timer6Timer(Game& g);

std::span<const HandlerEntry> combatHandlers();

}  // namespace mv
