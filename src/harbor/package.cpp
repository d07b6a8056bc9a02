// The package file: a count of records, then the records, each a number, a
// length and that many bytes of text. The game writes 23; a reader takes
// the first 23 by their position and reads past the rest.
//
// A package comes from another player: every length is checked against the
// bytes that remain before anything is taken, nothing is allocated for what
// the file merely claims, and the file is read whole into a fresh parcel
// before the game sees any of it.
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "ground/records.h"
#include "harbor/harbor.h"

namespace mv {

namespace {

// Calls the visitor once per record, in the order of the file.
template <class P, class V>
void visitRecords(P& p, V& v) {
    v.integer(p.usesLeft);        // 1
    v.integer(p.usedByGame1);
    v.integer(p.usedByGame2);
    v.integer(p.jewels);
    v.integer(p.gold);          // 5
    v.text(p.armour);
    v.integer(p.armourDefence);
    v.text(p.weapon);
    v.integer(p.weaponDamage);
    v.number(p.leadership.command);           // 10
    v.number(p.leadership.ground);
    v.number(p.leadership.range);
    v.number(p.leadership.cavalry);
    v.number(p.leadership.air);
    v.text(p.clothing);         // 15
    v.text(p.item);
    v.integer(p.itemBonus);
    v.text(p.itemBonusKind);
    v.integer(p.petDamage);
    v.text(p.petName);          // 20
    v.text(p.petRace);
    v.integer(p.check1);
    v.integer(p.check2);        // 23
}

struct Writer {
    RecordWriter w{kPackageRecords};
    void integer(int32_t v) { w.next(std::to_string(v)); }
    void number(double v) { w.next(numberText(v)); }
    void text(const Text<255>& t) { w.next(t.str()); }
};


struct Reader {
    const std::string_view* records;
    int n = 0;
    std::string error;
    std::string_view next() { return records[n++]; }
    void integer(int32_t& v) {
        if (!parseRecordInteger(next(), v) && error.empty())
            error = "record " + std::to_string(n) + " holds no whole number of 32 bits";
    }
    void number(double& v) {
        if (!parseRecordNumber(next(), v) && error.empty()) error = "record " + std::to_string(n) + " holds no finite number";
    }
    void text(Text<255>& t) { t = next(); }
};

}  // namespace

std::string numberText(double v) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    if (ec != std::errc{}) return "0";  // cannot happen: 15 digits and an exponent fit
    return std::string(buf, end);
}

Package packageOf(const State& s) { return s.package; }

void putPackage(State& s, const Package& p) { s.package = p; }

void clearPackage(State& s) { putPackage(s, Package{}); }

std::string encodePackage(const Package& p) {
    Writer w;
    visitRecords(p, w);
    return std::move(w.w).finish();
}

std::string decodePackage(std::string_view bytes, Package& into) {
    std::string_view records[kPackageRecords];
    if (std::string error = splitRecords(bytes, records, true); !error.empty()) return error;
    Package p;
    Reader r{records, 0, {}};
    visitRecords(p, r);
    if (!r.error.empty()) return r.error;
    // The game never packs a debt: the grant would take it from the hero.
    if (p.jewels < 0) return "it holds " + std::to_string(p.jewels) + " jewels";
    if (p.gold < 0) return "it holds " + std::to_string(p.gold) + " gold";
    // Nor anything below 0 that the hero would take on: no item, pet,
    // weapon or armour of the game has one.
    const std::pair<const char*, int32_t> never[] = {{"an item bonus of ", p.itemBonus},
                                                     {"a pet damage of ", p.petDamage},
                                                     {"a weapon damage of ", p.weaponDamage},
                                                     {"an armour defence of ", p.armourDefence}};
    for (auto [what, v] : never)
        if (v < 0) return "it holds " + std::string(what) + std::to_string(v);
    into = std::move(p);
    return {};
}

}  // namespace mv
