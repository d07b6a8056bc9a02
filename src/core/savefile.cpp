// Saving and loading the hero: "Save" on the hub and "Load Character".
#include "core/savefile.h"

#include "belongings/belongings.h"
#include "core/core.h"

namespace mv {

std::string SPEICHERN(Game& g) { return g.files.writeAtomic(kSaveFile, encodeSave(g.st)); }

bool LADEN(Game& g) {
    bool tooLarge = false;
    auto bytes = g.files.read(kSaveFile, kMaxSaveBytes, &tooLarge);
    auto refuse = [&g](const std::string& why) {
        g.ui.message("The saved character in Figure1.char is damaged and was not loaded (" + why + ").");
        return false;
    };
    if (!bytes) return refuse(tooLarge ? "the file is far too large" : "the file cannot be read");
    State loaded = g.st;
    const std::string error = decodeSave(*bytes, loaded);
    if (!error.empty()) return refuse(error);
    g.st = std::move(loaded);
    return true;
}

void Button67Click(Game& g) {
    const std::string error = SPEICHERN(g);
    if (error.empty()) g.ui.message("Saved!");
    else g.ui.message("Your character could not be saved (" + error + "). The last save is kept as it was.");
}

void Button31Click(Game& g) {
    if (!g.files.exists(kSaveFile)) {
        g.ui.message("No character found!");
        return;
    }
    // A damaged file leaves everything as it was, the potion timer too.
    const bool potionWasOn = g.ui.timerEnabled("Timer11");
    g.ui.timerOff("Timer11");
    if (!LADEN(g)) {
        if (potionWasOn) g.ui.timerOn("Timer11");
        return;
    }
    BACK(g);
    INIT(g);
    ITEMINBOX(g);
    State& s = g.st;
    if (s.POTIONACTIVE == 1) {
        // The full potion time less the seconds already gone, in 64 bits: a
        // time that has run out ends the effect at the next tick.
        const int64_t ms = int64_t{s.LEVEL} * 60000 + int64_t{s.HERBOLOGY} * 30000 - int64_t{s.POTIONDURATION} * 1000;
        const int32_t interval = ms <= 0 ? 0 : w32::clamp(ms);
        g.ui.setInterval("Timer11", interval);
        g.ui.timerOn("Timer11");
        g.ui.timerOn("Timer19");
        g.ui.message("You have 1 active potion! It will last for " + std::to_string(interval / 1000) + " seconds!");
    }
    g.ui.show("Button67");
    for (auto* n : {"Label85", "Button31", "Button32", "Neuer"}) g.ui.hide(n);
    g.ui.timerOn("Timer6");
    g.ui.timerOn("Timer13");
}

}  // namespace mv
