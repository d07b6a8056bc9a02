/*
 * Checks the travel screen, journeys to its twenty numbered cities, and timed walks, using the
 * same harness as the training tests. A journey first checks the city's minimum level, moves the
 * hero right away, then counts down one minute per city number, adding one experience point each
 * second and posting an arrival line at the end. A walk takes its length from the minutes field,
 * refuses text that is not a whole, reachable number, and runs the journey countdown alongside a
 * finds timer whose interval comes from curiosity through a scripted random draw.
 */
#include "adventure/adventure.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Index c − 1 holds the button of city c, matching the numbering used by map.name and map.at.
const char* kCityButtons[20] = {travel.city1, travel.city2, travel.city3, travel.city4, travel.city5, travel.city6, travel.city7,
                                travel.city8, travel.city9, travel.city10, travel.city11, travel.city12, travel.city13, travel.city14,
                                travel.city15, travel.city16, travel.city17, travel.city18, travel.city19, travel.city20};

// The default level of 100 is above the highest minimum any tip names (90), so no city is refused
// unless a test lowers the level.
void toTravelScreen(TestGame& g, int32_t level = 100) {
    g.putHero();
    g.state().hero.level = level;
    showHub(g.game());
    g.click(hub.travel);
}

TEST(TravelScreen, ShowsTheTwentyCitiesByName) {
    TestGame g;
    toTravelScreen(g);
    for (int c = 1; c <= 20; ++c) {
        EXPECT_TRUE(g.shown(kCityButtons[c - 1]));
        // Each button's caption is the map's name for its city number.
        EXPECT_EQ(g.caption(kCityButtons[c - 1]), g.game().map.name(c));
    }
    EXPECT_EQ(g.caption(travel.city6), "Knightsbridge");
    for (auto* n : {travel.walkLengthCaption, travel.minutesUnit, travel.minutes, travel.startWalk, travel.back, travel.journeyMessages}) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : {hub.travel, hub.heroSummary, hub.bag, hub.portraitFrame, hub.showStatistics}) EXPECT_FALSE(g.shown(n)) << n;
    // The walk length field starts out holding 10 minutes.
    EXPECT_EQ(g.ui().text(travel.minutes), "10");
}

struct JourneyCase {
    int city;
    int32_t level;
};

TEST(Journey, TakesTheCitysNumberInMinutesAndGivesASecondsWorthOfExperience) {
    // Each level equals its city's stated minimum (1, 18 and 90), so a hero exactly at the minimum
    // is let through.
    for (auto c : {JourneyCase{1, 1}, JourneyCase{6, 18}, JourneyCase{20, 90}}) {
        SCOPED_TRACE(c.city);
        TestGame g;
        toTravelScreen(g, c.level);
        g.click(kCityButtons[c.city - 1]);
        const std::string n = std::to_string(c.city), m = std::to_string(c.city - 1);
        EXPECT_EQ(g.state().city, c.city);  // at once, not at the end
        EXPECT_TRUE(g.shown(travel.timeRemaining));
        EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: " + n + ":00");
        for (auto* b : {travel.startWalk, travel.back, travel.city1, travel.minutes}) EXPECT_FALSE(g.shown(b)) << b;
        g.advance(seconds(1));
        EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: " + m + ":59");
        // The first second plus city × 60 − 1 more makes the full journey and shows 0:00. The next
        // tick ends it, so experience is city × 60 and the ending tick adds nothing.
        g.advance(seconds(c.city * 60 - 1));
        EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 0:00");
        EXPECT_FALSE(g.shown(travel.startWalk));
        g.advance(seconds(1));
        EXPECT_TRUE(g.shown(travel.startWalk));
        EXPECT_FALSE(g.shown(travel.timeRemaining));
        EXPECT_FALSE(g.ui().timerEnabled(timers.journey));
        EXPECT_EQ(g.state().hero.exp, c.city * 60);
        g.advance(seconds(30));
        EXPECT_EQ(g.state().hero.exp, c.city * 60);
    }
}

TEST(Journey, ItsEndSaysWhereTheHeroArrivedAndAWalksEndSaysNothing) {
    TestGame g;
    toTravelScreen(g);
    g.click(travel.city2);  // city 2, two minutes
    // City 2 takes 120 seconds, so the arrival line appears only on tick 121.
    g.advance(seconds(120));
    EXPECT_TRUE(g.lines(travel.journeyMessages).empty()) << "not before the journey's end";
    g.advance(seconds(1));
    EXPECT_EQ(g.lines(travel.journeyMessages), std::vector<std::string>{"You arrived in " + g.game().map.name(2)});
    g.type(travel.minutes, "1");
    // Starting a walk clears the arrival line, and a walk's end adds nothing to the messages.
    g.click(travel.startWalk);
    g.advance(seconds(61));
    EXPECT_TRUE(g.shown(travel.startWalk));
    EXPECT_TRUE(g.lines(travel.journeyMessages).empty()) << "a walk arrives nowhere";
}

