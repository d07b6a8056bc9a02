// The help sheet: the README's "How to play", keys and all, shown over the
// window by F1 or the "?" at the top edge of every screen.
#pragma once

#include <string_view>

#include "ground/game.h"

namespace mv {

// The README's section "How to play" as Markdown, from its heading on; made
// from the README at build time (cmake/helptext.cmake).
std::string_view howToPlay();

// Opens the help sheet. The game goes on beneath it: nothing is paused, no
// timer stops, as under a message box.
void showHelp(Game& g);

}  // namespace mv
