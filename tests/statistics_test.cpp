/*
 * Tests the statistics screen and its picture button. The helpers put a hero on a city's hub,
 * either through the design and story screens or set up directly, and then the hub's button opens
 * the screen. The tests compare each list's lines with the state field it shows, both as plain
 * text and at extreme values. They check that opening the screen changes nothing and that Back
 * returns to the same hub. Create Image writes the window as a 24-bit BMP, into memory or onto
 * disk. The last test checks the BMP encoder byte by byte.
 */
#include <filesystem>
#include <unistd.h>

#include "belongings/belongings.h"
#include "ground/saverecords.h"
#include "harness.h"
#include "window/bitmap.h"

namespace mv::test {
namespace {

// Every control of the screen. The new-hero test requires each one to be shown once the screen is
// open.
const char* const kScreenControls[] = {stats.characterHeading,   stats.character, stats.itemsHeading,   stats.items, stats.oreHeading,
                                       stats.ore, stats.petHeading,   stats.pet, stats.armyHeading,   stats.army,
                                       stats.potionsHeading,   stats.potions, stats.skillsHeading,   stats.skills, stats.portrait,
                                       stats.back, stats.saveImage, stats.version};

// A hero made on the design screen and brought to the hub of his first city.
void newHero(TestGame& g) {
    // The full path a player takes: menu, design boxes, Generate, then into the world from the
    // story screen. The first skill typed here becomes the first line of the skills list.
    g.click(menu.newGame);
    g.type(design.firstName, "Ann");
    g.type(design.lastName, "Lee");
    g.type(design.race, "Elf");
    g.type(design.firstSkillName, "Firebolt");
    g.type(design.customAttributeName, "Luck");
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
}

// A hero set up by hand on the hub of a city.
void onHub(TestGame& g, int32_t city = 1) {
    // The hero is placed without the design screen. The city is set before the hub is drawn, so
    // the hub belongs to that city.
    g.putHero();
    g.state().city = city;
    showHub(g.game());
}

TEST(Statistics, NewHeroSeesHisBagSkillsPotionsAndMining) {
    TestGame g;
    newHero(g);
    ASSERT_TRUE(g.shown(hub.showStatistics));
    g.click(hub.showStatistics);
    const State& s = g.state();

    // For a new hero, nine bag slots read as empty and the tenth line is a single space.
    std::vector<std::string> bag(9, kEmptySlot);
    bag.push_back(" ");
    EXPECT_EQ(g.lines(stats.items), bag);
    const auto& skills = g.lines(stats.skills);
    ASSERT_EQ(skills.size(), 10u);
    EXPECT_EQ(skills[0], "Firebolt");
    for (int i = 1; i < 10; ++i) EXPECT_EQ(skills[static_cast<size_t>(i)], kNoSkill) << i;
    EXPECT_EQ(g.lines(stats.potions), std::vector<std::string>(10, kEmptySlot));
    EXPECT_EQ(g.lines(stats.ore),
              (std::vector<std::string>{"Ironore: 0", "Coal: 0", "Gempowder: 0", "Iron: 0", "Steel: 0", "Gems: 0",
                                        "Mininglevel: 1", "Mining Exp: 0", "Exp. for next Lvl: 500"}));
    EXPECT_EQ(g.lines(stats.pet), (std::vector<std::string>{"Name: ", "Race: ", "Damage: 0"}));
    EXPECT_EQ(g.lines(stats.army),
              (std::vector<std::string>{"Ground Units:", "0 " + s.hero.army[1].name, "100 HP, 10 DMG, 4 DEF",
                                        "Range Units:", "0 " + s.hero.army[2].name, "80 HP, 15 DMG, 2 DEF", "Cavalry:",
                                        "0 " + s.hero.army[3].name, "110 HP, 15 DMG, 4 DEF", "Air Units",
                                        "0 " + s.hero.army[4].name, "100 HP, 25 DMG, 3 DEF"}));
    // The unit names come from the game, so the expected army lines are built from them. This only
    // checks that each name has two words.
    for (const std::string* name : {&s.hero.army[1].name.str(), &s.hero.army[2].name.str(), &s.hero.army[3].name.str(), &s.hero.army[4].name.str()})
        EXPECT_NE(name->find(' '), std::string::npos) << *name;  // two words each
    EXPECT_EQ(g.ui().picture(stats.portrait), "avatar.bmp");
    for (auto* n : kScreenControls) EXPECT_TRUE(g.shown(n)) << n;
}

TEST(Statistics, CharacterListHoldsEveryValueInItsOrder) {
    TestGame g;
    onHub(g);
    State& s = g.state();
    s.hero.weaponDamage = 37;
    s.hero.customAttribute = 6;
    // The largest 32-bit value, which must print in full.
    s.hero.exp = 2147483647;
    s.hero.expNeeded = 1800;
    s.hero.level = 3;
    g.click(hub.showStatistics);
    EXPECT_EQ(g.lines(stats.character),
              (std::vector<std::string>{"Ann Lee",
                                        "Level: 3",
                                        "Elf",
                                        "'A mysterious wanderer...'",
                                        "Clothing: Light Talar",
                                        "Fighting Style: Sword",
                                        "Weapon: Basic Sword",
                                        "Weapondamage: 37",
                                        "Basic Damage: " + std::to_string(s.hero.damage),
                                        "Max. Hitpoints: " + std::to_string(s.hero.maxHp),
                                        "Max. Energy: " + std::to_string(s.hero.maxEnergy),
                                        " ",
                                        "Strength: 20",
                                        "Intelligence: 10",
                                        "Agility: 15",
                                        "Wisdom: 12",
                                        "Curiosity: 8",
                                        "Empathy: 8",
                                        "Endurance: 14",
                                        "Current Experience: 2147483647",
                                        "Experience needed for next Level: 1800",
                                        "Luck: 6"}));
    // The hub's own recomputation for a sword fighter: (hero.agility + hero.empathy) x 5 + 100.
    EXPECT_EQ(g.lines(stats.character)[8], "Basic Damage: 215");
}

// Every value of the hero differs from every other, so a line that shows
// a neighbour's field instead of its own is seen.
TEST(Statistics, EveryLineShowsItsOwnField) {
    TestGame g;
    onHub(g);
    State& s = g.state();
    s.hero.strength = 21; s.hero.intelligence = 22; s.hero.agility = 23; s.hero.wisdom = 24; s.hero.curiosity = 25; s.hero.empathy = 26; s.hero.endurance = 27; s.hero.customAttribute = 28;
    // The damage is set to 32 after the hub was drawn, and the screen shows 32. So the statistics
    // screen writes the stored damage and does not recompute it.
    s.hero.level = 29; s.hero.weaponDamage = 31; s.hero.damage = 32; s.hero.maxHp = 33; s.hero.maxEnergy = 34; s.hero.exp = 35; s.hero.expNeeded = 36;
    s.mine.ironOre = 41; s.mine.coal = 42; s.mine.gemPowder = 43; s.hero.iron = 44; s.hero.steel = 45; s.hero.gems = 46;
    s.mine.level = 47; s.mine.exp = 48; s.mine.expNeeded = 49;
    // The pet's race is read from the state, while name and damage belong to the hero.
    s.hero.petName = "Rex"; s.petRace = "Wolf"; s.hero.petDamage = 51;
    s.hero.army[1].count = 61; s.hero.army[2].count = 62; s.hero.army[3].count = 63; s.hero.army[4].count = 64;
    s.hero.army[1].hp = 71; s.hero.army[2].hp = 72; s.hero.army[3].hp = 73; s.hero.army[4].hp = 74;
    s.hero.army[1].damage = 81; s.hero.army[2].damage = 82; s.hero.army[3].damage = 83; s.hero.army[4].damage = 84;
    s.hero.army[1].defence = 91; s.hero.army[2].defence = 92; s.hero.army[3].defence = 93; s.hero.army[4].defence = 94;
    s.hero.army[1].name = "Foot One"; s.hero.army[2].name = "Bow Two"; s.hero.army[3].name = "Horse Three"; s.hero.army[4].name = "Wing Four";
    std::vector<std::string> items, skills, potions;
    for (int i = 1; i <= 10; ++i) {
        s.hero.bag.item[i] = "Item " + std::to_string(i);
        s.hero.skills.name[i] = "Skill " + std::to_string(i);
        s.hero.belt.potion[i] = "Potion " + std::to_string(i);
        items.push_back(s.hero.bag.item[i].str());
        skills.push_back(s.hero.skills.name[i].str());
        potions.push_back(s.hero.belt.potion[i].str());
    }
    g.click(hub.showStatistics);
    using Lines = std::vector<std::string>;
    EXPECT_EQ(g.lines(stats.character),
              (Lines{"Ann Lee", "Level: 29", "Elf", "'A mysterious wanderer...'", "Clothing: Light Talar",
                     "Fighting Style: Sword", "Weapon: Basic Sword", "Weapondamage: 31", "Basic Damage: 32",
                     "Max. Hitpoints: 33", "Max. Energy: 34", " ", "Strength: 21", "Intelligence: 22", "Agility: 23",
                     "Wisdom: 24", "Curiosity: 25", "Empathy: 26", "Endurance: 27", "Current Experience: 35",
                     "Experience needed for next Level: 36", "Luck: 28"}));
    EXPECT_EQ(g.lines(stats.ore), (Lines{"Ironore: 41", "Coal: 42", "Gempowder: 43", "Iron: 44", "Steel: 45",
                                           "Gems: 46", "Mininglevel: 47", "Mining Exp: 48", "Exp. for next Lvl: 49"}));
    EXPECT_EQ(g.lines(stats.pet), (Lines{"Name: Rex", "Race: Wolf", "Damage: 51"}));
    EXPECT_EQ(g.lines(stats.army),
              (Lines{"Ground Units:", "61 Foot One", "71 HP, 81 DMG, 91 DEF", "Range Units:", "62 Bow Two",
                     "72 HP, 82 DMG, 92 DEF", "Cavalry:", "63 Horse Three", "73 HP, 83 DMG, 93 DEF", "Air Units",
                     "64 Wing Four", "74 HP, 84 DMG, 94 DEF"}));
    EXPECT_EQ(g.lines(stats.items), items);
    EXPECT_EQ(g.lines(stats.skills), skills);
    EXPECT_EQ(g.lines(stats.potions), potions);
}

// One case per value. `set` changes the state before the screen opens, and `line` is the
// zero-based line of `list` where `expect` must appear.
struct ValueCase {
    const char* name;
    void (*set)(State&);
    const char* list;
    size_t line;
    std::string expect;
};

TEST(Statistics, ValuesAreWrittenAsTheyAre) {
    const std::string longName(255, 'n');
    const ValueCase cases[] = {
        {"negative strength", [](State& s) { s.hero.strength = -25; }, stats.character, 12, "Strength: -25"},
        {"lowest damage", [](State& s) { s.hero.weaponDamage = INT32_MIN; }, stats.character, 7,
         "Weapondamage: -2147483648"},
        {"a full name", [](State& s) { s.hero.firstName = std::string(255, 'n'); }, stats.character, 0,
         std::string(255, 'n') + " Lee"},
        {"a pet", [](State& s) { s.hero.petName = "Rex"; s.petRace = "Wolf"; s.hero.petDamage = 42; }, stats.pet, 2,
         "Damage: 42"},
        {"an army at its top", [](State& s) { s.hero.army[4].count = INT32_MAX; s.hero.army[4].name = "Fire Dragons"; },
         stats.army, 10, "2147483647 Fire Dragons"},
        {"a cavalry line", [](State& s) { s.hero.army[3].hp = 123; s.hero.army[3].damage = -7; s.hero.army[3].defence = 9; }, stats.army, 8,
         "123 HP, -7 DMG, 9 DEF"},
        {"mining values", [](State& s) { s.mine.expNeeded = 7654; }, stats.ore, 8, "Exp. for next Lvl: 7654"},
        {"a full potion belt", [](State& s) { s.hero.belt.potion[10] = "Potion of Strength"; }, stats.potions, 9,
         "Potion of Strength"},
        {"a full bag", [](State& s) { s.hero.bag.item[10] = "Rusty Sword of War"; }, stats.items, 9,
         "Rusty Sword of War"},
        {"the last skill", [](State& s) { s.hero.skills.name[10] = "Iceblast"; }, stats.skills, 9, "Iceblast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        onHub(g);
        // Every skill and potion slot is reset first, so a case's line differs only by the change
        // the case makes.
        for (int i = 1; i <= 10; ++i) g.state().hero.skills.name[i] = kNoSkill;
        g.state().hero.belt.potion.fill(kEmptySlot);
        c.set(g.state());
        g.click(hub.showStatistics);
        const auto& lines = g.lines(c.list);
        // ASSERT stops the case here, so the line read below is never out of range.
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.expect);
    }
}

TEST(Statistics, ForgeStockMatchesTheForgeScreen) {
    TestGame g;
    onHub(g, 4);  // a city with a forge
    State& s = g.state();
    s.hero.iron = 12; s.hero.steel = 3; s.hero.gems = 101;
    s.mine.ironOre = 4; s.mine.coal = 5; s.mine.gemPowder = 6;
    g.click(hub.forge);
    // The forge's own status line, read first, so the statistics screen can be held against it.
    EXPECT_EQ(g.caption(forge.status), "Your weapon: Basic Sword  Iron: 12  Steel: 3  Gems: 101");
    g.click(forge.back);  // leaving the forge
    ASSERT_TRUE(g.shown(hub.showStatistics));
    g.click(hub.showStatistics);
    const auto& ore = g.lines(stats.ore);
    ASSERT_EQ(ore.size(), 9u);
    EXPECT_EQ(ore[0], "Ironore: 4");
    EXPECT_EQ(ore[1], "Coal: 5");
    EXPECT_EQ(ore[2], "Gempowder: 6");
    EXPECT_EQ(ore[3], "Iron: 12");
    EXPECT_EQ(ore[4], "Steel: 3");
    EXPECT_EQ(ore[5], "Gems: 101");
}

TEST(Statistics, OpeningHidesTheHubAndChangesNothing) {
    TestGame g;
    onHub(g, 3);
    g.click(hub.city);  // the city panel open over the hub
    ASSERT_TRUE(g.shown(city.overview));
    g.click(city.back);
    // After Back, the city panel is shown again and the shop lists are given an old line. Opening
    // statistics must then hide and empty them on its own.
    g.ui().show(city.overview);
    for (auto* n : kShopOffers) g.ui().add(n, "an old offer");
    // The encoded save stands for the whole state. Together with the count of random draws, it
    // shows that opening the screen changed nothing and drew nothing.
    const std::string before = encodeSave(g.state());
    const int drawsBefore = g.rng().draws;

    g.click(hub.showStatistics);
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, city.overview, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.heroSummary, hub.bag, shop.offer1, shop.offer2, shop.offer3, shop.offer4, shop.offer5,
                    shop.offer6})
        EXPECT_TRUE(g.lines(n).empty()) << n;
    EXPECT_TRUE(g.shown(stats.overview));
    EXPECT_EQ(encodeSave(g.state()), before);
    EXPECT_EQ(g.rng().draws, drawsBefore);
    EXPECT_TRUE(g.messages().empty());

