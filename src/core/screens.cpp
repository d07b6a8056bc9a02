// The core part of the window: the main menu, the hub, the city, the character design and its story, and the buttons on every screen; their controls,
// and the handler tables that bind those controls and the timers to the game.
#include <iterator>
#include <vector>

#include "adventure/adventure.h"
#include "core/core.h"
#include "core/creation.h"
#include "core/facilities.h"
#include "screens/controls.h"
#include "screens/fonts.h"

namespace mv {
namespace {

// The background picture, the main menu's choices and the timers of every
// screen.
constexpr ControlSpec kBackground[] = {
    picture(menu.background, -8, -8, 890, 695).shown().described("The land of Moravelle"),
};
constexpr ControlSpec kMenuChoices[] = {
    button(menu.newGame, 320, 216, 107, 25, "New Game").shown(),
    button(menu.loadCharacter, 320, 256, 107, 25, "Load Character").shown(),
    button(menu.hotseat, 320, 293, 107, 25, "Hotseat").shown(),
    label(menu.version, 624, 577, "Moravelle  v1.0").shown().withFont("Arial", 11),
    // The folder of the player's files, in small print beside the version;
    // the program writes its path (elided in the middle when long).
    label(menu.playerFolder, 16, 579, "", 600, 14).shown().withFont("Arial", 10),
};
constexpr ControlSpec kTimers[] = {
    timer(timers.windowSizeGuard, 100).on(),
    timer(timers.levelWatch, 2000),
    timer(timers.heroPotionEnd, 60000),
    timer(timers.secondHeroPotionEnd, 10000),
    timer(timers.income, 1000),
    timer(timers.heroPotionClock, 1000),
    timer(timers.hubStatus, 500).on(),  // keeps the hub's status line current
    timer(timers.noticeFade, 500),  // lets the notice line fade
};

// The city hub: the hero's summary, bag and portrait, then one button for
// each facility (core/facilities.cpp), then these.
constexpr ControlSpec kHubHero[] = {
    listbox(hub.heroSummary, 20, 48, 243, 316),
    listbox(hub.bag, 296, 61, 178, 157),
    panel(hub.portraitFrame, 296, 224, 178, 140),
    picture(hub.portrait, 1, 1, 176, 138).in(hub.portraitFrame).shown().described("Your hero"),
};
constexpr ControlSpec kHubFoot[] = {
    // Back to the main menu, beside "Mute" where the hub has nothing.
    button(hub.menu, 648, 0, 55, 25, "Menu"),
    // Where the hero is and what he owns, in the free strip under the buttons.
    label(hub.status, 20, 583, "", 746, 17).withFont("Arial", 12, true),
};

// The City screen's page; the dungeon's panels (adventure/screens.cpp) follow it.
constexpr ControlSpec kCity[] = {
    panel(city.overview, 136, 93, 553, 236),
    label(city.description, 16, 24, "", 520, 50).in(city.overview).shown().withFont("Times New Roman", 15),
    listbox(city.finds, 16, 83, 518, 80).in(city.overview).shown(),
    button(city.toDungeon, 16, 171, 128, 49, "Enter the Dungeon").in(city.overview).shown(),
    button(city.back, 472, 203, 75, 25, "Back").in(city.overview).shown(),
};

// The character design screen.
constexpr Font kForm{"Arial", 13, false};
constexpr Font kHead{"Times New Roman", 16, true};
constexpr ControlSpec kDesign[] = {
    label(design.nameHeading, 32, 24, "Character Name:").withFont(kHead),
    edit(design.firstName, 32, 48, 144, 33, 20).text("First").withFont(kForm.family, 15),
    edit(design.lastName, 184, 48, 144, 33, 20).text("Last").withFont(kForm.family, 15),
    label(design.raceHeading, 32, 86, "Race:").withFont(kHead),
    edit(design.race, 32, 104, 144, 33, 20).withFont(kForm.family, 15),
    label(design.backgroundHeading, 32, 144, "Background Story:").withFont(kHead),
    edit(design.backgroundStory, 32, 164, 259, 176, 255).bytes(255).text("'A mysterious wanderer...'").withFont(kForm.family, 14),
    panel(design.avatarFrame, 312, 174, 165, 160),
    picture(design.avatar, 2, 2, 161, 124).in(design.avatarFrame).shown().described("Your hero"),
    button(design.refreshAvatar, 2, 130, 161, 28, "Refresh Avatar").in(design.avatarFrame).shown().inertForNow(),
    label(design.characteristicHeading, 32, 368, "Main Characteristic:").withFont(kHead),
    button(design.stubborn, 32, 400, 75, 25, "Stubborn"),
    button(design.caring, 120, 400, 75, 25, "Caring"),
    button(design.friendly, 208, 400, 75, 25, "Friendly"),
    button(design.brutal, 32, 432, 75, 25, "Brutal"),
    label(design.firstSkillHeading, 32, 480, "Custom First Skill:").withFont("Arial", 11, true),
    button(design.physicalSkill, 136, 472, 75, 25, "Physical"),
    button(design.magicalSkill, 215, 472, 75, 25, "Magical"),
    edit(design.firstSkillName, 32, 504, 256, 23, 20).withFont(kForm.family, 13),
    button(design.generateCharacter, 32, 544, 240, 41, "Generate Character").withFont(kHead.family, 17, true),
    label(design.attributesHeading, 524, 48, "Attributes:").withFont(kHead),
    label(design.pointsLeftCaption, 614, 48, "Left:").withFont(kHead),
    label(design.pointsLeft, 660, 48, "").withFont(kHead),
    // The seven attribute rows: caption, value, "-" and "+". A value stands
    // as tall as its row's buttons, so that its number sits level with them.
    label(design.strengthCaption, 524, 94, "Strenght").withFont(kForm.family, kForm.pixelSize, true),
    label(design.strength, 660, 88, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.strengthMinus, 614, 88, 33, 29, "-"),
    button(design.strengthPlus, 693, 88, 33, 29, "+"),
    label(design.intelligenceCaption, 524, 126, "Intelligence").withFont(kForm.family, kForm.pixelSize, true),
    label(design.intelligence, 660, 120, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.intelligenceMinus, 614, 120, 33, 29, "-"),
    button(design.intelligencePlus, 693, 120, 33, 29, "+"),
    label(design.agilityCaption, 524, 158, "Agility").withFont(kForm.family, kForm.pixelSize, true),
    label(design.agility, 660, 152, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.agilityMinus, 614, 152, 33, 29, "-"),
    button(design.agilityPlus, 693, 152, 33, 29, "+"),
    label(design.wisdomCaption, 524, 195, "Wisdom").withFont(kForm.family, kForm.pixelSize, true),
    label(design.wisdom, 660, 189, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.wisdomMinus, 614, 189, 33, 29, "-"),
    button(design.wisdomPlus, 693, 189, 33, 29, "+"),
    label(design.curiosityCaption, 524, 220, "Curiosity").withFont(kForm.family, kForm.pixelSize, true),
    label(design.empathyCaption, 524, 236, "and Empathy").withFont(kForm.family, 11, true),
    label(design.curiosityEmpathy, 660, 222, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.curiosityEmpathyMinus, 614, 222, 33, 29, "-"),
    button(design.curiosityEmpathyPlus, 693, 222, 33, 29, "+"),
    label(design.enduranceCaption, 524, 261, "Endurance").withFont(kForm.family, kForm.pixelSize, true),
    label(design.endurance, 660, 255, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.enduranceMinus, 614, 255, 33, 29, "-"),
    button(design.endurancePlus, 693, 255, 33, 29, "+"),
    label(design.temperCaption, 524, 294, "Temper").withFont(kForm.family, kForm.pixelSize, true),
    edit(design.customAttributeName, 491, 288, 103, 23).text("Custom Attribute").withFont(kForm.family, 13),
    label(design.temper, 660, 288, "0", 28, 29).withFont(kForm.family, 14, true),
    button(design.temperMinus, 614, 288, 33, 29, "-"),
    button(design.temperPlus, 693, 288, 33, 29, "+"),
    label(design.styleHeading, 492, 336, "Style:").withFont(kHead),
    button(design.styleSword, 492, 368, 88, 25, "Sword"),
    button(design.styleBow, 584, 368, 88, 25, "Bow"),
    button(design.styleSpear, 676, 368, 88, 25, "Spear"),
    button(design.styleMartialArts, 492, 400, 88, 25, "Martial Art"),
    button(design.styleFairyMagic, 584, 400, 88, 25, "Fairy Magic"),
    button(design.styleArcaneMagic, 676, 400, 88, 25, "Arcane Magic"),
    label(design.attitudeHeading, 571, 463, "Attitude").withFont(kHead),
    button(design.evil, 488, 503, 75, 25, "Evil"),
    button(design.neutral, 572, 504, 75, 25, "Neutral"),
    button(design.noble, 652, 502, 75, 25, "Noble"),
    label(design.blankPixel, 500, 552, "", 1, 1),
    // Back to the main menu, beside "Mute" where the screen has nothing.
    button(design.backToMenu, 648, 0, 55, 25, "Menu"),
};

// The story screen shown after a hero is generated.
constexpr ControlSpec kStory[] = {
    label(story.line1, 32, 24, "Once upon a time, there was a continent called 'Moravelle' which used to be the place  ").withFont(kMid.family, 16),
    label(story.line2, 32, 52, "where all creatures possibly imaginable lived together, not in harmony but in a natural  ").withFont(kMid.family, 16),
    label(story.line3, 32, 80, "balance between the forces of darkness and the keepers of the light. ").withFont(kMid.family, 16),
    label(story.line4, 37, 168, "However, somehow the borders have been destroyed, the wall between peace and total ").withFont(kMid.family, 16),
    label(story.line5, 37, 189, "devastation has been crushed, so the continent is menaced by destruction and decay... ").withFont(kMid.family, 16),
    label(story.line6, 32, 312, "Now, the old fellowship of the elders has chosen you to become the most powerful being ").withFont(kMid.family, 16),
    label(story.line7, 32, 341, "on this last pure world 'Moravelle' and to unify what should be unified and to seperate").withFont(kMid.family, 16),
    label(story.line8, 32, 370, "what is meant to be seperated...").withFont(kMid.family, 16),
    label(story.line9, 32, 432, "Are you, lonely traveler, prepared to save the last existent land of creativity? ").withFont(kMid.family, 16),
    label(story.attention, 80, 505, "Attention: A fully filled character table is obligatory for playing!").withFont(kMid.family, 16, true),
    button(story.backToDesign, 48, 537, 179, 48, "Back to Character Design"),
    button(story.enterWorld, 637, 543, 128, 42, "Enter the World..."),
};

// "Mute" and "Save" stay on every screen. They come last so that the window
// stacks them over every other control: the forge's status line reaches
// under them.
constexpr ControlSpec kEveryScreen[] = {
    button(always.mute, 704, 0, 55, 25, "Mute").shown(),
    button(always.save, 760, 0, 40, 25, "Save"),
    // How to play, as F1 shows it: left of "Menu" on the hub and the design
    // screen, where no screen has anything.
    button(always.help, 620, 0, 27, 25, "?").shown(),
    // What just happened, in the strip at the foot of the window (the hub's
    // status line stands there on the hub); left of the statistics' caption.
    label(always.notice, 20, 583, "", 580, 17).withFont("Arial", 12, true),
};

}  // namespace

std::span<const ControlSpec> menuScreen() {
    static const std::vector<ControlSpec> kMenu = [] {
        std::vector<ControlSpec> all(std::begin(kBackground), std::end(kBackground));
        all.insert(all.end(), std::begin(kMenuChoices), std::end(kMenuChoices));
        all.insert(all.end(), std::begin(kTimers), std::end(kTimers));
        return all;
    }();
    return kMenu;
}
std::span<const ControlSpec> menuChoices() { return kMenuChoices; }
std::span<const ControlSpec> hubScreen() {
    static const std::vector<ControlSpec> kHub = [] {
        std::vector<ControlSpec> all(std::begin(kHubHero), std::end(kHubHero));
        for (const Facility& f : facilities()) all.push_back(f.hubButton);
        all.insert(all.end(), std::begin(kHubFoot), std::end(kHubFoot));
        return all;
    }();
    return kHub;
}
std::span<const ControlSpec> cityScreen() {
    static const std::vector<ControlSpec> kCityAndDungeon = [] {
        std::vector<ControlSpec> all(std::begin(kCity), std::end(kCity));
        for (auto panel : {dungeonEntryScreen(), dungeonLayerScreen(), dungeonRewardScreen()})
            all.insert(all.end(), panel.begin(), panel.end());
        return all;
    }();
    return kCityAndDungeon;
}
std::span<const ControlSpec> designScreen() { return kDesign; }
std::span<const ControlSpec> storyScreen() { return kStory; }
std::span<const ControlSpec> alwaysScreen() { return kEveryScreen; }

HandlerTables coreHandlerTables() {
    static const std::span<const HandlerEntry> kTables[] = {
        coreHandlers(),
        creationHandlers(),
        mainMenuHandlers(),
    };
    return kTables;
}

}  // namespace mv
