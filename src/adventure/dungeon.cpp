// The city dungeon: ten layers, each a fight against a generated boss, and
// the haul of jewels and ore paid on the way out.
#include <algorithm>
#include <string>

#include "adventure/adventure.h"
#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

using w32::i128;

// The words a dungeon boss's name and special ability are drawn from.
constexpr WordList<2> kBossArticles{"The", " "};
constexpr WordList<30> kBossNouns{
    "Runner",   "Polyp",      "Syren",      "Maggot",        "Dragon",     "Blademaster",
    "Deceiver", "Revenant",   "Leader",     "Master",        "Slave",      "Beast",
    "Dragoner", "Father",     "Ghoul",      "Ancient",       "Kelvane",    "Curraculist",
    "Arcanist", "Follower",   "Darklord",   "Forelord",      "Nightspawn", "Broodling",
    "Adept",    "Highpriest", "Contractor", "Indoctrinator", "Phantom",    "Tim eshifter"};
constexpr WordList<30> kBossEpithets{
    "of Betrayal",  "of Conspiration", "of Forgivening",  "of Light",          "of Power",
    "of Revenge",   "of Blood",        "of Bloodlust",    "of Absolution",     "of Obedience",
    "of Hate",      "of Oblivion",     "of Merci",        "of the last Stand", "of the Outpost",
    "of Hope",      "of the Nether",   "of the Hellborn", "of Disbelieve",     "of Despair",
    "of Fire",      "of Lightening",   "of Thunder",      "of Honour",         "of the Scarriders",
    "of Deathmore", "of Skypain",      "of Heritage",     "of Height",         "of Leadership"};
constexpr WordList<20> kBossSkillFirstWords{
    "Hard",     "Deadly",   "Soft",       "Wing",    "Blood",    "Fist",   "Thunder",
    "Whipping", "Crushing", "Dismissive", "Roaring", "Crushing", "Biting", "Arrow",
    "Sword",    "Dagger",   "Magic",      "Hammer",  "Flickering", "Shield"};
// The seventh ability word is empty.
constexpr WordList<20> kBossSkillLastWords{
    "Blow",    "Strike", "Throw", "Beat", "Tremor", "Blast",       "",           "Attack", "Combination",
    "Revenge", "Swing",  "Storm", "Bolt", "Blow",   "Destruction", "Ammunition", "Run",
    "Surprise", "Fire",  "Stream"};


// ---- The dungeon's rules: they change only the state and say what happened.

// A draw over a range formed wider than 32 bits; past 64 bits it draws over
// the most that fit, and over nothing (0) when the range is 0 or less.
i128 draw(Random& rng, i128 n) {
    return rng.random64(n > INT64_MAX ? INT64_MAX : n < 0 ? 0 : static_cast<int64_t>(n));
}

// A gain of the haul: never below 0.
int64_t gain(i128 v) { return v < 0 ? 0 : w32::clamp128(v); }

// One of a layer's chances: random(x) + 1 >= random(100) + 1.
bool chance(Random& rng, i32 x) {
    const int32_t a = rng.random(x);
    const int32_t b = rng.random(100);
    return a >= b;
}

// The hero goes down to layer 1 with an empty haul.
void enter(State& s) {
    s.inQuestOrDungeon = true;
    s.dungeon.fightingBoss = true;
    s.dungeon.layer = 1;
    s.dungeon.haulJewels = s.dungeon.haulIronOre = s.dungeon.haulCoal = s.dungeon.haulGemPowder = 0;
}

// The boss of layer dungeon.layer: its name, its ability and its strength.
void drawBoss(State& s, Random& rng) {
    // Every draw into its own value, in the game's order.
    const int32_t n1 = rng.random(2);
    const int32_t n2 = rng.random(30);
    const int32_t n3 = rng.random(30);
    s.dungeon.bossName = kBossArticles[1 + n1] + " " + kBossNouns[1 + n2] + " " + kBossEpithets[1 + n3];
    const int32_t k1 = rng.random(20);
    const int32_t k2 = rng.random(20);
    s.dungeon.bossSkill = kBossSkillFirstWords[1 + k1] + " " + kBossSkillLastWords[1 + k2];

    // The terms are formed in 128 bits and kept within 32.
    const i128 L = s.hero.level, C = s.city, D = s.dungeon.layer;
    const i128 W = i128{s.hero.damage} + s.hero.weaponDamage;
    const i128 lvlDraw = rng.random(3);
    s.enemy.level = w32::clamp128((L + C) * (lvlDraw + 1) + 1);
    s.enemy.agility = rng.random(s.hero.agility);
    const i128 atkDraw = draw(rng, L * L);
    const i128 atkW = draw(rng, W);
    const i128 atkWDeep = draw(rng, W);
    s.enemy.damage = w32::clamp128((L + C) * (atkDraw + 1) + atkW + D * (atkWDeep / 10));
    const i128 hpDraw = draw(rng, (L + C + 10) * L);
    const i128 hpW = rng.random(2);
    s.enemy.hp = w32::clamp128(hpDraw * 10 + s.hero.maxHp / 2 + W * (hpW + 1) + 600 * L + 100 * D * C);
    s.enemy.dodgeChance = s.enemy.agility / 3;
    s.enemy.energy = w32::clamp128(D * D * C);
    s.dungeon.bossSkillCost = s.dungeon.layer >= 1 ? s.hero.maxEnergy / s.dungeon.layer : s.hero.maxEnergy;
    const i128 skill = s.hero.skills.activeSlot >= 1 && s.hero.skills.activeSlot <= 10 ? s.hero.skills.damage[s.hero.skills.activeSlot] : 0;
    s.dungeon.bossSkillDamage = w32::clamp128(skill / 10 * D + s.enemy.damage);
    // A new fight begins.
    s.fight.mayAct = true;
    s.fight.turn = 1;
}

