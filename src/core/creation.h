// Character creation: the design screen, Generate Character and the story.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/wiring.h"
#include "ground/game.h"

namespace mv {

void startNewGame(Game& g);
void showCharacterDesign(Game& g);
void hideCharacterDesign(Game& g);
void showStory(Game& g);
// What the design screen still lacks for a whole hero, in the player's
// words ("100 points left", "no fighting style"); empty when nothing.
std::vector<std::string> missingChoices(Game& g);
void generateCharacter(Game& g);  // "Generate Character"
void enterTheWorld(Game& g);  // "Enter the World..."
void backToCharacterDesign(Game& g);  // "Back to Character Design"

std::span<const HandlerEntry> creationHandlers();

}  // namespace mv
