// Saving and loading the hero.
#pragma once

#include "core/wiring.h"
#include "ground/saverecords.h"

namespace mv {

// Writes Figure1.char; returns an empty text or what went wrong.
std::string SPEICHERN(Game& g);
// Reads Figure1.char into the hero; on a damaged file shows a message and
// changes nothing. Returns whether the hero was loaded.
bool LADEN(Game& g);

void Button67Click(Game& g);  // "Save"
void Button31Click(Game& g);  // "Load Character"

}  // namespace mv
