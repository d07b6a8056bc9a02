// The game's random draws as the tests script them, named for what they
// mean. Each helper gives the draws of one game event in the order the game
// makes them; the game code that draws is named over each group. A helper
// that takes a meaningful value (a factor, a roll, a word) translates it into
// the raw draw and says how.
//
// Every draw carries the range the game draws it from, where that range is
// fixed (random(100) for an attack roll), and what it means: a scripted draw
// that comes at a draw of another range fails the test with its meaning, so
// a helper whose name no longer fits what the game draws there is found.
// A range that follows the hero's values (random(level), random(empathy)) is
// not checked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mv::test {

// --- Draws ---

// One scripted draw: the value random(n) returns, the n it must be drawn
// from (0: any), and what it means.
struct Draw {
    int32_t value;
    int64_t range;
    std::string what;
};

// The draws of one or more events, in the order the game makes them.
struct Draws {
    std::vector<Draw> list;

    Draws() = default;
    Draws(int32_t value, int64_t range, std::string what) : list{{value, range, std::move(what)}} {}
    Draws& operator+=(const Draws& more) {
        list.insert(list.end(), more.list.begin(), more.list.end());
        return *this;
    }
};

inline Draws operator+(Draws a, const Draws& b) { return a += b; }

// The draws of several events, one after another.
inline Draws inTurn(std::initializer_list<Draws> events) {
    Draws all;
    for (const Draws& e : events) all += e;
    return all;
}

namespace draws_detail {

// The draw that picks `word` from a word list the game indexes from 1 by
// 1 + random(n): its place in the list, from 0.
inline int32_t pick(std::span<const char* const> list, std::string_view word, const char* listName) {
    const auto at = std::find_if(list.begin(), list.end(), [&](const char* w) { return word == w; });
    if (at == list.end()) {
        ADD_FAILURE() << '"' << word << "\" is not among the " << listName;
        return 0;
    }
    return static_cast<int32_t>(at - list.begin());
}

}  // namespace draws_detail

// --- Fights (src/combat/engine.cpp) ---

// A normal attack's roll, random(100): the defender evades when the roll is at
// most its evasion (a quest enemy's or a duel hero's dodge chance).
inline Draws attackRoll(int32_t roll) { return {roll, 100, "the attack roll " + std::to_string(roll)}; }
// An attack roll of 99: the blow lands against any evasion below 99.
inline Draws theBlowLands() { return {99, 100, "the attack roll 99: the blow lands"}; }

// An assault's roll, random(100): it fails when its chance (empathy div 2 +
// 15 for a quest and the second duel hero, div 3 + 15 for the first, at most
// 40) is below the roll; then, on success, assaultBonus.
inline Draws assaultRoll(int32_t roll) { return {roll, 100, "the assault roll " + std::to_string(roll)}; }
// A roll of 0 succeeds for any chance from 0; a roll of 99 fails for any.
inline Draws theAssaultSucceeds() { return {0, 100, "the assault roll 0: the assault succeeds"}; }
inline Draws theAssaultFails() { return {99, 100, "the assault roll 99: the assault fails"}; }
// A successful assault's draw of random(attacker's empathy): the damage is
// empathy x (chance + bonus) + damage + weapon damage.
inline Draws assaultBonus(int32_t bonus) { return {bonus, 0, "the assault's empathy bonus " + std::to_string(bonus)}; }

// A quest or dungeon skill's random factor, random(100), added to the skill's
// damage as it is drawn.
inline Draws questSkillFactor(int32_t factor) {
    return {factor, 100, "the quest skill's random factor " + std::to_string(factor)};
}
// A duel skill's random factor 1 + random(100): factor 1 to 100, drawn as
// factor - 1.
inline Draws duelSkillFactor(int32_t factor) {
    return {factor - 1, 100, "the duel skill's random factor " + std::to_string(factor)};
}

