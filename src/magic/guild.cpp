// The Guild of Magic: the hero chooses light or dark magic, is shown three
// magic words and types them back; each correct answer brings soulstones of
// the chosen kind as his attitude allows, and three new words.
//
// Sums are formed in 64 bits and stop at the ends of 32 bits: an attitude
// read from a file may be as large as a 32-bit number goes.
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

constexpr const char* kStonesList = guild.soulstones;
constexpr const char* kWordsLabel = guild.magicWords;
constexpr const char* kAnswerLabel = guild.reply;


void fillStones(Game& g) {
    const State& s = g.st;
    g.ui.add(kStonesList, s.hero.attitude > 0   ? "Your attitude: Noble"
                          : s.hero.attitude < 0 ? "Your attitude: Evil"
                                      : "Your attitude: Neutral");
    g.ui.add(kStonesList, "Light Soulstones: " + num(s.magic.lightSoulstones));
    g.ui.add(kStonesList, "Dark Soulstones: " + num(s.magic.darkSoulstones));
}

// Three words drawn one after another, left to right; a word may repeat.
void newWords(Game& g) {
    std::string words;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) words += ' ';
        words += kMagicWords[1 + g.random(20)];
    }
    g.ui.setCaption(kWordsLabel, words);
}

void choose(Game& g, bool light) {
    (light ? g.st.magic.lightChosen : g.st.magic.darkChosen) = true;
    g.ui.hide(guild.collectLight);
    g.ui.hide(guild.collectDark);
    g.ui.show(guild.speakWords);
    newWords(g);
}

}  // namespace

void showGuild(Game& g) {
    hideHub(g);
    g.ui.clear(kStonesList);
    g.ui.show(guild.magicLessons);
    g.ui.loadPicture(menu.background, "magic.bmp", "The hall of the Guild of Magic");
    g.ui.sendToBack(menu.background);
    fillStones(g);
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
    g.ui.hide(hub.magicGuild);
}

void chooseLightMagic(Game& g) { choose(g, true); }

void chooseDarkMagic(Game& g) { choose(g, false); }

void speakMagicWords(Game& g) {
    if (g.ui.text(guild.typedWords) != g.ui.caption(kWordsLabel)) {
        g.ui.setCaption(kAnswerLabel, "\"No, not these words, try again!\"");
        return;
    }
    g.ui.setCaption(kAnswerLabel, "You feel a twist of magic...");
    // The multiplier is drawn for every correct answer, also where the
    // attitude makes no use of it.
    const int32_t m = g.random(3) + 1;
    addSoulstones(g.st, m);
    g.ui.clear(kStonesList);
    fillStones(g);
    newWords(g);
}

void backFromGuild(Game& g) {
    g.ui.hide(guild.speakWords);
    g.st.magic.lightChosen = false;
    g.st.magic.darkChosen = false;
    g.ui.show(guild.collectLight);
    g.ui.show(guild.collectDark);
    g.ui.hide(guild.magicLessons);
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
