/*
 * Tests the harbor's package trade end to end: packing gold, jewels, a pet and one bag item,
 * exporting them as a file of numbered records with two check numbers, and importing custom,
 * reward and brought-in packages, including how the decoder refuses damaged files. Most tests
 * build a TestGame, place a hero with helpers such as heroInDownwater and atHarbor, click named
 * controls, and then inspect the state, the messages shown and the in-memory file map. Pkg, fileOf
 * and record spell a package file byte by byte, independently of the game's encoder, so exports
 * can be compared exactly and odd inputs can be crafted by hand. Snapshot captures the encoded
 * hero, the package and every file, so a refused action can be checked to change nothing. Some
 * tests copy the file map before each disk change to simulate the program ending partway through
 * an export, and one test runs against a real temporary folder.
 */
#include <cmath>
#include <map>
#include <set>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <sstream>

#include "belongings/belongings.h"
#include "core/savefile.h"
#include "harbor/harbor.h"
#include "harness.h"

namespace mv::test {
namespace {

// The eleven controls of the harbor screen. shownAll checks that they are all shown or all hidden
// together, which tells whether the harbor is usable or is waiting behind a question or the hub.
const char* const kHarborControls[] = {harbor.packTenGold, harbor.packTenJewels, harbor.packPet, harbor.createPackage, harbor.importCustom,
                                       harbor.importReward, harbor.bringPackage, harbor.packSelectedItem, harbor.back, harbor.bag, harbor.exportPackage};
// The export's message, with the package's whole path on its own line.
std::string exportedInto(const std::string& folder) {
    // Tests compare this text with EXPECT_EQ, so it must match the game's message character for
    // character; the folder and the file name follow after a newline.
    return "Package exportet into your Moravelle directory! (You may now share the \"CustomPackage.imp\" with your friends)\n" +
           folder + "/CustomPackage.imp";
}
// The message for the folder the test files report. The real-disk test builds its own message
// through folderPath instead.
const std::string kExported = exportedInto(kPlayerFolder);
// Every accepted import ends with exactly this one message, and tests compare whole message lists
// against it.
const std::string kImported = "Package successfully imported :)";
// Shown when the package's check pair matches an entry in the hero's used-package ring, or when
// this game has already used a reward package.
const std::string kUsed = "This Package has already been used!";

// A record of the file, written here byte by byte.
std::string record(int32_t id, const std::string& text) {
    // Each record is its id and the text's length, each as four little-endian bytes, followed by
    // the text itself. For example, record(5, "10") gives the bytes 5,0,0,0 then 2,0,0,0 then
    // '1','0'.
    std::string r;
    // Each value is cast to uint32_t before shifting, so a negative number is written as its
    // two's-complement bytes with no sign extension. This lets a test write a count of -1 or a
    // negative length.
    for (int32_t v : {id, static_cast<int32_t>(text.size())})
        for (int b = 0; b < 4; ++b) r.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xFF));
    return r + text;
}

// Builds a whole file: a four-byte record count followed by the texts as records numbered from 1.
// The default count of -1 means "the number of texts"; any other value writes a count that
// disagrees with the records that follow.
std::string fileOf(const std::vector<std::string>& texts, int32_t count = -1) {
    // Reuses record to encode the count, and substr(0, 4) keeps only its id field, dropping the
    // length field of the empty text.
    std::string f = record(count < 0 ? static_cast<int32_t>(texts.size()) : count, "").substr(0, 4);
    int32_t id = 0;
    // The pre-increment numbers the first record 1, which matches the record numbers the decoder's
    // messages use.
    for (const auto& t : texts) f += record(++id, t);
    return f;
}

// A package's contents as the file spells them.
struct Pkg {
    // Fields in file order. The defaults give an empty package with one use and the check pair
    // 1234567/7654321, which several tests later expect to find in the hero's used-package ring.
    int32_t uses = 1, id1 = 0, id2 = 0, jewels = 0, gold = 0;
    std::string armor;
    int32_t armorDef = 0;
    std::string weapon;
    int32_t weaponDamage = 0;
    // The five leadership values are kept as text, so a test can write any spelling, including
    // "1e308" or text that is not a number.
    std::string lead = "0", ground = "0", range = "0", mount = "0", air = "0";
    std::string clothing, item;
    int32_t itemBonus = 0;
    std::string itemType;
    int32_t petDamage = 0;
    std::string pet, race;
    // These two default check numbers are the pair that friendsPackage imports carry, so importing
    // the same package twice is detected.
    int32_t check1 = 1234567, check2 = 7654321;

    // Returns the 23 record texts in file order: uses, two game ids, jewels, gold, armour and
    // defence, weapon and damage, five leadership values, clothing, item, item bonus, item type,
    // pet damage, pet, race, and the two check numbers. So gold is record 5, the first leadership
    // value is record 10 and check1 is record 22, as the damaged-file messages say.
    std::vector<std::string> texts() const {
        auto n = [](int32_t v) { return std::to_string(v); };
        return {n(uses),     n(id1),      n(id2),         n(jewels),  n(gold),   armor,     n(armorDef),
                weapon,      n(weaponDamage), lead,       ground,     range,     mount,     air,
                clothing,    item,        n(itemBonus),   itemType,   n(petDamage), pet,    race,
                n(check1),   n(check2)};
    }
    // The whole file for these contents, with a count that matches the 23 records.
    std::string bytes() const { return fileOf(texts()); }
};

// Reads a test-data file as raw bytes. If the file cannot be opened, the EXPECT fails the test
// under the file's name and an empty string is returned.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(MORAVELLE_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Draws the seven digits of each check number.
void scriptChecks(TestGame& g, int32_t c1, int32_t c2) { g.rng().script({checkNumber(c1), checkNumber(c2)}); }

// A hero of level 4 in Downwater, the package fields and slot counters as
// a new game leaves them.
void heroInDownwater(TestGame& g, int32_t gameId = 12345) {
    // Places a hero and then overwrites only the fields the harbor tests depend on.
    g.putHero();
    State& s = g.state();
    s.hero.level = 4;
    // The value the overview comment names as Downwater; showHub then offers the harbor for this
    // city.
    s.city = 3;
    s.hero.skills.activeSlot = 1;
    s.hero.skills.nextSlot = 2;
    // Reward packages record the id of each game that used them, so two heroes made with different
    // ids can share one reward file.
    s.gameId = gameId;
    // The fields below give the ring of used packages a known start: the next pair goes to slot 1.
    s.package.usesLeft = 1;
    s.usedPackages.next = 1;
    // Every ring slot is filled with the pair 1,1. That pair sums to 2, which the seven-digit
    // check numbers in these tests never equal.
    s.usedPackages.check1.fill(1);
    s.usedPackages.check2.fill(1);
}

// The same hero on the harbor screen.
void atHarbor(TestGame& g, int32_t gameId = 12345) {
    // Goes through the hub's harbor button, so the harbor screen is set up exactly as a player
    // would reach it.
    heroInDownwater(g, gameId);
    showHub(g.game());
    g.click(hub.harbor);
}

// Gives the hero the pet Rex (a Wolf with 40 damage) that the packing, return and pet-question
// tests expect to find again.
void givePet(State& s) {
    s.hasPet = true;
    s.hero.petName = "Rex";
    s.petRace = "Wolf";
    s.hero.petDamage = 40;
    s.petExpBonus = 25;
}

// Items "Item 1" ... in slots 1 .. n, each "str" of bonus i, their bonus on.
void fillBag(State& s, int n) {
    // Slot i gets bonus i, and the hero's strength grows by the same amount. For n = 4, strength
    // rises by 1+2+3+4 = 10. Packing or returning an item must then take away or add back exactly
    // its bonus.
    for (int i = 1; i <= n; ++i) {
        s.hero.bag.item[i] = "Item " + std::to_string(i);
        s.hero.bag.bonusKind[i] = "str";
        s.hero.bag.bonus[i] = i;
        s.hero.strength += i;
    }
    // The next free slot follows the last item, so the bag stays filled from slot 1 with no gaps.
    s.hero.bag.nextSlot = n + 1;
}

// Returns true only if every harbor control's visibility equals shown. A mixed screen gives false
// for both true and false.
bool shownAll(TestGame& g, bool shown) {
    for (auto* n : kHarborControls)
        if (g.shown(n) != shown) return false;
    return true;
}

// What a refused import must leave as it was: the hero as saved, the package
// and the files.
struct Snapshot {
    // The hero is kept as its encoded save, so any field the save holds takes part in the
    // comparison.
    std::string hero;
    Package package;
    std::map<std::string, std::string> files;
    // The defaulted == compares all three parts, including every file name and every file's
    // content.
    bool operator==(const Snapshot&) const = default;
};
// Copies the whole file map, so files added, removed or rewritten by the action under test all
// show up as a difference.
Snapshot snapshot(TestGame& g) { return {encodeSave(g.state()), packageOf(g.state()), g.files().files}; }

// --- Packing and export ---

