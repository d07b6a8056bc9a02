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
    State s;
    s.NAME1 = first;
    s.NAME2 = "Lee";
    s.RACE = "Elf";
    s.BACKGROUND = "'A mysterious wanderer...'";
    s.CHAR = "Caring";
    s.STYLE = style;
    s.OWNAT = "Luck";
    s.CLOTHING = "Light Talar";
    s.WEAPON = "Basic Sword";
    s.STR = 20; s.INT = 10; s.AGI = 15; s.WIS = 12; s.CUR = 8; s.EMP = 30; s.ENDU = 14; s.TEMP = 5;
    s.ATT = 25;
    s.LEVEL = 3; s.EXP = 2000; s.EXPNEED = 2400;
    s.HP = 5000; s.ENERGY = 244; s.DAMAGE = 300; s.WEAPONDAMAGE = 50; s.AUSWEICHEN = 3;
    for (int i = 1; i <= 10; ++i) {
        s.ITEMNAME[i] = kEmptySlot;
        s.SKILL[i] = kNoSkill;
        s.SKILLTYPE[i] = "None";
        s.SKILLATT[i] = "none";
        s.POTION[i] = kEmptySlot;
        s.HERBBAG[i] = kEmptySlot;
    }
    s.ITEMNAME[10] = " ";
    s.INDEX = 1;
    s.SKILL[1] = "Shadow Blade";
    s.SKILLTYPE[1] = "Physical";
    s.SKILLATT[1] = "dark";
    s.SKILLDAMAGE[1] = 500;
    s.ENERGYCOST[1] = 50;
    s.INDEX5 = 1;
    s.INDEX6 = 2;
    s.INDEX3 = 1;
    s.INDEX4 = 1;
    s.STADT = 3;
    s.MININGLVL = 1; s.MININGEXPNEED = 500; s.HERBOLOGY = 1; s.HERBEXPNEED = 100; s.BASELVL = 1;
    s.IMPCHECKER1.fill(1);
    s.IMPCHECKER2.fill(1);
    s.CHECKZEIGER = 1;
    return s;
}

State ann() { return hero("Ann", "Sword"); }

State bo() {
    State s = hero("Bo", "Bow");
    s.NAME2 = "Stone";
    s.CLOTHING = "Hunter's Coat";
    s.WEAPON = "Short Bow";
    s.ATT = -10;
    s.HP = 4200; s.ENERGY = 260; s.DAMAGE = 250; s.STR = 24; s.EMP = 40; s.ENDU = 20;
    s.SKILL[1] = "Dawn";
    s.SKILLATT[1] = "light";
    s.ITEMNAME[1] = "Rusty Ring";
    s.INDEX = 2;
    s.LHEALTH = 2;
    return s;
}

// Bo with one potion of strength 10 in his belt.
State boWithAStrengthPotion() {
    State b = bo();
    b.POTION[1] = "Strength Potion";
    b.POTIONBONUSSTR[1] = 10;
    b.INDEX4 = 2;
    return b;
}

