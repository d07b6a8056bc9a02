// The magic part of the window: the guild of magic and the arcanist; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include "magic/magic.h"
#include "screens/controls.h"

namespace mv {
namespace {

// The Guild of Magic: the words to speak and the soulstones they bring.
constexpr ControlSpec kGuild[] = {
    panel(guild.magicLessons, 136, 61, 537, 383),
    label(guild.greetingLine1, 100, 42, "\"Young adept, be patient, your training will start soon, just choose").in(guild.magicLessons).shown(),
    label(guild.greetingLine2, 100, 67, "your path and enter the magic words above to gain soulstones!\"").in(guild.magicLessons).shown(),
    label(guild.magicWords, 176, 115, "............................................", 265, 25).in(guild.magicLessons).shown().withFont("Arial Narrow", 21),
    listbox(guild.soulstones, 16, 140, 128, 80).in(guild.magicLessons).shown(),
    label(guild.reply, 176, 179, "                    ").in(guild.magicLessons).shown(),
    edit(guild.typedWords, 160, 228, 224, 23).in(guild.magicLessons).shown().text("Enter the arcane words here").enterPresses(guild.speakWords),
    button(guild.collectLight, 128, 275, 123, 49, "Collect Light Magic").in(guild.magicLessons).shown(),
    button(guild.collectDark, 304, 275, 120, 49, "Collect Dark Magic").in(guild.magicLessons).shown(),
    button(guild.speakWords, 232, 275, 83, 48, "Speak words:").in(guild.magicLessons),
    button(guild.back, 14, 331, 79, 38, "Back").in(guild.magicLessons).shown(),
};

// The arcanist: the ten skill slots and the making of a new skill.
constexpr ControlSpec kArcanist[] = {
    panel(arcanist.skillWorkshop, 56, 37, 690, 420),
    listbox(arcanist.skillSlots, 16, 3, 171, 272).in(arcanist.skillWorkshop).shown(),
    button(arcanist.forgetSkill, 16, 283, 171, 33, "Forget selected Skill").in(arcanist.skillWorkshop).shown(),
    button(arcanist.showSkillValues, 16, 323, 171, 41, "Show Values of selected Skill").in(arcanist.skillWorkshop).shown(),
    button(arcanist.enableSkill, 16, 371, 171, 36, "Enable selected Skill").in(arcanist.skillWorkshop).shown(),
    label(arcanist.introLine1, 272, 19, "Create new individual skills for your character: The amount and").in(arcanist.skillWorkshop).shown(),
    label(arcanist.introLine2, 272, 35, "type of Soulstones decides wether it is a dark of a noble skill. ").in(arcanist.skillWorkshop).shown(),
    label(arcanist.introLine3, 272, 58, "One-sided skills deal additional damage to other sided enemies.").in(arcanist.skillWorkshop).shown(),
    label(arcanist.spellNameCaption, 272, 80, "Your Spellname:").in(arcanist.skillWorkshop).shown(),
    edit(arcanist.spellName, 272, 104, 320, 23).in(arcanist.skillWorkshop).shown().bytes(255).text("Your Name").enterPresses(arcanist.previewSkill),
    label(arcanist.spellTypeCaption, 272, 135, "Spelltype:").in(arcanist.skillWorkshop).shown(),
    button(arcanist.chooseMagical, 272, 160, 75, 25, "Magical").in(arcanist.skillWorkshop).shown(),
    button(arcanist.choosePhysical, 368, 160, 75, 25, "Physical").in(arcanist.skillWorkshop).shown(),
    label(arcanist.darkStonesCaption, 272, 212, "Dark Soulstones:").in(arcanist.skillWorkshop).shown(),
    edit(arcanist.darkStones, 384, 209, 71, 23).in(arcanist.skillWorkshop).shown().text("0").enterPresses(arcanist.previewSkill),
    label(arcanist.lightStonesCaption, 272, 244, "Light Soulstones:").in(arcanist.skillWorkshop).shown(),
    edit(arcanist.lightStones, 384, 241, 71, 23).in(arcanist.skillWorkshop).shown().text("0").enterPresses(arcanist.previewSkill),
    listbox(arcanist.skillPreview, 472, 148, 184, 216).in(arcanist.skillWorkshop).shown(),
    button(arcanist.previewSkill, 272, 275, 180, 32, "Show Values").in(arcanist.skillWorkshop).shown(),
    button(arcanist.generateSkill, 272, 322, 177, 41, "Generate Skill").in(arcanist.skillWorkshop).shown(),
    button(arcanist.back, 584, 379, 99, 32, "Back").in(arcanist.skillWorkshop).shown(),
};

}  // namespace

std::span<const ControlSpec> guildScreen() { return kGuild; }
// Spans the arcanist's control list, which showArcanist and backFromArcanist pass to showScreen
// and hideScreen. Both stone edits start at "0", so readStones on opening reads 0 dark and 0 light
// and the first preview can be drawn.
std::span<const ControlSpec> arcanistScreen() { return kArcanist; }

// Gathers the tables of both magic screens: the guild's five handlers and the arcanist's nine,
// including the hub buttons that open each screen.
HandlerTables magicHandlerTables() {
    // As a static local, the array is filled once, on the first call, and that start is
    // thread-safe in C++. The two spans it copies stay valid because they point at static
    // constexpr tables.
    static const std::span<const HandlerEntry> kTables[] = {
        guildHandlers(),
        arcanistHandlers(),
    };
    // The table set made from this array points at storage that outlives the call, so callers may
    // keep it.
    return kTables;
}

}  // namespace mv
