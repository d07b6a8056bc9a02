// Steps of the city hub that every screen shares. The hub routine showHub itself
// belongs to the program's wiring, which stands above the subsystems: they
// run it through the game (g.wiring.showHub).
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "ground/game.h"

namespace mv {

// The values showHub derives from the attributes. A style the game does not know
// derives no hit points or damage (`styled` false): they stay as they are.
struct Derived {
    bool styled = false;
    i32 damage = 0, hp = 0, energy = 0, evasion = 0;
};
Derived derivedValues(const State& s);
// showHub's first step: the derived values by fighting style. It drops whatever
// was added straight onto hero.maxHp and hero.damage, an active potion's bonus included.
void recomputeDerivedValues(State& s);
// The words army units are named from: an adjective and a noun of the
// unit's class (cavalry take a ground adjective).
inline constexpr WordList<10> kGroundUnitAdjectives{"Furious", "Armed", "Longsword", "Shield", "Shivering", "Massive",
                                                    "Trained", "Novice", "Adept", "Master"};
inline constexpr WordList<10> kGroundUnitNouns{"Axemen", "Battlemages", "Heretics", "Spearmen", "Bladewielder",
                                               "Berserks", "Recruits", "Mercenaries", "Inquisitor", "Avengers"};
inline constexpr WordList<10> kRangeUnitAdjectives{"Blasting", "Piercing", "Massive", "Blasting", "Adept",
                                                   "Elvish", "Níderián", "Cunning", "Master", "Trained"};
inline constexpr WordList<10> kRangeUnitNouns{"Bowmen", "Alaithé", "Mages", "Mortars", "Dryads",
                                              "Longbows", "Spear-Throwers", "Bowmen", "Arcanists", "Eagle-Eyes"};
inline constexpr WordList<10> kCavalryUnitNouns{"Horsemen", "Officers", "Paleriders", "Lizardmen", "Chariots",
                                                "Linecrusher", "Crystalbearers", "Knights", "Dragoons", "Horsemen"};
inline constexpr WordList<10> kAirUnitAdjectives{"Dangerous", "Roaring", "Fire", "Claw", "Shadow",
                                                 "Fallen", "Glorious", "Mounted", "Mounted", "Tamed"};
inline constexpr WordList<10> kAirUnitNouns{"Dragons", "Lizards", "Pegasus", "Griffons", "Beast",
                                            "Hydras", "Dragons", "Deathbringer", "Skylords", "Griffons"};
// Names for the four unit types, ground, range, cavalry and air, drawn
// adjective then noun, type after type: the hero's army and an enemy's.
std::array<std::string, 4> drawUnitNames(Random& rng);
// The hub's line of where the hero is and what he owns.
inline constexpr const char* kHubStatus = hub.status;
// Entering a facility hides the hub's portrait, lists and facility buttons.
void hideHub(Game& g);
// The main menu's buttons and lines, over its picture, as a unit.
void showMenuChoices(Game& g);
void hideMenuChoices(Game& g);
// A screen shown or hidden as a unit: every control of its table that lies on
// the window itself (a panel takes the controls in it along; timers are no
// part of what shows).
void showScreen(Game& g, std::span<const ControlSpec> screen);
void hideScreen(Game& g, std::span<const ControlSpec> screen);
// Controls that take turns on a screen: with `first` the controls of `one`
// show and those of `other` hide, else the other way round.
void showEither(Game& g, std::initializer_list<const char*> one, std::initializer_list<const char*> other, bool first);
// A few controls shown, or hidden, together.
void showAll(Game& g, std::initializer_list<const char*> controls, bool shown);
// What a description shows besides the common lines: the clothing as its fifth
// line (a blank in its place otherwise), and the weapon's and the basic damage
// after the weapon.
struct HeroLook {
    bool clothing = true;
    bool damage = false;
};
// A hero's description, the player's hero or the duel's second hero, added to a
// list box.
void addHeroLines(Game& g, const char* box, const Hero& h, HeroLook look);
// The hero's twenty summary lines of the hub, added to a list box.
void addHeroSummary(Game& g, const char* box);
// Tells the player what just happened on the notice line at the foot of the
// window: never a box to click away. The line fades after kNoticeTicks ticks
// of timers.noticeFade, or goes at once when `screen` (a control of the screen
// it speaks of) is no longer shown.
inline constexpr int kNoticeTicks = 16;  // of 500 ms: eight seconds
void tell(Game& g, const std::string& text, const char* screen);
void noticeTick(Game& g);

// Where the hero cannot be saved: in the dungeon, while the army fights, in
// a quest fight, in a duel. Several may stand at once (a quest fought while
// the army marches).
enum class NoSave : unsigned { Dungeon = 1, Battle = 2, Fight = 4, Duel = 8 };
// Hides "Save" while the reason stands.
void refuseSaving(Game& g, NoSave why);
// The reason is gone; "Save" shows again once no other stands (a duel's end
// leads to the main menu, which has no "Save").
void allowSaving(Game& g, NoSave why);
// The hero may be saved anywhere again, and "Save" shows (he enters the
// world or is loaded).
void allowSavingAnywhere(Game& g);
// Why the hero cannot be saved now, completing "Your hero cannot be saved
// here: "; nothing when he can.
const char* whyNoSave(const Game& g);

}  // namespace mv
