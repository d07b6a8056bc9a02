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
    const Threshold all[] = {{s.hero.expNeeded, s.hero.level, 900, 100, true},
                             {s.mine.expNeeded, s.mine.level, 500, 300, false},
                             {s.herbs.expNeeded, s.herbs.level, 100, 300, false}};
    for (const auto& t : all)
        if (t.need < 0 && honestThreshold(t.start, t.perLevel, t.squared, t.level) > INT32_MAX) t.need = INT32_MAX;
}

}  // namespace

std::string backupName(int n) { return std::string(kBackupFolder) + "/" + kSaveFile + "." + std::to_string(n); }

namespace {

// Keeps the file a save is about to replace as backup 1, the older ones one
// place further on, the oldest dropped. A backup never stops the save: when
// there is no room for it, the oldest backup goes to make room, and when
// even that is not enough the save goes ahead without it.
void keepBackup(Files& files) {
    if (!files.exists(kSaveFile)) return;  // nothing is replaced
    if (!files.makeFolder(kBackupFolder).empty()) return;
    files.remove(backupName(kBackups));
    for (int n = kBackups - 1; n >= 1; --n)
        if (files.exists(backupName(n))) files.rename(backupName(n), backupName(n + 1));
    if (files.copy(kSaveFile, backupName(1)).empty()) return;
    for (int n = kBackups; n >= 2; --n)
        if (files.remove(backupName(n))) break;
    files.copy(kSaveFile, backupName(1));
}

// Record numbers of what changes by itself: the evasion, energy, hitpoints
// and damage the hub works out anew from the attributes each time it is
// shown; and the clocks: the mining tools wearing out, the tax clock, the
// castles' hostility and folk, the healers, the running potion and its
// bonuses. None of it is progress of the player's. The records after the
// 547th (soulstones, the folk, leadership, the pet's race) are all earned.
bool runsByItself(int record) {
    return record == 18 || (record >= 21 && record <= 23) || (record >= 102 && record <= 107) || (record >= 300 && record <= 301) ||
           (record >= 307 && record <= 330) || (record >= 537 && record <= 547);
}

}  // namespace

std::string progressOf(const State& s) {
    const auto texts = recordTexts(s);
    std::string out;
    for (size_t k = 0; k < texts.size(); ++k) {
        if (runsByItself(static_cast<int>(k) + 1)) continue;
        out += std::to_string(texts[k].size());
        out += ':';
        out += texts[k];
    }
    return out;
}

bool unsavedProgress(const Game& g) { return g.savedProgress && *g.savedProgress != progressOf(g.st); }

std::string saveHero(Game& g) {
    const std::string bytes = encodeSave(g.st);
    keepBackup(g.files);
    const std::string error = g.files.writeAtomic(kSaveFile, bytes);
    if (error.empty()) g.savedProgress = progressOf(g.st);
    else if (!g.savedProgress) g.savedProgress = std::string{};  // a hero that is nowhere saved
    return error;
}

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

bool loadSavedHero(Game& g) {
    auto loaded = readHero(g);
    if (!loaded) return false;
    g.st = std::move(*loaded);
    g.savedProgress = progressOf(g.st);
    return true;
}

namespace {

// "Save" as the player asks for it; says why when it cannot.
bool saveAsAsked(Game& g) {
    // What lies packed at the harbor, or an import still waiting for an
    // answer, is not in the save file: saving now would lose it.
    if (importWaits(g) || somethingPacked(g.st)) {
        g.ui.message("Finish your package at the harbor first: what is packed is not saved with your hero.");
        return false;
    }
    const std::string error = saveHero(g);
    if (!error.empty()) {
        g.ui.message("Your character could not be saved (" + error + "). The last save is kept as it was.");
        return false;
    }
    return true;
}

}  // namespace

void saveCharacter(Game& g) {
    if (saveAsAsked(g)) g.ui.message("Saved!");
}

bool mayClose(Game& g) {
    if (!unsavedProgress(g)) return true;
    switch (g.ui.ask("Save before you go?", {"Save", "Don't save", "Cancel"}, 2)) {
    case 0:
        // Where the game offers no "Save" (in the dungeon, while the army
        // fights), closing saves no more than the button would.
        if (!g.ui.visibleFlag(always.save)) {
            g.ui.message("Your hero cannot be saved here: leave the dungeon or wait for the battle's end first.");
            return false;
        }
        return saveAsAsked(g);
    case 1: return true;
    default: return false;
    }
}

void loadCharacter(Game& g) {
    if (!g.files.exists(kSaveFile)) {
        g.ui.message("No character found!");
        return;
    }
    // The file is read whole before anything changes: a damaged one leaves
    // the game as it was, a running potion effect and its time included.
    auto loaded = readHero(g);
    if (!loaded) return;
    g.ui.timerOff(timers.heroPotionEnd);
    g.st = std::move(*loaded);
    g.savedProgress = progressOf(g.st);
    hideStory(g);
    showHub(g);
    listItemBag(g);
    State& s = g.st;
    if (s.hero.potionEffect.active == 1) {
        // The full potion time less the seconds already gone, in 64 bits: a
        // time that has run out ends the effect at the next tick.
        const int64_t ms = int64_t{s.hero.level} * 60000 + int64_t{s.herbs.level} * 30000 - int64_t{s.potionSeconds} * 1000;
        const int32_t interval = ms <= 0 ? 0 : w32::clamp(ms);
        g.ui.setInterval(timers.heroPotionEnd, interval);
        g.ui.timerOn(timers.heroPotionEnd);
        g.ui.timerOn(timers.heroPotionClock);
        g.ui.message("You have 1 active potion! It will last for " + std::to_string(interval / 1000) + " seconds!");
    }
    g.ui.show(always.save);
    for (auto* n : {menu.version, menu.loadCharacter, menu.hotseat, menu.newGame, menu.playerFolder}) g.ui.hide(n);
    g.ui.timerOn(timers.levelWatch);
    g.ui.timerOn(timers.income);
}

}  // namespace mv
