/*
 * Builds one game from the whole window description and its services, checks every handler table
 * against the described controls, and only then binds them, throwing BindingError with each
 * mismatch. Escape, F1 and the close request are then hooked to the game, and start runs the
 * start-up handler.
 */
#include "core/session.h"

#include "core/binder.h"
#include "core/core.h"
#include "core/escape.h"
#include "core/help.h"
#include "core/savefile.h"
#include "harbor/harbor.h"
#include "screens/screens.h"

namespace mv {

namespace {
// Puts each fault on its own indented line under one heading, so the exception's text lists them
// all while faults keeps them apart.
std::string joined(const std::vector<std::string>& f) {
    std::string s = "the window description does not fit its handlers:";
    for (const auto& x : f) s += "\n  " + x;
    return s;
}
}  // namespace

BindingError::BindingError(std::vector<std::string> f) : std::runtime_error(joined(f)), faults(std::move(f)) {}

Session::Session(Random& rng, Sound& sound, Files& files)
    : ui(allScreens()), game{State{}, ui, rng, sound, files, Wiring{.showHub = showHub,
                                                       .loadSavedHero = loadSavedHero,
                                                       .saveHero = saveHero,
                                                       .hideHub = hideHubScreen,
                                                       .menuChoices = menuChoices,
                                                       .showHarbor = showHarbor}, DuelHeroPotions{}} {
    auto faults = checkBinding(allScreens(), allHandlerTables());
    if (!faults.empty()) throw BindingError(std::move(faults));
    bindHandlers(ui, game, allHandlerTables());
    ui.onEscape = [this] { handleEscapeKey(game); };
    ui.onHelpKey = [this] { showHelp(game); };
    // The window closes only when mayClose agrees: nothing unsaved, a save that worked, or "Don't
    // save".
    ui.onCloseRequest = [this] { return mayClose(game); };
}

void Session::start() { startUpGame(game); }

}  // namespace mv