TEST(HarborExport, TenGoldWriteTheFileByteForByteAndEmptyThePackage) {
    TestGame g;
    atHarbor(g);
    g.state().gold = 10;
    g.click(harbor.packTenGold);
    // The check digits are scripted after packing, so the draws made by createPackage take these
    // values.
    scriptChecks(g, 1234567, 9876543);
    // Clearing the recorded ranges means the test sees only the draws made by the export itself.
    g.rng().ranges.clear();
    g.click(harbor.createPackage);
    // Fourteen draws, each asked with range 9: seven digits for each check number.
    EXPECT_EQ(g.rng().ranges, std::vector<int32_t>(14, 9));

    // The expected file is the default package with 10 gold and the scripted second check number.
    // The first scripted value equals Pkg's default check1.
    Pkg p;
    p.gold = 10;
    p.check2 = 9876543;
    const std::string& file = g.files().files.at("CustomPackage.imp");
    EXPECT_EQ(file, p.bytes());
    // Pins the first 22 bytes to literal bytes, independently of fileOf: the four-byte count,
    // record 1 whole (4+4+1 bytes) and record 2 whole (4+4+1 bytes).
    EXPECT_EQ(file.substr(0, 22), std::string("\x17\0\0\0\x01\0\0\0\x01\0\0\0" "1\x02\0\0\0\x01\0\0\0" "0", 22));
    // Finds record 5 (gold), with its two-character text "10", somewhere in the file.
    EXPECT_NE(file.find(std::string("\x05\0\0\0\x02\0\0\0" "10", 10)), std::string::npos);
    EXPECT_EQ(g.messages(), std::vector<std::string>{kExported});
    // The list still shows what went out; the package is empty again.
    EXPECT_EQ(g.lines(harbor.exportPackage)[2], "Gold: 10");
    // After a successful export the package is empty, and the 10 gold has left the purse for good.
    EXPECT_EQ(packageOf(g.state()), Package{});
    EXPECT_EQ(g.state().gold, 0);
}

// Even a package with nothing packed is written in full, with one use and freshly drawn check
// numbers.
TEST(HarborExport, AnEmptyPackageIsAValidFileWithOneUseAndFreshCheckNumbers) {
    TestGame g;
    atHarbor(g);
    scriptChecks(g, 9999999, 1111111);
    g.click(harbor.createPackage);
    Pkg p;
    p.check1 = 9999999;
    p.check2 = 1111111;
    EXPECT_EQ(g.files().files.at("CustomPackage.imp"), p.bytes());
}

// Counts the times it is seeded from the clock and what is drawn after.
class SeedWatch : public FixedRandom {
public:
    using FixedRandom::FixedRandom;
    // Logs -1 in place of seeding, so the log shows where seeding happens relative to the digit
    // draws.
    void seedFromClock() override { log.push_back(-1); }
    // Passes each draw through to FixedRandom and logs the value plus one, which is the digit that
    // draw makes. The test expects each logged digit to be in 1..9.
    int32_t random(int32_t n) override {
        const int32_t v = FixedRandom::random(n);
        log.push_back(v + 1);
        return v;
    }
    // In order of calls, so log[0] is the first thing the export did.
    std::vector<int32_t> log;  // -1 a seeding, else a digit drawn
};

TEST(HarborExport, SeedsFromTheClockThenDrawsFourteenDigitsOneToNine) {
    // A Session is assembled by hand here, because SeedWatch has to be the random source the game
    // uses.
    SeedWatch rng(5);
    SilentSound sound;
    MemoryFiles files;
    Session session(rng, sound, files);
    HeadlessWindow window(session.ui);
    session.start();
    session.game.st.city = 3;
    showHub(session.game);
    session.ui.click(hub.harbor);
    // Drops whatever was logged while starting and reaching the harbor.
    rng.log.clear();
    ASSERT_TRUE(session.ui.click(harbor.createPackage));
    // One seeding plus fourteen digits gives 15 entries, and the seeding must come before every
    // draw.
    ASSERT_EQ(rng.log.size(), 15u);
    EXPECT_EQ(rng.log[0], -1);
    for (size_t i = 1; i < 15; ++i) EXPECT_TRUE(rng.log[i] >= 1 && rng.log[i] <= 9) << rng.log[i];
    Package p;
    // An empty string from decodePackage means the file was accepted.
    ASSERT_EQ(decodePackage(files.files.at("CustomPackage.imp"), p), "");
    int32_t c1 = 0, c2 = 0;
    // Rebuilds each check number with the first digit drawn as the most significant. For example,
    // logged digits 1,2,3,4,5,6,7 give 1234567.
    for (size_t i = 1; i <= 7; ++i) c1 = c1 * 10 + rng.log[i];
    for (size_t i = 8; i <= 14; ++i) c2 = c2 * 10 + rng.log[i];
    EXPECT_EQ(p.check1, c1);
    EXPECT_EQ(p.check2, c2);
}

// One packing scenario: the purse, the gold already packed, an optional pet and its name, the
// buttons clicked in order, then the purse and package expected afterwards.
struct PackCase {
    const char* name;
    int32_t gold, jewels, packedGold;
    bool pet;
    const char* petName;
    std::vector<const char*> clicks;
    int32_t goldAfter, jewelsAfter, impGold, impJewels;
    const char* impPet;
};

