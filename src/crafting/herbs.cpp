// Herb collecting: ticks that roll for a herb of the catalogue into the herb
// bag of ten slots, herbology experience for every tick, and dropping herbs.
#include <algorithm>
#include <string>
#include <vector>

#include "crafting/crafting.h"
#include "ground/hub.h"

namespace mv {

namespace {

constexpr const char* kLog = herbs.log;
constexpr const char* kBag = alchemist.herbBag;
constexpr int kBagSlots = 10;

// Kept on purpose: "Golden Branch" and "Shimmering Weed" both give hit
// points, so the ten herbs carry nine types.
constexpr Herb kCatalogue[kBagSlots] = {
    {.name = "Colorish Leaves", .bonus = "damage"}, {.name = "Golden Branch", .bonus = "hp"},
    {.name = "Stinky Liquid", .bonus = "str"},      {.name = "Strange Egg", .bonus = "emp"},
    {.name = "Fresh Garlic", .bonus = "int"},       {.name = "Rotten Essence", .bonus = "agi"},
    {.name = "Rare Conductor", .bonus = "cur"},     {.name = "Green Salad", .bonus = "endu"},
    {.name = "Mysterious Grass", .bonus = "wis"},   {.name = "Shimmering Weed", .bonus = "hp"},
};

// ---- The rules of herb collecting: they change only the state and say what
// happened.

bool bagFull(const State& s) { return s.herbs.nextSlot > kBagSlots; }

// What a rule of herb collecting did, for the screen to show.
struct HerbNews {
    std::vector<std::string> log;  // lines for the herb log, in order
    bool bag = false;              // the herb bag changed
    bool stop = false;             // collecting stops
};

// One collecting tick of `seconds` whole seconds.
HerbNews collect(State& s, Random& rng, int32_t seconds) {
    HerbNews news;
    // The range is formed in 64 bits and kept within 32 bits.
    s.herbs.gatherPower = rng.random(w32::clamp(int64_t{s.herbs.level} + 20)) + 1;
    const int herb = rng.random(10) + 1;
    // Kept on purpose: the power and the herb are drawn and the whole seconds
    // paid before the bag is looked at, so a tick pays found or not, and even
    // when the bag is full and both draws are thrown away. The interval never
    // falls below its floor, so the pay is never negative.
    s.herbs.exp = w32::addCapped(s.herbs.exp, seconds);
    if (bagFull(s)) {
        news.log.emplace_back("Your Bag is full!");
        news.stop = true;
        return news;
    }
    const int32_t r = rng.random(20) + 1;
    if (s.herbs.gatherPower <= r) return news;
    const Herb& found = herbOf(herb);
    s.herbs.bag[s.herbs.nextSlot] = found.name;
    s.herbs.bagBonus[s.herbs.nextSlot] = found.bonus;
    news.log.push_back(std::string("You found: ") + found.name);
    news.bag = true;
    s.herbs.nextSlot += 1;
    return news;
}

// Drops the herb in bag row `row` (0 the first, -1 none chosen): the log's
// line, none when nothing was chosen.
std::vector<std::string> drop(State& s, int row) {
    if (row < 0 || row >= kBagSlots) return {};
    const int slot = row + 1;
    if (s.herbs.bag[slot] == kEmptySlot) return {"This Slot is empty!"};
    if (s.herbs.nextSlot <= 1) return {"You Bag is empty."};  // Kept on purpose: the game's own wording
    // A slot past the bag's counter holds no herb of the bag, whatever a
    // file wrote into it: removing it would drop the last real herb.
    if (slot >= s.herbs.nextSlot) return {"This Slot is empty!"};
    removeHerbSlot(s, slot);
    return {"Item dropped!"};
}

// ---- The herb screen: it shows the state and what the rules said.

// The collecting buttons: "Collect Herbs" and "Back" while the hero rests,
// "Stop Collecting" while he collects.
void showCollecting(Game& g, bool collecting) {
    showEither(g, {herbs.stopCollecting}, {herbs.startCollecting, herbs.back}, collecting);
}

// Collecting stops: the start button and "Back" come back.
void stopCollecting(Game& g) {
    g.ui.timerOff(timers.herbCollecting);
    showCollecting(g, false);
}

// The lines are handed over to the log: the news is spent once told.
void tell(Game& g, HerbNews&& news) {
    for (std::string& line : news.log) g.ui.add(kLog, std::move(line));
    if (news.bag) listHerbBag(g);
    if (news.stop) stopCollecting(g);
}

}  // namespace

const Herb& herbOf(int k) { return kCatalogue[std::clamp(k, 1, kBagSlots) - 1]; }

void listHerbBag(Game& g) {
    g.ui.clear(kBag);
    for (int i = 1; i <= kBagSlots; ++i) g.ui.add(kBag, g.st.herbs.bag[i].str());
}

int32_t collectingInterval(int32_t herbology) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(10000 - 100 * int64_t{herbology}, kFastestCollecting, INT32_MAX));
}

void removeHerbSlot(State& s, int slot) {
    if (s.herbs.nextSlot < 2 || s.herbs.nextSlot > kBagSlots + 1 || slot < 1 || slot > kBagSlots) return;  // no herb to take
    const int last = s.herbs.nextSlot - 1;
    s.herbs.bag[slot] = s.herbs.bag[last];
    s.herbs.bagBonus[slot] = s.herbs.bagBonus[last];
    s.herbs.bag[last] = kEmptySlot;
    s.herbs.nextSlot -= 1;
}

void showHerbCollecting(Game& g) {
    hideHub(g);
    g.ui.clear(kLog);
    showScreen(g, herbsScreen());
    showCollecting(g, false);
    g.ui.show(kBag);  // the alchemist's herb bag, which this screen shows too
    listHerbBag(g);
}

void hideHerbCollecting(Game& g) {
    hideScreen(g, herbsScreen());
    g.ui.hide(kBag);
}

void openHerbCollecting(Game& g) { showHerbCollecting(g); }

void startCollectingHerbs(Game& g) {
    if (bagFull(g.st)) {
        g.ui.add(kLog, "Your Bag is full!");
        return;
    }
    g.ui.setInterval(timers.herbCollecting, collectingInterval(g.st.herbs.level));
    g.ui.timerOn(timers.herbCollecting);
    g.ui.add(kLog, "You started collecting!");
    showCollecting(g, true);
}

void stopCollectingHerbs(Game& g) { stopCollecting(g); }

void dropSelectedHerb(Game& g) {
    g.ui.clear(kLog);
    for (const std::string& line : drop(g.st, g.ui.selected(kBag))) g.ui.add(kLog, line);
    listHerbBag(g);
}

void backFromHerbCollecting(Game& g) {
    g.ui.timerOff(timers.herbCollecting);
    hideHerbCollecting(g);
    g.wiring.showHub(g);
}

void herbCollectingTick(Game& g) { tell(g, collect(g.st, g.rng, g.ui.interval(timers.herbCollecting) / 1000)); }

std::span<const HandlerEntry> herbHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.collectHerbs, Click, openHerbCollecting),
        MV_HANDLER(herbs.startCollecting, Click, startCollectingHerbs),
        MV_HANDLER(herbs.stopCollecting, Click, stopCollectingHerbs),
        MV_HANDLER(herbs.dropSelected, Click, dropSelectedHerb),
        MV_HANDLER(herbs.back, Click, backFromHerbCollecting),
        MV_HANDLER(timers.herbCollecting, Timer, herbCollectingTick),
    };
    return kTable;
}

}  // namespace mv
