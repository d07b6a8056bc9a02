// The character design: the new hero's name, race, background and looks.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct DesignControls {
    const char* nameHeading = "design.nameHeading";  // label "Character Name:"
    const char* firstName = "design.firstName";  // edit box: the hero's first name
    const char* lastName = "design.lastName";  // edit box: the hero's last name
    const char* raceHeading = "design.raceHeading";  // label "Race:"
    const char* race = "design.race";  // edit box: the hero's race
    const char* backgroundHeading = "design.backgroundHeading";  // label "Background Story:"
    const char* backgroundStory = "design.backgroundStory";  // edit box: the hero's background story (255 bytes)
    const char* avatarFrame = "design.avatarFrame";  // panel: holds the portrait and "Refresh Avatar"
    const char* avatar = "design.avatar";  // picture: the hero's portrait (avatar.bmp)
    const char* refreshAvatar = "design.refreshAvatar";  // button "Refresh Avatar": no action (inert)
    const char* characteristicHeading = "design.characteristicHeading";  // label "Main Characteristic:"
    const char* stubborn = "design.stubborn";  // button "Stubborn" characteristic
    const char* caring = "design.caring";  // button "Caring" characteristic
    const char* friendly = "design.friendly";  // button "Friendly" characteristic
    const char* brutal = "design.brutal";  // button "Brutal" characteristic
    const char* firstSkillHeading = "design.firstSkillHeading";  // label "Custom First Skill:"
    const char* physicalSkill = "design.physicalSkill";  // button "Physical": first skill type
    const char* magicalSkill = "design.magicalSkill";  // button "Magical": first skill type
    const char* firstSkillName = "design.firstSkillName";  // edit box: the name of the hero's first skill
    const char* generateCharacter = "design.generateCharacter";  // button "Generate Character"
    const char* attributesHeading = "design.attributesHeading";  // label "Attributes:"
    const char* pointsLeftCaption = "design.pointsLeftCaption";  // label "Left:"
    const char* pointsLeft = "design.pointsLeft";  // label: attribute points left to spend
    const char* strengthCaption = "design.strengthCaption";  // label "Strenght" row caption
    const char* strength = "design.strength";  // label: strength value
    const char* strengthMinus = "design.strengthMinus";  // button "-" strength
    const char* strengthPlus = "design.strengthPlus";  // button "+" strength
    const char* intelligenceCaption = "design.intelligenceCaption";  // label "Intelligence" row caption
    const char* intelligence = "design.intelligence";  // label: intelligence value
    const char* intelligenceMinus = "design.intelligenceMinus";  // button "-" intelligence
    const char* intelligencePlus = "design.intelligencePlus";  // button "+" intelligence
    const char* agilityCaption = "design.agilityCaption";  // label "Agility" row caption
    const char* agility = "design.agility";  // label: agility value
    const char* agilityMinus = "design.agilityMinus";  // button "-" agility
    const char* agilityPlus = "design.agilityPlus";  // button "+" agility
    const char* wisdomCaption = "design.wisdomCaption";  // label "Wisdom" row caption
    const char* wisdom = "design.wisdom";  // label: wisdom value
    const char* wisdomMinus = "design.wisdomMinus";  // button "-" wisdom
    const char* wisdomPlus = "design.wisdomPlus";  // button "+" wisdom
    const char* curiosityCaption = "design.curiosityCaption";  // label "Curiosity" (first line of the row caption)
    const char* empathyCaption = "design.empathyCaption";  // label "and Empathy" (second line of the row caption)
    const char* curiosityEmpathy = "design.curiosityEmpathy";  // label: curiosity-and-empathy value
    const char* curiosityEmpathyMinus = "design.curiosityEmpathyMinus";  // button "-" curiosity and empathy
    const char* curiosityEmpathyPlus = "design.curiosityEmpathyPlus";  // button "+" curiosity and empathy
    const char* enduranceCaption = "design.enduranceCaption";  // label "Endurance" row caption
    const char* endurance = "design.endurance";  // label: endurance value
    const char* enduranceMinus = "design.enduranceMinus";  // button "-" endurance
    const char* endurancePlus = "design.endurancePlus";  // button "+" endurance
    const char* temperCaption = "design.temperCaption";  // label "Temper" row caption (under the custom attribute name box)
    const char* customAttributeName = "design.customAttributeName";  // edit box: the player's own name for the temper row ("Custom Attribute")
    const char* temper = "design.temper";  // label: temper (custom attribute) value
    const char* temperMinus = "design.temperMinus";  // button "-" temper
    const char* temperPlus = "design.temperPlus";  // button "+" temper
    const char* styleHeading = "design.styleHeading";  // label "Style:"
    const char* styleSword = "design.styleSword";  // button "Sword" fighting style
    const char* styleBow = "design.styleBow";  // button "Bow" fighting style
    const char* styleSpear = "design.styleSpear";  // button "Spear" fighting style
    const char* styleMartialArts = "design.styleMartialArts";  // button "Martial Art" fighting style
    const char* styleFairyMagic = "design.styleFairyMagic";  // button "Fairy Magic" fighting style
    const char* styleArcaneMagic = "design.styleArcaneMagic";  // button "Arcane Magic" fighting style
    const char* attitudeHeading = "design.attitudeHeading";  // label "Attitude"
    const char* evil = "design.evil";  // button "Evil" attitude
    const char* neutral = "design.neutral";  // button "Neutral" attitude
    const char* noble = "design.noble";  // button "Noble" attitude
    const char* blankPixel = "design.blankPixel";  // label: empty 1x1, no role
    const char* backToMenu = "design.backToMenu";  // button "Menu": back to the main menu
};
inline constexpr DesignControls design;

}  // namespace mv
