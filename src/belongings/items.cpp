#include <algorithm>

#include "belongings/belongings.h"

namespace mv {

namespace {

// A draw range formed in 64 bits and kept within what a draw can take.
int32_t range(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX)); }

// An item's name: an adjective, a noun and an epithet. Each of the first 33
// adjectives stands three times in a row, and "Longer" is the hundredth.
// Kept on purpose: "Pathetic" and "Metal" stand twice each in the list and
// "Longer" once at the end, spelling and all.
constexpr WordList<33> kItemAdjectives{
    "Rusty",   "Common",      "Used",   "Blinky",         "Small",   "Impressing", "Damaging",
    "Funny",   "Stronger",    "Devalued", "Bigger",       "Agressive", "Cutting",  "Improved",
    "Super",   "Indistructible", "Feared", "Psyonic",     "Energetic", "Metal",    "Magic",
    "Devastating", "Pathetic", "Infamous", "Pathetic",    "Golden",  "Metal",      "Obsidian",
    "Ultimate", "Epic",       "Unworthy", "Valuable",     "Depressing",
};
// Kept on purpose: nouns 16 and 17 are empty, so 2 names in 22 have no noun
// and two blanks in a row; "of Love" is an epithet twice.
constexpr WordList<22> kItemNouns{
    "Blade", "Cutter", "Fork", "Spike", "Trident", "Dagger", "Sword", "Longbow", "Axe", "Warhammer", "Nunchukku",
    "Flame", "Staff",  "Wand", "Shield", "",       "",       "Mantle", "Hat",   "Boots", "Gloves", "Amulet",
};
constexpr WordList<13> kItemEpithets{
    "of Poverty", "of Love", "of War",   "of Destruction", "of Irrigation", "of Appeareance", "of Revelation",
    "of Death",   "of Love", "of Trust", "of Hate",        "of Believe",    "of Attraction",
};
// Kept on purpose: "attack" stands three times, 3 chances in 10.
constexpr WordList<10> kItemBonusKinds{"attack", "hitpoints", "str", "agi", "int",
                                   "endu",   "emp",       "cur", "attack", "attack"};

// The adjective a of 1..100.
std::string adjective(int a) {
    if (a < 1 || a > 100) indexOutside(a, 100);
    return a == 100 ? std::string("Longer") : kItemAdjectives[(a - 1) / 3 + 1];
}

}  // namespace

// ---- The item makers' rules: they draw an item for the hero's level.

std::string randomItemName(const State& s, Random& rng) {
    // From level 91 on the draw can pass the hundredth adjective: the last one
    // stands in for every index past it.
    const int a = std::min(rng.random(range(int64_t{s.hero.level} + 10)) + 1, 100);
    const int n = rng.random(22) + 1;
    const int f = rng.random(13) + 1;
    return adjective(a) + " " + kItemNouns[n] + " " + kItemEpithets[f];
}

std::string randomBonusType(Random& rng) { return kItemBonusKinds[rng.random(10) + 1]; }

int32_t randomBonus(const State& s, Random& rng, std::string_view type) {
    const int64_t level = s.hero.level;
    if (type == "attack") return rng.random(range(level * 200));
    if (type == "hitpoints") return rng.random(range(level * 1000));
    return rng.random(range(level * 10));
}

RandomItem makeRandomItem(const State& s, Random& rng) {
    RandomItem item;
    item.name = randomItemName(s, rng);
    item.inUse = false;
    item.bonusType = randomBonusType(rng);
    item.bonus = randomBonus(s, rng, item.bonusType);
    return item;
}

// Kept on purpose: "attack" and "hitpoints" change damage and maximum hit
// points, which the hub derives anew, so those bonuses vanish at the next
// visit to the hub while taking the item off still subtracts them.
void applyBonus(State& s, std::string_view kind, int32_t amount, int sign) {
    int32_t* field = kind == "attack"      ? &s.hero.damage
                     : kind == "hitpoints" ? &s.hero.maxHp
                     : kind == "str"       ? &s.hero.strength
                     : kind == "agi"       ? &s.hero.agility
                     : kind == "endu"      ? &s.hero.endurance
                     : kind == "int"       ? &s.hero.intelligence
                     : kind == "emp"       ? &s.hero.empathy
                     : kind == "cur"       ? &s.hero.curiosity
                                           : nullptr;
    if (!field) return;
    *field = sign > 0 ? w32::add(*field, amount) : w32::sub(*field, amount);
}

// Kept on purpose: the texts keep their two blanks after "bonus".
std::string bonusText(std::string_view kind) {
    if (kind == "attack") return " bonus  to your overall damage!";
    if (kind == "hitpoints") return " bonus  to your overall hitpoints!";
    if (kind == "str") return " bonus  to your strength!";
    if (kind == "agi") return " bonus  to your agility!";
    if (kind == "endu") return " bonus  to your endurance!";
    if (kind == "int") return " bonus  to your intelligence!";
    if (kind == "emp") return " bonus  to your empathy!";
    if (kind == "cur") return " bonus  to your curiosity!";
    return " bonus!";
}

}  // namespace mv
