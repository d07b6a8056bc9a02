#include "core/escape.h"

#include <string>

namespace mv {

namespace {

// Choices over another screen first: their "Leave" answers them, and the
// screen beneath keeps its own way back for the next Escape.
constexpr const char* kWaysBack[] = {
    "Button53",   // the bag-full choice: "Leave" the find
    "Button168",  // the healthstones over the potion panel
    "Button169",  // the potion panel over a fight
    "Button171",  // the dungeon's entry: "Leave"
    "Button173",  // the dungeon's reward: "Back to the city"
    "Button153",  // the city: "Back"
    "Button158",  // statistics
    "Button51",   // travel, and a walk
    "Button69",   // shop
    "Button118",  // forge
    "Button98",   // training
    "Button142",  // guild of magic
    "Button149",  // arcanist
    "Button138",  // pet shop
    "Button214",  // harbor
    "Button45",   // the story: "Back to Character Design"
    "Button221",  // the duel's preparation
    "Button43",   // a finished duel: "Menue"
    "Button57",   // a finished fight: "Return"
    "Button172",  // a finished dungeon fight: "Return"
    "Button58",   // quest board
    "Button105",  // mine
    "Button124",  // herb collecting
    "Button139",  // alchemist
    "Button193",  // mercenaries
    "Button203",  // a finished army battle: "Return Home"
    "Button202",  // diplomacy
    "Button194",  // base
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
    if (ui.timerEnabled("Timer3") && s.TRAVELING == 0 && s.SEKTRAVEL > 0) {
        const std::string city = s.STADT >= 1 && s.STADT <= 20 ? s.CITYNAME[s.STADT].str() : std::string("your goal");
        return "You are on your way to " + city + ": " + clock(s.SEKTRAVEL) + " left.";
    }
    if (ui.timerEnabled("Timer5") && s.SEKTRAVEL > 0)
        return "Your quest is under way: " + clock(s.SEKTRAVEL) + " left.";
    if (ui.timerEnabled("Timer7") && s.SEKTRAVEL > 0)
        return "You are training: " + clock(s.SEKTRAVEL) + " left.";
    if (ui.timerEnabled("Timer15"))
        return "Your army marches: the attack starts in " +
               clock(int64_t{s.MINWAR < 0 ? 0 : s.MINWAR} * 60 + s.SEKWAR) + ".";
    if (ui.timerEnabled("Timer16") && s.ROW < 12)
        return "Your army is fighting: the battle ends in " + clock(12 - int64_t{s.ROW}) + ".";
    if (ui.timerEnabled("Timer1"))
        return "The fight goes on until one side has no hitpoints left.";
    return {};
}

}  // namespace

std::span<const char* const> waysBack() { return kWaysBack; }

const char* wayBackShown(const Window& ui) {
    for (const char* n : kWaysBack)
        if (ui.shown(n)) return n;
    return nullptr;
}

void ESCAPE(Game& g) {
    if (const char* back = wayBackShown(g.ui)) {
        g.ui.click(back);
        return;
    }
    const std::string runs = whatRuns(g);
    if (!runs.empty()) g.ui.message(runs);
}

}  // namespace mv