    // Opened twice, every list holds its lines once.
    g.ui().hide(stats.overview);
    // Opened a second time straight from the game, each list is filled anew: 22 character lines,
    // 12 army lines and 10 item lines, not twice as many.
    showStatistics(g.game());
    EXPECT_EQ(g.lines(stats.character).size(), 22u);
    EXPECT_EQ(g.lines(stats.army).size(), 12u);
    EXPECT_EQ(g.lines(stats.items).size(), 10u);
}

TEST(Statistics, BackShowsTheSameCitysHub) {
    TestGame g;
    onHub(g, 3);
    const std::vector<std::string> summary = g.lines(hub.heroSummary);
    std::vector<std::string> shownBefore;
    for (auto* n : kHubButtons)
        if (g.shown(n)) shownBefore.push_back(n);
    g.click(hub.showStatistics);
    // Draws before Back are cleared, so the count below holds only what returning to the hub
    // draws.
    g.rng().ranges.clear();
    g.click(stats.back);
    EXPECT_FALSE(g.shown(stats.overview));
    EXPECT_EQ(g.state().city, 3);
    std::vector<std::string> shownAfter;
    for (auto* n : kHubButtons)
        if (g.shown(n)) shownAfter.push_back(n);
    EXPECT_EQ(shownAfter, shownBefore);
    EXPECT_TRUE(g.shown(hub.portraitFrame));
    EXPECT_EQ(g.lines(hub.heroSummary), summary);
    EXPECT_EQ(g.rng().ranges.size(), 1u);  // the hub picture's one draw
}

