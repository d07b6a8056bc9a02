// The combat part of the window: the fight screen; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include <algorithm>
#include <array>
#include <iterator>

#include "combat/combat.h"
#include "screens/controls.h"

namespace mv {
namespace {

// The combat screen, part by part; the window takes them in this order.
// Above the fighters: their descriptions, the log, their items, the message
// line and the turn clock.
constexpr ControlSpec kFightHead[] = {
    listbox(combat.opponentDetails, 544, 48, 224, 316),
    listbox(combat.log, 40, 528, 736, 65).showsNewest(),
    listbox(combat.heroItems, 264, 200, 132, 160),
    listbox(combat.secondHeroItems, 404, 200, 132, 160),
    label(combat.messageLine, 264, 85, "", 280, 25).withFont("Arial", 13),
    panel(combat.turnTimeLeft, 320, 31, 168, 50).withFont("Arial", 19),
};
// Both fighters' hit points and energy.
constexpr ControlSpec kFightValues[] = {
    label(combat.heroHitPointsCaption, 32, 464, "Hitpoints left:"),
    label(combat.heroHitPoints, 152, 464, ""),
    label(combat.heroEnergyCaption, 32, 492, "Energy left:"),
    label(combat.heroEnergy, 136, 492, ""),
    label(combat.opponentHitPointsCaption, 547, 463, "Hitpoints left:"),
    label(combat.opponentHitPoints, 664, 463, ""),
    label(combat.opponentEnergyCaption, 547, 492, "Energy left:"),
    label(combat.opponentEnergy, 651, 492, ""),
};
// The duel's preparation screen. Its lines size themselves to their text, so
// that no letter is cut whatever the font's exact widths.
constexpr ControlSpec kDuelSetupScreen[] = {
    label(combat.duelHowTo, 120, 118, "To start a skirmish against a friend, you'll need to put the two .char  files")
        .withFont("Times New Roman", 19),
    label(combat.duelRenameHint, 120, 144, "in your Moravelle directory; one should be renamed to").withFont("Times New Roman", 19),
    label(combat.duelSecondFileName, 352, 174, "Figure2.char").withFont("Times New Roman", 19),
    button(combat.startDuel, 336, 214, 136, 65, "Start Fight!"),
    // The way back to the main menu, in the column of "Start Fight!" below
    // it, where the preparation screen shows nothing else.
    button(combat.backFromDuelSetup, 336, 292, 136, 33, "Back"),
    // Below them: the folder the duel reads, who waits in Figure2.char, and
    // a way to bring a friend's hero in without a file manager.
    label(combat.duelFolder, 120, 350, "").withFont("Times New Roman", 13),
    label(combat.duelFriend, 120, 374, "").withFont("Times New Roman", 16),
    button(combat.chooseFriend, 300, 408, 208, 33, "Choose your friend's hero…"),
};
// The hero's moves, and the second hero's.
constexpr ControlSpec kHeroMoves[] = {
    button(combat.heroAttack, 20, 368, 89, 25, "Normal Attack"),
    button(combat.heroSkill, 20, 400, 228, 25, ""),
    button(combat.heroAssault, 170, 369, 78, 25, "Try Assault"),
    button(combat.heroPotions, 112, 368, 56, 25, "Potions"),
};
constexpr ControlSpec kSecondHeroMoves[] = {
    button(combat.secondHeroAttack, 680, 368, 89, 25, "Normal Attack"),
    button(combat.secondHeroSkill, 544, 400, 224, 25, ""),
    button(combat.secondHeroAssault, 544, 368, 75, 25, "Try Assault"),
    button(combat.secondHeroPotions, 621, 368, 56, 25, "Potions"),
};
// The ways on and out of a fight, its clock, and the potion panel.
constexpr ControlSpec kFightFoot[] = {
    button(combat.ready, 352, 440, 96, 50, "Ready?").withFont("Times New Roman", 16, true),
    button(combat.endRound, 352, 472, 94, 49, "End Round?"),
    button(combat.rematch, 308, 456, 91, 49, "Rematch?"),
    button(combat.backToMenu, 408, 455, 82, 50, "Menue"),
    button(combat.returnFromQuestFight, 344, 448, 112, 44, "Return").withFont("Times New Roman", 16, true),
    button(combat.returnFromDungeon, 320, 408, 131, 56, "Return"),
    button(combat.nextDungeonLayer, 320, 400, 131, 57, "Continue"),
    timer(timers.fightTurn, 1000),
    // The potion panel over the fight, and the healthstone panel that covers
    // it while it is open.
    panel(combat.potionBelt, 280, 76, 183, 266),
    listbox(combat.beltPotions, 8, 4, 168, 168).in(combat.potionBelt),
    button(combat.drinkSelectedPotion, 8, 180, 168, 25, "Use selected potion").in(combat.potionBelt),
    button(combat.useHealthstone, 8, 207, 168, 25, "Use Healthstone").in(combat.potionBelt).shown(),
    button(combat.closePotionBelt, 8, 236, 168, 25, "Back").in(combat.potionBelt).shown(),
    panel(combat.healthstones, 8, 2, 170, 259).in(combat.potionBelt),
    label(combat.lesserStonesCaption, 10, 12, "Lesser Healthstones:").in(combat.healthstones).shown().withFont("Arial", 13, true),
    label(combat.lesserStones, 10, 38, "0", 80, 24).in(combat.healthstones).shown().withFont("Arial", 15, true),
    button(combat.useLesserStone, 98, 37, 62, 25, "Use").in(combat.healthstones).shown(),
    label(combat.mediumStonesCaption, 10, 84, "Medium Healthstones:").in(combat.healthstones).shown().withFont("Arial", 13, true),
    label(combat.mediumStones, 10, 110, "0", 80, 24).in(combat.healthstones).shown().withFont("Arial", 15, true),
    button(combat.useMediumStone, 98, 109, 62, 25, "Use").in(combat.healthstones).shown(),
    label(combat.greaterStonesCaption, 10, 156, "Greater Healthstones:").in(combat.healthstones).shown().withFont("Arial", 13, true),
    label(combat.greaterStones, 10, 182, "0", 80, 24).in(combat.healthstones).shown().withFont("Arial", 15, true),
    button(combat.useGreaterStone, 98, 181, 62, 25, "Use").in(combat.healthstones).shown(),
    button(combat.closeHealthstones, 8, 224, 154, 25, "Back").in(combat.healthstones).shown(),
};

// The whole screen, its parts in the window's order.
template <std::size_t... N>
constexpr auto joined(const ControlSpec (&... parts)[N]) {
    std::array<ControlSpec, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(std::begin(parts), std::end(parts), all.begin() + at), at += N), ...);
    return all;
}
constexpr auto kCombat = joined(kFightHead, kFightValues, kDuelSetupScreen, kHeroMoves, kSecondHeroMoves, kFightFoot);

}  // namespace

std::span<const ControlSpec> combatScreen() { return kCombat; }
std::span<const ControlSpec> fightHead() { return kFightHead; }
std::span<const ControlSpec> fightValuesPanel() { return kFightValues; }
std::span<const ControlSpec> duelSetupScreen() { return kDuelSetupScreen; }
std::span<const ControlSpec> heroMoves() { return kHeroMoves; }
std::span<const ControlSpec> secondHeroMoves() { return kSecondHeroMoves; }

HandlerTables combatHandlerTables() {
    static const std::span<const HandlerEntry> kTables[] = {
        combatHandlers(),
        duelHandlers(),
    };
    return kTables;
}

}  // namespace mv