// What "Continue" after a won layer did, for the screen to show.
struct LayerNews {
    std::string message;   // the box that says so
    bool cleaned = false;  // the tenth layer is won: the way out is all that is left
};

// A won layer adds to the haul; the hero goes a layer deeper, or the dungeon
// is cleaned after the tenth.
LayerNews clearLayer(State& s, Random& rng) {
    const i128 C = s.city, D = s.dungeon.layer;
    s.dungeon.haulJewels = w32::addCapped(s.dungeon.haulJewels, gain(i128{s.enemy.level} * D + 10 * C));
    if (chance(rng, s.hero.curiosity)) s.dungeon.haulIronOre = w32::addCapped(s.dungeon.haulIronOre, gain(D + C));
    if (chance(rng, s.hero.empathy)) s.dungeon.haulCoal = w32::addCapped(s.dungeon.haulCoal, gain(D + C));
    if (chance(rng, s.hero.curiosity)) s.dungeon.haulGemPowder = w32::addCapped(s.dungeon.haulGemPowder, gain(D));
    LayerNews news;
    if (s.dungeon.layer >= 10) {
        s.fight.won = true;
        news.message = "You cleaned the dungeon! Bonus rewards!";
        news.cleaned = true;
        return news;
    }
    news.message = "You successfully cleaned level " + num(s.dungeon.layer);
    s.dungeon.layer += 1;
    return news;
}

// The way out: a cleaned dungeon adds its bonus, and the haul is paid.
void payHaul(State& s) {
    s.inQuestOrDungeon = false;
    s.dungeon.fightingBoss = false;
    const i128 C = s.city;
    if (s.fight.won) {
        s.dungeon.haulJewels = w32::addCapped(s.dungeon.haulJewels, gain(200 * C));
        s.dungeon.haulIronOre = w32::addCapped(s.dungeon.haulIronOre, gain(5 * C));
        s.dungeon.haulCoal = w32::addCapped(s.dungeon.haulCoal, gain(5 * C));
        s.dungeon.haulGemPowder = w32::addCapped(s.dungeon.haulGemPowder, gain(C));
    }
    // The haul is never below 0, so paying it never takes anything.
    s.mine.ironOre = w32::addCapped(s.mine.ironOre, std::max<int32_t>(s.dungeon.haulIronOre, 0));
    s.mine.gemPowder = w32::addCapped(s.mine.gemPowder, std::max<int32_t>(s.dungeon.haulGemPowder, 0));
    s.mine.coal = w32::addCapped(s.mine.coal, std::max<int32_t>(s.dungeon.haulCoal, 0));
    s.jewels = w32::addCapped(s.jewels, std::max<int32_t>(s.dungeon.haulJewels, 0));
}

// ---- The dungeon's screen: its three panels on the city screen, each shown
// and hidden as a unit, and the combat screen's fight, which it shows on
// purpose; it shows the state and what the rules said.

// The combat screen's controls (and the hub's hero summary, the fight's list
// of the hero), which the dungeon's fights borrow: the dungeon shows and
// hides them on purpose here, and nowhere else.
enum class FightStep {
    Boss,       // a boss's fight begins: both lists, the log, the values (the boss's
                // energy, written, stays hidden) and the hero's moves
    NextLayer,  // "Continue" leads a layer deeper: the moves the last fight put away come back
    Cleaned,    // the tenth layer is won: only "Return" is left
    Closed,     // the dungeon ends: the fight is put away and its lists emptied
};

