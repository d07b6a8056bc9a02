// The mine: digging ticks that roll for iron ore, coal and gem powder, tools
// bought with gold that wear out after an hour each, on every screen.
#include <algorithm>
#include <string>

#include "crafting/crafting.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

constexpr int32_t kToolSeconds = 3600;

// One kind of tool: its count and clock, its button, what it costs and adds
// to the digging power, and what the log says about it.
struct Tool {
    int32_t Mine::*count;
    int32_t Mine::*clock;
    int32_t price;
    const char* plural;  // for the refusal at the top of the count
    const char* bought;
    const char* second;
    const char* refusal;
    const char* tip;  // what the pointer resting on its "Purchase" tells
};

// Kept on purpose: the tool messages are the game's own words, "whill will"
// and "noticablely" included, and the pickaxe's refusal calls it an axe.
constexpr Tool kShovel{.count = &Mine::shovels,
                       .clock = &Mine::shovelSeconds,
                       .price = 50,
                       .plural = "shovels",
                       .bought = "You purchased a shovel, whill will last for 1 hour.",
                       .second = "Your efficiency increased slightly.",
                       .refusal = "Not enough gold, 1 shovel costs 50.",
                       .tip = "Shovel: 50 gold, lasts 1 hour; digs a little faster"};
constexpr Tool kPickaxe{.count = &Mine::pickaxes,
                        .clock = &Mine::pickaxeSeconds,
                        .price = 300,
                        .plural = "pickaxes",
                        .bought = "You purchased a pickaxe, whill will last for 1 hour.",
                        .second = "Your efficiency increased noticablely.",
                        .refusal = "Not enough gold, 1 axe costs 300.",
                        .tip = "Pickaxe: 300 gold, lasts 1 hour; digs noticeably faster"};
constexpr Tool kDrill{.count = &Mine::drills,
                      .clock = &Mine::drillSeconds,
                      .price = 1000,
                      .plural = "drills",
                      .bought = "You purchased a drill, whill will last for 1 hour.",
                      .second = "Your efficiency increased a lot.",
                      .refusal = "Not enough gold, 1 drill costs 1000.",
                      .tip = "Drill: 1000 gold, lasts 1 hour; digs a lot faster"};

// One mineral: the mining level it needs (iron ore none), the roll it must beat, the experience it
// brings before the level is taken off, and its message.
struct Mineral {
    int32_t Mine::*count;
    int32_t level;
    int32_t roll;
    int32_t experience;
    const char* message;
};

constexpr Mineral kMinerals[] = {
    {.count = &Mine::ironOre, .level = INT32_MIN, .roll = 30, .experience = 100, .message = "You found 1 iron ore!"},
    {.count = &Mine::coal, .level = 10, .roll = 35, .experience = 200, .message = "You found 1 coal!"},
    {.count = &Mine::gemPowder, .level = 20, .roll = 45, .experience = 300, .message = "You found 1 gempowder!"},
};


void writeMinerals(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(mine.minerals, "Iron Ore: " + num(s.mine.ironOre) + "     Coal: " + num(s.mine.coal) +
                                  "     Gempowder: " + num(s.mine.gemPowder));
}

void writeTools(Game& g) {
    const State& s = g.st;
    g.ui.clear(mine.tools);
    g.ui.add(mine.tools, "Shovels: " + num(s.mine.shovels));
    g.ui.add(mine.tools, "Pickaxes: " + num(s.mine.pickaxes));
    g.ui.add(mine.tools, "Drills: " + num(s.mine.drills));
}

void buy(Game& g, const Tool& t) {
    State& s = g.st;
    // Kept on purpose: more gold than the price is needed; with the price
    // exactly the purchase is refused, so the purse never goes below 1.
    if (s.gold <= t.price) {
        g.ui.add(mine.log, t.refusal);
        return;
    }
    if (s.mine.*t.count >= kMostOfAThing) {
        g.ui.add(mine.log, "You cannot own more than " + num(kMostOfAThing) + " " + t.plural + ".");
        return;
    }
    s.gold -= t.price;
    s.mine.*t.count += 1;
    // Kept on purpose: a new tool restarts the clock, so the tool already in
    // use lasts a full hour again from this purchase.
    s.mine.*t.clock = kToolSeconds;
    g.ui.add(mine.log, t.bought);
    g.ui.add(mine.log, t.second);
    writeTools(g);
}