TEST(TravelScreen, ACityButtonTellsTheLevelItNeedsAndTheJourneysMinutes) {
    struct Case {
        const char* name;
        int city;
        const char* tip;
    };
    const Case cases[] = {
        {"the first city", 1, "Needs level 1; the journey takes 1 minute"},
        {"city 6", 6, "Needs level 18; the journey takes 6 minutes"},
        {"city 14", 14, "Needs level 50; the journey takes 14 minutes"},
        {"the last city", 20, "Needs level 90; the journey takes 20 minutes"},
    };
    // All cases share one level-1 game. Each refused click adds a line, so only the latest line is
    // checked.
    TestGame g;
    toTravelScreen(g, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.ui().tip(kCityButtons[c.city - 1]), c.tip);
        // The tip says what the button does: the level it names is the one
        // a refusal names.
        if (c.city == 1) continue;  // the only city a first-level hero may go to
        // A tip's stated level must match the refusal, because both come from the map's minLevel
        // for that city.
        g.click(kCityButtons[c.city - 1]);
        EXPECT_EQ(g.lines(travel.journeyMessages).back(),
                  "You have to be at least level " + std::to_string(g.game().map.at(c.city)->minLevel));
    }
}

TEST(Journey, ACityAboveTheHerosLevelIsRefused) {
    TestGame g;
    toTravelScreen(g, 17);
    g.state().city = 2;
    // A refusal leaves the hero's city, the button and the journey timer as they were.
    g.click(travel.city6);
    EXPECT_EQ(g.lines(travel.journeyMessages), std::vector<std::string>{"You have to be at least level 18"});
    EXPECT_EQ(g.state().city, 2);
    EXPECT_TRUE(g.shown(travel.city6));
    EXPECT_FALSE(g.ui().timerEnabled(timers.journey));
    g.click(travel.city7);  // Nevermore needs 18 as well
    EXPECT_EQ(g.lines(travel.journeyMessages).back(), "You have to be at least level 18");
}

TEST(Journey, ToTheCityTheHeroIsInTakesTheFullTimeAgain) {
    TestGame g;
    toTravelScreen(g, 5);
    g.state().city = 3;
    g.click(travel.city3);
    // Travelling to the city the hero is already in still takes city-number minutes: 3 minutes
    // gives 180 experience after 181 ticks.
    g.advance(seconds(181));
    EXPECT_EQ(g.state().hero.exp, 180);
    EXPECT_TRUE(g.shown(travel.startWalk));
}

TEST(Walk, GivesAMinutesWorthOfExperienceAndReturnsToTheTravelScreen) {
    TestGame g;
    toTravelScreen(g);
    g.state().hero.curiosity = 0;
    // Earlier draws are cleared so that front() is the draw made when the walk starts.
    g.rng().ranges.clear();
    g.rng().script(findersWait(400));
    g.type(travel.minutes, "3");
    g.click(travel.startWalk);
    // With curiosity 0 the draw's range is 400 − 0 = 400. The longest wait, 400 seconds, becomes a
    // 400000 ms finds interval.
    EXPECT_EQ(g.rng().ranges.front(), 400);
    EXPECT_EQ(g.ui().interval(timers.walkFinds), 400000);
    EXPECT_TRUE(g.state().walking);
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 3:00");
    EXPECT_TRUE(g.shown(travel.back));
    EXPECT_TRUE(g.shown(travel.log));
    EXPECT_FALSE(g.shown(travel.startWalk));
    // A 3-minute walk gives 180 experience and then returns to the travel screen, with the log
    // hidden and the finds timer off.
    g.advance(seconds(181));
    EXPECT_EQ(g.state().hero.exp, 180);
    EXPECT_FALSE(g.state().walking);
    EXPECT_TRUE(g.shown(travel.startWalk));
    EXPECT_FALSE(g.shown(travel.log));
    EXPECT_FALSE(g.ui().timerEnabled(timers.walkFinds));
    // A slot of 1 means nothing was added, since the first find would come only after 400 seconds.
    EXPECT_EQ(g.state().hero.bag.nextSlot, 1);  // no find within 180 s
}

TEST(Walk, OfZeroMinutesEndsOnTheFirstTick) {
    TestGame g;
    toTravelScreen(g);
    // A zero-minute walk is accepted and ends on its first tick without experience.
    g.type(travel.minutes, "0");
    g.click(travel.startWalk);
    g.advance(seconds(1));
    EXPECT_EQ(g.state().hero.exp, 0);
    EXPECT_TRUE(g.shown(travel.startWalk));
}

