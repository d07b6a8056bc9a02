/*
 * These tests cover the save file, which starts with a little-endian 32-bit record count followed
 * by records of a 32-bit id, a 32-bit length and that many bytes of text. `SaveRecords` cuts a
 * file into these records and builds it back, so a test can change one record by number and hand
 * the result to `decodeSave` or to loading. The tests pin the exact bytes of a new hero and which
 * record fills which field. They also check that decoding and encoding give the same bytes back,
 * how text is cut and how bytes that are not UTF-8 are read, and that older 547-record files load.
 * Damaged, cut and oversized files must be refused without changing the game. The last test runs
 * `DiskFiles` on a real temporary folder to check that a file is replaced whole.
 */
#include <filesystem>
#include <functional>
#include <fstream>

#include "core/creation.h"
#include "core/savefile.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;

// A save file cut into its records, to read and change one by number.
struct SaveRecords {
    // The count is kept apart from `records.size()`. Tests set them differently to build files
    // whose header disagrees with their body.
    int32_t count = 0;
    std::vector<std::pair<int32_t, std::string>> records;  // id, text; [0] is record 1

    // Starting at offset 4, reads an id, a length and that many bytes of text, over and over until
    // the input ends. It does not compare the count with the number of records read.
    static SaveRecords parse(const std::string& b) {
        SaveRecords r;
        auto get = [&](size_t p) {
            // Each byte is cast to `uint8_t` before widening so a char above 0x7F does not
            // sign-extend. For example, the bytes 2C 02 00 00 give 0x22C, which is 556.
            return static_cast<int32_t>(uint32_t(uint8_t(b[p])) | uint32_t(uint8_t(b[p + 1])) << 8 |
                                        uint32_t(uint8_t(b[p + 2])) << 16 | uint32_t(uint8_t(b[p + 3])) << 24);
        };
        r.count = get(0);
        size_t p = 4;
        while (p < b.size()) {
            const int32_t id = get(p), len = get(p + 4);
            r.records.emplace_back(id, b.substr(p + 8, static_cast<size_t>(len)));
            p += 8 + static_cast<size_t>(len);
        }
        return r;
    }
    // Counts from 1, as the record numbers in the tests do. `at` throws when the number is past
    // the records.
    std::string& text(int n) { return records.at(static_cast<size_t>(n - 1)).second; }
    // Each length is taken from the text's size, so changing a record's text keeps the file
    // consistent. The count is written as stored and not recomputed.
    std::string bytes() const {
        std::string out;
        auto put = [&](int32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        };
        put(count);
        for (const auto& [id, t] : records) {
            put(id);
            put(static_cast<int32_t>(t.size()));
            out += t;
        }
        return out;
    }
};

// A freshly generated hero, its file written.
void newHero(TestGame& g) {
    g.click(menu.newGame);
    g.type(design.firstName, "Ann");
    g.type(design.lastName, "Lee");
    // 25 points on strength, then "Evil" and the sword style. In the file these show as records 3,
    // 16 and 6: "25", "-25" and "Sword".
    for (int i = 0; i < 25; ++i) g.click(design.strengthPlus);
    g.click(design.evil);  // Evil
    g.click(design.styleSword);
    g.click(design.generateCharacter);
}

TEST(SaveFile, ANewHerosFileByteForByte) {
    TestGame g;
    newHero(g);
    const std::string& bytes = g.files().files.at(kSaveFile);
    ASSERT_GE(bytes.size(), 4u);
    // The first four bytes are the count, least significant byte first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x2C\x02\x00\x00", 4));  // 556 records
    // The first record has id 1, length 3 and the first name.
    EXPECT_EQ(bytes.substr(4, 11), std::string("\x01\x00\x00\x00\x03\x00\x00\x00" "Ann", 11));
    auto r = SaveRecords::parse(bytes);
    ASSERT_EQ(r.count, 556);
    ASSERT_EQ(r.records.size(), 556u);
    // Every record's id equals its position except record 534, which is a blank record with id 0.
    for (int n = 1; n <= 556; ++n) EXPECT_EQ(r.records[static_cast<size_t>(n - 1)].first, n == 534 ? 0 : n) << n;
    // Records 548 to 555 hold the newer numbers, all 0 for a new hero. Record 556, the pet race,
    // is empty.
    for (int n = 548; n <= 555; ++n) EXPECT_EQ(r.text(n), "0") << n;
    EXPECT_EQ(r.text(556), "");
    EXPECT_EQ(r.text(534), "");
    for (int n : {5, 8, 19}) EXPECT_EQ(r.text(n), "0") << n;
    EXPECT_EQ(r.text(2), "Lee");
    EXPECT_EQ(r.text(3), "25");
    EXPECT_EQ(r.text(6), "Sword");
    EXPECT_EQ(r.text(16), "-25");
    EXPECT_EQ(r.text(24), "1");
    EXPECT_EQ(r.text(26), "900");
    EXPECT_EQ(r.text(67), "1");
    EXPECT_EQ(r.text(27), kEmptySlot);
    EXPECT_EQ(r.text(36), " ");
    EXPECT_EQ(r.text(37), "0");
    EXPECT_EQ(r.text(143), "Basic Sword");
    EXPECT_EQ(r.text(259), "dark");
    // Records 334 to 533 are all "1" in a new hero.
    for (int n = 334; n <= 533; ++n) EXPECT_EQ(r.text(n), "1") << n;
    EXPECT_EQ(r.text(535), "1");
    EXPECT_EQ(r.text(306), "1");
}

