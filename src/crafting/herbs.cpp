// Herb collecting: ticks that roll for a herb of the catalogue into the herb
// bag of ten slots, herbology experience for every tick, and dropping herbs.
#include <algorithm>
#include <string>

#include "crafting/crafting.h"
#include "ground/hub.h"

namespace mv {

namespace {

constexpr const char* kLog = herbs.log;
constexpr const char* kBag = alchemist.herbBag;
constexpr int kBagSlots = 10;

bool bagFull(const State& s) { return s.herbs.nextSlot > kBagSlots; }

// Collecting stops: the start button and "Back" come back.
void stopCollecting(Game& g) {
    g.ui.timerOff(timers.herbCollecting);
    g.ui.hide(herbs.stopCollecting);
    g.ui.show(herbs.startCollecting);
    g.ui.show(herbs.back);
}

}  // namespace

void fillHerbCatalogue(State& s) {
    static constexpr const char* kHerbs[10][2] = {
        {"Colorish Leaves", "damage"}, {"Golden Branch", "hp"},      {"Stinky Liquid", "str"},
        {"Strange Egg", "emp"},        {"Fresh Garlic", "int"},      {"Rotten Essence", "agi"},
        {"Rare Conductor", "cur"},     {"Green Salad", "endu"},      {"Mysterious Grass", "wis"},
        {"Shimmering Weed", "hp"},
    };
    // Kept on purpose: "Golden Branch" and "Shimmering Weed" both give hit
    // points, so the ten herbs carry nine types.
    for (int k = 1; k <= 10; ++k) {
        s.herbs.catalogue[k] = kHerbs[k - 1][0];
        s.herbs.catalogueBonus[k] = kHerbs[k - 1][1];
    }
}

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
    for (auto* n : {kLog, kBag, herbs.bagHeading, herbs.startCollecting, herbs.dropSelected, herbs.back}) g.ui.show(n);
    listHerbBag(g);
}

void hideHerbCollecting(Game& g) {
    hideScreen(g, herbsScreen());
    g.ui.hide(kBag);  // the alchemist's herb bag, which this screen shows too
}

void dropHerb(Game& g) {
    State& s = g.st;
    g.ui.clear(kLog);
    const int row = g.ui.selected(kBag);
    if (row < 0 || row >= kBagSlots) return;
    const int slot = row + 1;
    if (s.herbs.bag[slot] == kEmptySlot) {
        g.ui.add(kLog, "This Slot is empty!");
        return;
    }
    if (s.herbs.nextSlot <= 1) {
        g.ui.add(kLog, "You Bag is empty.");  // Kept on purpose: the game's own wording
        return;
    }
    // A slot past the bag's counter holds no herb of the bag, whatever a
    // file wrote into it: removing it would drop the last real herb.
    if (slot >= s.herbs.nextSlot) {
        g.ui.add(kLog, "This Slot is empty!");
        return;
    }
    removeHerbSlot(s, slot);
    g.ui.add(kLog, "Item dropped!");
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
    g.ui.show(herbs.stopCollecting);
    g.ui.hide(herbs.startCollecting);
    g.ui.hide(herbs.back);
}

void stopCollectingHerbs(Game& g) { stopCollecting(g); }

void dropSelectedHerb(Game& g) {
    dropHerb(g);
    listHerbBag(g);
}

void backFromHerbCollecting(Game& g) {
    g.ui.timerOff(timers.herbCollecting);
    hideHerbCollecting(g);
    g.wiring.showHub(g);
}

void herbCollectingTick(Game& g) {
    State& s = g.st;
    // The range is formed in 64 bits and kept within 32 bits.
    s.herbs.gatherPower = g.random(w32::clamp(int64_t{s.herbs.level} + 20)) + 1;
    const int herb = g.random(10) + 1;
    // Kept on purpose: the power and the herb are drawn and the whole seconds
    // paid before the bag is looked at, so a tick pays found or not, and even
    // when the bag is full and both draws are thrown away. The interval never
    // falls below its floor, so the pay is never negative.
    s.herbs.exp = w32::addCapped(s.herbs.exp, g.ui.interval(timers.herbCollecting) / 1000);
    if (bagFull(s)) {
        g.ui.add(kLog, "Your Bag is full!");
        stopCollecting(g);
        return;
    }
    const int32_t r = g.random(20) + 1;
    if (s.herbs.gatherPower <= r) return;
    s.herbs.bag[s.herbs.nextSlot] = s.herbs.catalogue[herb];
    s.herbs.bagBonus[s.herbs.nextSlot] = s.herbs.catalogueBonus[herb];
    g.ui.add(kLog, "You found: " + s.herbs.catalogue[herb]);
    listHerbBag(g);
    s.herbs.nextSlot += 1;
}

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
