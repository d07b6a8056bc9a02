// The arcanist: new skills made from soulstones.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct ArcanistControls {
    const char* skillWorkshop = "arcanist.skillWorkshop";  // panel holding the whole arcanist page
    const char* skillSlots = "arcanist.skillSlots";  // list box: the ten skill slots
    const char* forgetSkill = "arcanist.forgetSkill";  // button "Forget selected Skill"
    const char* showSkillValues = "arcanist.showSkillValues";  // button "Show Values of selected Skill"
    const char* enableSkill = "arcanist.enableSkill";  // button "Enable selected Skill"
    const char* introLine1 = "arcanist.introLine1";  // label: first line of the explanation
    const char* introLine2 = "arcanist.introLine2";  // label: second line of the explanation
    const char* introLine3 = "arcanist.introLine3";  // label: third line of the explanation
    const char* spellNameCaption = "arcanist.spellNameCaption";  // label "Your Spellname:"
    const char* spellName = "arcanist.spellName";  // edit box: name of the new skill
    const char* spellTypeCaption = "arcanist.spellTypeCaption";  // label "Spelltype:"
    const char* chooseMagical = "arcanist.chooseMagical";  // button "Magical" sets the new skill's type
    const char* choosePhysical = "arcanist.choosePhysical";  // button "Physical" sets the new skill's type
    const char* darkStonesCaption = "arcanist.darkStonesCaption";  // label "Dark Soulstones:"
    const char* darkStones = "arcanist.darkStones";  // edit box: dark soulstones to put in
    const char* lightStonesCaption = "arcanist.lightStonesCaption";  // label "Light Soulstones:"
    const char* lightStones = "arcanist.lightStones";  // edit box: light soulstones to put in
    const char* skillPreview = "arcanist.skillPreview";  // list box: new skill preview, selected skill's values, notes
    const char* previewSkill = "arcanist.previewSkill";  // button "Show Values" of the new skill
    const char* generateSkill = "arcanist.generateSkill";  // button "Generate Skill"
    const char* back = "arcanist.back";  // button "Back" to the hub
};
inline constexpr ArcanistControls arcanist;

}  // namespace mv
