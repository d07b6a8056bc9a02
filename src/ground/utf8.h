// Texts are UTF-8 everywhere in the game: in the state, in the window and in
// the save file. These helpers keep them so: a cut never splits a character,
// and bytes that are no UTF-8 (a file from elsewhere) are read as the
// Windows Latin letters older saves were written in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mv::utf8 {

// The length of the well-formed UTF-8 sequence at the start of s, or 0 when
// s does not start with one (overlong forms and surrogates are not
// well-formed).
std::size_t sequenceLength(std::string_view s);

// Whether the whole text is well-formed UTF-8.
bool valid(std::string_view s);

// The text with every byte that starts no well-formed sequence read as a
// Windows Latin (cp1252) letter; well-formed text comes back unchanged.
std::string repaired(std::string_view s);

// The longest start of a well-formed text that holds at most maxBytes bytes
// and ends on a character boundary.
std::string_view cutBytes(std::string_view s, std::size_t maxBytes);

// The start of a well-formed text that holds at most maxChars characters
// (code points).
std::string_view cutChars(std::string_view s, std::size_t maxChars);

// Characters (code points) in a well-formed text.
std::size_t chars(std::string_view s);

}  // namespace mv::utf8