// Record number, what to write there, and where it must land.
struct FieldCase {
    int record;
    std::string text;
    // Reads back from the decoded State the field that the record should fill, as text.
    std::function<std::string(const State&)> field;
};

std::string n(int32_t v) { return std::to_string(v); }

// Each case parses `base` afresh, so one case's change never leaks into the next. The cases
// include both 32-bit bounds, and "-1" for a flag that is true.
TEST(SaveFile, EachRecordLandsInItsField) {
    const FieldCase cases[] = {
        {1, "Zoë", [](const State& s) { return s.hero.firstName.str(); }},
        {4, "Dwarf", [](const State& s) { return s.hero.race.str(); }},
        {7, "Caring", [](const State& s) { return s.hero.temper.str(); }},
        {9, "31", [](const State& s) { return n(s.hero.intelligence); }},
        {14, "-7", [](const State& s) { return n(s.hero.customAttribute); }},
        {15, "44", [](const State& s) { return n(s.hero.endurance); }},
        {17, "12", [](const State& s) { return n(s.hero.defence); }},
        {20, "Luck", [](const State& s) { return s.hero.customAttributeName.str(); }},
        {23, "777", [](const State& s) { return n(s.hero.damage); }},
        {40, "-1", [](const State& s) { return std::string(s.hero.bag.inUse[4] ? "-1" : "0"); }},
        {56, "-2147483648", [](const State& s) { return n(s.hero.bag.bonus[10]); }},
        {57, "attack", [](const State& s) { return s.hero.bag.bonusKind[1].str(); }},
        {68, "A story", [](const State& s) { return s.hero.background.str(); }},
        {98, "2147483647", [](const State& s) { return n(s.hero.skills.damage[10]); }},
        {105, "3", [](const State& s) { return n(s.mine.drills); }},
        {107, "5", [](const State& s) { return n(s.mine.pickaxes); }},
        {111, "250", [](const State& s) { return n(s.herbs.expNeeded); }},
        {113, "4", [](const State& s) { return n(s.herbs.level); }},
        {132, "Green Salad", [](const State& s) { return s.herbs.bag[10].str(); }},
        {143, "Axe", [](const State& s) { return s.hero.weapon.str(); }},
        {164, "8", [](const State& s) { return n(s.hero.belt.bonusHp[10]); }},
        {235, "6", [](const State& s) { return n(s.hero.belt.bonusEmpathy[1]); }},
        {247, "Rex", [](const State& s) { return s.hero.petName.str(); }},
        {270, "20", [](const State& s) { return n(s.city); }},
        {271, "99999", [](const State& s) { return n(s.gold); }},
        {288, "3", [](const State& s) { return n(s.realm.taxRate); }},
        {299, "Tonwin Watch", [](const State& s) { return s.realm.castle[7].name.str(); }},
        {330, "9", [](const State& s) { return n(s.realm.healSeconds); }},
        {332, "Plate", [](const State& s) { return s.hero.armour.str(); }},
        {333, "Robe", [](const State& s) { return s.hero.clothing.str(); }},
        {433, "42", [](const State& s) { return n(s.usedPackages.check1[100]); }},
        {434, "43", [](const State& s) { return n(s.usedPackages.check2[1]); }},
        {536, "17", [](const State& s) { return n(s.jewels); }},
        {540, "11", [](const State& s) { return n(s.hero.potionEffect.bonusIntelligence); }},
        {541, "12", [](const State& s) { return n(s.hero.potionEffect.bonusAgility); }},
        {547, "45", [](const State& s) { return n(s.potionSeconds); }},
    };
    TestGame g;
    newHero(g);
    const std::string base = g.files().files.at(kSaveFile);
    for (const auto& c : cases) {
        SCOPED_TRACE("record " + std::to_string(c.record));
        auto r = SaveRecords::parse(base);
        r.text(c.record) = c.text;
        State s;
        ASSERT_EQ(decodeSave(r.bytes(), s), "");
        EXPECT_EQ(c.field(s), c.text);
    }
}

TEST(SaveFile, SavingWhatWasLoadedGivesTheSameBytes) {
    TestGame g;
    newHero(g);
    auto r = SaveRecords::parse(g.files().files.at(kSaveFile));
    // Distinct values everywhere a number goes, within the ranges the game writes.
    for (int k = 1; k <= 547; ++k) {
        std::string& t = r.text(k);
        if (t == "-1" || (t == "0" && k >= 37 && k <= 46)) continue;
        if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-') && k != 5 && k != 8 && k != 19)
            t = std::to_string(-k * 1000 - 7);
    }
    // Records with a bounded range get a value inside it, since the damage test refuses past these
    // bounds. Slots take 11, the skill in use 10, the city 20 and the ring position 100.
    for (int k : {67, 122, 144, 269}) r.text(k) = "11";
    r.text(248) = "10";
    r.text(270) = "20";
    r.text(272) = "1";  // the pet: 1 or 0
    r.text(535) = "100";
    const std::string bytes = r.bytes();
    State s;
    ASSERT_EQ(decodeSave(bytes, s), "");
    // Encoding the decoded state must rebuild the file byte for byte.
    EXPECT_EQ(encodeSave(s), bytes);
}

