// The buttons on every screen.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct AlwaysControls {
    const char* mute = "always.mute";  // button "Mute": stops the sound playing now
    const char* save = "always.save";  // button "Save"
};
inline constexpr AlwaysControls always;

}  // namespace mv
