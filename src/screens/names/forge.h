// The forge: smelting ore, mantling and refining the weapon, new weapons.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct ForgeControls {
    const char* status = "forge.status";  // panel status line: weapon, iron, steel, gems
    const char* weaponToImprove = "forge.weaponToImprove";  // panel "Improve: " + weapon name
    const char* mantlesHeading = "forge.mantlesHeading";  // panel heading "Add Minerals:" of the mantle buttons
    const char* addIronMantle = "forge.addIronMantle";  // button "Add 1 Iron" mantle on the weapon
    const char* addSteelMantle = "forge.addSteelMantle";  // button "Add 1 Steel" mantle on the weapon
    const char* addGemMantle = "forge.addGemMantle";  // button "Add 1 Gem" mantle on the weapon
    const char* log = "forge.log";  // list box of forge messages and weapon figures
    const char* ores = "forge.ores";  // panel raw minerals line: iron ore, coal, gem powder
    const char* refineIron = "forge.refineIron";  // button "Create 1 Iron out of 2 Ores"
    const char* refineSteel = "forge.refineSteel";  // button "Create 1 Steel out of 2 Ores and 1 Coal"
    const char* refineGem = "forge.refineGem";  // button "Create 1 Gem out of 2 Gempowders"
    const char* newWeaponHeading = "forge.newWeaponHeading";  // panel heading "Create new weapon:"
    const char* layAsideIron = "forge.layAsideIron";  // button "Add ... Iron" lays iron aside for the new weapon
    const char* layAsideSteel = "forge.layAsideSteel";  // button "Add ... Steel" lays steel aside for the new weapon
    const char* layAsideGems = "forge.layAsideGems";  // button "Add ... Gems" lays gems aside for the new weapon
    const char* ironAmount = "forge.ironAmount";  // edit box: how much iron to lay aside (Enter presses layAsideIron)
    const char* steelAmount = "forge.steelAmount";  // edit box: how much steel to lay aside (Enter presses layAsideSteel)
    const char* gemAmount = "forge.gemAmount";  // edit box: how many gems to lay aside (Enter presses layAsideGems)
    const char* newWeaponName = "forge.newWeaponName";  // edit box for the new weapon's name
    const char* showValue = "forge.showValue";  // button "Show Value" of the new weapon
    const char* resetIngredients = "forge.resetIngredients";  // button "Reset" returns laid-aside minerals
    const char* create = "forge.create";  // button "Create!" forges the new weapon
    const char* back = "forge.back";  // button "Back" to the hub
    const char* sellIron = "forge.sellIron";  // button "Sell 1 Iron"
    const char* sellSteel = "forge.sellSteel";  // button "Sell 1 Steel"
    const char* sellGem = "forge.sellGem";  // button "Sell 1 Gem"
};
inline constexpr ForgeControls forge;

}  // namespace mv
