// The harbor: gold, jewels, the pet and one bag item packed into a package
// file that another player imports into their own game, and reward packages
// with a count of uses. Package files come from other players: the reader
// trusts nothing in them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

inline constexpr const char* kCustomPackage = "CustomPackage.imp";
inline constexpr const char* kRewardPackage = "Present.imp";
// The export's package before the hero is saved with it: this name and the
// fingerprint of the save that goes with it. No import reads it.
inline constexpr const char* kPackageOnItsWay = "CustomPackage.imp.sending-";
inline constexpr int kPackageRecords = 23;
// No package the game writes comes near this; a larger file is refused unread.
inline constexpr std::size_t kMaxPackageBytes = 16u << 20;

// The most gold or jewels a hero can carry, packed or in his purse.
inline constexpr int64_t kMostCarried = INT32_MAX;

// While an import waits for the player's answers, the package holds what it
// grants: nothing may be packed, exported or given back meanwhile.
inline bool importWaits(const Game& g) { return g.waiting.kind != 0; }

// Something lies packed at the harbor: gold, jewels, a bag item or the pet.
inline bool somethingPacked(const State& s) {
    return s.package.gold != 0 || s.package.jewels != 0 || !s.package.item.empty() || !s.package.petName.empty();
}

// The package kept in the game state (the one being packed or unpacked),
// and putting one there. A package file holds exactly a Package.
Package packageOf(const State& s);
void putPackage(State& s, const Package& p);
// The empty package: one use, every amount 0, every text empty.
void clearPackage(State& s);

// The file's bytes: 23 records, numbered 1 to 23, in the game's order.
std::string encodePackage(const Package& p);
// Reads a package file into a fresh parcel. Returns an empty text on
// success, else what is damaged (and `into` is left as it was).
std::string decodePackage(std::string_view bytes, Package& into);

// A leadership value as the file writes it: the shortest decimal form of
// at most 15 significant digits, with a point whatever the system's custom.
std::string numberText(double v);

// The harbor screen.
void listPackage(Game& g);  // the package in harbor.exportPackage
void writePackage(Game& g, const Package& p);  // a package, as harbor.exportPackage lists it
// The question an imported pet asks: shown only while an import waits for
// the answer, in place of the rest of the harbor. The one place that
// switches it.
void showPetQuestion(Game& g, bool asking);
void listHarborBag(Game& g);    // the ten bag slots in harbor.bag
void showHarbor(Game& g);   // shows the harbor's controls
void hideHarbor(Game& g);   // hides them
// Gives back to the hero what is packed: the item (while the bag has room),
// gold, jewels and the pet (while the hero has none); what does not fit
// stays packed.
void returnPackedGoods(Game& g);

void openHarbor(Game& g);  // "Harbor" on the hub
void packTenGold(Game& g);  // "Export 10 gold"
void packTenJewels(Game& g);  // "Export 10 jewels"
void packPet(Game& g);  // "Export pet"
void exportPackage(Game& g);  // "Create export package!"
void packSelectedItem(Game& g);  // "Add selected item to package"
void backFromHarbor(Game& g);  // "Back"
// At the start: an export cut off between writing its package and putting
// it in place is finished when the save shows the hero was saved with it,
// and undone when it was not.
void finishInterruptedExport(Game& g);

// Imports.
void importCustomPackage(Game& g);  // "Import custom package"
void importRewardPackage(Game& g);  // "Import reward/event package"
void takeImportedPet(Game& g);  // "Yes, take the new pet and kill the old one"
void keepOldPet(Game& g);  // "No, wtf?!?"
// Ends an import that waits for the player's answers as if it had not
// begun: the file, the bag and the hero stay as they were, and the harbor
// shows again (Escape on its questions).
// "Bring a package…": a package file chosen anywhere, checked as an import
// reads it, comes into the folder (a present as Present.imp, any other as
// CustomPackage.imp, the file it replaces kept in the backups) and is
// imported from there.
void bringPackage(Game& g);
void cancelImport(Game& g);

std::span<const HandlerEntry> harborHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> harborScreen();  // harbor
HandlerTables harborHandlerTables();

}  // namespace mv
