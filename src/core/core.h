// Start-up, screen switching, the city hub and the city table.
#pragma once

#include <span>
#include <string>

#include "core/wiring.h"
#include "ground/hub.h"

namespace mv {

// Start-up and the main menu.
void startUpGame(Game& g);
void windowSizeGuardTick(Game& g);
void muteSound(Game& g);
void hideStory(Game& g);

// The ways back to the main menu (mainmenu.cpp).
void showMainMenu(Game& g);
// Every clock of the hero stops; what runs from the program's start runs on.
void stopHeroClocks(Game& g);
void leaveHubForMenu(Game& g);  // the hub's "Menu", and Escape on the hub
void backFromDesignToMenu(Game& g);  // the design screen's "Menu", and Escape there
void openPlayerFolder(Game& g);  // a click on the main menu's folder line: the folder in the file manager
std::span<const HandlerEntry> mainMenuHandlers();

// The city hub.
void showHub(Game& g);
// Hides the hub as a whole, as entering a facility does.
void hideHubScreen(Game& g);
// Names the backgrounds the hub and its places may show next, so that the
// window can read them before they are wanted.
void expectBackgrounds(Game& g);
// The hub's line with the city, gold, jewels and soulstones; kept current by
// timers.hubStatus while the hub is up, and hidden with it.
std::string hubStatus(const Game& g);
void refreshHubStatus(Game& g);

// The City screen.
void openCity(Game& g);
void backFromCity(Game& g);

std::span<const HandlerEntry> coreHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> menuScreen();  // main menu
std::span<const ControlSpec> menuChoices();  // the main menu's buttons and lines, over its picture
std::span<const ControlSpec> hubScreen();  // city hub
std::span<const ControlSpec> cityScreen();  // city
std::span<const ControlSpec> designScreen();  // character design
std::span<const ControlSpec> storyScreen();  // story
std::span<const ControlSpec> alwaysScreen();  // every screen
HandlerTables coreHandlerTables();

}  // namespace mv
