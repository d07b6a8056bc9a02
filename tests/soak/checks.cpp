// The rules the soak checks after every step: ranges of the counters, money
// and stocks that never go below zero, slot lists in step with their
// counters, texts that are UTF-8, and a window whose shown controls all lie
// inside it.
#include <array>
#include <cstdio>
#include <string>
#include <type_traits>

#include "screens/screens.h"
#include "screens/controls.h"
#include "soak/soak.h"

namespace mv::soak {

Utf8 checkUtf8(std::string_view t) {
    bool cut = false;
    const size_t n = t.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // How many bytes follow the first, and the range of the second
        // (narrower where a shorter form or a surrogate would result).
        int need = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) need = 1;
        else if (c == 0xE0) need = 2, lo = 0xA0;
        else if (c >= 0xE1 && c <= 0xEC) need = 2;
        else if (c == 0xED) need = 2, hi = 0x9F;
        else if (c == 0xEE || c == 0xEF) need = 2;
        else if (c == 0xF0) need = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) need = 3;
        else if (c == 0xF4) need = 3, hi = 0x8F;
        else return Utf8::Invalid;  // a stray continuation byte, or a byte no character starts with
        size_t j = i + 1;
        int got = 0;
        while (got < need && j < n) {
            const auto d = static_cast<unsigned char>(t[j]);
            if (d < (got == 0 ? lo : 0x80) || d > (got == 0 ? hi : 0xBF)) break;
            ++got;
            ++j;
        }
        // A character that stops early is cut; a wrong byte after it is
        // then seen as a stray continuation on the next turn.
        if (got < need) cut = true;
        i = j;
    }
    return cut ? Utf8::CutCharacter : Utf8::Valid;
}

namespace {

constexpr int kWidth = kWindowWidth, kHeight = kWindowHeight;
constexpr const char* kCutKind = "a character cut in half";
constexpr const char* kNotUtf8Kind = "a text that is not UTF-8";

// Faults being mended now. Take a line out once its fault is mended: from
// then on the soak fails on it like on any other.
struct Known {
    const char* kind;
    const char* fault;
};
// None today.
constexpr std::array<Known, 0> kKnown{};

std::string shortText(std::string_view t) {
    std::string s;
    for (unsigned char c : t.substr(0, 60)) {
        if (c >= 0x20 && c < 0x7F) s += static_cast<char>(c);
        else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            s += b;
        }
    }
    if (t.size() > 60) s += "...";
    return s;
}

void text(std::vector<Violation>& out, const std::string& place, const std::string& where, std::string_view t) {
    switch (checkUtf8(t)) {
    case Utf8::Valid: return;
    case Utf8::CutCharacter: out.push_back({kCutKind, where + " = \"" + shortText(t) + "\"", place}); return;
    case Utf8::Invalid: out.push_back({kNotUtf8Kind, where + " = \"" + shortText(t) + "\"", place}); return;
    }
}

// Every text of the state, by name.
class Texts {
public:
    explicit Texts(std::vector<Violation>& out) : out_(out) {}
    template <std::size_t N>
    void operator()(const char* name, const Text<N>& t) { one(name, 0, t.str()); }
    template <typename T, int N>
    void operator()(const char* name, const Arr<T, N>& a) {
        for (int i = 1; i <= N; ++i) one(name, i, a[i].str());
    }

private:
    void one(const char* name, int i, std::string_view t) {
        if (checkUtf8(t) == Utf8::Valid) return;  // the common case builds no name
        text(out_, name, i ? std::string(name) + "[" + std::to_string(i) + "]" : std::string(name), t);
    }
    std::vector<Violation>& out_;
};

