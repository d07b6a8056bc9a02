// The guild of magic: spells learnt with soulstones.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct GuildControls {
    const char* magicLessons = "guild.magicLessons";  // panel holding the whole guild page
    const char* greetingLine1 = "guild.greetingLine1";  // label: first line of the master's greeting
    const char* greetingLine2 = "guild.greetingLine2";  // label: second line of the master's greeting
    const char* magicWords = "guild.magicWords";  // label: the three magic words to type back
    const char* soulstones = "guild.soulstones";  // list box: attitude, light and dark soulstones
    const char* reply = "guild.reply";  // label: verdict on the spoken words
    const char* typedWords = "guild.typedWords";  // edit box: the magic words typed by the player
    const char* collectLight = "guild.collectLight";  // button "Collect Light Magic"
    const char* collectDark = "guild.collectDark";  // button "Collect Dark Magic"
    const char* speakWords = "guild.speakWords";  // button "Speak words:"
    const char* back = "guild.back";  // button "Back" to the hub
};
inline constexpr GuildControls guild;

}  // namespace mv
