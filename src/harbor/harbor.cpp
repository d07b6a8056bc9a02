// The harbor screen: packing gold, jewels, the pet and one bag item, and
// writing the package to "CustomPackage.imp" for a friend.
//
// What is packed stays the hero's until it is exported: "Back" and an
// import give it all back, so nothing packed is lost with the package,
// which the save file does not keep. The export saves the hero together
// with writing the package, both or neither: the package is first written
// under a name no import reads, named with a fingerprint of the save about
// to be written; the hero is saved; then the package takes its own name.
// Whenever the program is ended, the goods are in the save or in the
// package, never in both: a package left under its first name is put in
// place at the next start if the save holds the hero without the goods, and
// removed if it does not. An existing package file is never overwritten,
// and nothing is packed past 2147483647.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "belongings/belongings.h"
#include "ground/hub.h"
#include "ground/saverecords.h"
#include "harbor/harbor.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// The harbor's rules.

// What packing changed: the package, and the bag an item left.
struct PackNews {
    bool package = false;
    bool bag = false;
};

// The marker, or a name of blanks only (a new hero's slot 10 holds " ").
bool emptySlot(const std::string& name) {
    return name == kEmptySlot || name.find_first_not_of(' ') == std::string::npos;
}

// Moves 10 of a currency from the hero into the package.
PackNews packTen(int32_t& purse, int32_t& packed) {
    if (purse < 10 || int64_t{packed} + 10 > kMostCarried) return {};
    purse -= 10;
    packed += 10;
    return {.package = true};
}

// Moves the hero's pet, name and damage, into the package.
PackNews packThePet(State& s) {
    // A nameless pet is no pet any import would take.
    if (!s.hasPet || s.hero.petName.empty()) return {};
    s.package.petName = s.hero.petName;
    s.package.petDamage = s.hero.petDamage;
    s.package.petRace = s.petRace;
    // Kept on purpose: the race stays with the hero; name and damage go.
    s.hasPet = false;
    s.hero.petName = "";
    s.hero.petDamage = 0;
    return {.package = true};
}

// Moves the item in the bag's row (0 to 9) into the package, its bonus
// leaving the hero with it.
PackNews packBagItem(State& s, int row) {
    // Kept on purpose: one item per harbor visit, and so per package.
    if (s.itemPacked || row < 0 || row >= 10 || s.hero.bag.nextSlot <= 1) return {};
    const int slot = row + 1;
    if (emptySlot(s.hero.bag.item[slot])) return {};
    s.package.item = s.hero.bag.item[slot];
    s.package.itemBonusKind = s.hero.bag.bonusKind[slot].str();
    s.package.itemBonus = s.hero.bag.bonus[slot];
    applyBonus(s, s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot], -1);
    removeItem(s, slot);
    s.itemPacked = true;
    return {.package = true, .bag = true};
}

// Moves as much of a packed currency back as the hero can hold.
void giveBack(int32_t& purse, int32_t& packed) {
    if (packed <= 0) return;
    const int64_t room = std::max<int64_t>(0, kMostCarried - purse);
    const auto moved = static_cast<int32_t>(std::min<int64_t>(packed, room));
    purse += moved;
    packed -= moved;
}

// Gives back what is packed, as far as the bag, the purse and the hero's
// want of a pet allow.
void unpack(State& s) {
    if (!s.package.item.empty() && s.hero.bag.nextSlot >= 1 && s.hero.bag.nextSlot < 9) {
        addItem(s, RandomItem{s.package.item.str(), s.package.itemBonusKind.str(), s.package.itemBonus, false});
        s.package.item = "";
        s.package.itemBonusKind = "";
        s.package.itemBonus = 0;
    }
    giveBack(s.gold, s.package.gold);
    giveBack(s.jewels, s.package.jewels);
    if (!s.package.petName.empty() && !s.hasPet) {
        s.hasPet = true;
        s.hero.petName = s.package.petName;
        s.hero.petDamage = s.package.petDamage;
        s.petRace = s.package.petRace;
        s.package.petName = "";
        s.package.petRace = "";
        s.package.petDamage = 0;
    }
}

// The export's files.

// A fingerprint of a file's bytes: 64 bits, in sixteen hexadecimal digits.
std::string fingerprint(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<size_t>(i)] = kDigits[h & 15];
    return out;
}