// The picture file, read back.
Pixels savedPicture(TestGame& g) {
    // EXPECT and not ASSERT, because the helper returns a value. A missing or unreadable file
    // gives an empty Pixels, so the caller's size checks fail and nothing crashes.
    auto it = g.files().files.find(kPictureFile);
    EXPECT_NE(it, g.files().files.end());
    if (it == g.files().files.end()) return {};
    auto p = decodeBmp(it->second);
    EXPECT_TRUE(p.has_value());
    return p.value_or(Pixels{});
}

TEST(CreateImage, SavesTheWindowAsShownAndSilently) {
    TestGame g;
    onHub(g);
    g.click(hub.showStatistics);
    // The window as it stands when the button is pressed (the line that
    // tells where the picture went comes after).
    auto now = g.ui().capture();
    g.click(stats.saveImage);
    EXPECT_TRUE(g.messages().empty());
    const std::string& bytes = g.files().files[kPictureFile];
    // 54 header bytes. Each 800-pixel row takes 2400 bytes, a multiple of four, so there is no
    // padding.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes.size(), 54u + 800u * 3u * 600u);
    Pixels p = savedPicture(g);
    EXPECT_EQ(p.width, 800);
    EXPECT_EQ(p.height, 600);
    // The picture is the window as rendered, pixel for pixel.
    ASSERT_TRUE(now.has_value());
    EXPECT_TRUE(p.rgb == now->rgb);
    // Inside the character list the list's white shows, and its first line
    // leaves ink on the foot of its first character cell.
    EXPECT_EQ(p.at(8 + 14 + 200, 8 + 32 + 300), 0xffffffu);
    EXPECT_EQ(p.at(8 + 14 + 3, 8 + 32 + 9), 0x000000u);
    // The portrait's box is filled from its picture, not the list's white.
    EXPECT_NE(p.at(8 + 590 + 77, 8 + 72 + 68), 0xffffffu);
}

