// The mercenaries: units hired and designed.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct MercenariesControls {
    const char* hireGroundTroops = "mercenaries.hireGroundTroops";  // button "Buy" hires ground troops
    const char* groundTroopsAmount = "mercenaries.groundTroopsAmount";  // edit box: how many ground troops to hire
    const char* hireRangeUnits = "mercenaries.hireRangeUnits";  // button "Buy" hires range units
    const char* rangeUnitsAmount = "mercenaries.rangeUnitsAmount";  // edit box: how many range units to hire
    const char* hireCavalry = "mercenaries.hireCavalry";  // button "Buy" hires cavalry
    const char* cavalryAmount = "mercenaries.cavalryAmount";  // edit box: how many cavalry to hire
    const char* hireFlyingUnits = "mercenaries.hireFlyingUnits";  // button "Buy" hires flying units
    const char* flyingUnitsAmount = "mercenaries.flyingUnitsAmount";  // edit box: how many flying units to hire
    const char* unitDesigner = "mercenaries.unitDesigner";  // panel holding the unit designer ("Create own Unit:")
    const char* designerHeading = "mercenaries.designerHeading";  // label "Create own Unit:"
    const char* designerNote = "mercenaries.designerNote";  // label "(This will automatically upgrade your old units)", or "Not enough jewels!" after an unpaid design
    const char* hitpointsHeading = "mercenaries.hitpointsHeading";  // label "Hitpoints:" in the designer
    const char* lowerHitpoints = "mercenaries.lowerHitpoints";  // button "-" lowers the design's hitpoints (repeats while held)
    const char* hitpoints = "mercenaries.hitpoints";  // label: the design's hitpoints value
    const char* raiseHitpoints = "mercenaries.raiseHitpoints";  // button "+" raises the design's hitpoints (repeats while held)
    const char* damageHeading = "mercenaries.damageHeading";  // label "Damage:" in the designer
    const char* lowerDamage = "mercenaries.lowerDamage";  // button "-" lowers the design's damage (repeats while held)
    const char* damage = "mercenaries.damage";  // label: the design's damage value
    const char* raiseDamage = "mercenaries.raiseDamage";  // button "+" raises the design's damage (repeats while held)
    const char* defenceHeading = "mercenaries.defenceHeading";  // label "Defense:" in the designer
    const char* lowerDefence = "mercenaries.lowerDefence";  // button "-" lowers the design's defence (repeats while held)
    const char* defence = "mercenaries.defence";  // label: the design's defence value
    const char* raiseDefence = "mercenaries.raiseDefence";  // button "+" raises the design's defence (repeats while held)
    const char* typeHeading = "mercenaries.typeHeading";  // label "Type:" in the designer
    const char* previousType = "mercenaries.previousType";  // button "<" steps the designed unit type back (Ground, Air, Cavalry, Ranged)
    const char* unitType = "mercenaries.unitType";  // panel: the designed unit type word (Ground, Ranged, Cavalry, Air)
    const char* nextType = "mercenaries.nextType";  // button ">" steps the designed unit type on (Ground, Ranged, Cavalry, Air)
    const char* newUnitName = "mercenaries.newUnitName";  // edit box: the designed unit's new name
    const char* designPrice = "mercenaries.designPrice";  // label "Price: N Jewels" of the design
    const char* buyDesign = "mercenaries.buyDesign";  // button "Buy!" pays for the design and applies it to its unit type
    const char* designerBlankLine = "mercenaries.designerBlankLine";  // label, always empty, at the foot of the designer; nothing writes it (click does nothing)
    const char* back = "mercenaries.back";  // button "Back" to the Base screen
};
inline constexpr MercenariesControls mercenaries;

}  // namespace mv