// A file's bytes with the length field of one record replaced.
std::string withLength(std::string file, int record, uint32_t length) {
    auto get = [&](size_t p) {
        return uint32_t(uint8_t(file[p])) | uint32_t(uint8_t(file[p + 1])) << 8 |
               uint32_t(uint8_t(file[p + 2])) << 16 | uint32_t(uint8_t(file[p + 3])) << 24;
    };
    size_t p = 4;
    for (int n = 1; n < record; ++n) p += 8 + get(p + 4);
    for (int i = 0; i < 4; ++i) file[p + 4 + static_cast<size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return file;
}

// Two players' files in the game's folder, the duel's screen reached from
// the main menu.
struct Hotseat {
    TestGame g;
    State& s = g.state();
    MemoryFiles& files = g.files();

    explicit Hotseat(const State& first = ann(), const State& second = bo()) {
        put(kSaveFile, first);
        put(kSecondFile, second);
    }
    void put(const char* file, const State& h) { files.files[file] = encodeSave(h); }
    void hotseat() { g.click(menu.hotseat); }
    void startFight() {
        hotseat();
        g.click(combat.startDuel);
    }
    // Ready, and the hero's first blow at a second hero with 1 hit point
    // left ends the duel in the hero's turn.
    void heroWins() {
        s.CURHP2 = 1;
        g.rng().script({99});
        g.click(combat.heroAttack);
    }
    // A duel begun, won by the hero a few seconds in, and left by "Menue".
    void heroWinsAndLeaves() {
        startFight();
        g.click(combat.ready);
        g.advance(std::chrono::seconds(3));
        heroWins();
        g.click(combat.backToMenu);
    }
    // Ends the duel in the second hero's turn.
    void secondHeroWins() {
        g.click(combat.endRound);
        s.CURHP = 1;
        g.rng().script({99});
        g.click(combat.secondHeroAttack);
    }
    void drink(const char* potions, int line) {
        g.click(potions);
        g.select(combat.beltPotions, line);
        g.click(combat.drinkSelectedPotion);
    }
    bool preparationShown() {
        for (auto* n : {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.startDuel})
            if (!g.shown(n)) return false;
        return true;
    }
};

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

// "Start Fight!" with every kind of file the players may have put in place.
struct StartCase {
    const char* name;
    std::function<void(Hotseat&)> files;
    bool fights;
    const char* message;   // a part of the one message shown; nullptr: none
    const char* hero;      // NAME1 afterwards ("" when the hero was not loaded)
    const char* second;    // NAME12 afterwards ("" when not loaded)
};

TEST(StartFight, OneTableOfFiles) {
    auto second = [](std::function<void(State&)> change) {
        return [change](Hotseat& h) {
            State b = bo();
            change(b);
            h.put(kSecondFile, b);
        };
    };
    const StartCase cases[] = {
        {"two good files", [](Hotseat&) {}, true, nullptr, "Ann", "Bo"},
        {"one hero twice", [](Hotseat& h) { h.put(kSecondFile, ann()); }, true, nullptr, "Ann", "Ann"},
        {"a name of markup", second([](State& b) { b.NAME1 = "<b>Bo</b>"; }), true, nullptr, "Ann", "<b>Bo</b>"},
        {"no second file", [](Hotseat& h) { h.files.files.erase(kSecondFile); }, false,
         "No character found in Figure2.char!", "Ann", ""},
        {"the active skill of the second hero is 0", second([](State& b) { b.INDEX5 = 0; }), false,
         "the skill in use is 0", "Ann", ""},
        {"the active skill of the second hero is 11", second([](State& b) { b.INDEX5 = 11; }), false,
         "the skill in use is 11", "Ann", ""},
        {"the second hero's bag counter past the bag", second([](State& b) { b.INDEX = 12; }), false,
         "the next bag slot is 12", "Ann", ""},
        {"the second hero's belt counter 0", second([](State& b) { b.INDEX4 = 0; }), false, "the next potion slot is 0",
         "Ann", ""},
        {"the second hero's skill counter past the slots", second([](State& b) { b.INDEX6 = 12; }), false,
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
        EXPECT_EQ(h.preparationShown(), !c.fights);
        for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.heroAttack, combat.secondHeroSkill, combat.ready, combat.secondHeroPotions, combat.turnTimeLeft})
            EXPECT_EQ(h.g.shown(n), c.fights) << n;
        EXPECT_EQ(h.s.NAME1, c.hero);
        EXPECT_EQ(h.s.NAME12, c.second);
        EXPECT_EQ(h.files.othersOpened, 0);
        if (c.fights) {
            EXPECT_EQ(h.g.lines(combat.opponentDetails).at(0), std::string(c.second) + (c.second == std::string("Ann") ? " Lee" : " Stone"));
            EXPECT_EQ(h.g.caption(combat.secondHeroSkill), c.second == std::string("Ann") ? "Shadow Blade" : "Dawn");
        } else {
            // Nothing is left loaded that the fight could use: no second
            // hero, and without the hero's file not the hero either.
            EXPECT_EQ(h.s.INDEX52, 0);
            if (!*c.hero) {
                EXPECT_EQ(h.s.INDEX5, 0);
            }
        }
    }
}

TEST(StartFight, TheScreenWaitsForTheSecondFileAndThenFights) {
    Hotseat h;
    h.files.files.erase(kSecondFile);
    h.startFight();
    ASSERT_EQ(h.g.messages().size(), 1u);
    EXPECT_TRUE(h.preparationShown());
    EXPECT_EQ(h.s.NAME1, "Ann");  // the hero stays loaded
    h.put(kSecondFile, bo());
    h.g.click(combat.startDuel);
    EXPECT_EQ(h.g.messages().size(), 1u);
    EXPECT_FALSE(h.preparationShown());
    EXPECT_EQ(h.s.NAME12, "Bo");
    EXPECT_TRUE(h.g.shown(combat.ready));
}

// A save file's first n records, under a count of n.
std::string firstRecords(const std::string& bytes, int n) {
    auto get = [&](size_t p) {
        return static_cast<uint32_t>(uint8_t(bytes[p]) | uint8_t(bytes[p + 1]) << 8 | uint8_t(bytes[p + 2]) << 16 |
                                     uint32_t(uint8_t(bytes[p + 3])) << 24);
    };
    size_t pos = 4;
    for (int k = 0; k < n; ++k) pos += 8 + get(pos + 4);
    std::string out = bytes.substr(0, pos);
    for (int b = 0; b < 4; ++b) out[static_cast<size_t>(b)] = static_cast<char>((n >> (8 * b)) & 0xFF);
    return out;
}