void stateTexts(const State& s, std::vector<Violation>& out) {
    Texts v(out);
#define T(f) v(#f, s.f);
    // Identity, equipment, the bag, potions, herbs, skills and the pet.
    T(hero.firstName) T(hero.lastName) T(hero.race) T(hero.background) T(hero.temper) T(hero.fightingStyle) T(hero.customAttributeName) T(hero.weapon) T(hero.clothing) T(hero.armour)
    T(hero.bag.item) T(hero.bag.bonusKind) T(foundItem) T(foundItemBonusKind) T(hero.belt.potion) T(herbs.bag)
    T(herbs.bagBonus) T(forge.weaponName) T(hero.skills.name) T(hero.skills.kind) T(hero.skills.attitude) T(magic.newSkillKind) T(hero.petName)
    T(petRace) T(petShop.food)
    // Quests, fights and the dungeon.
    T(quests.offer[1].title) T(quests.offer[2].title) T(quests.offer[3].title) T(quests.offer[1].kind) T(quests.offer[2].kind) T(quests.offer[3].kind) T(quests.offer[1].enemy) T(quests.offer[2].enemy) T(quests.offer[3].enemy)
    T(dungeon.bossName) T(dungeon.bossSkill)
    // The realm, the army and the cities.
    T(realm.castle[1].name) T(realm.castle[2].name) T(realm.castle[3].name) T(realm.castle[4].name) T(realm.castle[5].name) T(realm.castle[6].name) T(realm.castle[7].name)
    T(hero.army[1].name) T(hero.army[2].name) T(hero.army[3].name) T(hero.army[4].name)
    T(battle.enemy[1].name) T(battle.enemy[2].name) T(battle.enemy[3].name) T(battle.enemy[4].name)
    // The shop and packages.
    T(shop.offer) T(shop.offerBonusKind)
    T(package.armour) T(package.weapon) T(package.clothing) T(package.item) T(package.itemBonusKind) T(package.petName) T(package.petRace)
    // The second hero.
    T(secondHero.firstName) T(secondHero.lastName) T(secondHero.race) T(secondHero.background) T(secondHero.fightingStyle) T(secondHero.temper) T(secondHero.customAttributeName) T(secondHero.weapon) T(secondHero.clothing) T(secondHero.armour)
    T(secondHero.bag.item) T(secondHero.bag.bonusKind) T(secondHero.belt.potion) T(secondHero.skills.name) T(secondHero.skills.kind) T(secondHero.skills.attitude) T(secondHero.petName)
    T(secondHero.army[1].name) T(secondHero.army[2].name) T(secondHero.army[3].name) T(secondHero.army[4].name)
#undef T
}

void within(std::vector<Violation>& out, const char* name, int32_t v, int32_t lo, int32_t hi) {
    if (v >= lo && v <= hi) return;
    out.push_back({std::string(name) + " outside " + std::to_string(lo) + ".." + std::to_string(hi),
                   std::string(name) + " is " + std::to_string(v)});
}

void notBelow(std::vector<Violation>& out, const char* kind, const char* name, int32_t v, int32_t lo) {
    if (v >= lo) return;
    out.push_back({kind, std::string(name) + " is " + std::to_string(v)});
}

bool emptyBagSlot(const std::string& name) {
    return name == kEmptySlot || name.find_first_not_of(' ') == std::string::npos;
}

// A slot list keeps its filled slots at 1 .. counter - 1 and free ones
// after them, up to last. `free` tells a free slot where it is more than
// one that is not filled.
template <typename T, int N, typename Filled, typename Free>
void slotList(std::vector<Violation>& out, const char* list, const Arr<T, N>& slots, int32_t counter, int last,
              Filled filled, Free free) {
    for (int i = 1; i <= last; ++i) {
        if (i < counter ? filled(slots[i]) : free(slots[i])) continue;
        out.push_back({std::string(list) + ": slots out of step with the counter",
                       "slot " + std::to_string(i) + " holds \"" + shortText(slots[i]) + "\" with the counter at " +
                           std::to_string(counter)});
        return;
    }
}

template <typename T, int N, typename Filled>
void slotList(std::vector<Violation>& out, const char* list, const Arr<T, N>& slots, int32_t counter, int last,
              Filled filled) {
    slotList(out, list, slots, counter, last, filled, [&filled](const T& t) { return !filled(t); });
}

}  // namespace

const char* knownFault(std::string_view kind) {
    for (const auto& k : kKnown)
        if (kind == k.kind) return k.fault;
    return nullptr;
}

