// Magic: the Guild of Magic, where typed magic words earn light and dark
// soulstones.
#pragma once

#include <cstdint>
#include <span>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// --- The Guild of Magic ---

void DOGUILD(Game& g);      // shows the guild screen
void DOSOULGUILD(Game& g);  // the twenty magic words
// The soulstones one correct answer brings a hero of attitude a for the
// multiplier m (1 to 3), light or dark, stopping at the ends of 32 bits.
void addSoulstones(State& s, int32_t m);

void Button143Click(Game& g);  // "Guild of Magic" on the hub
void Button68Click(Game& g);   // "Collect Light Magic"
void Button140Click(Game& g);  // "Collect Dark Magic"
void Button141Click(Game& g);  // "Speak words:"
void Button142Click(Game& g);  // "Back"

std::span<const HandlerEntry> guildHandlers();

}  // namespace mv
