// The soak player's hands at the real window (a Qt window, offscreen unless
// the platform is named).
#pragma once

#include <memory>

#include "soak/soak.h"

namespace mv::soak {

// Makes the toolkit's application once, from the program's arguments, and
// gives the hands that play at a real window.
std::unique_ptr<Hands> realWindowHands(int& argc, char** argv);

}  // namespace mv::soak
