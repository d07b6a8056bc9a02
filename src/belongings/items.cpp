#include <algorithm>

#include "belongings/belongings.h"

namespace mv {

namespace {

// A draw range formed in 64 bits and kept within what a draw can take.
int32_t range(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX)); }

}  // namespace

void fillItemTables(State& s) {
    // Kept on purpose: the adjectives come in runs of three, "Pathetic" and
    // "Metal" twice each and "Longer" once at the end, spelling and all.
    static constexpr const char* kAdjectives[] = {
        "Rusty",   "Common",      "Used",   "Blinky",         "Small",   "Impressing", "Damaging",
        "Funny",   "Stronger",    "Devalued", "Bigger",       "Agressive", "Cutting",  "Improved",
        "Super",   "Indistructible", "Feared", "Psyonic",     "Energetic", "Metal",    "Magic",
        "Devastating", "Pathetic", "Infamous", "Pathetic",    "Golden",  "Metal",      "Obsidian",
        "Ultimate", "Epic",       "Unworthy", "Valuable",     "Depressing",
    };
    int i = 1;
    for (const char* a : kAdjectives)
        for (int k = 0; k < 3; ++k) s.words.itemAdjectives[i++] = a;
    s.words.itemAdjectives[100] = "Longer";
    // Kept on purpose: nouns 16 and 17 are empty, so 2 names in 22 have no
    // noun and two blanks in a row; "of Love" is a suffix twice.
    static constexpr const char* kNouns[22] = {
        "Blade", "Cutter", "Fork", "Spike", "Trident", "Dagger", "Sword", "Longbow", "Axe", "Warhammer", "Nunchukku",
        "Flame", "Staff",  "Wand", "Shield", "",       "",       "Mantle", "Hat",   "Boots", "Gloves", "Amulet",
    };
    for (int k = 1; k <= 22; ++k) s.words.itemNouns[k] = kNouns[k - 1];
    static constexpr const char* kSuffixes[13] = {
        "of Poverty", "of Love", "of War",   "of Destruction", "of Irrigation", "of Appeareance", "of Revelation",
        "of Death",   "of Love", "of Trust", "of Hate",        "of Believe",    "of Attraction",
    };
    for (int k = 1; k <= 13; ++k) s.words.itemEpithets[k] = kSuffixes[k - 1];
    // Kept on purpose: "attack" stands three times, 3 chances in 10.
    static constexpr const char* kTypes[10] = {"attack", "hitpoints", "str", "agi", "int",
                                               "endu",   "emp",       "cur", "attack", "attack"};
    for (int k = 1; k <= 10; ++k) s.words.itemBonusKinds[k] = kTypes[k - 1];
}

std::string randomItemName(Game& g) {
    const State& s = g.st;
    // From level 91 on the draw can pass the hundredth adjective: the last one
    // stands in for every index past it.
    const int a = std::min(g.random(range(int64_t{s.hero.level} + 10)) + 1, 100);
    const int n = g.random(22) + 1;
    const int f = g.random(13) + 1;
    return s.words.itemAdjectives[a] + " " + s.words.itemNouns[n] + " " + s.words.itemEpithets[f];
}

std::string randomBonusType(Game& g) { return g.st.words.itemBonusKinds[g.random(10) + 1]; }

int32_t randomBonus(Game& g, std::string_view type) {
    const int64_t level = g.st.hero.level;
    if (type == "attack") return g.random(range(level * 200));
    if (type == "hitpoints") return g.random(range(level * 1000));
    return g.random(range(level * 10));
}

RandomItem makeRandomItem(Game& g) {
    RandomItem item;
    item.name = randomItemName(g);
    item.inUse = false;
    item.bonusType = randomBonusType(g);
    item.bonus = randomBonus(g, item.bonusType);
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
