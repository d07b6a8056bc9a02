#include <algorithm>
#include <string>

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// The longest walk whose seconds still fit the countdown's 32 bits.
constexpr int32_t kLongestWalk = INT32_MAX / 60;

const char* cityButton(int city) {
    static const std::string names[20] = {
        travel.city1, travel.city2, travel.city3, travel.city4, travel.city5, travel.city6, travel.city7,
        travel.city8, travel.city9, travel.city10, travel.city11, travel.city12, travel.city13, travel.city14,
        travel.city15, travel.city16, travel.city17, travel.city18, travel.city19, travel.city20,
    };
    return names[city - 1].c_str();
}

void showTime(Game& g) {
    g.ui.setCaption(travel.timeRemaining, CountdownCaption("Time remaining: ", g.st.countdown.minutes, g.st.countdown.seconds));
}

}  // namespace

// What the pointer resting on a city button tells: the level the city asks
// and the minutes the journey takes (as many as the city's number).
std::string journeyTip(const Map& map, int city) {
    const int32_t level = map.at(city)->minLevel;
    return "Needs level " + std::to_string(level) + "; the journey takes " + std::to_string(city) +
           (city == 1 ? " minute" : " minutes");
}

namespace {

template <int N>
void cityClick(Game& g) { journeyTo(g, N); }

}  // namespace

void showTravel(Game& g) {
    hideHub(g);
    g.ui.clear(travel.journeyMessages);
    for (auto* n : {travel.walkLengthCaption, travel.minutesUnit, travel.minutes, travel.startWalk, travel.back, travel.journeyMessages}) g.ui.show(n);
    for (int c = 1; c <= 20; ++c) {
        g.ui.show(cityButton(c));
        g.ui.setCaption(cityButton(c), g.map.name(c));
        g.ui.setTip(cityButton(c), journeyTip(g.map, c));
    }
}

void hideTravel(Game& g) {
    for (auto* n : {travel.walkLengthCaption, travel.minutesUnit, travel.minutes, travel.journeyMessages, travel.startWalk, travel.back}) g.ui.hide(n);
    for (int c = 1; c <= 20; ++c) g.ui.hide(cityButton(c));
    // Kept on purpose: closing the travel screen also hides the hub's "Mine".
    g.ui.hide(hub.mine);
}

void openTravel(Game& g) { showTravel(g); }

void journeyTo(Game& g, int n) {
    State& s = g.st;
    const int32_t minLevel = g.map.at(n)->minLevel;
    if (s.hero.level >= minLevel) {
        // Kept on purpose: the hero is in the new city as the journey starts,
        // so a save on the way holds the destination; going to the city he is
        // in takes the full time again.
        s.city = n;
        g.ui.timerOn(timers.journey);
        s.countdown.minutes = n;
        s.countdown.totalSeconds = n * 60;
        s.countdown.seconds = 0;
        g.ui.show(travel.timeRemaining);
        g.ui.show(travel.log);
        showTime(g);
        hideTravel(g);
    } else {
        g.ui.add(travel.journeyMessages, "You have to be at least level " + std::to_string(minLevel));
    }
}

void startWalk(Game& g) {
    State& s = g.st;
    // The length is checked before anything starts: a walk that cannot end by
    // itself, or whose seconds do not fit the countdown, is refused.
    const auto minutes = readWholeNumber(g, travel.minutes);
    if (!minutes) return;
    if (*minutes < 0 || *minutes > kLongestWalk) {
        g.ui.message("A walk lasts from 0 to " + std::to_string(kLongestWalk) + " minutes.");
        return;
    }
    // Kept on purpose: the time between finds is drawn once per walk, not
    // once per find.
    const int64_t span = std::min<int64_t>(int64_t{400} - s.hero.curiosity, INT32_MAX);
    const int64_t ms = span <= 0 ? 1000 : (int64_t{g.random(static_cast<int32_t>(span))} + 1) * 1000;
    g.ui.setInterval(timers.walkFinds, static_cast<int>(std::min<int64_t>(ms, INT32_MAX)));
    g.ui.timerOn(timers.walkFinds);
    g.ui.timerOn(timers.journey);
    s.countdown.minutes = *minutes;
    s.countdown.totalSeconds = *minutes * 60;
    s.countdown.seconds = 0;
    s.walking = true;
    g.ui.show(travel.timeRemaining);
    g.ui.show(travel.log);
    showTime(g);
    hideTravel(g);
    g.ui.show(travel.back);
}