// The enemy's turn in a quest or the dungeon: the hero's dodge roll,
// random(100); the hero evades when it is at most the hero's dodge chance.
inline Draws dodgeRoll(int32_t roll) { return {roll, 100, "the hero's dodge roll " + std::to_string(roll)}; }
// A dodge roll of 99: the enemy's blow strikes the hero (a quest enemy's turn
// draws nothing more; a boss's draws its ability roll next).
inline Draws noDodge() { return {99, 100, "the dodge roll 99: the hero does not dodge"}; }
// A dodge roll of 0: the hero evades the blow, whatever his dodge chance (from 0).
inline Draws theHeroDodges() { return {0, 100, "the dodge roll 0: the hero dodges"}; }

// A boss's ability roll after a blow not dodged: x = 2 + random(10 x layer
// + 30) and y = 1 + random(100); the boss uses its ability when x >= y and
// its energy pays for it. Drawn as x - 2 and y - 1.
inline Draws bossAbilityRoll(int32_t x, int32_t y) {
    const std::string xy = " (x " + std::to_string(x) + " against y " + std::to_string(y) + ")";
    return Draws{x - 2, 0, "the boss's ability roll x" + xy} + Draws{y - 1, 100, "the boss's ability roll y" + xy};
}
// The boss's turn with a plain blow: not dodged, and its ability roll lost
// (x 2 against y 100).
inline Draws theBossStrikes() { return noDodge() + bossAbilityRoll(2, 100); }

// --- Quest enemies (src/combat/fights.cpp generateQuestEnemy) ---

// The draws of a quest's enemy, each the raw draw, in the game's order:
// level L x (levelFactor + 1) + 1; agility; damage L x (damage + 1) +
// weaponDamage + 100 x city; hit points hp x 10 + max hp / 2 + W x (hpWeapon
// + 1) + 600 x L + hpCity x 1000; then the line of lore, from 0.
struct QuestEnemyDraws {
    int32_t levelFactor = 0, agility = 0, damage = 0, weaponDamage = 0, hp = 0, hpWeapon = 0, hpCity = 0, lore = 0;
};
inline Draws questEnemy(const QuestEnemyDraws& d = {}) {
    return inTurn({{d.levelFactor, 3, "the quest enemy's level factor"},
                   {d.agility, 0, "the quest enemy's agility"},
                   {d.damage, 0, "the quest enemy's damage"},
                   {d.weaponDamage, 0, "the quest enemy's damage from the hero's weapon"},
                   {d.hp, 0, "the quest enemy's hit points"},
                   {d.hpWeapon, 5, "the quest enemy's hit points from the hero's weapon"},
                   {d.hpCity, 0, "the quest enemy's hit points from the city"},
                   {d.lore, 10, "the quest enemy's line of lore"}});
}

// --- The quest board (src/adventure/quests.cpp) ---

namespace draws_detail {
inline constexpr const char* kQuestOpenings[] = {"The", "A", "One", "For", "Rise of the", "War of", "In", "Believe in",
                                                 "In Combat for", "Adventure of the"};
inline constexpr const char* kQuestAdjectives[] = {"golden", "sacred", "forbidden", "unknown", "forgotten",
                                                   "downwater", "secret of the", "wrathful", "buried", "sky",
                                                   "hidden", "dangerous", "unholy", "dark", "fantastic"};
inline constexpr const char* kQuestNouns[] = {"Globe", "Shrine", "Chamber", "Lands", "Blades",
                                              "Tides", "Evermore", "Beast", "Throne", "Trap",
                                              "Path", "Fate", "Destiny", "Tunnel of Ilusion", "Phantasia"};
inline constexpr const char* kEnemyAdjectives[] = {"Giant", "Lesser", "Feared", "Greenwood", "Rock", "Dark", "Black",
                                                   "Evil", "Shivering", "Monstrous", "Intimidating", "Slow", "Air",
                                                   "Water", "Light", "Red", "Secret", "Giant", "Weak", "Raging"};
inline constexpr const char* kEnemyNouns[] = {"Rat", "Golem", "Assasine", "Bandit", "Ghoul", "Ghost", "Tortured Soul",
                                              "Zombie", "Rat", "Wanderer", "Vrell", "Tiger", "Boar", "Guardian",
                                              "Captian", "Brigand", "Mage", "Fairy", "Elven Officer", "Bowman"};
}  // namespace draws_detail