// The packages on their way: written, but not yet under their own name.
std::vector<std::string> packagesOnTheirWay(Files& files) {
    std::vector<std::string> names;
    for (const std::string& f : files.list(""))
        if (f.rfind(kPackageOnItsWay, 0) == 0) names.push_back(f);
    return names;
}

// Seven digits, each 1 to 9, drawn from the first.
// Kept on purpose: a check number never holds the digit 0.
int32_t checkNumber(Game& g) {
    int32_t n = 0;
    for (int d = 0; d < 7; ++d) n = n * 10 + g.random(9) + 1;
    return n;
}

// What an export did, for the screen to tell.
struct ExportNews {
    std::string message;     // the box that tells it
    bool lists = false;      // the bag and the package lists are written anew
    bool toldFirst = false;  // the box comes before the lists
    Package listed{};        // what the package list shows
};

// Writes the package for a friend and saves the hero with it, or says why
// not. It changes the state and the files and draws the check numbers; it
// switches no control.
ExportNews exportFiles(Game& g) {
    State& s = g.st;
    // A package already lying there may not be imported or shared yet.
    if (g.files.exists(kCustomPackage))
        return {.message = "There is already a \"CustomPackage.imp\" in your Moravelle directory. Share or import it "
                           "first, then create your package again."};
    if (!packagesOnTheirWay(g.files).empty())
        return {.message = "Your last package is still on its way: start the game again to put it in place, then "
                           "create your package again."};
    g.rng.seedFromClock();
    Package p = packageOf(s);
    p.check1 = checkNumber(g);
    p.check2 = checkNumber(g);
    p.usesLeft = 1;
    // What is packed left the hero when it was packed, but the last save
    // still holds it: the hero is saved with the package, so that the save
    // file and the package never both hold the goods.
    const std::string onItsWay = kPackageOnItsWay + fingerprint(encodeSave(s));
    const std::string error = g.files.writeAtomic(onItsWay, encodePackage(p));
    if (!error.empty()) {
        g.files.remove(onItsWay);
        return {.message = "The package could not be written (" + error + "). Everything stays packed."};
    }
    if (const std::string notSaved = g.wiring.saveHero(g); !notSaved.empty()) {
        g.files.remove(onItsWay);  // left behind, the next start removes it: the save holds the goods
        return {.message = "Your character could not be saved (" + notSaved + "), so no package was made. Everything stays packed."};
    }
    putPackage(s, p);
    if (const std::string notPlaced = g.files.rename(onItsWay, kCustomPackage); !notPlaced.empty()) {
        // The saved hero no longer holds the goods: they are the package's,
        // which the next start puts in place.
        clearPackage(s);
        s.itemPacked = false;
        return {.message = "Your package is written but could not take its name \"CustomPackage.imp\" (" + notPlaced +
                           "). The game puts it in place when it starts again.",
                .lists = true,
                .listed = s.package};
    }
    s.itemPacked = false;
    // The list shows what went into the package, which is then emptied.
    // Kept on purpose: "exportet" is the game's own spelling.
    ExportNews news{.message = "Package exportet into your Moravelle directory! (You may now share the \"CustomPackage.imp\" "
                               "with your friends)\n" + g.files.wholePath(kCustomPackage),
                    .lists = true,
                    .toldFirst = true,
                    .listed = s.package};
    clearPackage(s);
    return news;
}

// The harbor's screen.

// Writes the lists that packing changed.
void writePacking(Game& g, PackNews news) {
    if (news.bag) listHarborBag(g);
    if (news.package) listPackage(g);
}

}  // namespace

void showPetQuestion(Game& g, bool asking) { showAll(g, {harbor.petQuestion}, asking); }

// Kept on purpose: armour, weapon, clothing and leadership, which only a
// reward package holds, are not listed.
void writePackage(Game& g, const Package& p) {
    const char* box = harbor.exportPackage;
    g.ui.clear(box);
    g.ui.add(box, "Your export package:");
    g.ui.add(box, "");
    g.ui.add(box, "Gold: " + num(p.gold));
    g.ui.add(box, "Jewels: " + num(p.jewels));
    g.ui.add(box, "Pet: " + p.petName);
    g.ui.add(box, "Petdamage: " + num(p.petDamage));
    g.ui.add(box, "Item: " + p.item);
    g.ui.add(box, "Itemtype: " + p.itemBonusKind);
    g.ui.add(box, "Itembonus: " + num(p.itemBonus));
}

