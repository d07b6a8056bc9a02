#include <string>
#include <utility>

#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

using w32::i128;

// ---- The quest fight's and the levels' rules: they change only the state
// and say what happened.

// What a level-up adds to each attribute by the hero's fighting style,
// besides a tenth of the attribute.
struct StyleGrowth {
    const char* style;
    int strength, intelligence, agility, endurance, empathy, curiosity, customAttribute, wisdom;
};
constexpr StyleGrowth kGrowth[] = {
    {.style = "Sword",
     .strength = 2, .intelligence = 1, .agility = 1, .endurance = 1,
     .empathy = 1, .curiosity = 1, .customAttribute = 2, .wisdom = 1},
    {.style = "Bow",
     .strength = 2, .intelligence = 1, .agility = 1, .endurance = 2,
     .empathy = 1, .curiosity = 1, .customAttribute = 1, .wisdom = 1},
    {.style = "Spear",
     .strength = 1, .intelligence = 1, .agility = 1, .endurance = 1,
     .empathy = 2, .curiosity = 1, .customAttribute = 2, .wisdom = 1},
    {.style = "Martial Arts",
     .strength = 1, .intelligence = 2, .agility = 1, .endurance = 1,
     .empathy = 1, .curiosity = 1, .customAttribute = 1, .wisdom = 2},
    {.style = "Fairy Magic",
     .strength = 1, .intelligence = 2, .agility = 1, .endurance = 1,
     .empathy = 1, .curiosity = 1, .customAttribute = 1, .wisdom = 2},
    {.style = "Arcane Magic",
     .strength = 1, .intelligence = 1, .agility = 1, .endurance = 1,
     .empathy = 1, .curiosity = 2, .customAttribute = 2, .wisdom = 1},
};

// The next threshold, or nothing when it would not fit 32 bits: a level that
// cannot be reached honestly is not granted.
bool nextNeed(i32 need, i32 level, int64_t perLevel, bool squared, i32& out) {
    const i128 step = squared ? i128{level} * level * perLevel : i128{level} * perLevel;
    const i128 next = i128{need} + step;
    if (next > INT32_MAX || next < INT32_MIN || level == INT32_MAX) return false;
    out = static_cast<i32>(next);
    return true;
}

// The hero reaches his next level: the threshold moves on, his skills and his
// attributes grow. Returns false, changing nothing, where the next threshold
// would not fit.
bool raiseHeroLevel(State& s) {
    i32 need = 0;
    if (!nextNeed(s.hero.expNeeded, s.hero.level, 100, true, need)) return false;
    s.hero.expNeeded = need;
    s.hero.level += 1;
    for (int i = 1; i <= 10; ++i) s.hero.skills.damage[i] = w32::clamp(int64_t{s.hero.skills.damage[i]} * 110 / 100);
    // A potion at work lends the hero its bonus; the level raises what is
    // his own, and the bonus stays the potion's, to come off at its end.
    const PotionEffect& p = s.hero.potionEffect;
    const bool potion = p.active != EffectState::None;
    for (const auto& growth : kGrowth)
        if (s.hero.fightingStyle == growth.style) {
            struct Attr {
                i32* value;
                i32 lent;  // what an acting potion adds to it
                int growth;
            };
            const Attr attrs[] = {
                {&s.hero.strength, p.bonusStrength, growth.strength},
                {&s.hero.intelligence, p.bonusIntelligence, growth.intelligence},
                {&s.hero.agility, p.bonusAgility, growth.agility},
                {&s.hero.endurance, p.bonusEndurance, growth.endurance},
                {&s.hero.empathy, p.bonusEmpathy, growth.empathy},
                {&s.hero.curiosity, p.bonusCuriosity, growth.curiosity},
                {&s.hero.customAttribute, 0, growth.customAttribute},
                {&s.hero.wisdom, p.bonusWisdom, growth.wisdom},
            };
            for (const Attr& a : attrs) {
                const int64_t lent = potion ? a.lent : 0;
                const int64_t own = int64_t{*a.value} - lent;
                *a.value = w32::clamp(own + own / 10 + a.growth + lent);
            }
        }
    return true;
}

