// The statistics screen: the hero's values, belongings and army.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct StatsControls {
    const char* overview = "stats.overview";  // panel: holds the whole statistics screen
    const char* characterHeading = "stats.characterHeading";  // label "Character:"
    const char* character = "stats.character";  // list box: the hero's description and values
    const char* itemsHeading = "stats.itemsHeading";  // label "Items:"
    const char* items = "stats.items";  // list box: the ten bag slots
    const char* oreHeading = "stats.oreHeading";  // label "Ore:"
    const char* ore = "stats.ore";  // list box: ores, metals, gems and mining level
    const char* petHeading = "stats.petHeading";  // label "Pet:"
    const char* pet = "stats.pet";  // list box: the pet's name, race and damage
    const char* armyHeading = "stats.armyHeading";  // label "Army:"
    const char* army = "stats.army";  // list box: the four unit types of the army
    const char* potionsHeading = "stats.potionsHeading";  // label "Potions:"
    const char* potions = "stats.potions";  // list box: the potion belt, with tips
    const char* skillsHeading = "stats.skillsHeading";  // label "Skills"
    const char* skills = "stats.skills";  // list box: the ten skill slots
    const char* portrait = "stats.portrait";  // picture: the hero's portrait (avatar.bmp)
    const char* back = "stats.back";  // button "Back" to the hub
    const char* saveImage = "stats.saveImage";  // button "Create Image (in your Moravelle directory)": saves the window as MyChar.bmp
    const char* version = "stats.version";  // label "Moravelle  v1.0" on the statistics screen
};
inline constexpr StatsControls stats;

}  // namespace mv
