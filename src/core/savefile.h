// Saving and loading the hero.
#pragma once

#include "core/wiring.h"
#include "ground/saverecords.h"

namespace mv {

// Where the files a save replaces are kept, the newest as number 1; and
// beside them the last save of each of the last seven days on which the game
// saved, named by its date.
inline constexpr int kBackups = 5;
inline constexpr size_t kBackupDays = 7;
std::string backupName(int n);  // "backups/Figure1.char.<n>"
std::string dayBackupName(const std::string& date);  // "backups/Figure1.char.2026-12-13"

// Writes Figure1.char, keeping the file it replaces among the backups once
// the new one is in place; returns an empty text or what went wrong (then no
// backup moves).
std::string saveHero(Game& g);

// The hero's progress as a text: his lasting records without the clocks that
// run by themselves. Two equal texts mean nothing to save.
std::string progressOf(const State& s);
// Whether the hero holds progress that was not saved or loaded since.
bool unsavedProgress(const Game& g);
// Asks before the window closes with progress not saved: "Save" (closing
// only when it saved), "Don't save" or "Cancel". Returns whether to close.
bool mayClose(Game& g);
// Reads Figure1.char into the hero; on a damaged file shows a message and
// changes nothing. Returns whether the hero was loaded.
bool loadSavedHero(Game& g);

void saveCharacter(Game& g);  // "Save"
void loadCharacter(Game& g);  // "Load Character"

}  // namespace mv
