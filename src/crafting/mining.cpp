// The mine: digging ticks that roll for iron ore, coal and gem powder, tools
// bought with gold that wear out after an hour each, on every screen.
#include <algorithm>
#include <string>
#include <vector>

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


// ---- The mine's rules: they change only the state and say what happened.

// What a rule of the mine did, for the screen to show.
struct MineNews {
    std::vector<std::string> log;  // lines for the mining log, in order
    bool minerals = false;         // the counts of minerals changed
    bool tools = false;            // the counts of tools changed
};

MineNews buyTool(State& s, const Tool& t) {
    MineNews news;
    // Kept on purpose: more gold than the price is needed, so with the price
    // exactly the purchase is refused and the purse never goes below 1.
    if (s.gold <= t.price) {
        news.log.emplace_back(t.refusal);
        return news;
    }
    if (s.mine.*t.count >= kMostOfAThing) {
        news.log.push_back("You cannot own more than " + num(kMostOfAThing) + " " + t.plural + ".");
        return news;
    }
    s.gold -= t.price;
    s.mine.*t.count += 1;
    // Kept on purpose: a new tool restarts the clock, so the tool already in
    // use lasts a full hour again from this purchase.
    s.mine.*t.clock = kToolSeconds;
    news.log.emplace_back(t.bought);
    news.log.emplace_back(t.second);
    news.tools = true;
    return news;
}

// One second of one kind of tool. A clock below 0 only comes from a save
// and never reaches 0 by counting down: it counts as run out.
// Kept on purpose: the second at 0 is spent too, so a tool lasts 3601
// seconds, and wear runs on every screen, digging or not.
bool wearOneSecond(State& s, const Tool& t) {
    int32_t& clock = s.mine.*t.clock;
    int32_t& count = s.mine.*t.count;
    if (clock > 0) {
        clock -= 1;
        return false;
    }
    if (count <= 0) return false;
    count -= 1;
    clock = count > 0 ? kToolSeconds : 0;
    return true;
}

// One digging tick: the digging power against a roll for each mineral in
// reach.
// One second of digging, told into `news`, which comes empty.
void dig(State& s, Random& rng, MineNews& news) {
    int32_t digPower = rng.random(10) + 1;
    // Kept on purpose: only the best tool owned adds its power; a shovel and
    // a drill together dig like the drill alone.
    if (s.mine.drills > 0) digPower += 20;
    else if (s.mine.pickaxes > 0) digPower += 10;
    else if (s.mine.shovels > 0) digPower += 5;

    for (const auto& m : kMinerals) {
        if (s.mine.level < m.level) continue;  // a mineral not yet in reach is not even rolled for
        const int32_t r = rng.random(m.roll) + 1;
        if (digPower <= r) continue;
        // Kept on purpose: a find brings less experience as the mining level
        // grows and lowers it above levels 100, 200 and 300. The sum stops at
        // the ends of 32 bits and so does the count.
        s.mine.exp = w32::addCapped(s.mine.exp, int64_t{m.experience} - s.mine.level);
        int32_t& count = s.mine.*m.count;
        if (count < kMostOfAThing) count += 1;
        news.minerals = true;
        news.log.emplace_back(m.message);
    }
}

// ---- The mine's screen: it shows the state and what the rules said.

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

// The lines are handed over to the log: the news is spent once told.
void tell(Game& g, MineNews&& news) {
    for (std::string& line : news.log) g.ui.add(mine.log, std::move(line));
    if (news.minerals) writeMinerals(g);
    if (news.tools) writeTools(g);
}

// The digging buttons: "Start digging" and "Back" while the mine rests,
// "Stop digging" while the hero digs.
void showDigging(Game& g, bool digging) {
    showEither(g, {mine.stopDigging}, {mine.back, mine.startDigging}, digging);
}

}  // namespace

int32_t diggingInterval(int32_t miningLevel) {
    return static_cast<int32_t>(std::clamp<int64_t>(6005 - 10 * int64_t{miningLevel}, kFastestDigging, INT32_MAX));
}

void showMine(Game& g) {
    hideHub(g);
    g.ui.clear(mine.log);
    showScreen(g, mineScreen());
    showDigging(g, false);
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
    showDigging(g, true);
}

void stopDigging(Game& g) {
    g.ui.add(mine.log, "You stopped digging!");
    g.ui.timerOff(timers.digging);
    showDigging(g, false);
}

void backFromMine(Game& g) {
    hideMine(g);
    g.wiring.showHub(g);
}

void buyShovel(Game& g) { tell(g, buyTool(g.st, kShovel)); }
void buyPickaxe(Game& g) { tell(g, buyTool(g.st, kPickaxe)); }
void buyDrill(Game& g) { tell(g, buyTool(g.st, kDrill)); }

// A second's news is written into the same list every second, so digging
// takes no memory of its own once the first second has run.
void digTick(Game& g) {
    static MineNews news;
    news.log.clear();
    news.minerals = news.tools = false;
    dig(g.st, g.rng, news);
    tell(g, std::move(news));
}

// The tools wear on every screen; the list is written when one runs out.
void toolWearTick(Game& g) {
    for (const Tool* t : {&kShovel, &kPickaxe, &kDrill})
        if (wearOneSecond(g.st, *t)) writeTools(g);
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
