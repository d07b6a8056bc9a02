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
    void operator()(const char* name, const std::string& t) { one(name, 0, t); }
    template <typename T, int N>
    void operator()(const char* name, const Arr<T, N>& a) {
        for (int i = 1; i <= N; ++i) {
            if constexpr (std::is_same_v<T, std::string>) one(name, i, a[i]);
            else one(name, i, a[i].str());
        }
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
    T(NAME1) T(NAME2) T(RACE) T(BACKGROUND) T(CHAR) T(STYLE) T(OWNAT) T(WEAPON) T(CLOTHING) T(ARMOR)
    T(ITEMNAME) T(ITEMBONUSTYPE) T(NEWITEM) T(NEWITEMBONUSTYPE) T(POTION) T(HERB) T(HERBBONUSTYPE) T(HERBBAG)
    T(HERBBONUSTYPEBAG) T(NEWWEAPON) T(SKILL) T(SKILLTYPE) T(SKILLATT) T(NEWSKILLTYPE) T(SPELL) T(PETNAME)
    T(PETRACE) T(FOOD) T(FOODNAME1) T(FOODNAME2) T(PETREACTION)
    // Quests, fights and the dungeon.
    T(QUEST1) T(QUEST2) T(QUEST3) T(QUEST1TYPE) T(QUEST2TYPE) T(QUEST3TYPE) T(ENEMY1) T(ENEMY2) T(ENEMY3)
    T(QUESTNAME1) T(QUESTNAME2) T(QUESTNAME3) T(QUESTTYPE) T(ENEMYNAME1) T(ENEMYNAME2) T(ENEMYBACK)
    T(BOSSNAME) T(BOSSSKILL) T(BOSSNAME1) T(BOSSNAME2) T(BOSSNAME3) T(BOSSSKILL1) T(BOSSSKILL2)
    // The realm, the army and the cities.
    T(CASTLE1) T(CASTLE2) T(CASTLE3) T(CASTLE4) T(CASTLE5) T(CASTLE6) T(CASTLE7)
    T(CASTLENAME1) T(CASTLENAME2) T(CASTLENAME3)
    T(UNITNAME1) T(UNITNAME2) T(UNITNAME3) T(UNITNAME4)
    T(GROUNDUNIT1) T(GROUNDUNIT2) T(RANGEUNIT1) T(RANGEUNIT2) T(MOUNTUNIT1) T(FLYUNIT1) T(FLYUNIT2)
    T(ENUNITNAME1) T(ENUNITNAME2) T(ENUNITNAME3) T(ENUNITNAME4) T(CITYNAME) T(CITYDESCRIPTION)
    // The shop, packages and the item words.
    T(SHOPITEM) T(SHOPITEMBONUSTYPE)
    T(IMPARMOR) T(IMPWEAPON) T(IMPCLOTHING) T(IMPITEMNAME) T(IMPITEMBONUSTYPE) T(IMPPETNAME) T(IMPPETRACE)
    T(ADJECTIVE) T(RANDOMNAME1) T(RANDOMNAME2) T(RANDOMTYPE)
    // The second hero.
    T(NAME12) T(NAME22) T(RACE2) T(BACKGROUND2) T(STYLE2) T(CHAR2) T(OWNAT2) T(WEAPON2) T(CLOTHING2) T(ARMOR2)
    T(ITEMNAME2) T(ITEMBONUSTYPE2) T(POTION2) T(SKILL2) T(SKILLTYPE2) T(SKILLATT2) T(PETNAME2)
    T(UNITNAME12) T(UNITNAME22) T(UNITNAME32) T(UNITNAME42)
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
    within(out, "INDEX3", s.INDEX3, 1, 11);
    within(out, "INDEX4", s.INDEX4, 1, 11);
    within(out, "STADT", s.STADT, 0, 20);
    within(out, "SEKMIN", s.SEKMIN, 0, 59);
    within(out, "QUEST", s.QUEST, 0, 1);
    within(out, "QUESTACTIVE", s.QUESTACTIVE, 0, 3);
    within(out, "TRAVELING", s.TRAVELING, 0, 1);
    within(out, "TRAINING", s.TRAINING, 0, 8);
    within(out, "TURN", s.TURN, 0, 2);
    within(out, "ATTACK", s.ATTACK, 0, 1);
    within(out, "ZUFALL2", s.ZUFALL2, 0, 4);
    within(out, "DUNGLVL", s.DUNGLVL, 0, 10);
    within(out, "ATTACKACTIVE", s.ATTACKACTIVE, 0, 7);
    within(out, "TAX", s.TAX, 0, 3);
    within(out, "POTIONACTIVE", s.POTIONACTIVE, 0, 1);
    within(out, "PET", s.PET, 0, 1);
    if (s.LIGHT && s.DARK) out.push_back({"both kinds of magic chosen", "LIGHT and DARK are both true"});
    // Five digits of 1 to 9 once drawn (a load keeps the running game's).
    if (s.GAMEID != 0) {
        bool digits = s.GAMEID >= 11111 && s.GAMEID <= 99999;
        for (int32_t v = s.GAMEID; digits && v > 0; v /= 10) digits = v % 10 != 0;
        if (!digits) out.push_back({"GAMEID not five digits of 1 to 9", "GAMEID is " + std::to_string(s.GAMEID)});
    }
    // A turn lasts at most 30 seconds, and the clock of a fight against an
    // enemy never runs below 0 (a duel's clock runs on unseen).
    if (s.QUEST == 1) within(out, "SEK", s.SEK, 0, 30);
    // Message boxes close at once here, so no level check stays blocked.
    for (auto [name, b] : {std::pair{"BLOCK", s.BLOCK}, {"BLOCK2", s.BLOCK2}, {"BLOCK3", s.BLOCK3}})
        if (b != 1) out.push_back({"a level check left blocked", std::string(name) + " is " + std::to_string(b)});

    // Money and stocks: every rule that spends them checks first. (Jewels are
    // not among them: a folk below 0 pays a negative tax.)
    notBelow(out, "GOLD below 0", "GOLD", s.GOLD, 0);
    for (auto [name, v] : {std::pair{"LHEALTH", s.LHEALTH}, {"MHEALTH", s.MHEALTH}, {"GHEALTH", s.GHEALTH},
                           {"IRONORE", s.IRONORE}, {"COAL", s.COAL}, {"GEMPOWDER", s.GEMPOWDER},
                           {"IRONS", s.IRONS}, {"STEEL", s.STEEL}, {"GEMS", s.GEMS}, {"PICKAXE", s.PICKAXE},
                           {"SHOVEL", s.SHOVEL}, {"DRILL", s.DRILL}})
        notBelow(out, "a stock below 0", name, v, 0);

    // The herb bag and the potion belt keep their filled slots in front.
    slotList(out, "the herb bag", s.HERBBAG, s.INDEX3, 10, [](const auto& t) { return t.str() != kEmptySlot; });
    // A potion may be bottled under any name, an empty one too; a belt slot
    // nothing was ever put into is empty before the first hero.
    slotList(
        out, "the potion belt", s.POTION, s.INDEX4, 10, [](const auto& t) { return t.str() != kEmptySlot; },
        [](const auto& t) { return t.str() == kEmptySlot || t.empty(); });

    if (!hero) return;
    // From the first generated or loaded hero on.
    // The bag takes items while INDEX < 9 and the bag-full choice sets it to
    // 9, so it never passes 9 (though it has ten slots).
    within(out, "INDEX", s.INDEX, 1, 9);
    within(out, "INDEX5", s.INDEX5, 1, 10);
    within(out, "INDEX6", s.INDEX6, 1, 11);
    within(out, "CHECKZEIGER", s.CHECKZEIGER, 1, 100);
    notBelow(out, "LEVEL below 1", "LEVEL", s.LEVEL, 1);
    notBelow(out, "BASELVL below 1", "BASELVL", s.BASELVL, 1);
    notBelow(out, "a craft level below 1", "MININGLVL", s.MININGLVL, 1);
    notBelow(out, "a craft level below 1", "HERBOLOGY", s.HERBOLOGY, 1);
    notBelow(out, "EXP below 0", "EXP", s.EXP, 0);
    // EXPNEED may fall below 0: training lowers it every second, also while
    // the level watcher waits for its box to close.
    notBelow(out, "ENERGY below 0", "ENERGY", s.ENERGY, 0);
    for (auto [name, v] : {std::pair{"STR", s.STR}, {"INT", s.INT}, {"AGI", s.AGI}, {"WIS", s.WIS}, {"CUR", s.CUR},
                           {"EMP", s.EMP}, {"ENDU", s.ENDU}, {"TEMP", s.TEMP}})
        notBelow(out, "an attribute below 0", name, v, 0);
    within(out, "AUSWEICHEN", s.AUSWEICHEN, 0, 40);

    // The bag fills slots 1 to 8 from the front; slots 9 and 10 take an item
    // only in the bag-full choice and are never emptied again, so an empty
    // one still has the bonus 0 it started with.
    slotList(out, "the bag", s.ITEMNAME, s.INDEX, 8, [](const auto& t) { return !emptyBagSlot(t.str()); });
    for (int i = 9; i <= 10; ++i)
        if (emptyBagSlot(s.ITEMNAME[i]) && s.ITEMBONUS[i] != 0)
            out.push_back({"an empty bag slot keeps a bonus",
                           "slot " + std::to_string(i) + " is empty with bonus " + std::to_string(s.ITEMBONUS[i])});
    slotList(out, "skills", s.SKILL, s.INDEX6, 10, [](const auto& t) { return t.str() != kNoSkill; });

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
    if (ui.timerEnabled(timers.walkFinds) && s.TRAVELING != 1)
        out.push_back({"items found off a walk", std::string(timers.walkFinds) + " runs with TRAVELING " + std::to_string(s.TRAVELING)});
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
