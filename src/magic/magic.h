// Magic: the Guild of Magic, where typed magic words earn light and dark
// soulstones, and the arcanist, who bounds new skills by the stones a hero
// owns and keeps the ten skill slots.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

// --- The Guild of Magic ---

void showGuild(Game& g);      // shows the guild screen
// The soulstones one correct answer brings a hero of attitude a for the
// multiplier m (1 to 3), light or dark, stopping at the ends of 32 bits.
void addSoulstones(State& s, int32_t m);

void openMagicGuild(Game& g);  // "Guild of Magic" on the hub
void chooseLightMagic(Game& g);   // "Collect Light Magic"
void chooseDarkMagic(Game& g);  // "Collect Dark Magic"
void speakMagicWords(Game& g);  // "Speak words:"
void backFromGuild(Game& g);  // "Back"

std::span<const HandlerEntry> guildHandlers();

// --- The arcanist ---

// The dark and light soulstones typed in to make a skill of.
struct Stones {
    int32_t dark = 0, light = 0;
};

// What a skill made of these stones would be, formed in 64 bits.
struct NewSkill {
    int64_t damage = 0, energyCost = 0;
    int64_t previewEnergy = 0;  // the rough figure the preview shows
    bool light = false;         // its side: light, else dark
    bool fits() const;          // damage and cost within 32 bits
};
NewSkill newSkill(const State& s, Stones st);

// Reads both numbers typed in; when either is none, says so in a message box
// and gives nothing, and the caller stops with nothing changed.
std::optional<Stones> readStones(Game& g);

void showArcanist(Game& g);                 // shows the arcanist screen
void showSkillPreview(Game& g, Stones st);       // the preview and the slot list
// Writes a skill named `name` of the stones `st` into the next free slot.
void storeNewSkill(State& s, Stones st, const std::string& name);
void showSkillSlot(Game& g, Stones st);          // the preview and the selected skill
void activateSkillSlot(Game& g, Stones st);          // makes the selected skill the active one
// Forgets the skill in `slot` (0 for none chosen); returns the note for the
// player, if any.
std::optional<std::string> forgetSkillSlot(State& s, int slot);

void openArcanist(Game& g);  // "Arcanist" on the hub
void forgetSkill(Game& g);  // "Forget selected Skill"
void chooseMagicalNewSkill(Game& g);  // "Magical"
void choosePhysicalNewSkill(Game& g);  // "Physical"
void previewSkill(Game& g);  // "Show Values"
void generateSkill(Game& g);  // "Generate Skill"
void backFromArcanist(Game& g);  // "Back"
void showSkillValues(Game& g);  // "Show Values of selected Skill"
void enableSkill(Game& g);  // "Enable selected Skill"

std::span<const HandlerEntry> arcanistHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> guildScreen();  // guild of magic
std::span<const ControlSpec> arcanistScreen();  // arcanist
HandlerTables magicHandlerTables();

}  // namespace mv