// A save file with record k's text replaced.
std::string withRecordText(const std::string& bytes, int record, const std::string& text) {
    const std::string head = firstRecords(bytes, record - 1);
    const std::string upTo = firstRecords(bytes, record);
    std::string out = head;
    out[0] = bytes[0], out[1] = bytes[1], out[2] = bytes[2], out[3] = bytes[3];
    std::string len(4, '\0');
    for (int b = 0; b < 4; ++b) len[static_cast<size_t>(b)] = static_cast<char>((text.size() >> (8 * b)) & 0xFF);
    return out + upTo.substr(head.size(), 4) + len + text + bytes.substr(upTo.size());
}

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
        ASSERT_EQ(h.s.NAME12, "") << "cut at " << cut;
        ASSERT_EQ(h.s.INDEX52, 0) << "cut at " << cut;
    }
    h.files.files[kSecondFile] = whole;
    h.g.click(combat.startDuel);
    EXPECT_EQ(h.s.NAME12, "Bo");
}

TEST(StartFight, ShowsBothHeroesWithTheirStoredValues) {
    State a = ann();
    a.ENERGY = 999;  // not EMP + ENDU + 200: the first duel uses it as stored
    Hotseat h(a);
    h.s.SEK = 17;
    const int stops = h.g.sound().stops;
    h.startFight();
    EXPECT_EQ(h.s.QUEST, 0);
    EXPECT_EQ(h.s.TURN, 0);
    EXPECT_EQ(h.g.sound().stops, stops + 1);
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
    EXPECT_EQ(h.s.CURENERGY, 999);
    EXPECT_EQ(h.g.caption(combat.heroEnergy), "999");
    EXPECT_EQ(h.g.caption(combat.heroHitPoints), "5000");
    EXPECT_EQ(h.g.caption(combat.opponentHitPoints), "4200");
    EXPECT_EQ(h.g.caption(combat.opponentEnergy), "260");
    EXPECT_EQ(h.g.caption(combat.heroSkill), "Shadow Blade");
    EXPECT_EQ(h.g.caption(combat.secondHeroSkill), "Dawn");
    EXPECT_EQ(h.g.caption(combat.turnTimeLeft), "Time remaining: 17");
    EXPECT_FALSE(h.g.shown(combat.endRound));
    h.g.click(combat.ready);
    EXPECT_EQ(h.s.TURN, 1);
    EXPECT_TRUE(h.g.shown(combat.endRound));
}

