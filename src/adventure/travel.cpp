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
        "Button70", "Button71", "Button72", "Button73", "Button74", "Button75", "Button76",
        "Button77", "Button78", "Button79", "Button80", "Button81", "Button82", "Button83",
        "Button84", "Button85", "Button86", "Button87", "Button88", "Button89",
    };
    return names[city - 1].c_str();
}

void showTime(Game& g) {
    g.ui.setCaption("Panel3", "Time remaining: " + countdownText(g.st.TRAVEL, g.st.SEKMIN));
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
    g.ui.clear("ListBox17");
    for (auto* n : {"Label50", "Label51", "Edit7", "Button50", "Button51", "ListBox17"}) g.ui.show(n);
    for (int c = 1; c <= 20; ++c) {
        g.ui.show(cityButton(c));
        g.ui.setCaption(cityButton(c), g.st.CITYNAME[c].str());
        g.ui.setTip(cityButton(c), journeyTip(c));
    }
    for (int c = 1; c <= 20; ++c) g.st.CITYMINLEVEL[c] = kMinLevels[c - 1];
}

void ZURUCK(Game& g) {
    for (auto* n : {"Label50", "Label51", "Edit7", "ListBox17", "Button50", "Button51"}) g.ui.hide(n);
    for (int c = 1; c <= 20; ++c) g.ui.hide(cityButton(c));
    g.ui.hide("Button99");
}

void Button46Click(Game& g) { TRAVEL1(g); }

void journeyTo(Game& g, int n) {
    State& s = g.st;
    if (s.LEVEL >= s.CITYMINLEVEL[n]) {
        s.STADT = n;
        g.ui.timerOn("Timer3");
        s.TRAVEL = n;
        s.SEKTRAVEL = n * 60;
        s.SEKMIN = 0;
        g.ui.show("Panel3");
        g.ui.show("ListBox5");
        showTime(g);
        ZURUCK(g);
    } else {
        g.ui.add("ListBox17", "You have to be at least level " + std::to_string(s.CITYMINLEVEL[n]));
    }
}

void Button50Click(Game& g) {
    State& s = g.st;
    // The length is checked before anything starts: a walk that cannot end by
    // itself, or whose seconds do not fit the countdown, is refused.
    const auto minutes = readWholeNumber(g, "Edit7");
    if (!minutes) return;
    if (*minutes < 0 || *minutes > kLongestWalk) {
        g.ui.message("A walk lasts from 0 to " + std::to_string(kLongestWalk) + " minutes.");
        return;
    }
    const int64_t span = std::min<int64_t>(int64_t{400} - s.CUR, INT32_MAX);
    const int64_t ms = span <= 0 ? 1000 : (int64_t{g.random(static_cast<int32_t>(span))} + 1) * 1000;
    g.ui.setInterval("Timer4", static_cast<int>(std::min<int64_t>(ms, INT32_MAX)));
    g.ui.timerOn("Timer4");
    g.ui.timerOn("Timer3");
    s.TRAVEL = *minutes;
    s.SEKTRAVEL = *minutes * 60;
    s.SEKMIN = 0;
    s.TRAVELING = 1;
    g.ui.show("Panel3");
    g.ui.show("ListBox5");
    showTime(g);
    ZURUCK(g);
    g.ui.show("Button51");
}

void Button51Click(Game& g) {
    for (auto* n : {"ListBox5", "ListBox6", "ListBox7", "ListBox8", "ListBox9", "Button52", "Button53", "Panel3"})
        g.ui.hide(n);
    ZURUCK(g);
    g.ui.timerOff("Timer3");
    g.ui.timerOff("Timer4");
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
        g.ui.hide("Panel3");
        g.ui.hide("Button52");
        g.ui.hide("Button53");
        const bool journey = s.TRAVELING == 0;
        s.TRAVELING = 0;
        TRAVEL1(g);
        if (journey && s.STADT >= 1 && s.STADT <= 20)
            g.ui.add("ListBox17", "You arrived in " + s.CITYNAME[s.STADT].str());
        g.ui.timerOff("Timer3");
        g.ui.timerOff("Timer4");
        g.ui.hide("ListBox5");
    }
}

std::span<const HandlerEntry> adventureHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {"Button46", Event::Click, "Button46Click", Button46Click},
        {"Button50", Event::Click, "Button50Click", Button50Click},
        {"Button51", Event::Click, "Button51Click", Button51Click},
        {"Timer3", Event::Timer, "Timer3Timer", Timer3Timer},
        {"Button70", Event::Click, "Button70Click", cityClick<1>},
        {"Button71", Event::Click, "Button71Click", cityClick<2>},
        {"Button72", Event::Click, "Button72Click", cityClick<3>},
        {"Button73", Event::Click, "Button73Click", cityClick<4>},
        {"Button74", Event::Click, "Button74Click", cityClick<5>},
        {"Button75", Event::Click, "Button75Click", cityClick<6>},
        {"Button76", Event::Click, "Button76Click", cityClick<7>},
        {"Button77", Event::Click, "Button77Click", cityClick<8>},
        {"Button78", Event::Click, "Button78Click", cityClick<9>},
        {"Button79", Event::Click, "Button79Click", cityClick<10>},
        {"Button80", Event::Click, "Button80Click", cityClick<11>},
        {"Button81", Event::Click, "Button81Click", cityClick<12>},
        {"Button82", Event::Click, "Button82Click", cityClick<13>},
        {"Button83", Event::Click, "Button83Click", cityClick<14>},
        {"Button84", Event::Click, "Button84Click", cityClick<15>},
        {"Button85", Event::Click, "Button85Click", cityClick<16>},
        {"Button86", Event::Click, "Button86Click", cityClick<17>},
        {"Button87", Event::Click, "Button87Click", cityClick<18>},
        {"Button88", Event::Click, "Button88Click", cityClick<19>},
        {"Button89", Event::Click, "Button89Click", cityClick<20>},
    };
    return kTable;
}

}  // namespace mv
