#include "screens/screens.h"

#include <array>

namespace mv {
namespace {

constexpr Font kBig{"Times New Roman", 18, true};
constexpr Font kMid{"Times New Roman", 15, true};

// The background picture, the main menu and the timers of every screen.
constexpr ControlSpec kMainMenu[] = {
    picture("Image1", -8, -8, 890, 695).shown(),
    button("Neuer", 320, 216, 107, 25, "New Game").shown(),
    button("Button31", 320, 256, 107, 25, "Load Character").shown(),
    button("Button32", 320, 293, 107, 25, "Hotseat").shown(),
    label("Label85", 624, 577, "Moravelle  v1.0").shown().withFont("Arial", 11),
    // The folder of the player's files, in small print beside the version;
    // the program writes its path (elided in the middle when long).
    label("FolderLabel", 16, 579, "", 600, 14).shown().withFont("Arial", 10),
    timer("Timer2", 100).on(),
    timer("Timer6", 2000),
    timer("Timer11", 60000),
    timer("Timer12", 10000),
    timer("Timer13", 1000),
    timer("Timer19", 1000),
    timer("Timer20", 500).on(),  // keeps the hub's status line current
};

// The city hub.
constexpr ControlSpec kHub[] = {
    listbox("ListBox1", 20, 48, 243, 316),
    listbox("ListBox4", 296, 61, 178, 157),
    panel("Panel21", 296, 224, 178, 140),
    picture("Image3", 1, 1, 176, 138).in("Panel21").shown(),
    button("Button156", 16, 8, 91, 32, "Show Statistic"),
    button("Button46", 538, 49, 227, 63, "Travel").withFont(kBig),
    button("Button48", 536, 299, 227, 65, "Shop").withFont(kBig),
    button("Button99", 536, 512, 230, 65, "Mine").withFont(kBig),
    button("Button106", 320, 509, 202, 68, "Forge").withFont(kBig),
    button("Button137", 320, 438, 202, 63, "Petshop").withFont(kBig),
    button("Button204", 304, 8, 160, 40, "Harbor").withFont(kMid),
    button("Button125", 19, 440, 189, 65, "Alchemist").withFont(kBig),
    button("Button143", 320, 369, 202, 65, "Guild of Magic").withFont(kBig),
    button("Button150", 535, 377, 230, 57, "Arcanist").withFont(kBig),
    button("Button123", 20, 515, 187, 66, "Collect Herbs").withFont(kBig),
    button("Button154", 19, 368, 187, 65, "City").withFont(kBig),
    button("Button47", 538, 131, 227, 65, "Quests").withFont(kBig),
    button("Button49", 536, 438, 229, 64, "Training").withFont(kBig),
    button("Button175", 120, 8, 137, 32, "Base").withFont(kMid),
    // Where the hero is and what he owns, in the free strip under the buttons.
    label("Label230", 20, 583, "", 746, 17).withFont("Arial", 12, true),
};

// The statistics screen: the hero's values, belongings and army over his
// portrait.
constexpr ControlSpec kStatistics[] = {
    panel("Panel22", 8, 8, 784, 585),
    label("Label81", 14, 8, "Character:").in("Panel22").shown().withFont(kMid),
    listbox("ListBox31", 14, 32, 242, 336).in("Panel22").shown(),
    label("Label82", 14, 376, "Items:").in("Panel22").shown().withFont(kMid),
    listbox("ListBox32", 14, 400, 203, 169).in("Panel22").shown(),
    label("Label83", 315, 64, "Ore:").in("Panel22").shown().withFont(kMid),
    listbox("ListBox37", 317, 88, 164, 160).in("Panel22").shown(),
    label("Label79", 317, 256, "Pet:").in("Panel22").shown().withFont(kMid),
    listbox("ListBox35", 317, 280, 164, 79).in("Panel22").shown(),
    label("Label77", 317, 361, "Army:").in("Panel22").shown().withFont(kMid),
    listbox("ListBox33", 317, 384, 164, 185).in("Panel22").shown(),
    label("Label78", 568, 216, "Potions:").in("Panel22").shown().withFont(kMid),
    listbox("ListBox34", 568, 240, 178, 113).in("Panel22").shown(),
    label("Label80", 568, 361, "Skills").in("Panel22").shown().withFont(kMid),
    listbox("ListBox36", 568, 384, 178, 185).in("Panel22").shown(),
    picture("Image4", 590, 72, 154, 136).in("Panel22").shown(),
    button("Button158", 317, 32, 120, 28, "Back").in("Panel22").shown(),
    button("Button157", 503, 32, 243, 28, "Create Image (in your Moravelle directory)").in("Panel22").shown(),
    label("Label84", 600, 569, "Moravelle  v1.0").in("Panel22").shown().withFont("Arial", 11),
};

// The City screen.
constexpr ControlSpec kCity[] = {
    panel("Panel19", 136, 93, 553, 236),
    label("Label76", 16, 24, "", 520, 50).in("Panel19").shown().withFont("Times New Roman", 15),
    listbox("ListBox30", 16, 83, 518, 80).in("Panel19").shown(),
    button("Button160", 16, 171, 128, 49, "Enter the Dungeon").in("Panel19").shown(),
    button("Button153", 472, 203, 75, 25, "Back").in("Panel19").shown(),
    // The dungeon: its entry panel, the layer caption and the reward panel.
    panel("Panel24", 276, 214, 276, 119),
    label("Label91", 12, 14, "The city dungeon consists of 10 layers, once you").in("Panel24").shown().withFont("Arial", 11),
    label("Label92", 12, 34, "enter you'll have to clean all layers before you can ").in("Panel24").shown().withFont("Arial", 11),
    label("Label93", 12, 51, "return and save, though you will receive jewels").in("Panel24").shown().withFont("Arial", 11),
    label("Label94", 12, 69, "and ore for slaying enemies. Do you agree?").in("Panel24").shown().withFont("Arial", 11),
    button("Button170", 193, 90, 75, 25, "Enter").in("Panel24").shown(),
    button("Button171", 12, 90, 75, 25, "Leave").in("Panel24").shown(),
    panel("Panel25", 288, 16, 225, 50),
    panel("Panel26", 232, 160, 370, 119),
    label("Label95", 8, 14, "", 354, 18).in("Panel26").shown(),
    label("Label96", 10, 35, "", 200, 16).in("Panel26").shown(),
    label("Label97", 10, 51, "", 200, 16).in("Panel26").shown(),
    label("Label98", 10, 68, "", 200, 16).in("Panel26").shown(),
    label("Label99", 10, 84, "", 200, 16).in("Panel26").shown(),
    button("Button173", 218, 67, 139, 41, "Back to the city").in("Panel26").shown(),
};

// The travel screen, and the countdown and messages of journeys and walks.
constexpr Font kCityFont{"Times New Roman", 15, true};
constexpr ControlSpec kTravel[] = {
    listbox("ListBox17", 16, 40, 764, 68),
    label("Label50", 152, 164, "You'll go on traveling for exactly").withFont("Times New Roman", 17, true),
    edit("Edit7", 424, 164, 56, 23).text("10").enterPresses("Button50").withFont("Arial", 14),
    label("Label51", 487, 164, "minutes.").withFont("Times New Roman", 17, true),
    button("Button50", 408, 217, 94, 48, "Start Traveling"),
    button("Button51", 16, 217, 84, 48, "Back"),
    button("Button70", 16, 274, 170, 44, "").withFont(kCityFont),
    button("Button71", 16, 336, 170, 44, "").withFont(kCityFont),
    button("Button72", 16, 400, 170, 44, "").withFont(kCityFont),
    button("Button73", 16, 471, 170, 44, "").withFont(kCityFont),
    button("Button74", 16, 536, 170, 44, "").withFont(kCityFont),
    button("Button75", 215, 274, 170, 44, "").withFont(kCityFont),
    button("Button76", 215, 336, 170, 44, "").withFont(kCityFont),
    button("Button77", 215, 400, 170, 44, "").withFont(kCityFont),
    button("Button78", 215, 471, 170, 44, "").withFont(kCityFont),
    button("Button79", 215, 536, 170, 44, "").withFont(kCityFont),
    button("Button80", 408, 274, 170, 44, "").withFont(kCityFont),
    button("Button81", 408, 336, 170, 44, "").withFont(kCityFont),
    button("Button82", 408, 400, 170, 44, "").withFont(kCityFont),
    button("Button83", 408, 471, 170, 44, "").withFont(kCityFont),
    button("Button84", 408, 536, 170, 44, "").withFont(kCityFont),
    button("Button85", 592, 274, 170, 44, "").withFont(kCityFont),
    button("Button86", 592, 336, 170, 44, "").withFont(kCityFont),
    button("Button87", 592, 400, 170, 44, "").withFont(kCityFont),
    button("Button88", 592, 471, 170, 44, "").withFont(kCityFont),
    button("Button89", 592, 536, 170, 44, "").withFont(kCityFont),
    panel("Panel3", 288, 7, 237, 50).withFont("Arial", 17, true),
    listbox("ListBox5", 96, 496, 608, 96),
    button("Button52", 293, 296, 115, 37, "Drop Selected Item"),
    button("Button53", 414, 296, 93, 37, "Leave"),
    timer("Timer3", 1000),
    timer("Timer4", 1000),
};

// The city shop: the bag with its sale values, six offers, healthstones.
constexpr ControlSpec kShop[] = {
    listbox("ListBox9", 24, 106, 212, 202),
    label("Label52", 24, 328, "", 0, 28).withFont("Arial", 20),
    button("Button65", 20, 392, 228, 42, "Show Value of Selected Item"),
    button("Button66", 22, 434, 228, 42, "Sell selected Item"),
    panel("Panel4", 384, 16, 229, 41, "Today's Offers:").withFont("Arial", 17, true),
    button("Button69", 621, 40, 147, 46, "Back"),
    listbox("ListBox10", 282, 106, 164, 52),
    button("Button59", 456, 106, 313, 52, ""),
    listbox("ListBox11", 282, 164, 164, 52),
    button("Button63", 456, 164, 313, 54, ""),
    listbox("ListBox12", 282, 224, 164, 55),
    button("Button64", 456, 224, 314, 57, ""),
    listbox("ListBox13", 282, 287, 164, 55),
    button("Button60", 456, 287, 313, 55, ""),
    listbox("ListBox14", 282, 352, 164, 55),
    button("Button62", 456, 352, 314, 56, ""),
    listbox("ListBox15", 282, 415, 164, 55),
    button("Button61", 456, 415, 313, 55, ""),
    listbox("ListBox38", 24, 8, 136, 73),
    button("Button161", 168, 8, 204, 24, "Buy Lesser Healthstone Price: 50"),
    button("Button162", 168, 32, 204, 24, "Buy Medium Healthstone Price: 200"),
    button("Button163", 168, 56, 204, 24, "Buy Greater Healthstone Price: 400"),
};

// The forge: refining, selling, mantles and a new weapon. The amount boxes
// come after their "Add" buttons so that they lie over them, in the gap the
// blanks of the caption leave.
constexpr ControlSpec kForge[] = {
    panel("Panel10", 48, 26, 719, 44),
    panel("Panel6", 48, 72, 189, 49),
    panel("Panel7", 48, 121, 112, 89, "Add Minerals:"),
    button("Button107", 161, 124, 76, 28, "Add 1 Iron"),
    button("Button111", 161, 152, 76, 28, "Add 1 Steel"),
    button("Button112", 161, 180, 76, 30, "Add 1 Gem"),
    listbox("ListBox20", 48, 214, 188, 224),
    panel("Panel8", 280, 72, 226, 50),
    button("Button108", 288, 128, 219, 50, "Create 1 Iron out of 2 Ores"),
    button("Button109", 288, 189, 219, 50, "Create 1 Steel out of 2 Ores and 1 Coal"),
    button("Button110", 288, 248, 219, 50, "Create 1 Gem out of 2 Gempowders"),
    panel("Panel9", 536, 72, 232, 50, "Create new weapon:"),
    button("Button113", 536, 130, 232, 50, "Add                                Iron"),
    button("Button114", 537, 189, 232, 50, "Add                                Steel"),
    button("Button115", 538, 248, 232, 50, "Add                                Gems"),
    edit("Edit10", 613, 143, 80, 23).text("1").enterPresses("Button113"),
    edit("Edit11", 613, 201, 80, 23).text("1").enterPresses("Button114"),
    edit("Edit12", 613, 263, 80, 23).text("1").enterPresses("Button115"),
    edit("Edit13", 538, 319, 229, 23).bytes(255).text("Enter new weaponname!"),
    button("Button116", 538, 392, 75, 56, "Show Value"),
    button("Button119", 613, 392, 51, 57, "Reset"),
    button("Button117", 664, 388, 103, 56, "Create!"),
    button("Button118", 47, 488, 189, 64, "Back"),
    button("Button217", 333, 512, 75, 42, "Sell 1 Iron"),
    button("Button218", 416, 513, 75, 41, "Sell 1 Steel"),
    button("Button219", 495, 512, 83, 42, "Sell 1 Gem"),
};

// The training ground: eight attributes to train, each a button of one line.
constexpr ControlSpec kTraining[] = {
    button("Button98", 21, 8, 116, 49, "Back"),
    button("Button90", 21, 72, 759, 50, "").withFont("Arial", 14),
    button("Button91", 21, 128, 759, 50, "").withFont("Arial", 14),
    button("Button92", 21, 184, 759, 50, "").withFont("Arial", 14),
    button("Button93", 21, 240, 759, 50, "").withFont("Arial", 14),
    button("Button94", 21, 299, 759, 50, "").withFont("Arial", 14),
    button("Button95", 21, 358, 759, 50, "").withFont("Arial", 14),
    button("Button96", 21, 420, 759, 50, "").withFont("Arial", 14),
    button("Button97", 21, 480, 759, 50, "").withFont("Arial", 14),
    timer("Timer7", 1000),
};

// The Guild of Magic: the words to speak and the soulstones they bring.
constexpr ControlSpec kGuild[] = {
    panel("Panel17", 136, 61, 537, 383),
    label("Label65", 100, 42, "\"Young adept, be patient, your training will start soon, just choose").in("Panel17").shown(),
    label("Label66", 100, 67, "your path and enter the magic words above to gain soulstones!\"").in("Panel17").shown(),
    label("Label64", 176, 115, "............................................", 265, 25).in("Panel17").shown().withFont("Arial Narrow", 21),
    listbox("ListBox27", 16, 140, 128, 80).in("Panel17").shown(),
    label("Label67", 176, 179, "                    ").in("Panel17").shown(),
    edit("Edit9", 160, 228, 224, 23).in("Panel17").shown().text("Enter the arcane words here").enterPresses("Button141"),
    button("Button68", 128, 275, 123, 49, "Collect Light Magic").in("Panel17").shown(),
    button("Button140", 304, 275, 120, 49, "Collect Dark Magic").in("Panel17").shown(),
    button("Button141", 232, 275, 83, 48, "Speak words:").in("Panel17"),
    button("Button142", 14, 331, 79, 38, "Back").in("Panel17").shown(),
};

// The arcanist: the ten skill slots and the making of a new skill.
constexpr ControlSpec kArcanist[] = {
    panel("Panel18", 56, 37, 690, 420),
    listbox("ListBox28", 16, 3, 171, 272).in("Panel18").shown(),
    button("Button144", 16, 283, 171, 33, "Forget selected Skill").in("Panel18").shown(),
    button("Button151", 16, 323, 171, 41, "Show Values of selected Skill").in("Panel18").shown(),
    button("Button152", 16, 371, 171, 36, "Enable selected Skill").in("Panel18").shown(),
    label("Label72", 272, 19, "Create new individual skills for your character: The amount and").in("Panel18").shown(),
    label("Label73", 272, 35, "type of Soulstones decides wether it is a dark of a noble skill. ").in("Panel18").shown(),
    label("Label74", 272, 58, "One-sided skills deal additional damage to other sided enemies.").in("Panel18").shown(),
    label("Label68", 272, 80, "Your Spellname:").in("Panel18").shown(),
    edit("Edit17", 272, 104, 320, 23).in("Panel18").shown().bytes(255).text("Your Name").enterPresses("Button147"),
    label("Label69", 272, 135, "Spelltype:").in("Panel18").shown(),
    button("Button145", 272, 160, 75, 25, "Magical").in("Panel18").shown(),
    button("Button146", 368, 160, 75, 25, "Physical").in("Panel18").shown(),
    label("Label70", 272, 212, "Dark Soulstones:").in("Panel18").shown(),
    edit("Edit18", 384, 209, 71, 23).in("Panel18").shown().text("0").enterPresses("Button147"),
    label("Label71", 272, 244, "Light Soulstones:").in("Panel18").shown(),
    edit("Edit19", 384, 241, 71, 23).in("Panel18").shown().text("0").enterPresses("Button147"),
    listbox("ListBox29", 472, 148, 184, 216).in("Panel18").shown(),
    button("Button147", 272, 275, 180, 32, "Show Values").in("Panel18").shown(),
    button("Button148", 272, 322, 177, 41, "Generate Skill").in("Panel18").shown(),
    button("Button149", 584, 379, 99, 32, "Back").in("Panel18").shown(),
};

// The pet shop: the pet to design and buy, and the food to feed it.
constexpr ControlSpec kPetShop[] = {
    panel("Panel15", 22, 80, 446, 314),
    label("Label53", 23, 23, "Your new Pet:").in("Panel15").shown(),
    edit("Edit15", 23, 48, 184, 23).in("Panel15").shown().bytes(255).text("Name"),
    edit("Edit16", 23, 88, 184, 23).in("Panel15").shown().bytes(255).text("Race"),
    label("Label57", 23, 120, "Experience Bonus").in("Panel15").shown(),
    button("Button132", 10, 146, 33, 25, "-").in("Panel15").shown(),
    label("Label54", 50, 148, "0", 40, 21).in("Panel15").shown(),
    button("Button133", 94, 146, 33, 25, "+").in("Panel15").shown(),
    label("Label56", 23, 176, "Damage Bonus").in("Panel15").shown(),
    button("Button135", 10, 198, 33, 25, "-").in("Panel15").shown(),
    label("Label55", 50, 200, "0", 40, 21).in("Panel15").shown(),
    button("Button134", 94, 198, 33, 25, "+").in("Panel15").shown(),
    label("Label60", 146, 120, "New Pet costs:").in("Panel15").shown(),
    label("Label61", 149, 148, "0 Gold").in("Panel15").shown(),
    label("Label62", 146, 176, "Your Gold:").in("Panel15").shown(),
    label("Label63", 149, 201, "0").in("Panel15").shown(),
    button("Button131", 23, 248, 184, 48, "Buy Pet").in("Panel15").shown(),
    listbox("ListBox25", 246, 23, 180, 209).in("Panel15").shown(),
    panel("Panel16", 508, 80, 257, 314),
    label("Label58", 48, 8, "Happy Pet Food:").in("Panel16").shown(),
    listbox("ListBox26", 10, 32, 237, 209).in("Panel16").shown(),
    label("Label59", 48, 256, "Gold: 0").in("Panel16").shown(),
    button("Button136", 48, 280, 163, 25, "Feed pet with selected food").in("Panel16").shown(),
    button("Button138", 24, 480, 168, 60, "Back"),
};

// The harbor screen, and the question that an imported pet asks.
constexpr ControlSpec kHarbor[] = {
    button("Button211", 56, 85, 176, 59, "Import custom package"),
    button("Button212", 56, 165, 176, 59, "Import reward/event package"),
    listbox("ListBox51", 304, 96, 250, 208),
    button("Button207", 304, 307, 92, 46, "Export 10 gold").repeats(),
    button("Button209", 400, 307, 70, 46, "Export pet"),
    button("Button208", 474, 308, 102, 44, "Export 10 jewels").repeats(),
    button("Button210", 303, 353, 251, 45, "Create export package!"),
    listbox("ListBox50", 568, 96, 178, 171),
    button("Button213", 568, 271, 179, 33, "Add selected item to package"),
    button("Button214", 672, 509, 115, 54, "Back"),
    panel("Panel33", 57, 80, 722, 492),
    label("Label118", 89, 105, "There is a pet saved in this package, but you already own one. Do you want to take it?")
        .in("Panel33").shown(),
    button("Button215", 89, 136, 248, 48, "Yes, take the new pet and kill the old one").in("Panel33").shown(),
    button("Button216", 462, 136, 75, 48, "No, wtf?!?").in("Panel33").shown(),
};

// The character design screen.
constexpr Font kForm{"Arial", 13, false};
constexpr Font kHead{"Times New Roman", 16, true};
constexpr ControlSpec kDesign[] = {
    label("Label1", 32, 24, "Character Name:").withFont(kHead),
    edit("Edit1", 32, 48, 144, 33, 20).text("First").withFont(kForm.family, 15),
    edit("Edit2", 184, 48, 144, 33, 20).text("Last").withFont(kForm.family, 15),
    label("Label2", 32, 86, "Race:").withFont(kHead),
    edit("Edit3", 32, 104, 144, 33, 20).withFont(kForm.family, 15),
    label("Label3", 32, 144, "Background Story:").withFont(kHead),
    edit("Edit4", 32, 164, 259, 176, 255).bytes(255).text("'A mysterious wanderer...'").withFont(kForm.family, 14),
    panel("Panel20", 312, 174, 165, 160),
    picture("Image2", 2, 2, 161, 124).in("Panel20").shown(),
    button("Button155", 2, 130, 161, 28, "Refresh Avatar").in("Panel20").shown().inertForNow(),
    label("Label16", 32, 368, "Main Characteristic:").withFont(kHead),
    button("Button24", 32, 400, 75, 25, "Stubborn"),
    button("Button25", 120, 400, 75, 25, "Caring"),
    button("Button26", 208, 400, 75, 25, "Friendly"),
    button("Button27", 32, 432, 75, 25, "Brutal"),
    label("Label26", 32, 480, "Custom First Skill:").withFont("Arial", 11, true),
    button("Button29", 136, 472, 75, 25, "Physical"),
    button("Button30", 215, 472, 75, 25, "Magical"),
    edit("Edit5", 32, 504, 256, 23, 20).withFont(kForm.family, 13),
    button("Button28", 32, 544, 240, 41, "Generate Character").withFont(kHead.family, 17, true),
    label("Label5", 524, 48, "Attributes:").withFont(kHead),
    label("Label24", 614, 48, "Left:").withFont(kHead),
    label("Label25", 660, 48, "").withFont(kHead),
    // The seven attribute rows: caption, value, "-" and "+". A value stands
    // as tall as its row's buttons, so that its number sits level with them.
    label("Label6", 524, 94, "Strenght").withFont(kForm.family, kForm.pixelSize, true),
    label("Label17", 660, 88, "0", 28, 29).withFont(kForm.family, 14, true),
    button("Button4", 614, 88, 33, 29, "-"),
    button("Button5", 693, 88, 33, 29, "+"),
    label("Label7", 524, 126, "Intelligence").withFont(kForm.family, kForm.pixelSize, true),
    label("Label18", 660, 120, "0", 28, 29).withFont(kForm.family, 14, true),
    button("Button6", 614, 120, 33, 29, "-"),
    button("Button12", 693, 120, 33, 29, "+"),
    label("Label8", 524, 158, "Agility").withFont(kForm.family, kForm.pixelSize, true),
    label("Label19", 660, 152, "0", 28, 29).withFont(kForm.family, 14, true),
    button("Button7", 614, 152, 33, 29, "-"),
    button("Button13", 693, 152, 33, 29, "+"),
    label("Label9", 524, 195, "Wisdom").withFont(kForm.family, kForm.pixelSize, true),
    label("Label20", 660, 189, "0", 28, 29).withFont(kForm.family, 14, true),
    button("Button8", 614, 189, 33, 29, "-"),
    button("Button14", 693, 189, 33, 29, "+"),
    label("Label10", 524, 220, "Curiosity").withFont(kForm.family, kForm.pixelSize, true),
    label("Label11", 524, 236, "and Empathy").withFont(kForm.family, 11, true),
    label("Label21", 660, 222, "0", 28, 29).withFont(kForm.family, 14, true),
    button("Button9", 614, 222, 33, 29, "-"),
    button("Button15", 693, 222, 33, 29, "+"),
    label("Label12", 524, 261, "Endurance").withFont(kForm.family, kForm.pixelSize, true),
    label("Label23", 660, 255, "0", 28, 29).withFont(kForm.family, 14, true),
    button("Button11", 614, 255, 33, 29, "-"),
    button("Button17", 693, 255, 33, 29, "+"),
    label("Label4", 524, 294, "Temper").withFont(kForm.family, kForm.pixelSize, true),
    edit("Edit6", 491, 288, 103, 23).text("Custom Attribute").withFont(kForm.family, 13),
    label("Label22", 660, 288, "0", 28, 29).withFont(kForm.family, 14, true),
    button("Button10", 614, 288, 33, 29, "-"),
    button("Button16", 693, 288, 33, 29, "+"),
    label("Label14", 492, 336, "Style:").withFont(kHead),
    button("Button19", 492, 368, 88, 25, "Sword"),
    button("Button21", 584, 368, 88, 25, "Bow"),
    button("Button23", 676, 368, 88, 25, "Spear"),
    button("Button20", 492, 400, 88, 25, "Martial Art"),
    button("Button18", 584, 400, 88, 25, "Fairy Magic"),
    button("Button22", 676, 400, 88, 25, "Arcane Magic"),
    label("Label13", 571, 463, "Attitude").withFont(kHead),
    button("Button1", 488, 503, 75, 25, "Evil"),
    button("Button2", 572, 504, 75, 25, "Neutral"),
    button("Button3", 652, 502, 75, 25, "Noble"),
    label("Label15", 500, 552, "", 1, 1),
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
    button("Button45", 48, 537, 179, 48, "Back to Character Design"),
    button("Button44", 637, 543, 128, 42, "Enter the World..."),
};

// The combat screen.
constexpr ControlSpec kCombat[] = {
    listbox("ListBox2", 544, 48, 224, 316),
    listbox("ListBox3", 40, 528, 736, 65),
    listbox("ListBox6", 264, 200, 132, 160),
    listbox("ListBox7", 404, 200, 132, 160),
    label("Label38", 264, 85, "", 280, 25).withFont("Arial", 13),
    panel("Panel1", 320, 31, 168, 50).withFont("Arial", 19),
    label("Label30", 32, 464, "Hitpoints left:"),
    label("Label34", 152, 464, ""),
    label("Label31", 32, 492, "Energy left:"),
    label("Label35", 136, 492, ""),
    label("Label32", 547, 463, "Hitpoints left:"),
    label("Label37", 664, 463, ""),
    label("Label33", 547, 492, "Energy left:"),
    label("Label36", 651, 492, ""),
    // The duel's preparation screen. Its lines size themselves to their
    // text, so that no letter is cut whatever the font's exact widths.
    label("Label27", 120, 118, "To start a skirmish against a friend, you'll need to put the two .char  files")
        .withFont("Times New Roman", 19),
    label("Label28", 120, 144, "in your Moravelle directory; one should be renamed to").withFont("Times New Roman", 19),
    label("Label29", 352, 174, "Figure2.char").withFont("Times New Roman", 19),
    button("Button33", 336, 214, 136, 65, "Start Fight!"),
    // The way back to the main menu, in the column of "Start Fight!" below
    // it, where the preparation screen shows nothing else.
    button("Button221", 336, 292, 136, 33, "Back"),
    button("Button34", 20, 368, 89, 25, "Normal Attack"),
    button("Button35", 20, 400, 228, 25, ""),
    button("Button38", 170, 369, 78, 25, "Try Assault"),
    button("Button126", 112, 368, 56, 25, "Potions"),
    button("Button36", 680, 368, 89, 25, "Normal Attack"),
    button("Button37", 544, 400, 224, 25, ""),
    button("Button39", 544, 368, 75, 25, "Try Assault"),
    button("Button129", 621, 368, 56, 25, "Potions"),
    button("Button40", 352, 440, 96, 50, "Ready?").withFont("Times New Roman", 16, true),
    button("Button41", 352, 472, 94, 49, "End Round?"),
    button("Button42", 308, 456, 91, 49, "Rematch?"),
    button("Button43", 408, 455, 82, 50, "Menue"),
    button("Button57", 344, 448, 112, 44, "Return").withFont("Times New Roman", 16, true),
    button("Button172", 320, 408, 131, 56, "Return"),
    button("Button174", 320, 400, 131, 57, "Continue"),
    timer("Timer1", 1000),
    // The potion panel over the fight, and the healthstone panel that covers
    // it while it is open.
    panel("Panel14", 280, 76, 183, 266),
    listbox("ListBox24", 8, 4, 168, 168).in("Panel14"),
    button("Button130", 8, 180, 168, 25, "Use selected potion").in("Panel14"),
    button("Button164", 8, 207, 168, 25, "Use Healthstone").in("Panel14").shown(),
    button("Button169", 8, 236, 168, 25, "Back").in("Panel14").shown(),
    panel("Panel23", 8, 2, 170, 259).in("Panel14"),
    label("Label87", 10, 12, "Lesser Healthstones:").in("Panel23").shown().withFont("Arial", 13, true),
    label("Label86", 10, 38, "0", 80, 24).in("Panel23").shown().withFont("Arial", 15, true),
    button("Button165", 98, 37, 62, 25, "Use").in("Panel23").shown(),
    label("Label89", 10, 84, "Medium Healthstones:").in("Panel23").shown().withFont("Arial", 13, true),
    label("Label88", 10, 110, "0", 80, 24).in("Panel23").shown().withFont("Arial", 15, true),
    button("Button166", 98, 109, 62, 25, "Use").in("Panel23").shown(),
    label("Label180", 10, 156, "Greater Healthstones:").in("Panel23").shown().withFont("Arial", 13, true),
    label("Label90", 10, 182, "0", 80, 24).in("Panel23").shown().withFont("Arial", 15, true),
    button("Button167", 98, 181, 62, 25, "Use").in("Panel23").shown(),
    button("Button168", 8, 224, 154, 25, "Back").in("Panel23").shown(),
};

// The quest board (its outer lists are the hub's and the combat screen's).
constexpr ControlSpec kQuests[] = {
    listbox("ListBox8", 280, 48, 239, 316),
    button("Button54", 20, 392, 230, 56, "Do Quest ").withFont(kBig),
    button("Button55", 287, 392, 224, 56, "Do Quest").withFont(kBig),
    button("Button56", 544, 392, 224, 56, "Do Quest").withFont(kBig),
    button("Button58", 24, 488, 148, 62, "Back").withFont(kBig),
    timer("Timer5", 1000),
};

// The mine: the minerals, digging, three tools to buy and the mining log.
// The tool clocks wear on every screen, from start-up on.
constexpr ControlSpec kMine[] = {
    panel("Panel5", 48, 64, 432, 58).withFont("Arial", 16, true),
    button("Button104", 48, 128, 195, 54, "Stop digging").withFont(kBig),
    button("Button100", 48, 160, 195, 52, "Start digging").withFont(kBig),
    listbox("ListBox19", 48, 240, 103, 76),
    button("Button101", 168, 240, 80, 24, "Purchase").repeats().withFont("Arial", 11),
    button("Button102", 168, 266, 80, 24, "Purchase").repeats().withFont("Arial", 11),
    button("Button103", 168, 292, 80, 24, "Purchase").repeats().withFont("Arial", 11),
    listbox("ListBox18", 536, 64, 229, 339),
    button("Button105", 26, 485, 146, 65, "Back").withFont(kBig),
    timer("Timer8", 5995),
    timer("Timer9", 1000).on(),
};

// Herb collecting. Its herb bag list ListBox22 is the alchemist's, and the
// alchemist writes into its log ListBox21 too.
constexpr ControlSpec kHerbs[] = {
    panel("Panel11", 24, 31, 173, 35, "Your  herbs:").withFont(kMid),
    button("Button120", 24, 308, 173, 48, "Collect Herbs").withFont(kMid),
    button("Button121", 24, 308, 171, 47, "Stop Collecting").withFont(kMid),
    button("Button122", 22, 387, 171, 47, "Drop Selected").withFont(kMid),
    listbox("ListBox21", 536, 72, 220, 294),
    button("Button124", 535, 408, 223, 56, "Back").withFont(kBig),
    timer("Timer10", 9900),
};

// The alchemist: the herb bag, the potion belt, the mixture's info in the
// herb screen's log ListBox21 under its own heading, the potion's name, and
// the button that ends an active potion early. The heading of the herb list
// is the herb screen's Panel11.
constexpr ControlSpec kAlchemist[] = {
    listbox("ListBox22", 24, 72, 173, 214),
    panel("Panel12", 24, 292, 171, 37, "Your potions:").withFont(kMid),
    listbox("ListBox23", 24, 336, 173, 219),
    button("Button128", 208, 72, 176, 57, "Add selected Ingredient").withFont(kMid.family, 14, true),
    button("Button139", 208, 136, 176, 60, "Back").withFont(kBig),
    panel("Panel13", 536, 26, 220, 44, "Mixture Info:").withFont(kMid),
    edit("Edit14", 536, 380, 220, 23).bytes(40).text("Custom Potion Name").enterPresses("Button127").withFont("Arial", 14),
    button("Button127", 536, 437, 220, 46, "Mix potion!").withFont(kBig),
    button("Button220", 572, 505, 149, 53, "Abort potion effect"),
};

// The Base screen: the base's status, the army, leadership, the tax panel,
// the army status with the upgrade, and the realm's timers, which run on
// every screen.
constexpr ControlSpec kBase[] = {
    panel("Panel28", 23, 22, 153, 50, "Your Army:").withFont(kMid),
    panel("Panel27", 192, 22, 396, 50).withFont("Arial", 13, true),
    listbox("ListBox39", 23, 95, 250, 243),
    panel("Panel29", 22, 341, 249, 25, "Leadership Boni:").withFont("Arial", 13, true),
    listbox("ListBox40", 21, 368, 251, 98),
    panel("Panel30", 20, 472, 252, 102),
    label("Label100", 9, 11, "Current Tax:").in("Panel30").shown().withFont("Arial", 13, true),
    button("Button176", 9, 34, 34, 32, "-").in("Panel30").shown().withFont("Arial", 16, true),
    label("Label101", 65, 43, "0").in("Panel30").shown().withFont("Arial", 15, true),
    button("Button177", 89, 33, 35, 33, "+").in("Panel30").shown().withFont("Arial", 16, true),
    label("Label102", 134, 11, "Warning: ").in("Panel30").shown().withFont("Arial", 11, true),
    label("Label103", 134, 34, "Higher Taxes result").in("Panel30").shown().withFont("Arial", 11),
    label("Label104", 134, 51, "in faster hostility").in("Panel30").shown().withFont("Arial", 11),
    label("Label105", 134, 67, "towards you!").in("Panel30").shown().withFont("Arial", 11),
    label("Label106", 9, 75, "").in("Panel30").shown().withFont("Arial", 12, true),
    listbox("ListBox49", 304, 95, 251, 206),
    button("Button205", 303, 306, 252, 42, "Upgrade base for 1000 jewels"),
    button("Button178", 604, 95, 165, 41, "Mercenaries").withFont(kMid),
    button("Button179", 604, 150, 165, 41, "Diplomacy").withFont(kMid),
    button("Button194", 603, 524, 163, 44, "Back").withFont(kBig),
    timer("Timer14", 420000),
    timer("Timer17", 1000),
    timer("Timer18", 210000),
};

// The Mercenaries screen: four hiring rows beside the army list, whose
// amount boxes lie over the right end of their "Buy" buttons (and come after
// them, so that the real window stacks them on top), and the unit designer.
constexpr const char* kBuy = "Buy                   ";
constexpr ControlSpec kMercenaries[] = {
    button("Button180", 276, 93, 124, 43, kBuy),
    edit("Edit8", 336, 104, 48, 23).text("1").enterPresses("Button180"),
    button("Button181", 277, 152, 123, 42, kBuy),
    edit("Edit20", 336, 160, 49, 23).text("1").enterPresses("Button181"),
    button("Button182", 277, 207, 123, 39, kBuy),
    edit("Edit21", 336, 214, 48, 23).text("1").enterPresses("Button182"),
    button("Button183", 276, 256, 124, 40, kBuy),
    edit("Edit22", 336, 264, 44, 23).text("1").enterPresses("Button183"),
    panel("Panel31", 24, 353, 378, 177),
    label("Label107", 10, 16, "Create own Unit:").in("Panel31").shown().withFont("Arial", 13, true),
    label("Label117", 118, 16, "(This will automatically upgrade your old units)").in("Panel31").shown().withFont("Arial", 10),
    label("Label109", 10, 47, "Hitpoints:").in("Panel31").shown().withFont("Arial", 12, true),
    button("Button184", 72, 39, 33, 33, "-").in("Panel31").shown().repeats().withFont("Arial", 16, true),
    label("Label108", 113, 47, "100").in("Panel31").shown().withFont("Arial", 12, true),
    button("Button185", 144, 39, 33, 32, "+").in("Panel31").shown().repeats().withFont("Arial", 16, true),
    label("Label110", 10, 87, "Damage:").in("Panel31").shown().withFont("Arial", 12, true),
    button("Button186", 72, 79, 33, 33, "-").in("Panel31").shown().repeats().withFont("Arial", 16, true),
    label("Label111", 113, 87, "10").in("Panel31").shown().withFont("Arial", 12, true),
    button("Button187", 144, 79, 33, 33, "+").in("Panel31").shown().repeats().withFont("Arial", 16, true),
    label("Label112", 8, 127, "Defense:").in("Panel31").shown().withFont("Arial", 12, true),
    button("Button188", 72, 118, 33, 33, "-").in("Panel31").shown().repeats().withFont("Arial", 16, true),
    label("Label113", 112, 127, "3").in("Panel31").shown().withFont("Arial", 12, true),
    button("Button189", 143, 121, 35, 33, "+").in("Panel31").shown().repeats().withFont("Arial", 16, true),
    label("Label114", 185, 47, "Type:").in("Panel31").shown().withFont("Arial", 12, true),
    button("Button190", 224, 39, 32, 32, "<").in("Panel31").shown().withFont("Arial", 16, true),
    panel("Panel32", 256, 39, 74, 32, "Ground").in("Panel31").shown().withFont("Arial", 13, true),
    button("Button191", 336, 38, 32, 33, ">").in("Panel31").shown().withFont("Arial", 16, true),
    edit("Edit23", 185, 87, 183, 23).bytes(255).text("Name").enterPresses("Button192").in("Panel31").shown(),
    label("Label116", 185, 130, "Price: 2000 Jewels").in("Panel31").shown().withFont("Arial", 11, true),
    button("Button192", 288, 121, 80, 33, "Buy!").in("Panel31").shown().withFont("Arial", 13, true),
    label("Label115", 10, 160, "").in("Panel31").shown(),
    button("Button193", 606, 90, 164, 39, "Back").withFont(kBig),
};

// The army battle's log and its way home.
constexpr ControlSpec kBattle[] = {
    listbox("ListBox48", 120, 43, 616, 450),
    button("Button203", 103, 509, 618, 54, "Return Home"),
    timer("Timer15", 1000),
    timer("Timer16", 1000),
};

// The Diplomacy screen: the seven castles on the map, each with its
// "Run Attack" button below its list.
constexpr ControlSpec kDiplomacy[] = {
    listbox("ListBox41", 51, 47, 165, 77),
    button("Button195", 51, 124, 166, 27, "Run Attack"),
    listbox("ListBox42", 104, 160, 161, 80),
    button("Button196", 103, 240, 162, 27, "Run Attack"),
    listbox("ListBox43", 48, 300, 168, 80),
    button("Button197", 48, 380, 170, 27, "Run Attack"),
    listbox("ListBox44", 431, 121, 161, 79),
    button("Button198", 430, 200, 162, 27, "Run Attack"),
    listbox("ListBox45", 600, 236, 149, 79),
    button("Button199", 600, 315, 149, 27, "Run Attack"),
    listbox("ListBox46", 481, 368, 165, 80),
    button("Button200", 480, 448, 166, 27, "Run Attack"),
    listbox("ListBox47", 170, 412, 161, 80),
    button("Button201", 168, 492, 163, 27, "Run Attack"),
    button("Button202", 648, 525, 115, 44, "Back"),
};

// "Mute" and "Save" stay on every screen. They come last so that the window
// stacks them over every other control: the forge's status line reaches
// under them.
constexpr ControlSpec kEveryScreen[] = {
    button("Button159", 704, 0, 55, 25, "Mute").shown(),
    button("Button67", 760, 0, 40, 25, "Save"),
};

constexpr std::array kScreens = {
    Screen{"main menu", kMainMenu}, Screen{"city hub", kHub},     Screen{"city", kCity}, Screen{"statistics", kStatistics},
    Screen{"character design", kDesign}, Screen{"story", kStory}, Screen{"combat", kCombat}, Screen{"quest board", kQuests},
    Screen{"alchemist", kAlchemist}, Screen{"travel", kTravel}, Screen{"shop", kShop}, Screen{"training", kTraining}, Screen{"forge", kForge}, Screen{"pet shop", kPetShop}, Screen{"harbor", kHarbor}, Screen{"army battle", kBattle},
    Screen{"mine", kMine}, Screen{"herb collecting", kHerbs},
    Screen{"guild of magic", kGuild}, Screen{"arcanist", kArcanist},
    Screen{"base", kBase}, Screen{"mercenaries", kMercenaries}, Screen{"diplomacy", kDiplomacy},
    Screen{"every screen", kEveryScreen},
};

}  // namespace

std::span<const Screen> allScreens() { return kScreens; }

}  // namespace mv
