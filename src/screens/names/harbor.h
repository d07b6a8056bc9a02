// The harbor: packages exported to and imported from other players.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct HarborControls {
    const char* importCustom = "harbor.importCustom";  // button "Import custom package"
    const char* importReward = "harbor.importReward";  // button "Import reward/event package"
    const char* bringPackage = "harbor.bringPackage";  // button "Bring a package…": a file chooser brings a package from elsewhere into the folder and imports it
    const char* exportPackage = "harbor.exportPackage";  // list box: what is packed in the export package
    const char* packTenGold = "harbor.packTenGold";  // button "Export 10 gold" (repeats while held)
    const char* packPet = "harbor.packPet";  // button "Export pet"
    const char* packTenJewels = "harbor.packTenJewels";  // button "Export 10 jewels" (repeats while held)
    const char* createPackage = "harbor.createPackage";  // button "Create export package!"
    const char* bag = "harbor.bag";  // list box: the ten bag slots to pick an item to pack
    const char* packSelectedItem = "harbor.packSelectedItem";  // button "Add selected item to package"
    const char* back = "harbor.back";  // button "Back" to the hub
    const char* petQuestion = "harbor.petQuestion";  // panel: question whether to take an imported pet
    const char* petQuestionText = "harbor.petQuestionText";  // label "There is a pet saved in this package ... Do you want to take it?"
    const char* takeNewPet = "harbor.takeNewPet";  // button "Yes, take the new pet and kill the old one"
    const char* keepOldPet = "harbor.keepOldPet";  // button "No, wtf?!?"
};
inline constexpr HarborControls harbor;

}  // namespace mv
