// The design screen filled in whole through the window, so that "Generate
// Character" asks nothing about it: the points left go to endurance, and a
// fighting style and a named first skill of a type are chosen where none is.
#pragma once

#include "screens/controls.h"
#include "window/window.h"

namespace mv::test {

inline void completeDesign(Window& ui) {
    while (ui.caption(design.pointsLeft) != "0" && ui.click(design.endurancePlus)) {
    }
    bool styled = false;
    for (auto* b : {design.styleSword, design.styleBow, design.styleSpear, design.styleMartialArts, design.styleFairyMagic, design.styleArcaneMagic})
        styled = styled || ui.chosen(b);
    if (!styled) ui.click(design.styleSword);
    if (!ui.chosen(design.physicalSkill) && !ui.chosen(design.magicalSkill)) ui.click(design.physicalSkill);
    if (ui.text(design.firstSkillName).empty()) ui.typeText(design.firstSkillName, "Firebolt");
}

}  // namespace mv::test
