// The city's own screen, with the dungeon's entry, layer and reward panels.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct CityControls {
    const char* overview = "city.overview";  // panel: the city's page (description, finds, Enter the Dungeon, Back)
    const char* description = "city.description";  // label: the city's description
    const char* finds = "city.finds";  // list box: what the hero finds in the city
    const char* toDungeon = "city.toDungeon";  // button "Enter the Dungeon": opens the dungeon entry panel
    const char* back = "city.back";  // button "Back": city page to the hub
    const char* dungeonEntry = "city.dungeonEntry";  // panel: the dungeon entry question
    const char* dungeonRulesLayers = "city.dungeonRulesLayers";  // label: entry text line 1 "The city dungeon consists of 10 layers..."
    const char* dungeonRulesClearAll = "city.dungeonRulesClearAll";  // label: entry text line 2 "...clean all layers before you can"
    const char* dungeonRulesRewards = "city.dungeonRulesRewards";  // label: entry text line 3 "return and save, though you will receive jewels"
    const char* dungeonRulesQuestion = "city.dungeonRulesQuestion";  // label: entry text line 4 "and ore for slaying enemies. Do you agree?"
    const char* enterDungeon = "city.enterDungeon";  // button "Enter": agrees and starts layer 1
    const char* leaveDungeonEntry = "city.leaveDungeonEntry";  // button "Leave": back to the city page
    const char* dungeonLayer = "city.dungeonLayer";  // panel caption: "<city> dungeon   Level: n" during the dungeon fights
    const char* dungeonReward = "city.dungeonReward";  // panel: the haul paid after the dungeon
    const char* rewardHeading = "city.rewardHeading";  // label: "Your reward for reaching level n of the ... dungeon"
    const char* rewardJewels = "city.rewardJewels";  // label: jewels won
    const char* rewardIronOre = "city.rewardIronOre";  // label: iron ore won
    const char* rewardCoal = "city.rewardCoal";  // label: coal won
    const char* rewardGems = "city.rewardGems";  // label: gems won
    const char* backFromDungeon = "city.backFromDungeon";  // button "Back to the city": closes the reward panel
};
inline constexpr CityControls city;

}  // namespace mv