// One offer of the board. The board draws all three titles, then the three
// kinds, then the enemies of the fight quests, then the three durations, so
// its helper below puts the offers' draws in that order.
struct QuestOffer {
    Draws title, kind, enemy, duration;
};
// A title of the game's words: an opening, an adjective and a noun
// ("The", "golden", "Globe"), each drawn as its place in its list.
inline Draws questTitle(std::string_view opening, std::string_view adjective, std::string_view noun) {
    using namespace draws_detail;
    return inTurn({{pick(kQuestOpenings, opening, "quest openings"), 10, "the quest title's opening " + std::string(opening)},
                   {pick(kQuestAdjectives, adjective, "quest adjectives"), 15, "the quest title's adjective " + std::string(adjective)},
                   {pick(kQuestNouns, noun, "quest nouns"), 15, "the quest title's noun " + std::string(noun)}});
}
// A quest's duration, (random(level) + 1) div 2 + 2 minutes, drawn as 2 x
// (minutes - 2): 2 minutes is a draw of 0, which any level can draw.
inline Draws questMinutes(int32_t minutes) {
    return {2 * (minutes - 2), 0, "the quest's duration of " + std::to_string(minutes) + " minutes"};
}
// A fight quest against an enemy of the game's words ("Raging", "Ghoul").
inline QuestOffer fightQuest(Draws title, std::string_view enemyAdjective, std::string_view enemyNoun,
                             int32_t minutes = 2) {
    using namespace draws_detail;
    return {std::move(title), {1, 2, "the quest's kind: Fight"},
            inTurn({{pick(kEnemyAdjectives, enemyAdjective, "enemy adjectives"), 20,
                     "the quest enemy's adjective " + std::string(enemyAdjective)},
                    {pick(kEnemyNouns, enemyNoun, "enemy nouns"), 20, "the quest enemy's noun " + std::string(enemyNoun)}}),
            questMinutes(minutes)};
}
// A journey: no enemy.
inline QuestOffer journeyQuest(Draws title, int32_t minutes = 2) {
    return {std::move(title), {0, 2, "the quest's kind: Journey"}, {}, questMinutes(minutes)};
}
// The offers of the board in the order rollQuestOffer draws them. Their
// rewards are drawn next (questRewards).
inline Draws questBoard(const QuestOffer& q1, const QuestOffer& q2, const QuestOffer& q3) {
    return inTurn({q1.title, q2.title, q3.title, q1.kind, q2.kind, q3.kind, q1.enemy, q2.enemy, q3.enemy, q1.duration,
                   q2.duration, q3.duration});
}
// Three fight quests against "Raging  Ghoul" of 2 minutes each, titled "The
// golden Globe", "A sacred Shrine" and "One forbidden Chamber".
inline Draws threeGhoulFights() {
    return questBoard(fightQuest(questTitle("The", "golden", "Globe"), "Raging", "Ghoul"),
                      fightQuest(questTitle("A", "sacred", "Shrine"), "Raging", "Ghoul"),
                      fightQuest(questTitle("One", "forbidden", "Chamber"), "Raging", "Ghoul"));
}

