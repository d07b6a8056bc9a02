/*
 * Describes the whole game window as compile-time data: each screen is an array of ControlSpec
 * entries made by the builders button, label, listbox, edit, panel, picture and timer, with
 * chained calls that set a parent (.in), visibility (.shown), font, starting text, a byte limit
 * and the button that Enter presses in an edit box. Each array sits in kScreens beside a display
 * name, and allScreens hands that table out as a read-only span, the only thing this file exports.
 * Order inside an array carries meaning: per the file's own comments, a later entry lies over an
 * earlier one where they overlap, and in every array here a parent panel comes before the controls
 * placed in it. Timers are declared with the screens that use them, and only those chained with
 * .on() run from start-up.
 */
#include "screens/screens.h"

#include "screens/controls.h"

#include <array>

namespace mv {
namespace {

// The large caption font of the hub's, quest board's, mine's and other screens' main buttons and
// their "Back" buttons; for example, every button of kQuests and most buttons of kHub use it.
constexpr Font kBig{"Times New Roman", 18, true};
// The smaller font of the same family, used for headings and lesser buttons (the hub's "Harbor"
// and "Base", the herb screen and the Mercenaries and Diplomacy links); the story screen and the
// alchemist take only its family (kMid.family) and give their own size.
constexpr Font kMid{"Times New Roman", 15, true};

// The background picture, the main menu and the timers of every screen.
constexpr ControlSpec kMainMenu[] = {
    picture(menu.background, -8, -8, 890, 695).shown(),
    button(menu.newGame, 320, 216, 107, 25, "New Game").shown(),
    button(menu.loadCharacter, 320, 256, 107, 25, "Load Character").shown(),
    button(menu.hotseat, 320, 293, 107, 25, "Hotseat").shown(),
    label(menu.version, 624, 577, "Moravelle  v1.0").shown().withFont("Arial", 11),
    // The folder of the player's files, in small print beside the version;
    // the program writes its path (elided in the middle when long).
    label(menu.playerFolder, 16, 579, "", 600, 14).shown().withFont("Arial", 10),
    timer(timers.windowSizeGuard, 100).on(),
    timer(timers.levelWatch, 2000),
    timer(timers.heroPotionEnd, 60000),
    timer(timers.secondHeroPotionEnd, 10000),
    timer(timers.income, 1000),
    timer(timers.heroPotionClock, 1000),
    timer(timers.hubStatus, 500).on(),  // keeps the hub's status line current
};

// The city hub.
constexpr ControlSpec kHub[] = {
    listbox(hub.heroSummary, 20, 48, 243, 316),
    listbox(hub.bag, 296, 61, 178, 157),
    panel(hub.portraitFrame, 296, 224, 178, 140),
    picture(hub.portrait, 1, 1, 176, 138).in(hub.portraitFrame).shown(),
    button(hub.showStatistics, 16, 8, 91, 32, "Show Statistic"),
    button(hub.travel, 538, 49, 227, 63, "Travel").withFont(kBig),
    button(hub.shop, 536, 299, 227, 65, "Shop").withFont(kBig),
    button(hub.mine, 536, 512, 230, 65, "Mine").withFont(kBig),
    button(hub.forge, 320, 509, 202, 68, "Forge").withFont(kBig),
    button(hub.petShop, 320, 438, 202, 63, "Petshop").withFont(kBig),
    button(hub.harbor, 304, 8, 160, 40, "Harbor").withFont(kMid),
    button(hub.alchemist, 19, 440, 189, 65, "Alchemist").withFont(kBig),
    button(hub.magicGuild, 320, 369, 202, 65, "Guild of Magic").withFont(kBig),
    button(hub.arcanist, 535, 377, 230, 57, "Arcanist").withFont(kBig),
    button(hub.collectHerbs, 20, 515, 187, 66, "Collect Herbs").withFont(kBig),
    button(hub.city, 19, 368, 187, 65, "City").withFont(kBig),
    button(hub.quests, 538, 131, 227, 65, "Quests").withFont(kBig),
    button(hub.training, 536, 438, 229, 64, "Training").withFont(kBig),
    button(hub.base, 120, 8, 137, 32, "Base").withFont(kMid),
    // Where the hero is and what he owns, in the free strip under the buttons.
    label(hub.status, 20, 583, "", 746, 17).withFont("Arial", 12, true),
};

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
    picture(stats.portrait, 590, 72, 154, 136).in(stats.overview).shown(),
    button(stats.back, 317, 32, 120, 28, "Back").in(stats.overview).shown(),
    button(stats.saveImage, 503, 32, 243, 28, "Create Image (in your Moravelle directory)").in(stats.overview).shown(),
    label(stats.version, 600, 569, "Moravelle  v1.0").in(stats.overview).shown().withFont("Arial", 11),
};

// The City screen.
constexpr ControlSpec kCity[] = {
    panel(city.overview, 136, 93, 553, 236),
    label(city.description, 16, 24, "", 520, 50).in(city.overview).shown().withFont("Times New Roman", 15),
    listbox(city.finds, 16, 83, 518, 80).in(city.overview).shown(),
    button(city.toDungeon, 16, 171, 128, 49, "Enter the Dungeon").in(city.overview).shown(),
    button(city.back, 472, 203, 75, 25, "Back").in(city.overview).shown(),
    // The dungeon: its entry panel, the layer caption and the reward panel.
    panel(city.dungeonEntry, 276, 214, 276, 119),
    label(city.dungeonRulesLayers, 12, 14, "The city dungeon consists of 10 layers, once you").in(city.dungeonEntry).shown().withFont("Arial", 11),
    label(city.dungeonRulesClearAll, 12, 34, "enter you'll have to clean all layers before you can ").in(city.dungeonEntry).shown().withFont("Arial", 11),
    label(city.dungeonRulesRewards, 12, 51, "return and save, though you will receive jewels").in(city.dungeonEntry).shown().withFont("Arial", 11),
    label(city.dungeonRulesQuestion, 12, 69, "and ore for slaying enemies. Do you agree?").in(city.dungeonEntry).shown().withFont("Arial", 11),
    button(city.enterDungeon, 193, 90, 75, 25, "Enter").in(city.dungeonEntry).shown(),
    button(city.leaveDungeonEntry, 12, 90, 75, 25, "Leave").in(city.dungeonEntry).shown(),
    panel(city.dungeonLayer, 288, 16, 225, 50),
    panel(city.dungeonReward, 232, 160, 370, 119),
    label(city.rewardHeading, 8, 14, "", 354, 18).in(city.dungeonReward).shown(),
    label(city.rewardJewels, 10, 35, "", 200, 16).in(city.dungeonReward).shown(),
    label(city.rewardIronOre, 10, 51, "", 200, 16).in(city.dungeonReward).shown(),
    label(city.rewardCoal, 10, 68, "", 200, 16).in(city.dungeonReward).shown(),
    label(city.rewardGems, 10, 84, "", 200, 16).in(city.dungeonReward).shown(),
    button(city.backFromDungeon, 218, 67, 139, 41, "Back to the city").in(city.dungeonReward).shown(),
};

// The travel screen, and the countdown and messages of journeys and walks.
constexpr Font kCityFont{"Times New Roman", 15, true};
// The city buttons form four columns of five, at x 16, 215, 408 and 592 and y 274, 336, 400, 471
// and 536, so city1 to city5 fill the first column. Their captions are empty here, left for the
// city names. Their font kCityFont, just above, has the same values as kMid. The minutes box
// starts at "10", and Enter in it presses "Start Traveling". The two bag-full buttons at y 296
// come after the city buttons and cover part of city6 (x 293 to 385 of its 215 to 385) and of
// city11 (x 414 to 507 of its 408 to 578), so they lie on top there. The timeRemaining panel and
// the log list also serve the quest, training and walk states named in their declarations.
constexpr ControlSpec kTravel[] = {
    listbox(travel.journeyMessages, 16, 40, 764, 68),
    label(travel.walkLengthCaption, 152, 164, "You'll go on traveling for exactly").withFont("Times New Roman", 17, true),
    edit(travel.minutes, 424, 164, 56, 23).text("10").enterPresses(travel.startWalk).withFont("Arial", 14),
    label(travel.minutesUnit, 487, 164, "minutes.").withFont("Times New Roman", 17, true),
    button(travel.startWalk, 408, 217, 94, 48, "Start Traveling"),
    button(travel.back, 16, 217, 84, 48, "Back"),
    button(travel.city1, 16, 274, 170, 44, "").withFont(kCityFont),
    button(travel.city2, 16, 336, 170, 44, "").withFont(kCityFont),
    button(travel.city3, 16, 400, 170, 44, "").withFont(kCityFont),
    button(travel.city4, 16, 471, 170, 44, "").withFont(kCityFont),
    button(travel.city5, 16, 536, 170, 44, "").withFont(kCityFont),
    button(travel.city6, 215, 274, 170, 44, "").withFont(kCityFont),
    button(travel.city7, 215, 336, 170, 44, "").withFont(kCityFont),
    button(travel.city8, 215, 400, 170, 44, "").withFont(kCityFont),
    button(travel.city9, 215, 471, 170, 44, "").withFont(kCityFont),
    button(travel.city10, 215, 536, 170, 44, "").withFont(kCityFont),
    button(travel.city11, 408, 274, 170, 44, "").withFont(kCityFont),
    button(travel.city12, 408, 336, 170, 44, "").withFont(kCityFont),
    button(travel.city13, 408, 400, 170, 44, "").withFont(kCityFont),
    button(travel.city14, 408, 471, 170, 44, "").withFont(kCityFont),
    button(travel.city15, 408, 536, 170, 44, "").withFont(kCityFont),
    button(travel.city16, 592, 274, 170, 44, "").withFont(kCityFont),
    button(travel.city17, 592, 336, 170, 44, "").withFont(kCityFont),
    button(travel.city18, 592, 400, 170, 44, "").withFont(kCityFont),
    button(travel.city19, 592, 471, 170, 44, "").withFont(kCityFont),
    button(travel.city20, 592, 536, 170, 44, "").withFont(kCityFont),
    panel(travel.timeRemaining, 288, 7, 237, 50).withFont("Arial", 17, true),
    listbox(travel.log, 96, 496, 608, 96),
    button(travel.dropSelectedItem, 293, 296, 115, 37, "Drop Selected Item"),
    button(travel.leaveFoundItem, 414, 296, 93, 37, "Leave"),
    timer(timers.journey, 1000),
    timer(timers.walkFinds, 1000),
};

// The city shop: the bag with its sale values, six offers, healthstones.
constexpr ControlSpec kShop[] = {
    listbox(shop.bag, 24, 106, 212, 202),
    label(shop.gold, 24, 328, "", 0, 28).withFont("Arial", 20),
    button(shop.showValue, 20, 392, 228, 42, "Show Value of Selected Item"),
    button(shop.sell, 22, 434, 228, 42, "Sell selected Item"),
    panel(shop.todaysOffers, 384, 16, 229, 41, "Today's Offers:").withFont("Arial", 17, true),
    button(shop.back, 621, 40, 147, 46, "Back"),
    listbox(shop.offer1, 282, 106, 164, 52),
    button(shop.buyOffer1, 456, 106, 313, 52, ""),
    listbox(shop.offer2, 282, 164, 164, 52),
    button(shop.buyOffer2, 456, 164, 313, 54, ""),
    listbox(shop.offer3, 282, 224, 164, 55),
    button(shop.buyOffer3, 456, 224, 314, 57, ""),
    listbox(shop.offer4, 282, 287, 164, 55),
    button(shop.buyOffer4, 456, 287, 313, 55, ""),
    listbox(shop.offer5, 282, 352, 164, 55),
    button(shop.buyOffer5, 456, 352, 314, 56, ""),
    listbox(shop.offer6, 282, 415, 164, 55),
    button(shop.buyOffer6, 456, 415, 313, 55, ""),
    listbox(shop.healthstones, 24, 8, 136, 73),
    button(shop.buyLesserHealthstone, 168, 8, 204, 24, "Buy Lesser Healthstone Price: 50"),
    button(shop.buyMediumHealthstone, 168, 32, 204, 24, "Buy Medium Healthstone Price: 200"),
    button(shop.buyGreaterHealthstone, 168, 56, 204, 24, "Buy Greater Healthstone Price: 400"),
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

// The training ground: eight attributes to train, each a button of one line.
constexpr ControlSpec kTraining[] = {
    button(training.back, 21, 8, 116, 49, "Back"),
    button(training.trainStrength, 21, 72, 759, 50, "").withFont("Arial", 14),
    button(training.trainIntelligence, 21, 128, 759, 50, "").withFont("Arial", 14),
    button(training.trainAgility, 21, 184, 759, 50, "").withFont("Arial", 14),
    button(training.trainWisdom, 21, 240, 759, 50, "").withFont("Arial", 14),
    button(training.trainEndurance, 21, 299, 759, 50, "").withFont("Arial", 14),
    button(training.trainCuriosity, 21, 358, 759, 50, "").withFont("Arial", 14),
    button(training.trainEmpathy, 21, 420, 759, 50, "").withFont("Arial", 14),
    button(training.trainOwnAttribute, 21, 480, 759, 50, "").withFont("Arial", 14),
    timer(timers.training, 1000),
};

// The Guild of Magic: the words to speak and the soulstones they bring.
constexpr ControlSpec kGuild[] = {
    panel(guild.magicLessons, 136, 61, 537, 383),
    label(guild.greetingLine1, 100, 42, "\"Young adept, be patient, your training will start soon, just choose").in(guild.magicLessons).shown(),
    label(guild.greetingLine2, 100, 67, "your path and enter the magic words above to gain soulstones!\"").in(guild.magicLessons).shown(),
    label(guild.magicWords, 176, 115, "............................................", 265, 25).in(guild.magicLessons).shown().withFont("Arial Narrow", 21),
    listbox(guild.soulstones, 16, 140, 128, 80).in(guild.magicLessons).shown(),
    label(guild.reply, 176, 179, "                    ").in(guild.magicLessons).shown(),
    edit(guild.typedWords, 160, 228, 224, 23).in(guild.magicLessons).shown().text("Enter the arcane words here").enterPresses(guild.speakWords),
    button(guild.collectLight, 128, 275, 123, 49, "Collect Light Magic").in(guild.magicLessons).shown(),
    button(guild.collectDark, 304, 275, 120, 49, "Collect Dark Magic").in(guild.magicLessons).shown(),
    button(guild.speakWords, 232, 275, 83, 48, "Speak words:").in(guild.magicLessons),
    button(guild.back, 14, 331, 79, 38, "Back").in(guild.magicLessons).shown(),
};

// The arcanist: the ten skill slots and the making of a new skill.
constexpr ControlSpec kArcanist[] = {
    panel(arcanist.skillWorkshop, 56, 37, 690, 420),
    listbox(arcanist.skillSlots, 16, 3, 171, 272).in(arcanist.skillWorkshop).shown(),
    button(arcanist.forgetSkill, 16, 283, 171, 33, "Forget selected Skill").in(arcanist.skillWorkshop).shown(),
    button(arcanist.showSkillValues, 16, 323, 171, 41, "Show Values of selected Skill").in(arcanist.skillWorkshop).shown(),
    button(arcanist.enableSkill, 16, 371, 171, 36, "Enable selected Skill").in(arcanist.skillWorkshop).shown(),
    label(arcanist.introLine1, 272, 19, "Create new individual skills for your character: The amount and").in(arcanist.skillWorkshop).shown(),
    label(arcanist.introLine2, 272, 35, "type of Soulstones decides wether it is a dark of a noble skill. ").in(arcanist.skillWorkshop).shown(),
    label(arcanist.introLine3, 272, 58, "One-sided skills deal additional damage to other sided enemies.").in(arcanist.skillWorkshop).shown(),
    label(arcanist.spellNameCaption, 272, 80, "Your Spellname:").in(arcanist.skillWorkshop).shown(),
    edit(arcanist.spellName, 272, 104, 320, 23).in(arcanist.skillWorkshop).shown().bytes(255).text("Your Name").enterPresses(arcanist.previewSkill),
    label(arcanist.spellTypeCaption, 272, 135, "Spelltype:").in(arcanist.skillWorkshop).shown(),
    button(arcanist.chooseMagical, 272, 160, 75, 25, "Magical").in(arcanist.skillWorkshop).shown(),
    button(arcanist.choosePhysical, 368, 160, 75, 25, "Physical").in(arcanist.skillWorkshop).shown(),
    label(arcanist.darkStonesCaption, 272, 212, "Dark Soulstones:").in(arcanist.skillWorkshop).shown(),
    edit(arcanist.darkStones, 384, 209, 71, 23).in(arcanist.skillWorkshop).shown().text("0").enterPresses(arcanist.previewSkill),
    label(arcanist.lightStonesCaption, 272, 244, "Light Soulstones:").in(arcanist.skillWorkshop).shown(),
    edit(arcanist.lightStones, 384, 241, 71, 23).in(arcanist.skillWorkshop).shown().text("0").enterPresses(arcanist.previewSkill),
    listbox(arcanist.skillPreview, 472, 148, 184, 216).in(arcanist.skillWorkshop).shown(),
    button(arcanist.previewSkill, 272, 275, 180, 32, "Show Values").in(arcanist.skillWorkshop).shown(),
    button(arcanist.generateSkill, 272, 322, 177, 41, "Generate Skill").in(arcanist.skillWorkshop).shown(),
    button(arcanist.back, 584, 379, 99, 32, "Back").in(arcanist.skillWorkshop).shown(),
};

// The pet shop: the pet to design and buy, and the food to feed it.
constexpr ControlSpec kPetShop[] = {
    panel(petShop.petDesign, 22, 80, 446, 314),
    label(petShop.newPetHeading, 23, 23, "Your new Pet:").in(petShop.petDesign).shown(),
    edit(petShop.petName, 23, 48, 184, 23).in(petShop.petDesign).shown().bytes(255).text("Name"),
    edit(petShop.petRace, 23, 88, 184, 23).in(petShop.petDesign).shown().bytes(255).text("Race"),
    label(petShop.experienceBonusCaption, 23, 120, "Experience Bonus").in(petShop.petDesign).shown(),
    button(petShop.lessExperience, 10, 146, 33, 25, "-").in(petShop.petDesign).shown(),
    label(petShop.experienceBonus, 50, 148, "0", 40, 21).in(petShop.petDesign).shown(),
    button(petShop.moreExperience, 94, 146, 33, 25, "+").in(petShop.petDesign).shown(),
    label(petShop.damageBonusCaption, 23, 176, "Damage Bonus").in(petShop.petDesign).shown(),
    button(petShop.lessDamage, 10, 198, 33, 25, "-").in(petShop.petDesign).shown(),
    label(petShop.damageBonus, 50, 200, "0", 40, 21).in(petShop.petDesign).shown(),
    button(petShop.moreDamage, 94, 198, 33, 25, "+").in(petShop.petDesign).shown(),
    label(petShop.petPriceCaption, 146, 120, "New Pet costs:").in(petShop.petDesign).shown(),
    label(petShop.petPrice, 149, 148, "0 Gold").in(petShop.petDesign).shown(),
    label(petShop.goldCaption, 146, 176, "Your Gold:").in(petShop.petDesign).shown(),
    label(petShop.gold, 149, 201, "0").in(petShop.petDesign).shown(),
    button(petShop.buyPet, 23, 248, 184, 48, "Buy Pet").in(petShop.petDesign).shown(),
    listbox(petShop.petInfo, 246, 23, 180, 209).in(petShop.petDesign).shown(),
    panel(petShop.foodStall, 508, 80, 257, 314),
    label(petShop.foodHeading, 48, 8, "Happy Pet Food:").in(petShop.foodStall).shown(),
    listbox(petShop.foods, 10, 32, 237, 209).in(petShop.foodStall).shown(),
    label(petShop.foodGold, 48, 256, "Gold: 0").in(petShop.foodStall).shown(),
    button(petShop.feedPet, 48, 280, 163, 25, "Feed pet with selected food").in(petShop.foodStall).shown(),
    button(petShop.back, 24, 480, 168, 60, "Back"),
};

// The harbor screen, and the question that an imported pet asks.
constexpr ControlSpec kHarbor[] = {
    button(harbor.importCustom, 56, 85, 176, 59, "Import custom package"),
    button(harbor.importReward, 56, 165, 176, 59, "Import reward/event package"),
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

// The character design screen.
constexpr Font kForm{"Arial", 13, false};
// The heading font of the character design screen, larger than the form font kForm above it;
// "Generate Character" takes only its family and raises the size to 17, while the rows below
// borrow kForm.family and kForm.pixelSize so a change to either Font reaches every use.
constexpr Font kHead{"Times New Roman", 16, true};
// In the seven attribute rows every "-" button sits at x 614, every value at x 660 with width 28,
// and every "+" at x 693. Each value has its row's button y and height 29, while its caption
// stands 6 pixels lower (for example 94 against 88) to line up with the value's text. The
// "Curiosity and Empathy" row splits its caption into two labels, at y 220 and 236, with the
// second in size 11 so both fit beside one value. The Temper row also carries the
// customAttributeName box, from x 491 to 594, over the "Temper" caption at x 524, and it comes
// after that caption. Name and race boxes take a fifth number (20) that the background story box
// gives as 255.
constexpr ControlSpec kDesign[] = {
    label(design.nameHeading, 32, 24, "Character Name:").withFont(kHead),
    edit(design.firstName, 32, 48, 144, 33, 20).text("First").withFont(kForm.family, 15),
    edit(design.lastName, 184, 48, 144, 33, 20).text("Last").withFont(kForm.family, 15),
    label(design.raceHeading, 32, 86, "Race:").withFont(kHead),
    edit(design.race, 32, 104, 144, 33, 20).withFont(kForm.family, 15),
    label(design.backgroundHeading, 32, 144, "Background Story:").withFont(kHead),
    edit(design.backgroundStory, 32, 164, 259, 176, 255).bytes(255).text("'A mysterious wanderer...'").withFont(kForm.family, 14),
    panel(design.avatarFrame, 312, 174, 165, 160),
    picture(design.avatar, 2, 2, 161, 124).in(design.avatarFrame).shown(),
    button(design.refreshAvatar, 2, 130, 161, 28, "Refresh Avatar").in(design.avatarFrame).shown().inertForNow(),
    label(design.characteristicHeading, 32, 368, "Main Characteristic:").withFont(kHead),
    button(design.stubborn, 32, 400, 75, 25, "Stubborn"),
    button(design.caring, 120, 400, 75, 25, "Caring"),
    button(design.friendly, 208, 400, 75, 25, "Friendly"),
    button(design.brutal, 32, 432, 75, 25, "Brutal"),
    label(design.firstSkillHeading, 32, 480, "Custom First Skill:").withFont("Arial", 11, true),
    button(design.physicalSkill, 136, 472, 75, 25, "Physical"),
    button(design.magicalSkill, 215, 472, 75, 25, "Magical"),
    edit(design.firstSkillName, 32, 504, 256, 23, 20).withFont(kForm.family, 13),
    button(design.generateCharacter, 32, 544, 240, 41, "Generate Character").withFont(kHead.family, 17, true),
    label(design.attributesHeading, 524, 48, "Attributes:").withFont(kHead),
    label(design.pointsLeftCaption, 614, 48, "Left:").withFont(kHead),
    label(design.pointsLeft, 660, 48, "").withFont(kHead),
    // The seven attribute rows: caption, value, "-" and "+". A value stands
    // as tall as its row's buttons, so that its number sits level with them.
    label(design.strengthCaption, 524, 94, "Strenght").withFont(kForm.family, kForm.pixelSize, true),
    label(design.strength, 660, 88, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.strengthMinus, 614, 88, 33, 29, "-"),
    button(design.strengthPlus, 693, 88, 33, 29, "+"),
    label(design.intelligenceCaption, 524, 126, "Intelligence").withFont(kForm.family, kForm.pixelSize, true),
    label(design.intelligence, 660, 120, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.intelligenceMinus, 614, 120, 33, 29, "-"),
    button(design.intelligencePlus, 693, 120, 33, 29, "+"),
    label(design.agilityCaption, 524, 158, "Agility").withFont(kForm.family, kForm.pixelSize, true),
    label(design.agility, 660, 152, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.agilityMinus, 614, 152, 33, 29, "-"),
    button(design.agilityPlus, 693, 152, 33, 29, "+"),
    label(design.wisdomCaption, 524, 195, "Wisdom").withFont(kForm.family, kForm.pixelSize, true),
    label(design.wisdom, 660, 189, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.wisdomMinus, 614, 189, 33, 29, "-"),
    button(design.wisdomPlus, 693, 189, 33, 29, "+"),
    label(design.curiosityCaption, 524, 220, "Curiosity").withFont(kForm.family, kForm.pixelSize, true),
    label(design.empathyCaption, 524, 236, "and Empathy").withFont(kForm.family, 11, true),
    label(design.curiosityEmpathy, 660, 222, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.curiosityEmpathyMinus, 614, 222, 33, 29, "-"),
    button(design.curiosityEmpathyPlus, 693, 222, 33, 29, "+"),
    label(design.enduranceCaption, 524, 261, "Endurance").withFont(kForm.family, kForm.pixelSize, true),
    label(design.endurance, 660, 255, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.enduranceMinus, 614, 255, 33, 29, "-"),
    button(design.endurancePlus, 693, 255, 33, 29, "+"),
    label(design.temperCaption, 524, 294, "Temper").withFont(kForm.family, kForm.pixelSize, true),
    edit(design.customAttributeName, 491, 288, 103, 23).text("Custom Attribute").withFont(kForm.family, 13),
    label(design.temper, 660, 288, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.temperMinus, 614, 288, 33, 29, "-"),
    button(design.temperPlus, 693, 288, 33, 29, "+"),
    label(design.styleHeading, 492, 336, "Style:").withFont(kHead),
    button(design.styleSword, 492, 368, 88, 25, "Sword"),
    button(design.styleBow, 584, 368, 88, 25, "Bow"),
    button(design.styleSpear, 676, 368, 88, 25, "Spear"),
    button(design.styleMartialArts, 492, 400, 88, 25, "Martial Art"),
    button(design.styleFairyMagic, 584, 400, 88, 25, "Fairy Magic"),
    button(design.styleArcaneMagic, 676, 400, 88, 25, "Arcane Magic"),
    label(design.attitudeHeading, 571, 463, "Attitude").withFont(kHead),
    button(design.evil, 488, 503, 75, 25, "Evil"),
    button(design.neutral, 572, 504, 75, 25, "Neutral"),
    button(design.noble, 652, 502, 75, 25, "Noble"),
    label(design.blankPixel, 500, 552, "", 1, 1),
};

// The story screen shown after a hero is generated.
constexpr ControlSpec kStory[] = {
    label(story.line1, 32, 24, "Once upon a time, there was a continent called 'Moravelle' which used to be the place  ").withFont(kMid.family, 16),
    label(story.line2, 32, 52, "where all creatures possibly imaginable lived together, not in harmony but in a natural  ").withFont(kMid.family, 16),
    label(story.line3, 32, 80, "balance between the forces of darkness and the keepers of the light. ").withFont(kMid.family, 16),
    label(story.line4, 37, 168, "However, somehow the borders have been destroyed, the wall between peace and total ").withFont(kMid.family, 16),
    label(story.line5, 37, 189, "devastation has been crushed, so the continent is menaced by destruction and decay... ").withFont(kMid.family, 16),
    label(story.line6, 32, 312, "Now, the old fellowship of the elders has chosen you to become the most powerful being ").withFont(kMid.family, 16),
    label(story.line7, 32, 341, "on this last pure world 'Moravelle' and to unify what should be unified and to seperate").withFont(kMid.family, 16),
    label(story.line8, 32, 370, "what is meant to be seperated...").withFont(kMid.family, 16),
    label(story.line9, 32, 432, "Are you, lonely traveler, prepared to save the last existent land of creativity? ").withFont(kMid.family, 16),
    label(story.attention, 80, 505, "Attention: A fully filled character table is obligatory for playing!").withFont(kMid.family, 16, true),
    button(story.backToDesign, 48, 537, 179, 48, "Back to Character Design"),
    button(story.enterWorld, 637, 543, 128, 42, "Enter the World..."),
};

// The combat screen.
constexpr ControlSpec kCombat[] = {
    listbox(combat.opponentDetails, 544, 48, 224, 316),
    listbox(combat.log, 40, 528, 736, 65),
    listbox(combat.heroItems, 264, 200, 132, 160),
    listbox(combat.secondHeroItems, 404, 200, 132, 160),
    label(combat.messageLine, 264, 85, "", 280, 25).withFont("Arial", 13),
    panel(combat.turnTimeLeft, 320, 31, 168, 50).withFont("Arial", 19),
    label(combat.heroHitPointsCaption, 32, 464, "Hitpoints left:"),
    label(combat.heroHitPoints, 152, 464, ""),
    label(combat.heroEnergyCaption, 32, 492, "Energy left:"),
    label(combat.heroEnergy, 136, 492, ""),
    label(combat.opponentHitPointsCaption, 547, 463, "Hitpoints left:"),
    label(combat.opponentHitPoints, 664, 463, ""),
    label(combat.opponentEnergyCaption, 547, 492, "Energy left:"),
    label(combat.opponentEnergy, 651, 492, ""),
    // The duel's preparation screen. Its lines size themselves to their
    // text, so that no letter is cut whatever the font's exact widths.
    label(combat.duelHowTo, 120, 118, "To start a skirmish against a friend, you'll need to put the two .char  files")
        .withFont("Times New Roman", 19),
    label(combat.duelRenameHint, 120, 144, "in your Moravelle directory; one should be renamed to").withFont("Times New Roman", 19),
    label(combat.duelSecondFileName, 352, 174, "Figure2.char").withFont("Times New Roman", 19),
    button(combat.startDuel, 336, 214, 136, 65, "Start Fight!"),
    // The way back to the main menu, in the column of "Start Fight!" below
    // it, where the preparation screen shows nothing else.
    button(combat.backFromDuelSetup, 336, 292, 136, 33, "Back"),
    button(combat.heroAttack, 20, 368, 89, 25, "Normal Attack"),
    button(combat.heroSkill, 20, 400, 228, 25, ""),
    button(combat.heroAssault, 170, 369, 78, 25, "Try Assault"),
    button(combat.heroPotions, 112, 368, 56, 25, "Potions"),
    button(combat.secondHeroAttack, 680, 368, 89, 25, "Normal Attack"),
    button(combat.secondHeroSkill, 544, 400, 224, 25, ""),
    button(combat.secondHeroAssault, 544, 368, 75, 25, "Try Assault"),
    button(combat.secondHeroPotions, 621, 368, 56, 25, "Potions"),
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

// The quest board (its outer lists are the hub's and the combat screen's).
constexpr ControlSpec kQuests[] = {
    listbox(quests.quest2Details, 280, 48, 239, 316),
    button(quests.doQuest1, 20, 392, 230, 56, "Do Quest ").withFont(kBig),
    button(quests.doQuest2, 287, 392, 224, 56, "Do Quest").withFont(kBig),
    button(quests.doQuest3, 544, 392, 224, 56, "Do Quest").withFont(kBig),
    button(quests.back, 24, 488, 148, 62, "Back").withFont(kBig),
    timer(timers.quest, 1000),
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
    listbox(mine.log, 536, 64, 229, 339),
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

// The Base screen: the base's status, the army, leadership, the tax panel,
// the army status with the upgrade, and the realm's timers, which run on
// every screen.
constexpr ControlSpec kBase[] = {
    panel(base.armyHeading, 23, 22, 153, 50, "Your Army:").withFont(kMid),
    panel(base.status, 192, 22, 396, 50).withFont("Arial", 13, true),
    listbox(base.army, 23, 95, 250, 243),
    panel(base.leadershipHeading, 22, 341, 249, 25, "Leadership Boni:").withFont("Arial", 13, true),
    listbox(base.leadership, 21, 368, 251, 98),
    panel(base.taxes, 20, 472, 252, 102),
    label(base.taxHeading, 9, 11, "Current Tax:").in(base.taxes).shown().withFont("Arial", 13, true),
    button(base.lowerTax, 9, 34, 34, 32, "-").in(base.taxes).shown().withFont("Arial", 16, true),
    label(base.taxRate, 65, 43, "0").in(base.taxes).shown().withFont("Arial", 15, true),
    button(base.raiseTax, 89, 33, 35, 33, "+").in(base.taxes).shown().withFont("Arial", 16, true),
    label(base.taxWarningHeading, 134, 11, "Warning: ").in(base.taxes).shown().withFont("Arial", 11, true),
    label(base.taxWarningHigherTaxes, 134, 34, "Higher Taxes result").in(base.taxes).shown().withFont("Arial", 11),
    label(base.taxWarningFasterHostility, 134, 51, "in faster hostility").in(base.taxes).shown().withFont("Arial", 11),
    label(base.taxWarningTowardsYou, 134, 67, "towards you!").in(base.taxes).shown().withFont("Arial", 11),
    label(base.nextIncome, 9, 75, "").in(base.taxes).shown().withFont("Arial", 12, true),
    listbox(base.armyStatus, 304, 95, 251, 206),
    button(base.upgrade, 303, 306, 252, 42, "Upgrade base for 1000 jewels"),
    button(base.openMercenaries, 604, 95, 165, 41, "Mercenaries").withFont(kMid),
    button(base.openDiplomacy, 604, 150, 165, 41, "Diplomacy").withFont(kMid),
    button(base.back, 603, 524, 163, 44, "Back").withFont(kBig),
    timer(timers.castleGrowth, 420000),
    timer(timers.healers, 1000),
    timer(timers.hostilityCooling, 210000),
};

// The Mercenaries screen: four hiring rows beside the army list, whose
// amount boxes lie over the right end of their "Buy" buttons (and come after
// them, so that the real window stacks them on top), and the unit designer.
constexpr const char* kBuy = "Buy                   ";
// Each "Buy" caption is padded with blanks (kBuy, above) so the word stays at the left, and the
// amount box that follows lies inside the button's right part: the first box runs x 336 to 384 and
// y 104 to 127, within the button's 276 to 400 and 93 to 136. Each box starts at "1", and Enter in
// it presses its own row's button. In the unit designer the six "-" and "+" buttons are chained
// with .repeats(), and the starting values shown are 100 hitpoints, 10 damage and 3 defence. The
// type panel starts at "Ground" between "<" and ">". Enter in the name box presses "Buy!".
constexpr ControlSpec kMercenaries[] = {
    button(mercenaries.hireGroundTroops, 276, 93, 124, 43, kBuy),
    edit(mercenaries.groundTroopsAmount, 336, 104, 48, 23).text("1").enterPresses(mercenaries.hireGroundTroops),
    button(mercenaries.hireRangeUnits, 277, 152, 123, 42, kBuy),
    edit(mercenaries.rangeUnitsAmount, 336, 160, 49, 23).text("1").enterPresses(mercenaries.hireRangeUnits),
    button(mercenaries.hireCavalry, 277, 207, 123, 39, kBuy),
    edit(mercenaries.cavalryAmount, 336, 214, 48, 23).text("1").enterPresses(mercenaries.hireCavalry),
    button(mercenaries.hireFlyingUnits, 276, 256, 124, 40, kBuy),
    edit(mercenaries.flyingUnitsAmount, 336, 264, 44, 23).text("1").enterPresses(mercenaries.hireFlyingUnits),
    panel(mercenaries.unitDesigner, 24, 353, 378, 177),
    label(mercenaries.designerHeading, 10, 16, "Create own Unit:").in(mercenaries.unitDesigner).shown().withFont("Arial", 13, true),
    label(mercenaries.designerNote, 118, 16, "(This will automatically upgrade your old units)").in(mercenaries.unitDesigner).shown().withFont("Arial", 10),
    label(mercenaries.hitpointsHeading, 10, 47, "Hitpoints:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.lowerHitpoints, 72, 39, 33, 33, "-").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.hitpoints, 113, 47, "100").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.raiseHitpoints, 144, 39, 33, 32, "+").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.damageHeading, 10, 87, "Damage:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.lowerDamage, 72, 79, 33, 33, "-").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.damage, 113, 87, "10").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.raiseDamage, 144, 79, 33, 33, "+").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.defenceHeading, 8, 127, "Defense:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.lowerDefence, 72, 118, 33, 33, "-").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.defence, 112, 127, "3").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.raiseDefence, 143, 121, 35, 33, "+").in(mercenaries.unitDesigner).shown().repeats().withFont("Arial", 16, true),
    label(mercenaries.typeHeading, 185, 47, "Type:").in(mercenaries.unitDesigner).shown().withFont("Arial", 12, true),
    button(mercenaries.previousType, 224, 39, 32, 32, "<").in(mercenaries.unitDesigner).shown().withFont("Arial", 16, true),
    panel(mercenaries.unitType, 256, 39, 74, 32, "Ground").in(mercenaries.unitDesigner).shown().withFont("Arial", 13, true),
    button(mercenaries.nextType, 336, 38, 32, 33, ">").in(mercenaries.unitDesigner).shown().withFont("Arial", 16, true),
    edit(mercenaries.newUnitName, 185, 87, 183, 23).bytes(255).text("Name").enterPresses(mercenaries.buyDesign).in(mercenaries.unitDesigner).shown(),
    label(mercenaries.designPrice, 185, 130, "Price: 2000 Jewels").in(mercenaries.unitDesigner).shown().withFont("Arial", 11, true),
    button(mercenaries.buyDesign, 288, 121, 80, 33, "Buy!").in(mercenaries.unitDesigner).shown().withFont("Arial", 13, true),
    label(mercenaries.designerBlankLine, 10, 160, "").in(mercenaries.unitDesigner).shown(),
    button(mercenaries.back, 606, 90, 164, 39, "Back").withFont(kBig),
};

// The army battle's log and its way home.
constexpr ControlSpec kBattle[] = {
    listbox(battle.log, 120, 43, 616, 450),
    button(battle.returnHome, 103, 509, 618, 54, "Return Home"),
    timer(timers.battleCountdown, 1000),
    timer(timers.battleSteps, 1000),
};

// The Diplomacy screen: the seven castles on the map, each with its
// "Run Attack" button below its list.
constexpr ControlSpec kDiplomacy[] = {
    listbox(diplomacy.castle1Details, 51, 47, 165, 77),
    button(diplomacy.castle1Attack, 51, 124, 166, 27, "Run Attack"),
    listbox(diplomacy.castle2Details, 104, 160, 161, 80),
    button(diplomacy.castle2Attack, 103, 240, 162, 27, "Run Attack"),
    listbox(diplomacy.castle3Details, 48, 300, 168, 80),
    button(diplomacy.castle3Attack, 48, 380, 170, 27, "Run Attack"),
    listbox(diplomacy.castle4Details, 431, 121, 161, 79),
    button(diplomacy.castle4Attack, 430, 200, 162, 27, "Run Attack"),
    listbox(diplomacy.castle5Details, 600, 236, 149, 79),
    button(diplomacy.castle5Attack, 600, 315, 149, 27, "Run Attack"),
    listbox(diplomacy.castle6Details, 481, 368, 165, 80),
    button(diplomacy.castle6Attack, 480, 448, 166, 27, "Run Attack"),
    listbox(diplomacy.castle7Details, 170, 412, 161, 80),
    button(diplomacy.castle7Attack, 168, 492, 163, 27, "Run Attack"),
    button(diplomacy.back, 648, 525, 115, 44, "Back"),
};

// "Mute" and "Save" stay on every screen. They come last so that the window
// stacks them over every other control: the forge's status line reaches
// under them.
constexpr ControlSpec kEveryScreen[] = {
    button(always.mute, 704, 0, 55, 25, "Mute").shown(),
    button(always.save, 760, 0, 40, 25, "Save"),
};

// The element type and the count (24) are deduced from the initialisers, so adding a screen means
// declaring its array and adding one Screen entry here; an array left out is unreachable through
// allScreens. The order differs from the declaration order above. "every screen" stands last,
// which kEveryScreen's comment relies on to keep "Mute" and "Save" over all other controls. Some
// screens reuse other screens' controls by name instead of declaring them again (the quest board
// uses the hub's and the combat screen's lists, the alchemist the herb screen's log and heading),
// so those names are declared only once.
constexpr std::array kScreens = {
    Screen{"main menu", kMainMenu}, Screen{"city hub", kHub},     Screen{"city", kCity}, Screen{"statistics", kStatistics},
    Screen{"character design", kDesign}, Screen{"story", kStory}, Screen{"combat", kCombat}, Screen{"quest board", kQuests},
    Screen{"alchemist", kAlchemist}, Screen{"travel", kTravel}, Screen{"shop", kShop}, Screen{"training", kTraining}, Screen{"forge", kForge}, Screen{"pet shop", kPetShop}, Screen{"harbor", kHarbor}, Screen{"army battle", kBattle},
    Screen{"mine", kMine}, Screen{"herb collecting", kHerbs},
    Screen{"guild of magic", kGuild}, Screen{"arcanist", kArcanist},
    Screen{"base", kBase}, Screen{"mercenaries", kMercenaries}, Screen{"diplomacy", kDiplomacy},
    Screen{"every screen", kEveryScreen},
};

}  // namespace

// The span views the constexpr array of static storage, so it stays valid for the whole run and
// never copies a screen; callers only read through it.
std::span<const Screen> allScreens() { return kScreens; }

}  // namespace mv
