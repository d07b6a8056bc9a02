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
    v.integer(p.IMPNUMBER);        // 1
    v.integer(p.IMPID1);
    v.integer(p.IMPID2);
    v.integer(p.IMPJEWELS);
    v.integer(p.IMPGOLD);          // 5
    v.text(p.IMPARMOR);
    v.integer(p.IMPARMORDEF);
    v.text(p.IMPWEAPON);
    v.integer(p.IMPWEAPONDAMAGE);
    v.number(p.IMPLEAD);           // 10
    v.number(p.IMPGROUND);
    v.number(p.IMPRANGE);
    v.number(p.IMPMOUNT);
    v.number(p.IMPAIR);
    v.text(p.IMPCLOTHING);         // 15
    v.text(p.IMPITEMNAME);
    v.integer(p.IMPITEMBONUS);
    v.text(p.IMPITEMBONUSTYPE);
    v.integer(p.IMPPETDAMAGE);
    v.text(p.IMPPETNAME);          // 20
    v.text(p.IMPPETRACE);
    v.integer(p.IMPCHECK1);
    v.integer(p.IMPCHECK2);        // 23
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

Parcel packageOf(const State& s) {
    Parcel p;
    p.IMPNUMBER = s.IMPNUMBER; p.IMPID1 = s.IMPID1; p.IMPID2 = s.IMPID2;
    p.IMPJEWELS = s.IMPJEWELS; p.IMPGOLD = s.IMPGOLD;
    p.IMPARMOR = s.IMPARMOR; p.IMPARMORDEF = s.IMPARMORDEF;
    p.IMPWEAPON = s.IMPWEAPON; p.IMPWEAPONDAMAGE = s.IMPWEAPONDAMAGE;
    p.IMPLEAD = s.IMPLEAD; p.IMPGROUND = s.IMPGROUND; p.IMPRANGE = s.IMPRANGE; p.IMPMOUNT = s.IMPMOUNT;
    p.IMPAIR = s.IMPAIR;
    p.IMPCLOTHING = s.IMPCLOTHING;
    p.IMPITEMNAME = s.IMPITEMNAME; p.IMPITEMBONUS = s.IMPITEMBONUS; p.IMPITEMBONUSTYPE = s.IMPITEMBONUSTYPE;
    p.IMPPETDAMAGE = s.IMPPETDAMAGE; p.IMPPETNAME = s.IMPPETNAME; p.IMPPETRACE = s.IMPPETRACE;
    p.IMPCHECK1 = s.IMPCHECK1; p.IMPCHECK2 = s.IMPCHECK2;
    return p;
}

void putPackage(State& s, const Parcel& p) {
    s.IMPNUMBER = p.IMPNUMBER; s.IMPID1 = p.IMPID1; s.IMPID2 = p.IMPID2;
    s.IMPJEWELS = p.IMPJEWELS; s.IMPGOLD = p.IMPGOLD;
    s.IMPARMOR = p.IMPARMOR; s.IMPARMORDEF = p.IMPARMORDEF;
    s.IMPWEAPON = p.IMPWEAPON; s.IMPWEAPONDAMAGE = p.IMPWEAPONDAMAGE;
    s.IMPLEAD = p.IMPLEAD; s.IMPGROUND = p.IMPGROUND; s.IMPRANGE = p.IMPRANGE; s.IMPMOUNT = p.IMPMOUNT;
    s.IMPAIR = p.IMPAIR;
    s.IMPCLOTHING = p.IMPCLOTHING;
    s.IMPITEMNAME = p.IMPITEMNAME; s.IMPITEMBONUS = p.IMPITEMBONUS; s.IMPITEMBONUSTYPE = p.IMPITEMBONUSTYPE;
    s.IMPPETDAMAGE = p.IMPPETDAMAGE; s.IMPPETNAME = p.IMPPETNAME; s.IMPPETRACE = p.IMPPETRACE;
    s.IMPCHECK1 = p.IMPCHECK1; s.IMPCHECK2 = p.IMPCHECK2;
}

void clearPackage(State& s) { putPackage(s, Parcel{}); }

std::string encodePackage(const Parcel& p) {
    Writer w;
    visitRecords(p, w);
    return std::move(w.w.out);
}

std::string decodePackage(std::string_view bytes, Parcel& into) {
    std::string_view records[kPackageRecords];
    if (std::string error = splitRecords(bytes, records, true); !error.empty()) return error;
    Parcel p;
    Reader r{records, 0, {}};
    visitRecords(p, r);
    if (!r.error.empty()) return r.error;
    // The game never packs a debt: the grant would take it from the hero.
    if (p.IMPJEWELS < 0) return "it holds " + std::to_string(p.IMPJEWELS) + " jewels";
    if (p.IMPGOLD < 0) return "it holds " + std::to_string(p.IMPGOLD) + " gold";
    // Nor anything below 0 that the hero would take on: no item, pet,
    // weapon or armour of the game has one.
    const std::pair<const char*, int32_t> never[] = {{"an item bonus of ", p.IMPITEMBONUS},
                                                     {"a pet damage of ", p.IMPPETDAMAGE},
                                                     {"a weapon damage of ", p.IMPWEAPONDAMAGE},
                                                     {"an armour defence of ", p.IMPARMORDEF}};
    for (auto [what, v] : never)
        if (v < 0) return "it holds " + std::string(what) + std::to_string(v);
    into = std::move(p);
    return {};
}

}  // namespace mv