void checkState(const State& s, bool hero, std::vector<Violation>& out) {
    // Counters that exist from the start of the program.
    within(out, "herbs.nextSlot", s.herbs.nextSlot, 1, 11);
    within(out, "hero.belt.nextSlot", s.hero.belt.nextSlot, 1, 11);
    within(out, "city", s.city, 0, 20);
    within(out, "countdown.seconds", s.countdown.seconds, 0, 59);
    within(out, "quests.current", s.quests.current, 0, 3);
    within(out, "training.attribute", s.training.attribute, 0, 8);
    within(out, "fight.turn", s.fight.turn, 0, 2);
    within(out, "dungeon.layer", s.dungeon.layer, 0, 10);
    within(out, "battle.castle", s.battle.castle, 0, 7);
    within(out, "realm.taxRate", s.realm.taxRate, 0, 3);
    within(out, "hero.potionEffect.active", static_cast<int32_t>(s.hero.potionEffect.active), 0, 1);
    if (s.magic.lightChosen && s.magic.darkChosen) out.push_back({"both kinds of magic chosen", "magic.lightChosen and magic.darkChosen are both true"});
    // Five digits of 1 to 9 once drawn (a load keeps the running game's).
    if (s.gameId != 0) {
        bool digits = s.gameId >= 11111 && s.gameId <= 99999;
        for (int32_t v = s.gameId; digits && v > 0; v /= 10) digits = v % 10 != 0;
        if (!digits) out.push_back({"gameId not five digits of 1 to 9", "gameId is " + std::to_string(s.gameId)});
    }
    // A turn lasts at most 30 seconds, and the clock of a fight against an
    // enemy never runs below 0 (a duel's clock runs on unseen).
    if (s.inQuestOrDungeon) within(out, "fight.secondsLeft", s.fight.secondsLeft, 0, 30);
    // Message boxes close at once here, so no level check stays blocked.
    for (auto [name, b] : {std::pair{"levelCheckReady", s.levelCheckReady}, {"miningCheckReady", s.miningCheckReady}, {"herbCheckReady", s.herbCheckReady}})
        if (!b) out.push_back({"a level check left blocked", std::string(name) + " is false"});

    // Money and stocks: every rule that spends them checks first. (Jewels are
    // not among them: a folk below 0 pays a negative tax.)
    notBelow(out, "gold below 0", "gold", s.gold, 0);
    for (auto [name, v] : {std::pair{"hero.healthstones.lesser", s.hero.healthstones.lesser}, {"hero.healthstones.medium", s.hero.healthstones.medium}, {"hero.healthstones.greater", s.hero.healthstones.greater},
                           {"mine.ironOre", s.mine.ironOre}, {"mine.coal", s.mine.coal}, {"mine.gemPowder", s.mine.gemPowder},
                           {"hero.iron", s.hero.iron}, {"hero.steel", s.hero.steel}, {"hero.gems", s.hero.gems}, {"mine.pickaxes", s.mine.pickaxes},
                           {"mine.shovels", s.mine.shovels}, {"mine.drills", s.mine.drills}})
        notBelow(out, "a stock below 0", name, v, 0);

    // The herb bag and the potion belt keep their filled slots in front.
    slotList(out, "the herb bag", s.herbs.bag, s.herbs.nextSlot, 10, [](const auto& t) { return t.str() != kEmptySlot; });
    // A potion may be bottled under any name, an empty one too; a belt slot
    // nothing was ever put into is empty before the first hero.
    slotList(
        out, "the potion belt", s.hero.belt.potion, s.hero.belt.nextSlot, 10, [](const auto& t) { return t.str() != kEmptySlot; },
        [](const auto& t) { return t.str() == kEmptySlot || t.empty(); });

    if (!hero) return;
    // From the first generated or loaded hero on.
    // The bag takes items while hero.bag.nextSlot < 9 and the bag-full choice sets it to
    // 9, so it never passes 9 (though it has ten slots).
    within(out, "hero.bag.nextSlot", s.hero.bag.nextSlot, 1, 9);
    within(out, "hero.skills.activeSlot", s.hero.skills.activeSlot, 1, 10);
    within(out, "hero.skills.nextSlot", s.hero.skills.nextSlot, 1, 11);
    within(out, "usedPackages.next", s.usedPackages.next, 1, 100);
    notBelow(out, "hero.level below 1", "hero.level", s.hero.level, 1);
    notBelow(out, "realm.baseLevel below 1", "realm.baseLevel", s.realm.baseLevel, 1);
    notBelow(out, "a craft level below 1", "mine.level", s.mine.level, 1);
    notBelow(out, "a craft level below 1", "herbs.level", s.herbs.level, 1);
    notBelow(out, "hero.exp below 0", "hero.exp", s.hero.exp, 0);
    // hero.expNeeded may fall below 0: training lowers it every second, also while
    // the level watcher waits for its box to close.
    notBelow(out, "hero.maxEnergy below 0", "hero.maxEnergy", s.hero.maxEnergy, 0);
    for (auto [name, v] : {std::pair{"hero.strength", s.hero.strength}, {"hero.intelligence", s.hero.intelligence}, {"hero.agility", s.hero.agility}, {"hero.wisdom", s.hero.wisdom}, {"hero.curiosity", s.hero.curiosity},
                           {"hero.empathy", s.hero.empathy}, {"hero.endurance", s.hero.endurance}, {"hero.customAttribute", s.hero.customAttribute}})
        notBelow(out, "an attribute below 0", name, v, 0);
    within(out, "hero.dodgeChance", s.hero.dodgeChance, 0, 40);

    // The bag fills slots 1 to 8 from the front; slots 9 and 10 take an item
    // only in the bag-full choice and are never emptied again, so an empty
    // one still has the bonus 0 it started with.
    slotList(out, "the bag", s.hero.bag.item, s.hero.bag.nextSlot, 8, [](const auto& t) { return !emptyBagSlot(t.str()); });
    for (int i = 9; i <= 10; ++i)
        if (emptyBagSlot(s.hero.bag.item[i]) && s.hero.bag.bonus[i] != 0)
            out.push_back({"an empty bag slot keeps a bonus",
                           "slot " + std::to_string(i) + " is empty with bonus " + std::to_string(s.hero.bag.bonus[i])});
    slotList(out, "skills", s.hero.skills.name, s.hero.skills.nextSlot, 10, [](const auto& t) { return t.str() != kNoSkill; });

    stateTexts(s, out);
}

