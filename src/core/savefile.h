// The save file: 547 numbered text records holding the hero's lasting state.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace mv {

inline constexpr const char* kSaveFile = "Figure1.char";
inline constexpr int kRecords = 547;
// No file the game writes comes near this; a larger one is refused unread.
inline constexpr std::size_t kMaxSaveBytes = 16u << 20;

// The file's bytes for the hero in s.
std::string encodeSave(const State& s);

// Reads a save file's bytes into `into`, which should start as a copy of the
// running state: fields that are not saved keep their values. Returns an
// empty text on success, else what is damaged (and `into` is half-written
// and must be thrown away).
std::string decodeSave(std::string_view bytes, State& into);

// Writes Figure1.char; returns an empty text or what went wrong.
std::string SPEICHERN(Game& g);
// Reads Figure1.char into the hero; on a damaged file shows a message and
// changes nothing. Returns whether the hero was loaded.
bool LADEN(Game& g);

void Button67Click(Game& g);  // "Save"
void Button31Click(Game& g);  // "Load Character"

}  // namespace mv
