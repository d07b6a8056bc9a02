// The hotseat duel: "Hotseat", "Start Fight!" with every kind of file the
// players may put in place, the second hero's file read whole or not at
// all, "Rematch?", and potions that end with the duel.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "belongings/belongings.h"
#include "combat/combat.h"
#include "core/savefile.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A hero as the game would have saved him: every slot counter in range.
State hero(const char* first, const char* style) {
    // Every numbered slot and counter is set so that the encoded file passes the duel reader's
    // checks. The StartFight table then changes one counter of a copy to push it out of range.
    State s;
    s.hero.firstName = first;
    s.hero.lastName = "Lee";
    s.hero.race = "Elf";
    s.hero.background = "'A mysterious wanderer...'";
    s.hero.temper = "Caring";
    s.hero.fightingStyle = style;
    s.hero.customAttributeName = "Luck";
    s.hero.clothing = "Light Talar";
    s.hero.weapon = "Basic Sword";
    // Empathy 30 and endurance 14 give 30 + 14 + 200 = 244, the maxEnergy stored below. A rematch
    // that recomputes energy therefore leaves this default hero's energy as it is.
    s.hero.strength = 20; s.hero.intelligence = 10; s.hero.agility = 15; s.hero.wisdom = 12; s.hero.curiosity = 8; s.hero.empathy = 30; s.hero.endurance = 14; s.hero.customAttribute = 5;
    s.hero.attitude = 25;
    s.hero.level = 3; s.hero.exp = 2000; s.hero.expNeeded = 2400;
    // Damage 300 plus weaponDamage 50 is the 350 that a landing plain attack takes in the duel
    // traces. Starting hit points are maxHp, 5000.
    s.hero.maxHp = 5000; s.hero.maxEnergy = 244; s.hero.damage = 300; s.hero.weaponDamage = 50; s.hero.dodgeChance = 3;
    // Slots are numbered 1 to 10 here, and each nextSlot counter below points at the first free
    // one. The tests show 0 and 12 refused for these counters and 11 accepted.
    for (int i = 1; i <= 10; ++i) {
        s.hero.bag.item[i] = kEmptySlot;
        s.hero.skills.name[i] = kNoSkill;
        s.hero.skills.kind[i] = "None";
        s.hero.skills.attitude[i] = "none";
        s.hero.belt.potion[i] = kEmptySlot;
        s.herbs.bag[i] = kEmptySlot;
    }
    s.hero.bag.item[10] = " ";
    s.hero.bag.nextSlot = 1;
    // Slot 1 holds the only skill, so activeSlot is 1 and nextSlot is 2. Its damage of 500 and
    // energy cost of 50 give the duel-play trace, where energy falls from 244 to 194.
    s.hero.skills.name[1] = "Shadow Blade";
    s.hero.skills.kind[1] = "Physical";
    s.hero.skills.attitude[1] = "dark";
    s.hero.skills.damage[1] = 500;
    s.hero.skills.energyCost[1] = 50;
    s.hero.skills.activeSlot = 1;
    s.hero.skills.nextSlot = 2;
    s.herbs.nextSlot = 1;
    s.hero.belt.nextSlot = 1;
    s.city = 3;
    s.mine.level = 1; s.mine.expNeeded = 500; s.herbs.level = 1; s.herbs.expNeeded = 100; s.realm.baseLevel = 1;
    s.usedPackages.check1.fill(1);
    s.usedPackages.check2.fill(1);
    s.usedPackages.next = 1;
    return s;
}

// The default first hero, written as the hero's own file by Hotseat.
State ann() { return hero("Ann", "Sword"); }

// The default second hero. Empathy 40 and endurance 20 give 40 + 20 + 200 = 260, equal to his
// stored maxEnergy. His damage of 250 with the inherited weaponDamage of 50 makes his landing blow
// 300.
State bo() {
    State s = hero("Bo", "Bow");
    s.hero.lastName = "Stone";
    s.hero.clothing = "Hunter's Coat";
    s.hero.weapon = "Short Bow";
    s.hero.attitude = -10;
    s.hero.maxHp = 4200; s.hero.maxEnergy = 260; s.hero.damage = 250; s.hero.strength = 24; s.hero.empathy = 40; s.hero.endurance = 20;
    s.hero.skills.name[1] = "Dawn";
    s.hero.skills.attitude[1] = "light";
    // One bag item and the counter past it give the second hero's item list a first line. The two
    // lesser healthstones let the turn test check that a refused stone use leaves the count at 2.
    s.hero.bag.item[1] = "Rusty Ring";
    s.hero.bag.nextSlot = 2;
    s.hero.healthstones.lesser = 2;
    return s;
}

// Bo with one potion of strength 10 in his belt.
State boWithAStrengthPotion() {
    // Drinking this potion in a duel raises strength from 24 to 34. The potion tests check that it
    // falls back to 24 when the effect or the duel ends.
    State b = bo();
    b.hero.belt.potion[1] = "Strength Potion";
    b.hero.belt.bonusStrength[1] = 10;
    b.hero.belt.nextSlot = 2;
    return b;
}

// A file's bytes with the length field of one record replaced.
std::string withLength(std::string file, int record, uint32_t length) {
    // Reads a little-endian 32-bit value at byte p. Each byte goes through uint8_t first, so a
    // char above 127 is not sign-extended into the higher bytes.
    auto get = [&](size_t p) {
        return uint32_t(uint8_t(file[p])) | uint32_t(uint8_t(file[p + 1])) << 8 |
               uint32_t(uint8_t(file[p + 2])) << 16 | uint32_t(uint8_t(file[p + 3])) << 24;
    };
    // Records begin after a 4-byte count. Each record is a 4-byte field, a 4-byte length and that
    // many bytes, so skipping a record moves p by 8 + its length. For record 3, p passes records 1
    // and 2 and stops at the third's header.
    size_t p = 4;
    for (int n = 1; n < record; ++n) p += 8 + get(p + 4);
    // Only the 4 length bytes are overwritten, low byte first, and payload and file size stay as
    // they were. A value such as 0x7FFFFFFF therefore makes the record claim far more bytes than
    // follow it.
    for (int i = 0; i < 4; ++i) file[p + 4 + static_cast<size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return file;
}

// Two players' files in the game's folder, the duel's screen reached from
// the main menu.
struct Hotseat {
    // Members are initialised in declaration order, so g is built before s and files are bound to
    // the state and file store it owns. Declaring the references above g would bind them to an
    // object not yet constructed.
    TestGame g;
    State& s = g.state();
    MemoryFiles& files = g.files();

    // Both heroes are encoded into the in-memory files before any click, so every test starts with
    // two files that decode. A test changes them afterwards to build its case.
    explicit Hotseat(const State& first = ann(), const State& second = bo()) {
        put(kSaveFile, first);
        put(kSecondFile, second);
    }
    void put(const char* file, const State& h) { files.files[file] = encodeSave(h); }
    void hotseat() { g.click(menu.hotseat); }
    // Goes from the main menu to the preparation screen and presses Start Fight!, which reads both
    // files. Ready is not pressed, so the fight is still at turn 0 afterwards.
    void startFight() {
        hotseat();
        g.click(combat.startDuel);
    }
    // Ready, and the hero's first blow at a second hero with 1 hit point
    // left ends the duel in the hero's turn.
    void heroWins() {
        // One hit point makes any landing blow fatal, and the script makes the next random draws
        // land it. This must run in the hero's turn, that is after Ready, or the attack is
        // refused.
        s.secondHero.currentHp = 1;
        g.rng().script(theBlowLands());
        g.click(combat.heroAttack);
    }
    // A duel begun, won by the hero a few seconds in, and left by "Menue".
    void heroWinsAndLeaves() {
        startFight();
        g.click(combat.ready);
        // Three seconds of the turn pass before the winning blow. The turn itself lasts 30
        // seconds, as the rematch test shows.
        g.advance(std::chrono::seconds(3));
        heroWins();
        g.click(combat.backToMenu);
    }
    // Ends the duel in the second hero's turn.
    void secondHeroWins() {
        // End Round hands the turn to the second hero (turn 2). His landing blow at a hero on 1
        // hit point then ends the duel.
        g.click(combat.endRound);
        s.hero.currentHp = 1;
        g.rng().script(theBlowLands());
        g.click(combat.secondHeroAttack);
    }
    void drink(const char* potions, int line) {
        g.click(potions);
        g.select(combat.beltPotions, line);
        g.click(combat.drinkSelectedPotion);
    }
    // True only when all four parts of the preparation screen are shown. A started fight hides
    // them, which lets the start tests tell a refused start from a fight.
    bool preparationShown() {
        for (auto* n : {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.startDuel})
            if (!g.shown(n)) return false;
        return true;
    }
};

// The hotseat button hides the whole menu and shows the preparation screen, with no fight control
// yet and no message box.
TEST(Hotseat, TheMenuLeadsToThePreparationScreen) {
    Hotseat h;
    h.hotseat();
    EXPECT_TRUE(h.preparationShown());
    for (auto* n : {menu.version, menu.newGame, menu.loadCharacter, menu.hotseat, combat.ready, combat.opponentDetails}) EXPECT_FALSE(h.g.shown(n)) << n;
    EXPECT_EQ(h.g.caption(combat.duelHowTo),
              "To start a skirmish against a friend, you'll need to put the two .char  files");
    EXPECT_EQ(h.g.caption(combat.duelSecondFileName), "Figure2.char");
    EXPECT_TRUE(h.g.messages().empty());
}

// The preparation screen names the folder it reads both files in, and who
// waits in Figure2.char, read quietly: it opens no box.
TEST(Hotseat, ThePreparationScreenNamesTheFolderAndWhoIsInTheFriendsFile) {
    // Each case changes what lies under the friend's file name before the screen is opened, and
    // gives the line the screen must show for it.
    struct Case {
        const char* name;
        std::function<void(MemoryFiles&)> put;
        std::string friendLine;
    };
    const Case cases[] = {
        {"no friend's file", [](MemoryFiles& f) { f.files.erase(kSecondFile); }, "No Figure2.char there yet."},
        {"a friend's hero", [](MemoryFiles&) {}, "In Figure2.char: Bo Stone, level 3."},
        {"a damaged file", [](MemoryFiles& f) { f.files[kSecondFile].resize(100); }, "In Figure2.char: a damaged character."},
        {"a folder in its place", [](MemoryFiles& f) { f.files.erase(kSecondFile), f.others.insert(kSecondFile); },
         "In Figure2.char: no character file."},
    };
    // Each case gets a fresh Hotseat, so one case's files cannot leak into the next. othersOpened
    // staying 0 shows the folder case was recognised without being opened. Going back must hide
    // the three extra lines and show the menu's folder line again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hotseat h;
        c.put(h.files);
        h.hotseat();
        EXPECT_EQ(h.g.caption(combat.duelFolder), std::string("Both files are read in ") + kPlayerFolder);
        EXPECT_EQ(h.g.caption(combat.duelFriend), c.friendLine);
        for (auto* n : {combat.duelFolder, combat.duelFriend, combat.chooseFriend}) EXPECT_TRUE(h.g.shown(n)) << n;
        EXPECT_TRUE(h.g.messages().empty());
        EXPECT_EQ(h.files.othersOpened, 0);
        h.g.click(combat.backFromDuelSetup);
        for (auto* n : {combat.duelFolder, combat.duelFriend, combat.chooseFriend}) EXPECT_FALSE(h.g.shown(n)) << n;
        EXPECT_TRUE(h.g.shown(menu.playerFolder));
    }
}