TEST(SaveFile, APetIsOwnedOnlyByA1AndAPotionEffectKeepsAnyNumber) {
    // The pet's record: only 1 means a pet, as the game has always read it;
    // a number it never writes reads as none and is saved as 0. The potion
    // effect's record keeps whatever number it holds (see EffectState).
    struct Case { const char* pet; bool hasPet; const char* petSaved; const char* effect; EffectState active; };
    // `EffectState{2}` is built from the raw number, so an effect value the game never writes
    // survives as that number.
    const Case cases[] = {
        {"1", true, "1", "1", EffectState::Active},
        {"0", false, "0", "0", EffectState::None},
        {"2", false, "0", "2", EffectState{2}},
        {"-1", false, "0", "-1", EffectState{-1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("pet ") + c.pet + ", effect " + c.effect);
        TestGame g;
        newHero(g);
        auto r = SaveRecords::parse(g.files().files.at(kSaveFile));
        r.text(272) = c.pet;
        r.text(546) = c.effect;
        State s;
        ASSERT_EQ(decodeSave(r.bytes(), s), "");
        EXPECT_EQ(s.hasPet, c.hasPet);
        EXPECT_EQ(s.hero.potionEffect.active, c.active);
        // Encoding again shows what a later save writes: any pet value other than 1 becomes "0",
        // while the effect number is kept.
        auto saved = SaveRecords::parse(encodeSave(s));
        EXPECT_EQ(saved.text(272), c.petSaved);
        EXPECT_EQ(saved.text(546), c.effect);
    }
}

TEST(SaveFile, LongTextsAreCutToTheirFieldAtWholeCharactersCountedInBytes) {
    TestGame g;
    newHero(g);
    auto r = SaveRecords::parse(g.files().files.at(kSaveFile));
    std::string accents;
    // 128 two-byte characters make 256 bytes, one past the 255 a name keeps. 255 would split a
    // character, so 254 bytes (127 é) remain.
    for (int i = 0; i < 128; ++i) accents += "é";  // 2 bytes each: 256 bytes
    r.text(1) = accents;
    r.text(2) = std::string(300, 'x');
    // 39 bytes plus a two-byte é make 41, past the 40 a potion name keeps. The é is dropped whole,
    // leaving 39.
    r.text(145) = std::string(39, 'p') + "é";  // a potion name keeps 40 bytes: the é would be split
    r.text(57) = "hitpoints and more";
    r.text(58) = std::string(25, 'k');   // a bonus kind keeps 20
    State s;
    ASSERT_EQ(decodeSave(r.bytes(), s), "");
    EXPECT_EQ(s.hero.firstName.str(), accents.substr(0, 254));
    EXPECT_EQ(s.hero.lastName.str(), std::string(255, 'x'));
    EXPECT_EQ(s.hero.belt.potion[1].str(), std::string(39, 'p'));
    EXPECT_EQ(s.hero.bag.bonusKind[2].str(), std::string(20, 'k'));
    auto again = SaveRecords::parse(encodeSave(s));
    // Saving again writes the name as it was cut, not the longer text first read.
    EXPECT_EQ(again.text(1), accents.substr(0, 254));
}

TEST(SaveFile, BytesThatAreNoUtf8AreReadAsWindowsLatinLetters) {
    // A file from an older program spells names in Windows Latin: each such
    // byte becomes its letter, and a cut at the field's bound still keeps
    // whole characters.
    TestGame g;
    newHero(g);
    auto r = SaveRecords::parse(g.files().files.at(kSaveFile));
    // Each byte is read as the Windows Latin letter it stands for. The three bytes here become é,
    // the euro sign and a left quote.
    r.text(1) = "Jos\xE9 \x80\x93";               // é, the euro sign, a left quote
    // The trailing byte becomes é, two bytes in UTF-8, which would make 256. It is dropped,
    // leaving the 254 x's.
    r.text(2) = std::string(254, 'x') + "\xE9";     // é becomes two bytes: past 255
    // A UTF-8 lead byte at the end, with nothing after it, is read as a Windows Latin letter,
    // which gives Ã.
    r.text(4) = "Half \xC3";                       // a lead byte with nothing after it
    State s;
    ASSERT_EQ(decodeSave(r.bytes(), s), "");
    EXPECT_EQ(s.hero.firstName.str(), "José €“");
    EXPECT_EQ(s.hero.lastName.str(), std::string(254, 'x'));
    EXPECT_EQ(s.hero.race.str(), "Half Ã");
}

TEST(SaveFile, WrongIdsLoadByPositionAndExtraRecordsAreIgnored) {
    TestGame g;
    newHero(g);
    auto r = SaveRecords::parse(g.files().files.at(kSaveFile));
    // Every id is wrong, yet records load by their position.
    for (auto& [id, t] : r.records) id = 99;
    // A count of 600 over 557 records still loads. The record past 556 is ignored.
    r.count = 600;
    r.records.emplace_back(548, "extra");
    State s;
    ASSERT_EQ(decodeSave(r.bytes(), s), "");
    EXPECT_EQ(s.hero.firstName, "Ann");
    EXPECT_EQ(s.hero.attitude, -25);
}

// What play earns beside the older records, each value one the game can
// reach: stones and folk below 0 as well, sums of tenths that are no short
// decimal, leadership from a reward package far from 0.
void earn(State& s) {
    s.magic.lightSoulstones = 1234;
    s.magic.darkSoulstones = -56;
    s.realm.folk = -789;
    // Three tenths added up are 0.30000000000000004 as a double, not 0.3. This value only survives
    // if it is written with enough digits.
    s.leadership.ground = 0.1 + 0.1 + 0.1;
    s.leadership.range = 0.2;
    s.leadership.cavalry = 1e-5;
    s.leadership.air = 2.5e15;
    s.leadership.command = -0.4;
    s.petRace = "Frost Wolf";
}

TEST(SaveFile, TheRecordsAfterThe547thHoldSoulstonesFolkLeadershipAndPetRace) {
    TestGame g;
    newHero(g);
    earn(g.state());
    const std::string bytes = encodeSave(g.state());
    auto r = SaveRecords::parse(bytes);
    ASSERT_EQ(r.records.size(), 556u);
    const std::pair<int, const char*> texts[] = {
        {548, "1234"}, {549, "-56"}, {550, "-789"}, {551, "0.30000000000000004"}, {552, "0.2"},
        {553, "1e-05"}, {554, "2.5e+15"}, {555, "-0.4"}, {556, "Frost Wolf"}};
    // Each number is written in the shortest form that reads back exactly. That form uses an
    // exponent for very small and very large values, such as "1e-05" and "2.5e+15".
    for (auto [record, text] : texts) EXPECT_EQ(r.text(record), text) << "record " << record;

    // Read back exactly into a game that holds other values.
    State s;
    s.magic.lightSoulstones = 9;
    s.leadership.ground = 0.3;
    s.petRace = "Cat";
    ASSERT_EQ(decodeSave(bytes, s), "");
    EXPECT_EQ(s.magic.lightSoulstones, 1234);
    EXPECT_EQ(s.magic.darkSoulstones, -56);
    EXPECT_EQ(s.realm.folk, -789);
    EXPECT_EQ(s.leadership.ground, 0.1 + 0.1 + 0.1);
    EXPECT_EQ(s.leadership.range, 0.2);
    EXPECT_EQ(s.leadership.cavalry, 1e-5);
    EXPECT_EQ(s.leadership.air, 2.5e15);
    EXPECT_EQ(s.leadership.command, -0.4);
    EXPECT_EQ(s.petRace, "Frost Wolf");
    // A second encoding of the decoded state is identical to the first.
    EXPECT_EQ(encodeSave(s), bytes);
}

TEST(SaveFile, LeadershipIsReadInAnyPlainDecimalForm) {
    struct Case {
        const char* name;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"a whole number", "2", 2.0},
        {"a fraction", "0.5", 0.5},
        {"with a power of ten", "5e-1", 0.5},
        {"negative", "-1.25", -1.25},
        {"a long fraction", "0.1000000000000000055511151231257827", 0.1},
    };
    TestGame g;
    newHero(g);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly encoded file, so cases do not build on one another.
        auto r = SaveRecords::parse(encodeSave(g.state()));
        r.text(555) = c.text;
        State s;
        ASSERT_EQ(decodeSave(r.bytes(), s), "");
        EXPECT_EQ(s.leadership.command, c.value);
    }
}