TEST(CreateImage, ShrunkWindowGivesASmallerPicture) {
    TestGame g;
    onHub(g);
    g.click(hub.showStatistics);
    // The picture follows the window's current size, not the 800x600 design size.
    g.ui().sizeChangedByUser(640, 480);
    g.click(stats.saveImage);
    Pixels p = savedPicture(g);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 480);
    EXPECT_EQ(g.files().files[kPictureFile].size(), 54u + 640u * 3u * 480u);

    // A width whose rows need padding to four bytes.
    g.ui().sizeChangedByUser(333, 201);
    g.click(stats.saveImage);
    p = savedPicture(g);
    EXPECT_EQ(p.width, 333);
    EXPECT_EQ(p.height, 201);
    // 333 pixels x 3 = 999 bytes per row, padded to 1000. 1000 x 201 rows plus the 54-byte header
    // gives the size.
    EXPECT_EQ(g.files().files[kPictureFile].size(), 54u + 1000u * 201u);
}

TEST(CreateImage, TwiceKeepsOnlyTheSecondPicture) {
    TestGame g;
    onHub(g);
    g.click(hub.showStatistics);
    g.click(stats.saveImage);
    const std::string first = g.files().files[kPictureFile];
    // Strength is changed and the screen is reopened, so the character list and the second picture
    // must differ from the first.
    g.state().hero.strength = 99;
    g.click(stats.back);
    g.click(hub.showStatistics);  // the character list now reads another strength
    g.click(stats.saveImage);
    const std::string second = g.files().files[kPictureFile];
    EXPECT_TRUE(second != first);
    EXPECT_TRUE(decodeBmp(second)->rgb == g.ui().capture()->rgb);
    EXPECT_TRUE(g.messages().empty());
}