// "Choose your friend's hero…": the chosen file is read by the duel's own
// reader; a hero it takes becomes Figure2.char (the one there before kept
// in the backups) and fights; one it refuses changes no file.
TEST(Hotseat, AFriendsHeroChosenAnywhereIsCheckedCopiedInAndFights) {
    // The chosen file lies outside the game's folder. It holds a level 7 hero, so the captions can
    // tell him from the second hero already in place.
    const std::string chosen = "/home/ann/Downloads/Figure1.char";
    State mara = bo();
    mara.hero.firstName = "Mara";
    mara.hero.lastName = "Vell";
    mara.hero.level = 7;
    Hotseat h;
    const std::string boFile = h.files.files[kSecondFile];
    h.files.files[chosen] = encodeSave(mara);
    h.hotseat();

    // Cancelled: nothing happens.
    h.g.clock().scriptedFiles.push_back(std::nullopt);
    h.g.click(combat.chooseFriend);
    EXPECT_EQ(h.files.files[kSecondFile], boFile);
    EXPECT_TRUE(h.g.messages().empty());

    h.g.clock().scriptedFiles.push_back(chosen);
    h.g.click(combat.chooseFriend);
    // choosers records the title of each dialog opened, one per click, so the two clicks so far
    // give two identical titles.
    EXPECT_EQ(h.g.clock().choosers, (std::vector<std::string>{"Choose your friend's hero", "Choose your friend's hero"}));
    EXPECT_TRUE(h.g.messages().empty());
    // The chosen bytes now sit under the friend's file name. The previous friend's bytes are kept
    // under a dated name in the backups folder, and the screen names the new hero.
    EXPECT_EQ(h.files.files[kSecondFile], h.files.files[chosen]);
    EXPECT_EQ(h.files.files["backups/Figure2.char.2026-01-01"], boFile);
    EXPECT_EQ(h.g.caption(combat.duelFriend), "In Figure2.char: Mara Vell, level 7.");
    EXPECT_EQ(h.g.caption(always.notice), "Mara Vell, level 7 waits in Figure2.char: press \"Start Fight!\".");
    // The same file again: no second copy of anything.
    const auto files = h.files.files;
    h.g.clock().scriptedFiles.push_back(chosen);
    h.g.click(combat.chooseFriend);
    EXPECT_EQ(h.files.files, files);

    // Start Fight! then reads the copied file and loads its hero as the second hero, and the
    // chooser is hidden once the fight is on screen.
    h.g.click(combat.startDuel);
    EXPECT_TRUE(h.g.messages().empty());
    EXPECT_TRUE(h.g.shown(combat.ready));
    EXPECT_EQ(h.s.secondHero.firstName.str(), "Mara");
    EXPECT_FALSE(h.g.shown(combat.chooseFriend));
}

TEST(Hotseat, AFriendsFileTheDuelWouldRefuseIsNotCopied) {
    struct Case {
        const char* name;
        std::function<void(MemoryFiles&, const std::string&)> put;
        std::string message;
    };
    // Each case puts something different at the chosen path. Messages are compared as a prefix
    // because the damaged-file message goes on with a reason in brackets.
    const std::string path = "/media/stick/Figure1.char";
    // A size of kMaxCharacterBytes + 1 is refused without reading, while exactly
    // kMaxCharacterBytes is read and then fails to decode. The size limit is therefore inclusive.
    const Case cases[] = {
        {"cut short", [](MemoryFiles& f, const std::string& p) { f.files[p] = encodeSave(ann()).substr(0, 300); },
         "The character in " + path + " is damaged and was not loaded ("},
        {"no character at all", [](MemoryFiles& f, const std::string& p) { f.files[p] = "a shopping list"; },
         "The character in " + path + " is damaged and was not loaded ("},
        {"gone before it was read", [](MemoryFiles&, const std::string&) {}, "No character found in " + path + "!"},
        {"a pipe", [](MemoryFiles& f, const std::string& p) { f.others.insert(p); }, path + " is no character file and was not opened."},
        {"far too large", [](MemoryFiles& f, const std::string& p) { f.files[p] = std::string(kMaxCharacterBytes + 1, 'x'); },
         path + " is far too large for a character file and was not opened."},
        // The largest size is opened and read, and found no character.
        {"of the largest size", [](MemoryFiles& f, const std::string& p) { f.files[p] = std::string(kMaxCharacterBytes, 'x'); },
         "The character in " + path + " is damaged and was not loaded ("},
    };
    // before is taken after the case's setup, so any file the choice would write, copy or backup
    // alike, shows up as a difference. One message, nothing but regular files opened and the
    // friend's line still naming the old second hero show that a refused choice changes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hotseat h;
        c.put(h.files, path);
        const auto before = h.files.files;
        h.hotseat();
        h.g.clock().scriptedFiles.push_back(path);
        h.g.click(combat.chooseFriend);
        ASSERT_EQ(h.g.messages().size(), 1u);
        EXPECT_EQ(h.g.messages()[0].substr(0, c.message.size()), c.message);
        EXPECT_EQ(h.files.files, before);
        EXPECT_EQ(h.files.othersOpened, 0);
        EXPECT_EQ(h.g.caption(combat.duelFriend), "In Figure2.char: Bo Stone, level 3.");
    }
}

