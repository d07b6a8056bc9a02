/*
 * Opens the help sheet with the README's "How to play" text.
 */
#include "core/help.h"

namespace mv {

void showHelp(Game& g) { g.ui.showHelp(howToPlay()); }

}  // namespace mv