TEST(Walk, BackEndsItAtOnceAndKeepsTheExperience) {
    TestGame g;
    toTravelScreen(g);
    g.type(travel.minutes, "10");
    g.click(travel.startWalk);
    g.advance(seconds(42));
    // Back ends the walk on the spot. It keeps the 42 seconds of experience, zeroes the count,
    // stops both timers and returns to the hub, so the next 60 seconds add nothing.
    g.click(travel.back);
    EXPECT_EQ(g.state().hero.exp, 42);
    EXPECT_EQ(g.state().countdown.totalSeconds, 0);
    EXPECT_FALSE(g.ui().timerEnabled(timers.journey));
    EXPECT_FALSE(g.ui().timerEnabled(timers.walkFinds));
    EXPECT_FALSE(g.shown(travel.timeRemaining));
    EXPECT_TRUE(g.shown(hub.heroSummary));
    g.advance(seconds(60));
    EXPECT_EQ(g.state().hero.exp, 42);
}

TEST(Walk, ItemsAreFoundOnTheWayAndNoneAfterItEnds) {
    TestGame g;
    toTravelScreen(g);
    // A range of 400 − 399 = 1 gives a wait of one second, so a find comes every 1000 ms.
    g.state().hero.curiosity = 399;  // one find a second
    g.type(travel.minutes, "1");
    g.click(travel.startWalk);
    EXPECT_EQ(g.ui().interval(timers.walkFinds), 1000);
    g.advance(seconds(61));
    EXPECT_EQ(g.state().hero.bag.nextSlot, 9);  // eight finds, then the choice
    EXPECT_TRUE(g.shown(travel.startWalk));
    EXPECT_FALSE(g.shown(travel.dropSelectedItem));
    // A copy of the bag's items, to confirm that no find arrives once the walk has ended.
    const auto names = g.state().hero.bag.item;
    g.advance(seconds(30));
    EXPECT_EQ(g.state().hero.bag.item, names);
}

struct LengthCase {
    const char* name;
    const char* typed;
    bool starts;
};

TEST(Walk, ItsLengthMustBeAWholeNumberOfMinutesThatCanEnd) {
    // Text must be a whole number, with surrounding blanks allowed, and its seconds must fit in 32
    // bits. That admits 35791394 minutes (2147483640 s) and refuses 35791395.
    const LengthCase cases[] = {
        {"letters", "abc", false},
        {"empty", "", false},
        {"a fraction", "2.5", false},
        {"negative", "-5", false},
        {"seconds past 32 bits", "35791395", false},
        {"past 32 bits itself", "99999999999", false},
        {"the longest walk", "35791394", true},
        {"blanks around", " 7 ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toTravelScreen(g);
        g.type(travel.minutes, c.typed);
        g.click(travel.startWalk);
        EXPECT_EQ(g.ui().timerEnabled(timers.journey), c.starts);
        EXPECT_EQ(g.ui().timerEnabled(timers.walkFinds), c.starts);
        EXPECT_EQ(g.state().walking, c.starts);
        // Each refused length raises exactly one message box and leaves the walk button visible.
        // An accepted length raises none and starts both timers.
        EXPECT_EQ(g.messages().size(), c.starts ? 0u : 1u);
        EXPECT_EQ(g.shown(travel.startWalk), !c.starts);
    }
    TestGame g;
    toTravelScreen(g);
    g.type(travel.minutes, "abc");
    g.click(travel.startWalk);
    EXPECT_EQ(g.messages().back(), "\"abc\" is not a whole number.");
}

TEST(Walk, TheFindersIntervalFollowsCuriosity) {
    // The range is 400 − curiosity, clamped to 0 to INT32_MAX, and no draw is made when it is 0.
    // The interval is the wait × 1000 ms, at least 1000 and at most INT32_MAX. For example,
    // −2147483000 gives 2147483400, which is then capped.
    struct Case { int32_t cur; int32_t drawRange; int interval; };
    // The draw picks the longest wait of its range.
    for (auto c : {Case{0, 400, 400000}, Case{399, 1, 1000}, Case{400, 0, 1000}, Case{5000, 0, 1000},
                   Case{INT32_MAX, 0, 1000}, Case{-2147483000, 2147483400, INT32_MAX},
                   Case{INT32_MIN, INT32_MAX, INT32_MAX}}) {
        SCOPED_TRACE(c.cur);
        TestGame g;
        toTravelScreen(g);
        g.state().hero.curiosity = c.cur;
        g.rng().ranges.clear();
        if (c.drawRange > 0) g.rng().script(findersWait(c.drawRange));
        g.type(travel.minutes, "1");
        g.click(travel.startWalk);
        if (c.drawRange > 0) EXPECT_EQ(g.rng().ranges.front(), c.drawRange);
        else EXPECT_TRUE(g.rng().ranges.empty());
        EXPECT_EQ(g.ui().interval(timers.walkFinds), c.interval);
    }
}

TEST(Walk, ExperienceStopsAtTheTop) {
    TestGame g;
    toTravelScreen(g);
    g.state().hero.exp = INT32_MAX - 1;
    g.type(travel.minutes, "1");
    g.click(travel.startWalk);
    // Starting one point below the top, five seconds of walking leave experience at INT32_MAX
    // instead of going past it.
    g.advance(seconds(5));
    EXPECT_EQ(g.state().hero.exp, INT32_MAX);
}

}  // namespace
}  // namespace mv::test