TEST(HarborExport, PacksTenAtATimeAndThePetOnlyWhenThereIsOneWithAName) {
    // Gold and jewels move only in steps of ten, and a step that would take the package past
    // INT32_MAX does nothing. With 25 gold, three clicks move 10 and 10 and then nothing, leaving
    // 5. With INT32_MAX-5 packed, adding 10 would overflow, so nothing moves; with INT32_MAX-10
    // packed, the step reaches INT32_MAX exactly.
    const PackCase cases[] = {
        {"25 gold, three clicks", 25, 0, 0, false, "", {harbor.packTenGold, harbor.packTenGold, harbor.packTenGold}, 5, 0, 20, 0, ""},
        {"9 jewels pack nothing", 0, 9, 0, false, "", {harbor.packTenJewels}, 0, 9, 0, 0, ""},
        {"jewels twice", 0, 30, 0, false, "", {harbor.packTenJewels, harbor.packTenJewels}, 0, 10, 0, 20, ""},
        {"the package stops at 2147483647 gold", 100, 0, INT32_MAX - 5, false, "", {harbor.packTenGold}, 100, 0,
         INT32_MAX - 5, 0, ""},
        {"the package fills to exactly 2147483647 gold", 100, 0, INT32_MAX - 10, false, "", {harbor.packTenGold}, 90, 0,
         INT32_MAX, 0, ""},
        {"a pet", 0, 0, 0, true, "Rex", {harbor.packPet}, 0, 0, 0, 0, "Rex"},
        {"a nameless pet stays", 0, 0, 0, true, "", {harbor.packPet}, 0, 0, 0, 0, ""},
        {"no pet", 0, 0, 0, false, "", {harbor.packPet}, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atHarbor(g);
        State& s = g.state();
        s.gold = c.gold;
        s.jewels = c.jewels;
        s.package.gold = c.packedGold;
        if (c.pet) {
            givePet(s);
            // Overrides givePet's name, so an empty name can be tried with the rest of the pet in
            // place.
            s.hero.petName = c.petName;
        }
        // Refreshes the package list, so it shows the packed gold set directly on the state before
        // any click.
        listPackage(g.game());
        for (auto* b : c.clicks) g.click(b);
        EXPECT_EQ(s.gold, c.goldAfter);
        EXPECT_EQ(s.jewels, c.jewelsAfter);
        EXPECT_EQ(s.package.gold, c.impGold);
        EXPECT_EQ(s.package.jewels, c.impJewels);
        EXPECT_EQ(s.package.petName, c.impPet);
        // A non-empty expected name is the sign that the pet went into the package.
        const bool packedPet = *c.impPet != 0;
        // The hero keeps his pet only when he had one and it was not packed.
        EXPECT_EQ(s.hasPet, c.pet && !packedPet);
        if (packedPet) {
            EXPECT_EQ(s.package.petDamage, 40);
            EXPECT_EQ(s.package.petRace, "Wolf");
            EXPECT_EQ(s.hero.petName, "");
            EXPECT_EQ(s.hero.petDamage, 0);
            EXPECT_EQ(s.petRace, "Wolf");  // the race is left as it was
        }
        EXPECT_EQ(g.lines(harbor.exportPackage),
                  (std::vector<std::string>{"Your export package:", "", "Gold: " + std::to_string(c.impGold),
                                            "Jewels: " + std::to_string(c.impJewels), std::string("Pet: ") + c.impPet,
                                            "Petdamage: " + std::string(packedPet ? "40" : "0"), "Item: ",
                                            "Itemtype: ", "Itembonus: 0"}));
    }
}

TEST(HarborExport, PackingSlotTwoOfFourMovesTheLastItemIntoTheGapOnceAVisit) {
    TestGame g;
    g.putHero();
    // The bag is filled before the harbor opens, so the harbor's bag list is built from these four
    // items.
    fillBag(g.state(), 4);
    const int32_t str = g.state().hero.strength;
    g.state().city = 3;
    showHub(g.game());
    g.click(hub.harbor);
    State& s = g.state();
    // List rows count from 0 and bag slots from 1, so row 1 is slot 2, which holds Item 2 with
    // bonus 2.
    g.select(harbor.bag, 1);
    g.click(harbor.packSelectedItem);
    EXPECT_EQ(s.package.item, "Item 2");
    EXPECT_EQ(s.package.itemBonusKind, "str");
    EXPECT_EQ(s.package.itemBonus, 2);
    EXPECT_EQ(s.hero.strength, str - 2);
    // The last item moves into the gap and its old slot is emptied, so the bag stays without gaps
    // and nextSlot drops from 5 to 4.
    EXPECT_EQ(s.hero.bag.item[2], "Item 4");
    EXPECT_EQ(s.hero.bag.bonus[2], 4);
    EXPECT_EQ(s.hero.bag.item[4], kEmptySlot);
    EXPECT_EQ(s.hero.bag.nextSlot, 4);
    EXPECT_EQ(g.lines(harbor.bag)[1], "Item 4");
    EXPECT_EQ(g.lines(harbor.exportPackage)[6], "Item: Item 2");
    // This flag allows only one item per visit to the harbor.
    EXPECT_TRUE(s.itemPacked);

    g.select(harbor.bag, 0);  // a second item in the same visit: nothing
    g.click(harbor.packSelectedItem);
    EXPECT_EQ(s.package.item, "Item 2");
    EXPECT_EQ(s.hero.bag.item[1], "Item 1");
}

TEST(HarborExport, EmptyAndBlankSlotsAndNoSelectionPackNothing) {
    // Row -1 means no selection, row 5 is slot 6 beyond the three items, and row 9 is slot 10.
    for (int row : {-1, 5, 9}) {
        SCOPED_TRACE(row);
        TestGame g;
        g.putHero();  // slot 10 holds a single blank
        fillBag(g.state(), 3);
        g.state().city = 3;
        showHub(g.game());
        g.click(hub.harbor);
        // The snapshot is taken after the harbor opens, so only the pack click itself is measured.
        const Snapshot before = snapshot(g);
        g.select(harbor.bag, row);
        g.click(harbor.packSelectedItem);
        EXPECT_EQ(snapshot(g), before);
        EXPECT_FALSE(g.state().itemPacked);
    }
}

TEST(HarborExport, BackGivesEverythingPackedBackAndShowsTheHub) {
    TestGame g;
    heroInDownwater(g);
    fillBag(g.state(), 3);
    State& s = g.state();
    givePet(s);
    s.gold = 35;
    s.jewels = 20;
    showHub(g.game());
    const int32_t str = s.hero.strength;
    g.click(hub.harbor);
    // Of 35 gold, two clicks take 20; of 20 jewels, one click takes 10; then the pet goes in.
    for (auto* b : {harbor.packTenGold, harbor.packTenGold, harbor.packTenJewels, harbor.packPet}) g.click(b);
    // Row 0 is slot 1, which holds Item 1. Packing it moves Item 3 into slot 1, so Item 1 comes
    // back to slot 3.
    g.select(harbor.bag, 0);
    g.click(harbor.packSelectedItem);
    ASSERT_EQ(s.gold, 15);
    ASSERT_FALSE(s.hasPet);
    // Back returns every packed good and then leaves for the hub.
    g.click(harbor.back);
    EXPECT_EQ(s.gold, 35);
    EXPECT_EQ(s.jewels, 20);
    EXPECT_TRUE(s.hasPet);
    EXPECT_EQ(s.hero.petName, "Rex");
    EXPECT_EQ(s.hero.petDamage, 40);
    EXPECT_EQ(s.petRace, "Wolf");
    EXPECT_EQ(s.hero.bag.item[3], "Item 1");  // back at the next free slot
    EXPECT_EQ(s.hero.bag.nextSlot, 4);
    // The item's bonus is added again on its return, so strength comes back to its value before
    // packing.
    EXPECT_EQ(s.hero.strength, str);
    EXPECT_FALSE(s.itemPacked);
    EXPECT_EQ(packageOf(s), Package{});
    // All harbor controls are hidden again once the hub shows.
    EXPECT_TRUE(shownAll(g, false));
    EXPECT_TRUE(g.shown(hub.harbor));
    EXPECT_TRUE(g.shown(hub.heroSummary));
}

TEST(HarborExport, WhatTheHeroCannotHoldStaysPackedWhenGivenBack) {
    // One return scenario: the bag size, whether the hero owns a pet, the purse and the packed
    // gold, which goods should come back, and the gold afterwards.
    struct Case {
        const char* name;
        int bagItems;
        bool ownPet;
        int32_t gold, packedGold;
        bool itemBack, petBack;
        int32_t goldAfter, packedGoldAfter;
    };
    // A full bag keeps the item packed, and an owned pet keeps the packed pet. Gold is returned
    // only up to INT32_MAX: from INT32_MAX-5, five of the 20 come back and 15 stay packed.
    const Case cases[] = {
        {"room for all", 7, false, 100, 20, true, true, 120, 0},
        {"the eighth slot taken keeps the item", 8, false, 100, 20, false, true, 120, 0},
        {"an own pet keeps the packed one", 0, true, 100, 20, true, false, 120, 0},
        {"the purse fills to 2147483647", 0, false, INT32_MAX - 5, 20, true, true, INT32_MAX, 15},
        {"a full purse takes nothing", 0, false, INT32_MAX, 20, true, true, INT32_MAX, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        State& s = g.state();
        fillBag(s, c.bagItems);
        if (c.ownPet) givePet(s);
        s.gold = c.gold;
        s.package.gold = c.packedGold;
        s.package.item = "Packed sword";
        s.package.itemBonusKind = "str";
        s.package.itemBonus = 3;
        s.package.petName = "Mira";
        s.package.petRace = "Cat";
        s.package.petDamage = 7;
        // Called directly, without the harbor screen, so only the return logic is tested.
        returnPackedGoods(g.game());
        EXPECT_EQ(s.gold, c.goldAfter);
        EXPECT_EQ(s.package.gold, c.packedGoldAfter);
        EXPECT_EQ(s.package.item.empty(), c.itemBack);
        // The returned item goes to the first free slot after the bag's items. With 8 items that
        // would be slot 9, which is never filled.
        EXPECT_EQ(s.hero.bag.item[c.bagItems + 1] == "Packed sword", c.itemBack);
        EXPECT_EQ(s.package.petName.empty(), c.petBack);
        EXPECT_EQ(s.hero.petName == "Mira", c.petBack);
        // The hero ends with a pet in every case: either his own or the returned one.
        EXPECT_TRUE(s.hasPet);
    }
}

TEST(HarborExport, AnExistingPackageFileIsNeverReplaced) {
    TestGame g;
    atHarbor(g);
    g.state().gold = 10;
    g.click(harbor.packTenGold);
    // A package file that is already there, with content the test can recognise afterwards.
    g.files().files["CustomPackage.imp"] = "a friend's package, not yet imported";
    g.rng().ranges.clear();
    g.click(harbor.createPackage);
    EXPECT_EQ(g.files().files.at("CustomPackage.imp"), "a friend's package, not yet imported");
    ASSERT_EQ(g.messages().size(), 1u);
    EXPECT_NE(g.messages()[0].find("already a \"CustomPackage.imp\""), std::string::npos) << g.messages()[0];
    // The refused export keeps the gold packed instead of losing it.
    EXPECT_EQ(g.state().package.gold, 10);
    // The refusal comes before any check digit is drawn.
    EXPECT_TRUE(g.rng().ranges.empty());
}

TEST(HarborExport, AFailedWriteSaysSoAndKeepsThePackage) {
    TestGame g;
    atHarbor(g);
    g.state().gold = 10;
    g.click(harbor.packTenGold);
    // Every write now fails with this text, and the message is expected to quote it.
    g.files().failWrites = "No space left on device";
    g.click(harbor.createPackage);
    ASSERT_EQ(g.messages().size(), 1u);
    EXPECT_NE(g.messages()[0].find("No space left on device"), std::string::npos);
    EXPECT_EQ(g.files().files.count("CustomPackage.imp"), 0u);
    EXPECT_EQ(g.state().package.gold, 10);
}

TEST(HarborExport, SavesTheHeroAtOnceWithThePackage) {
    TestGame g;
    atHarbor(g);
    g.state().gold = 25;
    // Gives the save content that differs from any real save, so the test sees that the export
    // rewrote it.
    g.files().files[kSaveFile] = "the last save, with 25 gold";
    g.click(harbor.packTenGold);
    g.click(harbor.createPackage);
    EXPECT_EQ(g.messages(), std::vector<std::string>{kExported});
    ASSERT_EQ(g.files().files.count("CustomPackage.imp"), 1u);
    State saved;
    ASSERT_EQ(decodeSave(g.files().files.at(kSaveFile), saved), "");
    // 25 minus the 10 packed: the save holds the hero without the exported gold.
    EXPECT_EQ(saved.gold, 15);
    // The save matches the hero in memory field for field, not only in its gold.
    EXPECT_EQ(encodeSave(saved), encodeSave(g.state()));
}

// Every file of the folder whose name begins like the package's.
std::vector<std::string> packageFiles(Files& files) {
    // Starts-with matching also counts any leftover whose name extends the package's name.
    std::vector<std::string> names;
    for (const std::string& f : files.list(""))
        if (f.rfind("CustomPackage.imp", 0) == 0) names.push_back(f);
    return names;
}

// The gold a folder holds: the saved hero's and the package's.
int64_t goldIn(MemoryFiles& disk) {
    // Summed in 64 bits, so a save and a package near INT32_MAX cannot overflow the total.
    State hero;
    EXPECT_EQ(decodeSave(disk.files.at(kSaveFile), hero), "");
    int64_t gold = hero.gold;
    // A package file is optional; without one, only the hero's gold counts.
    if (auto it = disk.files.find("CustomPackage.imp"); it != disk.files.end()) {
        Package p;
        EXPECT_EQ(decodePackage(it->second, p), "");
        gold += p.gold;
    }
    return gold;
}

TEST(HarborExport, ProgramEndedAtAnyMomentOfTheExportLeavesTheGoodsOnceAfterTheNextStart) {
    TestGame g;
    g.enterWorld(3, [](State& s) { s.gold = 100; });
    // The save on disk holds 100 gold before anything is packed.
    g.click(always.save);
    g.click(hub.harbor);
    g.click(harbor.packTenGold);
    struct Moment {
        std::map<std::string, std::string> files;
        std::set<std::string> folders;
    };
    std::vector<Moment> moments;
    // Before each change the export makes to the disk, the files and folders are copied. Each copy
    // is the disk as the program would leave it if it ended just then.
    g.files().beforeChange = [&] { moments.push_back({g.files().files, g.files().folders}); };
    g.click(harbor.createPackage);
    g.files().beforeChange = nullptr;
    ASSERT_EQ(g.messages().back(), kExported);
    // The state after the last change is checked too.
    moments.push_back({g.files().files, g.files().folders});
    // At least three changes plus the final state must have been recorded.
    ASSERT_GE(moments.size(), 4u);
    for (size_t k = 0; k < moments.size(); ++k) {
        SCOPED_TRACE("ended before change " + std::to_string(k + 1) + " of " + std::to_string(moments.size() - 1));
        MemoryFiles disk;
        disk.files = moments[k].files;
        disk.folders = moments[k].folders;
        // Starting a game on the copied disk runs whatever the start does with an unfinished
        // export.
        TestGame next(disk);  // the next start
        // The 100 gold is on disk exactly once, split between the save and the package: never lost
        // and never doubled.
        EXPECT_EQ(goldIn(disk), 100);
        const auto left = packageFiles(disk);
        // At most one package-named file may remain, and it must carry the final name.
        EXPECT_LE(left.size(), 1u);
        if (!left.empty()) {
            EXPECT_EQ(left[0], "CustomPackage.imp");
        }
        // The package, if there is one, is a whole one a friend can import.
        if (disk.exists("CustomPackage.imp")) {
            // A separate game imports the package, proving the file is whole: it grants exactly
            // the 10 gold.
            TestGame friendGame;
            friendGame.enterWorld(3);
            friendGame.files().files["CustomPackage.imp"] = disk.files.at("CustomPackage.imp");
            friendGame.click(hub.harbor);
            friendGame.click(harbor.importCustom);
            EXPECT_EQ(friendGame.messages().back(), kImported);
            EXPECT_EQ(friendGame.state().gold, 10);
        }
    }
}

TEST(HarborExport, APackageThatCannotTakeItsNameIsPutInPlaceAtTheNextStart) {
    TestGame g;
    g.enterWorld(3, [](State& s) { s.gold = 100; });
    g.click(always.save);
    g.click(hub.harbor);
    g.click(harbor.packTenGold);
    // An entry with the package's name that is not a file blocks the package from being put in
    // place under that name.
    g.files().others.insert("CustomPackage.imp");  // a folder of that name stands in the way
    g.click(harbor.createPackage);
    EXPECT_NE(g.messages().back().find("could not take its name"), std::string::npos) << g.messages().back();
    // The goods count as exported even though the file could not take its name, so Back must not
    // return them.
    EXPECT_EQ(g.state().package.gold, 0);  // the goods are the package's now
    EXPECT_EQ(g.lines(harbor.exportPackage)[2], "Gold: 0");  // and the list says so
    EXPECT_EQ(g.state().gold, 90);
    g.click(harbor.back);
    EXPECT_EQ(g.state().gold, 90);
    // The save now holds 90; the other 10 are in the unfinished package, outside goldIn's count.
    g.click(always.save);  // nothing comes back to be saved twice
    EXPECT_EQ(goldIn(g.files()), 90);

    MemoryFiles disk;
    disk.files = g.files().files;
    disk.folders = g.files().folders;
    // The blocker is copied too, so the next start meets the same obstacle.
    disk.others.insert("CustomPackage.imp");
    {
        // The start reports that the package cannot be finished and keeps it for a later try.
        TestGame next(disk);  // still in the way: said, and kept
        EXPECT_NE(next.messages().back().find("cannot be finished"), std::string::npos) << next.messages().back();
    }
    disk.others.clear();
    // With the blocker gone, the start puts the package in place, and the total is 100 again.
    TestGame later(disk);
    EXPECT_NE(later.messages().back().find("it is finished now"), std::string::npos) << later.messages().back();
    EXPECT_EQ(packageFiles(disk), std::vector<std::string>{"CustomPackage.imp"});
    EXPECT_EQ(goldIn(disk), 100);
}

struct FailedExportCase {
    const char* name;
    // Matched as a prefix of the written name, so a write under a longer name starting with it
    // fails too.
    const char* failing;  // the file whose write fails
};

TEST(HarborExport, WhenEitherFileCannotBeWrittenNeitherIsAndTheGoodsStayPacked) {
    const FailedExportCase cases[] = {
        {"the package", "CustomPackage.imp"},
        {"the save", "Figure1.char"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atHarbor(g);
        g.state().gold = 25;
        g.files().files[kSaveFile] = "the last save, with 25 gold";
        g.click(harbor.packTenGold);
        const std::string hero = encodeSave(g.state());
        // Only writes whose name begins with the case's file fail, so the package and the save can
        // each be made to fail alone.
        g.files().writeFault = [&c](const std::string& name) -> std::string {
            return name.rfind(c.failing, 0) == 0 ? "No space left on device" : "";
        };
        g.click(harbor.createPackage);
        ASSERT_EQ(g.messages().size(), 1u);
        EXPECT_NE(g.messages()[0].find("No space left on device"), std::string::npos) << g.messages()[0];
        EXPECT_NE(g.messages()[0].find("Everything stays packed."), std::string::npos) << g.messages()[0];
        EXPECT_EQ(g.files().files.count("CustomPackage.imp"), 0u);
        // Neither file changed: the old save content is still there byte for byte.
        EXPECT_EQ(g.files().files.at(kSaveFile), "the last save, with 25 gold");
        EXPECT_EQ(g.state().package.gold, 10);
        // The hero in memory is as he was right after packing.
        EXPECT_EQ(encodeSave(g.state()), hero);
        EXPECT_EQ(g.lines(harbor.exportPackage)[2], "Gold: 10");
        // No partial or leftover package file remains.
        EXPECT_TRUE(packageFiles(g.files()).empty());
        // Once the disk has room the same goods go out.
        g.files().writeFault = nullptr;
        // The goods stayed packed, so a second try exports them without packing again.
        g.click(harbor.createPackage);
        EXPECT_EQ(g.messages().back(), kExported);
        EXPECT_EQ(g.files().files.count("CustomPackage.imp"), 1u);
    }
}

// A folder of its own on the real disk, the working directory while it lives.
struct DiskFolder {
    // Remembered so the destructor can return to it.
    std::filesystem::path old = std::filesystem::current_path();
    // The process id makes the folder name unique to this run.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("moravelle-export-" + std::to_string(::getpid()));
    // Clears any leftover from an earlier run, creates the folder and makes it the working
    // directory.
    DiskFolder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    // Leaves the folder before removing it.
    ~DiskFolder() {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
};

TEST(HarborExport, QuittingWithoutSavingAfterAnExportNeverDoublesTheGoods) {
    DiskFolder folder;
    // Real disk files in the working directory that DiskFolder set up.
    DiskFiles disk;
    int32_t goldBefore = 0;
    {
        TestGame g(disk);
        g.enterWorld(3, [](State& s) { s.gold = 100; });
        g.click(always.save);
        ASSERT_EQ(g.messages().back(), "Saved!");
        goldBefore = g.state().gold;
        g.click(hub.harbor);
        g.click(harbor.packTenGold);
        g.click(harbor.createPackage);
        // On a real disk the message names the folder the DiskFiles reports.
        ASSERT_EQ(g.messages().back(), exportedInto(folderPath(disk)));
        ASSERT_TRUE(disk.exists("CustomPackage.imp"));
    }  // the window closed without "Save"
    TestGame h(disk);
    // A new game loads the saved hero from the same disk.
    h.click(menu.loadCharacter);
    // Loading must show no message; a message here is printed as the failure reason.
    ASSERT_TRUE(h.messages().empty()) << h.messages().front();
    h.click(hub.harbor);
    // The hero imports his own package: the export's save held 90, and with the 10 gold back he
    // returns to 100.
    h.click(harbor.importCustom);
    EXPECT_EQ(h.messages().back(), kImported);
    EXPECT_EQ(h.state().gold, goldBefore);
    // The import removes the package file, so it cannot be imported a second time.
    EXPECT_FALSE(disk.exists("CustomPackage.imp"));
    // The import saved the hero: loaded again, he has the same gold.
    TestGame k(disk);
    k.click(menu.loadCharacter);
    EXPECT_EQ(k.state().gold, goldBefore);
}

// --- Reading a package ---

TEST(PackageReader, ReadsTheRecordsByTheirPlaceAndPassesOverTheRest) {
    TestGame g;
    atHarbor(g);
    // The records carry unusual ids and a 24th record follows. The decoder goes by each record's
    // place, and the extra record is passed over.
    g.files().files["CustomPackage.imp"] = fixture("custom-odd-ids-and-a-24th-record.imp");
    g.click(harbor.importCustom);
    const State& s = g.state();
    EXPECT_EQ(g.messages().back(), kImported);
    EXPECT_EQ(s.gold, 10);
    EXPECT_EQ(s.jewels, 20);
    EXPECT_EQ(s.hero.bag.item[1], "Rusty Sword of War");
    EXPECT_EQ(s.hero.strength, 27);
    EXPECT_EQ(s.hero.petName, "Rex");
    EXPECT_EQ(s.petRace, "Wolf");
    EXPECT_EQ(s.hero.petDamage, 40);
    // The heroInDownwater ring starts at slot 1, so this import's pair lands there.
    EXPECT_EQ(s.usedPackages.check1[1], 3141592);
    EXPECT_EQ(s.usedPackages.check2[1], 2718281);
}

struct DamagedCase {
    const char* name;
    const char* file;
    const char* why;
};

TEST(PackageReader, ADamagedFileIsRefusedWithAMessageAndChangesNothing) {
    const DamagedCase cases[] = {
        {"22 records", "damaged-22-records.imp", "22 records instead of 23"},
        {"a negative length", "damaged-negative-length.imp", "record 3 has a negative length"},
        {"a length past the end", "damaged-length-past-end.imp", "record 23 runs past the end"},
        {"a record after the 23rd past the end", "damaged-25th-record-past-end.imp", "record 25 runs past the end"},
        {"gold that is no number", "damaged-gold-not-a-number.imp", "record 5 holds no whole number"},
        {"negative gold", "damaged-gold-negative.imp", "-10 gold"},
        {"negative jewels", "damaged-jewels-negative.imp", "-1 jewels"},
        {"empty uses", "damaged-uses-empty.imp", "record 1 holds no whole number"},
        {"a check number past 32 bits", "damaged-check-past-32-bits.imp", "record 22 holds no whole number"},
        {"infinite leadership", "damaged-leadership-infinite.imp", "record 10 holds no finite number"},
        {"leadership that is no number", "damaged-leadership-not-a-number.imp", "record 13 holds no finite number"},
    };
    for (const auto& c : cases) {
        // Each damaged file is tried as both a custom and a reward package, and the message must
        // name the file that was read.
        for (const char* file : {"CustomPackage.imp", "Present.imp"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + file);
            TestGame g;
            atHarbor(g);
            // The hero owns a pet, so the state the snapshot compares includes a pet as well.
            givePet(g.state());
            g.files().files[file] = fixture(c.file);
            const Snapshot before = snapshot(g);
            g.click(std::string(file) == "Present.imp" ? harbor.importReward : harbor.importCustom);
            ASSERT_EQ(g.messages().size(), 1u);
            // rfind with position 0 tests that the message starts with this text.
            EXPECT_EQ(g.messages()[0].rfind(std::string("The package in ") + file + " is damaged", 0), 0u)
                << g.messages()[0];
            EXPECT_NE(g.messages()[0].find(c.why), std::string::npos) << g.messages()[0];
            EXPECT_EQ(snapshot(g), before);
            // After a refusal the harbor stays usable.
            EXPECT_TRUE(shownAll(g, true));
        }
    }
}

struct NeverExportedCase {
    const char* name;
    std::function<void(Pkg&)> make;
    // The make function alters a default package; an empty why means the package must be accepted.
    const char* why;  // empty: the package is taken
};

TEST(PackageReader, AValueBelowZeroThatNoGameWritesIsRefusedAndTheHeroKeepsHisOwn) {
    // Negative bonuses, damage or defence are refused, even for an item with no name. With every
    // value at 0 the package is accepted.
    const NeverExportedCase cases[] = {
        {"an item bonus below 0", [](Pkg& p) { p.item = "Cursed Ring"; p.itemType = "hitpoints"; p.itemBonus = INT32_MIN; },
         "an item bonus of -2147483648"},
        {"an item bonus of -1", [](Pkg& p) { p.item = "Cursed Ring"; p.itemType = "str"; p.itemBonus = -1; },
         "an item bonus of -1"},
        {"a pet's damage below 0", [](Pkg& p) { p.pet = "Imp"; p.race = "Demon"; p.petDamage = -40; },
         "a pet damage of -40"},
        {"a weapon's damage below 0", [](Pkg& p) { p.weapon = "Broken Blade"; p.weaponDamage = -5000; },
         "a weapon damage of -5000"},
        {"an armour's defence below 0", [](Pkg& p) { p.armor = "Paper Mail"; p.armorDef = -1; },
         "an armour defence of -1"},
        {"an unnamed item's bonus below 0", [](Pkg& p) { p.itemBonus = -3; }, "an item bonus of -3"},
        {"everything at 0", [](Pkg& p) {
             // Named goods with zero values and empty item type fields other than "str" are fine.
             p.item = "Plain Ring"; p.itemType = "str"; p.pet = "Rat"; p.weapon = "Stick"; p.armor = "Rags";
         }, ""},
    };
    for (const auto& c : cases) {
        for (const char* file : {"CustomPackage.imp", "Present.imp"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + file);
            TestGame g;
            atHarbor(g);
            Pkg pkg;
            pkg.gold = 10;
            c.make(pkg);
            g.files().files[file] = pkg.bytes();
            const Snapshot before = snapshot(g);
            g.click(std::string(file) == "Present.imp" ? harbor.importReward : harbor.importCustom);
            ASSERT_EQ(g.messages().size(), 1u);
            // The accepted case grants the 10 gold and skips the refusal checks.
            if (*c.why == '\0') {
                EXPECT_EQ(g.messages()[0], kImported);
                EXPECT_EQ(g.state().gold, 10);
                continue;
            }
            EXPECT_EQ(g.messages()[0].rfind(std::string("The package in ") + file + " is damaged", 0), 0u)
                << g.messages()[0];
            EXPECT_NE(g.messages()[0].find(c.why), std::string::npos) << g.messages()[0];
            EXPECT_EQ(snapshot(g), before);
            // A refused package grants nothing, so the package's 10 gold never arrives.
            EXPECT_EQ(g.state().gold, 0);
        }
    }
}

TEST(PackageReader, AValidFileCutAtAnyOffsetIsRefused) {
    Package full;
    full.gold = 1234;
    // A name outside ASCII, so its UTF-8 byte length differs from its letter count.
    full.item = "Épée of Storms";
    full.petName = "Rex";
    // A non-zero leadership value, so one number text also goes through the cut.
    full.leadership.command = 0.1;
    const std::string bytes = encodePackage(full);
    // Every prefix shorter than the whole file is refused, from zero bytes up to one byte short.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        Package p;
        // This gold value acts as a marker: a refused decode must leave the output package
        // unchanged.
        p.gold = 77;
        EXPECT_NE(decodePackage(std::string_view(bytes).substr(0, cut), p), "") << "cut at " << cut;
        EXPECT_EQ(p.gold, 77) << "cut at " << cut;
    }
    Package p;
    ASSERT_EQ(decodePackage(bytes, p), "");
    // The uncut file decodes back to exactly the package that was encoded.
    EXPECT_EQ(p, full);
}

TEST(PackageReader, ACountOrLengthLargerThanTheFileIsRefusedWithoutReadingOn) {
    const std::string valid = Pkg{}.bytes();
    std::string manyRecords = valid;
    // Overwrites the four-byte record count at offset 0. The 23 real records are read and then
    // record 24 is missing.
    manyRecords.replace(0, 4, std::string("\xff\xff\xff\x7f", 4));
    std::string hugeLength = valid;
    // Offset 8 is record 1's length field: after the four-byte count and record 1's four-byte id.
    hugeLength.replace(8, 4, std::string("\xff\xff\xff\x7f", 4));
    std::string negativeCount = valid;
    // Bytes that set the count to INT32_MIN, as the expected message states.
    negativeCount.replace(0, 4, std::string("\x00\x00\x00\x80", 4));
    Package p;
    EXPECT_EQ(decodePackage(manyRecords, p), "record 24 runs past the end of the file");
    EXPECT_EQ(decodePackage(hugeLength, p), "record 1 runs past the end of the file");
    EXPECT_EQ(decodePackage(negativeCount, p), "it holds -2147483648 records instead of 23");
    // With no bytes at all, even the count cannot be read.
    EXPECT_EQ(decodePackage("", p), "the file is too short");
}

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

TEST(PackageReader, LeadershipIsWrittenShortestWithAPointAndReadBack) {
    // Numbers are written with at most fifteen significant digits, dropping trailing zeros, with a
    // point as the separator and C-style exponents: 1/3 becomes fifteen 3s after "0.", and 1e20
    // becomes "1e+20".
    const NumberCase cases[] = {
        {"zero", 0.0, "0"},           {"one tenth", 0.1, "0.1"},   {"one and a half", 1.5, "1.5"},
        {"a third", 1.0 / 3, "0.333333333333333"}, {"negative", -2.25, "-2.25"},
        {"large", 1e20, "1e+20"},     {"small", 0.00001, "1e-05"}, {"fifteen digits", 123456789012345.0, "123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberText(c.value), c.text);
        Pkg pkg;
        pkg.lead = c.text;
        Package p;
        ASSERT_EQ(decodePackage(pkg.bytes(), p), "");
        EXPECT_EQ(numberText(p.leadership.command), c.text);
        // A relative tolerance of 1e-14; for zero it is 0, so zero must come back exactly.
        EXPECT_NEAR(p.leadership.command, c.value, std::abs(c.value) * 1e-14);
    }
}

// --- Importing ---

// A custom package exported by another game, lying in this one's folder.
void putCustom(TestGame& g, const Pkg& p) { g.files().files["CustomPackage.imp"] = p.bytes(); }

// A package that grants 10 gold, 20 jewels, an item with +3 on "emp", and the pet Fang; it keeps
// Pkg's default check pair.
Pkg friendsPackage() {
    Pkg p;
    p.gold = 10;
    p.jewels = 20;
    p.item = "Epic Axe of Hate";
    p.itemBonus = 3;
    p.itemType = "emp";
    p.pet = "Fang";
    p.race = "Lynx";
    p.petDamage = 75;
    return p;
}

TEST(HarborImport, ACustomPackageIsGrantedSavedRemovedAndRecordedInThatOrder) {
    TestGame g;
    atHarbor(g);
    State& s = g.state();
    s.gold = 100;
    // The ring's next slot is 7, so this import's pair must be written there and next must move on
    // to 8.
    s.usedPackages.next = 7;
    putCustom(g, friendsPackage());
    bool savedBeforeMessage = false, fileGoneBeforeMessage = false;
    // Runs while the success message is open, and records whether the save was already written and
    // the package already removed at that moment.
    g.clock().whileMessageOpen = [&](const std::string& text) {
        if (text != kImported) return;
        savedBeforeMessage = g.files().files.count(kSaveFile) == 1;
        fileGoneBeforeMessage = g.files().files.count("CustomPackage.imp") == 0;
    };
    g.click(harbor.importCustom);
    EXPECT_EQ(g.messages(), std::vector<std::string>{kImported});
    EXPECT_TRUE(savedBeforeMessage);
    EXPECT_TRUE(fileGoneBeforeMessage);
    EXPECT_EQ(s.gold, 110);
    EXPECT_EQ(s.jewels, 20);
    EXPECT_EQ(s.hero.bag.item[1], "Epic Axe of Hate");
    EXPECT_EQ(s.hero.bag.bonusKind[1], "emp");
    // The item's bonus of 3 is added to the hero's empathy as the item enters the bag.
    EXPECT_EQ(s.hero.empathy, 8 + 3);
    EXPECT_EQ(s.hero.bag.nextSlot, 2);
    EXPECT_TRUE(s.hasPet);
    EXPECT_EQ(s.hero.petName, "Fang");
    EXPECT_EQ(s.petRace, "Lynx");
    EXPECT_EQ(s.hero.petDamage, 75);
    EXPECT_EQ(s.usedPackages.check1[7], 1234567);
    EXPECT_EQ(s.usedPackages.check2[7], 7654321);
    EXPECT_EQ(s.usedPackages.next, 8);
    EXPECT_EQ(g.lines(harbor.exportPackage)[2], "Gold: 10");
    EXPECT_EQ(g.lines(harbor.bag)[0], "Epic Axe of Hate");
    // The harbor's own package is still empty after an import.
    EXPECT_EQ(packageOf(s), Package{});
    EXPECT_TRUE(shownAll(g, true));
    // The save holds the grant and the ring.
    State saved;
    // The save written during the import already holds the grant and the new ring entry.
    ASSERT_EQ(decodeSave(g.files().files.at(kSaveFile), saved), "");
    EXPECT_EQ(saved.gold, 110);
    EXPECT_EQ(saved.hero.petName, "Fang");
    EXPECT_EQ(saved.usedPackages.check1[7], 1234567);
    EXPECT_EQ(saved.usedPackages.next, 8);

    // A copy of the file put back is refused and grants nothing.
    putCustom(g, friendsPackage());
    const Snapshot before = snapshot(g);
    g.click(harbor.importCustom);
    EXPECT_EQ(g.messages().back(), kUsed);
    EXPECT_EQ(snapshot(g), before);
}

TEST(HarborImport, ImportingFirstGivesBackWhatWasPacked) {
    TestGame g;
    atHarbor(g);
    g.state().gold = 30;
    givePet(g.state());
    g.click(harbor.packTenGold);
    g.click(harbor.packPet);
    // With no file to import, the packed gold and pet still come back first, before the file is
    // looked for.
    g.click(harbor.importCustom);  // no file
    EXPECT_EQ(g.messages(), std::vector<std::string>{"No Custom Package found!\n(looked for " + std::string(kPlayerFolder) + "/CustomPackage.imp)"});
    EXPECT_EQ(g.state().gold, 30);
    EXPECT_EQ(g.state().hero.petName, "Rex");
    EXPECT_EQ(g.lines(harbor.exportPackage)[2], "Gold: 0");

    g.click(harbor.packTenGold);
    Pkg tenGold;
    tenGold.gold = 10;
    putCustom(g, tenGold);
    // 30 minus the 10 packed leaves 20; the packed 10 return (30) and the friend's 10 arrive,
    // making 40.
    g.click(harbor.importCustom);  // the packed 10 come back before the friend's 10 arrive
    EXPECT_EQ(g.state().gold, 40);
}

struct RingCase {
    const char* name;
    int32_t ring1, ring2, check1, check2;
    bool used;
};

TEST(HarborImport, ThePackageCountsAsUsedWhenARecordedPairHasTheSameSumIn64Bits) {
    // Pairs match on their sum computed in 64 bits: 1111111+7777777 and 2222222+6666666 both give
    // 8888888. INT32_MAX+INT32_MAX gives 4294967294, which would wrap to -2 in 32 bits and equal
    // -2+0, but must not match.
    const RingCase cases[] = {
        {"the same pair", 1234567, 7654321, 1234567, 7654321, true},
        {"another pair, the same sum", 1111111, 7777777, 2222222, 6666666, true},
        {"a different sum", 1111111, 7777777, 2222222, 6666667, false},
        {"sums that meet only when cut to 32 bits", INT32_MAX, INT32_MAX, -2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atHarbor(g);
        // Slot 50 lies inside the ring, so the check also covers entries away from the first
        // slots.
        g.state().usedPackages.check1[50] = c.ring1;
        g.state().usedPackages.check2[50] = c.ring2;
        Pkg p;
        p.gold = 5;
        p.check1 = c.check1;
        p.check2 = c.check2;
        putCustom(g, p);
        g.click(harbor.importCustom);
        EXPECT_EQ(g.messages().back(), c.used ? kUsed : kImported);
        EXPECT_EQ(g.state().gold, c.used ? 0 : 5);
    }
}

// The first pair goes to slot 1. Ninety-nine others fill slots 2 to 100 and next wraps, so the
// first pair is still found. The hundredth other overwrites slot 1 and next becomes 2, after which
// the first package imports again.
TEST(HarborImport, TheRingRemembersTheLastHundredImports) {
    TestGame g;
    atHarbor(g);
    Pkg first;
    first.gold = 1;
    auto importOne = [&](const Pkg& p) {
        putCustom(g, p);
        g.click(harbor.importCustom);
        return g.messages().back();
    };
    ASSERT_EQ(importOne(first), kImported);
    for (int i = 1; i <= 100; ++i) {
        Pkg other;
        other.check1 = 2000000 + i;
        if (i == 100) {
            EXPECT_EQ(importOne(first), kUsed) << "99 imports later";
        }
        ASSERT_EQ(importOne(other), kImported) << i;
    }
    EXPECT_EQ(g.state().usedPackages.next, 2);
    EXPECT_EQ(importOne(first), kImported);
    EXPECT_EQ(g.state().gold, 2);
}

// "Bring a package…": a package chosen anywhere comes into the folder under
// its kind's name and is imported from there as if it had been put there by
// hand; the package it replaces is kept in the backups.
TEST(HarborBring, APackageFromElsewhereComesInAndIsImported) {
    struct Case {
        const char* name;
        // chosen is the path the file chooser returns; into is the name the package takes in the
        // folder.
        std::string chosen, into;
        std::string bytes;
        int32_t gold;  // what the import gives
    };
    Pkg ten;
    ten.gold = 10;
    const Case cases[] = {
        {"a friend's package under any name", "/home/ann/Downloads/from Bo.imp", "CustomPackage.imp", ten.bytes(), 10},
        {"a present keeps its name", "/media/stick/Present.imp", "Present.imp", fixture("reward-two-uses.imp"), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atHarbor(g);
        g.files().files[c.chosen] = c.bytes;
        // The scripted answer the file chooser gives when the game asks.
        g.clock().scriptedFiles.push_back(c.chosen);
        g.click(harbor.bringPackage);
        EXPECT_EQ(g.messages(), std::vector<std::string>{kImported});
        EXPECT_EQ(g.state().gold, c.gold);
        EXPECT_EQ(g.files().files.count(c.chosen), 1u);  // the friend's file stays where it was
        // The chooser was opened once, with this title.
        EXPECT_EQ(g.clock().choosers, std::vector<std::string>{"Bring a package into your Moravelle directory"});
    }
}

TEST(HarborBring, AnOwnPackageItReplacesIsKeptInTheBackups) {
    TestGame g;
    atHarbor(g);
    Pkg mine, friends;
    mine.jewels = 30;
    friends.gold = 10;
    // The hero's own exported package, not yet sent, lies under the name the brought-in file
    // needs.
    g.files().files["CustomPackage.imp"] = mine.bytes();  // made here, not yet sent
    g.files().files["/tmp/CustomPackage.imp"] = friends.bytes();
    g.clock().scriptedFiles.push_back("/tmp/CustomPackage.imp");
    g.click(harbor.bringPackage);
    EXPECT_EQ(g.messages(), std::vector<std::string>{kImported});
    EXPECT_EQ(g.state().gold, 10);
    // Only the friend's 10 gold arrive; the own package's 30 jewels are not granted.
    EXPECT_EQ(g.state().jewels, 0);
    EXPECT_EQ(g.files().files["backups/CustomPackage.imp.2026-01-01"], mine.bytes());
}

TEST(HarborBring, APackageTheImportWouldRefuseOrACancelChangesNoFile) {
    struct Case {
        const char* name;
        std::function<void(MemoryFiles&)> put;
        // nullopt means the chooser was cancelled.
        std::optional<std::string> chosen;
        std::string message;  // the start of the one message, or none
    };
    const std::string path = "/tmp/x.imp";
    // Cancel, a damaged file, a path with nothing behind it, an entry that is not a regular file,
    // and a file larger than kMaxPackageBytes. Each must leave every file and the hero as they
    // were.
    const Case cases[] = {
        {"cancelled", [](MemoryFiles&) {}, std::nullopt, ""},
        {"damaged", [&](MemoryFiles& f) { f.files[path] = "not a package"; }, path,
         "The package in " + path + " is damaged and was not brought in ("},
        {"gone", [](MemoryFiles&) {}, path, "The package " + path + " could not be read, so it was not brought in."},
        {"a pipe", [&](MemoryFiles& f) { f.others.insert(path); }, path, "The package " + path + " could not be read"},
        {"far too large", [&](MemoryFiles& f) { f.files[path] = std::string(kMaxPackageBytes + 1, '1'); }, path,
         "The package " + path + " could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atHarbor(g);
        Pkg mine;
        mine.jewels = 30;
        g.files().files["CustomPackage.imp"] = mine.bytes();
        c.put(g.files());
        const auto before = g.files().files;
        const State state = g.state();
        g.clock().scriptedFiles.push_back(c.chosen);
        g.click(harbor.bringPackage);
        if (c.message.empty()) {
            EXPECT_TRUE(g.messages().empty());
        } else {
            EXPECT_EQ(g.messages().size(), 1u);
            if (!g.messages().empty()) {
                EXPECT_EQ(g.messages()[0].substr(0, c.message.size()), c.message);
            }
        }
        EXPECT_EQ(g.files().files, before);
        EXPECT_EQ(encodeSave(g.state()), encodeSave(state));
        // The entry that is not a regular file is never opened.
        EXPECT_EQ(g.files().othersOpened, 0);
    }
}

TEST(HarborImport, ARewardPackageServesTwoGamesOnceEach) {
    TestGame a;
    // The game id 12345 is what the reward file must record as its first user.
    atHarbor(a, 12345);
    a.files().files["Present.imp"] = fixture("reward-two-uses.imp");
    a.click(harbor.importReward);
    EXPECT_EQ(a.messages().back(), kImported);
    const State& s = a.state();
    EXPECT_EQ(s.gold, 100);
    EXPECT_EQ(s.jewels, 5);
    EXPECT_EQ(s.hero.armour, "Dragon Scale");
    EXPECT_EQ(s.hero.armourDefence, 40);
    EXPECT_EQ(s.hero.weapon, "Moonblade");
    EXPECT_EQ(s.hero.weaponDamage, 250);
    EXPECT_EQ(s.hero.clothing, "Silk Robe");
    EXPECT_EQ(s.hero.bag.item[1], "Amulet of Dawn");
    // The amulet's bonus of 7 is added to the hero's agility of 15.
    EXPECT_EQ(s.hero.agility, 15 + 7);
    EXPECT_EQ(s.hero.petName, "Ember");
    EXPECT_DOUBLE_EQ(s.leadership.command, 1.5);
    EXPECT_DOUBLE_EQ(s.leadership.ground, 0.25);
    EXPECT_DOUBLE_EQ(s.leadership.range, 2);
    EXPECT_DOUBLE_EQ(s.leadership.cavalry, 0.5);  // the cavalry's leadership counts too
    EXPECT_DOUBLE_EQ(s.leadership.air, 3);
    Package left;
    ASSERT_EQ(decodePackage(a.files().files.at("Present.imp"), left), "");
    // One of the two uses is spent, and the game that spent it is recorded in the file left on
    // disk.
    EXPECT_EQ(left.usesLeft, 1);
    EXPECT_EQ(left.usedByGame1, 12345);
    EXPECT_EQ(left.usedByGame2, 0);
    EXPECT_EQ(left.gold, 100);
    EXPECT_EQ(left.check1, 2345678);

    // The same game cannot use it again.
    a.click(harbor.importReward);
    EXPECT_EQ(a.messages().back(), kUsed);
    EXPECT_EQ(a.state().gold, 100);

    // Another game uses the last use, and the file is gone.
    TestGame b;
    // A different game id takes the last use; the file is then removed and the hero saved.
    atHarbor(b, 54321);
    b.files().files["Present.imp"] = a.files().files.at("Present.imp");
    b.click(harbor.importReward);
    EXPECT_EQ(b.messages().back(), kImported);
    EXPECT_EQ(b.state().gold, 100);
    EXPECT_EQ(b.files().files.count("Present.imp"), 0u);
    EXPECT_EQ(b.files().files.count(kSaveFile), 1u);
}

struct UsesCase {
    const char* name;
    int32_t uses;
    std::vector<std::string> messages;
    bool fileStays;
};

TEST(HarborImport, ARewardPackageWithNoUsesIsRemovedAndOtherCountsDoNothing) {
    // With 0 uses the file is removed along with a message. A count of 7 or -1 does nothing at
    // all: no message, the file stays and the hero is unchanged.
    const UsesCase cases[] = {
        {"no uses left", 0, {"This Package has already reached its maximum amount of uses"}, false},
        {"seven uses", 7, {}, true},
        {"a negative count", -1, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atHarbor(g);
        Pkg p = friendsPackage();
        p.uses = c.uses;
        g.files().files["Present.imp"] = p.bytes();
        const std::string hero = encodeSave(g.state());
        g.click(harbor.importReward);
        EXPECT_EQ(g.messages(), c.messages);
        EXPECT_EQ(g.files().files.count("Present.imp"), c.fileStays ? 1u : 0u);
        EXPECT_EQ(encodeSave(g.state()), hero);
        EXPECT_EQ(packageOf(g.state()), Package{});
    }
}

TEST(HarborImport, SaveIsRefusedWhilePackedGoodsOrAnOpenImportWouldBeLost) {
    TestGame g;
    heroInDownwater(g);
    State& s = g.state();
    givePet(s);
    s.gold = 35;
    showHub(g.game());
    // The save control is shown by hand, so it can be clicked from the hub and from the harbor.
    g.ui().show(always.save);
    g.click(always.save);
    ASSERT_EQ(g.messages().back(), "Saved!");
    const std::string before = g.files().files.at(kSaveFile);
    g.click(hub.harbor);
    // Each kind of packed good blocks saving on its own.
    for (const char* pack : {harbor.packTenGold, harbor.packPet}) {
        SCOPED_TRACE(pack);
        g.click(pack);
        g.click(always.save);
        EXPECT_EQ(g.messages().back(),
                  "Finish your package at the harbor first: what is packed is not saved with your hero.");
        EXPECT_EQ(g.files().files.at(kSaveFile), before);
        g.click(harbor.back);  // "Back" gives it back, and saving works again
        g.click(always.save);
        EXPECT_EQ(g.messages().back(), "Saved!");
        g.click(hub.harbor);
    }
    // An import that waits for the pet question is not saved either.
    putCustom(g, friendsPackage());
    g.click(harbor.importCustom);
    ASSERT_TRUE(g.shown(harbor.petQuestion));
    const std::string waiting = g.files().files.at(kSaveFile);
    g.click(always.save);
    // While the question is open the save file stays as it was.
    EXPECT_EQ(g.files().files.at(kSaveFile), waiting);
    EXPECT_EQ(g.messages().back(),
              "Finish your package at the harbor first: what is packed is not saved with your hero.");
}

TEST(HarborImport, AHeroWithAPetIsAskedAndTheImportEndsWithTheAnswer) {
    // Both answers are checked; either one finishes the same import.
    for (bool take : {true, false}) {
        SCOPED_TRACE(take ? "yes" : "no");
        TestGame g;
        atHarbor(g);
        givePet(g.state());
        putCustom(g, friendsPackage());
        g.click(harbor.importCustom);
        // Nothing is saved, removed or said while the question is open, and
        // the harbor waits behind it.
        EXPECT_TRUE(g.shown(harbor.petQuestion));
        EXPECT_TRUE(g.shown(harbor.takeNewPet));
        EXPECT_TRUE(g.messages().empty());
        EXPECT_EQ(g.files().files.count(kSaveFile), 0u);
        EXPECT_EQ(g.files().files.count("CustomPackage.imp"), 1u);
        EXPECT_TRUE(shownAll(g, false));

        // Answering grants the rest of the package whatever the pet choice, then saves and removes
        // the file.
        g.click(take ? harbor.takeNewPet : harbor.keepOldPet);
        const State& s = g.state();
        EXPECT_FALSE(g.shown(harbor.petQuestion));
        EXPECT_EQ(g.messages(), std::vector<std::string>{kImported});
        EXPECT_TRUE(s.hasPet);
        EXPECT_EQ(s.hero.petName, take ? "Fang" : "Rex");
        EXPECT_EQ(s.petRace, take ? "Lynx" : "Wolf");
        EXPECT_EQ(s.hero.petDamage, take ? 75 : 40);
        EXPECT_EQ(s.gold, 10);
        EXPECT_EQ(s.hero.bag.item[1], "Epic Axe of Hate");
        State saved;
        ASSERT_EQ(decodeSave(g.files().files.at(kSaveFile), saved), "");
        EXPECT_EQ(saved.hero.petName, take ? "Fang" : "Rex");
        EXPECT_EQ(g.files().files.count("CustomPackage.imp"), 0u);
        EXPECT_TRUE(shownAll(g, true));
    }
}

TEST(HarborImport, APackageWithoutAPetNeverAsks) {
    TestGame g;
    atHarbor(g);
    givePet(g.state());
    Pkg p = friendsPackage();
    // With no pet in the package, the hero's own pet means no question.
    p.pet = "";
    putCustom(g, p);
    g.click(harbor.importCustom);
    EXPECT_FALSE(g.shown(harbor.petQuestion));
    EXPECT_EQ(g.state().hero.petName, "Rex");
    EXPECT_EQ(g.messages().back(), kImported);
}

// A hero with eight items in Downwater who walked a while and came back with
// "Back", which leaves the walk's flag as it was.
void afterAWalk(TestGame& g) {
    heroInDownwater(g);
    fillBag(g.state(), 8);
    showHub(g.game());
    g.click(hub.travel);
    // A five-minute walk is started and left with Back, so the walking flag stays set while the
    // hero goes to the harbor.
    g.type(travel.minutes, "5");
    g.click(travel.startWalk);
    g.click(travel.back);
    ASSERT_TRUE(g.state().walking);
    g.click(hub.harbor);
}

TEST(HarborImport, AFullBagOffersTheItemAndReturnsToTheHarborAfterAWalksBack) {
    for (bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "drop" : "leave");
        TestGame g;
        afterAWalk(g);
        // Stats are recorded before the import, to check the exchange of bonuses afterwards.
        const int32_t str = g.state().hero.strength, emp = g.state().hero.empathy;
        putCustom(g, friendsPackage());
        g.click(harbor.importCustom);
        EXPECT_TRUE(g.shown(travel.dropSelectedItem));
        EXPECT_TRUE(g.shown(hub.bag));
        EXPECT_TRUE(g.shown(travel.log));
        // A full bag opens the walk's drop-or-leave choice, and the harbor hides behind it.
        EXPECT_EQ(g.lines(travel.log).front(), "Attention: Your item bag is full! Drop one item or let the new one go!");
        EXPECT_TRUE(shownAll(g, false));
        EXPECT_TRUE(g.messages().empty());
        EXPECT_EQ(g.files().files.count(kSaveFile), 0u);

        if (drop) {
            // Row 1 is slot 2, holding Item 2 with a strength bonus of 2. The new item takes its
            // slot, bringing its +3 empathy.
            g.select(hub.bag, 1);
            g.click(travel.dropSelectedItem);
        } else {
            g.click(travel.leaveFoundItem);
        }
        const State& s = g.state();
        // Even with the walking flag set, the choice closes back to the harbor without starting
        // the walk's timer.
        EXPECT_FALSE(g.ui().timerEnabled(timers.walkFinds));
        EXPECT_FALSE(g.shown(travel.dropSelectedItem));
        EXPECT_FALSE(g.shown(travel.log));
        EXPECT_TRUE(shownAll(g, true));
        EXPECT_EQ(g.messages(), std::vector<std::string>{kImported});
        EXPECT_EQ(s.hero.bag.item[2], drop ? "Epic Axe of Hate" : "Item 2");
        // The harbor's bag list is refreshed to show the slot's new content.
        EXPECT_EQ(g.lines(harbor.bag)[1], s.hero.bag.item[2].str());
        EXPECT_EQ(s.hero.strength, drop ? str - 2 : str);
        EXPECT_EQ(s.hero.empathy, drop ? emp + 3 : emp);
        EXPECT_EQ(s.gold, 10);
        State saved;
        ASSERT_EQ(decodeSave(g.files().files.at(kSaveFile), saved), "");
        EXPECT_EQ(saved.hero.bag.item[2], s.hero.bag.item[2]);
        EXPECT_EQ(g.files().files.count("CustomPackage.imp"), 0u);
    }
}

TEST(HarborImport, EscapeOnTheImportsQuestionsLeavesThePackageAndTheHeroUntouched) {
    struct Case {
        const char* name;
        bool withPet;  // the hero owns a pet: the pet question is open too
    };
    const Case cases[] = {{"the bag-full choice", false}, {"the bag-full choice and the pet question", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        afterAWalk(g);
        if (c.withPet) givePet(g.state());
        putCustom(g, friendsPackage());
        const std::string hero = encodeSave(g.state());
        const auto files = g.files().files;
        g.click(harbor.importCustom);
        ASSERT_TRUE(g.shown(travel.leaveFoundItem));
        ASSERT_EQ(g.shown(harbor.petQuestion), c.withPet);
        // Escape closes the open questions without finishing the import.
        g.escape();
        EXPECT_TRUE(g.messages().empty()) << g.messages().front();
        // The package file stays where it was and no save is written.
        EXPECT_EQ(g.files().files, files);  // the package lies where it lay, and nothing was saved
        EXPECT_EQ(encodeSave(g.state()), hero);
        EXPECT_EQ(packageOf(g.state()), packageOf(State{}));
        EXPECT_FALSE(g.shown(travel.leaveFoundItem));
        EXPECT_FALSE(g.shown(travel.dropSelectedItem));
        EXPECT_FALSE(g.shown(harbor.petQuestion));
        EXPECT_FALSE(g.shown(travel.log));
        EXPECT_TRUE(shownAll(g, true));
        // The same package can be opened again and taken.
        g.click(harbor.importCustom);
        ASSERT_TRUE(g.shown(travel.leaveFoundItem));
        g.select(hub.bag, 1);
        g.click(travel.dropSelectedItem);
        if (c.withPet) g.click(harbor.keepOldPet);
        EXPECT_EQ(g.messages(), std::vector<std::string>{kImported});
        EXPECT_EQ(g.state().hero.bag.item[2], "Epic Axe of Hate");
    }
}

TEST(HarborImport, BothQuestionsOpenTheImportEndsWithTheLastAnswer) {
    TestGame g;
    afterAWalk(g);
    givePet(g.state());
    putCustom(g, friendsPackage());
    g.click(harbor.importCustom);
    ASSERT_TRUE(g.shown(harbor.petQuestion));
    ASSERT_TRUE(g.shown(travel.leaveFoundItem));
    // After the first answer the import still waits for the bag choice, with the harbor hidden and
    // no message.
    g.click(harbor.keepOldPet);
    EXPECT_TRUE(g.messages().empty());
    EXPECT_TRUE(shownAll(g, false));
    g.click(travel.leaveFoundItem);
    EXPECT_EQ(g.messages(), std::vector<std::string>{kImported});
    EXPECT_TRUE(shownAll(g, true));
    EXPECT_EQ(g.state().hero.petName, "Rex");
}

struct TooMuchCase {
    const char* name;
    int32_t gold, jewels;
    double leadership;
    const char* packageLead;
    bool refused;
};

TEST(HarborImport, GoldAndJewelsStopAt2147483647AndLeadershipStaysFinite) {
    // Gold at INT32_MAX-10 plus 10 reaches INT32_MAX exactly, while one more is refused. Jewels
    // get 20, so the limit sits at INT32_MAX-20. For leadership, 1e308 plus 7.9e307 is about
    // 1.079e308, below the largest double near 1.797e308. 1e308 plus 1e308 would overflow to
    // infinity, so that package is refused.
    const TooMuchCase cases[] = {
        {"gold up to the top", INT32_MAX - 10, 0, 0, "0", false},
        {"gold past the top", INT32_MAX - 9, 0, 0, "0", true},
        {"jewels up to the top", 0, INT32_MAX - 20, 0, "0", false},
        {"jewels past the top", 0, INT32_MAX - 19, 0, "0", true},
        {"leadership that stays finite", 0, 0, 1e308, "7.9e307", false},
        {"leadership past every measure", 0, 0, 1e308, "1e308", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atHarbor(g);
        g.state().gold = c.gold;
        g.state().jewels = c.jewels;
        g.state().leadership.command = c.leadership;
        Pkg p = friendsPackage();
        // Replaces the first leadership record only; the other four stay "0".
        p.lead = c.packageLead;
        putCustom(g, p);
        const Snapshot before = snapshot(g);
        g.click(harbor.importCustom);
        ASSERT_EQ(g.messages().size(), 1u);
        if (c.refused) {
            EXPECT_NE(g.messages()[0].find("stays unopened"), std::string::npos) << g.messages()[0];
            // A refused import leaves the hero, the package and every file exactly as they were.
            EXPECT_EQ(snapshot(g), before);
        } else {
            EXPECT_EQ(g.messages()[0], kImported);
            EXPECT_EQ(g.state().gold, c.gold + 10);
            EXPECT_EQ(g.state().jewels, c.jewels + 20);
            EXPECT_TRUE(std::isfinite(g.state().leadership.command));
        }
    }
}

TEST(HarborImport, AFailedSaveLeavesTheGameAsItWasAndTheFileWhereItLies) {
    for (bool fullBag : {false, true}) {
        SCOPED_TRACE(fullBag ? "after the bag-full choice" : "at once");
        TestGame g;
        atHarbor(g);
        // Eight items fill the bag, so the import first asks which item to drop.
        if (fullBag) fillBag(g.state(), 8);
        putCustom(g, friendsPackage());
        g.files().failWrites = "No space left on device";
        const Snapshot before = snapshot(g);
        g.click(harbor.importCustom);
        if (fullBag) {
            // Row 0 drops Item 1; after the failed save the bag shows it again.
            g.select(hub.bag, 0);
            g.click(travel.dropSelectedItem);
        }
        ASSERT_EQ(g.messages().size(), 1u);
        EXPECT_NE(g.messages()[0].find("could not be saved (No space left on device)"), std::string::npos)
            << g.messages()[0];
        // The failed save undoes every change made during the import, including the dropped item
        // and the granted goods.
        EXPECT_EQ(snapshot(g), before);
        EXPECT_TRUE(shownAll(g, true));
        EXPECT_EQ(g.lines(harbor.bag)[0], fullBag ? "Item 1" : kEmptySlot);

        g.files().failWrites.clear();  // the disk has room again: the same file imports
        g.click(harbor.importCustom);
        // This time the found item is left, so the import goes through with only the gold and the
        // other goods.
        if (fullBag) g.click(travel.leaveFoundItem);
        EXPECT_EQ(g.messages().back(), kImported);
        EXPECT_EQ(g.state().gold, 10);
    }
}

}  // namespace
}  // namespace mv::test