// The second hero's file fills the second hero's fields record by record
// and writes nothing of the hero: his saved fields are exactly his file's.
TEST(SecondHeroFile, FillsOnlyTheSecondHeroFromItsRecords) {
    State b = bo();
    int32_t v = 100;
    for (auto* f : {&b.STR, &b.INT, &b.AGI, &b.WIS, &b.CUR, &b.EMP, &b.TEMP, &b.ENDU, &b.ATT, &b.DEF, &b.AUSWEICHEN,
                    &b.ENERGY, &b.HP, &b.DAMAGE, &b.LEVEL, &b.EXP, &b.EXPNEED, &b.IRONS, &b.STEEL, &b.GEMS,
                    &b.PETDAMAGE, &b.LHEALTH, &b.MHEALTH, &b.GHEALTH, &b.UNITDMG1, &b.UNITDMG4, &b.UNITHP1,
                    &b.UNITHP4, &b.UNITDEF1, &b.UNITDEF4, &b.UNITCOUNT1, &b.UNITCOUNT4, &b.ALLHP1, &b.ALLHP4,
                    &b.CURUNITCOUNT1, &b.CURUNITCOUNT4, &b.ARMORDEF, &b.WEAPONDAMAGE})
        *f = ++v;
    b.RACE = "Orc"; b.CHAR = "Brutal"; b.OWNAT = "Grit"; b.BACKGROUND = "From the north";
    b.PETNAME = "Rex"; b.UNITNAME1 = "Axemen"; b.UNITNAME4 = "Griffons"; b.ARMOR = "Mail";
    b.ITEMNAME[9] = "Old Boot"; b.ITEMUSE[9] = true; b.ITEMBONUS[9] = -7; b.ITEMBONUSTYPE[9] = "agi";
    b.SKILL[10] = "Last"; b.SKILLTYPE[10] = "Magical"; b.SKILLDAMAGE[10] = 77; b.ENERGYCOST[10] = 33;
    b.SKILLATT[10] = "light";
    b.POTION[10] = "Tenth"; b.POTIONBONUSHP[10] = 1; b.POTIONBONUSEMP[10] = 9;
    b.INDEX = 11; b.INDEX4 = 11; b.INDEX5 = 10; b.INDEX6 = 11;
    Hotseat h(ann(), b);
    h.startFight();
    ASSERT_TRUE(h.g.messages().empty());
    const State& s = h.s;
    struct Pair { const char* name; std::string got, want; };
    auto n = [](int32_t x) { return std::to_string(x); };
    const Pair pairs[] = {
        {"NAME22", s.NAME22, b.NAME2}, {"RACE2", s.RACE2, b.RACE}, {"STYLE2", s.STYLE2, b.STYLE},
        {"CHAR2", s.CHAR2, b.CHAR}, {"OWNAT2", s.OWNAT2, b.OWNAT}, {"BACKGROUND2", s.BACKGROUND2, b.BACKGROUND},
        {"STR2", n(s.STR2), n(b.STR)}, {"INT2", n(s.INT2), n(b.INT)}, {"AGI2", n(s.AGI2), n(b.AGI)},
        {"WIS2", n(s.WIS2), n(b.WIS)}, {"CUR2", n(s.CUR2), n(b.CUR)}, {"EMP2", n(s.EMP2), n(b.EMP)},
        {"TEMP2", n(s.TEMP2), n(b.TEMP)}, {"ENDU2", n(s.ENDU2), n(b.ENDU)}, {"ATT2", n(s.ATT2), n(b.ATT)},
        {"DEF2", n(s.DEF2), n(b.DEF)}, {"AUSWEICHEN2", n(s.AUSWEICHEN2), n(b.AUSWEICHEN)},
        {"ENERGY2", n(s.ENERGY2), n(b.ENERGY)}, {"HP2", n(s.HP2), n(b.HP)}, {"DAMAGE2", n(s.DAMAGE2), n(b.DAMAGE)},
        {"LEVEL2", n(s.LEVEL2), n(b.LEVEL)}, {"EXP2", n(s.EXP2), n(b.EXP)}, {"EXPNEED2", n(s.EXPNEED2), n(b.EXPNEED)},
        {"ITEMNAME2[9]", s.ITEMNAME2[9], b.ITEMNAME[9]}, {"ITEMUSE2[9]", n(s.ITEMUSE2[9]), "1"},
        {"ITEMBONUS2[9]", n(s.ITEMBONUS2[9]), "-7"}, {"ITEMBONUSTYPE2[9]", s.ITEMBONUSTYPE2[9], "agi"},
        {"INDEX2", n(s.INDEX2), "11"}, {"SKILL2[10]", s.SKILL2[10], "Last"},
        {"SKILLTYPE2[10]", s.SKILLTYPE2[10], "Magical"}, {"SKILLDAMAGE2[10]", n(s.SKILLDAMAGE2[10]), "77"},
        {"ENERGYCOST2[10]", n(s.ENERGYCOST2[10]), "33"}, {"SKILLATT2[10]", s.SKILLATT2[10], "light"},
        {"INDEX52", n(s.INDEX52), "10"}, {"INDEX62", n(s.INDEX62), "11"},
        {"IRONS2", n(s.IRONS2), n(b.IRONS)}, {"STEEL2", n(s.STEEL2), n(b.STEEL)}, {"GEMS2", n(s.GEMS2), n(b.GEMS)},
        {"WEAPON2", s.WEAPON2, b.WEAPON}, {"INDEX42", n(s.INDEX42), "11"}, {"POTION2[10]", s.POTION2[10], "Tenth"},
        {"POTIONBONUSHP2[10]", n(s.POTIONBONUSHP2[10]), "1"}, {"POTIONBONUSEMP2[10]", n(s.POTIONBONUSEMP2[10]), "9"},
        {"PETDAMAGE2", n(s.PETDAMAGE2), n(b.PETDAMAGE)}, {"PETNAME2", s.PETNAME2, "Rex"},
        {"LHEALTH2", n(s.LHEALTH2), n(b.LHEALTH)}, {"MHEALTH2", n(s.MHEALTH2), n(b.MHEALTH)},
        {"GHEALTH2", n(s.GHEALTH2), n(b.GHEALTH)},
        {"UNITDMG12", n(s.UNITDMG12), n(b.UNITDMG1)}, {"UNITDMG42", n(s.UNITDMG42), n(b.UNITDMG4)},
        {"UNITHP12", n(s.UNITHP12), n(b.UNITHP1)}, {"UNITHP42", n(s.UNITHP42), n(b.UNITHP4)},
        {"UNITDEF12", n(s.UNITDEF12), n(b.UNITDEF1)}, {"UNITDEF42", n(s.UNITDEF42), n(b.UNITDEF4)},
        {"UNITNAME12", s.UNITNAME12, "Axemen"}, {"UNITNAME42", s.UNITNAME42, "Griffons"},
        {"UNITCOUNT12", n(s.UNITCOUNT12), n(b.UNITCOUNT1)}, {"UNITCOUNT42", n(s.UNITCOUNT42), n(b.UNITCOUNT4)},
        {"ALLHP12", n(s.ALLHP12), n(b.ALLHP1)}, {"ALLHP42", n(s.ALLHP42), n(b.ALLHP4)},
        {"CURUNITCOUNT12", n(s.CURUNITCOUNT12), n(b.CURUNITCOUNT1)},
        {"CURUNITCOUNT42", n(s.CURUNITCOUNT42), n(b.CURUNITCOUNT4)},
        {"ARMORDEF2", n(s.ARMORDEF2), n(b.ARMORDEF)}, {"ARMOR2", s.ARMOR2, "Mail"},
        {"CLOTHING2", s.CLOTHING2, b.CLOTHING},
        {"WEAPONDAMAGE2", n(s.WEAPONDAMAGE2), n(b.WEAPONDAMAGE)},
    };
    for (const auto& p : pairs) EXPECT_EQ(p.got, p.want) << p.name;
    // The hero's skill attitudes, and every other saved field of his, are
    // his own file's.
    EXPECT_EQ(s.SKILLATT[1], "dark");
    EXPECT_EQ(s.SKILLATT2[1], "light");
    EXPECT_EQ(encodeSave(s), encodeSave(ann()));
}