// A craft, mining or herbology, reaches its next level; false, changing
// nothing, where the next threshold would not fit.
bool raiseCraftLevel(i32& need, i32& level) {
    i32 next = 0;
    if (!nextNeed(need, level, 300, false, next)) return false;
    need = next;
    level += 1;
    return true;
}

// A quest's enemy drawn after the hero's strength and the city. Every term is
// formed wider than the game's numbers and kept within 32 bits; a draw over a
// range of 0 or less gives 0.
void drawQuestEnemy(State& s, Random& rng) {
    const i128 L = s.hero.level, C = s.city;
    const i128 W = i128{s.hero.damage} + s.hero.weaponDamage + s.hero.petDamage;
    auto draw = [&rng](i128 n) -> i128 {
        return n > INT64_MAX ? rng.random64(INT64_MAX) : rng.random64(static_cast<int64_t>(n));
    };
    s.enemy.level = w32::clamp128(L * (rng.random(3) + 1) + 1);
    s.enemy.agility = rng.random(s.hero.agility);
    {
        const i128 a = draw(L * C);
        const i128 b = draw(W);
        s.enemy.damage = w32::clamp128(L * (a + 1) + b + 100 * C);
    }
    {
        const i128 a = draw((L + 10) * L);
        const i128 b = rng.random(5);
        const i128 c = rng.random(s.city);
        s.enemy.hp = w32::clamp128(a * 10 + s.hero.maxHp / 2 + W * (b + 1) + 600 * L + c * 1000);
    }
    s.enemy.dodgeChance = s.enemy.agility / 3;
}

// The lines that tell what an enemy or a dungeon boss is like.
constexpr WordList<10> kEnemyLore{"This creature is observing you.",   "The enemy shows an evil grin",
                                  "The creature dares to provoke you.", "This enemy is not the smartest.",
                                  "This enemy is a threat",             "There is no way you can hide now.",
                                  "You should ignore the bad smell!",   "You have met this opponent before.",
                                  "It likes crushing bones...",         "It has its origins in the dark..."};

// One of the lines of lore, drawn.
std::string drawLore(Random& rng) { return kEnemyLore[1 + rng.random(10)]; }

// A fighter comes to a fight with his full hit points and energy.
void fullForFight(Hero& h) {
    h.currentHp = h.maxHp;
    h.currentEnergy = h.maxEnergy;
}

// ---- The fight's screen: it shows the state and what the rules said.

// The enemy's description under its heading, with its line of lore, and its
// hit points.
void writeEnemy(Game& g, const std::string& heading, const std::string& lore) {
    const State& s = g.st;
    g.ui.add(combat.opponentDetails, heading);
    g.ui.add(combat.opponentDetails, "Level: " + num(s.enemy.level));
    g.ui.add(combat.opponentDetails, " ");
    g.ui.add(combat.opponentDetails, lore);
    g.ui.add(combat.opponentDetails, " ");
    g.ui.add(combat.opponentDetails, "Max. Hitpoints: " + num(s.enemy.hp));
    g.ui.add(combat.opponentDetails, " ");
    g.ui.add(combat.opponentDetails, "Damage: " + num(s.enemy.damage));
    g.ui.setCaption(combat.opponentHitPoints, num(s.enemy.hp));
}

// A fighter's description in its box, and his hit points and energy.
void writeFighter(Game& g, const Hero& h, const char* box, const char* hpLabel, const char* energyLabel) {
    g.ui.clear(box);
    g.ui.show(box);
    addHeroLines(g, box, h, {});
    g.ui.setCaption(hpLabel, num(h.currentHp));
    g.ui.setCaption(energyLabel, num(h.currentEnergy));
}

}  // namespace

const std::string& questEnemyName(const State& s) {
    switch (s.quests.current) {
    case 2: return s.quests.offer[2].enemy.str();
    case 3: return s.quests.offer[3].enemy.str();
    default: return s.quests.offer[1].enemy.str();
    }
}