// The backup write is made to fail with an error text, and the message carries that text. The
// friend's file keeps its old bytes: it is replaced only when its backup could be written.
TEST(Hotseat, AFriendsHeroIsNotCopiedWhenTheOneItReplacesCannotBeKept) {
    Hotseat h;
    const auto bo = h.files.files[kSecondFile];
    h.files.files["/tmp/Figure1.char"] = encodeSave(ann());
    h.files.failWritesOf["backups/Figure2.char.2026-01-01"] = "Read-only file system";
    h.hotseat();
    h.g.clock().scriptedFiles.push_back("/tmp/Figure1.char");
    h.g.click(combat.chooseFriend);
    EXPECT_EQ(h.g.messages(), std::vector<std::string>{"The hero in Figure2.char could not be kept in your backups (Read-only file system), so it was not replaced."});
    EXPECT_EQ(h.files.files[kSecondFile], bo);
}

// "Start Fight!" with every kind of file the players may have put in place.
struct StartCase {
    // files prepares the Hotseat's files before Start Fight!. fights says whether the fight screen
    // must take the place of the preparation screen.
    const char* name;
    std::function<void(Hotseat&)> files;
    bool fights;
    const char* message;   // a part of the one message shown; nullptr: none
    const char* hero;      // hero.firstName afterwards ("" when the hero was not loaded)
    const char* second;    // secondHero.firstName afterwards ("" when not loaded)
};

TEST(StartFight, OneTableOfFiles) {
    // Builds a case setup that writes a changed copy of the default second hero. change runs on a
    // fresh copy each time, so cases share no state.
    auto second = [](std::function<void(State&)> change) {
        return [change](Hotseat& h) {
            State b = bo();
            change(b);
            h.put(kSecondFile, b);
        };
    };
    // Out-of-range counters are refused: activeSlot 0 or 11, a bag or skill nextSlot of 12, a belt
    // nextSlot of 0. A refused second file leaves the hero loaded, while a refused hero's file
    // loads neither hero.
    const StartCase cases[] = {
        {"two good files", [](Hotseat&) {}, true, nullptr, "Ann", "Bo"},
        {"one hero twice", [](Hotseat& h) { h.put(kSecondFile, ann()); }, true, nullptr, "Ann", "Ann"},
        {"a name of markup", second([](State& b) { b.hero.firstName = "<b>Bo</b>"; }), true, nullptr, "Ann", "<b>Bo</b>"},
        {"no second file", [](Hotseat& h) { h.files.files.erase(kSecondFile); }, false,
         "No character found in Figure2.char!", "Ann", ""},
        {"the active skill of the second hero is 0", second([](State& b) { b.hero.skills.activeSlot = 0; }), false,
         "the skill in use is 0", "Ann", ""},
        {"the active skill of the second hero is 11", second([](State& b) { b.hero.skills.activeSlot = 11; }), false,
         "the skill in use is 11", "Ann", ""},
        {"the second hero's bag counter past the bag", second([](State& b) { b.hero.bag.nextSlot = 12; }), false,
         "the next bag slot is 12", "Ann", ""},
        {"the second hero's belt counter 0", second([](State& b) { b.hero.belt.nextSlot = 0; }), false, "the next potion slot is 0",
         "Ann", ""},
        {"the second hero's skill counter past the slots", second([](State& b) { b.hero.skills.nextSlot = 12; }), false,
         "the next skill slot is 12", "Ann", ""},
        {"a record claiming 2^31 - 1 bytes",
         [](Hotseat& h) { h.files.files[kSecondFile] = withLength(encodeSave(bo()), 20, 0x7FFFFFFF); }, false,
         "record 20 runs past the end of the file", "Ann", ""},
        {"a pipe under the second file's name",
         [](Hotseat& h) {
             h.files.files.erase(kSecondFile);
             h.files.others.insert(kSecondFile);
         },
         false, "Figure2.char is no character file", "Ann", ""},
        {"a good hero with more than a mebibyte behind him",
         [](Hotseat& h) { h.files.files[kSecondFile] = encodeSave(bo()) + std::string(1u << 20, 'x'); }, false,
         "Figure2.char is far too large", "Ann", ""},
        {"the hero's own file damaged",
         [](Hotseat& h) { h.files.files[kSaveFile] = encodeSave(ann()).substr(0, 300); }, false,
         "Figure1.char is damaged", "", ""},
        {"no file of the hero", [](Hotseat& h) { h.files.files.erase(kSaveFile); }, false,
         "No character found in Figure1.char!", "", ""},
    };
    // A fresh Hotseat per case. A refused start must show exactly one message containing the
    // case's text, and a fight must show none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hotseat h;
        c.files(h);
        h.startFight();
        if (c.message) {
            ASSERT_EQ(h.g.messages().size(), 1u);
            EXPECT_NE(h.g.messages()[0].find(c.message), std::string::npos) << h.g.messages()[0];
        } else {
            EXPECT_TRUE(h.g.messages().empty());
        }
        // The preparation screen and the fight controls are expected to be shown in opposite
        // cases: the preparation screen on refusal, the fight controls on a fight.
        EXPECT_EQ(h.preparationShown(), !c.fights);
        for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.heroAttack, combat.secondHeroSkill, combat.ready, combat.secondHeroPotions, combat.turnTimeLeft})
            EXPECT_EQ(h.g.shown(n), c.fights) << n;
        EXPECT_EQ(h.s.hero.firstName, c.hero);
        EXPECT_EQ(h.s.secondHero.firstName, c.second);
        EXPECT_EQ(h.files.othersOpened, 0);
        if (c.fights) {
            // The first opponent line is the first and last name. When both files hold the same
            // hero, the second hero carries the first hero's last name and skill.
            EXPECT_EQ(h.g.lines(combat.opponentDetails).at(0), std::string(c.second) + (c.second == std::string("Ann") ? " Lee" : " Stone"));
            EXPECT_EQ(h.g.caption(combat.secondHeroSkill), c.second == std::string("Ann") ? "Shadow Blade" : "Dawn");
        } else {
            // Nothing is left loaded that the fight could use: no second
            // hero, and without the hero's file not the hero either.
            EXPECT_EQ(h.s.secondHero.skills.activeSlot, 0);
            if (!*c.hero) {
                EXPECT_EQ(h.s.hero.skills.activeSlot, 0);
            }
        }
    }
}

// The first refusal leaves the preparation screen in place. Once the file is written, a second
// press fights without a new message, so the count stays at 1.
TEST(StartFight, TheScreenWaitsForTheSecondFileAndThenFights) {
    Hotseat h;
    h.files.files.erase(kSecondFile);
    h.startFight();
    ASSERT_EQ(h.g.messages().size(), 1u);
    EXPECT_TRUE(h.preparationShown());
    EXPECT_EQ(h.s.hero.firstName, "Ann");  // the hero stays loaded
    h.put(kSecondFile, bo());
    h.g.click(combat.startDuel);
    EXPECT_EQ(h.g.messages().size(), 1u);
    EXPECT_FALSE(h.preparationShown());
    EXPECT_EQ(h.s.secondHero.firstName, "Bo");
    EXPECT_TRUE(h.g.shown(combat.ready));
}

// A save file's first n records, under a count of n.
std::string firstRecords(const std::string& bytes, int n) {
    // Same little-endian read as in withLength. The fourth byte is widened to uint32_t before its
    // 24-bit shift, so a byte above 127 cannot shift into an int's sign bit.
    auto get = [&](size_t p) {
        return static_cast<uint32_t>(uint8_t(bytes[p]) | uint8_t(bytes[p + 1]) << 8 | uint8_t(bytes[p + 2]) << 16 |
                                     uint32_t(uint8_t(bytes[p + 3])) << 24);
    };
    // pos skips n records of 8 header bytes plus their length each, ending just after record n.
    // For n = 0 only the 4-byte count is kept.
    size_t pos = 4;
    for (int k = 0; k < n; ++k) pos += 8 + get(pos + 4);
    std::string out = bytes.substr(0, pos);
    // The kept prefix gets n as its count, low byte first, so it reads as a complete shorter file.
    // For 547 the bytes are 0x23, 0x02, 0, 0.
    for (int b = 0; b < 4; ++b) out[static_cast<size_t>(b)] = static_cast<char>((n >> (8 * b)) & 0xFF);
    return out;
}