// The reward draws of one quest (rollQuestRewards), raw, in the game's order:
// gold random(level) x city + 50; experience random(10 x level) x 2 x city
// + 50; and for a fight quest: a range random(level) x city + 50 of which
// gold gets a draw div 2, and a range random(10 x level) x 2 x city + 50 of
// which experience gets a draw.
struct RewardDraws {
    int32_t gold = 0, exp = 0;
    int32_t fightGoldRange = 0, fightGold = 0, fightExpRange = 0, fightExp = 0;
};
inline Draws journeyReward(const RewardDraws& d = {}) {
    return inTurn({{d.gold, 0, "the quest's gold"}, {d.exp, 0, "the quest's experience"}});
}
inline Draws fightReward(const RewardDraws& d = {}) {
    return journeyReward(d) + inTurn({{d.fightGoldRange, 0, "the fight quest's range of extra gold"},
                                      {d.fightGold, 0, "the fight quest's extra gold, halved"},
                                      {d.fightExpRange, 0, "the fight quest's range of extra experience"},
                                      {d.fightExp, 0, "the fight quest's extra experience"}});
}
// The leadership roll that ends each quest's rewards: a = 1 + random(empathy
// + 10) against b = 1 + random(100), drawn as a - 1 and b - 1; the quest
// grants leadership when a > b, and then draws its branch.
inline Draws noLeadership(int32_t a = 1, int32_t b = 1) {
    EXPECT_LE(a, b) << "a leadership roll of " << a << " against " << b << " grants leadership";
    const std::string ab = " (" + std::to_string(a) + " against " + std::to_string(b) + ": no leadership)";
    return Draws{a - 1, 0, "the leadership roll a" + ab} + Draws{b - 1, 100, "the leadership roll b" + ab};
}
enum class Branch { Ground = 1, Range, Cavalry, Air };
inline Draws leadership(int32_t a, int32_t b, Branch branch) {
    EXPECT_GT(a, b) << "a leadership roll of " << a << " against " << b << " grants none";
    const std::string ab = " (" + std::to_string(a) + " against " + std::to_string(b) + ": leadership)";
    return inTurn({{a - 1, 0, "the leadership roll a" + ab},
                   {b - 1, 100, "the leadership roll b" + ab},
                   {static_cast<int32_t>(branch) - 1, 4, "the leadership's branch"}});
}

// --- The dungeon (src/adventure/dungeon.cpp) ---

// The draws of a layer's boss (generateDungeonBoss), each the raw draw, in
// the game's order: its name (article "The" or " ", noun and epithet of 30),
// its ability's two words of 20, its level (L + C) x (levelFactor + 1) + 1, its
// agility, its blow (L + C) x (blow + 1) + blowWeapon + layer x (deepWeapon
// div 10), its hit points hp x 10 + max hp / 2 + W x (hpWeapon + 1) + ...,
// then its line of lore.
struct BossDraws {
    int32_t article = 0, noun = 0, epithet = 0, abilityFirst = 0, abilityLast = 0;
    int32_t levelFactor = 0, agility = 0, blow = 0, blowWeapon = 0, deepWeapon = 0, hp = 0, hpWeapon = 0, lore = 0;
};
inline Draws dungeonBoss(const BossDraws& d) {
    return inTurn({{d.article, 2, "the boss's article"},
                   {d.noun, 30, "the boss's noun"},
                   {d.epithet, 30, "the boss's epithet"},
                   {d.abilityFirst, 20, "the boss ability's first word"},
                   {d.abilityLast, 20, "the boss ability's last word"},
                   {d.levelFactor, 3, "the boss's level factor"},
                   {d.agility, 0, "the boss's agility"},
                   {d.blow, 0, "the boss's blow"},
                   {d.blowWeapon, 0, "the boss's blow from the hero's weapon"},
                   {d.deepWeapon, 0, "the boss's blow from the hero's weapon by the layer"},
                   {d.hp, 0, "the boss's hit points"},
                   {d.hpWeapon, 2, "the boss's hit points from the hero's weapon"},
                   {d.lore, 10, "the boss's line of lore"}});
}
// Every draw 0: "The Runner of Betrayal" with "Hard Blow", at its lowest values.
inline Draws theWeakestBoss() { return dungeonBoss({}); }

// One of a layer's chances of a haul (continueDungeon): random(value) + 1 >=
// random(100) + 1, the value the hero's curiosity (iron ore, gem powder) or
// empathy (coal). Drawn raw, as the value's draw and the percent's.
inline Draws haulChance(int32_t valueDraw, int32_t percentDraw) {
    return Draws{valueDraw, 0, "a haul chance's draw of the hero's value"} +
           Draws{percentDraw, 100, "a haul chance's draw of 100"};
}
// 0 against 0: found (with a value from 1).
inline Draws found() { return haulChance(0, 0); }
// 0 against 99: not found (with a value to 99).
inline Draws notFound() { return haulChance(0, 99); }
// The three chances after a layer, in the game's order.
inline Draws layerHaul(const Draws& ironOre, const Draws& coal, const Draws& gemPowder) {
    return ironOre + coal + gemPowder;
}
inline Draws nothingFound() { return layerHaul(notFound(), notFound(), notFound()); }