void questFightStart(Game& g) {
    State& s = g.st;
    // Every fight quest opens with the clash of blades, whichever of the
    // three it is.
    g.sound.play("weapon1.wav");
    // A fight is left only through its end: a save now would keep the
    // rewards and lose the fight.
    refuseSaving(g, NoSave::Fight);
    g.ui.clear(combat.heroItems);
    s.fight.turn = 0;
    s.fight.mayAct = false;
    g.ui.clear(hub.heroSummary);
    g.ui.clear(combat.opponentDetails);
    generateQuestEnemy(g);
    showQuestFight(g);
    g.ui.setCaption(combat.heroSkill, skillCaption(s.hero.skills.name, s.hero.skills.activeSlot));
    fillHeroFightValues(g);
    fillFightItemLists(g);
    // The quest's clock of the travel screen is no part of the fight.
    g.ui.hide(travel.timeRemaining);
}

void enemyLines(Game& g, const std::string& heading) { writeEnemy(g, heading, drawLore(g.rng)); }

void generateQuestEnemy(Game& g) {
    drawQuestEnemy(g.st, g.rng);
    enemyLines(g, "Enemy: " + questEnemyName(g.st));
}

void showFight(Game& g) {
    hideScreen(g, duelSetupScreen());
    showScreen(g, fightHead());
    // The hub's description of the hero is the fight's too.
    g.ui.show(hub.heroSummary);
    g.ui.show(combat.ready);
    showScreen(g, fightValuesPanel());
    writeOpponentEnergyShown(g);
    showScreen(g, heroMoves());
    // Only a duel's second hero has his items shown and moves by his own
    // buttons.
    if (g.st.inQuestOrDungeon) {
        g.ui.hide(combat.secondHeroItems);
        hideScreen(g, secondHeroMoves());
    } else {
        showScreen(g, secondHeroMoves());
    }
}

void writeOpponentEnergyShown(Game& g) {
    showEither(g, {combat.opponentEnergyCaption, combat.opponentEnergy}, {}, !g.st.inQuestOrDungeon);
}

void showQuestFight(Game& g) {
    showFight(g);
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 30");
    // A new fight: the last one's outcome is not this one's news.
    g.ui.setCaption(combat.messageLine, "");
}

void fillFightValues(Game& g, Hero& h, const char* box, const char* hpLabel, const char* energyLabel) {
    fullForFight(h);
    writeFighter(g, h, box, hpLabel, energyLabel);
}

void fillHeroFightValues(Game& g) {
    fillFightValues(g, g.st.hero, hub.heroSummary, combat.heroHitPoints, combat.heroEnergy);
}

void fillFightItemLists(Game& g) {
    for (auto [box, h] : {std::pair{combat.heroItems, &g.st.hero}, {combat.secondHeroItems, &g.st.secondHero}}) {
        g.ui.clear(box);
        for (int i = 1; i <= 10; ++i) g.ui.add(box, h->bag.item[i].str());
    }
}

void levelWatchTick(Game& g) {
    State& s = g.st;
    // Each check's guard is down while its box is open and up again once it
    // is closed; ticks that come while a box is open run the other checks
    // only.
    auto tellLevel = [&g](bool& ready, const std::string& text) {
        ready = false;
        g.ui.message(text);
        ready = true;
    };
    if (s.hero.exp >= s.hero.expNeeded && s.levelCheckReady && raiseHeroLevel(s))
        tellLevel(s.levelCheckReady, "Congratulations, you reached level " + num(s.hero.level));
    if (s.mine.exp >= s.mine.expNeeded && s.miningCheckReady && raiseCraftLevel(s.mine.expNeeded, s.mine.level))
        tellLevel(s.miningCheckReady, "Congratulations, you reached Mininglevel " + num(s.mine.level));
    if (s.herbs.exp >= s.herbs.expNeeded && s.herbCheckReady && raiseCraftLevel(s.herbs.expNeeded, s.herbs.level))
        tellLevel(s.herbCheckReady, "Congratulations, you reached Herbologylevel " + num(s.herbs.level));
}

}  // namespace mv
