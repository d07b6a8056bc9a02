// The turn-based combat engine, quest fights and the level watcher.
#pragma once

#include <span>
#include <string>
#include <string_view>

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
// The ten lines that tell what an enemy or a dungeon boss is like.
void fillEnemyBack(State& s);
// The enemy's description under its heading, one of the ten lines drawn,
// and its hit points.
void enemyLines(Game& g, const std::string& heading);
void FIGHT(Game& g);
void FILLBOX(Game& g);
void FILLBOX3(Game& g);

// The level watcher.
void Timer6Timer(Game& g);

std::span<const HandlerEntry> combatHandlers();

// The hotseat duel: two saved heroes at one screen.
inline constexpr const char* kSecondFile = "Figure2.char";
// No character file the game writes comes near this; a larger one, or
// anything under the name that is no regular file, is refused unopened.
inline constexpr std::size_t kMaxCharacterBytes = 1u << 20;

void Button32Click(Game& g);  // "Hotseat"
void HOTSEAT1(Game& g);       // the duel's preparation screen
void Button33Click(Game& g);  // "Start Fight!"
void Button221Click(Game& g); // "Back": from the preparation screen to the main menu
// Reads Figure2.char into the second hero, all or nothing; on a missing,
// refused or damaged file says why and returns false.
bool LADEN2(Game& g);
// Reads a character file's bytes into the second hero of `into` with the
// save file's own reader; only on success is anything of `into` written.
// Returns an empty text, or what is damaged.
std::string decodeSecondHero(std::string_view bytes, State& into);
void HOTSEAT2(Game& g);       // the combat screen for two heroes
void FILLBOX2(Game& g);       // the second hero's description and fight values
void Button42Click(Game& g);  // "Rematch?"
// A duel's potions end with it: both heroes' effect timers stop, the second
// hero has none left, and the hero's belt, effect, the values it raised and
// his healthstones are again as his file gave them. Run when a duel is left
// for the menu.
void ENDDUELPOTIONS(Game& g);

std::span<const HandlerEntry> duelHandlers();

}  // namespace mv