void showFight(Game& g, FightStep step) {
    switch (step) {
    case FightStep::Boss:
        g.ui.hide(combat.opponentEnergy);
        for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.log, combat.heroHitPointsCaption, combat.heroEnergyCaption, combat.opponentHitPointsCaption, combat.heroHitPoints, combat.heroEnergy, combat.opponentHitPoints,
                        combat.messageLine, combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.heroPotions})
            g.ui.show(n);
        return;
    case FightStep::NextLayer:
        g.ui.hide(combat.nextDungeonLayer);
        for (auto* b : {combat.heroSkill, combat.heroAssault, combat.heroPotions}) g.ui.show(b);
        return;
    case FightStep::Cleaned:
        showFight(g, FightStep::Closed);
        g.ui.hide(combat.nextDungeonLayer);
        g.ui.show(combat.returnFromDungeon);
        return;
    case FightStep::Closed:
        hideScreen(g, fightValuesPanel());
        g.ui.hide(combat.messageLine);
        hideScreen(g, heroMoves());
        for (auto* b : {combat.ready, combat.returnFromDungeon}) g.ui.hide(b);
        for (auto* l : {hub.heroSummary, combat.opponentDetails, combat.log}) {
            g.ui.clear(l);
            g.ui.hide(l);
        }
        g.ui.hide(combat.turnTimeLeft);
        return;
    }
}

void writeLayer(Game& g) {
    g.ui.setCaption(city.dungeonLayer, g.map.name(g.st.city) + " dungeon   Level: " + num(g.st.dungeon.layer));
}

// The boss's fight as the combat screen shows it. The boss's line of lore
// is drawn here, after its strength.
void writeBossFight(Game& g) {
    const State& s = g.st;
    g.ui.clear(combat.opponentDetails);
    g.ui.clear(hub.heroSummary);
    enemyLines(g, "Dungeonboss: " + s.dungeon.bossName.str());
    g.ui.setCaption(combat.opponentEnergy, num(s.enemy.energy));
    g.ui.setCaption(combat.heroSkill, skillCaption(s.hero.skills.name, s.hero.skills.activeSlot));
    showFight(g, FightStep::Boss);
    // A new fight: the last one's outcome is not this one's news.
    g.ui.setCaption(combat.messageLine, "");
}

// The hero's description as the fight shows it, a blank where the clothing stands.
void writeHero(Game& g) {
    g.ui.clear(hub.heroSummary);
    addHeroLines(g, hub.heroSummary, g.st.hero, {.clothing = false});
}

// The haul as the reward panel tells it.
void writeReward(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(city.rewardHeading, "Your reward for reaching level " + num(s.dungeon.layer) + " of the " + g.map.name(s.city) + " dungeon");
    g.ui.setCaption(city.rewardJewels, num(s.dungeon.haulJewels) + " Jewels");
    g.ui.setCaption(city.rewardIronOre, num(s.dungeon.haulIronOre) + " Ironore");
    g.ui.setCaption(city.rewardCoal, num(s.dungeon.haulCoal) + " Coal");
    g.ui.setCaption(city.rewardGems, num(s.dungeon.haulGemPowder) + " Gems");
}

}  // namespace

// The entry question covers the city screen's page, which it hides and
// shows again on purpose.
void openDungeonEntry(Game& g) {
    g.ui.hide(city.overview);
    showScreen(g, dungeonEntryScreen());
}

void leaveDungeonEntry(Game& g) {
    g.ui.show(city.overview);
    hideScreen(g, dungeonEntryScreen());
}

void enterDungeon(Game& g) {
    hideHub(g);
    refuseSaving(g, NoSave::Dungeon);
    hideScreen(g, dungeonEntryScreen());
    enter(g.st);
    generateDungeonBoss(g);
    fillHeroFightValues(g);
    showScreen(g, dungeonLayerScreen());
    writeLayer(g);
}

void generateDungeonBoss(Game& g) {
    drawBoss(g.st, g.rng);
    writeBossFight(g);
}

void continueDungeon(Game& g) {
    const LayerNews news = clearLayer(g.st, g.rng);
    if (news.cleaned) {
        showFight(g, FightStep::Cleaned);
        hideScreen(g, dungeonLayerScreen());
        g.ui.message(news.message);
        return;
    }
    g.ui.message(news.message);
    writeLayer(g);
    showFight(g, FightStep::NextLayer);
    generateDungeonBoss(g);
    writeHero(g);
}

void returnFromDungeon(Game& g) {
    payHaul(g.st);
    showFight(g, FightStep::Closed);
    hideScreen(g, dungeonLayerScreen());
    showScreen(g, dungeonRewardScreen());
    writeReward(g);
    allowSaving(g, NoSave::Dungeon);
}

void backFromDungeonReward(Game& g) {
    hideScreen(g, dungeonRewardScreen());
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> dungeonHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(city.toDungeon, Click, openDungeonEntry),
        MV_HANDLER(city.enterDungeon, Click, enterDungeon),
        MV_HANDLER(city.leaveDungeonEntry, Click, leaveDungeonEntry),
        MV_HANDLER(combat.returnFromDungeon, Click, returnFromDungeon),
        MV_HANDLER(city.backFromDungeon, Click, backFromDungeonReward),
        MV_HANDLER(combat.nextDungeonLayer, Click, continueDungeon),
    };
    return kTable;
}

}  // namespace mv
