// The save file's records: how the hero's lasting state is written and read.
#include "ground/saverecords.h"

#include <array>
#include <span>

#include "ground/records.h"

namespace mv {

namespace {

// Calls the visitor once per record an older game wrote, in record order
// 1 .. 547.
template <class S, class V>
void visitRecords(S& s, V& v) {
    v.text(s.NAME1); v.text(s.NAME2); v.integer(s.STR); v.text(s.RACE); v.reserved();
    v.text(s.STYLE); v.text(s.CHAR); v.reserved();
    v.integer(s.INT); v.integer(s.AGI); v.integer(s.WIS); v.integer(s.CUR); v.integer(s.EMP);
    v.integer(s.TEMP); v.integer(s.ENDU); v.integer(s.ATT); v.integer(s.DEF); v.integer(s.AUSWEICHEN);
    v.reserved();
    v.text(s.OWNAT); v.integer(s.ENERGY); v.integer(s.HP); v.integer(s.DAMAGE); v.integer(s.LEVEL);
    v.integer(s.EXP); v.integer(s.EXPNEED);                               // 26
    for (int i = 1; i <= 10; ++i) v.text(s.ITEMNAME[i]);                 // 27-36
    for (int i = 1; i <= 10; ++i) v.flag(s.ITEMUSE[i]);                  // 37-46
    for (int i = 1; i <= 10; ++i) v.integer(s.ITEMBONUS[i]);             // 47-56
    for (int i = 1; i <= 10; ++i) v.text(s.ITEMBONUSTYPE[i]);            // 57-66
    v.integer(s.INDEX); v.text(s.BACKGROUND);                             // 67-68
    for (int i = 1; i <= 10; ++i) v.text(s.SKILL[i]);                    // 69-78
    for (int i = 1; i <= 10; ++i) v.text(s.SKILLTYPE[i]);                // 79-88
    for (int i = 1; i <= 10; ++i) v.integer(s.SKILLDAMAGE[i]);           // 89-98
    v.integer(s.IRONORE); v.integer(s.COAL); v.integer(s.GEMPOWDER);      // 99-101
    v.integer(s.AXETIME); v.integer(s.SHOVELTIME); v.integer(s.DRILLTIME);
    v.integer(s.DRILL); v.integer(s.SHOVEL); v.integer(s.PICKAXE);        // 105-107
    v.integer(s.MININGLVL); v.integer(s.MININGEXP); v.integer(s.MININGEXPNEED);
    v.integer(s.HERBEXPNEED); v.integer(s.HERBEXP); v.integer(s.HERBOLOGY);  // 111-113
    v.integer(s.WEAPONDAMAGE); v.integer(s.IRONS); v.integer(s.IRONNUMBER2); v.integer(s.STEEL);
    v.integer(s.STEELNUMBER2); v.integer(s.GEMS); v.integer(s.GEMNUMBER2);   // 114-120
    v.integer(s.COLLECT); v.integer(s.INDEX3);                            // 121-122
    for (int i = 1; i <= 10; ++i) v.text(s.HERBBAG[i]);                  // 123-132
    for (int i = 1; i <= 10; ++i) v.text(s.HERBBONUSTYPEBAG[i]);         // 133-142
    v.text(s.WEAPON); v.integer(s.INDEX4);                                // 143-144
    for (int i = 1; i <= 10; ++i) v.text(s.POTION[i]);                   // 145-154
    for (auto* a : {&s.POTIONBONUSHP, &s.POTIONBONUSDMG, &s.POTIONBONUSSTR, &s.POTIONBONUSAGI,
                    &s.POTIONBONUSINT, &s.POTIONBONUSWIS, &s.POTIONBONUSCUR, &s.POTIONBONUSENDU,
                    &s.POTIONBONUSEMP})
        for (int i = 1; i <= 10; ++i) v.integer((*a)[i]);                // 155-244
    v.integer(s.PETDAMAGE); v.integer(s.PETEXP); v.text(s.PETNAME); v.integer(s.INDEX5);  // 245-248
    for (int i = 1; i <= 10; ++i) v.integer(s.ENERGYCOST[i]);            // 249-258
    for (int i = 1; i <= 10; ++i) v.text(s.SKILLATT[i]);                 // 259-268
    v.integer(s.INDEX6); v.integer(s.STADT); v.integer(s.GOLD); v.integer(s.PET);  // 269-272
    v.integer(s.LHEALTH); v.integer(s.MHEALTH); v.integer(s.GHEALTH);     // 273-275
    v.integer(s.UNITDMG1); v.integer(s.UNITDMG2); v.integer(s.UNITDMG3); v.integer(s.UNITDMG4);
    v.integer(s.UNITHP1); v.integer(s.UNITHP2); v.integer(s.UNITHP3); v.integer(s.UNITHP4);
    v.integer(s.UNITDEF1); v.integer(s.UNITDEF2); v.integer(s.UNITDEF3); v.integer(s.UNITDEF4);
    v.integer(s.TAX);                                                     // 288
    v.text(s.UNITNAME1); v.text(s.UNITNAME2); v.text(s.UNITNAME3); v.text(s.UNITNAME4);
    v.text(s.CASTLE1); v.text(s.CASTLE2); v.text(s.CASTLE3); v.text(s.CASTLE4); v.text(s.CASTLE5);
    v.text(s.CASTLE6); v.text(s.CASTLE7);                                 // 293-299
    v.integer(s.MINTAX); v.integer(s.SEKTAX);                             // 300-301
    v.integer(s.UNITCOUNT1); v.integer(s.UNITCOUNT2); v.integer(s.UNITCOUNT3); v.integer(s.UNITCOUNT4);
    v.integer(s.BASELVL);                                                 // 306
    v.integer(s.HOST1); v.integer(s.HOST2); v.integer(s.HOST3); v.integer(s.HOST4); v.integer(s.HOST5);
    v.integer(s.HOST6); v.integer(s.HOST7);
    v.integer(s.INHAB1); v.integer(s.INHAB2); v.integer(s.INHAB3); v.integer(s.INHAB4); v.integer(s.INHAB5);
    v.integer(s.INHAB6); v.integer(s.INHAB7);                             // 314-320
    v.integer(s.ALLHP1); v.integer(s.ALLHP2); v.integer(s.ALLHP3); v.integer(s.ALLHP4);
    v.integer(s.CURUNITCOUNT1); v.integer(s.CURUNITCOUNT2); v.integer(s.CURUNITCOUNT3);
    v.integer(s.CURUNITCOUNT4);                                           // 325-328
    v.integer(s.HEALMIN); v.integer(s.HEALSEK); v.integer(s.ARMORDEF); v.text(s.ARMOR);
    v.text(s.CLOTHING);                                                   // 333
    for (int i = 1; i <= 100; ++i) v.integer(s.IMPCHECKER1[i]);          // 334-433
    for (int i = 1; i <= 100; ++i) v.integer(s.IMPCHECKER2[i]);          // 434-533
    v.blank();                                                            // 534
    v.integer(s.CHECKZEIGER); v.integer(s.JEWELS);                        // 535-536
    v.integer(s.HPBONUS); v.integer(s.DMGBONUS); v.integer(s.STRBONUS); v.integer(s.INTBONUS);
    v.integer(s.AGIBONUS); v.integer(s.ENDUBONUS); v.integer(s.WISBONUS); v.integer(s.CURBONUS);
    v.integer(s.EMPBONUS);                                                // 537-545
    v.integer(s.POTIONACTIVE); v.integer(s.POTIONDURATION);               // 546-547
}

// Calls the visitor once per record after the 547th, in record order.
template <class S, class V>
void visitLaterRecords(S& s, V& v) {
    v.integer(s.LSTONES); v.integer(s.DSTONES);                           // 548-549
    v.integer(s.PEOPLE);                                                  // 550
    v.number(s.LEADGROUND); v.number(s.LEADRANGE); v.number(s.LEADMOUNT); v.number(s.LEADAIR);
    v.number(s.LEADCOMMAND);                                              // 551-555
    v.text(s.PETRACE);                                                    // 556
}

struct Writer {
    RecordWriter w{kRecords};
    template <std::size_t N> void text(const Text<N>& t) { w.next(t.str()); }
    void integer(int32_t v) { w.next(std::to_string(v)); }
    void flag(bool f) { w.next(f ? "-1" : "0"); }
    void number(double v) { w.next(recordNumberText(v)); }
    void reserved() { w.next("0"); }
    void blank() { w.blank(); }
};

struct Collector {
    std::vector<std::string> texts;
    template <std::size_t N> void text(const Text<N>& t) { texts.emplace_back(t.str()); }
    void integer(int32_t v) { texts.push_back(std::to_string(v)); }
    void flag(bool f) { texts.emplace_back(f ? "-1" : "0"); }
    void reserved() { texts.emplace_back("0"); }
    void blank() { texts.emplace_back(); }
};

struct Reader {
    std::span<const std::string_view> records;
    int n = 0;
    std::string error;
    std::string_view next() { return records[static_cast<size_t>(n++)]; }
    template <std::size_t N> void text(Text<N>& t) { t = next(); }
    void integer(int32_t& v) {
        auto t = next();
        if (!parseRecordInteger(t, v) && error.empty())
            error = "record " + std::to_string(n) + " holds no whole number";
    }
    void flag(bool& f) {
        auto t = next();
        if (t == "-1") f = true;
        else if (t == "0") f = false;
        else if (error.empty()) error = "record " + std::to_string(n) + " is neither true nor false";
    }
    void number(double& v) {
        if (!parseRecordNumber(next(), v) && error.empty())
            error = "record " + std::to_string(n) + " holds no finite number";
    }
    void reserved() { ++n; }
    void blank() { ++n; }
};

std::string outOfRange(const char* what, int32_t v) {
    return std::string(what) + " is " + std::to_string(v) + ", which the game never writes";
}

}  // namespace

std::string encodeSave(const State& s) {
    Writer w;
    w.w.out.reserve(16384);
    visitRecords(s, w);
    visitLaterRecords(s, w);
    return std::move(w.w.out);
}

std::vector<std::string> recordTexts(const State& s) {
    Collector c;
    c.texts.reserve(kRecords);
    visitRecords(s, c);
    return std::move(c.texts);
}

std::string decodeSave(std::string_view bytes, State& into, SaveReading reading) {
    // An older game's file ends after its 547 records; one of ours holds
    // all, and a count between the two is no file any game wrote.
    const int32_t count = recordCount(bytes).value_or(0);
    const bool later = reading == SaveReading::Whole && count > kOlderRecords;
    std::array<std::string_view, kRecords> all;
    const std::span<std::string_view> records(all.data(), later ? kRecords : kOlderRecords);
    if (std::string error = splitRecords(bytes, records, false); !error.empty()) return error;
    Reader r{records, 0, {}};
    visitRecords(into, r);
    if (later) visitLaterRecords(into, r);
    if (!r.error.empty()) return r.error;
    if (into.STADT < 0 || into.STADT > 20) return outOfRange("the city", into.STADT);
    const std::pair<const char*, int32_t> slots[] = {
        {"the next bag slot", into.INDEX}, {"the next herb slot", into.INDEX3},
        {"the next potion slot", into.INDEX4}, {"the next skill slot", into.INDEX6}};
    for (auto [what, v] : slots)
        if (v < 1 || v > 11) return outOfRange(what, v);
    if (into.INDEX5 < 1 || into.INDEX5 > 10) return outOfRange("the skill in use", into.INDEX5);
    if (into.CHECKZEIGER < 1 || into.CHECKZEIGER > 100) return outOfRange("the package ring position", into.CHECKZEIGER);
    return {};
}

}  // namespace mv
