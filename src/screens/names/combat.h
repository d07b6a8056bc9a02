// The fight screen of quests, the dungeon and the duel.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct CombatControls {
    const char* opponentDetails = "combat.opponentDetails";  // list box: the enemy, boss or second hero described (also quest 3 offer)
    const char* log = "combat.log";  // list box: the combat log
    const char* heroItems = "combat.heroItems";  // list box: the hero's items in a fight
    const char* secondHeroItems = "combat.secondHeroItems";  // list box: the second hero's items in a duel
    const char* messageLine = "combat.messageLine";  // label: one-line fight message (whose turn, results)
    const char* turnTimeLeft = "combat.turnTimeLeft";  // panel caption "Time remaining: n" of the turn
    const char* heroHitPointsCaption = "combat.heroHitPointsCaption";  // label "Hitpoints left:" (hero)
    const char* heroHitPoints = "combat.heroHitPoints";  // label: the hero's current hit points
    const char* heroEnergyCaption = "combat.heroEnergyCaption";  // label "Energy left:" (hero)
    const char* heroEnergy = "combat.heroEnergy";  // label: the hero's current energy
    const char* opponentHitPointsCaption = "combat.opponentHitPointsCaption";  // label "Hitpoints left:" (enemy or second hero)
    const char* opponentHitPoints = "combat.opponentHitPoints";  // label: the enemy's or second hero's hit points
    const char* opponentEnergyCaption = "combat.opponentEnergyCaption";  // label "Energy left:" (second hero)
    const char* opponentEnergy = "combat.opponentEnergy";  // label: the second hero's (or boss's, hidden) energy
    const char* duelHowTo = "combat.duelHowTo";  // label: duel setup hint line 1 "To start a skirmish ... two .char files"
    const char* duelRenameHint = "combat.duelRenameHint";  // label: duel setup hint line 2 "... one should be renamed to"
    const char* duelSecondFileName = "combat.duelSecondFileName";  // label "Figure2.char" on the duel setup
    const char* duelFolder = "combat.duelFolder";  // label on the duel setup: the folder the duel reads both files in
    const char* duelFriend = "combat.duelFriend";  // label on the duel setup: who is in Figure2.char (name and level)
    const char* chooseFriend = "combat.chooseFriend";  // button "Choose your friend's hero…": a file chooser copies a hero in as Figure2.char
    const char* startDuel = "combat.startDuel";  // button "Start Fight!": loads both heroes and opens the duel
    const char* backFromDuelSetup = "combat.backFromDuelSetup";  // button "Back": duel setup to the main menu
    const char* heroAttack = "combat.heroAttack";  // button "Normal Attack" (hero)
    const char* heroSkill = "combat.heroSkill";  // button: the hero's active skill (caption = skill name)
    const char* heroAssault = "combat.heroAssault";  // button "Try Assault" (hero)
    const char* heroPotions = "combat.heroPotions";  // button "Potions" (hero): opens the potion belt
    const char* secondHeroAttack = "combat.secondHeroAttack";  // button "Normal Attack" (second hero)
    const char* secondHeroSkill = "combat.secondHeroSkill";  // button: the second hero's active skill
    const char* secondHeroAssault = "combat.secondHeroAssault";  // button "Try Assault" (second hero)
    const char* secondHeroPotions = "combat.secondHeroPotions";  // button "Potions" (second hero)
    const char* ready = "combat.ready";  // button "Ready?": starts the turn clock
    const char* endRound = "combat.endRound";  // button "End Round?": passes the turn in a duel
    const char* rematch = "combat.rematch";  // button "Rematch?": reloads both heroes, fights again
    const char* backToMenu = "combat.backToMenu";  // button "Menue": finished duel to the main menu
    const char* returnFromQuestFight = "combat.returnFromQuestFight";  // button "Return": after a quest fight, pays and back to the quest board
    const char* returnFromDungeon = "combat.returnFromDungeon";  // button "Return": ends the dungeon, pays the haul
    const char* nextDungeonLayer = "combat.nextDungeonLayer";  // button "Continue": loot of the won layer, next layer
    const char* potionBelt = "combat.potionBelt";  // panel: the potion belt over the fight
    const char* beltPotions = "combat.beltPotions";  // list box: the potions in the acting hero's belt
    const char* drinkSelectedPotion = "combat.drinkSelectedPotion";  // button "Use selected potion"
    const char* useHealthstone = "combat.useHealthstone";  // button "Use Healthstone": opens the healthstone panel
    const char* closePotionBelt = "combat.closePotionBelt";  // button "Back" on the potion belt
    const char* healthstones = "combat.healthstones";  // panel: the healthstones, over the potion belt
    const char* lesserStonesCaption = "combat.lesserStonesCaption";  // label "Lesser Healthstones:"
    const char* lesserStones = "combat.lesserStones";  // label: count of lesser healthstones
    const char* useLesserStone = "combat.useLesserStone";  // button "Use" lesser healthstone
    const char* mediumStonesCaption = "combat.mediumStonesCaption";  // label "Medium Healthstones:"
    const char* mediumStones = "combat.mediumStones";  // label: count of medium healthstones
    const char* useMediumStone = "combat.useMediumStone";  // button "Use" medium healthstone
    const char* greaterStonesCaption = "combat.greaterStonesCaption";  // label "Greater Healthstones:"
    const char* greaterStones = "combat.greaterStones";  // label: count of greater healthstones
    const char* useGreaterStone = "combat.useGreaterStone";  // button "Use" greater healthstone
    const char* closeHealthstones = "combat.closeHealthstones";  // button "Back" on the healthstone panel
};
inline constexpr CombatControls combat;

}  // namespace mv
