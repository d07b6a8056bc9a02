// The save file's records: how the hero's lasting state is written and read.
#include "ground/saverecords.h"

#include <array>
#include <cstdint>
#include <span>

#include "ground/records.h"

namespace mv {

namespace {

// Calls the visitor once per record an older game wrote, in record order
// 1 .. 547.
template <class S, class V>
void visitRecords(S& s, V& v) {
    // The order of these calls is the file's record order: moving one call moves a record in every
    // file written and read. The reserved calls stand for records 5, 8 and 19.
    v.text(s.hero.firstName); v.text(s.hero.lastName); v.integer(s.hero.strength); v.text(s.hero.race); v.reserved();
    v.text(s.hero.fightingStyle); v.text(s.hero.temper); v.reserved();
    v.integer(s.hero.intelligence); v.integer(s.hero.agility); v.integer(s.hero.wisdom); v.integer(s.hero.curiosity); v.integer(s.hero.empathy);
    v.integer(s.hero.customAttribute); v.integer(s.hero.endurance); v.integer(s.hero.attitude); v.integer(s.hero.defence); v.integer(s.hero.dodgeChance);
    v.reserved();
    v.text(s.hero.customAttributeName); v.integer(s.hero.maxEnergy); v.integer(s.hero.maxHp); v.integer(s.hero.damage); v.integer(s.hero.level);
    v.integer(s.hero.exp); v.integer(s.hero.expNeeded);                               // 26
    // Each array is saved from index 1 to 10, so index 0 of every saved array is never written or
    // read.
    for (int i = 1; i <= 10; ++i) v.text(s.hero.bag.item[i]);                 // 27-36
    // Bag flags go as "-1" or "0", unlike hasPet's "1".
    for (int i = 1; i <= 10; ++i) v.flag(s.hero.bag.inUse[i]);                  // 37-46
    for (int i = 1; i <= 10; ++i) v.integer(s.hero.bag.bonus[i]);             // 47-56
    for (int i = 1; i <= 10; ++i) v.text(s.hero.bag.bonusKind[i]);            // 57-66
    v.integer(s.hero.bag.nextSlot); v.text(s.hero.background);                             // 67-68
    for (int i = 1; i <= 10; ++i) v.text(s.hero.skills.name[i]);                    // 69-78
    for (int i = 1; i <= 10; ++i) v.text(s.hero.skills.kind[i]);                // 79-88
    for (int i = 1; i <= 10; ++i) v.integer(s.hero.skills.damage[i]);           // 89-98
    v.integer(s.mine.ironOre); v.integer(s.mine.coal); v.integer(s.mine.gemPowder);      // 99-101
    v.integer(s.mine.pickaxeSeconds); v.integer(s.mine.shovelSeconds); v.integer(s.mine.drillSeconds);
    v.integer(s.mine.drills); v.integer(s.mine.shovels); v.integer(s.mine.pickaxes);        // 105-107
    v.integer(s.mine.level); v.integer(s.mine.exp); v.integer(s.mine.expNeeded);
    v.integer(s.herbs.expNeeded); v.integer(s.herbs.exp); v.integer(s.herbs.level);  // 111-113
    v.integer(s.hero.weaponDamage); v.integer(s.hero.iron); v.integer(s.forge.ironAdded); v.integer(s.hero.steel);
    v.integer(s.forge.steelAdded); v.integer(s.hero.gems); v.integer(s.forge.gemsAdded);   // 114-120
    v.integer(s.herbs.gatherPower); v.integer(s.herbs.nextSlot);                            // 121-122
    for (int i = 1; i <= 10; ++i) v.text(s.herbs.bag[i]);                  // 123-132
    for (int i = 1; i <= 10; ++i) v.text(s.herbs.bagBonus[i]);         // 133-142
    v.text(s.hero.weapon); v.integer(s.hero.belt.nextSlot);                                // 143-144
    for (int i = 1; i <= 10; ++i) v.text(s.hero.belt.potion[i]);                   // 145-154
    // Nine bonus arrays of ten potions each fill records 155 to 244, one array after another:
    // bonusHp for all ten slots, then bonusDamage, and so on.
    for (auto* a : {&s.hero.belt.bonusHp, &s.hero.belt.bonusDamage, &s.hero.belt.bonusStrength, &s.hero.belt.bonusAgility,
                    &s.hero.belt.bonusIntelligence, &s.hero.belt.bonusWisdom, &s.hero.belt.bonusCuriosity, &s.hero.belt.bonusEndurance,
                    &s.hero.belt.bonusEmpathy})
        for (int i = 1; i <= 10; ++i) v.integer((*a)[i]);                // 155-244
    v.integer(s.hero.petDamage); v.integer(s.petExpBonus); v.text(s.hero.petName); v.integer(s.hero.skills.activeSlot);  // 245-248
    for (int i = 1; i <= 10; ++i) v.integer(s.hero.skills.energyCost[i]);            // 249-258
    for (int i = 1; i <= 10; ++i) v.text(s.hero.skills.attitude[i]);                 // 259-268
    // hasPet is kept as a number; the reader treats any value other than 1 as false.
    v.integer(s.hero.skills.nextSlot); v.integer(s.city); v.integer(s.gold); v.oneOrNot(s.hasPet);  // 269-272
    v.integer(s.hero.healthstones.lesser); v.integer(s.hero.healthstones.medium); v.integer(s.hero.healthstones.greater);     // 273-275
    v.integer(s.hero.army[1].damage); v.integer(s.hero.army[2].damage); v.integer(s.hero.army[3].damage); v.integer(s.hero.army[4].damage);
    v.integer(s.hero.army[1].hp); v.integer(s.hero.army[2].hp); v.integer(s.hero.army[3].hp); v.integer(s.hero.army[4].hp);
    v.integer(s.hero.army[1].defence); v.integer(s.hero.army[2].defence); v.integer(s.hero.army[3].defence); v.integer(s.hero.army[4].defence);
    v.integer(s.realm.taxRate);                                                     // 288
    v.text(s.hero.army[1].name); v.text(s.hero.army[2].name); v.text(s.hero.army[3].name); v.text(s.hero.army[4].name);
    v.text(s.realm.castle[1].name); v.text(s.realm.castle[2].name); v.text(s.realm.castle[3].name); v.text(s.realm.castle[4].name); v.text(s.realm.castle[5].name);
    v.text(s.realm.castle[6].name); v.text(s.realm.castle[7].name);                                 // 293-299
    v.integer(s.realm.taxMinutes); v.integer(s.realm.taxSeconds);                             // 300-301
    v.integer(s.hero.army[1].count); v.integer(s.hero.army[2].count); v.integer(s.hero.army[3].count); v.integer(s.hero.army[4].count);
    v.integer(s.realm.baseLevel);                                                 // 306
    v.integer(s.realm.castle[1].hostility); v.integer(s.realm.castle[2].hostility); v.integer(s.realm.castle[3].hostility); v.integer(s.realm.castle[4].hostility); v.integer(s.realm.castle[5].hostility);
    v.integer(s.realm.castle[6].hostility); v.integer(s.realm.castle[7].hostility);
    v.integer(s.realm.castle[1].inhabitants); v.integer(s.realm.castle[2].inhabitants); v.integer(s.realm.castle[3].inhabitants); v.integer(s.realm.castle[4].inhabitants); v.integer(s.realm.castle[5].inhabitants);
    v.integer(s.realm.castle[6].inhabitants); v.integer(s.realm.castle[7].inhabitants);                             // 314-320
    v.integer(s.hero.army[1].groupHp); v.integer(s.hero.army[2].groupHp); v.integer(s.hero.army[3].groupHp); v.integer(s.hero.army[4].groupHp);
    v.integer(s.hero.army[1].ready); v.integer(s.hero.army[2].ready); v.integer(s.hero.army[3].ready);
    v.integer(s.hero.army[4].ready);                                           // 325-328
    v.integer(s.realm.healMinutes); v.integer(s.realm.healSeconds); v.integer(s.hero.armourDefence); v.text(s.hero.armour);
    v.text(s.hero.clothing);                                                   // 333
    // Two rows of 100 package checks fill records 334 to 533.
    for (int i = 1; i <= 100; ++i) v.integer(s.usedPackages.check1[i]);          // 334-433
    for (int i = 1; i <= 100; ++i) v.integer(s.usedPackages.check2[i]);          // 434-533
    // This place is written as an empty record numbered 0, and reading skips it unlooked.
    v.blank();                                                            // 534
    v.integer(s.usedPackages.next); v.integer(s.jewels);                        // 535-536
    v.integer(s.hero.potionEffect.bonusHp); v.integer(s.hero.potionEffect.bonusDamage); v.integer(s.hero.potionEffect.bonusStrength); v.integer(s.hero.potionEffect.bonusIntelligence);
    v.integer(s.hero.potionEffect.bonusAgility); v.integer(s.hero.potionEffect.bonusEndurance); v.integer(s.hero.potionEffect.bonusWisdom); v.integer(s.hero.potionEffect.bonusCuriosity);
    v.integer(s.hero.potionEffect.bonusEmpathy);                                                // 537-545
    v.effect(s.hero.potionEffect.active); v.integer(s.potionSeconds);               // 546-547
}

// Calls the visitor once per record after the 547th, in record order.
template <class S, class V>
void visitLaterRecords(S& s, V& v) {
    // Only visitLaterRecords reaches these, and decodeSave visits it only for a file that claims
    // more than 547 records.
    v.integer(s.magic.lightSoulstones); v.integer(s.magic.darkSoulstones);                           // 548-549
    v.integer(s.realm.folk);                                                  // 550
    // The leadership bonuses are fractions, written with recordNumberText so they read back as the
    // same doubles.
    v.number(s.leadership.ground); v.number(s.leadership.range); v.number(s.leadership.cavalry); v.number(s.leadership.air);
    v.number(s.leadership.command);                                              // 551-555
    v.text(s.petRace);                                                    // 556
}

// Writes each visited value as the next record. The writer starts with kRecords as its count, so
// every file it makes claims 556 records, which visitRecords and visitLaterRecords together fill.
// 8192 is only the expected size.
struct Writer {
    RecordWriter w{kRecords, 8192};
    template <std::size_t N> void text(const Text<N>& t) { w.next(t.str()); }
    void integer(int32_t v) { w.next(v); }
    // The two flag forms differ on purpose: flag writes "-1" for true and oneOrNot writes "1",
    // matching what Reader accepts for each.
    void flag(bool f) { w.next(std::string_view(f ? "-1" : "0")); }
    void oneOrNot(bool f) { w.next(int32_t{f ? 1 : 0}); }
    void effect(EffectState e) { w.next(static_cast<int32_t>(e)); }
    void number(double v) { w.next(recordNumberText(v)); }
    // A reserved place holds the text "0", while a blank one is an empty record numbered 0.
    void reserved() { w.next(std::string_view("0")); }
    void blank() { w.blank(); }
};

// Gathers the record texts without their numbers and lengths, for recordTexts. It has no number
// member, because only visitLaterRecords calls one and recordTexts never visits those records.
struct Collector {
    std::vector<std::string> texts;
    template <std::size_t N> void text(const Text<N>& t) { texts.emplace_back(t.str()); }
    void integer(int32_t v) { texts.push_back(std::to_string(v)); }
    void flag(bool f) { texts.emplace_back(f ? "-1" : "0"); }
    void oneOrNot(bool f) { texts.emplace_back(f ? "1" : "0"); }
    void effect(EffectState e) { integer(static_cast<int32_t>(e)); }
    void reserved() { texts.emplace_back("0"); }
    // A blank place yields an empty text, as its record is empty in the file.
    void blank() { texts.emplace_back(); }
};

// Takes the split records in visit order. After next(), n equals the 1-based number of the record
// just taken, which the error texts quote. Only the first error is kept, and later fields are
// still read.
struct Reader {
    std::span<const std::string_view> records;
    int n = 0;
    std::string error;
    // The span holds exactly as many records as the visits take, so n never runs past its end.
    std::string_view next() { return records[static_cast<size_t>(n++)]; }
    template <std::size_t N> void text(Text<N>& t) { t = next(); }
    void integer(int32_t& v) {
        auto t = next();
        // On failure parseRecordInteger leaves v untouched, so the field keeps its earlier value.
        if (!parseRecordInteger(t, v) && error.empty())
            error = "record " + std::to_string(n) + " holds no whole number";
    }
    void flag(bool& f) {
        auto t = next();
        // Only "-1" and "0" are accepted as flags; "1" is refused here.
        if (t == "-1") f = true;
        else if (t == "0") f = false;
        else if (error.empty()) error = "record " + std::to_string(n) + " is neither true nor false";
    }
    // A flag kept as a number: 1 is true, and every other number false, as
    // the game has always read it.
    void oneOrNot(bool& f) {
        int32_t v = 0;
        integer(v);
        f = v == 1;
    }
    // Any number, kept as it is (see EffectState).
    void effect(EffectState& e) {
        int32_t v = 0;
        integer(v);
        e = static_cast<EffectState>(v);
    }
    void number(double& v) {
        if (!parseRecordNumber(next(), v) && error.empty())
            error = "record " + std::to_string(n) + " holds no finite number";
    }
    // reserved and blank skip their record without looking at its text, so any text there is
    // accepted.
    void reserved() { ++n; }
    void blank() { ++n; }
};

std::string outOfRange(const char* what, int32_t v) {
    return std::string(what) + " is " + std::to_string(v) + ", which the game never writes";
}

}  // namespace

std::string encodeSave(const State& s) {
    Writer w;
    // Both visits run on one Writer, so record 548 follows record 547 directly.
    visitRecords(s, w);
    visitLaterRecords(s, w);
    return std::move(w.w).finish();
}

std::vector<std::string> recordTexts(const State& s) {
    Collector c;
    // Room is reserved for all 556, though only visitRecords' 547 texts are collected.
    c.texts.reserve(kRecords);
    visitRecords(s, c);
    return std::move(c.texts);
}

std::string recordsBut(std::string_view file, std::span<const RecordRange> skipped) {
    // A file claiming more than 547 records is cut at 556, any other at 547. A file too short for
    // a count counts as 0.
    const bool later = recordCount(file).value_or(0) > kOlderRecords;
    return recordsBut(file, later ? kRecords : kOlderRecords, skipped);
}

std::string decodeSave(std::string_view bytes, State& into, SaveReading reading) {
    // An older game's file ends after its 547 records; one of ours holds
    // all, and a count between the two is no file any game wrote.
    const int32_t count = recordCount(bytes).value_or(0);
    // With OlderRecordsOnly, only 547 records are read, even from a newer file.
    const bool later = reading == SaveReading::Whole && count > kOlderRecords;
    std::array<std::string_view, kRecords> all;
    // The array has room for the most records; the span takes its first 547, or all 556.
    const std::span<std::string_view> records(all.data(), later ? kRecords : kOlderRecords);
    // walkAll is false, so records past the span are not checked. A Whole reading of a file whose
    // count lies from 548 to 555 asks for 556 records, and splitRecords refuses it as holding too
    // few.
    if (std::string error = splitRecords(bytes, records, false); !error.empty()) return error;
    Reader r{records, 0, {}};
    visitRecords(into, r);
    if (later) visitLaterRecords(into, r);
    if (!r.error.empty()) return r.error;
    // After parsing, the values used as positions are checked: the city from 0 to 20, each next
    // slot from 1 to 11, the active skill from 1 to 10 and the package ring from 1 to 100.
    if (into.city < 0 || into.city > 20) return outOfRange("the city", into.city);
    const std::pair<const char*, int32_t> slots[] = {
        {"the next bag slot", into.hero.bag.nextSlot}, {"the next herb slot", into.herbs.nextSlot},
        {"the next potion slot", into.hero.belt.nextSlot}, {"the next skill slot", into.hero.skills.nextSlot}};
    for (auto [what, v] : slots)
        if (v < 1 || v > 11) return outOfRange(what, v);
    if (into.hero.skills.activeSlot < 1 || into.hero.skills.activeSlot > 10) return outOfRange("the skill in use", into.hero.skills.activeSlot);
    if (into.usedPackages.next < 1 || into.usedPackages.next > 100) return outOfRange("the package ring position", into.usedPackages.next);
    return {};
}

}  // namespace mv
