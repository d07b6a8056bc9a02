// Ways back to the main menu: the hub's "Menu" (and Escape there) and the
// character design's "Menu". Leaving the hero for the menu leaves the game as
// a new start of the program would find it: none of the hero's clocks runs on
// under the menu.
#include "core/core.h"
#include "core/creation.h"
#include "core/savefile.h"
#include "realm/realm.h"

namespace mv {

void stopHeroClocks(Game& g) {
    for (ControlId i = 0; i < g.ui.count(); ++i) {
        const ControlSpec& c = *g.ui.control(i).spec;
        if (c.kind == Kind::Timer) g.ui.timerOff(c.name);
    }
    // What runs from the program's start runs again, on a fresh period.
    for (ControlId i = 0; i < g.ui.count(); ++i) {
        const ControlSpec& c = *g.ui.control(i).spec;
        if (c.kind == Kind::Timer && c.enabled) g.ui.timerOn(c.name);
    }
    startRealmTimers(g);
    g.notice = {};
    g.ui.hide(always.notice);
}

void showMainMenu(Game& g) {
    g.ui.loadPicture(menu.background, "main.bmp");
    g.ui.sendToBack(menu.background);
    showMenuChoices(g);
}

void leaveHubForMenu(Game& g) {
    if (!mayClose(g)) return;
    hideHub(g);
    g.ui.hide(always.save);
    stopHeroClocks(g);
    // The hero is put away: closing the window from the menu asks nothing.
    g.savedProgress.reset();
    showMainMenu(g);
}

void backFromDesignToMenu(Game& g) {
    hideCharacterDesign(g);
    stopHeroClocks(g);
    g.savedProgress.reset();
    showMainMenu(g);
}

void openPlayerFolder(Game& g) {
    const std::string folder = folderPath(g.files);
    if (!g.ui.openFolder(folder))
        g.ui.message("Your Moravelle directory is " + folder + "\nNo file manager could be opened to show it.");
}

std::span<const HandlerEntry> mainMenuHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.menu, Click, leaveHubForMenu),
        MV_HANDLER(design.backToMenu, Click, backFromDesignToMenu),
        MV_HANDLER(timers.noticeFade, Timer, noticeTick),
        MV_HANDLER(menu.playerFolder, Click, openPlayerFolder),
    };
    return kTable;
}

}  // namespace mv
