// The save file's records: 547 numbered texts holding the hero's lasting
// state. The duel reads another player's file through the same reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ground/game.h"

namespace mv {

inline constexpr const char* kSaveFile = "Figure1.char";
inline constexpr int kRecords = 547;
// No file the game writes comes near this; a larger one is refused unread.
inline constexpr std::size_t kMaxSaveBytes = 16u << 20;

// The file's bytes for the hero in s.
std::string encodeSave(const State& s);

// The texts of the records 1 .. 547 for the hero in s, as the file holds
// them (the first text is record 1).
std::vector<std::string> recordTexts(const State& s);

// Reads a save file's bytes into `into`, which should start as a copy of the
// running state: fields that are not saved keep their values. Returns an
// empty text on success, else what is damaged (and `into` is half-written
// and must be thrown away).
std::string decodeSave(std::string_view bytes, State& into);

}  // namespace mv