// --- Items (src/belongings/items.cpp) ---

// A random item's name, each part the raw draw of its table: the adjective
// of random(level + 10) (each adjective stands three times, from 0 "Rusty";
// past 99 the last, "Longer"), the noun of 22 and the epithet of 13.
inline Draws itemName(int32_t adjective, int32_t noun, int32_t epithet) {
    return inTurn({{adjective, 0, "the item name's adjective"},
                   {noun, 22, "the item name's noun"},
                   {epithet, 13, "the item name's epithet"}});
}
// A random item's bonus kind, random(10) over the table "attack",
// "hitpoints", "str", "agi", "int", "endu", "emp", "cur", "attack",
// "attack": its `nth` place of that kind (attack stands three times).
inline Draws bonusKind(std::string_view kind, int nth = 1) {
    static constexpr const char* kKinds[] = {"attack", "hitpoints", "str", "agi", "int",
                                             "endu",   "emp",       "cur", "attack", "attack"};
    for (int k = 0; k < 10; ++k)
        if (kind == kKinds[k] && --nth == 0) return {k, 10, "the bonus kind " + std::string(kind)};
    ADD_FAILURE() << "no such bonus kind: " << kind;
    return {0, 10, "a bonus kind"};
}
// The bonus kind at this place of the table, from 0.
inline Draws bonusKindAt(int32_t place) {
    static constexpr const char* kKinds[] = {"attack", "hitpoints", "str", "agi", "int",
                                             "endu",   "emp",       "cur", "attack", "attack"};
    return {place, 10, std::string("the bonus kind ") + (place >= 0 && place < 10 ? kKinds[place] : "past the table")};
}
// A random item's bonus, drawn as it is: random(level x 200) for attack,
// x 1000 for hit points, x 10 for an attribute.
inline Draws itemBonus(int32_t bonus) { return {bonus, 0, "the item's bonus " + std::to_string(bonus)}; }
// One random item (makeRandomItem): its name, bonus kind and bonus.
inline Draws randomItem(const Draws& name, const Draws& kind, int32_t bonus) { return name + kind + itemBonus(bonus); }

// --- The shop (src/trade/shop.cpp) ---

// A bag slot's value, random(10) x level + 10: drawn as it is.
inline Draws bagSlotValue(int32_t draw) { return {draw, 10, "a bag slot's value"}; }
// An offer's price draw: level + random(bonus) for attack and hit points,
// bonus x level + 10 + random(50) for an attribute.
inline Draws offerPriceDraw(int32_t draw) { return {draw, 0, "an offer's price"}; }

// --- The guild of magic (src/magic/guild.cpp) ---

namespace draws_detail {
inline constexpr const char* kMagicWords[] = {"Arcanum", "Vivande",    "Darkatio", "Ratio",   "Carpe",
                                              "Noctum",  "Diem",       "Ablatium", "Inter",   "Magicum",
                                              "Romanum", "Love",       "Peace",    "Recaption", "Trust",
                                              "Friendship", "Dawn",    "Clarity",  "Clearness", "Sanctum"};
}  // namespace draws_detail
// The three magic words the guild shows, each random(20) of its list, left
// to right ("Carpe", "Diem", "Trust").
inline Draws magicWords(std::string_view first, std::string_view second, std::string_view third) {
    using namespace draws_detail;
    Draws d;
    for (std::string_view w : {first, second, third}) d += Draws{pick(kMagicWords, w, "magic words"), 20, "the magic word " + std::string(w)};
    return d;
}
// The same of the words as the guild shows them: "Carpe Diem Trust".
inline Draws magicWords(std::string_view shown) {
    std::string_view w[3];
    for (auto& word : w) {
        const size_t blank = shown.find(' ');
        word = shown.substr(0, blank);
        shown = blank == std::string_view::npos ? std::string_view() : shown.substr(blank + 1);
    }
    return magicWords(w[0], w[1], w[2]);
}
// The soulstone multiplier m = random(3) + 1 of words spoken right, drawn as
// m - 1; the guild's next words are drawn after it.
inline Draws soulstoneMultiplier(int32_t m) { return {m - 1, 3, "the soulstone multiplier " + std::to_string(m)}; }

