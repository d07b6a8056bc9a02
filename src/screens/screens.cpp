#include "screens/screens.h"

#include <array>

namespace mv {
namespace {

constexpr Font kBig{"Times New Roman", 18, true};
constexpr Font kMid{"Times New Roman", 15, true};

// The background picture, the main menu and what stays on every screen.
constexpr ControlSpec kMainMenu[] = {
    picture("Image1", -8, -8, 890, 695).shown(),
    button("Neuer", 320, 216, 107, 25, "New Game").shown().inertForNow(),
    button("Button31", 320, 256, 107, 25, "Load Character").shown().inertForNow(),
    button("Button32", 320, 293, 107, 25, "Hotseat").shown().inertForNow(),
    button("Button159", 704, 0, 55, 25, "Mute").shown(),
    label("Label85", 624, 577, "Moravelle  v1.0").shown().withFont("Arial", 11),
    button("Button67", 760, 0, 40, 25, "Save").inertForNow(),
    timer("Timer2", 100).on(),
};

// The city hub.
constexpr ControlSpec kHub[] = {
    listbox("ListBox1", 20, 48, 228, 316),
    listbox("ListBox4", 296, 61, 178, 157),
    panel("Panel21", 296, 224, 178, 140),
    picture("Image3", 1, 1, 176, 138).in("Panel21").shown(),
    button("Button156", 16, 8, 91, 32, "Show Statistic").inertForNow(),
    button("Button46", 538, 49, 227, 63, "Travel").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button48", 536, 299, 227, 65, "Shop").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button99", 536, 512, 230, 65, "Mine").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button106", 320, 509, 202, 68, "Forge").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button137", 320, 438, 202, 63, "Petshop").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button204", 304, 8, 160, 40, "Harbor").withFont(kMid.family, kMid.pixelSize, true).inertForNow(),
    button("Button125", 19, 440, 189, 65, "Alchemist").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button143", 320, 369, 202, 65, "Guild of Magic").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button150", 535, 377, 230, 57, "Arcanist").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button123", 20, 515, 187, 66, "Collect Herbs").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button154", 19, 368, 187, 65, "City").withFont(kBig.family, kBig.pixelSize, true),
    button("Button47", 538, 131, 227, 65, "Quests").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button49", 536, 438, 229, 64, "Training").withFont(kBig.family, kBig.pixelSize, true).inertForNow(),
    button("Button175", 120, 8, 137, 32, "Base").withFont(kMid.family, kMid.pixelSize, true).inertForNow(),
};

// The City screen.
constexpr ControlSpec kCity[] = {
    panel("Panel19", 136, 93, 553, 236),
    label("Label76", 16, 24, "", 520, 50).in("Panel19").shown().withFont("Times New Roman", 15),
    listbox("ListBox30", 16, 83, 518, 80).in("Panel19").shown(),
    button("Button160", 16, 171, 128, 49, "Enter the Dungeon").in("Panel19").shown().inertForNow(),
    button("Button153", 472, 203, 75, 25, "Back").in("Panel19").shown(),
};

// The character design screen: its points-left counter.
constexpr ControlSpec kDesign[] = {
    label("Label24", 614, 48, "Left:"),
    label("Label25", 660, 48, ""),
};