TEST(CreateImage, AFailedWriteSaysSoAndKeepsTheOlderPicture) {
    TestGame g;
    onHub(g);
    g.click(hub.showStatistics);
    g.files().files[kPictureFile] = "the older picture\0bytes";
    // From here on, every write fails with this reason, which the message must repeat.
    g.files().failWrites = "the folder cannot be written";
    g.click(stats.saveImage);
    ASSERT_EQ(g.messages().size(), 1u);
    EXPECT_NE(g.messages()[0].find("MyChar.bmp"), std::string::npos);
    EXPECT_NE(g.messages()[0].find("the folder cannot be written"), std::string::npos);
    EXPECT_EQ(g.files().files[kPictureFile], "the older picture\0bytes");
    EXPECT_TRUE(g.shown(stats.overview));
    // No notice that a picture was saved, because the message box has already reported the
    // failure.
    EXPECT_FALSE(g.shown(always.notice)) << "nothing was saved";
}

TEST(CreateImage, SaysTheWholePathItWroteTo) {
    // The game's folder as the program names it: the working directory
    // (from a checkout), or a folder of its own (installed).
    const std::filesystem::path old = std::filesystem::current_path();
    // A folder named after the process id, so runs at the same time do not share it.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("moravelle-image-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "heroes");
    // The working directory moves into the new folder, so an empty root writes there and the
    // expected path can be built from `dir`.
    std::filesystem::current_path(dir);
    struct Case {
        const char* name;
        std::string root;
    };
    const Case cases[] = {{"the working directory", ""}, {"a folder of its own", (dir / "heroes").string()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiskFiles disk(c.root);
        TestGame g(disk);
        onHub(g);
        g.click(hub.showStatistics);
        g.click(stats.saveImage);
        // The full path the notice must name: the working directory for an empty root, otherwise
        // the root.
        const std::string where = (c.root.empty() ? dir : dir / "heroes").string() + "/MyChar.bmp";
        EXPECT_TRUE(std::filesystem::is_regular_file(where));
        EXPECT_TRUE(g.messages().empty());
        EXPECT_TRUE(g.shown(always.notice));
        EXPECT_EQ(g.caption(always.notice), "Picture saved as " + where);
        g.click(stats.back);
        // Half a second after leaving the screen, the notice about its picture is gone.
        g.advance(std::chrono::milliseconds(500));
        EXPECT_FALSE(g.shown(always.notice)) << "it speaks of the statistics";
    }
    // The old working directory comes back, and the folder is removed, so later tests run where
    // they started.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}

TEST(Bitmap, EncodesRowsFromTheBottomPaddedToFourBytes) {
    // Three pixels wide and two high, the top row first, each pixel written as 0xRRGGBB.
    Pixels p{3, 2, {0x112233, 0x445566, 0x778899, 0xaabbcc, 0xddeeff, 0x010203}};
    const std::string b = encodeBmp(p);
    // 3 x 3 = 9 bytes per row, padded to 12. Two rows plus 54 header bytes make 78, the size that
    // bytes 2 and 3 must hold.
    ASSERT_EQ(b.size(), 54u + 2u * 12u);
    auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
    EXPECT_EQ(byte(2) | byte(3) << 8, 78);   // the file's size
    EXPECT_EQ(byte(10), 54);                 // where the pixels start
    EXPECT_EQ(byte(18), 3);                  // width
    EXPECT_EQ(byte(22), 2);                  // height, bottom row first
    EXPECT_EQ(byte(28), 24);                 // bits per pixel
    // The bottom row first, blue green red, then three bytes of padding.
    EXPECT_EQ(b.substr(54, 12), std::string("\xcc\xbb\xaa\xff\xee\xdd\x03\x02\x01\0\0\0", 12));
    EXPECT_EQ(b.substr(66, 12), std::string("\x33\x22\x11\x66\x55\x44\x99\x88\x77\0\0\0", 12));
    auto back = decodeBmp(b);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->rgb == p.rgb);
    // 70 bytes is less than the 78 the header promises, so decoding must fail.
    EXPECT_FALSE(decodeBmp(b.substr(0, 70)).has_value());  // cut short
}

}  // namespace
}  // namespace mv::test