// --- Herb collecting (src/crafting/herbs.cpp) ---

namespace draws_detail {
inline constexpr const char* kHerbs[] = {"Colorish Leaves", "Golden Branch",  "Stinky Liquid",  "Strange Egg",
                                         "Fresh Garlic",    "Rotten Essence", "Rare Conductor", "Green Salad",
                                         "Mysterious Grass", "Shimmering Weed"};
}  // namespace draws_detail
// One tick of collecting: the gathering power 1 + random(herbology + 20),
// the herb 1 + random(10) of the catalogue, and, while the bag has room, the
// roll 1 + random(20) the power must pass: the herb is found when power >
// roll. Drawn as power - 1, the herb's place, roll - 1.
inline Draws herbTick(int32_t power, std::string_view herb, int32_t roll) {
    using namespace draws_detail;
    return inTurn({{power - 1, 0, "the gathering power " + std::to_string(power)},
                   {pick(kHerbs, herb, "herbs"), 10, "the herb " + std::string(herb)},
                   {roll - 1, 20, "the herb roll " + std::to_string(roll)}});
}

// --- Mining (src/crafting/mining.cpp) ---

// A dig's own power 1 + random(10), before the best tool's 5, 10 or 20 is
// added: drawn as power - 1. The rolls of the minerals in reach follow.
inline Draws digPower(int32_t ownPower) { return {ownPower - 1, 10, "the dig's own power " + std::to_string(ownPower)}; }
// A mineral's roll 1 + random(30 iron ore, 35 coal, 45 gem powder): found
// when the dig's power is above it. Drawn as roll - 1.
inline Draws ironOreRoll(int32_t roll) { return {roll - 1, 30, "the iron ore roll " + std::to_string(roll)}; }
inline Draws coalRoll(int32_t roll) { return {roll - 1, 35, "the coal roll " + std::to_string(roll)}; }
inline Draws gemPowderRoll(int32_t roll) { return {roll - 1, 45, "the gem powder roll " + std::to_string(roll)}; }

// --- The pet shop (src/trade/petshop.cpp) ---

namespace draws_detail {
inline constexpr const char* kFoodFirstWords[] = {"Old",     "Interesting", "Fresh",  "Pearly", "Salty",
                                                  "Sweet",   "Sour",        "Yummy",  "Attractive", "New",
                                                  "Instant", "Delicious",   "Watery", "Honey",  "Tasty"};
inline constexpr const char* kFoodSecondWords[] = {"Fish",  "Crabs",   "Meat",   "Melons",  "Orange",
                                                   "Water", "Sausage", "Turkey", "Noodles", "Cheese",
                                                   "Bread", "Yoghurt", "Nuts",   "Crackers", "Chips"};
}  // namespace draws_detail
// A food's name, two words of 15 each ("Old", "Chips").
inline Draws foodName(std::string_view first, std::string_view second) {
    using namespace draws_detail;
    return inTurn({{pick(kFoodFirstWords, first, "foods' first words"), 15, "the food's first word " + std::string(first)},
                   {pick(kFoodSecondWords, second, "foods' second words"), 15,
                    "the food's second word " + std::string(second)}});
}
// A food's price 20 + random(100), drawn as price - 20.
inline Draws foodPrice(int32_t price) { return {price - 20, 100, "the food's price " + std::to_string(price)}; }
// One row of a new food list (makeFoodList): its price, then its name.
inline Draws foodRow(int32_t price, std::string_view first, std::string_view second) {
    return foodPrice(price) + foodName(first, second);
}

