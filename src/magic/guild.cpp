// The Guild of Magic: the hero chooses light or dark magic, is shown three
// magic words and types them back; each correct answer brings soulstones of
// the chosen kind as his attitude allows, and three new words.
//
// Sums are formed in 64 bits and stop at the ends of 32 bits: an attitude
// read from a file may be as large as a 32-bit number goes.
#include <optional>
#include <string>

#include "ground/hub.h"
#include "magic/magic.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// The guild's magic words, of which three are drawn to be spoken.
constexpr WordList<20> kMagicWords{
    "Arcanum", "Vivande", "Darkatio", "Ratio",     "Carpe", "Noctum",     "Diem", "Ablatium", "Inter",     "Magicum",
    "Romanum", "Love",    "Peace",    "Recaption", "Trust", "Friendship", "Dawn", "Clarity",  "Clearness", "Sanctum",
};

// ---- The guild's rules: they change only the state and say what happened.

// What a rule of the guild did, for the screen to show.
struct GuildNews {
    std::optional<std::string> words{};  // three new words to speak
    std::optional<std::string> reply{};  // the guild's answer to the words spoken
    bool stones = false;               // the soulstones changed
};

// Three words drawn one after another, left to right; a word may repeat.
std::string drawWords(Random& rng) {
    std::string words;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) words += ' ';
        words += kMagicWords[1 + rng.random(20)];
    }
    return words;
}

bool chosen(const State& s) { return s.magic.lightChosen || s.magic.darkChosen; }

// The hero takes the path of light or dark magic and is given three words.
GuildNews choose(State& s, Random& rng, bool light) {
    (light ? s.magic.lightChosen : s.magic.darkChosen) = true;
    return {.words = drawWords(rng)};
}

// The hero speaks `typed` for the words `shown`: right, they bring
// soulstones and three new words.
GuildNews speak(State& s, Random& rng, const std::string& typed, const std::string& shown) {
    if (typed != shown) return {.reply = "\"No, not these words, try again!\""};
    GuildNews news{.reply = "You feel a twist of magic..."};
    // The multiplier is drawn for every correct answer, also where the
    // attitude makes no use of it.
    const int32_t m = rng.random(3) + 1;
    addSoulstones(s, m);
    news.stones = true;
    news.words = drawWords(rng);
    return news;
}

// Leaving the guild ends the visit's choice of magic.
void leave(State& s) {
    s.magic.lightChosen = false;
    s.magic.darkChosen = false;
}

// ---- The guild's screen: it shows the state and what the rules said.

void writeStones(Game& g) {
    const State& s = g.st;
    g.ui.clear(guild.soulstones);
    g.ui.add(guild.soulstones, s.hero.attitude > 0   ? "Your attitude: Noble"
                               : s.hero.attitude < 0 ? "Your attitude: Evil"
                                                     : "Your attitude: Neutral");
    g.ui.add(guild.soulstones, "Light Soulstones: " + num(s.magic.lightSoulstones));
    g.ui.add(guild.soulstones, "Dark Soulstones: " + num(s.magic.darkSoulstones));
}

// The choice of magic: "Collect Light Magic" and "Collect Dark Magic" until
// the hero has chosen, "Speak words:" after.
void showChoice(Game& g, bool hasChosen) {
    showEither(g, {guild.speakWords}, {guild.collectLight, guild.collectDark}, hasChosen);
}

void tell(Game& g, const GuildNews& news) {
    if (news.reply) g.ui.setCaption(guild.reply, *news.reply);
    if (news.stones) writeStones(g);
    if (news.words) g.ui.setCaption(guild.magicWords, *news.words);
    showChoice(g, chosen(g.st));
}

}  // namespace

void showGuild(Game& g) {
    hideHub(g);
    showScreen(g, guildScreen());
    showChoice(g, chosen(g.st));
    g.ui.loadPicture(menu.background, "magic.bmp", "The hall of the Guild of Magic");
    g.ui.sendToBack(menu.background);
    writeStones(g);
}

void addSoulstones(State& s, int32_t m) {
    // Each gain fits 64 bits with room to spare; only the sum is kept within 32.
    auto add = [](int32_t& stones, int64_t gain) { stones = w32::clamp(int64_t{stones} + gain); };
    const int64_t a = s.hero.attitude;
    if (a > 0) {
        if (s.magic.lightChosen) add(s.magic.lightSoulstones, 10 + a * m);
        if (s.magic.darkChosen) add(s.magic.darkSoulstones, 10 + (a - 10));
    } else if (a < 0) {
        if (s.magic.lightChosen) add(s.magic.lightSoulstones, 10 + (a - 10));
        if (s.magic.darkChosen) add(s.magic.darkSoulstones, 10 + (-a) * m);
    }
}

void openMagicGuild(Game& g) {
    showGuild(g);
    g.ui.hide(hub.magicGuild);  // the hub's own button, hidden on purpose while the guild shows
}

void chooseLightMagic(Game& g) { tell(g, choose(g.st, g.rng, true)); }

void chooseDarkMagic(Game& g) { tell(g, choose(g.st, g.rng, false)); }

void speakMagicWords(Game& g) {
    tell(g, speak(g.st, g.rng, g.ui.text(guild.typedWords), g.ui.caption(guild.magicWords)));
}

void backFromGuild(Game& g) {
    leave(g.st);
    showChoice(g, chosen(g.st));
    hideScreen(g, guildScreen());
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> guildHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.magicGuild, Click, openMagicGuild),
        MV_HANDLER(guild.collectLight, Click, chooseLightMagic),
        MV_HANDLER(guild.collectDark, Click, chooseDarkMagic),
        MV_HANDLER(guild.speakWords, Click, speakMagicWords),
        MV_HANDLER(guild.back, Click, backFromGuild),
    };
    return kTable;
}

}  // namespace mv