// The second hero strikes with the weapon his file holds, and his pet
// strikes with him; the hero's own weapon and pet are his.
TEST(SecondHeroFile, HisWeaponAndPetStrikeInTheDuel) {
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
        b.WEAPON = "Elvish Longbow";
        b.WEAPONDAMAGE = c.weapon;
        b.PET = c.pet > 0 ? 1 : 0;
        b.PETNAME = "Fang";
        b.PETDAMAGE = c.pet;
        State a = ann();
        a.PET = 1;
        a.PETNAME = "Rex";
        a.PETDAMAGE = 33;
        Hotseat h(a, b);
        h.startFight();
        h.g.click(combat.ready);
        h.g.rng().script({99});
        h.g.click(combat.heroAttack);
        EXPECT_EQ(h.s.CURHP2, 4200 - (300 + 50 + 33)) << "the hero's blow with his weapon and pet";
        h.g.click(combat.endRound);
        h.g.rng().script({99});
        h.g.click(combat.secondHeroAttack);
        const auto& log = h.g.lines(combat.log);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[1], "Bo causes " + std::to_string(250 + c.weapon) +
                              " damage, based on a basic damage of 250 and a weapondamage of " +
                              std::to_string(c.weapon) + "!");
        const bool petLine = std::find(log.begin(), log.end(), "Fang causes " + std::to_string(c.pet) + " damage!") !=
                             log.end();
        EXPECT_EQ(petLine, c.pet > 0);
        EXPECT_EQ(h.s.CURHP, 5000 - (250 + c.weapon + c.pet));
        EXPECT_EQ(h.g.caption(combat.heroHitPoints), std::to_string(h.s.CURHP));
    }
}

TEST(SecondHeroFile, ADamagedFileWritesNothing) {
    Hotseat h;
    h.startFight();
    const std::string before = encodeSave(h.s);
    State wrong = bo();
    wrong.NAME1 = "Cy";
    wrong.INDEX5 = 11;
    EXPECT_NE(decodeSecondHero(encodeSave(wrong), h.s), "");
    EXPECT_EQ(h.s.NAME12, "Bo");
    EXPECT_EQ(h.s.INDEX52, 1);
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
        EXPECT_EQ(h.s.NAME12, "Bo");
        EXPECT_EQ(h.s.INDEX52, bo().INDEX5);
        EXPECT_TRUE(h.g.shown(combat.heroAttack));
    }
}