// A save file with record k's text replaced.
std::string withRecordText(const std::string& bytes, int record, const std::string& text) {
    // head ends just before the record and upTo just after it. Both have their counts rewritten,
    // so the original count is copied back into head's first four bytes.
    const std::string head = firstRecords(bytes, record - 1);
    const std::string upTo = firstRecords(bytes, record);
    std::string out = head;
    out[0] = bytes[0], out[1] = bytes[1], out[2] = bytes[2], out[3] = bytes[3];
    std::string len(4, '\0');
    for (int b = 0; b < 4; ++b) len[static_cast<size_t>(b)] = static_cast<char>((text.size() >> (8 * b)) & 0xFF);
    // The record's first 4 header bytes stay, its length becomes text.size() (3 for "inf"), the
    // text replaces its payload, and everything after the old record follows unchanged.
    return out + upTo.substr(head.size(), 4) + len + text + bytes.substr(upTo.size());
}

// One Hotseat serves every cut, so messages pile up and each press must add exactly one. ASSERT
// stops at the first failing cut instead of reporting every later one.
TEST(StartFight, ASecondFileCutAtAnyByteIsRefusedWhole) {
    Hotseat h;
    const std::string whole = encodeSave(bo());
    h.hotseat();
    // The second hero takes nothing from the records after the 547th: a cut
    // among them is read as an older game's file (see ReadsTheFirst547RecordsOfAnyFileAsBefore).
    const size_t olderRecords = firstRecords(whole, 547).size();
    for (size_t cut = 0; cut < olderRecords; ++cut) {
        h.files.files[kSecondFile] = whole.substr(0, cut);
        const size_t before = h.g.messages().size();
        h.g.click(combat.startDuel);
        ASSERT_EQ(h.g.messages().size(), before + 1) << "cut at " << cut;
        ASSERT_TRUE(h.preparationShown()) << "cut at " << cut;
        ASSERT_EQ(h.s.secondHero.firstName, "") << "cut at " << cut;
        ASSERT_EQ(h.s.secondHero.skills.activeSlot, 0) << "cut at " << cut;
    }
    // The whole file still loads afterwards, so the refusals left nothing behind that blocks a
    // later start.
    h.files.files[kSecondFile] = whole;
    h.g.click(combat.startDuel);
    EXPECT_EQ(h.s.secondHero.firstName, "Bo");
}

TEST(StartFight, ShowsBothHeroesWithTheirStoredValues) {
    State a = ann();
    a.hero.maxEnergy = 999;  // not hero.empathy + hero.endurance + 200: the first duel uses it as stored
    // secondsLeft is set before the start and then shown unchanged as 17. stops checks that
    // starting the duel stops the sound exactly once.
    Hotseat h(a);
    h.s.fight.secondsLeft = 17;
    const int stops = h.g.sound().stops;
    h.startFight();
    // Starting the duel clears inQuestOrDungeon and leaves turn at 0 until Ready is pressed.
    EXPECT_FALSE(h.s.inQuestOrDungeon);
    EXPECT_EQ(h.s.fight.turn, 0);
    EXPECT_EQ(h.g.sound().stops, stops + 1);
    // The opponent lines list the shown fields in order. A single space is the blank line before
    // the attributes, and the custom attribute comes last under its own name.
    const std::vector<std::string> second = {
        "Bo Stone", "Level: 3", "Elf", "'A mysterious wanderer...'", "Clothing: Hunter's Coat",
        "Fighting Style: Bow", "Weapon: Short Bow", "Max. Hitpoints: 4200", "Max. Energy: 260", " ",
        "Strength: 24", "Intelligence: 10", "Agility: 15", "Wisdom: 12", "Curiosity: 8", "Empathy: 40",
        "Endurance: 20", "Current Experience: 2000", "Experience needed for next Level: 2400", "Luck: 5"};
    EXPECT_EQ(h.g.lines(combat.opponentDetails), second);
    EXPECT_EQ(h.g.lines(hub.heroSummary).back(), "Luck: 5");
    EXPECT_EQ(h.g.lines(hub.heroSummary)[4], "Clothing: Light Talar");
    EXPECT_EQ(h.g.lines(combat.secondHeroItems)[0], "Rusty Ring");
    EXPECT_TRUE(h.g.shown(combat.heroItems));
    EXPECT_TRUE(h.g.shown(combat.secondHeroItems));
    // Current energy starts at the stored maxEnergy of 999, and the energy caption shows the same
    // value.
    EXPECT_EQ(h.s.hero.currentEnergy, 999);
    EXPECT_EQ(h.g.caption(combat.heroEnergy), "999");
    EXPECT_EQ(h.g.caption(combat.heroHitPoints), "5000");
    EXPECT_EQ(h.g.caption(combat.opponentHitPoints), "4200");
    EXPECT_EQ(h.g.caption(combat.opponentEnergy), "260");
    EXPECT_EQ(h.g.caption(combat.heroSkill), "Shadow Blade");
    EXPECT_EQ(h.g.caption(combat.secondHeroSkill), "Dawn");
    EXPECT_EQ(h.g.caption(combat.turnTimeLeft), "Time remaining: 17");
    // End Round appears only once Ready has set turn 1.
    EXPECT_FALSE(h.g.shown(combat.endRound));
    h.g.click(combat.ready);
    EXPECT_EQ(h.s.fight.turn, 1);
    EXPECT_TRUE(h.g.shown(combat.endRound));
}

