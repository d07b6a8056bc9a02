// The belongings part of the window: the statistics; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include "belongings/belongings.h"
#include "screens/controls.h"
#include "screens/fonts.h"

namespace mv {
namespace {

// The statistics screen: the hero's values, belongings and army over his
// portrait.
constexpr ControlSpec kStatistics[] = {
    panel(stats.overview, 8, 8, 784, 585),
    label(stats.characterHeading, 14, 8, "Character:").in(stats.overview).shown().withFont(kMid),
    listbox(stats.character, 14, 32, 242, 336).in(stats.overview).shown(),
    label(stats.itemsHeading, 14, 376, "Items:").in(stats.overview).shown().withFont(kMid),
    listbox(stats.items, 14, 400, 203, 169).in(stats.overview).shown(),
    label(stats.oreHeading, 315, 64, "Ore:").in(stats.overview).shown().withFont(kMid),
    listbox(stats.ore, 317, 88, 164, 160).in(stats.overview).shown(),
    label(stats.petHeading, 317, 256, "Pet:").in(stats.overview).shown().withFont(kMid),
    listbox(stats.pet, 317, 280, 164, 79).in(stats.overview).shown(),
    label(stats.armyHeading, 317, 361, "Army:").in(stats.overview).shown().withFont(kMid),
    listbox(stats.army, 317, 384, 164, 185).in(stats.overview).shown(),
    label(stats.potionsHeading, 568, 216, "Potions:").in(stats.overview).shown().withFont(kMid),
    listbox(stats.potions, 568, 240, 178, 113).in(stats.overview).shown(),
    label(stats.skillsHeading, 568, 361, "Skills").in(stats.overview).shown().withFont(kMid),
    listbox(stats.skills, 568, 384, 178, 185).in(stats.overview).shown(),
    picture(stats.portrait, 590, 72, 154, 136).in(stats.overview).shown().described("Your hero"),
    button(stats.back, 317, 32, 120, 28, "Back").in(stats.overview).shown(),
    button(stats.saveImage, 503, 32, 243, 28, "Create Image (in your Moravelle directory)").in(stats.overview).shown(),
    label(stats.version, 600, 569, "Moravelle  v1.0").in(stats.overview).shown().withFont("Arial", 11),
};

}  // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole run;
// showStatistics shows the screen from it and backFromStatistics hides it with the same list.
std::span<const ControlSpec> statsScreen() { return kStatistics; }

// Gathers the part's three handler tables, among them the statistics table that binds the hub's
// statistics button, the image button and Back.
HandlerTables belongingsHandlerTables() {
    // Static, so the array is built once on the first call and outlives it; the value returned
    // refers to this array, not to a temporary.
    static const std::span<const HandlerEntry> kTables[] = {
        belongingsHandlers(),
        potionHandlers(),
        statisticsHandlers(),
    };
    return kTables;
}

}  // namespace mv