void backFromTravel(Game& g) {
    // Kept on purpose: "Back" hides the message lists of the fight, the quest
    // board and the shop along with the walk's own controls.
    for (auto* n : {travel.log, combat.heroItems, combat.secondHeroItems, quests.quest2Details, shop.bag, travel.dropSelectedItem, travel.leaveFoundItem, travel.timeRemaining})
        g.ui.hide(n);
    hideTravel(g);
    g.ui.timerOff(timers.journey);
    g.ui.timerOff(timers.walkFinds);
    g.st.countdown.totalSeconds = 0;
    g.wiring.showHub(g);
}

void journeyTick(Game& g) {
    State& s = g.st;
    if (s.countdown.totalSeconds > 0) {
        s.countdown.totalSeconds -= 1;
        // Kept on purpose: each second gives one experience but, unlike a
        // training, leaves the threshold alone. It stops at the top.
        if (s.hero.exp < INT32_MAX) s.hero.exp += 1;
        if (s.countdown.seconds == 0) {
            s.countdown.seconds = 59;
            s.countdown.minutes = w32::sub(s.countdown.minutes, 1);
        } else if (s.countdown.seconds > 0) {
            s.countdown.seconds -= 1;
        }
        showTime(g);
    } else if (s.countdown.totalSeconds == 0) {
        // Kept on purpose: the end comes on the tick after 0:0 is shown, and a
        // negative count (never reached now) would do nothing.
        g.ui.hide(travel.timeRemaining);
        g.ui.hide(travel.dropSelectedItem);
        g.ui.hide(travel.leaveFoundItem);
        const bool journey = !s.walking;
        s.walking = false;
        showTravel(g);
        if (journey && g.map.at(s.city))
            g.ui.add(travel.journeyMessages, "You arrived in " + g.map.name(s.city));
        g.ui.timerOff(timers.journey);
        g.ui.timerOff(timers.walkFinds);
        g.ui.hide(travel.log);
    }
}

std::span<const HandlerEntry> adventureHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.travel, Click, openTravel),
        MV_HANDLER(travel.startWalk, Click, startWalk),
        MV_HANDLER(travel.back, Click, backFromTravel),
        MV_HANDLER(timers.journey, Timer, journeyTick),
        {travel.city1, Event::Click, "journeyToCity1", cityClick<1>},
        {travel.city2, Event::Click, "journeyToCity2", cityClick<2>},
        {travel.city3, Event::Click, "journeyToCity3", cityClick<3>},
        {travel.city4, Event::Click, "journeyToCity4", cityClick<4>},
        {travel.city5, Event::Click, "journeyToCity5", cityClick<5>},
        {travel.city6, Event::Click, "journeyToCity6", cityClick<6>},
        {travel.city7, Event::Click, "journeyToCity7", cityClick<7>},
        {travel.city8, Event::Click, "journeyToCity8", cityClick<8>},
        {travel.city9, Event::Click, "journeyToCity9", cityClick<9>},
        {travel.city10, Event::Click, "journeyToCity10", cityClick<10>},
        {travel.city11, Event::Click, "journeyToCity11", cityClick<11>},
        {travel.city12, Event::Click, "journeyToCity12", cityClick<12>},
        {travel.city13, Event::Click, "journeyToCity13", cityClick<13>},
        {travel.city14, Event::Click, "journeyToCity14", cityClick<14>},
        {travel.city15, Event::Click, "journeyToCity15", cityClick<15>},
        {travel.city16, Event::Click, "journeyToCity16", cityClick<16>},
        {travel.city17, Event::Click, "journeyToCity17", cityClick<17>},
        {travel.city18, Event::Click, "journeyToCity18", cityClick<18>},
        {travel.city19, Event::Click, "journeyToCity19", cityClick<19>},
        {travel.city20, Event::Click, "journeyToCity20", cityClick<20>},
    };
    return kTable;
}

}  // namespace mv