TEST(LoadCharacter, EarnedSoulstonesFolkLeadershipAndPetRaceSurviveSaveQuitAndLoad) {
    TestGame g;
    newHero(g);
    g.click(story.enterWorld);
    earn(g.state());
    g.click(always.save);
    ASSERT_FALSE(g.messages().empty());
    ASSERT_EQ(g.messages().back(), "Saved!");

    TestGame h;  // the program started again: all of them are 0 there
    h.files().files[kSaveFile] = g.files().files.at(kSaveFile);
    h.click(menu.loadCharacter);
    // A successful load gives no message.
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.state().magic.lightSoulstones, 1234);
    EXPECT_EQ(h.state().magic.darkSoulstones, -56);
    EXPECT_EQ(h.state().realm.folk, -789);
    EXPECT_EQ(h.state().leadership.ground, 0.1 + 0.1 + 0.1);
    EXPECT_EQ(h.state().leadership.range, 0.2);
    EXPECT_EQ(h.state().leadership.cavalry, 1e-5);
    EXPECT_EQ(h.state().leadership.air, 2.5e15);
    EXPECT_EQ(h.state().leadership.command, -0.4);
    EXPECT_EQ(h.state().petRace, "Frost Wolf");
}

std::string fixture(const char* name) {
    // Reads the fixture's bytes from the test data folder. A missing file gives an empty string,
    // and the header check below then fails.
    std::ifstream in(std::string(MORAVELLE_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LoadCharacter, AnOlderGamesFileOf547RecordsLoadsAndKeepsWhatTheGameHolds) {
    TestGame g;
    // These values are set before loading. An older file has no records past 547, so they must
    // stay as the game holds them.
    earn(g.state());
    const std::string file = fixture("older-game-547-records.char");
    // The header count is 547, the count written by the older program.
    ASSERT_EQ(file.substr(0, 4), std::string("\x23\x02\x00\x00", 4));
    g.files().files[kSaveFile] = file;
    g.click(menu.loadCharacter);
    EXPECT_TRUE(g.messages().empty());
    EXPECT_EQ(g.state().hero.firstName, "Mira");
    EXPECT_EQ(g.state().hero.level, 4);
    EXPECT_EQ(g.state().gold, 1500);
    EXPECT_EQ(g.state().city, 2);
    EXPECT_EQ(g.state().hero.petName, "Rex");
    EXPECT_TRUE(g.shown(always.save));
    EXPECT_EQ(g.state().magic.lightSoulstones, 1234);
    EXPECT_EQ(g.state().magic.darkSoulstones, -56);
    EXPECT_EQ(g.state().realm.folk, -789);
    EXPECT_EQ(g.state().leadership.ground, 0.1 + 0.1 + 0.1);
    EXPECT_EQ(g.state().leadership.command, -0.4);
    EXPECT_EQ(g.state().petRace, "Frost Wolf");
    // Saved again, she has every record.
    ASSERT_TRUE(g.shown(always.save));
    g.click(always.save);
    // Saved by this program, the file has all 556 records again.
    EXPECT_EQ(SaveRecords::parse(g.files().files.at(kSaveFile)).records.size(), 556u);
}

// Right after a load there is nothing to save, whatever form the file's
// records take.
TEST(LoadCharacter, LeavesNothingUnsavedWhateverFormTheRecordsTake) {
    TestGame src;
    newHero(src);  // saved as he is made
    const std::string own = src.files().files.at(kSaveFile);
    // Builds a variant of the game's own file with one change made to its records.
    auto with = [&own](const std::function<void(SaveRecords&)>& change) {
        SaveRecords r = SaveRecords::parse(own);
        change(r);
        return r.bytes();
    };
    struct Case {
        const char* name;
        std::string file;
    };
    const std::string longName(300, 'a');
    const Case cases[] = {
        {"the game's own file", own},
        {"gold with a leading zero", with([](SaveRecords& r) { r.text(271) = "0" + r.text(271); })},
        {"lesser healthstones written as minus nought", with([](SaveRecords& r) { r.text(273) = "-0"; })},
        {"a reserved record not 0", with([](SaveRecords& r) { r.text(5) = "7"; })},
        {"the blank record numbered", with([](SaveRecords& r) { r.records[533].first = 534; })},
        {"a record numbered out of its place", with([](SaveRecords& r) { r.records[99].first = 7; })},
        {"a first name longer than the game keeps", with([&longName](SaveRecords& r) { r.text(1) = longName; })},
        {"a leadership bonus written long", with([](SaveRecords& r) { r.text(554) = "5e-1"; })},
        {"bytes after the last record", own + "tail"},
        {"an experience need wrapped below 0 at a level past every honest one",
         with([](SaveRecords& r) {
             // Level 5000 with a negative threshold is read as the wrapped case, whose threshold
             // becomes the top value. The loaded state differs from the file, yet the load must
             // still leave nothing unsaved.
             r.text(24) = "5000";
             r.text(26) = "-5";
         })},
        {"an older game's 547 records", with([](SaveRecords& r) {
             r.count = 547;
             r.records.resize(547);
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        // A 547-record file has no stones record, so this 9 stays. The saved copy taken at load
        // must include it, or the close would ask.
        g.state().magic.lightSoulstones = 9;  // what an older file leaves as the game holds it
        g.files().files[kSaveFile] = c.file;
        g.click(menu.loadCharacter);
        ASSERT_TRUE(g.messages().empty()) << g.messages()[0];
        // The saved copy is the loaded state after it has been read and cut to its fields.
        // Differences in how the file spells its values therefore do not count as progress.
        ASSERT_TRUE(g.game().savedProgress.has_value());
        EXPECT_FALSE(unsavedProgress(g.game()));
        // and a coin earned after it is progress to save
        g.state().gold += 1;
        EXPECT_TRUE(unsavedProgress(g.game()));
    }
}

// With no file, only the message appears and the main menu stays.
TEST(LoadCharacter, NoFileSaysSoAndChangesNothing) {
    TestGame g;
    g.click(menu.loadCharacter);
    EXPECT_EQ(g.messages(), std::vector<std::string>{"No character found!"});
    EXPECT_TRUE(g.shown(menu.newGame));
    EXPECT_FALSE(g.shown(hub.heroSummary));
}

TEST(LoadCharacter, BringsTheHeroBackToTheHub) {
    TestGame g;
    newHero(g);
    const std::string file = g.files().files.at(kSaveFile);

    TestGame h;  // another run of the game
    h.files().files[kSaveFile] = file;
    h.click(menu.loadCharacter);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.state().hero.firstName, "Ann");
    EXPECT_EQ(h.state().hero.attitude, -25);
    EXPECT_EQ(h.state().hero.strength, 25);
    // The hub recomputes hitpoints from the hero when it is shown. The file does not supply them.
    EXPECT_EQ(h.state().hero.maxHp, 4800);  // the hub recomputed it
    for (auto* c : {hub.heroSummary, hub.bag, hub.portraitFrame, hub.travel, always.save}) EXPECT_TRUE(h.shown(c)) << c;
    for (auto* c : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version}) EXPECT_FALSE(h.shown(c)) << c;
    // The bag shows one line per slot, 10 in all.
    EXPECT_EQ(h.lines(hub.bag).size(), 10u);
    EXPECT_TRUE(h.ui().timerEnabled(timers.levelWatch));
    EXPECT_TRUE(h.ui().timerEnabled(timers.income));
    // The potion timer stays off because the new hero's file has no active potion.
    EXPECT_FALSE(h.ui().timerEnabled(timers.heroPotionEnd));
}

TEST(LoadCharacter, SaveThenLoadKeepsEverySavedValue) {
    TestGame g;
    newHero(g);
    g.click(story.enterWorld);
    g.state().realm.taxRate = 2;
    g.state().gold = 500;
    // A flag set in play must go through the file and back.
    g.state().hero.bag.inUse[3] = true;
    g.click(always.save);
    EXPECT_EQ(g.messages().back(), "Saved!");
    const std::string saved = g.files().files.at(kSaveFile);

    TestGame h;
    h.files().files[kSaveFile] = saved;
    h.click(menu.loadCharacter);
    EXPECT_EQ(h.state().realm.taxRate, 2);
    EXPECT_EQ(h.state().gold, 500);
    EXPECT_TRUE(h.state().hero.bag.inUse[3]);
    // A loaded state encodes to the same bytes it was loaded from.
    EXPECT_EQ(encodeSave(h.state()), saved);
}

struct PotionCase {
    const char* name;
    int32_t level, herbology, duration;
    // The expected interval of the potion-end timer, in milliseconds.
    int32_t interval;
    // The whole seconds that the load message reports.
    std::string seconds;
};

TEST(LoadCharacter, ResumesAnActivePotionForWhatIsLeftOfIt) {
    const PotionCase cases[] = {
        {"the example", 3, 2, 45, 195000, "195"},
        {"one second left", 1, 0, 59, 1000, "1"},
        {"time already up", 1, 1, 200, 0, "0"},
        {"a huge level", 2000000, 0, 0, INT32_MAX, "2147483"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        newHero(g);
        auto r = SaveRecords::parse(g.files().files.at(kSaveFile));
        r.text(24) = std::to_string(c.level);
        r.text(113) = std::to_string(c.herbology);
        // Record 546 set to 1 marks the potion effect as active. Record 547 is its duration.
        r.text(546) = "1";
        r.text(547) = std::to_string(c.duration);
        TestGame h;
        h.files().files[kSaveFile] = r.bytes();
        h.click(menu.loadCharacter);
        EXPECT_EQ(h.ui().interval(timers.heroPotionEnd), c.interval);
        EXPECT_TRUE(h.ui().timerEnabled(timers.heroPotionEnd));
        EXPECT_TRUE(h.ui().timerEnabled(timers.heroPotionClock));
        // The active potion is the load's only message.
        ASSERT_EQ(h.messages().size(), 1u);
        EXPECT_EQ(h.messages()[0], "You have 1 active potion! It will last for " + c.seconds + " seconds!");
    }
}

TEST(LoadCharacter, APotionWhoseTimeIsUpEndsAtTheNextTick) {
    TestGame g;
    newHero(g);
    auto r = SaveRecords::parse(g.files().files.at(kSaveFile));
    r.text(546) = "1";
    // With an active potion whose time is up, the end timer must fire on the very next tick.
    r.text(547) = "100000";
    TestGame h;
    h.files().files[kSaveFile] = r.bytes();
    int fired = 0;
    // The handler is hooked before loading. It counts each firing and stops the timer so it fires
    // once.
    h.ui().control(h.ui().id(timers.heroPotionEnd)).onTimer = [&] { ++fired; h.ui().timerOff(timers.heroPotionEnd); };
    h.click(menu.loadCharacter);
    h.advance(milliseconds(1));
    EXPECT_EQ(fired, 1);
}

struct DamageCase {
    std::string name;
    // Takes the records by value, so each case damages its own copy of the good file.
    std::function<std::string(SaveRecords)> make;  // the damaged file from a good one's records
};

TEST(LoadCharacter, ADamagedFileIsRefusedAndChangesNothing) {
    auto rec = [](int n, std::string t) {
        return [n, t](SaveRecords r) {
            r.text(n) = t;
            return r.bytes();
        };
    };
    auto bytes = [](std::function<void(std::string&)> f) {
        return [f](SaveRecords r) {
            std::string b = r.bytes();
            f(b);
            return b;
        };
    };
    auto length = [](uint32_t len) {
        return [len](std::string& b) {
            // Bytes 8 to 11 are the first record's length: 4 bytes of count and 4 bytes of id come
            // before them. The length is written little-endian.
            for (int i = 0; i < 4; ++i) b[8 + static_cast<size_t>(i)] = static_cast<char>((len >> (8 * i)) & 0xFF);
        };
    };
    const DamageCase cases[] = {
        {"empty file", bytes([](std::string& b) { b.clear(); })},
        {"three bytes", bytes([](std::string& b) { b.resize(3); })},
        {"546 records", [](SaveRecords r) { r.count = 546; r.records.pop_back(); return r.bytes(); }},
        {"count says 546", [](SaveRecords r) { r.count = 546; return r.bytes(); }},
        {"negative count", [](SaveRecords r) { r.count = -547; return r.bytes(); }},
        {"first length negative", bytes(length(0xFFFFFFFFu))},
        {"first length 2^31-1", bytes(length(0x7FFFFFFFu))},
        {"first length past the end by one",
         bytes([&length](std::string& b) { length(static_cast<uint32_t>(b.size() - 12 + 1))(b); })},
        {"last record cut", bytes([](std::string& b) { b.pop_back(); })},
        {"level not a number", rec(24, "abc")},
        {"level empty", rec(24, "")},
        {"level with a plus", rec(24, "+5")},
        {"level with a blank", rec(24, " 5")},
        {"level with trailing text", rec(24, "12x")},
        {"level just over 32 bits", rec(24, "2147483648")},
        {"level just under 32 bits", rec(24, "-2147483649")},
        {"a lone minus", rec(271, "-")},
        {"flag neither -1 nor 0", rec(37, "1")},
        {"flag as a word", rec(46, "true")},
        {"city 21", rec(270, "21")},
        {"city -1", rec(270, "-1")},
        {"bag slot 0", rec(67, "0")},
        {"bag slot 12", rec(67, "12")},
        {"herb slot 12", rec(122, "12")},
        {"potion slot 0", rec(144, "0")},
        {"skill slot 12", rec(269, "12")},
        {"skill in use 11", rec(248, "11")},
        {"skill in use 0", rec(248, "0")},
        {"ring position 0", rec(535, "0")},
        {"ring position 101", rec(535, "101")},
        {"light soulstones not a number", rec(548, "12a")},
        {"dark soulstones past 32 bits", rec(549, "2147483648")},
        {"folk empty", rec(550, "")},
        {"leadership not a number", rec(551, "O.1")},
        {"leadership with a comma", rec(552, "0,1")},
        {"leadership infinite", rec(553, "inf")},
        {"leadership past every measure", rec(554, "1e400")},
        {"commander bonus not a number", rec(555, "nan")},
        {"commander bonus with a blank", rec(555, " 0.2")},
        {"the pet race cut off", [](SaveRecords r) { r.records.pop_back(); return r.bytes(); }},
        {"the last soulstones cut in the middle", [](SaveRecords r) {
             // The file ends right after the soulstones record, cut one byte short.
             r.records.resize(548);
             std::string b = r.bytes();
             b.pop_back();
             return b;
         }},
        {"count between the older and the new one", [](SaveRecords r) {
             // A count of 550 with 550 records is neither 547 nor 556, and is refused.
             r.count = 550;
             r.records.resize(550);
             return r.bytes();
         }},
    };
    TestGame src;
    newHero(src);
    const auto good = SaveRecords::parse(src.files().files.at(kSaveFile));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        // The game holds values a load would overwrite, plus a running potion timer. A refused
        // file must leave every one of them as it was.
        g.state().gold = 77;
        g.state().magic.lightSoulstones = 5;
        g.state().leadership.air = 0.7;
        g.state().petRace = "Owl";
        g.ui().timerOn(timers.heroPotionEnd);
        g.files().files[kSaveFile] = c.make(good);
        // The state's encoding before the load compares everything the file holds in one check.
        const std::string before = encodeSave(g.state());
        g.click(menu.loadCharacter);
        ASSERT_EQ(g.messages().size(), 1u);
        EXPECT_NE(g.messages()[0].find("damaged"), std::string::npos) << g.messages()[0];
        EXPECT_EQ(encodeSave(g.state()), before);
        EXPECT_EQ(g.state().magic.lightSoulstones, 5);
        EXPECT_EQ(g.state().leadership.air, 0.7);
        EXPECT_EQ(g.state().petRace, "Owl");
        EXPECT_TRUE(g.shown(menu.newGame));
        EXPECT_FALSE(g.shown(hub.heroSummary));
        // The potion keeps running, and the level timer a successful load would start stays off.
        EXPECT_TRUE(g.ui().timerEnabled(timers.heroPotionEnd));
        EXPECT_FALSE(g.ui().timerEnabled(timers.levelWatch));
    }
}

TEST(LoadCharacter, ARefusedFileLeavesARunningPotionItsTime) {
    // The potion has run 7 of its 10 seconds when a damaged file is refused:
    // it must still end 3 seconds later, not 10.
    TestGame g;
    int ended = 0;
    g.ui().control(g.ui().id(timers.heroPotionEnd)).onTimer = [&] { ++ended; g.ui().timerOff(timers.heroPotionEnd); };
    g.ui().setInterval(timers.heroPotionEnd, 10000);
    g.ui().timerOn(timers.heroPotionEnd);
    g.advance(milliseconds(7000));
    // Eight bytes cannot even hold the header and one record, so the file is refused.
    g.files().files[kSaveFile] = "damaged";
    g.click(menu.loadCharacter);
    ASSERT_EQ(g.messages().size(), 1u);
    // After 7000 ms plus 2999 ms, the 10 second potion has not yet ended. The refusal did not
    // restart its timer.
    g.advance(milliseconds(2999));
    EXPECT_EQ(ended, 0);
    g.advance(milliseconds(1));
    EXPECT_EQ(ended, 1);
}

struct ThresholdCase {
    const char* name;
    const char* level;
    const char* need;
    int32_t expected;
};

TEST(LoadCharacter, AThresholdAnOlderProgramWrappedIsReadAsTheTop) {
    // The threshold of level 500 is 900 + 100 × (1² + … + 499²), far past 32
    // bits: a negative one there wrapped. At level 3 a negative threshold is
    // what long training leaves, and it stays.
    const ThresholdCase cases[] = {
        {"wrapped at level 500", "500", "-2000000000", INT32_MAX},
        {"wrapped just below zero at level 500", "500", "-1", INT32_MAX},
        {"trained below zero at level 3", "3", "-500", -500},
        {"negative at level 400, whose threshold still fits", "400", "-5", -5},
        {"positive at level 500", "500", "2000000000", 2000000000},
        {"wrapped at a level whose threshold passes 64 bits", "1000000", "-7", INT32_MAX},
        {"wrapped at the top level", "2147483647", "-7", INT32_MAX},
    };
    TestGame src;
    newHero(src);
    for (const auto& c : cases) {
        // Level 400's threshold is 900 + 100 × 21253400 = 2125340900, which fits in 32 bits, so a
        // negative one there is kept. At level 500 the sum is 41541750, which gives 4154175900 and
        // does not fit, so a negative one is read as INT32_MAX.
        SCOPED_TRACE(c.name);
        auto r = SaveRecords::parse(src.files().files.at(kSaveFile));
        r.text(24) = c.level;
        r.text(26) = c.need;
        r.text(25) = "2147483647";
        TestGame g;
        g.files().files[kSaveFile] = r.bytes();
        g.click(menu.loadCharacter);
        EXPECT_EQ(g.state().hero.expNeeded, c.expected);
    }
}

TEST(LoadCharacter, AFileCutAtAnyByteIsRefused) {
    TestGame src;
    newHero(src);
    const std::string good = src.files().files.at(kSaveFile);
    State base;
    ASSERT_EQ(decodeSave(good, base), "");
    // Every length short of the whole file is tried, from 0 bytes to the last byte missing.
    for (size_t len = 0; len < good.size(); ++len) {
        State s;
        const std::string cut = good.substr(0, len);  // its own allocation: a read past it is caught
        ASSERT_NE(decodeSave(cut, s), "") << "cut at " << len;
    }
}

TEST(LoadCharacter, AFileFarTooLargeIsRefusedUnread) {
    TestGame g;
    // One byte over the limit is enough to refuse the file. Its contents are never looked at.
    g.files().files[kSaveFile] = std::string(kMaxSaveBytes + 1, '\0');
    g.click(menu.loadCharacter);
    ASSERT_EQ(g.messages().size(), 1u);
    EXPECT_NE(g.messages()[0].find("damaged"), std::string::npos);
}

TEST(Save, AFailedSaveKeepsTheOldFileAndTheGame) {
    TestGame g;
    newHero(g);
    g.click(story.enterWorld);
    const std::string old = g.files().files.at(kSaveFile);
    g.state().gold = 999;
    const std::string before = encodeSave(g.state());
    // Every write fails, including the save file's.
    g.files().failWrites = "No space left on device";
    g.click(always.save);
    EXPECT_EQ(g.files().files.at(kSaveFile), old);
    // Neither the old file nor the state in memory was changed by the failed save.
    EXPECT_EQ(encodeSave(g.state()), before);
    ASSERT_FALSE(g.messages().empty());
    EXPECT_NE(g.messages().back(), "Saved!");
    // The message passes on the error from the failed write.
    EXPECT_NE(g.messages().back().find("No space left on device"), std::string::npos);
}

TEST(DiskFiles, ReplacesAFileWholeAndLeavesTheOldOneWhenItCannot) {
    namespace fs = std::filesystem;
    // The folder name includes the process id, so runs going on at the same time do not share it.
    // Anything left from an earlier run is removed first.
    const fs::path dir = fs::temp_directory_path() / ("moravelle-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    DiskFiles files;
    const std::string name = (dir / "Figure1.char").string();
    EXPECT_FALSE(files.exists(name));
    // `writeAtomic` returns an empty string on success and error text on failure.
    EXPECT_EQ(files.writeAtomic(name, "first"), "");
    EXPECT_EQ(files.read(name, 100).value_or(""), "first");
    EXPECT_EQ(files.writeAtomic(name, "second"), "");
    EXPECT_EQ(files.read(name, 100).value_or(""), "second");
    // A successful write leaves no ".saving" file beside the target.
    EXPECT_FALSE(fs::exists(name + ".saving"));
    // The file beside it cannot be made: the save fails, the old file stays.
    fs::create_directory(name + ".saving");
    EXPECT_NE(files.writeAtomic(name, "third"), "");
    EXPECT_EQ(files.read(name, 100).value_or(""), "second");
    bool tooLarge = false;
    // Reading with a limit of 3 bytes on a 6-byte file gives nothing and sets `tooLarge`.
    EXPECT_FALSE(files.read(name, 3, &tooLarge).has_value());
    EXPECT_TRUE(tooLarge);
    // A missing file gives nothing.
    EXPECT_FALSE(files.read((dir / "none").string(), 100).has_value());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mv::test
