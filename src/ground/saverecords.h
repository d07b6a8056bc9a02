// The save file's records: numbered texts holding the hero's lasting state.
// The first 547 are those every version of the game has written; after them
// come the soulstones, the folk, the leadership bonuses and the pet's race.
// A file of 547 records, from an older game, still loads: those later
// values then keep what the running game holds. The duel reads another
// player's file through the same reader, the first 547 records only.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ground/game.h"
#include "ground/records.h"

namespace mv {

inline constexpr const char* kSaveFile = "Figure1.char";
// The records of an older game's file, which come first in every file.
inline constexpr int kOlderRecords = 547;
// The records the game writes now.
inline constexpr int kRecords = 556;
// No file the game writes comes near this; a larger one is refused unread.
inline constexpr std::size_t kMaxSaveBytes = 16u << 20;

// The file's bytes for the hero in s.
std::string encodeSave(const State& s);

// Which records a reader takes: all the game writes, or only the first 547
// (the duel's second hero has no field among the later ones, and accepts any
// file an older game accepted).
enum class SaveReading { Whole, OlderRecordsOnly };

// The texts of the records for the hero in s, as the file holds
// them (the first text is record 1).
std::vector<std::string> recordTexts(const State& s);

// The records of a save file the game wrote, number, length and text as
// they stand in it, without those in the `skipped` ranges of record numbers
// (first and last, in rising order): two files give the same bytes exactly
// when the records kept hold the same texts. A file that does not split
// into its records is given whole.
std::string recordsBut(std::string_view file, std::span<const RecordRange> skipped);

// Reads a save file's bytes into `into`, which should start as a copy of the
// running state: fields that are not saved keep their values, and so do the
// later fields when the file is an older game's. Returns an empty text on
// success, else what is damaged (and `into` is half-written and must be
// thrown away).
std::string decodeSave(std::string_view bytes, State& into, SaveReading reading = SaveReading::Whole);

}  // namespace mv
