// The bag, the item name tables and the item finder.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ground/game.h"
#include "ground/subsystem.h"

namespace mv {

struct RandomItem {
    std::string name;
    std::string bonusType;
    int32_t bonus = 0;
    bool inUse = false;
};

// Makes a random item for the hero's level, in the game's order of draws:
// its name (adjective, noun, suffix), its bonus type, its bonus.
RandomItem makeRandomItem(const State& s, Random& rng);
// The three steps of makeRandomItem, for makers that draw them phase by
// phase over several items.
std::string randomItemName(const State& s, Random& rng);
std::string randomBonusType(Random& rng);
int32_t randomBonus(const State& s, Random& rng, std::string_view type);
// Puts an item's bonus on the hero (sign +1) or takes it off (sign -1); a
// kind outside the vocabulary changes nothing.
void applyBonus(State& s, std::string_view kind, int32_t amount, int sign);
// The finder's wording of a bonus kind, e.g. " bonus  to your strength!".
std::string bonusText(std::string_view kind);

// Fills the bag list hub.bag with the ten bag slots.
void listItemBag(Game& g);
// Adds an item while hero.bag.nextSlot < 9; returns whether it went in.
bool addItem(State& s, const RandomItem& item);
// Removes the item of slot s: the last item moves into the gap. The caller
// takes the bonus off first.
void removeItem(State& s, int slot);
// Offers foundItem in the bag-full choice. "Drop Selected Item" or "Leave"
// ends it with `whenDone`, which shows what comes next; without one it goes
// back to the walk.
void openBagFullChoice(Game& g, Handler whenDone = nullptr);
// A walk's find: a random item goes into the bag, its bonus on the hero,
// and its slot is returned; with the bag full it waits as the found item
// for the bag-full choice, and 0 is returned.
int findItem(State& s, Random& rng);

void walkFindTick(Game& g);
void dropItemForFind(Game& g);  // "Drop Selected Item"
void leaveFoundItem(Game& g);  // "Leave"

std::span<const HandlerEntry> belongingsHandlers();

// Potions in use and healthstones.
// What each of the ten belt slots does when drunk ("Hitpoints +1000, Damage
// +100"), for the tooltips of its lines; "" for an empty slot. The second
// hero's belt when `second`.
std::vector<std::string> beltTips(State& s, bool second);
// The time a drunk potion acts: hero.level x 60000 + herbs.level x 30000 ms, formed
// in 64 bits and kept within 0 .. 2 147 483 647; 0 ends it at the next tick.
int32_t potionMilliseconds(int32_t level, int32_t herbology);
void drinkHeroPotion(Game& g);   // the hero drinks the potion selected in the panel
void drinkSecondHeroPotion(Game& g);  // the second hero drinks
// A fight's end closes the potion panel and the healthstone panel.
void closePotionPanels(Game& g);
void showHeroPotionBelt(Game& g);  // "Potions" of the hero
void showSecondHeroPotionBelt(Game& g);  // "Potions" of the second hero
void useSelectedPotion(Game& g);  // "Use selected potion"
void openHealthstones(Game& g);  // "Use Healthstone"
void useLesserHealthstone(Game& g);  // "Use" a lesser healthstone
void useMediumHealthstone(Game& g);  // "Use" a medium healthstone
void useGreaterHealthstone(Game& g);  // "Use" a greater healthstone
void closeHealthstones(Game& g);  // "Back" from the healthstones
void closePotionBelt(Game& g);  // "Back" from the potions
void abortPotionEffect(Game& g);  // "Abort potion effect"
void heroPotionEndTick(Game& g);    // the end of the hero's effect
void secondHeroPotionEndTick(Game& g);    // the end of the second hero's effect
void heroPotionClockTick(Game& g);    // the seconds of the hero's effect

std::span<const HandlerEntry> potionHandlers();

// The statistics screen.
inline constexpr const char* kPictureFile = "MyChar.bmp";
void showStatistics(Game& g);          // opens the statistics over the hub
void openStatistics(Game& g);  // "Show Statistic"
void saveStatisticsImage(Game& g);  // "Create Image (in your Moravelle directory)"
void backFromStatistics(Game& g);  // "Back" to the hub

std::span<const HandlerEntry> statisticsHandlers();

// The screens of this part of the window (see screens.cpp), and every
// handler table of the part.
std::span<const ControlSpec> statsScreen();  // statistics
HandlerTables belongingsHandlerTables();

}  // namespace mv
