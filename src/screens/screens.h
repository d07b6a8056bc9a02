// The window description: every control of every screen, one table per
// screen. Both the real and the headless window are built from allScreens().
#pragma once

#include <span>

#include "window/control.h"

namespace mv {

std::span<const Screen> allScreens();

// Window-wide facts.
inline constexpr const char* kWindowCaption = "Moravelle -The Game";
inline constexpr int kWindowWidth = 800, kWindowHeight = 600;
inline constexpr int kWindowLeft = 330, kWindowTop = 190;

}  // namespace mv
