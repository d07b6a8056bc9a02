// The city hub: the doors to every place of the city.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct HubControls {
    const char* heroSummary = "hub.heroSummary";  // list box: the hero's summary lines
    const char* bag = "hub.bag";  // list box: the items in the hero's bag (also the bag-full choice)
    const char* portraitFrame = "hub.portraitFrame";  // panel: holds the hero's portrait
    const char* portrait = "hub.portrait";  // picture: the hero's portrait (avatar.bmp)
    const char* showStatistics = "hub.showStatistics";  // button "Show Statistic"
    const char* travel = "hub.travel";  // button "Travel"
    const char* shop = "hub.shop";  // button "Shop"
    const char* mine = "hub.mine";  // button "Mine"
    const char* forge = "hub.forge";  // button "Forge"
    const char* petShop = "hub.petShop";  // button "Petshop"
    const char* harbor = "hub.harbor";  // button "Harbor"
    const char* alchemist = "hub.alchemist";  // button "Alchemist"
    const char* magicGuild = "hub.magicGuild";  // button "Guild of Magic"
    const char* arcanist = "hub.arcanist";  // button "Arcanist"
    const char* collectHerbs = "hub.collectHerbs";  // button "Collect Herbs"
    const char* city = "hub.city";  // button "City": opens the city panel
    const char* quests = "hub.quests";  // button "Quests"
    const char* training = "hub.training";  // button "Training"
    const char* base = "hub.base";  // button "Base"
    const char* menu = "hub.menu";  // button "Menu": back to the main menu (asks to save first when there is progress)
    const char* status = "hub.status";  // label: city, gold, jewels and soulstones line under the buttons
};
inline constexpr HubControls hub;

}  // namespace mv