void listPackage(Game& g) { writePackage(g, g.st.package); }

void listHarborBag(Game& g) {
    g.ui.clear(harbor.bag);
    for (int i = 1; i <= 10; ++i) g.ui.add(harbor.bag, g.st.hero.bag.item[i].str());
}

void showHarbor(Game& g) {
    showScreen(g, harborScreen());
    showPetQuestion(g, false);
}

void hideHarbor(Game& g) {
    hideScreen(g, harborScreen());
}

void returnPackedGoods(Game& g) {
    if (!importWaits(g)) unpack(g.st);
}

void openHarbor(Game& g) {
    g.st.itemPacked = false;
    showHarbor(g);
    g.ui.hide(hub.harbor);
    listPackage(g);
    listHarborBag(g);
    hideHub(g);
}

void packTenGold(Game& g) {
    if (!importWaits(g)) writePacking(g, packTen(g.st.gold, g.st.package.gold));
}

void packTenJewels(Game& g) {
    if (!importWaits(g)) writePacking(g, packTen(g.st.jewels, g.st.package.jewels));
}

void packPet(Game& g) {
    if (!importWaits(g)) writePacking(g, packThePet(g.st));
}

void packSelectedItem(Game& g) {
    const int row = g.ui.selected(harbor.bag);
    if (!importWaits(g)) writePacking(g, packBagItem(g.st, row));
}

void exportPackage(Game& g) {
    if (importWaits(g)) return;
    const ExportNews news = exportFiles(g);
    if (news.toldFirst) g.ui.message(news.message);
    if (news.lists) {
        listHarborBag(g);
        writePackage(g, news.listed);
    }
    if (!news.toldFirst) g.ui.message(news.message);
}

void finishInterruptedExport(Game& g) {
    const auto onItsWay = packagesOnTheirWay(g.files);
    if (onItsWay.empty()) return;
    const auto save = g.files.read(kSaveFile, kMaxSaveBytes);
    const std::string saved = save ? fingerprint(*save) : std::string{};
    for (const std::string& name : onItsWay) {
        if (name.substr(std::string_view(kPackageOnItsWay).size()) != saved) {
            // The hero was not saved after the package was written: the
            // save still holds the goods.
            g.files.remove(name);
            g.ui.message("Your last package export was cut off before your hero was saved. What you packed is still "
                         "with your saved hero.");
            continue;
        }
        if (!g.files.exists(kCustomPackage)) {
            const std::string why = g.files.rename(name, kCustomPackage);
            g.ui.message(why.empty() ? "Your last package export was cut off; it is finished now: \"CustomPackage.imp\" "
                                       "lies in your Moravelle directory."
                                     : "Your last package export was cut off and cannot be finished (" + why + ").");
            continue;
        }
        if (g.files.read(kCustomPackage, kMaxPackageBytes) == g.files.read(name, kMaxPackageBytes)) {
            g.files.remove(name);
            continue;
        }
        g.ui.message("Your last package export was cut off, and another \"CustomPackage.imp\" lies in its place. Move "
                     "that one away and start the game again to finish yours.");
    }
}

void backFromHarbor(Game& g) {
    returnPackedGoods(g);
    g.st.itemPacked = false;
    hideHarbor(g);
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> harborHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.harbor, Click, openHarbor),
        MV_HANDLER(harbor.packTenGold, Click, packTenGold),
        MV_HANDLER(harbor.packTenJewels, Click, packTenJewels),
        MV_HANDLER(harbor.packPet, Click, packPet),
        MV_HANDLER(harbor.createPackage, Click, exportPackage),
        MV_HANDLER(harbor.importCustom, Click, importCustomPackage),
        MV_HANDLER(harbor.importReward, Click, importRewardPackage),
        MV_HANDLER(harbor.bringPackage, Click, bringPackage),
        MV_HANDLER(harbor.packSelectedItem, Click, packSelectedItem),
        MV_HANDLER(harbor.back, Click, backFromHarbor),
        MV_HANDLER(harbor.takeNewPet, Click, takeImportedPet),
        MV_HANDLER(harbor.keepOldPet, Click, keepOldPet),
    };
    return kTable;
}

}  // namespace mv
