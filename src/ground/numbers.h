// Whole numbers typed by the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ground/game.h"

namespace mv {

// A whole number of 32 bits: blanks around it, an optional sign, digits.
std::optional<int32_t> parseWholeNumber(std::string_view text);

// Reads the whole number in an edit box; when it holds none, says so in a
// message box and returns nothing, and the caller stops there.
std::optional<int32_t> readWholeNumber(Game& g, const char* edit);

}  // namespace mv
