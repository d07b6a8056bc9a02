// The adventure part of the window: the quest board, travel, training and the
// dungeon's panels; their controls, and the handler tables that bind those
// controls and the timers to the game.
#include "adventure/adventure.h"
#include "screens/controls.h"
#include "screens/fonts.h"

namespace mv {
namespace {

// The quest board (its outer lists are the hub's and the combat screen's).
constexpr ControlSpec kQuests[] = {
    listbox(quests.quest2Details, 280, 48, 239, 316),
    button(quests.doQuest1, 20, 392, 230, 56, "Do Quest ").withFont(kBig),
    button(quests.doQuest2, 287, 392, 224, 56, "Do Quest").withFont(kBig),
    button(quests.doQuest3, 544, 392, 224, 56, "Do Quest").withFont(kBig),
    button(quests.back, 24, 488, 148, 62, "Back").withFont(kBig),
    timer(timers.quest, 1000),
};

// The travel screen, and the countdown and messages of journeys and walks.
constexpr Font kCityFont{"Times New Roman", 15, true};
// Order matters here: the travel code finds travel.timeRemaining by name and splits this array
// there. Everything before it is the map part and everything from it on is the road part, which
// holds the time remaining, the log, the bag-full choice and both timers. A control moved across
// that line changes which part shows or hides it. The city buttons start blank because the travel
// code writes each city's name and tip over them. The minutes edit starts at "10", and Enter in it
// presses "Start Traveling".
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
    listbox(travel.log, 96, 496, 608, 96).showsNewest(),
    button(travel.dropSelectedItem, 293, 296, 115, 37, "Drop Selected Item"),
    button(travel.leaveFoundItem, 414, 296, 93, 37, "Leave"),
    timer(timers.journey, 1000),
    timer(timers.walkFinds, 1000),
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

// The dungeon's three panels, which stand on the city screen after its page:
// the entry question, the layer's caption over its fights and the haul paid
// on the way out. Each shows and hides as a unit.
constexpr ControlSpec kDungeonEntry[] = {
    panel(city.dungeonEntry, 276, 214, 276, 119),
    label(city.dungeonRulesLayers, 12, 14, "The city dungeon consists of 10 layers, once you").in(city.dungeonEntry).shown().withFont("Arial", 11),
    label(city.dungeonRulesClearAll, 12, 34, "enter you'll have to clean all layers before you can ").in(city.dungeonEntry).shown().withFont("Arial", 11),
    label(city.dungeonRulesRewards, 12, 51, "return and save, though you will receive jewels").in(city.dungeonEntry).shown().withFont("Arial", 11),
    label(city.dungeonRulesQuestion, 12, 69, "and ore for slaying enemies. Do you agree?").in(city.dungeonEntry).shown().withFont("Arial", 11),
    button(city.enterDungeon, 193, 90, 75, 25, "Enter").in(city.dungeonEntry).shown(),
    button(city.leaveDungeonEntry, 12, 90, 75, 25, "Leave").in(city.dungeonEntry).shown(),
};
// The layer's caption is a lone panel with no child controls, so showing or hiding this screen
// touches only the panel itself.
constexpr ControlSpec kDungeonLayer[] = {
    panel(city.dungeonLayer, 288, 16, 225, 50),
};
// The four reward labels and the heading start empty. They are given fixed sizes (354 by 18 and
// 200 by 16) rather than being sized from their starting text, so later captions get that room.
constexpr ControlSpec kDungeonReward[] = {
    panel(city.dungeonReward, 232, 160, 370, 119),
    label(city.rewardHeading, 8, 14, "", 354, 18).in(city.dungeonReward).shown(),
    label(city.rewardJewels, 10, 35, "", 200, 16).in(city.dungeonReward).shown(),
    label(city.rewardIronOre, 10, 51, "", 200, 16).in(city.dungeonReward).shown(),
    label(city.rewardCoal, 10, 68, "", 200, 16).in(city.dungeonReward).shown(),
    label(city.rewardGems, 10, 84, "", 200, 16).in(city.dungeonReward).shown(),
    button(city.backFromDungeon, 218, 67, 139, 41, "Back to the city").in(city.dungeonReward).shown(),
};

}  // namespace

// Each accessor returns a view over a namespace-scope array, so the span stays valid for the whole
// run. The travel code splits the travel screen into its map and road parts. The training code
// shows and hides the training screen whole.
std::span<const ControlSpec> questsScreen() { return kQuests; }
std::span<const ControlSpec> travelScreen() { return kTravel; }
std::span<const ControlSpec> trainingScreen() { return kTraining; }
std::span<const ControlSpec> dungeonEntryScreen() { return kDungeonEntry; }
std::span<const ControlSpec> dungeonLayerScreen() { return kDungeonLayer; }
std::span<const ControlSpec> dungeonRewardScreen() { return kDungeonReward; }

// Collects the four handler tables of travel, quests, training and the dungeon in this fixed
// order. Each one comes from a function that returns a span over its own static table.
HandlerTables adventureHandlerTables() {
    // As a function-local static this array is built once, on the first call, and later calls
    // return the same one. That keeps the returned view from dangling after the function returns.
    static const std::span<const HandlerEntry> kTables[] = {
        adventureHandlers(),
        questHandlers(),
        trainingHandlers(),
        dungeonHandlers(),
    };
    // The array converts to HandlerTables as a view over all four spans, with nothing copied out
    // of the tables themselves.
    return kTables;
}

}  // namespace mv