// The second hero's file fills the second hero's fields record by record
// and writes nothing of the hero: his saved fields are exactly his file's.
TEST(SecondHeroFile, FillsOnlyTheSecondHeroFromItsRecords) {
    // Thirty-eight integer fields get the distinct values 101 to 138 in turn, with ++v before each
    // store. Two records read into each other's fields then show as a mismatch.
    State b = bo();
    int32_t v = 100;
    for (auto* f : {&b.hero.strength, &b.hero.intelligence, &b.hero.agility, &b.hero.wisdom, &b.hero.curiosity, &b.hero.empathy, &b.hero.customAttribute, &b.hero.endurance, &b.hero.attitude, &b.hero.defence, &b.hero.dodgeChance,
                    &b.hero.maxEnergy, &b.hero.maxHp, &b.hero.damage, &b.hero.level, &b.hero.exp, &b.hero.expNeeded, &b.hero.iron, &b.hero.steel, &b.hero.gems,
                    &b.hero.petDamage, &b.hero.healthstones.lesser, &b.hero.healthstones.medium, &b.hero.healthstones.greater, &b.hero.army[1].damage, &b.hero.army[4].damage, &b.hero.army[1].hp,
                    &b.hero.army[4].hp, &b.hero.army[1].defence, &b.hero.army[4].defence, &b.hero.army[1].count, &b.hero.army[4].count, &b.hero.army[1].groupHp, &b.hero.army[4].groupHp,
                    &b.hero.army[1].ready, &b.hero.army[4].ready, &b.hero.armourDefence, &b.hero.weaponDamage})
        *f = ++v;
    // Texts and the entries in bag slot 9 and skill and belt slot 10 test the far slots. Counters
    // of 11, one past slot 10, must be accepted.
    b.hero.race = "Orc"; b.hero.temper = "Brutal"; b.hero.customAttributeName = "Grit"; b.hero.background = "From the north";
    b.hero.petName = "Rex"; b.hero.army[1].name = "Axemen"; b.hero.army[4].name = "Griffons"; b.hero.armour = "Mail";
    b.hero.bag.item[9] = "Old Boot"; b.hero.bag.inUse[9] = true; b.hero.bag.bonus[9] = -7; b.hero.bag.bonusKind[9] = "agi";
    b.hero.skills.name[10] = "Last"; b.hero.skills.kind[10] = "Magical"; b.hero.skills.damage[10] = 77; b.hero.skills.energyCost[10] = 33;
    b.hero.skills.attitude[10] = "light";
    b.hero.belt.potion[10] = "Tenth"; b.hero.belt.bonusHp[10] = 1; b.hero.belt.bonusEmpathy[10] = 9;
    b.hero.bag.nextSlot = 11; b.hero.belt.nextSlot = 11; b.hero.skills.activeSlot = 10; b.hero.skills.nextSlot = 11;
    Hotseat h(ann(), b);
    h.startFight();
    ASSERT_TRUE(h.g.messages().empty());
    const State& s = h.s;
    // Each pair is compared as text, numbers through to_string and the bool as "1", so one table
    // holds every kind. name tells which field failed.
    struct Pair { const char* name; std::string got, want; };
    auto n = [](int32_t x) { return std::to_string(x); };
    const Pair pairs[] = {
        {"secondHero.lastName", s.secondHero.lastName, b.hero.lastName}, {"secondHero.race", s.secondHero.race, b.hero.race}, {"secondHero.fightingStyle", s.secondHero.fightingStyle, b.hero.fightingStyle},
        {"secondHero.temper", s.secondHero.temper, b.hero.temper}, {"secondHero.customAttributeName", s.secondHero.customAttributeName, b.hero.customAttributeName}, {"secondHero.background", s.secondHero.background, b.hero.background},
        {"secondHero.strength", n(s.secondHero.strength), n(b.hero.strength)}, {"secondHero.intelligence", n(s.secondHero.intelligence), n(b.hero.intelligence)}, {"secondHero.agility", n(s.secondHero.agility), n(b.hero.agility)},
        {"secondHero.wisdom", n(s.secondHero.wisdom), n(b.hero.wisdom)}, {"secondHero.curiosity", n(s.secondHero.curiosity), n(b.hero.curiosity)}, {"secondHero.empathy", n(s.secondHero.empathy), n(b.hero.empathy)},
        {"secondHero.customAttribute", n(s.secondHero.customAttribute), n(b.hero.customAttribute)}, {"secondHero.endurance", n(s.secondHero.endurance), n(b.hero.endurance)}, {"secondHero.attitude", n(s.secondHero.attitude), n(b.hero.attitude)},
        {"secondHero.defence", n(s.secondHero.defence), n(b.hero.defence)}, {"secondHero.dodgeChance", n(s.secondHero.dodgeChance), n(b.hero.dodgeChance)},
        {"secondHero.maxEnergy", n(s.secondHero.maxEnergy), n(b.hero.maxEnergy)}, {"secondHero.maxHp", n(s.secondHero.maxHp), n(b.hero.maxHp)}, {"secondHero.damage", n(s.secondHero.damage), n(b.hero.damage)},
        {"secondHero.level", n(s.secondHero.level), n(b.hero.level)}, {"secondHero.exp", n(s.secondHero.exp), n(b.hero.exp)}, {"secondHero.expNeeded", n(s.secondHero.expNeeded), n(b.hero.expNeeded)},
        {"secondHero.bag.item[9]", s.secondHero.bag.item[9], b.hero.bag.item[9]}, {"secondHero.bag.inUse[9]", n(s.secondHero.bag.inUse[9]), "1"},
        {"secondHero.bag.bonus[9]", n(s.secondHero.bag.bonus[9]), "-7"}, {"secondHero.bag.bonusKind[9]", s.secondHero.bag.bonusKind[9], "agi"},
        {"secondHero.bag.nextSlot", n(s.secondHero.bag.nextSlot), "11"}, {"secondHero.skills.name[10]", s.secondHero.skills.name[10], "Last"},
        {"secondHero.skills.kind[10]", s.secondHero.skills.kind[10], "Magical"}, {"secondHero.skills.damage[10]", n(s.secondHero.skills.damage[10]), "77"},
        {"secondHero.skills.energyCost[10]", n(s.secondHero.skills.energyCost[10]), "33"}, {"secondHero.skills.attitude[10]", s.secondHero.skills.attitude[10], "light"},
        {"secondHero.skills.activeSlot", n(s.secondHero.skills.activeSlot), "10"}, {"secondHero.skills.nextSlot", n(s.secondHero.skills.nextSlot), "11"},
        {"secondHero.iron", n(s.secondHero.iron), n(b.hero.iron)}, {"secondHero.steel", n(s.secondHero.steel), n(b.hero.steel)}, {"secondHero.gems", n(s.secondHero.gems), n(b.hero.gems)},
        {"secondHero.weapon", s.secondHero.weapon, b.hero.weapon}, {"secondHero.belt.nextSlot", n(s.secondHero.belt.nextSlot), "11"}, {"secondHero.belt.potion[10]", s.secondHero.belt.potion[10], "Tenth"},
        {"secondHero.belt.bonusHp[10]", n(s.secondHero.belt.bonusHp[10]), "1"}, {"secondHero.belt.bonusEmpathy[10]", n(s.secondHero.belt.bonusEmpathy[10]), "9"},
        {"secondHero.petDamage", n(s.secondHero.petDamage), n(b.hero.petDamage)}, {"secondHero.petName", s.secondHero.petName, "Rex"},
        {"secondHero.healthstones.lesser", n(s.secondHero.healthstones.lesser), n(b.hero.healthstones.lesser)}, {"secondHero.healthstones.medium", n(s.secondHero.healthstones.medium), n(b.hero.healthstones.medium)},
        {"secondHero.healthstones.greater", n(s.secondHero.healthstones.greater), n(b.hero.healthstones.greater)},
        {"secondHero.army[1].damage", n(s.secondHero.army[1].damage), n(b.hero.army[1].damage)}, {"secondHero.army[4].damage", n(s.secondHero.army[4].damage), n(b.hero.army[4].damage)},
        {"secondHero.army[1].hp", n(s.secondHero.army[1].hp), n(b.hero.army[1].hp)}, {"secondHero.army[4].hp", n(s.secondHero.army[4].hp), n(b.hero.army[4].hp)},
        {"secondHero.army[1].defence", n(s.secondHero.army[1].defence), n(b.hero.army[1].defence)}, {"secondHero.army[4].defence", n(s.secondHero.army[4].defence), n(b.hero.army[4].defence)},
        {"secondHero.army[1].name", s.secondHero.army[1].name, "Axemen"}, {"secondHero.army[4].name", s.secondHero.army[4].name, "Griffons"},
        {"secondHero.army[1].count", n(s.secondHero.army[1].count), n(b.hero.army[1].count)}, {"secondHero.army[4].count", n(s.secondHero.army[4].count), n(b.hero.army[4].count)},
        {"secondHero.army[1].groupHp", n(s.secondHero.army[1].groupHp), n(b.hero.army[1].groupHp)}, {"secondHero.army[4].groupHp", n(s.secondHero.army[4].groupHp), n(b.hero.army[4].groupHp)},
        {"secondHero.army[1].ready", n(s.secondHero.army[1].ready), n(b.hero.army[1].ready)},
        {"secondHero.army[4].ready", n(s.secondHero.army[4].ready), n(b.hero.army[4].ready)},
        {"secondHero.armourDefence", n(s.secondHero.armourDefence), n(b.hero.armourDefence)}, {"secondHero.armour", s.secondHero.armour, "Mail"},
        {"secondHero.clothing", s.secondHero.clothing, b.hero.clothing},
        {"secondHero.weaponDamage", n(s.secondHero.weaponDamage), n(b.hero.weaponDamage)},
    };
    for (const auto& p : pairs) EXPECT_EQ(p.got, p.want) << p.name;
    // The hero's skill attitudes, and every other saved field of his, are
    // his own file's.
    EXPECT_EQ(s.hero.skills.attitude[1], "dark");
    EXPECT_EQ(s.secondHero.skills.attitude[1], "light");
    EXPECT_EQ(encodeSave(s), encodeSave(ann()));
}

