// Character creation: the design screen, Generate Character and the story.
#pragma once

#include <span>

#include "core/wiring.h"
#include "ground/game.h"

namespace mv {

void startNewGame(Game& g);
void showCharacterDesign(Game& g);
void showStory(Game& g);
void generateCharacter(Game& g);  // "Generate Character"
void enterTheWorld(Game& g);  // "Enter the World..."
void backToCharacterDesign(Game& g);  // "Back to Character Design"

std::span<const HandlerEntry> creationHandlers();

}  // namespace mv