TEST(DuelTurns, NothingActsBeforeReadyAfterADuelEndedInTheSecondHerosTurn) {
    const State b = boWithAStrengthPotion();
    Hotseat h(ann(), b);
    h.startFight();
    h.g.click(combat.ready);
    h.secondHeroWins();
    ASSERT_EQ(h.g.caption(combat.messageLine), "Bohas won the duel!");
    ASSERT_EQ(h.s.TURN, 2);
    h.g.click(combat.backToMenu);
    h.startFight();
    const int draws = h.g.rng().draws;
    h.g.click(combat.secondHeroSkill);  // the second hero's skill
    h.g.click(combat.secondHeroAttack);
    h.g.click(combat.secondHeroAssault);
    h.drink(combat.secondHeroPotions, 0);
    h.g.click(combat.secondHeroPotions);
    h.g.click(combat.useHealthstone);
    h.g.click(combat.useLesserStone);  // a lesser healthstone
    EXPECT_EQ(h.s.CURHP, 5000);
    EXPECT_EQ(h.s.CURENERGY2, 260);
    EXPECT_EQ(h.s.STR2, 24);
    EXPECT_EQ(h.s.POTIONACTIVE2, 0);
    EXPECT_EQ(h.s.LHEALTH2, 2);
    EXPECT_EQ(h.s.CURHP2, 4200);
    EXPECT_EQ(h.g.rng().draws, draws);
    EXPECT_FALSE(h.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    EXPECT_EQ(h.s.TURN, 0);
}

TEST(Rematch, TheSecondHeroBeginsWithoutReady) {
    Hotseat h;
    h.startFight();
    h.g.click(combat.ready);
    h.s.CURENERGY = 10;
    h.heroWins();
    ASSERT_TRUE(h.g.shown(combat.rematch));
    h.g.advance(seconds(7));  // the clock runs on unseen
    h.g.click(combat.rematch);
    EXPECT_TRUE(h.g.messages().empty());
    EXPECT_EQ(h.s.TURN, 2);
    EXPECT_EQ(h.s.ATTACK, 1);
    EXPECT_EQ(h.s.SEK, 30);
    EXPECT_TRUE(h.g.ui().timerEnabled(timers.fightTurn));
    EXPECT_EQ(h.g.caption(combat.messageLine), "\"It is time for Bo to choose his path!\"");
    EXPECT_TRUE(h.g.shown(combat.endRound));
    for (auto* n : {combat.ready, combat.rematch, combat.backToMenu}) EXPECT_FALSE(h.g.shown(n)) << n;
    for (auto* n : {combat.heroAttack, combat.secondHeroAssault, combat.heroPotions, combat.secondHeroPotions, combat.turnTimeLeft, combat.opponentDetails})
        EXPECT_TRUE(h.g.shown(n)) << n;
    EXPECT_EQ(h.s.CURHP, 5000);
    EXPECT_EQ(h.s.CURHP2, 4200);
    EXPECT_EQ(h.g.caption(combat.heroHitPoints), "5000");
    EXPECT_EQ(h.g.caption(combat.opponentHitPoints), "4200");
    EXPECT_EQ(h.s.CURENERGY, 244);
    // The second hero acts at once; the hero does not.
    h.g.rng().script({99});
    h.g.click(combat.secondHeroAttack);
    EXPECT_EQ(h.s.CURHP, 5000 - (250 + 50));  // his blow and his weapon
    h.g.click(combat.heroAttack);
    EXPECT_EQ(h.g.caption(combat.messageLine), "This ist not Anns turn!");
}

TEST(Rematch, RecomputesTheEnergiesThatTheFirstDuelTookAsStored) {
    struct Side { int32_t emp, endu, stored, rematch; };
    struct Case { const char* name; Side hero, second; };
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
        a.EMP = c.hero.emp; a.ENDU = c.hero.endu; a.ENERGY = c.hero.stored;
        b.EMP = c.second.emp; b.ENDU = c.second.endu; b.ENERGY = c.second.stored;
        Hotseat h(a, b);
        h.startFight();
        EXPECT_EQ(h.s.CURENERGY, c.hero.stored);
        EXPECT_EQ(h.s.CURENERGY2, c.second.stored);
        h.g.click(combat.ready);
        h.heroWins();
        h.g.click(combat.rematch);
        EXPECT_EQ(h.s.ENERGY, c.hero.rematch);
        EXPECT_EQ(h.s.ENERGY2, c.second.rematch);
        EXPECT_EQ(h.s.CURENERGY, c.hero.rematch);
        EXPECT_EQ(h.s.CURENERGY2, c.second.rematch);
        EXPECT_EQ(h.g.caption(combat.opponentEnergy), std::to_string(c.second.rematch));
    }
}

TEST(Rematch, AFileGoneOrDamagedSinceLeavesTheFinishedDuelAsItIs) {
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
        const std::string saved = encodeSave(h.s);
        h.g.click(combat.rematch);
        ASSERT_EQ(h.g.messages().size(), 1u);
        EXPECT_NE(h.g.messages()[0].find(c.message), std::string::npos) << h.g.messages()[0];
        EXPECT_EQ(h.s.NAME1, "Ann");
        EXPECT_EQ(h.s.NAME12, "Bo");
        EXPECT_EQ(encodeSave(h.s), saved);
        EXPECT_EQ(h.s.CURHP2, 0);
        EXPECT_EQ(h.g.caption(combat.messageLine), "Annhas won the duel!");
        EXPECT_TRUE(h.g.shown(combat.rematch));
        EXPECT_TRUE(h.g.shown(combat.backToMenu));
        EXPECT_FALSE(h.g.shown(combat.endRound));
        EXPECT_FALSE(h.g.shown(combat.heroAttack));
    }
}