// The second hero strikes with the weapon his file holds, and his pet
// strikes with him; the hero's own weapon and pet are his.
TEST(SecondHeroFile, HisWeaponAndPetStrikeInTheDuel) {
    // Each case varies the second hero's weaponDamage and petDamage. hasPet follows petDamage > 0,
    // so the case with a pet damage of 0 has no pet.
    struct Case {
        const char* name;
        int32_t weapon, pet;
    };
    const Case cases[] = {
        {"an Elvish Longbow of 400 and a pet of 60", 400, 60},
        {"a weapon of 400 and no pet", 400, 0},
        {"no weapon damage and a pet of 75", 0, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State b = bo();
        b.hero.weapon = "Elvish Longbow";
        b.hero.weaponDamage = c.weapon;
        b.hasPet = c.pet > 0;
        b.hero.petName = "Fang";
        b.hero.petDamage = c.pet;
        State a = ann();
        a.hasPet = true;
        a.hero.petName = "Rex";
        a.hero.petDamage = 33;
        Hotseat h(a, b);
        h.startFight();
        h.g.click(combat.ready);
        h.g.rng().script(theBlowLands());
        h.g.click(combat.heroAttack);
        // The hero's blow is 300 + 50 + 33 = 383, so in every case the second hero drops from 4200
        // to 3817.
        EXPECT_EQ(h.s.secondHero.currentHp, 4200 - (300 + 50 + 33)) << "the hero's blow with his weapon and pet";
        h.g.click(combat.endRound);
        h.g.rng().script(theBlowLands());
        h.g.click(combat.secondHeroAttack);
        const auto& log = h.g.lines(combat.log);
        ASSERT_GE(log.size(), 2u);
        // log[1] gives the second hero's blow as 250 plus the weapon, for example 650 for a weapon
        // of 400.
        EXPECT_EQ(log[1], "Bo causes " + std::to_string(250 + c.weapon) +
                              " damage, based on a basic damage of 250 and a weapondamage of " +
                              std::to_string(c.weapon) + "!");
        const bool petLine = std::find(log.begin(), log.end(), "Fang causes " + std::to_string(c.pet) + " damage!") !=
                             log.end();
        EXPECT_EQ(petLine, c.pet > 0);
        // The hero loses blow and pet together: 5000 - (250 + 400 + 60) = 4290 in the first case,
        // 5000 - 650 = 4350 in the second, 5000 - 325 = 4675 in the third.
        EXPECT_EQ(h.s.hero.currentHp, 5000 - (250 + c.weapon + c.pet));
        EXPECT_EQ(h.g.caption(combat.heroHitPoints), std::to_string(h.s.hero.currentHp));
    }
}

// decodeSecondHero returns "" on success and a reason otherwise, and here activeSlot 11 fails it.
// The whole encoded state, not just the name, must be as before, so a failed read is all or
// nothing.
TEST(SecondHeroFile, ADamagedFileWritesNothing) {
    Hotseat h;
    h.startFight();
    const std::string before = encodeSave(h.s);
    State wrong = bo();
    wrong.hero.firstName = "Cy";
    wrong.hero.skills.activeSlot = 11;
    EXPECT_NE(decodeSecondHero(encodeSave(wrong), h.s), "");
    EXPECT_EQ(h.s.secondHero.firstName, "Bo");
    EXPECT_EQ(h.s.secondHero.skills.activeSlot, 1);
    EXPECT_EQ(encodeSave(h.s), before);
}

TEST(SecondHeroFile, ReadsTheFirst547RecordsOfAnyFileAsBefore) {
    // The second hero takes nothing from the records after the 547th: a
    // friend's file is read the same whether an older game wrote it or ours,
    // whatever those later records hold.
    struct Case {
        const char* name;
        std::string file;
    };
    // The whole file holds more than 547 records. firstRecords keeps shorter files with their
    // counts rewritten, and withRecordText puts non-numbers into records 548 and 553. All must
    // load the same second hero.
    const std::string whole = encodeSave(bo());
    const Case cases[] = {
        {"a file the game writes now", whole},
        {"an older game's 547 records", firstRecords(whole, 547)},
        {"a count between the two", firstRecords(whole, 550)},
        {"leadership that is no number", withRecordText(whole, 553, "inf")},
        {"soulstones that are no number", withRecordText(whole, 548, "many")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hotseat h;
        h.files.files[kSecondFile] = c.file;
        h.startFight();
        EXPECT_TRUE(h.g.messages().empty());
        EXPECT_EQ(h.s.secondHero.firstName, "Bo");
        EXPECT_EQ(h.s.secondHero.skills.activeSlot, bo().hero.skills.activeSlot);
        EXPECT_TRUE(h.g.shown(combat.heroAttack));
    }
}

// The second hero wins in his turn, leaving turn 2. A new Start Fight! must set turn 0, so none of
// his actions below, potion and healthstone included, acts before Ready.
TEST(DuelTurns, NothingActsBeforeReadyAfterADuelEndedInTheSecondHerosTurn) {
    const State b = boWithAStrengthPotion();
    Hotseat h(ann(), b);
    h.startFight();
    h.g.click(combat.ready);
    h.secondHeroWins();
    ASSERT_EQ(h.g.caption(combat.messageLine), "Bohas won the duel!");
    ASSERT_EQ(h.s.fight.turn, 2);
    h.g.click(combat.backToMenu);
    h.startFight();
    // draws is read after the start, so an unchanged count shows that none of the clicks rolled a
    // random value.
    const int draws = h.g.rng().draws;
    h.g.click(combat.secondHeroSkill);  // the second hero's skill
    h.g.click(combat.secondHeroAttack);
    h.g.click(combat.secondHeroAssault);
    h.drink(combat.secondHeroPotions, 0);
    h.g.click(combat.secondHeroPotions);
    h.g.click(combat.useHealthstone);
    h.g.click(combat.useLesserStone);  // a lesser healthstone
    EXPECT_EQ(h.s.hero.currentHp, 5000);
    EXPECT_EQ(h.s.secondHero.currentEnergy, 260);
    EXPECT_EQ(h.s.secondHero.strength, 24);
    EXPECT_EQ(h.s.secondHero.potionEffect.active, EffectState::None);
    EXPECT_EQ(h.s.secondHero.healthstones.lesser, 2);
    EXPECT_EQ(h.s.secondHero.currentHp, 4200);
    EXPECT_EQ(h.g.rng().draws, draws);
    EXPECT_FALSE(h.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    EXPECT_EQ(h.s.fight.turn, 0);
}

// Energy is lowered to 10 before the win. The rematch's value of 244 then shows it is recomputed,
// not carried over.
TEST(Rematch, TheSecondHeroBeginsWithoutReady) {
    Hotseat h;
    h.startFight();
    h.g.click(combat.ready);
    h.s.hero.currentEnergy = 10;
    h.heroWins();
    ASSERT_TRUE(h.g.shown(combat.rematch));
    h.g.advance(seconds(7));  // the clock runs on unseen
    // The rematch starts at turn 2 with 30 seconds and the turn timer on, so the second hero moves
    // first without Ready.
    h.g.click(combat.rematch);
    EXPECT_TRUE(h.g.messages().empty());
    EXPECT_EQ(h.s.fight.turn, 2);
    EXPECT_TRUE(h.s.fight.mayAct);
    EXPECT_EQ(h.s.fight.secondsLeft, 30);
    EXPECT_TRUE(h.g.ui().timerEnabled(timers.fightTurn));
    EXPECT_EQ(h.g.caption(combat.messageLine), "\"It is time for Bo to choose his path!\"");
    EXPECT_TRUE(h.g.shown(combat.endRound));
    for (auto* n : {combat.ready, combat.rematch, combat.backToMenu}) EXPECT_FALSE(h.g.shown(n)) << n;
    for (auto* n : {combat.heroAttack, combat.secondHeroAssault, combat.heroPotions, combat.secondHeroPotions, combat.turnTimeLeft, combat.opponentDetails})
        EXPECT_TRUE(h.g.shown(n)) << n;
    // Both heroes are back at full hit points, and the captions show the same values.
    EXPECT_EQ(h.s.hero.currentHp, 5000);
    EXPECT_EQ(h.s.secondHero.currentHp, 4200);
    EXPECT_EQ(h.g.caption(combat.heroHitPoints), "5000");
    EXPECT_EQ(h.g.caption(combat.opponentHitPoints), "4200");
    EXPECT_EQ(h.s.hero.currentEnergy, 244);
    // The second hero acts at once; the hero does not.
    h.g.rng().script(theBlowLands());
    h.g.click(combat.secondHeroAttack);
    EXPECT_EQ(h.s.hero.currentHp, 5000 - (250 + 50));  // his blow and his weapon
    // A hero's attack in the second hero's turn is refused with a message.
    h.g.click(combat.heroAttack);
    EXPECT_EQ(h.g.caption(combat.messageLine), "This ist not Anns turn!");
}

TEST(Rematch, RecomputesTheEnergiesThatTheFirstDuelTookAsStored) {
    // stored is the maxEnergy in the file, and rematch is the value expected after the rematch.
    struct Side { int32_t emp, endu, stored, rematch; };
    struct Case { const char* name; Side hero, second; };
    // The rematch sets both energies to empathy + endurance + 200, clamped to the int32 range.
    // Examples: 41 + 27 + 200 = 268, 30 + 1 + 200 = 231, INT32_MAX - 100 + 200 stays INT32_MAX,
    // INT32_MIN twice stays INT32_MIN.
    const Case cases[] = {
        {"a stored energy of 999", {30, 14, 999, 244}, {30, 14, 999, 244}},
        {"each from his own empathy and endurance", {30, 14, 999, 244}, {41, 27, 5, 268}},
        {"the second hero's own endurance", {30, 100, 5, 330}, {30, 1, 5, 231}},
        {"the top empathy and endurance", {INT32_MAX, INT32_MAX, 5, INT32_MAX}, {INT32_MAX, INT32_MAX, 5, INT32_MAX}},
        {"the lowest empathy and endurance", {INT32_MIN, INT32_MIN, 5, INT32_MIN}, {INT32_MIN, INT32_MIN, 5, INT32_MIN}},
        {"a sum just past the top", {INT32_MAX - 100, 0, 5, INT32_MAX}, {INT32_MAX - 100, 0, 5, INT32_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State a = ann(), b = bo();
        a.hero.empathy = c.hero.emp; a.hero.endurance = c.hero.endu; a.hero.maxEnergy = c.hero.stored;
        b.hero.empathy = c.second.emp; b.hero.endurance = c.second.endu; b.hero.maxEnergy = c.second.stored;
        Hotseat h(a, b);
        h.startFight();
        // The first duel takes the stored maxEnergy as it is, 999 or 5.
        EXPECT_EQ(h.s.hero.currentEnergy, c.hero.stored);
        EXPECT_EQ(h.s.secondHero.currentEnergy, c.second.stored);
        h.g.click(combat.ready);
        h.heroWins();
        h.g.click(combat.rematch);
        EXPECT_EQ(h.s.hero.maxEnergy, c.hero.rematch);
        EXPECT_EQ(h.s.secondHero.maxEnergy, c.second.rematch);
        EXPECT_EQ(h.s.hero.currentEnergy, c.hero.rematch);
        EXPECT_EQ(h.s.secondHero.currentEnergy, c.second.rematch);
        EXPECT_EQ(h.g.caption(combat.opponentEnergy), std::to_string(c.second.rematch));
    }
}

TEST(Rematch, AFileGoneOrDamagedSinceLeavesTheFinishedDuelAsItIs) {
    // Each case deletes or damages one file after the duel has been won, and gives the text its
    // one message must contain.
    struct Case { const char* name; std::function<void(Hotseat&)> change; const char* message; };
    const Case cases[] = {
        {"the second file deleted", [](Hotseat& h) { h.files.files.erase(kSecondFile); },
         "No character found in Figure2.char!"},
        {"the hero's file deleted", [](Hotseat& h) { h.files.files.erase(kSaveFile); },
         "No character found in Figure1.char!"},
        {"the second file damaged",
         [](Hotseat& h) { h.files.files[kSecondFile] = encodeSave(bo()).substr(0, 1000); }, "Figure2.char is damaged"},
        {"the hero's file damaged",
         [](Hotseat& h) { h.files.files[kSaveFile] = withLength(encodeSave(ann()), 3, 0x7FFFFFFF); },
         "Figure1.char is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hotseat h;
        h.startFight();
        h.g.click(combat.ready);
        h.heroWins();
        // The other file now holds someone else: he must not come in alone.
        State cy = hero("Cy", "Spear");
        h.put(kSaveFile, cy);
        h.put(kSecondFile, cy);
        c.change(h);
        // saved is taken just before the rematch, and the state must still encode the same
        // afterwards.
        const std::string saved = encodeSave(h.s);
        h.g.click(combat.rematch);
        // Exactly one message appears. Both heroes of the finished duel remain, the loser on 0 hit
        // points, with rematch and menu buttons shown and turn controls hidden.
        ASSERT_EQ(h.g.messages().size(), 1u);
        EXPECT_NE(h.g.messages()[0].find(c.message), std::string::npos) << h.g.messages()[0];
        EXPECT_EQ(h.s.hero.firstName, "Ann");
        EXPECT_EQ(h.s.secondHero.firstName, "Bo");
        EXPECT_EQ(encodeSave(h.s), saved);
        EXPECT_EQ(h.s.secondHero.currentHp, 0);
        EXPECT_EQ(h.g.caption(combat.messageLine), "Annhas won the duel!");
        EXPECT_TRUE(h.g.shown(combat.rematch));
        EXPECT_TRUE(h.g.shown(combat.backToMenu));
        EXPECT_FALSE(h.g.shown(combat.endRound));
        EXPECT_FALSE(h.g.shown(combat.heroAttack));
    }
}

// While the potion works, strength is 24 + 10 = 34 and the potion's end timer is running.
TEST(DuelPotions, TheSecondHerosPotionEndsWithTheDuelHeDrankItIn) {
    const State b = boWithAStrengthPotion();
    Hotseat h(ann(), b);
    h.startFight();
    h.g.click(combat.ready);
    h.g.click(combat.endRound);
    h.drink(combat.secondHeroPotions, 0);
    ASSERT_EQ(h.s.secondHero.strength, 34);
    ASSERT_TRUE(h.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    h.s.hero.currentHp = 1;
    h.g.rng().script(theBlowLands());
    h.g.click(combat.secondHeroAttack);
    // Five seconds pass after the duel ends, before the rematch.
    h.g.advance(seconds(5));
    h.g.click(combat.rematch);
    EXPECT_EQ(h.s.secondHero.strength, 24);
    EXPECT_EQ(h.s.secondHero.potionEffect.active, EffectState::None);
    EXPECT_FALSE(h.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    h.g.advance(seconds(20));
    EXPECT_EQ(h.s.secondHero.strength, 24);  // no effect of the last duel comes off him
    // His belt is his file's again, and he may drink in the rematch.
    EXPECT_EQ(h.s.secondHero.belt.potion[1], "Strength Potion");
    h.drink(combat.secondHeroPotions, 0);
    EXPECT_EQ(h.s.secondHero.strength, 34);
    // Ten seconds on, the drink has worn off and strength is back at 24.
    h.g.advance(seconds(10));
    EXPECT_EQ(h.s.secondHero.strength, 24);
}

// A new hero generated at the design screen; he is saved at once.
void generate(TestGame& g) {
    // Twenty-five clicks on the strength plus button before generating. The test below compares
    // only with the values generation produced.
    g.click(menu.newGame);
    g.type(design.firstName, "Dee");
    for (int i = 0; i < 25; ++i) g.click(design.strengthPlus);
    g.click(design.noble);
    g.click(design.styleSword);
    g.click(design.generateCharacter);
}

// The hero's potion adds 10 strength and 500 hit points. A lesser healthstone is spent as well, so
// the test can see it given back.
TEST(DuelPotions, TheHerosPotionEndsWhenTheDuelIsLeft) {
    State a = ann();
    a.hero.belt.potion[1] = "Strength Potion";
    a.hero.belt.bonusStrength[1] = 10;
    a.hero.belt.bonusHp[1] = 500;
    a.hero.belt.nextSlot = 2;
    a.hero.healthstones.lesser = 1;
    Hotseat h(a, bo());
    h.startFight();
    h.g.click(combat.ready);
    h.drink(combat.heroPotions, 0);
    // Strength is 20 + 10 = 30 while the effect is active.
    ASSERT_EQ(h.s.hero.strength, 30);
    ASSERT_EQ(h.s.hero.potionEffect.active, EffectState::Active);
    ASSERT_TRUE(h.g.ui().timerEnabled(timers.heroPotionEnd));
    h.g.click(combat.heroPotions);
    h.g.click(combat.useHealthstone);
    h.g.click(combat.useLesserStone);
    ASSERT_EQ(h.s.hero.healthstones.lesser, 0);
    h.g.advance(seconds(3));
    h.secondHeroWins();
    h.g.click(combat.backToMenu);
    // Leaving the duel turns off the hero's end and clock timers and the second hero's end timer.
    for (auto* t : {timers.heroPotionEnd, timers.heroPotionClock, timers.secondHeroPotionEnd}) EXPECT_FALSE(h.g.ui().timerEnabled(t)) << t;
    // The belt, the effect and the values are as his file gave them.
    EXPECT_EQ(h.s.hero.potionEffect.active, EffectState::None);
    EXPECT_EQ(h.s.potionSeconds, 0);
    EXPECT_EQ(h.s.hero.potionEffect.bonusStrength, 0);
    EXPECT_EQ(h.s.hero.belt.nextSlot, 2);
    EXPECT_EQ(h.s.hero.belt.potion[1], "Strength Potion");
    EXPECT_EQ(h.s.hero.belt.bonusStrength[1], 10);
    // Strength is back at 20, maxHp at 5000 and the stone count at 1, as in the file.
    EXPECT_EQ(h.s.hero.strength, 20);
    EXPECT_EQ(h.s.hero.maxHp, 5000);
    EXPECT_EQ(h.s.hero.healthstones.lesser, 1);
    // A hero generated afterwards keeps his values when the drink's time
    // has long passed.
    generate(h.g);
    const State fresh = h.s;
    // Time runs past potionMilliseconds(3, 1) plus five seconds. No potion end may change the new
    // hero's values or post a message.
    h.g.advance(milliseconds(potionMilliseconds(3, 1)) + seconds(5));
    EXPECT_EQ(h.s.hero.strength, fresh.hero.strength);
    EXPECT_EQ(h.s.hero.maxHp, fresh.hero.maxHp);
    EXPECT_EQ(h.s.potionSeconds, 0);
    for (const auto& m : h.g.messages()) EXPECT_EQ(m.find("potion ended"), std::string::npos) << m;
}

TEST(DuelPotions, ANewGameAfterTheDuelHasAnEmptyBeltInStepWithItsCounter) {
    // The duel reads the hero's file with his belt; "Menue" and then "New
    // Game" must not leave its counter to a belt whose names the design
    // screen has emptied.
    State a = ann();
    // Two potions leave a belt counter of 3 in the hero's file.
    a.hero.belt.potion[1] = "Strength Potion";
    a.hero.belt.bonusStrength[1] = 10;
    a.hero.belt.potion[2] = "Healing Draught";
    a.hero.belt.bonusHp[2] = 1000;
    a.hero.belt.nextSlot = 3;
    Hotseat h(a, bo());
    h.heroWinsAndLeaves();
    ASSERT_EQ(h.s.hero.belt.nextSlot, 3);
    h.g.click(menu.newGame);
    // New Game empties all ten potion names and resets the counter to 1, and generating keeps it
    // at 1.
    EXPECT_EQ(h.s.hero.belt.nextSlot, 1);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(h.s.hero.belt.potion[i], kEmptySlot) << "slot " << i;
    h.g.type(design.firstName, "Dee");
    h.g.click(design.generateCharacter);
    EXPECT_EQ(h.s.hero.belt.nextSlot, 1);
    EXPECT_EQ(h.s.hero.belt.potion[1], kEmptySlot);
}

TEST(DuelPotions, AnEffectTheHerosFileCarriesIsKeptAsTheFileHasIt) {
    // The file itself holds an active effect of 40 seconds and 6 strength. Reading it for the duel
    // and leaving must keep all three values.
    State a = ann();
    a.hero.potionEffect.active = EffectState::Active;
    a.potionSeconds = 40;
    a.hero.potionEffect.bonusStrength = 6;
    Hotseat h(a, bo());
    h.heroWinsAndLeaves();
    EXPECT_EQ(h.s.hero.potionEffect.active, EffectState::Active);
    EXPECT_EQ(h.s.potionSeconds, 40);
    EXPECT_EQ(h.s.hero.potionEffect.bonusStrength, 6);
}

// A whole duel through the player's clicks: attacks, a skill, assaults, a
// potion, the winner, a rematch and the way back to the menu.
TEST(DuelPlay, FromHotseatToTheMenu) {
    // The second hero carries one Healing Draught of 1000 hit points.
    State b = bo();
    b.hero.belt.potion[1] = "Healing Draught";
    b.hero.belt.bonusHp[1] = 1000;
    b.hero.belt.nextSlot = 2;
    Hotseat h(ann(), b);
    h.startFight();
    h.g.click(combat.ready);
    h.g.rng().script(theBlowLands());
    h.g.click(combat.heroAttack);  // Ann hits: 300 + 50
    EXPECT_EQ(h.s.secondHero.currentHp, 4200 - 350);
    h.g.rng().script(duelSkillFactor(1));
    h.g.click(combat.heroSkill);  // a dark skill against an evil hero: 500 + 1 - 30
    // Hit points fall to 4200 - 350 - 471 = 3379, and energy falls by the skill's cost of 50, from
    // 244 to 194.
    EXPECT_EQ(h.s.secondHero.currentHp, 4200 - 350 - 471);
    EXPECT_EQ(h.g.caption(combat.heroEnergy), "194");
    h.g.click(combat.endRound);
    h.drink(combat.secondHeroPotions, 0);
    // The draught adds 1000: 4200 - 821 + 1000 = 4379.
    EXPECT_EQ(h.s.secondHero.currentHp, 4200 - 821 + 1000);
    h.g.rng().script({theAssaultSucceeds(), assaultBonus(3)});  // chance 40 div 2 + 15 = 35, bonus 3 of random(40)
    h.g.click(combat.secondHeroAssault);
    // The expected loss is 40 * 38 + 250 + 50 = 1820, leaving the hero 3180.
    EXPECT_EQ(h.s.hero.currentHp, 5000 - (40 * 38 + 250 + 50));  // with his file's weapon of 50
    EXPECT_EQ(h.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    h.g.advance(seconds(30));  // his time runs out
    // When the second hero's 30 seconds run out, the turn passes back to the hero.
    EXPECT_EQ(h.s.fight.turn, 1);
    // With 100 hit points left, the hero's assault ends the duel.
    h.s.secondHero.currentHp = 100;
    h.g.rng().script({theAssaultSucceeds(), assaultBonus(0)});  // chance 30 div 3 + 15 = 25, bonus 0 of random(30)
    h.g.click(combat.heroAssault);
    EXPECT_EQ(h.g.caption(combat.messageLine), "Annhas won the duel!");
    EXPECT_EQ(h.g.caption(combat.opponentHitPoints), "0");
    // The rematch restores 4200 and gives the first turn to the second hero.
    h.g.click(combat.rematch);
    EXPECT_EQ(h.s.fight.turn, 2);
    EXPECT_EQ(h.s.secondHero.currentHp, 4200);
    // The hero on 1 hit point loses to a landing blow.
    h.s.hero.currentHp = 1;
    h.g.rng().script(theBlowLands());
    h.g.click(combat.secondHeroAttack);
    EXPECT_EQ(h.g.caption(combat.messageLine), "Bohas won the duel!");
    h.g.click(combat.backToMenu);
    // The whole menu, its version line and folder line too, as the game's
    // start shows it.
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder}) EXPECT_TRUE(h.g.shown(n)) << n;
    for (auto* n : {combat.endRound, combat.rematch, combat.backToMenu, combat.opponentDetails, combat.messageLine, combat.startDuel})
        EXPECT_FALSE(h.g.shown(n)) << n;
    // The fight's turn timer is off once the menu is back.
    EXPECT_FALSE(h.g.ui().timerEnabled(timers.fightTurn));
}

// On the real disk a pipe under a character file's name is told apart
// without opening it, and reading one returns at once instead of waiting
// for a writer.
TEST(CharacterFiles, APipeOnDiskIsNoFileAndIsNeverWaitedFor) {
    // The folder is named after the process id, so test runs in parallel do not share a pipe or
    // file.
    const auto dir = std::filesystem::temp_directory_path() / ("moravelle-duel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pipe = (dir / "Figure2.char").string();
    // mkfifo makes a named pipe readable and writable by the owner only. A plain blocking open for
    // reading would wait until a writer appears.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    DiskFiles disk;
    // The pipe is reported as Other, exists is false for it, and read must give no value instead
    // of waiting.
    EXPECT_EQ(disk.info(pipe).kind, FileInfo::Kind::Other);
    EXPECT_FALSE(disk.exists(pipe));
    EXPECT_FALSE(disk.read(pipe, kMaxCharacterBytes).has_value());
    const std::string file = (dir / "Figure1.char").string();
    // writeAtomic returns "" on success. The 3-byte file is Regular with size 3, and a name never
    // created is Missing.
    ASSERT_EQ(disk.writeAtomic(file, "abc"), "");
    EXPECT_EQ(disk.info(file).kind, FileInfo::Kind::Regular);
    EXPECT_EQ(disk.info(file).size, 3u);
    EXPECT_EQ(disk.info((dir / "none").string()).kind, FileInfo::Kind::Missing);
    // Removes the pipe, the file and their folder.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mv::test