void checkClocks(const Window& ui, const State& s, std::vector<Violation>& out) {
    std::string running;
    for (const char* clock : {timers.journey, timers.quest, timers.training})
        if (ui.timerEnabled(clock)) {
            running += running.empty() ? clock : std::string(" and ") + clock;
            if (!ui.shown(travel.timeRemaining))
                out.push_back({"a countdown runs unseen", std::string(clock) + " runs with the countdown hidden"});
        }
    if (running.find(" and ") != std::string::npos)
        out.push_back({"two countdowns run together", running + " run at once"});
    if (ui.timerEnabled(timers.walkFinds) && !s.walking)
        out.push_back({"items found off a walk", std::string(timers.walkFinds) + " runs while the hero does not walk"});
}

void checkWindow(const Window& ui, bool texts, std::vector<Violation>& out) {
    if (ui.width() != kWidth || ui.height() != kHeight)
        out.push_back({"the window is not 800 x 600",
                       "it is " + std::to_string(ui.width()) + " x " + std::to_string(ui.height())});
    for (ControlId i = 0; i < ui.count(); ++i) {
        const ControlState& c = ui.control(i);
        const ControlSpec& spec = *c.spec;
        const std::string_view name = spec.name;
        if (texts) {  // names are made only for a text that fails
            if (checkUtf8(c.caption) != Utf8::Valid)
                text(out, std::string(name) + " caption", std::string(name) + " caption", c.caption);
            for (size_t k = 0; k < c.lines.size(); ++k)
                if (checkUtf8(c.lines[k]) != Utf8::Valid)
                    text(out, std::string(name) + " lines", std::string(name) + " line " + std::to_string(k), c.lines[k]);
        }
        if (c.selected < -1 || c.selected >= static_cast<int>(c.lines.size()))
            out.push_back({"a selection outside its list", std::string(name) + " selects line " +
                                                               std::to_string(c.selected) + " of " +
                                                               std::to_string(c.lines.size())});
        if (spec.kind == Kind::Timer || !ui.shown(i)) continue;
        // A screen reader says what a picture shows only in its words.
        if (spec.kind == Kind::Picture && c.description.empty())
            out.push_back({"a shown picture says nothing to a screen reader", std::string(name) + " showing " + c.picture});

        const auto [left, top] = ui.origin(i);
        // A label of width 0 is as wide as its caption; only where it starts
        // and its line's height are known here.
        const int width = spec.width, height = spec.height > 0 ? spec.height : spec.font.pixelSize;
        // The background picture covers the whole window on purpose.
        if (spec.kind == Kind::Picture && left <= 0 && top <= 0 && left + width >= kWidth && top + height >= kHeight)
            continue;
        if (left < 0 || top < 0 || left + width > kWidth || top + height > kHeight || (width == 0 && left >= kWidth))
            out.push_back({"a shown control outside the window",
                           std::string(name) + " at " + std::to_string(left) + "," + std::to_string(top) + " size " +
                               std::to_string(width) + "x" + std::to_string(height)});
    }
}

}  // namespace mv::soak
