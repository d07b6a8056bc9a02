// The alchemist: mixing herbs into potions, and buying healthstones.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct AlchemistControls {
    const char* herbBag = "alchemist.herbBag";  // list box of the ten herb bag slots (also shown on the herb screen)
    const char* potionsHeading = "alchemist.potionsHeading";  // panel heading "Your potions:" over the potion belt
    const char* potionBelt = "alchemist.potionBelt";  // list box of the ten potion belt slots
    const char* addIngredient = "alchemist.addIngredient";  // button "Add selected Ingredient" herb to the mixture
    const char* back = "alchemist.back";  // button "Back" to the hub
    const char* mixtureInfoHeading = "alchemist.mixtureInfoHeading";  // panel heading "Mixture Info:"
    const char* potionName = "alchemist.potionName";  // edit box for the new potion's name ("Custom Potion Name")
    const char* mixPotion = "alchemist.mixPotion";  // button "Mix potion!" bottles the mixture
    const char* abortPotionEffect = "alchemist.abortPotionEffect";  // button "Abort potion effect" ends the hero's active potion
};
inline constexpr AlchemistControls alchemist;

}  // namespace mv
