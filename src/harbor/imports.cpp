// Importing packages at the harbor: a friend's "CustomPackage.imp", read
// once and removed, and a reward package "Present.imp" whose first record
// counts the uses left. A ring of the last hundred imports' check numbers
// refuses a package this game has already opened.
//
// An import is finished as a whole when its last question is answered (the
// bag-full choice for an item, the pet question for a pet): only then is
// the game saved, and only after the save is the file removed or rewritten
// and the import reported. A failed save leaves the game as it was and the
// file where it lies. A file that cannot be read as a package, a package
// this game has used, and a grant that would carry gold or jewels past
// 2147483647 or leadership past every measure are refused with a message
// and change nothing.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "belongings/belongings.h"
#include "harbor/harbor.h"

namespace mv {

namespace {

enum Kind : int { kNone = 0, kCustom = 1, kReward = 2 };

// Reads a package file whole; on a damaged one says so and gives nothing.
std::optional<Package> readPackage(Game& g, const char* file) {
    bool tooLarge = false;
    const auto bytes = g.files.read(file, kMaxPackageBytes, &tooLarge);
    std::string error;
    Package p;
    if (!bytes) error = tooLarge ? "the file is far too large" : "the file cannot be read";
    else error = decodePackage(*bytes, p);
    if (error.empty()) return p;
    g.ui.message(std::string("The package in ") + file + " is damaged and was not imported (" + error + ").");
    return std::nullopt;
}

// Whether the ring holds a pair of check numbers with the package's sum.
// Kept on purpose: the sums are compared, not the two numbers, so two
// packages whose numbers add up alike count as the same package.
bool usedBefore(const State& s, const Package& p) {
    const int64_t sum = int64_t{p.check1} + p.check2;
    int differing = 0;
    for (int x = 1; x <= 100; ++x)
        if (int64_t{s.usedPackages.check1[x]} + s.usedPackages.check2[x] != sum) differing += 1;
    return differing < 100;
}

// Why the hero cannot take the package's amounts, or nothing.
std::string tooMuch(const State& s, const Package& p) {
    if (int64_t{s.gold} + p.gold > kMostCarried)
        return "This package holds more gold than your purse can take: you may carry at most " +
               std::to_string(kMostCarried) + " gold. The package stays unopened.";
    if (int64_t{s.jewels} + p.jewels > kMostCarried)
        return "This package holds more jewels than you can take: you may carry at most " +
               std::to_string(kMostCarried) + " jewels. The package stays unopened.";
    const bool finite = std::isfinite(s.leadership.command + p.leadership.command) && std::isfinite(s.leadership.ground + p.leadership.ground) &&
                        std::isfinite(s.leadership.range + p.leadership.range) && std::isfinite(s.leadership.cavalry + p.leadership.cavalry) &&
                        std::isfinite(s.leadership.air + p.leadership.air);
    if (!finite) return "The leadership in this package would grow past every measure. The package stays unopened.";
    return {};
}

// Gives back to the hero what was packed, before a package is read. What
// cannot go back stops the import: reading would lose it.
bool takeBackPacked(Game& g) {
    returnPackedGoods(g);
    g.st.itemPacked = false;
    listHarborBag(g);
    listPackage(g);
    const State& s = g.st;
    if (!somethingPacked(s)) return true;
    g.ui.message("What you packed does not fit back into your bag and purse: export it first.");
    return false;
}

// ---- The import's rules: they change the state (and the package's files)
// and say what happened; they switch no control.

// The bag as it was when the choice opened, its bonuses on the hero again.
void giveBagBack(State& s, const BagAsItWas& before) {
    for (int i = 1; i <= 10; ++i) {
        if (s.hero.bag.item[i] == before.bag.item[i] && s.hero.bag.bonusKind[i] == before.bag.bonusKind[i] &&
            s.hero.bag.bonus[i] == before.bag.bonus[i])
            continue;
        applyBonus(s, s.hero.bag.bonusKind[i].str(), s.hero.bag.bonus[i], -1);
        s.hero.bag.item[i] = before.bag.item[i];
        s.hero.bag.bonusKind[i] = before.bag.bonusKind[i];
        s.hero.bag.bonus[i] = before.bag.bonus[i];
        s.hero.bag.inUse[i] = before.bag.inUse[i];
        s.shop.bagSlotPrice[i] = before.slotPrice[i];
        applyBonus(s, s.hero.bag.bonusKind[i].str(), s.hero.bag.bonus[i], +1);
    }
    s.hero.bag.nextSlot = before.bag.nextSlot;
    s.chosenBagSlot = before.chosenSlot;
}

// Grants the package to the hero, in the game's order, with the answers
// given, and records its check numbers in the ring.
void grant(State& s, const WaitingImport& w) {
    const Package p = packageOf(s);
    if (!p.item.empty() && !w.itemAsked)
        addItem(s, RandomItem{p.item.str(), p.itemBonusKind.str(), p.itemBonus, false});
    s.jewels += p.jewels;  // both sums were checked to fit
    s.gold += p.gold;
    if (!p.clothing.empty()) s.hero.clothing = p.clothing;
    if (!p.petName.empty() && (!w.petAsked || w.takePet)) {
        s.hero.petName = p.petName;
        s.hero.petDamage = p.petDamage;
        s.petRace = p.petRace;
        s.hasPet = true;  // the old pet may have left meanwhile
    }
    if (!p.weapon.empty()) {
        s.hero.weapon = p.weapon;
        s.hero.weaponDamage = p.weaponDamage;
    }
    if (!p.armour.empty()) {
        s.hero.armour = p.armour;
        s.hero.armourDefence = p.armourDefence;
    }
    s.leadership.command += p.leadership.command;
    s.leadership.ground += p.leadership.ground;
    s.leadership.range += p.leadership.range;
    s.leadership.cavalry += p.leadership.cavalry;  // the cavalry's leadership counts like the other three
    s.leadership.air += p.leadership.air;
    if (s.usedPackages.next < 1 || s.usedPackages.next > 100) s.usedPackages.next = 1;
    s.usedPackages.check1[s.usedPackages.next] = p.check1;
    s.usedPackages.check2[s.usedPackages.next] = p.check2;
    // Kept on purpose: the ring holds the last 100 imports; the oldest pair is
    // overwritten and a copy of that package is accepted again.
    s.usedPackages.next = s.usedPackages.next % 100 + 1;
}

// The package's mark of this game: a reward package counts a use, a
// custom package takes the mark too.
void markUse(State& s, const WaitingImport& w) {
    if (w.kind == kReward && w.usesLeft == 1) {
        if (s.package.usedByGame1 == 0) s.package.usedByGame1 = s.gameId;
        else s.package.usedByGame2 = s.gameId;
        s.package.usesLeft = 0;
    } else if (w.kind == kReward) {
        s.package.usedByGame1 = s.gameId;
        s.package.usesLeft = 1;
    } else {
        // Kept on purpose: a custom package takes this game's mark, though
        // its file is removed and nothing reads the mark.
        s.package.usedByGame1 = s.gameId;
    }
}

// What the questions an import opens: the bag-full choice for its item,
// the pet question for its pet.
struct ImportQuestions {
    bool item = false;
    bool pet = false;
};

// Opens the package read from a file: it waits in the state with what needs
// an answer, the found item among the bag's choices.
ImportQuestions ask(State& s, WaitingImport& w, const Package& p, Kind kind) {
    putPackage(s, p);
    w = WaitingImport{};
    w.kind = kind;
    w.usesLeft = p.usesLeft;
    if (!p.item.empty() && !(s.hero.bag.nextSlot >= 1 && s.hero.bag.nextSlot < 9)) {
        w.itemAsked = w.itemOpen = true;
        w.bagBefore = {s.hero.bag, s.shop.bagSlotPrice, s.chosenBagSlot};
        s.foundItem = p.item;
        s.foundItemBonusKind = p.itemBonusKind;
        s.foundItemBonus = p.itemBonus;
    }
    if (!p.petName.empty() && s.hasPet) w.petAsked = w.petOpen = true;
    return {.item = w.itemAsked, .pet = w.petAsked};
}

// What the end of an import did, for the screen to tell.
struct ImportEnd {
    std::vector<std::string> told{};  // the boxes, in order
    bool itemAsked = false;           // the bag-full choice was open
    Package listed{};                 // the package as the list shows it, before it was emptied
};

// Ends an import whose answers are all given: grants, saves, then removes
// or rewrites the file. It switches no control.
ImportEnd settle(Game& g) {
    const WaitingImport w = std::move(g.waiting);
    g.waiting = WaitingImport{};
    State& s = g.st;
    ImportEnd end{.itemAsked = w.itemAsked};
    // The package is shown as the import leaves it, and then emptied.
    auto leave = [&s, &end] {
        end.listed = s.package;
        clearPackage(s);
        return end;
    };
    if (const std::string why = tooMuch(s, packageOf(s)); !why.empty()) {
        if (w.itemAsked) giveBagBack(s, w.bagBefore);
        end.told.push_back(why);
        return leave();
    }
    State before = s;
    grant(s, w);
    markUse(s, w);
    const std::string error = g.wiring.saveHero(g);
    if (!error.empty()) {
        s = std::move(before);
        if (w.itemAsked) giveBagBack(s, w.bagBefore);
        end.told.push_back("Your character could not be saved (" + error +
                           "). The package was not imported and stays in its file.");
        return leave();
    }
    const bool reward = w.kind == kReward;
    if (reward && w.usesLeft == 2) {
        const std::string kept = g.files.writeAtomic(kRewardPackage, encodePackage(packageOf(s)));
        if (!kept.empty())
            end.told.push_back("The reward package could not count its use (" + kept +
                               "); it is yours all the same and this game will not open it again.");
    } else {
        g.files.remove(reward ? kRewardPackage : kCustomPackage);
    }
    end.told.emplace_back("Package successfully imported :)");
    return leave();
}

// ---- The import's screen: the harbor's questions and what the rules said.

// The travel screen's log, where the bag-full choice speaks: an import whose
// item meets a full bag shows it on purpose, emptied first, and hides it
// when the choice or the import ends.
void showChoiceLog(Game& g, bool shown) {
    if (shown) {
        g.ui.clear(travel.log);
        g.ui.show(travel.log);
    } else {
        g.ui.hide(travel.log);
    }
}

// Tells the end of an import and goes back to the harbor, the package shown
// as the import left it.
void tell(Game& g, const ImportEnd& end) {
    for (const std::string& box : end.told) g.ui.message(box);
    listHarborBag(g);
    writePackage(g, end.listed);
    if (end.itemAsked) showChoiceLog(g, false);
    showHarbor(g);
}

void finishImport(Game& g) { tell(g, settle(g)); }

// Nothing waits any more: the import can end.
void finishWhenAnswered(Game& g) {
    if (!g.waiting.itemOpen && !g.waiting.petOpen) finishImport(g);
}

void bagChoiceEnded(Game& g) {
    g.waiting.itemOpen = false;
    showChoiceLog(g, false);
    finishWhenAnswered(g);
}

// Opens the package read from a file: what needs an answer is asked, the
// rest waits for the answers and is granted with them.
void startImport(Game& g, const Package& p, Kind kind) {
    const ImportQuestions asked = ask(g.st, g.waiting, p, kind);
    if (asked.item) {
        hideHarbor(g);
        showChoiceLog(g, true);
        openBagFullChoice(g, bagChoiceEnded);
    }
    if (asked.pet) {
        hideHarbor(g);
        showPetQuestion(g, true);
    }
    finishWhenAnswered(g);
}

void answerPet(Game& g, bool take) {
    showPetQuestion(g, false);
    if (!g.waiting.petOpen) return;
    g.waiting.petOpen = false;
    g.waiting.takePet = take;
    if (g.waiting.itemOpen) return;
    finishImport(g);
}

// The package in this file, read whole once no import waits and the packed
// goods are back; nothing when it is missing (the player is told) or
// unreadable.
std::optional<Package> openPackage(Game& g, const char* file, const char* missing) {
    if (importWaits(g) || !takeBackPacked(g)) return std::nullopt;
    if (!g.files.exists(file)) {
        g.ui.message(std::string(missing) + "\n(looked for " + g.files.wholePath(file) + ")");
        return std::nullopt;
    }
    return readPackage(g, file);
}

// A package used before, or holding more than the hero can take, is refused
// with a message.
bool refused(Game& g, const Package& p) {
    if (usedBefore(g.st, p)) {
        g.ui.message("This Package has already been used!");
        return true;
    }
    if (const std::string why = tooMuch(g.st, p); !why.empty()) {
        g.ui.message(why);
        return true;
    }
    return false;
}

}  // namespace

void importCustomPackage(Game& g) {
    const auto p = openPackage(g, kCustomPackage, "No Custom Package found!");
    if (!p || refused(g, *p)) return;
    startImport(g, *p, kCustom);
}

void importRewardPackage(Game& g) {
    const auto p = openPackage(g, kRewardPackage, "No Reward Package found!");
    if (!p) return;
    if (p->usesLeft == 0) {
        g.ui.message("This Package has already reached its maximum amount of uses");
        g.files.remove(kRewardPackage);
        return;
    }
    // Kept on purpose: any other count of uses does nothing and says nothing.
    if (p->usesLeft != 1 && p->usesLeft != 2) return;
    if (refused(g, *p)) return;
    startImport(g, *p, kReward);
}

void bringPackage(Game& g) {
    if (importWaits(g)) return;
    const auto chosen = g.ui.chooseFile("Bring a package into your Moravelle directory", "Packages (*.imp);;All files (*)");
    if (!chosen) return;
    // A present keeps its own name; any other package comes in as the
    // custom package. The file is read and checked as an import reads it,
    // and one refused is not brought in.
    const bool present = fileNameOf(*chosen) == kRewardPackage;
    const char* into = present ? kRewardPackage : kCustomPackage;
    // Only a regular file is opened: a pipe could make the read wait for ever.
    const bool regular = g.files.info(*chosen).kind == FileInfo::Kind::Regular;
    const auto bytes = regular ? g.files.read(*chosen, kMaxPackageBytes) : std::nullopt;
    if (!bytes) {
        g.ui.message("The package " + *chosen + " could not be read, so it was not brought in.");
        return;
    }
    Package p;
    if (const std::string why = decodePackage(*bytes, p); !why.empty()) {
        g.ui.message("The package in " + *chosen + " is damaged and was not brought in (" + why + ").");
        return;
    }
    if (g.files.read(into, kMaxPackageBytes) != bytes) {
        if (const std::string why = keepInBackups(g.files, into); !why.empty()) {
            g.ui.message(std::string("The package ") + into + " in your folder could not be kept in your backups (" + why +
                         "), so it was not replaced.");
            return;
        }
        if (const std::string why = g.files.writeAtomic(into, *bytes); !why.empty()) {
            g.ui.message("The package could not be brought into your folder (" + why + ").");
            return;
        }
    }
    if (present) importRewardPackage(g);
    else importCustomPackage(g);
}

void cancelImport(Game& g) {
    if (!importWaits(g)) return;
    const WaitingImport w = std::move(g.waiting);
    g.waiting = WaitingImport{};
    g.bagChoiceEnds = nullptr;
    if (w.itemAsked) giveBagBack(g.st, w.bagBefore);
    // The bag-full choice's controls, which the bag showed, put away on purpose.
    for (auto* n : {travel.dropSelectedItem, travel.leaveFoundItem, hub.bag}) g.ui.hide(n);
    showChoiceLog(g, false);
    showPetQuestion(g, false);
    clearPackage(g.st);
    listHarborBag(g);
    listPackage(g);
    showHarbor(g);
}

void takeImportedPet(Game& g) { answerPet(g, true); }
void keepOldPet(Game& g) { answerPet(g, false); }

}  // namespace mv
