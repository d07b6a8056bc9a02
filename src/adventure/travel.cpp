// Travel: journeys to the twenty cities and walks about, whose finds the bag
// takes (see the bag's walk finds).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// The longest walk whose seconds still fit the countdown's 32 bits.
constexpr int32_t kLongestWalk = INT32_MAX / 60;

// ---- The travel's rules: they change only the state and say what happened.

// What a rule of travel did, for the screen to show.
struct TravelNews {
    std::vector<std::string> messages;  // lines for the travel screen's messages, in order
    bool setOff = false;                // a journey or a walk set off: the road shows
    bool walk = false;                  // it is a walk: the map's "Back" stays to end it
    int32_t findInterval = 0;           // a walk set off: milliseconds between finds
    bool time = false;                  // the time remaining changed
    bool over = false;                  // the journey or the walk is over: the map comes back
};

// The countdown of a journey or a walk of `minutes` minutes.
void startCountdown(State& s, int32_t minutes) {
    s.countdown.minutes = minutes;
    s.countdown.totalSeconds = minutes * 60;  // at most kLongestWalk minutes: the seconds fit
    s.countdown.seconds = 0;
}

// A journey to `city`, refused below the level it asks.
TravelNews journey(State& s, const Map& map, int city) {
    TravelNews news;
    const int32_t minLevel = map.at(city)->minLevel;
    if (s.hero.level < minLevel) {
        news.messages.push_back("You have to be at least level " + std::to_string(minLevel));
        return news;
    }
    // Kept on purpose: the hero is in the new city as the journey starts,
    // so a save on the way holds the destination; going to the city he is
    // in takes the full time again.
    s.city = city;
    startCountdown(s, city);
    news.setOff = true;
    news.time = true;
    return news;
}

// A walk of `minutes` minutes, a length the screen has checked.
TravelNews walk(State& s, Random& rng, int32_t minutes) {
    TravelNews news;
    // Kept on purpose: the time between finds is drawn once per walk, not
    // once per find.
    const int64_t span = std::min<int64_t>(int64_t{400} - s.hero.curiosity, INT32_MAX);
    const int64_t ms = span <= 0 ? 1000 : (int64_t{rng.random(static_cast<int32_t>(span))} + 1) * 1000;
    news.findInterval = static_cast<int32_t>(std::min<int64_t>(ms, INT32_MAX));
    startCountdown(s, minutes);
    s.walking = true;
    news.setOff = true;
    news.walk = true;
    news.time = true;
    return news;
}

// One second on the road.
TravelNews passSecond(State& s, const Map& map) {
    TravelNews news;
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
        news.time = true;
    } else if (s.countdown.totalSeconds == 0) {
        // Kept on purpose: the end comes on the tick after 0:0 is shown, and a
        // negative count (never reached now) would do nothing.
        const bool journey = !s.walking;
        s.walking = false;
        news.over = true;
        if (journey && map.at(s.city)) news.messages.push_back("You arrived in " + map.name(s.city));
    }
    return news;
}

// "Back" on the road or the map: whatever was under way ends.
void stopTravelling(State& s) { s.countdown.totalSeconds = 0; }

// ---- The travel's screen: it shows the state and what the rules said.

const char* cityButton(int city) {
    static const std::string names[20] = {
        travel.city1, travel.city2, travel.city3, travel.city4, travel.city5, travel.city6, travel.city7,
        travel.city8, travel.city9, travel.city10, travel.city11, travel.city12, travel.city13, travel.city14,
        travel.city15, travel.city16, travel.city17, travel.city18, travel.city19, travel.city20,
    };
    return names[city - 1].c_str();
}

// The travel screen is two parts shown and hidden apart: the map (the
// messages, the walk's length, "Start Traveling", "Back" and the cities) and,
// from the time remaining on, the road (the time remaining, the log and the
// bag-full choice). The road stays up on purpose while the hero journeys,
// walks, quests or trains, when the map is gone; the quest board and the
// training ground show its time and log themselves.
std::span<const ControlSpec>::size_type roadStart() {
    const auto screen = travelScreen();
    const auto at = std::find_if(screen.begin(), screen.end(),
                                 [](const ControlSpec& c) { return std::string_view(c.name) == travel.timeRemaining; });
    return static_cast<std::span<const ControlSpec>::size_type>(at - screen.begin());
}
std::span<const ControlSpec> mapPart() { return travelScreen().first(roadStart()); }
std::span<const ControlSpec> roadPart() { return travelScreen().subspan(roadStart()); }

void writeTime(Game& g) {
    g.ui.setCaption(travel.timeRemaining, CountdownCaption("Time remaining: ", g.st.countdown.minutes, g.st.countdown.seconds));
}

void writeCities(Game& g) {
    for (int c = 1; c <= 20; ++c) {
        g.ui.setCaption(cityButton(c), g.map.name(c));
        g.ui.setTip(cityButton(c), journeyTip(g.map, c));
    }
}

void hideRoad(Game& g) { hideScreen(g, roadPart()); }

// On the road the map hides; the time and the log show, and on a walk the
// map's "Back" stays to end it early. The bag-full choice shows only when a
// find meets a full bag (the bag shows it).
void showRoad(Game& g, bool walking) {
    showScreen(g, roadPart());
    for (auto* n : {travel.dropSelectedItem, travel.leaveFoundItem}) g.ui.hide(n);
    writeTime(g);
    hideTravel(g);
    if (walking) g.ui.show(travel.back);
}

void tell(Game& g, const TravelNews& news) {
    if (news.findInterval > 0) {
        g.ui.setInterval(timers.walkFinds, news.findInterval);
        g.ui.timerOn(timers.walkFinds);
    }
    if (news.setOff) {
        g.ui.timerOn(timers.journey);
        showRoad(g, news.walk);
    } else if (news.time) {
        writeTime(g);
    }
    if (news.over) {
        hideRoad(g);
        showTravel(g);
        g.ui.timerOff(timers.journey);
        g.ui.timerOff(timers.walkFinds);
    }
    for (const std::string& line : news.messages) g.ui.add(travel.journeyMessages, line);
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
    showScreen(g, mapPart());
    writeCities(g);
}

void hideTravel(Game& g) {
    hideScreen(g, mapPart());
    // Kept on purpose: closing the travel screen also hides the hub's "Mine".
    g.ui.hide(hub.mine);
}

void openTravel(Game& g) { showTravel(g); }

void journeyTo(Game& g, int n) { tell(g, journey(g.st, g.map, n)); }

void startWalk(Game& g) {
    // The length is checked before anything starts: a walk that cannot end by
    // itself, or whose seconds do not fit the countdown, is refused.
    const auto minutes = readWholeNumber(g, travel.minutes);
    if (!minutes) return;
    if (*minutes < 0 || *minutes > kLongestWalk) {
        g.ui.message("A walk lasts from 0 to " + std::to_string(kLongestWalk) + " minutes.");
        return;
    }
    tell(g, walk(g.st, g.rng, *minutes));
}

void backFromTravel(Game& g) {
    hideRoad(g);
    // Kept on purpose: "Back" hides the message lists of the fight, the quest
    // board and the shop along with the walk's own controls.
    for (auto* n : {combat.heroItems, combat.secondHeroItems, quests.quest2Details, shop.bag}) g.ui.hide(n);
    hideTravel(g);
    g.ui.timerOff(timers.journey);
    g.ui.timerOff(timers.walkFinds);
    stopTravelling(g.st);
    g.wiring.showHub(g);
}

void journeyTick(Game& g) { tell(g, passSecond(g.st, g.map)); }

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
