// The buttons on every screen.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct AlwaysControls {
    const char* mute = "always.mute";  // button "Mute": stops the sound playing now
    const char* save = "always.save";  // button "Save"
    const char* help = "always.help";  // button "?": opens the help sheet, as F1 does
    const char* notice = "always.notice";  // label: what just happened (a quest's pay, a training's end, where a picture went); fades after a while
};
inline constexpr AlwaysControls always;

}  // namespace mv
