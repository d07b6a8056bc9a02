// Writes the fuzzers' starting corpora: the files of two freshly generated
// heroes (the duel's second file is best fuzzed from a hero other than the
// first) and a few damaged ones into the first folder given; a package the hero
// exports, a reward package holding everything and a few damaged packages
// into the second, when it is given.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/core.h"
#include "core/creation.h"
#include "core/savefile.h"
#include "core/session.h"
#include "hero_file.h"
#include "harbor/harbor.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_seeds FOLDER [PACKAGE-FOLDER]\n");
        return 2;
    }
    const std::string dir = argv[1];
    mv::FixedRandom rng(42);
    mv::SilentSound sound;
    mv::MemoryFiles files;
    mv::Session session(rng, sound, files);
    session.start();
    auto& ui = session.ui;
    mv::fuzz::generateHero(ui);
    const std::string good = files.files.at(mv::kSaveFile);

    mv::FixedRandom rng2(43);
    mv::MemoryFiles files2;
    mv::Session other(rng2, sound, files2);
    other.start();
    mv::fuzz::answerGoingAhead(other.ui);
    other.ui.click(mv::menu.newGame);
    other.ui.typeText(mv::design.firstName, "Bo");
    other.ui.typeText(mv::design.race, "Dwarf");
    for (int i = 0; i < 20; ++i) other.ui.click(mv::design.intelligencePlus);
    for (int i = 0; i < 15; ++i) other.ui.click(mv::design.curiosityEmpathyPlus);
    other.ui.click(mv::design.evil);
    other.ui.click(mv::design.styleBow);
    other.ui.click(mv::design.generateCharacter);

    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    };
    write("valid", good);
    write("another-hero", files2.files.at(mv::kSaveFile));
    write("cut-in-half", good.substr(0, good.size() / 2));
    write("count-546", std::string("\x22\x02\x00\x00", 4) + good.substr(4));
    std::string badLength = good;
    badLength[8] = '\xff';
    write("huge-first-length", badLength);
    std::string badNumber = good;
    const auto at = badNumber.find("900");
    if (at != std::string::npos) badNumber.replace(at, 3, "9x0");
    write("level-need-not-a-number", badNumber);

    // A hero who has earned soulstones, folk and leadership and owns a pet of
    // a named race: the records after the 547th hold them.
    auto& earned = other.game.st;
    earned.magic.lightSoulstones = 1234;
    earned.magic.darkSoulstones = -56;
    earned.realm.folk = 789;
    earned.leadership.ground = 0.1 + 0.1 + 0.1;
    earned.leadership.range = 0.2;
    earned.leadership.cavalry = 1e-5;
    earned.leadership.air = 2.5e15;
    earned.leadership.command = -0.4;
    earned.petRace = "Frost Wolf";
    const std::string earnedFile = mv::encodeSave(earned);
    write("earned-later-records", earnedFile);
    // The same hero as an older game wrote him: only the first 547 records.
    auto firstRecords = [](const std::string& bytes, int n) {
        std::size_t pos = 4;
        for (int k = 0; k < n && pos + 8 <= bytes.size(); ++k) {
            const auto* u = reinterpret_cast<const unsigned char*>(bytes.data() + pos + 4);
            pos += 8 + (std::size_t(u[0]) | std::size_t(u[1]) << 8 | std::size_t(u[2]) << 16 | std::size_t(u[3]) << 24);
        }
        std::string out = bytes.substr(0, pos);
        for (int b = 0; b < 4; ++b) out[static_cast<std::size_t>(b)] = static_cast<char>((n >> (8 * b)) & 0xFF);
        return out;
    };
    write("older-547-records", firstRecords(earnedFile, mv::kOlderRecords));
    write("count-550", firstRecords(earnedFile, 550));
    std::string badLeadership = earnedFile;
    const auto lead = badLeadership.find("0.30000000000000004");
    if (lead != std::string::npos) badLeadership.replace(lead, 19, "inf                ");
    write("leadership-not-finite", badLeadership);
    if (argc == 2) return 0;

    // The hero packs gold and an item at the harbor of Downwater and exports.
    const std::string packages = argv[2];
    auto writePackage = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(packages + "/" + name, std::ios::binary) << bytes;
    };
    auto& st = session.game.st;
    st.city = 3;
    st.gold = 30;
    st.hero.bag.item[1] = "Épée of Storms";
    st.hero.bag.bonusKind[1] = "str";
    st.hero.bag.bonus[1] = 7;
    st.hero.bag.nextSlot = 2;
    mv::showHub(session.game);
    ui.click(mv::hub.harbor);
    ui.click(mv::harbor.packTenGold);
    ui.userSelect(mv::harbor.bag, 0);
    ui.click(mv::harbor.packSelectedItem);
    ui.click(mv::harbor.createPackage);
    const std::string exported = files.files.at(mv::kCustomPackage);
    writePackage("exported", exported);

    mv::Package reward;
    reward.usesLeft = 2;
    reward.jewels = 5;
    reward.gold = 100;
    reward.armour = "Dragon Scale";
    reward.armourDefence = 40;
    reward.weapon = "Moonblade";
    reward.weaponDamage = 250;
    reward.leadership.command = 1.5;
    reward.leadership.ground = 0.25;
    reward.leadership.range = 1e-5;
    reward.leadership.cavalry = 1e20;
    reward.leadership.air = -3;
    reward.clothing = "Silk Robe";
    reward.item = "Amulet of Dawn";
    reward.itemBonus = 7;
    reward.itemBonusKind = "agi";
    reward.petDamage = 12;
    reward.petName = "Ember";
    reward.petRace = "Fox";
    reward.check1 = 2345678;
    reward.check2 = 8765432;
    writePackage("reward", mv::encodePackage(reward));

    writePackage("cut-in-half", exported.substr(0, exported.size() / 2));
    writePackage("count-22", std::string("\x16\x00\x00\x00", 4) + exported.substr(4));
    std::string hugeLength = exported;
    hugeLength[8] = '\xff';
    writePackage("huge-first-length", hugeLength);
    std::string badGold = exported;
    const auto gold = badGold.find(std::string("\x05\x00\x00\x00\x02\x00\x00\x00" "10", 10));
    if (gold != std::string::npos) badGold.replace(gold + 8, 2, "-1");
    writePackage("negative-gold", badGold);
    return 0;
}
