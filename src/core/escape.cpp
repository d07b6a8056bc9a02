#include "core/escape.h"

#include <iterator>
#include <string>
#include <vector>

#include "core/facilities.h"

#include "harbor/harbor.h"

namespace mv {

namespace {

// Choices over another screen first: their "Leave" answers them, and the
// screen beneath keeps its own way back for the next Escape.
constexpr const char* kChoicesOver[] = {
    travel.leaveFoundItem,   // the bag-full choice: "Leave" the find
    combat.closeHealthstones,  // the healthstones over the potion panel
    combat.closePotionBelt,  // the potion panel over a fight
    city.leaveDungeonEntry,  // the dungeon's entry: "Leave"
    city.backFromDungeon,  // the dungeon's reward: "Back to the city"
};
// Then the screens that are no facility of the hub: opened from the menu,
// over a facility, or by a fight; before the facilities' ways back, as some
// lie over one.
constexpr const char* kScreensOver[] = {
    story.backToDesign,   // the story: "Back to Character Design"
    design.backToMenu,   // the character design: "Menu"
    combat.backFromDuelSetup,  // the duel's preparation
    combat.backToMenu,   // a finished duel: "Menue"
    combat.returnFromQuestFight,   // a finished fight: "Return"
    combat.returnFromDungeon,  // a finished dungeon fight: "Return"
    mercenaries.back,  // mercenaries, over the base
    battle.returnHome,  // a finished army battle, over diplomacy: "Return Home"
    diplomacy.back,  // diplomacy, over the base
};

// Then each facility's way back (core/facilities.cpp), and the hub's "Menu"
// last, as the hub lies beneath every screen.
const std::vector<const char*>& allWaysBack() {
    static const std::vector<const char*> kAll = [] {
        std::vector<const char*> all(std::begin(kChoicesOver), std::end(kChoicesOver));
        all.insert(all.end(), std::begin(kScreensOver), std::end(kScreensOver));
        for (const Facility& f : facilities()) all.push_back(f.wayBack);
        all.push_back(hub.menu);
        return all;
    }();
    return kAll;
}

std::string clock(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// What runs now without a way out, in the player's words; empty when nothing.
std::string whatRuns(const Game& g) {
    const State& s = g.st;
    const Window& ui = g.ui;
    if (ui.timerEnabled(timers.journey) && !s.walking && s.countdown.totalSeconds > 0) {
        return "You are on your way to " + g.map.name(s.city, "your goal") + ": " + clock(s.countdown.totalSeconds) + " left.";
    }
    if (ui.timerEnabled(timers.quest) && s.countdown.totalSeconds > 0)
        return "Your quest is under way: " + clock(s.countdown.totalSeconds) + " left.";
    if (ui.timerEnabled(timers.training) && s.countdown.totalSeconds > 0)
        return "You are training: " + clock(s.countdown.totalSeconds) + " left.";
    if (ui.timerEnabled(timers.battleCountdown))
        return "Your army marches: the attack starts in " +
               clock(int64_t{s.battle.minutesToStart < 0 ? 0 : s.battle.minutesToStart} * 60 + s.battle.secondsToStart) + ".";
    if (ui.timerEnabled(timers.battleSteps) && s.battle.step < 12)
        return "Your army is fighting: the battle ends in " + clock(12 - int64_t{s.battle.step}) + ".";
    if (ui.timerEnabled(timers.fightTurn))
        return "The fight goes on until one side has no hitpoints left.";
    if (ui.timerEnabled(timers.digging))
        return "You are digging: press \"Stop digging\" first, then \"Back\".";
    if (ui.timerEnabled(timers.herbCollecting))
        return "You are collecting herbs: press \"Stop Collecting\" first, then \"Back\".";
    if (ui.shown(combat.ready))
        return "The duel is about to begin: press \"Ready?\" when both of you are ready.";
    return {};
}

}  // namespace

std::span<const char* const> waysBack() { return allWaysBack(); }

const char* wayBackShown(const Window& ui) {
    for (const char* n : allWaysBack())
        if (ui.shown(n)) return n;
    return nullptr;
}

void handleEscapeKey(Game& g) {
    // An import's questions are not answered by Escape: the import is put
    // off whole, the package left unopened.
    if (importWaits(g)) {
        cancelImport(g);
        return;
    }
    if (const char* back = wayBackShown(g.ui)) {
        g.ui.click(back);
        return;
    }
    const std::string runs = whatRuns(g);
    if (!runs.empty()) g.ui.message(runs);
}

}  // namespace mv
