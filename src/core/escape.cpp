#include "core/escape.h"

#include <string>

#include "harbor/harbor.h"

namespace mv {

namespace {

// Choices over another screen first: their "Leave" answers them, and the
// screen beneath keeps its own way back for the next Escape.
constexpr const char* kWaysBack[] = {
    travel.leaveFoundItem,   // the bag-full choice: "Leave" the find
    combat.closeHealthstones,  // the healthstones over the potion panel
    combat.closePotionBelt,  // the potion panel over a fight
    city.leaveDungeonEntry,  // the dungeon's entry: "Leave"
    city.backFromDungeon,  // the dungeon's reward: "Back to the city"
    city.back,  // the city: "Back"
    stats.back,  // statistics
    travel.back,   // travel, and a walk
    shop.back,   // shop
    forge.back,  // forge
    training.back,   // training
    guild.back,  // guild of magic
    arcanist.back,  // arcanist
    petShop.back,  // pet shop
    harbor.back,  // harbor
    story.backToDesign,   // the story: "Back to Character Design"
    design.backToMenu,   // the character design: "Menu"
    combat.backFromDuelSetup,  // the duel's preparation
    combat.backToMenu,   // a finished duel: "Menue"
    combat.returnFromQuestFight,   // a finished fight: "Return"
    combat.returnFromDungeon,  // a finished dungeon fight: "Return"
    quests.back,   // quest board
    mine.back,  // mine
    herbs.back,  // herb collecting
    alchemist.back,  // alchemist
    mercenaries.back,  // mercenaries
    battle.returnHome,  // a finished army battle: "Return Home"
    diplomacy.back,  // diplomacy
    base.back,  // base
    hub.menu,   // the hub: "Menu", last, as the hub lies beneath every screen
};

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
        const std::string city = s.city >= 1 && s.city <= 20 ? s.cities.name[s.city].str() : std::string("your goal");
        return "You are on your way to " + city + ": " + clock(s.countdown.totalSeconds) + " left.";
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

std::span<const char* const> waysBack() { return kWaysBack; }

const char* wayBackShown(const Window& ui) {
    for (const char* n : kWaysBack)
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
