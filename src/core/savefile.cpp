// Saving and loading the hero: "Save" on the hub and "Load Character".
#include "core/savefile.h"

#include <algorithm>
#include <optional>

#include "belongings/belongings.h"
#include "core/core.h"
#include "harbor/harbor.h"

namespace mv {

namespace {

// The experience at which a level comes when the hero has never trained:
// start + perLevel × (1² + … + (L−1)²), or × (1 + … + (L−1)) for a craft.
// Formed in 128 bits: at the highest levels the sum alone passes 64.
w32::i128 honestThreshold(int64_t start, int64_t perLevel, bool squared, int32_t level) {
    const w32::i128 l = w32::i128{std::max(level, 1)} - 1;
    const w32::i128 sum = squared ? l * (l + 1) * (2 * l + 1) / 6 : l * (l + 1) / 2;
    return start + perLevel * sum;
}

// An older program let a level threshold wrap past the top of 32 bits into
// the negative, and the level watcher then granted a level every two seconds
// for hundreds of levels. A negative threshold is honest after long training
// at a low level, but never at a level whose threshold no longer fits 32
// bits: there it is read as the top, which no experience passes.
void unwrapThresholds(State& s) {
    struct Threshold {
        int32_t& need;
        int32_t level;
        int64_t start, perLevel;
        bool squared;
    };
    const Threshold all[] = {{s.EXPNEED, s.LEVEL, 900, 100, true},
                             {s.MININGEXPNEED, s.MININGLVL, 500, 300, false},
                             {s.HERBEXPNEED, s.HERBOLOGY, 100, 300, false}};
    for (const auto& t : all)
        if (t.need < 0 && honestThreshold(t.start, t.perLevel, t.squared, t.level) > INT32_MAX) t.need = INT32_MAX;
}

}  // namespace

std::string SPEICHERN(Game& g) { return g.files.writeAtomic(kSaveFile, encodeSave(g.st)); }

namespace {

// Reads and checks Figure1.char whole; on a damaged file says so and gives
// nothing.
std::optional<State> readHero(Game& g) {
    bool tooLarge = false;
    auto bytes = g.files.read(kSaveFile, kMaxSaveBytes, &tooLarge);
    auto refuse = [&g](const std::string& why) -> std::optional<State> {
        g.ui.message("The saved character in Figure1.char is damaged and was not loaded (" + why + ").");
        return std::nullopt;
    };
    if (!bytes) return refuse(tooLarge ? "the file is far too large" : "the file cannot be read");
    State loaded = g.st;
    const std::string error = decodeSave(*bytes, loaded);
    if (!error.empty()) return refuse(error);
    unwrapThresholds(loaded);
    return loaded;
}

}  // namespace

bool LADEN(Game& g) {
    auto loaded = readHero(g);
    if (!loaded) return false;
    g.st = std::move(*loaded);
    return true;
}

void Button67Click(Game& g) {
    // What lies packed at the harbor, or an import still waiting for an
    // answer, is not in the save file: saving now would lose it.
    if (importWaits(g) || somethingPacked(g.st)) {
        g.ui.message("Finish your package at the harbor first: what is packed is not saved with your hero.");
        return;
    }
    const std::string error = SPEICHERN(g);
    if (error.empty()) g.ui.message("Saved!");
    else g.ui.message("Your character could not be saved (" + error + "). The last save is kept as it was.");
}

void Button31Click(Game& g) {
    if (!g.files.exists(kSaveFile)) {
        g.ui.message("No character found!");
        return;
    }
    // The file is read whole before anything changes: a damaged one leaves
    // the game as it was, a running potion effect and its time included.
    auto loaded = readHero(g);
    if (!loaded) return;
    g.ui.timerOff("Timer11");
    g.st = std::move(*loaded);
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
    for (auto* n : {"Label85", "Button31", "Button32", "Neuer", "FolderLabel"}) g.ui.hide(n);
    g.ui.timerOn("Timer6");
    g.ui.timerOn("Timer13");
}

}  // namespace mv
