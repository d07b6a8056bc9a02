// Character creation: the design screen, Generate Character and the story.
#pragma once

#include <span>

#include "core/wiring.h"
#include "ground/game.h"

namespace mv {

void NeuerClick(Game& g);
void SICHTBAR(Game& g);
void UNSICHTBAR(Game& g);
void Button28Click(Game& g);  // "Generate Character"
void Button44Click(Game& g);  // "Enter the World..."
void Button45Click(Game& g);  // "Back to Character Design"

std::span<const HandlerEntry> creationHandlers();

}  // namespace mv
