// The turn-based combat engine, quest fights and the level watcher.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// The engine.
void startFightTurns(Game& g);  // "Ready?"
void endDuelRound(Game& g);  // "End Round?"
void leaveDuelForMenu(Game& g);  // "Menue"
void heroAttack(Game& g);  // the first hero: normal attack
void heroUseSkill(Game& g);  // the first hero: skill
void heroAssault(Game& g);  // the first hero: assault
void secondHeroAttack(Game& g);  // the second hero: normal attack
void secondHeroUseSkill(Game& g);  // the second hero: skill
void secondHeroAssault(Game& g);  // the second hero: assault
void fightTurnTick(Game& g);
void showFightEnded(Game& g);
void enemyTurn(Game& g);

// The caption of the skill button for the active skill number: empty when
// the number names no slot of the ten.
inline std::string skillCaption(const Arr<T255, 10>& skills, i32 index) {
    return index >= 1 && index <= 10 ? skills[index].str() : std::string();
}

// Quest fights.
void questFightStart(Game& g);
// The enemy of the running quest.
const std::string& questEnemyName(const State& s);
void generateQuestEnemy(Game& g);
// The enemy's description under its heading, one of the ten lines drawn,
// and its hit points.
void enemyLines(Game& g, const std::string& heading);
void showQuestFight(Game& g);
// The fight screen over whatever showed before: both fighters, the log, the
// message line, "Ready?" and the clock, the values and the moves; the second
// hero's moves and energy only in a duel.
void showFight(Game& g);
// A fighter's description in its box, and his hit points and energy full
// and shown on their labels.
void fillFightValues(Game& g, Hero& h, const char* box, const char* hpLabel, const char* energyLabel);
void fillHeroFightValues(Game& g);
// Both heroes' items in their lists (showFight shows them).
void fillFightItemLists(Game& g);

// The level watcher.
void levelWatchTick(Game& g);

std::span<const HandlerEntry> combatHandlers();

// The hotseat duel: two saved heroes at one screen.
inline constexpr const char* kSecondFile = "Figure2.char";
// No character file the game writes comes near this; a larger one, or
// anything under the name that is no regular file, is refused unopened.
inline constexpr std::size_t kMaxCharacterBytes = 1u << 20;

void openDuelSetup(Game& g);  // "Hotseat"
void showDuelSetup(Game& g);       // the duel's preparation screen
void startDuel(Game& g);  // "Start Fight!"
void backFromDuelSetup(Game& g); // "Back": from the preparation screen to the main menu
void chooseFriendsHero(Game& g);  // "Choose your friend's hero…": a chosen file, checked, becomes Figure2.char
// Reads Figure2.char into the second hero, all or nothing; on a missing,
// refused or damaged file says why and returns false.
bool loadSecondHero(Game& g);
// Reads a character file's bytes into the second hero of `into` with the
// save file's own reader; only on success is anything of `into` written.
// Returns an empty text, or what is damaged.
std::string decodeSecondHero(std::string_view bytes, State& into);
void showDuelFight(Game& g);       // the combat screen for two heroes
void fillSecondHeroFightValues(Game& g);       // the second hero's description and fight values
void rematchDuel(Game& g);  // "Rematch?"
// The one place that shows the duel's ways on: "End Round?" while its turns
// run, "Rematch?" and "Menue" once it is over, none once it is left.
enum class DuelStage { Running, Over, Left };
void writeDuelWaysOn(Game& g, DuelStage stage);
// A duel's potions end with it: both heroes' effect timers stop, the second
// hero has none left, and the hero's belt, effect, the values it raised and
// his healthstones are again as his file gave them. Run when a duel is left
// for the menu.
void endDuelPotions(Game& g);

std::span<const HandlerEntry> duelHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> combatScreen();  // combat
// The parts of the combat screen that show and hide as units.
std::span<const ControlSpec> fightHead();  // the descriptions, the log, the items, the message line, the clock
std::span<const ControlSpec> fightValuesPanel();  // both fighters' hit points and energy
std::span<const ControlSpec> duelSetupScreen();   // the duel's preparation screen
std::span<const ControlSpec> heroMoves();         // the hero's attack, skill, assault and potions
std::span<const ControlSpec> secondHeroMoves();   // the second hero's
// The one place that decides whether the opponent's energy shows: only the
// duel's second hero has energy to show; an enemy's, a dungeon boss's above
// all, is never shown.
void writeOpponentEnergyShown(Game& g);
HandlerTables combatHandlerTables();

}  // namespace mv
