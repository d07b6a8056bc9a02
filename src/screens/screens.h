// Facts of the whole window. Every part of the game describes its own screens
// in its screens.cpp, one table of controls per screen; the wiring gathers
// them in the window's order (allScreens, core/binder.h), and both the real
// and the headless window are built from that.
#pragma once

#include "window/control.h"

namespace mv {

// Window-wide facts.
inline constexpr const char* kWindowCaption = "Moravelle -The Game";
inline constexpr int kWindowWidth = 800, kWindowHeight = 600;
inline constexpr int kWindowLeft = 330, kWindowTop = 190;

}  // namespace mv
