// Saving and loading the hero: "Save" on the hub and "Load Character".
#include "core/savefile.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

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

std::string dayBackupName(const std::string& date) { return std::string(kBackupFolder) + "/" + kSaveFile + "." + date; }

namespace {

// A date as the file system's clock gives it: "2026-12-13".
bool isDate(std::string_view d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

// The numbers of the five backups: a name taken by something that is no
// regular file (a folder, a pipe) is passed over for the next.
std::vector<int> backupNumbers(Files& files) {
    std::vector<int> numbers;
    for (int n = 1; static_cast<int>(numbers.size()) < kBackups && n <= kBackups + 20; ++n)
        if (files.info(backupName(n)).kind != FileInfo::Kind::Other) numbers.push_back(n);
    return numbers;
}

// Where the file a save replaces waits, copied whole, until the new one is
// safely in place.
std::string setAsideName() { return std::string(kBackupFolder) + "/" + kSaveFile + ".new"; }

// Copies the file a save is about to replace aside; returns whether there
// is one, and in `why` what went wrong when it could not be copied.
bool setAside(Files& files, std::string& why) {
    if (files.info(kSaveFile).kind != FileInfo::Kind::Regular) return false;
    why = files.makeFolder(kBackupFolder);
    if (why.empty()) why = files.copy(kSaveFile, setAsideName());
    if (why.empty()) return true;
    files.remove(setAsideName());
    return false;
}

// Keeps the file a save replaced, set aside before, as backup 1, the older
// ones one place further on, the oldest dropped. Nothing moves for a save
// that changed nothing, or when the replaced file is backup 1 already.
// Returns what went wrong, or an empty text.
std::string rotate(Files& files, const std::string& saved) {
    const std::string fresh = setAsideName();
    const auto replaced = files.read(fresh, kMaxSaveBytes);
    const std::vector<int> numbers = backupNumbers(files);
    if (replaced && numbers.empty()) {
        files.remove(fresh);
        return "every backup's name is taken by a folder";
    }
    if (!replaced || *replaced == saved || files.read(backupName(numbers[0]), kMaxSaveBytes) == *replaced) {
        files.remove(fresh);
        return {};
    }
    for (size_t k = numbers.size() - 1; k >= 1; --k) {
        const std::string older = backupName(numbers[k - 1]);
        if (!files.exists(older)) continue;
        if (std::string why = files.rename(older, backupName(numbers[k])); !why.empty()) {
            files.remove(fresh);  // the backups keep their places; only this copy is not kept
            return why;
        }
    }
    return files.rename(fresh, backupName(numbers[0]));
}

// Keeps this save as today's, and the last saves of the six days before
// on which the game saved; older days go.
std::string keepDay(Files& files, const std::string& saved) {
    const std::string date = files.today();
    if (!isDate(date)) return {};
    const std::string name = dayBackupName(date);
    if (files.info(name).kind == FileInfo::Kind::Other) return {};
    if (files.read(name, kMaxSaveBytes) != saved)
        if (std::string why = files.writeAtomic(name, saved); !why.empty()) return why;
    const std::string prefix = std::string(kSaveFile) + ".";
    std::vector<std::string> days;
    for (const std::string& f : files.list(kBackupFolder))
        if (f.size() == prefix.size() + 10 && f.rfind(prefix, 0) == 0 && isDate(std::string_view(f).substr(prefix.size())))
            days.push_back(f);
    std::sort(days.begin(), days.end(), std::greater<>());
    for (size_t k = kBackupDays; k < days.size(); ++k) files.remove(std::string(kBackupFolder) + "/" + days[k]);
    return {};
}

// After a save: the file it replaced among the backups, and the save as
// today's. Says once, until backups work again, when they cannot be kept.
void keepBackups(Game& g, bool setAside, std::string why, const std::string& saved) {
    if (why.empty()) why = g.files.makeFolder(kBackupFolder);
    if (why.empty() && setAside) why = rotate(g.files, saved);
    if (why.empty()) why = keepDay(g.files, saved);
    if (why.empty()) {
        g.backupsFailed = false;
        return;
    }
    if (g.backupsFailed) return;
    g.backupsFailed = true;
    g.ui.message("Your hero is saved, but the backups of your earlier saves could not be written (" + why +
                 "). The backups you had are kept as they were.");
}

// Record numbers of what changes by itself: the evasion, energy, hitpoints
// and damage the hub works out anew from the attributes each time it is
// shown; and the clocks: the mining tools wearing out, the tax clock, the
// castles' hostility and folk, the healers, the running potion and its
// bonuses. None of it is progress of the player's. The records after the
// 547th (soulstones, the folk, leadership, the pet's race) are all earned.
constexpr RecordRange kRunByThemselves[] = {{18, 18}, {21, 23}, {102, 107}, {300, 301}, {307, 330}, {537, 547}};

}  // namespace

std::string progressOf(const State& s) { return recordsBut(encodeSave(s), kRunByThemselves); }

// The file kept at a save or a load is weighed only when the player leaves:
// a save or a load does not walk its records again.
bool unsavedProgress(const Game& g) {
    return g.savedProgress && recordsBut(*g.savedProgress, kRunByThemselves) != progressOf(g.st);
}

std::string saveHero(Game& g) {
    std::string bytes = encodeSave(g.st);
    // The file this save replaces is copied aside first, and joins the
    // backups once the new one is safely in place.
    std::string notAside;
    const bool aside = setAside(g.files, notAside);
    const std::string error = g.files.writeAtomic(kSaveFile, bytes);
    if (!error.empty()) {
        if (aside) g.files.remove(setAsideName());
        if (!g.savedProgress) g.savedProgress = std::string{};  // a hero that is nowhere saved
        return error;
    }
    keepBackups(g, aside, notAside, bytes);
    g.savedProgress = std::move(bytes);
    return {};
}

namespace {

// Reads and checks Figure1.char whole into the running game; on a damaged
// file says so, and every field the file holds is put back as it was (from
// the game's own records of them: far cheaper than a copy of the whole
// game, and exact, as every save and load shows).
bool readHero(Game& g) {
    bool tooLarge = false;
    auto bytes = g.files.read(kSaveFile, kMaxSaveBytes, &tooLarge);
    auto refuse = [&g](const std::string& why) {
        g.ui.message("The saved character in Figure1.char is damaged and was not loaded (" + why + ").");
        return false;
    };
    if (!bytes) return refuse(tooLarge ? "the file is far too large" : "the file cannot be read");
    const std::string before = encodeSave(g.st);
    if (const std::string error = decodeSave(*bytes, g.st); !error.empty()) {
        decodeSave(before, g.st);  // the game's own records: they read whole
        return refuse(error);
    }
    unwrapThresholds(g.st);
    return true;
}

}  // namespace

bool loadSavedHero(Game& g) {
    if (!readHero(g)) return false;
    g.savedProgress = encodeSave(g.st);
    return true;
}

namespace {

// "Save" as the player asks for it; says why when it cannot.
bool saveAsAsked(Game& g) {
    if (const char* why = whyNoSave(g)) {
        g.ui.message(std::string("Your hero cannot be saved here: ") + why);
        return false;
    }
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
        // Where the game refuses "Save" (in the dungeon, while the army
        // fights, in a fight or a duel), closing saves no more than the
        // button would, and says why.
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
    // A damaged file leaves the game as it was, a running potion effect and
    // its time included.
    if (!readHero(g)) return;
    g.ui.timerOff(timers.heroPotionEnd);
    g.savedProgress = encodeSave(g.st);
    hideStory(g);
    showHub(g);
    listItemBag(g);
    State& s = g.st;
    if (s.hero.potionEffect.active == EffectState::Active) {
        // The full potion time less the seconds already gone, in 64 bits: a
        // time that has run out ends the effect at the next tick.
        const int64_t ms = int64_t{s.hero.level} * 60000 + int64_t{s.herbs.level} * 30000 - int64_t{s.potionSeconds} * 1000;
        const int32_t interval = ms <= 0 ? 0 : w32::clamp(ms);
        g.ui.setInterval(timers.heroPotionEnd, interval);
        g.ui.timerOn(timers.heroPotionEnd);
        g.ui.timerOn(timers.heroPotionClock);
        g.ui.message("You have 1 active potion! It will last for " + std::to_string(interval / 1000) + " seconds!");
    }
    allowSavingAnywhere(g);
    hideMenuChoices(g);
    g.ui.timerOn(timers.levelWatch);
    g.ui.timerOn(timers.income);
}

}  // namespace mv