// --- Walks (src/adventure/travel.cpp) ---

// The wait between a walk's finds, random(400 - curiosity) + 1 seconds:
// drawn as seconds - 1.
inline Draws findersWait(int32_t seconds) {
    return {seconds - 1, 0, "the finder's wait of " + std::to_string(seconds) + " s"};
}

// --- The hero's new game (src/core/creation.cpp) ---

// The five digits of the game's id, each 1 + random(9): 19357 is drawn as
// 0, 8, 2, 4, 6.
inline Draws gameIdDigits(int32_t fiveDigits) {
    Draws d;
    for (char c : std::to_string(fiveDigits)) d += Draws{c - '1', 9, std::string("a digit of the game's id: ") + c};
    return d;
}
// A castle's name of three syllables of 15 each, by their places from 1.
inline Draws castleSyllables(int32_t first, int32_t middle, int32_t last) {
    return inTurn({{first - 1, 15, "the castle name's first syllable"},
                   {middle - 1, 15, "the castle name's middle syllable"},
                   {last - 1, 15, "the castle name's last syllable"}});
}

// --- Unit names (src/core/creation.cpp, src/realm/diplomacy.cpp) ---

// A unit's name: its adjective's and its noun's places in their lists of 10,
// from 1.
struct UnitName {
    int32_t adjective, noun;
};
// The names of the four units in the game's order: ground, range, cavalry
// (a ground adjective) and air, each adjective drawn before its noun.
inline Draws unitNames(UnitName ground, UnitName range, UnitName cavalry, UnitName air) {
    Draws d;
    const char* kinds[4] = {"ground", "range", "cavalry", "air"};
    const UnitName names[4] = {ground, range, cavalry, air};
    for (int u = 0; u < 4; ++u)
        d += Draws{names[u].adjective - 1, 10, std::string("the ") + kinds[u] + " unit's adjective"} +
             Draws{names[u].noun - 1, 10, std::string("the ") + kinds[u] + " unit's noun"};
    return d;
}

// --- A castle's battle (src/realm/diplomacy.cpp) ---

// The enemy troops' counts: a third of the hero's count of the unit plus a
// draw of random(the quarter of the hero's ready troops), drawn as it is, for
// the four units in turn.
inline Draws enemyTroopCounts(int32_t ground, int32_t range, int32_t cavalry, int32_t air) {
    Draws d;
    for (int32_t v : {ground, range, cavalry, air}) d += Draws{v, 0, "an enemy troop's count beyond a third of the hero's"};
    return d;
}
// An enemy troop's values: the hero's unit's hit points, damage and defence,
// less (a commander's bonus from 0) or more (below 0) a draw of random(hp div
// 10), random(damage div 3) and random(defence div 3), drawn as they are.
inline Draws enemyTroopHp(int32_t v) { return {v, 0, "an enemy troop's hit points apart from the hero's"}; }
inline Draws enemyTroopDamage(int32_t v) { return {v, 0, "an enemy troop's damage apart from the hero's"}; }
inline Draws enemyTroopDefence(int32_t v) { return {v, 0, "an enemy troop's defence apart from the hero's"}; }
inline Draws enemyTroopValues(int32_t hp, int32_t damage, int32_t defence) {
    return enemyTroopHp(hp) + enemyTroopDamage(damage) + enemyTroopDefence(defence);
}

// --- The base (src/realm/base.cpp) ---

// A castle below 1000 inhabitants grows by 1 + random(hostility div 2):
// drawn as by - 1.
inline Draws castleGrows(int32_t by) { return {by - 1, 0, "a castle's growth by " + std::to_string(by)}; }

// --- The harbor (src/harbor/harbor.cpp) ---

// A package's check number of seven digits, each 1 + random(9).
inline Draws checkNumber(int32_t sevenDigits) {
    Draws d;
    for (char c : std::to_string(sevenDigits)) d += Draws{c - '1', 9, std::string("a digit of a check number: ") + c};
    return d;
}

}  // namespace mv::test
