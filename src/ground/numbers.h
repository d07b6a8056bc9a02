// Whole numbers typed by the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ground/game.h"

namespace mv {

// A whole number as the game writes it: "-12", "2147483647".
inline std::string num(int64_t v) { return std::to_string(v); }

// A whole number of 32 bits: blanks around it, an optional sign, digits.
std::optional<int32_t> parseWholeNumber(std::string_view text);

// A text written as a whole number that does not fit 32 bits: -1 below,
// +1 above; 0 for any other text.
int wholeNumberBeyond32Bits(std::string_view text);

// Reads the whole number in an edit box; when it holds none, says so in a
// message box and returns nothing, and the caller stops there.
std::optional<int32_t> readWholeNumber(Game& g, const char* edit);

// A fraction as the game writes it: the shortest decimal form with at most
// 15 significant digits, so three bonuses of 0.1 show "0.3" and none "0".
// Beyond 15 digits before the point, or more than four zeros after it, the
// power of ten is written out ("1e+15", "1e-05").
std::string shortestDecimal(double v);

// A countdown as the clocks of the game show it: minutes, a colon and the
// seconds in two digits ("7:09", "0:05").
std::string countdownText(int64_t minutes, int64_t seconds);

// A caption of a clock that ticks every second: a short text before the
// countdown ("Time remaining: 7:09"), built without taking memory.
class CountdownCaption {
public:
    CountdownCaption(std::string_view prefix, int64_t minutes, int64_t seconds);
    operator std::string_view() const { return {text_, size_}; }

private:
    char text_[96];
    size_t size_ = 0;
};

}  // namespace mv
