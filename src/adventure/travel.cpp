#include <algorithm>
#include <string>

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

constexpr int32_t kMinLevels[20] = {1, 2, 4, 8, 14, 18, 18, 25, 28, 33, 36, 40, 45, 50, 55, 60, 66, 73, 80, 90};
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
    g.ui.setCaption(travel.timeRemaining, "Time remaining: " + countdownText(g.st.TRAVEL, g.st.SEKMIN));
}

}  // namespace

// What the pointer resting on a city button tells: the level the city asks
// and the minutes the journey takes (as many as the city's number).
std::string journeyTip(int city) {
    const int32_t level = kMinLevels[city - 1];
    return "Needs level " + std::to_string(level) + "; the journey takes " + std::to_string(city) +
           (city == 1 ? " minute" : " minutes");
}

namespace {

template <int City>
void cityClick(Game& g) { journeyTo(g, City); }

}  // namespace

void TRAVEL1(Game& g) {
    HIDEHUB(g);
    g.ui.clear(travel.journeyMessages);
    for (auto* n : {travel.walkLengthCaption, travel.minutesUnit, travel.minutes, travel.startWalk, travel.back, travel.journeyMessages}) g.ui.show(n);
    for (int c = 1; c <= 20; ++c) {
        g.ui.show(cityButton(c));
        g.ui.setCaption(cityButton(c), g.st.CITYNAME[c].str());
        g.ui.setTip(cityButton(c), journeyTip(c));
    }
    for (int c = 1; c <= 20; ++c) g.st.CITYMINLEVEL[c] = kMinLevels[c - 1];
}

void ZURUCK(Game& g) {
    for (auto* n : {travel.walkLengthCaption, travel.minutesUnit, travel.minutes, travel.journeyMessages, travel.startWalk, travel.back}) g.ui.hide(n);
    for (int c = 1; c <= 20; ++c) g.ui.hide(cityButton(c));
    g.ui.hide(hub.mine);
}

void Button46Click(Game& g) { TRAVEL1(g); }

void journeyTo(Game& g, int n) {
    State& s = g.st;
    if (s.LEVEL >= s.CITYMINLEVEL[n]) {
        s.STADT = n;
        g.ui.timerOn(timers.journey);
        s.TRAVEL = n;
        s.SEKTRAVEL = n * 60;
        s.SEKMIN = 0;
        g.ui.show(travel.timeRemaining);
        g.ui.show(travel.log);
        showTime(g);
        ZURUCK(g);
    } else {
        g.ui.add(travel.journeyMessages, "You have to be at least level " + std::to_string(s.CITYMINLEVEL[n]));
    }
}

void Button50Click(Game& g) {
    State& s = g.st;
    // The length is checked before anything starts: a walk that cannot end by
    // itself, or whose seconds do not fit the countdown, is refused.
    const auto minutes = readWholeNumber(g, travel.minutes);
    if (!minutes) return;
    if (*minutes < 0 || *minutes > kLongestWalk) {
        g.ui.message("A walk lasts from 0 to " + std::to_string(kLongestWalk) + " minutes.");
        return;
    }
    const int64_t span = std::min<int64_t>(int64_t{400} - s.CUR, INT32_MAX);
    const int64_t ms = span <= 0 ? 1000 : (int64_t{g.random(static_cast<int32_t>(span))} + 1) * 1000;
    g.ui.setInterval(timers.walkFinds, static_cast<int>(std::min<int64_t>(ms, INT32_MAX)));
    g.ui.timerOn(timers.walkFinds);
    g.ui.timerOn(timers.journey);
    s.TRAVEL = *minutes;
    s.SEKTRAVEL = *minutes * 60;
    s.SEKMIN = 0;
    s.TRAVELING = 1;
    g.ui.show(travel.timeRemaining);
    g.ui.show(travel.log);
    showTime(g);
    ZURUCK(g);
    g.ui.show(travel.back);
}

void Button51Click(Game& g) {
    for (auto* n : {travel.log, combat.heroItems, combat.secondHeroItems, quests.quest2Details, shop.bag, travel.dropSelectedItem, travel.leaveFoundItem, travel.timeRemaining})
        g.ui.hide(n);
    ZURUCK(g);
    g.ui.timerOff(timers.journey);
    g.ui.timerOff(timers.walkFinds);
    g.st.SEKTRAVEL = 0;
    g.wiring.INIT(g);
}

void Timer3Timer(Game& g) {
    State& s = g.st;
    if (s.SEKTRAVEL > 0) {
        s.SEKTRAVEL -= 1;
        if (s.EXP < INT32_MAX) s.EXP += 1;  // experience stops at the top, never wraps
        if (s.SEKMIN == 0) {
            s.SEKMIN = 59;
            s.TRAVEL = w32::sub(s.TRAVEL, 1);
        } else if (s.SEKMIN > 0) {
            s.SEKMIN -= 1;
        }
        showTime(g);
    } else if (s.SEKTRAVEL == 0) {
        g.ui.hide(travel.timeRemaining);
        g.ui.hide(travel.dropSelectedItem);
        g.ui.hide(travel.leaveFoundItem);
        const bool journey = s.TRAVELING == 0;
        s.TRAVELING = 0;
        TRAVEL1(g);
        if (journey && s.STADT >= 1 && s.STADT <= 20)
            g.ui.add(travel.journeyMessages, "You arrived in " + s.CITYNAME[s.STADT].str());
        g.ui.timerOff(timers.journey);
        g.ui.timerOff(timers.walkFinds);
        g.ui.hide(travel.log);
    }
}

std::span<const HandlerEntry> adventureHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {hub.travel, Event::Click, "Button46Click", Button46Click},
        {travel.startWalk, Event::Click, "Button50Click", Button50Click},
        {travel.back, Event::Click, "Button51Click", Button51Click},
        {timers.journey, Event::Timer, "Timer3Timer", Timer3Timer},
        {travel.city1, Event::Click, "Button70Click", cityClick<1>},
        {travel.city2, Event::Click, "Button71Click", cityClick<2>},
        {travel.city3, Event::Click, "Button72Click", cityClick<3>},
        {travel.city4, Event::Click, "Button73Click", cityClick<4>},
        {travel.city5, Event::Click, "Button74Click", cityClick<5>},
        {travel.city6, Event::Click, "Button75Click", cityClick<6>},
        {travel.city7, Event::Click, "Button76Click", cityClick<7>},
        {travel.city8, Event::Click, "Button77Click", cityClick<8>},
        {travel.city9, Event::Click, "Button78Click", cityClick<9>},
        {travel.city10, Event::Click, "Button79Click", cityClick<10>},
        {travel.city11, Event::Click, "Button80Click", cityClick<11>},
        {travel.city12, Event::Click, "Button81Click", cityClick<12>},
        {travel.city13, Event::Click, "Button82Click", cityClick<13>},
        {travel.city14, Event::Click, "Button83Click", cityClick<14>},
        {travel.city15, Event::Click, "Button84Click", cityClick<15>},
        {travel.city16, Event::Click, "Button85Click", cityClick<16>},
        {travel.city17, Event::Click, "Button86Click", cityClick<17>},
        {travel.city18, Event::Click, "Button87Click", cityClick<18>},
        {travel.city19, Event::Click, "Button88Click", cityClick<19>},
        {travel.city20, Event::Click, "Button89Click", cityClick<20>},
    };
    return kTable;
}

}  // namespace mv
