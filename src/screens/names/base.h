// The hero's base: his folk, taxes and army.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct BaseControls {
    const char* armyHeading = "base.armyHeading";  // panel "Your Army:" heading over the army list; hiring may show "Not enough jewels!" here
    const char* status = "base.status";  // panel: base level, folk and jewels; during an attack order the countdown "Starting attack in:"
    const char* army = "base.army";  // list box: the four unit types with amount, damage, defence, hitpoints (and costs on the Mercenaries screen)
    const char* leadershipHeading = "base.leadershipHeading";  // panel "Leadership Boni:" heading over the leadership list
    const char* leadership = "base.leadership";  // list box: commander bonus and the four class leadership bonuses
    const char* taxes = "base.taxes";  // panel holding the tax rate, its -/+ buttons, the warning and the income countdown
    const char* taxHeading = "base.taxHeading";  // label "Current Tax:" (in the tax panel)
    const char* lowerTax = "base.lowerTax";  // button "-" lowers the tax rate
    const char* taxRate = "base.taxRate";  // label: the current tax rate
    const char* raiseTax = "base.raiseTax";  // button "+" raises the tax rate
    const char* taxWarningHeading = "base.taxWarningHeading";  // label "Warning: " (fixed tax warning, first line)
    const char* taxWarningHigherTaxes = "base.taxWarningHigherTaxes";  // label "Higher Taxes result" (fixed tax warning)
    const char* taxWarningFasterHostility = "base.taxWarningFasterHostility";  // label "in faster hostility" (fixed tax warning)
    const char* taxWarningTowardsYou = "base.taxWarningTowardsYou";  // label "towards you!" (fixed tax warning, last line)
    const char* nextIncome = "base.nextIncome";  // label "Next income in: m:s" countdown to the tax income
    const char* armyStatus = "base.armyStatus";  // list box "Army status:": ready/owned units of each type
    const char* upgrade = "base.upgrade";  // button "Upgrade base to level: N for P jewels"
    const char* openMercenaries = "base.openMercenaries";  // button "Mercenaries" opens the Mercenaries screen
    const char* openDiplomacy = "base.openDiplomacy";  // button "Diplomacy" opens the castle map
    const char* back = "base.back";  // button "Back" to the city hub
};
inline constexpr BaseControls base;

}  // namespace mv