// The story screen shown after a hero is generated.
constexpr ControlSpec kStory[] = {
    label("Label39", 32, 24, "Once upon a time, there was a continent called 'Moravelle' which used to be the place  ").withFont(kMid.family, 16),
    label("Label40", 32, 52, "where all creatures possibly imaginable lived together, not in harmony but in a natural  ").withFont(kMid.family, 16),
    label("Label41", 32, 80, "balance between the forces of darkness and the keepers of the light. ").withFont(kMid.family, 16),
    label("Label42", 37, 168, "However, somehow the borders have been destroyed, the wall between peace and total ").withFont(kMid.family, 16),
    label("Label43", 37, 189, "devastation has been crushed, so the continent is menaced by destruction and decay... ").withFont(kMid.family, 16),
    label("Label44", 32, 312, "Now, the old fellowship of the elders has chosen you to become the most powerful being ").withFont(kMid.family, 16),
    label("Label45", 32, 341, "on this last pure world 'Moravelle' and to unify what should be unified and to seperate").withFont(kMid.family, 16),
    label("Label46", 32, 370, "what is meant to be seperated...").withFont(kMid.family, 16),
    label("Label47", 32, 432, "Are you, lonely traveler, prepared to save the last existent land of creativity? ").withFont(kMid.family, 16),
    label("Label48", 80, 505, "Attention: A fully filled character table is obligatory for playing!").withFont(kMid.family, 16, true),
    button("Button45", 48, 537, 179, 48, "Back to Character Design").inertForNow(),
    button("Button44", 637, 543, 128, 42, "Enter the World...").inertForNow(),
};

// The combat screen.
constexpr ControlSpec kCombat[] = {
    listbox("ListBox2", 544, 48, 224, 316),
    listbox("ListBox3", 40, 528, 736, 65),
    listbox("ListBox6", 264, 200, 132, 160),
    listbox("ListBox7", 404, 200, 132, 160),
    label("Label38", 264, 85, "", 288, 25).withFont("Arial", 13),
    panel("Panel1", 320, 31, 168, 50).withFont("Arial", 19),
    label("Label30", 32, 464, "Hitpoints left:"),
    label("Label34", 152, 464, ""),
    label("Label31", 32, 492, "Energy left:"),
    label("Label35", 136, 492, ""),
    label("Label32", 547, 463, "Hitpoints left:"),
    label("Label37", 664, 463, ""),
    label("Label33", 547, 492, "Energy left:"),
    label("Label36", 651, 492, ""),
    label("Label27", 120, 118, "To start a skirmish against a friend, you'll need to put the two .char  files", 537, 22),
    label("Label28", 120, 144, "in your Moravelle directory; one should be renamed to", 411, 22),
    label("Label29", 352, 174, "Figure2.char", 94, 22),
    button("Button34", 20, 368, 89, 25, "Normal Attack").inertForNow(),
    button("Button35", 20, 400, 228, 25, "").inertForNow(),
    button("Button38", 170, 369, 78, 25, "Try Assault").inertForNow(),
    button("Button126", 112, 368, 56, 25, "Potions").inertForNow(),
    button("Button36", 680, 368, 89, 25, "Normal Attack").inertForNow(),
    button("Button37", 544, 400, 224, 25, "").inertForNow(),
    button("Button39", 544, 368, 75, 25, "Try Assault").inertForNow(),
    button("Button129", 621, 368, 56, 25, "Potions").inertForNow(),
    button("Button40", 352, 440, 96, 50, "Ready?").inertForNow(),
    button("Button57", 344, 448, 112, 44, "Return").inertForNow(),
    timer("Timer1", 1000).inertForNow(),
};

// The quest board's middle list.
constexpr ControlSpec kQuests[] = {
    listbox("ListBox8", 280, 48, 239, 316),
};

// The alchemist's herb bag and potion belt lists.
constexpr ControlSpec kAlchemist[] = {
    listbox("ListBox22", 24, 72, 173, 214),
    listbox("ListBox23", 24, 336, 173, 219),
};

// The army battle's log and its way home.
constexpr ControlSpec kBattle[] = {
    listbox("ListBox48", 120, 43, 616, 450),
    button("Button203", 103, 509, 618, 54, "Return Home").inertForNow(),
};

constexpr std::array kScreens = {
    Screen{"main menu", kMainMenu}, Screen{"city hub", kHub},     Screen{"city", kCity},
    Screen{"character design", kDesign}, Screen{"story", kStory}, Screen{"combat", kCombat}, Screen{"quest board", kQuests},
    Screen{"alchemist", kAlchemist}, Screen{"army battle", kBattle},
};

}  // namespace

std::span<const Screen> allScreens() { return kScreens; }

}  // namespace mv
