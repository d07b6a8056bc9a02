// The main menu over the background picture.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct MenuControls {
    const char* background = "menu.background";  // picture: background of every screen (main.bmp, hub pictures, world map); behind all controls
    const char* newGame = "menu.newGame";  // button "New Game": opens the character design
    const char* loadCharacter = "menu.loadCharacter";  // button "Load Character": loads the saved hero and shows the hub
    const char* hotseat = "menu.hotseat";  // button "Hotseat": opens the duel preparation
    const char* version = "menu.version";  // label "Moravelle  v1.0" under the main menu
    const char* playerFolder = "menu.playerFolder";  // label: path of the player's files folder, in small print
};
inline constexpr MenuControls menu;

}  // namespace mv