// One second of one kind of tool. A clock below 0 only comes from a save
// and never reaches 0 by counting down: it counts as run out.
// Kept on purpose: the second at 0 is spent too, so a tool lasts 3601
// seconds, and wear runs on every screen, digging or not.
void wear(Game& g, const Tool& t) {
    State& s = g.st;
    int32_t& clock = s.mine.*t.clock;
    int32_t& count = s.mine.*t.count;
    if (clock > 0) {
        clock -= 1;
        return;
    }
    if (count <= 0) return;
    count -= 1;
    writeTools(g);
    clock = count > 0 ? kToolSeconds : 0;
}

}  // namespace

int32_t diggingInterval(int32_t miningLevel) {
    return static_cast<int32_t>(std::clamp<int64_t>(6005 - 10 * int64_t{miningLevel}, kFastestDigging, INT32_MAX));
}

void showMine(Game& g) {
    hideHub(g);
    g.ui.clear(mine.log);
    for (auto* n : {mine.startDigging, mine.minerals, mine.buyShovel, mine.buyPickaxe, mine.buyDrill, mine.back, mine.log, mine.tools})
        g.ui.show(n);
    writeMinerals(g);
    writeTools(g);
    g.ui.setTip(mine.buyShovel, kShovel.tip);
    g.ui.setTip(mine.buyPickaxe, kPickaxe.tip);
    g.ui.setTip(mine.buyDrill, kDrill.tip);
}

void hideMine(Game& g) {
    g.ui.clear(mine.log);
    g.ui.clear(mine.tools);
    hideScreen(g, mineScreen());
}

void openMine(Game& g) { showMine(g); }

void startDigging(Game& g) {
    g.ui.add(mine.log, "You started digging!");
    g.ui.setInterval(timers.digging, diggingInterval(g.st.mine.level));
    g.ui.timerOn(timers.digging);
    g.ui.show(mine.stopDigging);
    g.ui.hide(mine.back);
    g.ui.hide(mine.startDigging);
}

void stopDigging(Game& g) {
    g.ui.add(mine.log, "You stopped digging!");
    g.ui.timerOff(timers.digging);
    g.ui.hide(mine.stopDigging);
    g.ui.show(mine.back);
    g.ui.show(mine.startDigging);
}

void backFromMine(Game& g) {
    g.ui.hide(mine.back);
    hideMine(g);
    g.wiring.showHub(g);
}

void buyShovel(Game& g) { buy(g, kShovel); }
void buyPickaxe(Game& g) { buy(g, kPickaxe); }
void buyDrill(Game& g) { buy(g, kDrill); }

void digTick(Game& g) {
    State& s = g.st;
    int32_t digPower = g.random(10) + 1;
    // Kept on purpose: only the best tool owned adds its power; a shovel and
    // a drill together dig like the drill alone.
    if (s.mine.drills > 0) digPower += 20;
    else if (s.mine.pickaxes > 0) digPower += 10;
    else if (s.mine.shovels > 0) digPower += 5;

    bool found = false;
    for (const auto& m : kMinerals) {
        if (s.mine.level < m.level) continue;  // a mineral not yet in reach is not even rolled for
        const int32_t r = g.random(m.roll) + 1;
        if (digPower <= r) continue;
        // Kept on purpose: a find brings less experience as the mining level
        // grows and lowers it above levels 100, 200 and 300. The sum stops at
        // the ends of 32 bits and so does the count.
        s.mine.exp = w32::addCapped(s.mine.exp, int64_t{m.experience} - s.mine.level);
        int32_t& count = s.mine.*m.count;
        if (count < kMostOfAThing) count += 1;
        found = true;
        g.ui.add(mine.log, m.message);
    }
    if (found) writeMinerals(g);
}

void toolWearTick(Game& g) {
    for (const Tool* t : {&kShovel, &kPickaxe, &kDrill}) wear(g, *t);
}

std::span<const HandlerEntry> miningHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.mine, Click, openMine),
        MV_HANDLER(mine.startDigging, Click, startDigging),
        MV_HANDLER(mine.stopDigging, Click, stopDigging),
        MV_HANDLER(mine.back, Click, backFromMine),
        MV_HANDLER(mine.buyShovel, Click, buyShovel),
        MV_HANDLER(mine.buyPickaxe, Click, buyPickaxe),
        MV_HANDLER(mine.buyDrill, Click, buyDrill),
        MV_HANDLER(timers.digging, Timer, digTick),
        MV_HANDLER(timers.toolWear, Timer, toolWearTick),
    };
    return kTable;
}

}  // namespace mv
