// The harbor part of the window: the harbor; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include "harbor/harbor.h"
#include "screens/controls.h"

namespace mv {
namespace {

// The harbor screen, and the question that an imported pet asks.
constexpr ControlSpec kHarbor[] = {
    button(harbor.importCustom, 56, 85, 176, 59, "Import custom package"),
    button(harbor.importReward, 56, 165, 176, 59, "Import reward/event package"),
    button(harbor.bringPackage, 56, 245, 176, 40, "Bring a package…"),
    listbox(harbor.exportPackage, 304, 96, 250, 208),
    button(harbor.packTenGold, 304, 307, 92, 46, "Export 10 gold").repeats(),
    button(harbor.packPet, 400, 307, 70, 46, "Export pet"),
    button(harbor.packTenJewels, 474, 308, 102, 44, "Export 10 jewels").repeats(),
    button(harbor.createPackage, 303, 353, 251, 45, "Create export package!"),
    listbox(harbor.bag, 568, 96, 178, 171),
    button(harbor.packSelectedItem, 568, 271, 179, 33, "Add selected item to package"),
    button(harbor.back, 672, 509, 115, 54, "Back"),
    panel(harbor.petQuestion, 57, 80, 722, 492),
    label(harbor.petQuestionText, 89, 105, "There is a pet saved in this package, but you already own one. Do you want to take it?")
        .in(harbor.petQuestion).shown(),
    button(harbor.takeNewPet, 89, 136, 248, 48, "Yes, take the new pet and kill the old one").in(harbor.petQuestion).shown(),
    button(harbor.keepOldPet, 462, 136, 75, 48, "No, wtf?!?").in(harbor.petQuestion).shown(),
};

}  // namespace

std::span<const ControlSpec> harborScreen() { return kHarbor; }

HandlerTables harborHandlerTables() {
    static const std::span<const HandlerEntry> kTables[] = {
        harborHandlers(),
    };
    return kTables;
}

}  // namespace mv
