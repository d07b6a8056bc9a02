// The crafting part of the window: the alchemist, the forge, the mine and herb collecting; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include "crafting/crafting.h"
#include "screens/controls.h"
#include "screens/fonts.h"

namespace mv {
namespace {

// The alchemist: the herb bag, the potion belt, the mixture's info in the
// herb screen's log herbs.log under its own heading, the potion's name, and
// the button that ends an active potion early. The heading of the herb list
// is the herb screen's herbs.bagHeading.
constexpr ControlSpec kAlchemist[] = {
    listbox(alchemist.herbBag, 24, 72, 173, 214),
    panel(alchemist.potionsHeading, 24, 292, 171, 37, "Your potions:").withFont(kMid),
    listbox(alchemist.potionBelt, 24, 336, 173, 219),
    button(alchemist.addIngredient, 208, 72, 176, 57, "Add selected Ingredient").withFont(kMid.family, 14, true),
    button(alchemist.back, 208, 136, 176, 60, "Back").withFont(kBig),
    panel(alchemist.mixtureInfoHeading, 536, 26, 220, 44, "Mixture Info:").withFont(kMid),
    edit(alchemist.potionName, 536, 380, 220, 23).bytes(40).text("Custom Potion Name").enterPresses(alchemist.mixPotion).withFont("Arial", 14),
    button(alchemist.mixPotion, 536, 437, 220, 46, "Mix potion!").withFont(kBig),
    button(alchemist.abortPotionEffect, 572, 505, 149, 53, "Abort potion effect"),
};

// The forge: refining, selling, mantles and a new weapon. The amount boxes
// come after their "Add" buttons so that they lie over them, in the gap the
// blanks of the caption leave.
constexpr ControlSpec kForge[] = {
    panel(forge.status, 48, 26, 719, 44),
    panel(forge.weaponToImprove, 48, 72, 189, 49),
    panel(forge.mantlesHeading, 48, 121, 112, 89, "Add Minerals:"),
    button(forge.addIronMantle, 161, 124, 76, 28, "Add 1 Iron"),
    button(forge.addSteelMantle, 161, 152, 76, 28, "Add 1 Steel"),
    button(forge.addGemMantle, 161, 180, 76, 30, "Add 1 Gem"),
    listbox(forge.log, 48, 214, 188, 224),
    panel(forge.ores, 280, 72, 226, 50),
    button(forge.refineIron, 288, 128, 219, 50, "Create 1 Iron out of 2 Ores"),
    button(forge.refineSteel, 288, 189, 219, 50, "Create 1 Steel out of 2 Ores and 1 Coal"),
    button(forge.refineGem, 288, 248, 219, 50, "Create 1 Gem out of 2 Gempowders"),
    panel(forge.newWeaponHeading, 536, 72, 232, 50, "Create new weapon:"),
    button(forge.layAsideIron, 536, 130, 232, 50, "Add                                Iron"),
    button(forge.layAsideSteel, 537, 189, 232, 50, "Add                                Steel"),
    button(forge.layAsideGems, 538, 248, 232, 50, "Add                                Gems"),
    edit(forge.ironAmount, 613, 143, 80, 23).text("1").enterPresses(forge.layAsideIron),
    edit(forge.steelAmount, 613, 201, 80, 23).text("1").enterPresses(forge.layAsideSteel),
    edit(forge.gemAmount, 613, 263, 80, 23).text("1").enterPresses(forge.layAsideGems),
    edit(forge.newWeaponName, 538, 319, 229, 23).bytes(255).text("Enter new weaponname!"),
    button(forge.showValue, 538, 392, 75, 56, "Show Value"),
    button(forge.resetIngredients, 613, 392, 51, 57, "Reset"),
    button(forge.create, 664, 388, 103, 56, "Create!"),
    button(forge.back, 47, 488, 189, 64, "Back"),
    button(forge.sellIron, 333, 512, 75, 42, "Sell 1 Iron"),
    button(forge.sellSteel, 416, 513, 75, 41, "Sell 1 Steel"),
    button(forge.sellGem, 495, 512, 83, 42, "Sell 1 Gem"),
};

// The mine: the minerals, digging, three tools to buy and the mining log.
// The tool clocks wear on every screen, from start-up on.
constexpr ControlSpec kMine[] = {
    panel(mine.minerals, 48, 64, 432, 58).withFont("Arial", 16, true),
    button(mine.stopDigging, 48, 128, 195, 54, "Stop digging").withFont(kBig),
    button(mine.startDigging, 48, 160, 195, 52, "Start digging").withFont(kBig),
    listbox(mine.tools, 48, 240, 103, 76),
    button(mine.buyShovel, 168, 240, 80, 24, "Purchase").repeats().withFont("Arial", 11),
    button(mine.buyPickaxe, 168, 266, 80, 24, "Purchase").repeats().withFont("Arial", 11),
    button(mine.buyDrill, 168, 292, 80, 24, "Purchase").repeats().withFont("Arial", 11),
    listbox(mine.log, 536, 64, 229, 339).showsNewest(),
    button(mine.back, 26, 485, 146, 65, "Back").withFont(kBig),
    timer(timers.digging, 5995),
    timer(timers.toolWear, 1000).on(),
};

// Herb collecting. Its herb bag list alchemist.herbBag is the alchemist's, and the
// alchemist writes into its log herbs.log too.
constexpr ControlSpec kHerbs[] = {
    panel(herbs.bagHeading, 24, 31, 173, 35, "Your  herbs:").withFont(kMid),
    button(herbs.startCollecting, 24, 308, 173, 48, "Collect Herbs").withFont(kMid),
    button(herbs.stopCollecting, 24, 308, 171, 47, "Stop Collecting").withFont(kMid),
    button(herbs.dropSelected, 22, 387, 171, 47, "Drop Selected").withFont(kMid),
    listbox(herbs.log, 536, 72, 220, 294),
    button(herbs.back, 535, 408, 223, 56, "Back").withFont(kBig),
    timer(timers.herbCollecting, 9900),
};

}  // namespace

std::span<const ControlSpec> alchemistScreen() { return kAlchemist; }
std::span<const ControlSpec> forgeScreen() { return kForge; }
std::span<const ControlSpec> mineScreen() { return kMine; }
std::span<const ControlSpec> herbsScreen() { return kHerbs; }

HandlerTables craftingHandlerTables() {
    static const std::span<const HandlerEntry> kTables[] = {
        forgeHandlers(),
        miningHandlers(),
        herbHandlers(),
        alchemyHandlers(),
    };
    return kTables;
}

}  // namespace mv