TEST(DuelPotions, TheSecondHerosPotionEndsWithTheDuelHeDrankItIn) {
    const State b = boWithAStrengthPotion();
    Hotseat h(ann(), b);
    h.startFight();
    h.g.click(combat.ready);
    h.g.click(combat.endRound);
    h.drink(combat.secondHeroPotions, 0);
    ASSERT_EQ(h.s.STR2, 34);
    ASSERT_TRUE(h.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    h.s.CURHP = 1;
    h.g.rng().script({99});
    h.g.click(combat.secondHeroAttack);
    h.g.advance(seconds(5));
    h.g.click(combat.rematch);
    EXPECT_EQ(h.s.STR2, 24);
    EXPECT_EQ(h.s.POTIONACTIVE2, 0);
    EXPECT_FALSE(h.g.ui().timerEnabled(timers.secondHeroPotionEnd));
    h.g.advance(seconds(20));
    EXPECT_EQ(h.s.STR2, 24);  // no effect of the last duel comes off him
    // His belt is his file's again, and he may drink in the rematch.
    EXPECT_EQ(h.s.POTION2[1], "Strength Potion");
    h.drink(combat.secondHeroPotions, 0);
    EXPECT_EQ(h.s.STR2, 34);
    h.g.advance(seconds(10));
    EXPECT_EQ(h.s.STR2, 24);
}

// A new hero generated at the design screen; he is saved at once.
void generate(TestGame& g) {
    g.click(menu.newGame);
    g.type(design.firstName, "Dee");
    for (int i = 0; i < 25; ++i) g.click(design.strengthPlus);
    g.click(design.noble);
    g.click(design.styleSword);
    g.click(design.generateCharacter);
}

TEST(DuelPotions, TheHerosPotionEndsWhenTheDuelIsLeft) {
    State a = ann();
    a.POTION[1] = "Strength Potion";
    a.POTIONBONUSSTR[1] = 10;
    a.POTIONBONUSHP[1] = 500;
    a.INDEX4 = 2;
    a.LHEALTH = 1;
    Hotseat h(a, bo());
    h.startFight();
    h.g.click(combat.ready);
    h.drink(combat.heroPotions, 0);
    ASSERT_EQ(h.s.STR, 30);
    ASSERT_EQ(h.s.POTIONACTIVE, 1);
    ASSERT_TRUE(h.g.ui().timerEnabled(timers.heroPotionEnd));
    h.g.click(combat.heroPotions);
    h.g.click(combat.useHealthstone);
    h.g.click(combat.useLesserStone);
    ASSERT_EQ(h.s.LHEALTH, 0);
    h.g.advance(seconds(3));
    h.secondHeroWins();
    h.g.click(combat.backToMenu);
    for (auto* t : {timers.heroPotionEnd, timers.heroPotionClock, timers.secondHeroPotionEnd}) EXPECT_FALSE(h.g.ui().timerEnabled(t)) << t;
    // The belt, the effect and the values are as his file gave them.
    EXPECT_EQ(h.s.POTIONACTIVE, 0);
    EXPECT_EQ(h.s.POTIONDURATION, 0);
    EXPECT_EQ(h.s.STRBONUS, 0);
    EXPECT_EQ(h.s.INDEX4, 2);
    EXPECT_EQ(h.s.POTION[1], "Strength Potion");
    EXPECT_EQ(h.s.POTIONBONUSSTR[1], 10);
    EXPECT_EQ(h.s.STR, 20);
    EXPECT_EQ(h.s.HP, 5000);
    EXPECT_EQ(h.s.LHEALTH, 1);
    // A hero generated afterwards keeps his values when the drink's time
    // has long passed.
    generate(h.g);
    const State fresh = h.s;
    h.g.advance(milliseconds(potionMilliseconds(3, 1)) + seconds(5));
    EXPECT_EQ(h.s.STR, fresh.STR);
    EXPECT_EQ(h.s.HP, fresh.HP);
    EXPECT_EQ(h.s.POTIONDURATION, 0);
    for (const auto& m : h.g.messages()) EXPECT_EQ(m.find("potion ended"), std::string::npos) << m;
}

TEST(DuelPotions, ANewGameAfterTheDuelHasAnEmptyBeltInStepWithItsCounter) {
    // The duel reads the hero's file with his belt; "Menue" and then "New
    // Game" must not leave its counter to a belt whose names the design
    // screen has emptied.
    State a = ann();
    a.POTION[1] = "Strength Potion";
    a.POTIONBONUSSTR[1] = 10;
    a.POTION[2] = "Healing Draught";
    a.POTIONBONUSHP[2] = 1000;
    a.INDEX4 = 3;
    Hotseat h(a, bo());
    h.heroWinsAndLeaves();
    ASSERT_EQ(h.s.INDEX4, 3);
    h.g.click(menu.newGame);
    EXPECT_EQ(h.s.INDEX4, 1);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(h.s.POTION[i], kEmptySlot) << "slot " << i;
    h.g.type(design.firstName, "Dee");
    h.g.click(design.generateCharacter);
    EXPECT_EQ(h.s.INDEX4, 1);
    EXPECT_EQ(h.s.POTION[1], kEmptySlot);
}

TEST(DuelPotions, AnEffectTheHerosFileCarriesIsKeptAsTheFileHasIt) {
    State a = ann();
    a.POTIONACTIVE = 1;
    a.POTIONDURATION = 40;
    a.STRBONUS = 6;
    Hotseat h(a, bo());
    h.heroWinsAndLeaves();
    EXPECT_EQ(h.s.POTIONACTIVE, 1);
    EXPECT_EQ(h.s.POTIONDURATION, 40);
    EXPECT_EQ(h.s.STRBONUS, 6);
}

// A whole duel through the player's clicks: attacks, a skill, assaults, a
// potion, the winner, a rematch and the way back to the menu.
TEST(DuelPlay, FromHotseatToTheMenu) {
    State b = bo();
    b.POTION[1] = "Healing Draught";
    b.POTIONBONUSHP[1] = 1000;
    b.INDEX4 = 2;
    Hotseat h(ann(), b);
    h.startFight();
    h.g.click(combat.ready);
    h.g.rng().script({99});
    h.g.click(combat.heroAttack);  // Ann hits: 300 + 50
    EXPECT_EQ(h.s.CURHP2, 4200 - 350);
    h.g.rng().script({0});
    h.g.click(combat.heroSkill);  // a dark skill against an evil hero: 500 + 1 - 30
    EXPECT_EQ(h.s.CURHP2, 4200 - 350 - 471);
    EXPECT_EQ(h.g.caption(combat.heroEnergy), "194");
    h.g.click(combat.endRound);
    h.drink(combat.secondHeroPotions, 0);
    EXPECT_EQ(h.s.CURHP2, 4200 - 821 + 1000);
    h.g.rng().script({0, 3});  // 40 div 2 + 15 = 35 against 0: success, then random(40) = 3
    h.g.click(combat.secondHeroAssault);
    EXPECT_EQ(h.s.CURHP, 5000 - (40 * 38 + 250 + 50));  // with his file's weapon of 50
    EXPECT_EQ(h.g.caption(combat.messageLine), "You can only execute 1 action each turn.");
    h.g.advance(seconds(30));  // his time runs out
    EXPECT_EQ(h.s.TURN, 1);
    h.s.CURHP2 = 100;
    h.g.rng().script({0, 0});  // 30 div 3 + 15 = 25 against 0, random(30) = 0
    h.g.click(combat.heroAssault);
    EXPECT_EQ(h.g.caption(combat.messageLine), "Annhas won the duel!");
    EXPECT_EQ(h.g.caption(combat.opponentHitPoints), "0");
    h.g.click(combat.rematch);
    EXPECT_EQ(h.s.TURN, 2);
    EXPECT_EQ(h.s.CURHP2, 4200);
    h.s.CURHP = 1;
    h.g.rng().script({99});
    h.g.click(combat.secondHeroAttack);
    EXPECT_EQ(h.g.caption(combat.messageLine), "Bohas won the duel!");
    h.g.click(combat.backToMenu);
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat}) EXPECT_TRUE(h.g.shown(n)) << n;
    for (auto* n : {combat.endRound, combat.rematch, combat.backToMenu, combat.opponentDetails, combat.messageLine, combat.startDuel})
        EXPECT_FALSE(h.g.shown(n)) << n;
    EXPECT_FALSE(h.g.ui().timerEnabled(timers.fightTurn));
}

// On the real disk a pipe under a character file's name is told apart
// without opening it, and reading one returns at once instead of waiting
// for a writer.
TEST(CharacterFiles, APipeOnDiskIsNoFileAndIsNeverWaitedFor) {
    const auto dir = std::filesystem::temp_directory_path() / ("moravelle-duel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pipe = (dir / "Figure2.char").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    DiskFiles disk;
    EXPECT_EQ(disk.info(pipe).kind, FileInfo::Kind::Other);
    EXPECT_FALSE(disk.exists(pipe));
    EXPECT_FALSE(disk.read(pipe, kMaxCharacterBytes).has_value());
    const std::string file = (dir / "Figure1.char").string();
    ASSERT_EQ(disk.writeAtomic(file, "abc"), "");
    EXPECT_EQ(disk.info(file).kind, FileInfo::Kind::Regular);
    EXPECT_EQ(disk.info(file).size, 3u);
    EXPECT_EQ(disk.info((dir / "none").string()).kind, FileInfo::Kind::Missing);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mv::test
