// The Base screen and the realm's timers: tax income, growth, healers,
// cooling and the base upgrade.
#include <functional>
#include <array>

#include "ground/numbers.h"
#include "ground/saverecords.h"
#include "harness.h"
#include "realm/realm.h"

namespace mv::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;


// Every control the Base screen shows; the tests expect all of them visible once the screen opens
// and all hidden after Back.
const char* const kBaseControls[] = {base.armyHeading,   base.status,   base.leadershipHeading,   base.army, base.leadership, base.openMercenaries,
                                     base.openDiplomacy, base.back, base.taxes,   base.armyStatus, base.upgrade, base.taxHeading,
                                     base.lowerTax, base.taxRate,  base.raiseTax, base.taxWarningHeading,  base.taxWarningHigherTaxes,  base.taxWarningFasterHostility,
                                     base.taxWarningTowardsYou,  base.nextIncome};

// A new hero, generated and saved as the player does it, then brought to the
// first city's hub. The clock has not moved yet.
void newGame(TestGame& g) { g.enterWorld(1); }

// The castles' values, castle 1 first.
struct Castles {
    // Index 0 holds castle 1 and index 6 holds castle 7; host is each castle's hostility and inhab
    // its inhabitants.
    std::array<int32_t, 7> host, inhab;
};

// Castles are numbered 1 to 7 in the realm's array, so array slot k is written to castle k + 1.
void put(State& s, const Castles& c) {
    int32_t* host[] = {&s.realm.castle[1].hostility, &s.realm.castle[2].hostility, &s.realm.castle[3].hostility, &s.realm.castle[4].hostility, &s.realm.castle[5].hostility, &s.realm.castle[6].hostility, &s.realm.castle[7].hostility};
    int32_t* inhab[] = {&s.realm.castle[1].inhabitants, &s.realm.castle[2].inhabitants, &s.realm.castle[3].inhabitants, &s.realm.castle[4].inhabitants, &s.realm.castle[5].inhabitants, &s.realm.castle[6].inhabitants, &s.realm.castle[7].inhabitants};
    for (int k = 0; k < 7; ++k) {
        *host[k] = c.host[static_cast<size_t>(k)];
        *inhab[k] = c.inhab[static_cast<size_t>(k)];
    }
}

// Reads the castles back in the order put writes them, so castlesOf(s) after put(s, c) compares
// equal to c.
Castles castlesOf(const State& s) {
    return {{s.realm.castle[1].hostility, s.realm.castle[2].hostility, s.realm.castle[3].hostility, s.realm.castle[4].hostility, s.realm.castle[5].hostility, s.realm.castle[6].hostility, s.realm.castle[7].hostility},
            {s.realm.castle[1].inhabitants, s.realm.castle[2].inhabitants, s.realm.castle[3].inhabitants, s.realm.castle[4].inhabitants, s.realm.castle[5].inhabitants, s.realm.castle[6].inhabitants, s.realm.castle[7].inhabitants}};
}

// Fires the named timer at once without moving the clock, so only that timer's handler runs and no
// other timer comes due.
void fire(TestGame& g, const char* timer) { g.ui().fireTimer(g.ui().id(timer)); }

// The expected texts follow the %g rule with fifteen significant digits: the exponent form appears
// only once the exponent reaches 15 or falls below -4, as with 1.23456789012346e+15 and 1e-05, and
// minus zero is written as 0.
TEST(LeadershipValues, AreWrittenInTheShortestFormOfAtMostFifteenDigits) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    const double threeQuests = 0.1 + 0.1 + 0.1;  // 0.30000000000000004
    const Case cases[] = {
        {"none", 0.0, "0"},
        {"none, from a subtraction", -0.0, "0"},
        {"one fifth", 0.2, "0.2"},
        {"three quests of 0.1", threeQuests, "0.3"},
        {"one and a half", 1.5, "1.5"},
        {"a whole number", 12.0, "12"},
        {"below 0, from a package", -0.25, "-0.25"},
        {"a third: fifteen digits", 1.0 / 3, "0.333333333333333"},
        {"two thirds round up in the last digit", 2.0 / 3, "0.666666666666667"},
        {"fifteen digits before the point", 123456789012345.0, "123456789012345"},
        {"the sixteenth digit is rounded away", 1234567890123456.0, "1.23456789012346e+15"},
        {"a small fraction", 0.0001, "0.0001"},
        {"a smaller one", 0.00001, "1e-05"},
    };
    // SCOPED_TRACE tags any failure inside the loop with the case's name, so a failing row can be
    // told apart from the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shortestDecimal(c.value), c.text);
    }
}

// The countdown is written as minutes, a colon and the seconds, with no clamping and a leading
// zero only where the seconds have one digit; -5 already has two characters and stays "0:-5", and
// both 64-bit extremes print in full.
TEST(Countdowns, ShowMinutesAndTwoDigitSeconds) {
    struct Case {
        const char* name;
        int64_t minutes, seconds;
        const char* text;
    };
    const Case cases[] = {
        {"seven minutes nine", 7, 9, "7:09"},
        {"five seconds left", 0, 5, "0:05"},
        {"on the minute", 9, 0, "9:00"},
        {"two digits stay", 14, 59, "14:59"},
        {"ten seconds", 0, 10, "0:10"},
        {"a long journey", 123, 1, "123:01"},
        {"a second below zero as it stands", 0, -5, "0:-5"},
        {"the largest numbers", INT64_MAX, INT64_MAX, "9223372036854775807:9223372036854775807"},
        {"the smallest numbers", INT64_MIN, INT64_MIN, "-9223372036854775808:-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // CountdownCaption must produce exactly the caption words followed by the same countdown
        // text, so both are checked with every case.
        EXPECT_EQ(countdownText(c.minutes, c.seconds), c.text);
        // The clocks' captions put their words before it.
        EXPECT_EQ(std::string_view(CountdownCaption("Starting attack in: ", c.minutes, c.seconds)),
                  std::string("Starting attack in: ") + c.text);
    }
}

// One second is advanced before the screen opens, so the income countdown has already stepped from
// its start to 14:59.
TEST(BaseScreen, OpensFromTheHubWithItsFillingsAndBackShowsTheHub) {
    TestGame g;
    newGame(g);
    State& s = g.state();
    s.realm.baseLevel = 3;
    s.realm.folk = 200;
    s.jewels = 1234;
    s.realm.taxRate = 2;
    // Gives the units their names and values; the army lines below, such as Armed Axemen with 100
    // hitpoints, rest on them.
    TestGame::nameUnits(s);
    s.hero.army[1].count = 7, s.hero.army[1].ready = 7;
    s.hero.army[2].count = 5, s.hero.army[2].ready = 1;
    s.hero.army[4].count = 2, s.hero.army[4].ready = 2;
    // Three additions of 0.1 give 0.30000000000000004, and 0.1 + 0.2 gives the same value; both
    // must still show as +0.3 on the screen.
    for (int quest = 0; quest < 3; ++quest) s.leadership.ground += 0.1;
    s.leadership.range = 0.2;
    s.leadership.air = 1.0 / 3;
    s.leadership.command = 0.1 + 0.2;
    g.advance(1s);
    const std::string background = g.ui().picture(menu.background);

    // Opening the Base screen hides the hub's buttons, portrait, summary and bag and empties the
    // summary and bag lists, while the menu background picture stays unchanged.
    g.click(hub.base);
    for (auto* n : kBaseControls) EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : kHubButtons) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_TRUE(g.lines(hub.heroSummary).empty());
    EXPECT_TRUE(g.lines(hub.bag).empty());
    EXPECT_EQ(g.ui().picture(menu.background), background);

    EXPECT_EQ(g.caption(base.armyHeading), "Your Army:");
    // The status joins the base level, the folk and the jewels into a single caption.
    EXPECT_EQ(g.caption(base.status), "Your Base:  Level: 3  Your Folk: 200  Jewels: 1234");
    EXPECT_EQ(g.caption(base.leadershipHeading), "Leadership Boni:");
    EXPECT_EQ(g.lines(base.army),
              (Lines{"Ground Troops: Armed Axemen", "Amount: 7   Damage: 10   Defense: 4", "Hitpoints: 100", " ",
                     "Range Units: Elvish Bowmen", "Amount: 5   Damage: 15   Defense: 2", "Hitpoints: 80", " ",
                     "Cavalry: Armed Knights", "Amount: 0   Damage: 15   Defense: 4", "Hitpoints: 110", " ",
                     "Flying Units: Fire Dragons", "Amount: 2   Damage: 25   Defense: 3", "Hitpoints: 100"}));
    // Cavalry leadership was never set and shows as +0, and the third is cut to fifteen digits by
    // shortestDecimal.
    EXPECT_EQ(g.lines(base.leadership),
              (Lines{"Commander Bonus: +0.3", "Ground Leadership: +0.3", "Range Leadership: +0.2",
                     "Cavalry Leadership: +0", "Airforce Leadership: +0.333333333333333"}));
    // Each unit's line gives ready over count; Elvish Bowmen read 1/5 because only one of the five
    // is ready, and a type with no units reads 0/0.
    EXPECT_EQ(g.lines(base.armyStatus), (Lines{"Army status:", "Armed Axemen: 7/7", "Elvish Bowmen: 1/5",
                                           "Armed Knights: 0/0", "Fire Dragons: 2/2"}));
    // The upgrade costs ten times the current level squared: level 3 gives 10 × 9 = 90 jewels for
    // level 4.
    EXPECT_EQ(g.caption(base.upgrade), "Upgrade base to level: 4 for 90 jewels");
    EXPECT_EQ(g.caption(base.taxHeading), "Current Tax:");
    EXPECT_EQ(g.caption(base.taxRate), "2");
    EXPECT_EQ(g.caption(base.taxWarningHeading), "Warning: ");
    EXPECT_EQ(g.caption(base.taxWarningHigherTaxes), "Higher Taxes result");
    EXPECT_EQ(g.caption(base.taxWarningFasterHostility), "in faster hostility");
    EXPECT_EQ(g.caption(base.taxWarningTowardsYou), "towards you!");
    EXPECT_EQ(g.caption(base.nextIncome), "Next income in: 14:59");
    EXPECT_EQ(g.caption(base.openMercenaries), "Mercenaries");
    EXPECT_EQ(g.caption(base.openDiplomacy), "Diplomacy");

    // Back hides every Base control and brings back the hub, and the hero summary is filled again.
    g.click(base.back);
    for (auto* n : kBaseControls) EXPECT_FALSE(g.shown(n)) << n;
    for (auto* n : {hub.travel, hub.quests, hub.training, hub.city, hub.showStatistics, hub.base, hub.portraitFrame, hub.heroSummary,
                    hub.bag})
        EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_FALSE(g.lines(hub.heroSummary).empty());
}

// The tax is clamped to 0..3: lowering at 0 and raising at 3 leave it unchanged, and the caption
// always shows the stored rate.
TEST(Tax, StepsBetweenZeroAndThree) {
    TestGame g;
    newGame(g);
    g.click(hub.base);
    struct Step {
        const char* button;
        int32_t tax;
    };
    // The first click lowers the rate, which proves a new game's rate can be lowered to 0; the
    // pairs of 3s and 0s check both clamps.
    const Step steps[] = {{base.lowerTax, 0}, {base.raiseTax, 1}, {base.raiseTax, 2}, {base.raiseTax, 3},
                          {base.raiseTax, 3}, {base.lowerTax, 2}, {base.lowerTax, 1}, {base.lowerTax, 0},
                          {base.lowerTax, 0}};
    for (const auto& st : steps) {
        g.click(st.button);
        EXPECT_EQ(g.state().realm.taxRate, st.tax) << "after " << st.button;
        EXPECT_EQ(g.caption(base.taxRate), std::to_string(st.tax));
    }
}

// The realm's timers: growth, healers and cooling from program start, the
// income countdown from the first generated or loaded hero on.
TEST(RealmTimers, RunAtTheirIntervals) {
    TestGame g;
    struct Timer {
        const char* name;
        int interval;
    };
    // The intervals are in milliseconds: growth comes every 420 s, the healers every second and
    // cooling every 210 s, all running before any hero exists.
    for (const auto& t : {Timer{timers.castleGrowth, 420000}, Timer{timers.healers, 1000}, Timer{timers.hostilityCooling, 210000}}) {
        EXPECT_TRUE(g.ui().timerEnabled(t.name)) << t.name;
        EXPECT_EQ(g.ui().interval(t.name), t.interval) << t.name;
    }
    // The income timer already has its one-second interval, but it stays off until a hero is
    // generated or loaded.
    EXPECT_FALSE(g.ui().timerEnabled(timers.income));
    EXPECT_EQ(g.ui().interval(timers.income), 1000);
    newGame(g);
    EXPECT_TRUE(g.ui().timerEnabled(timers.income));
}

// --- Income ---

TEST(Income, NewGameCountsDownEightHundredEightySixSecondsAndTaxZeroChangesNothing) {
    TestGame g;
    newGame(g);
    State& s = g.state();
    const int32_t jewels = s.jewels, folk = s.realm.folk;
    const Castles before = castlesOf(s);
    g.click(hub.base);

    // The first income tick comes 886 seconds in: 15 minutes each show the seconds 59 down to 1,
    // which is 885 ticks, and the next tick pays.
    g.advance(1s);
    EXPECT_EQ(g.caption(base.nextIncome), "Next income in: 14:59");
    std::vector<std::string> shown{g.caption(base.nextIncome)};
    // Ticks 2 to 885 walk the countdown down to 0:01 while every caption is collected for the
    // check below.
    for (int tick = 2; tick <= 885; ++tick) {
        g.advance(1s);
        shown.push_back(g.caption(base.nextIncome));
    }
    EXPECT_EQ(shown.back(), "Next income in: 0:01");
    for (const auto& t : shown) EXPECT_NE(t.substr(t.size() - 3), ":00") << "the seconds run from 59 to 1";
    // The paying tick resets the countdown to 15:01, which goes straight to 14:59 on the following
    // tick, so every later income also comes 886 ticks apart.
    g.advance(1s);
    EXPECT_EQ(g.caption(base.nextIncome), "Next income in: 15:01");
    EXPECT_EQ(s.realm.taxMinutes, 15);
    EXPECT_EQ(s.realm.taxSeconds, 1);
    EXPECT_EQ(s.jewels, jewels);
    EXPECT_EQ(s.realm.folk, folk);
    // Only the cooling moved the hostility, one point at 210, 420, 630 and
    // 840 seconds: the income at tax 0 added nothing.
    const Castles after = castlesOf(s);
    // The cooling timer counts from program start; a new game does not move the clock, so 886
    // seconds hold four coolings at base level 1.
    for (size_t k = 0; k < 7; ++k) EXPECT_EQ(after.host[k], before.host[k] - 4) << "castle " << k + 1;
}

// One income row: the tax, folk and jewels before the tick, the castles, and the jewels, folk and
// hostilities expected after it; inhabitants must never change.
struct IncomeCase {
    const char* name;
    int32_t tax, folk, jewels;
    Castles castles;
    int32_t jewelsAfter, folkAfter;
    std::array<int32_t, 7> hostAfter;
};

// One income, on the tick after a countdown left at 0:1.
TEST(Income, PaysTaxTimesFolkThenTheFolkShrinksAndTheCastlesGrowHostile) {
    // Castles 2 to 6 sit at hostility 30 with no inhabitants, so the income leaves them unchanged
    // and only castles 1 and 7 vary between rows.
    const Castles calm{{30, 30, 30, 30, 30, 30, 30}, {0, 0, 0, 0, 0, 0, 0}};
    auto with = [&calm](int32_t host1, int32_t inhab1, int32_t host7, int32_t inhab7) {
        Castles c = calm;
        c.host[0] = host1, c.inhab[0] = inhab1, c.host[6] = host7, c.inhab[6] = inhab7;
        return c;
    };
    // Jewels rise by tax × folk and the folk falls by the tax. A hostility below 100 rises by tax
    // × inhabitants / 100, truncated: 2 × 300 / 100 = 6 takes 50 to 56. A hostility of 100 or more
    // is set to 100. Every result is clamped to the 32-bit range kBottom..kTop.
    const IncomeCase cases[] = {
        {"folk 200, tax 2, castle 300/50", 2, 200, 0, with(50, 300, 100, 450), 400, 198,
         {56, 30, 30, 30, 30, 30, 100}},
        {"tax 3 and no folk", 3, 0, 0, with(50, 300, 120, 900), 0, -3, {59, 30, 30, 30, 30, 30, 100}},
        {"tax 0 still lowers a hostility above 100", 0, 500, 7, with(150, 300, 50, 999), 7, 500,
         {100, 30, 30, 30, 30, 30, 50}},
        {"hostility 99 passes 100", 3, 10, 5, with(99, 500, 99, 33), 35, 7, {114, 30, 30, 30, 30, 30, 99}},
        {"the product is divided, not the inhabitants", 3, 0, 0, with(40, 250, 40, 199), 0, -3,
         {47, 30, 30, 30, 30, 30, 45}},
        {"a folk below 0 pays below 0", 1, -6, 10, with(30, 199, 30, -500), 4, -7, {31, 30, 30, 30, 30, 30, 25}},
        {"a fortune stays at the top", 3, kTop, kTop - 10, calm, kTop, kTop - 3, calm.host},
        {"a debt stays at the bottom", 3, kBottom, kTop, calm, kBottom, kBottom, calm.host},
        {"a save's tax of 2147483647", kTop, 2, 0, with(0, kTop, 0, kBottom), kTop, 2 - kTop,
         {kTop, 30, 30, 30, 30, 30, kBottom}},
    };
    // Each row gets a fresh game, so no earlier income or timer phase carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        newGame(g);
        State& s = g.state();
        s.realm.taxRate = c.tax;
        s.realm.folk = c.folk;
        s.jewels = c.jewels;
        put(s, c.castles);
        // A countdown left at 0:01 pays on the very next tick.
        s.realm.taxMinutes = 0;
        s.realm.taxSeconds = 1;
        g.advance(1s);
        EXPECT_EQ(s.jewels, c.jewelsAfter);
        EXPECT_EQ(s.realm.folk, c.folkAfter);
        EXPECT_EQ(castlesOf(s).host, c.hostAfter);
        EXPECT_EQ(castlesOf(s).inhab, c.castles.inhab);
        // The next-income caption is updated even though the Base screen was never opened here.
        EXPECT_EQ(g.caption(base.nextIncome), "Next income in: 15:01");
    }
}

// An income while the Base screen is open shows at once in its status, as
// well while the Mercenaries screen lies over it; the Diplomacy screen's
// countdown in the same panel stays as it is.
TEST(Income, ShowsInTheOpenBaseStatusAtOnce) {
    // The status is expected to update for the Base and Mercenaries screens but not for Diplomacy.
    struct Case {
        const char* name;
        std::vector<const char*> clicks;  // from the hub
        bool status;
    };
    const Case cases[] = {
        {"the Base screen", {hub.base}, true},
        {"the Mercenaries screen", {hub.base, base.openMercenaries}, true},
        {"the Diplomacy screen", {hub.base, base.openDiplomacy}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        newGame(g);
        State& s = g.state();
        s.realm.taxRate = 2;
        s.realm.folk = 200;
        s.jewels = 7;
        s.realm.baseLevel = 2;
        // The clicks start at the hub, so the Mercenaries and Diplomacy buttons are reached
        // through the Base screen.
        for (auto* b : c.clicks) g.click(b);
        const std::string before = g.caption(base.status);
        s.realm.taxMinutes = 0;
        s.realm.taxSeconds = 1;
        g.advance(1s);
        // 7 + 2 × 200 = 407 jewels; the folk falls to 198.
        ASSERT_EQ(s.jewels, 407);
        EXPECT_EQ(g.caption(base.status), c.status ? "Your Base:  Level: 2  Your Folk: 198  Jewels: 407" : before);
    }
}

// Starting with no folk, each income takes the tax from the folk, so the second income pays 3 × -3
// = -9 jewels.
TEST(Income, TwoIncomesAtTaxThreeWithoutFolk) {
    TestGame g;
    newGame(g);
    State& s = g.state();
    s.realm.taxRate = 3;
    s.realm.folk = 0;
    s.jewels = 100;
    // Castle 1 at 99 is still below 100, so it gains 3 × 500 / 100 = 15 and reaches 114.
    s.realm.castle[1].hostility = 99;
    s.realm.castle[1].inhabitants = 500;
    s.realm.taxMinutes = 0;
    s.realm.taxSeconds = 1;
    g.advance(1s);
    EXPECT_EQ(s.jewels, 100);
    EXPECT_EQ(s.realm.folk, -3);
    EXPECT_EQ(s.realm.castle[1].hostility, 114);
    // 885 more seconds bring the clock to 886, past coolings at 210, 420, 630 and 840 s, while the
    // countdown has only reached 0:01.
    g.advance(885s);
    EXPECT_EQ(s.jewels, 100) << "the next income comes 886 seconds later";
    EXPECT_EQ(s.realm.castle[1].hostility, 110) << "four coolings at base level 1";
    // This income finds castle 1 at 110, which is at least 100, so it is set to 100 rather than
    // raised.
    g.advance(1s);
    EXPECT_EQ(s.jewels, 91);
    EXPECT_EQ(s.realm.folk, -6);
    EXPECT_EQ(s.realm.castle[1].hostility, 100);
}

// A countdown a save left at 0 or below would count through every negative
// number and never pay: it ends on the next tick.
TEST(Income, CountdownLeftAtZeroOrBelowEndsOnTheNextTick) {
    struct Case {
        const char* name;
        int32_t minutes, seconds;
        int32_t jewelsAfter;
        const char* shown;
    };
    // Seconds of 1 or below pay when the minutes are 0 or less, while positive minutes step down
    // to the next minute at 59 seconds instead: 4:0 becomes 3:59, but -2:1 pays 3 × 10 = 30.
    const Case cases[] = {
        {"0:0", 0, 0, 30, "Next income in: 15:01"},
        {"0:-5", 0, -5, 30, "Next income in: 15:01"},
        {"0 and the lowest seconds", 0, kBottom, 30, "Next income in: 15:01"},
        {"4:0 starts the next minute", 4, 0, 0, "Next income in: 3:59"},
        {"a negative minute pays", -2, 1, 30, "Next income in: 15:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        newGame(g);
        g.state().realm.taxRate = 3;
        g.state().realm.folk = 10;
        g.state().jewels = 0;
        g.state().realm.taxMinutes = c.minutes;
        g.state().realm.taxSeconds = c.seconds;
        // The countdown is put into the state before encoding, so the loaded game starts from it.
        const std::string saved = encodeSave(g.state());

        // Loaded from the save file, as the player would.
        TestGame h;
        h.files().files[kSaveFile] = saved;
        h.click(menu.loadCharacter);
        ASSERT_TRUE(h.ui().timerEnabled(timers.income));
        // The folk is set again after loading, since the save does not carry it.
        h.state().realm.folk = 10;  // the folk is not saved
        h.advance(1s);
        EXPECT_EQ(h.state().jewels, c.jewelsAfter);
        // The loaded hero is placed in the first city and the hub shown so that the Base button
        // can be clicked to read the countdown.
        h.state().city = 1;
        showHub(h.game());
        h.click(hub.base);
        EXPECT_EQ(h.caption(base.nextIncome), c.shown);
    }
}

// --- Growth, healers and cooling ---

TEST(Growth, CastlesBelowAThousandGrowByUpToHalfTheirHostility) {
    // Growth draws only for castles whose inhabitants are below 1000, adding the scripted draw to
    // them; hostility stays as it was.
    TestGame g;
    newGame(g);
    State& s = g.state();
    // Castles 2 and 5, at 1000 and 1500 inhabitants, take no draw; the others test a small, a
    // negative and the top hostility.
    put(s, {{58, 58, 1, 10, 40, -7, kTop}, {999, 1000, 500, -5, 1500, 200, 998}});
    g.rng().ranges.clear();
    g.rng().script({castleGrows(29), castleGrows(1), castleGrows(5), castleGrows(1), castleGrows(1073741823)});
    fire(g, timers.castleGrowth);
    // Each range is the castle's hostility halved and truncated toward zero: 58 gives 29, 1 gives
    // 0, 10 gives 5, -7 gives -3 and kTop gives 1073741823.
    EXPECT_EQ(g.rng().ranges, (std::vector<int32_t>{29, 0, 5, -3, 1073741823}))
        << "one draw for each castle below 1000, in order";
    EXPECT_TRUE(g.rng().scriptDone());
    EXPECT_EQ(castlesOf(s).inhab, (std::array<int32_t, 7>{1028, 1000, 501, 0, 1500, 201, 1073742821}));
    EXPECT_EQ(castlesOf(s).host, (std::array<int32_t, 7>{58, 58, 1, 10, 40, -7, kTop}));

    // Above 1000 none of them grows again.
    put(s, {{58, 58, 58, 58, 58, 58, 58}, {1028, 1000, 1001, 5000, kTop, 1000, 1000}});
    // Every castle is now at 1000 or above, so the timer must make no draws at all.
    g.rng().ranges.clear();
    fire(g, timers.castleGrowth);
    EXPECT_TRUE(g.rng().ranges.empty());
    EXPECT_EQ(castlesOf(s).inhab, (std::array<int32_t, 7>{1028, 1000, 1001, 5000, kTop, 1000, 1000}));
}

// Growth comes 420 seconds after program start; since a new game does not move the clock, the
// first growth falls at 420 s.
TEST(Growth, ComesEverySevenMinutes) {
    TestGame g;
    newGame(g);
    State& s = g.state();
    // At base level 0 cooling lowers by nothing, so every hostility stays at 40 and each growth
    // range stays at 20.
    s.realm.baseLevel = 0;  // no cooling: the hostility stays as it is
    put(s, {{40, 40, 40, 40, 40, 40, 40}, {900, 900, 900, 900, 900, 900, 900}});
    g.advance(419s);
    EXPECT_EQ(castlesOf(s).inhab, (std::array<int32_t, 7>{900, 900, 900, 900, 900, 900, 900}));
    g.rng().script(
        {castleGrows(20), castleGrows(19), castleGrows(18), castleGrows(17), castleGrows(16), castleGrows(15), castleGrows(14)});
    // The seventh minute's growth adds the seven scripted draws, castle 1 first: 900 + 20 = 920
    // down to 900 + 14 = 914.
    g.advance(1s);
    EXPECT_EQ(castlesOf(s).inhab, (std::array<int32_t, 7>{920, 919, 918, 917, 916, 915, 914}));
}

// A healer row: the base level, the hitpoints of one unit, and the seconds within 24 at which one
// more of six units becomes ready.
struct HealCase {
    const char* name;
    int32_t level, hitpoints;
    std::vector<int> readyAt;  // seconds at which one more unit is ready, within 24
};

// The healers add ten times the base level to a unit type's healing every second, and each time it
// reaches the type's hitpoints one unit is ready: 100 hitpoints at level 3 heal 30 a second, so a
// unit is ready every 4 seconds.
TEST(Healers, MakeOneUnitReadyEachTimeTheHitpointsAreHealed) {
    // The large level makes its step of 3 × 10⁹ pass 32 bits, yet a unit still readies each second
    // against kTop hitpoints; a level below 1 heals nothing.
    const HealCase cases[] = {
        {"100 hitpoints at level 1", 1, 100, {10, 20}},
        {"100 hitpoints at level 3", 3, 100, {4, 8, 12, 16, 20, 24}},
        {"80 hitpoints at level 1", 1, 80, {8, 16, 24}},
        {"0 hitpoints: one a second", 1, 0, {1, 2, 3, 4, 5, 6}},
        {"the top hitpoints at a level whose step passes 32 bits", 300000000, kTop, {1, 2, 3, 4, 5, 6}},
        {"a level below 1 heals nothing", -1, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int u = 0; u < 4; ++u) {
            SCOPED_TRACE("unit type " + std::to_string(u + 1));
            TestGame g;
            newGame(g);
            State& s = g.state();
            // Each case runs for all four unit types, reaching each type's army slot through the
            // unit index its entry names.
            const UnitType& t = kUnitTypes[u];
            s.realm.baseLevel = c.level;
            s.hero.army[t.unit].hp = c.hitpoints;
            s.hero.army[t.unit].count = 6;
            s.hero.army[t.unit].ready = 0;
            std::vector<int> readyAt;
            // A second counts when the ready number changed during that one-second advance.
            for (int second = 1; second <= 24; ++second) {
                const int32_t before = s.hero.army[t.unit].ready;
                g.advance(1s);
                if (s.hero.army[t.unit].ready != before) readyAt.push_back(second);
            }
            EXPECT_EQ(readyAt, c.readyAt);
        }
    }
}

// The healers go on while every unit is ready; what they heal then is lost.
TEST(Healers, ThrowAwayWhatTheyHealWhileEveryUnitIsReady) {
    // Army slot 2 has both units ready, so each second's healing still accumulates but any unit it
    // completes is discarded.
    TestGame g;
    newGame(g);
    State& s = g.state();
    s.hero.army[2].hp = 100;
    s.hero.army[2].count = 2;
    s.hero.army[2].ready = 2;
    // Twelve seconds at level 1 heal 120; 100 of that finished a unit that could not be made
    // ready, so 20 remains.
    g.advance(12s);
    EXPECT_EQ(s.hero.army[2].healing, 20);
    // A third unit with nothing ready: the 20 left over plus 10 a second reach 100 after 8 more
    // seconds, 20 seconds in all.
    s.hero.army[2].count = 3;  // one more hired after 12 seconds
    g.advance(7s);
    EXPECT_EQ(s.hero.army[2].ready, 2);
    g.advance(1s);
    EXPECT_EQ(s.hero.army[2].ready, 3) << "ready after 20 seconds, not 22: the progress before the hire counts";
    // The army status is written every second, also while the hub is shown.
    EXPECT_FALSE(g.shown(base.armyStatus));
    EXPECT_EQ(g.lines(base.armyStatus)[2], s.hero.army[2].name + ": 3/3");
    // Nine units of type 4 with none ready must show 0/9 after the next tick.
    s.hero.army[4].count = 9;
    g.advance(1s);
    EXPECT_EQ(g.lines(base.armyStatus),
              (Lines{"Army status:", s.hero.army[1].name + ": 0/0", s.hero.army[2].name + ": 3/3", s.hero.army[3].name + ": 0/0",
                     s.hero.army[4].name + ": 0/9"}));
}

// The healer tick refills the army status list every second, which drops any selected line even
// when the text stays the same.
TEST(Healers, RewriteTheArmyStatusEverySecondSoALineChosenThereIsDropped) {
    TestGame g;
    newGame(g);
    State& s = g.state();
    g.click(hub.base);
    g.advance(1s);
    const Lines before = g.lines(base.armyStatus);
    // Nothing changed: the same lines, and the line chosen is let go, as a
    // refill of the list lets it go.
    g.select(base.armyStatus, 2);
    g.advance(1s);
    EXPECT_EQ(g.lines(base.armyStatus), before);
    EXPECT_EQ(g.ui().selected(base.armyStatus), -1);
    // A renamed unit, a unit more, a negative count, a name that begins as
    // another's: each is written at the next tick.
    struct Case {
        const char* name;
        std::function<void(State&)> change;
    };
    const Case cases[] = {
        {"a new name", [](State& st) { st.hero.army[1].name = "Pikemen"; }},
        {"a name one letter longer", [](State& st) { st.hero.army[1].name = "Pikemenn"; }},
        {"a count of ten more", [](State& st) { st.hero.army[3].count += 10; }},
        {"a count of one where ten stood", [](State& st) { st.hero.army[3].count = 1; }},
        {"a ready count below zero", [](State& st) { st.hero.army[4].ready = -5; st.hero.army[4].count = -5; }},
        {"the greatest count", [](State& st) { st.hero.army[2].count = 2147483647; st.hero.army[2].ready = 2147483647; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(s);
        // A line is selected before each change so the next tick is seen to clear it again.
        g.select(base.armyStatus, 1);
        g.advance(1s);
        Lines want{"Army status:"};
        // The expected list is built from the heading and then, for units 1 to 4, each unit's name
        // followed by ready/count.
        for (int u = 1; u <= 4; ++u) want.push_back(s.hero.army[u].name + ": " + std::to_string(s.hero.army[u].ready) + "/" + std::to_string(s.hero.army[u].count));
        EXPECT_EQ(g.lines(base.armyStatus), want);
        EXPECT_EQ(g.ui().selected(base.armyStatus), -1);
    }
    // The list changed from elsewhere while the units stay as they are: it
    // is written anew at the next tick as well.
    const std::pair<const char*, std::function<void(Window&)>> listChanges[] = {
        {"emptied", [](Window& ui) { ui.clear(base.armyStatus); }},
        {"a line replaced", [](Window& ui) {
             Lines l = ui.lines(base.armyStatus);
             // Index 3 is unit 3's line, since index 0 holds the heading.
             l[3] = "Ghosts: 1/1";
             ui.setLines(base.armyStatus, l);
         }},
        {"a line taken and one added", [](Window& ui) {
             ui.removeLine(base.armyStatus, 4);
             ui.add(base.armyStatus, "Ghosts: 1/1");
         }},
    };
    for (const auto& [name, change] : listChanges) {
        SCOPED_TRACE(name);
        g.advance(1s);
        const Lines want = g.lines(base.armyStatus);
        change(g.ui());
        // The change must really alter the list, or the refill check below would pass without
        // proving anything.
        ASSERT_NE(g.lines(base.armyStatus), want);
        g.advance(1s);
        EXPECT_EQ(g.lines(base.armyStatus), want);
    }
}

// Cooling lowers every hostility above 20 by the base level, with no floor in that step, and sets
// any hostility of 20 or below to 20: at level 3, 21 becomes 18 and only becomes 20 on the next
// cooling.
TEST(Cooling, LowersHostilityByTheBaseLevelDownToTwenty) {
    struct Case {
        const char* name;
        int32_t level;
        std::array<int32_t, 7> start, first, second;
    };
    // A negative level raises the hostilities and clamps them at kTop, while level kTop can take
    // one far below zero, after which the next cooling brings every castle back to 20.
    const Case cases[] = {
        {"base level 3", 3, {50, 21, 20, 5, kBottom, 23, 100}, {47, 18, 20, 20, 20, 20, 97}, {44, 20, 20, 20, 20, 20, 94}},
        {"base level 1", 1, {59, 40, 22, 21, 19, 0, 20}, {58, 39, 21, 20, 20, 20, 20}, {57, 38, 20, 20, 20, 20, 20}},
        {"a save's level below 0 heats up, to the top and no further", -5, {kTop - 7, 30, 21, 20, 0, 25, 99},
         {kTop - 2, 35, 26, 20, 20, 30, 104}, {kTop, 40, 31, 20, 20, 35, 109}},
        {"the top level", kTop, {25, kTop, 21, 0, 20, 30, 100},
         {25 - kTop, 0, 21 - kTop, 20, 20, 30 - kTop, 100 - kTop}, {20, 20, 20, 20, 20, 20, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        newGame(g);
        State& s = g.state();
        s.realm.baseLevel = c.level;
        put(s, {c.start, {1, 2, 3, 4, 5, 6, 7}});
        // Fired directly, so no growth or income can affect the values checked.
        fire(g, timers.hostilityCooling);
        EXPECT_EQ(castlesOf(s).host, c.first);
        fire(g, timers.hostilityCooling);
        EXPECT_EQ(castlesOf(s).host, c.second);
        EXPECT_EQ(castlesOf(s).inhab, (std::array<int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    }
}

// Cooling keeps the phase it has had since program start, and a new game at 210 seconds does not
// restart it.
TEST(Cooling, ComesEveryThreeAndAHalfMinutesFromProgramStart) {
    TestGame g;
    // Before any hero exists the hostility is still 0, and the first cooling at 210 s lifts every
    // castle to 20.
    g.advance(209s);
    EXPECT_EQ(g.state().realm.castle[1].hostility, 0);
    g.advance(1s);
    EXPECT_EQ(castlesOf(g.state()).host, (std::array<int32_t, 7>{20, 20, 20, 20, 20, 20, 20}));
    newGame(g);
    State& s = g.state();
    s.realm.castle[1].hostility = 50;
    // The clock moves from 210 to 419 s with no cooling; the next one comes at 420 s and lowers by
    // base level 1.
    g.advance(209s);
    EXPECT_EQ(s.realm.castle[1].hostility, 50);
    g.advance(1s);
    EXPECT_EQ(s.realm.castle[1].hostility, 49);
}

// --- The upgrade ---

TEST(Upgrade, CostsTenTimesTheLevelSquaredAndIsRefusedSilentlyWhenTheJewelsFallShort) {
    // A row gives the level and jewels before the click, the values expected after it, and the
    // upgrade caption after the click.
    struct Case {
        const char* name;
        int32_t level, jewels;
        int32_t levelAfter, jewelsAfter;
        const char* caption;  // after the click
    };
    // At level 14654 the cost of 10 × 14654² = 2147397160 still fits, leaving 86487 of kTop; level
    // 14655 costs 2147690250, more than kTop, so the click is refused. The caption writes both the
    // next level and the cost in full, beyond 32 and even 64 bits at level kTop.
    const Case cases[] = {
        {"no jewels", 1, 0, 1, 0, "Upgrade base to level: 2 for 10 jewels"},
        {"one jewel short", 1, 9, 1, 9, "Upgrade base to level: 2 for 10 jewels"},
        {"ten jewels at level 1", 1, 10, 2, 0, "Upgrade to base to level: 3 for 40 jewels"},
        {"level 10 for 1000", 10, 1500, 11, 500, "Upgrade to base to level: 12 for 1210 jewels"},
        {"level 14654 for 2147397160", 14654, kTop, 14655, 86487, "Upgrade to base to level: 14656 for 2147690250 jewels"},
        {"level 14655 costs more than 32 bits hold", 14655, kTop, 14655, kTop,
         "Upgrade base to level: 14656 for 2147690250 jewels"},
        {"the top level", kTop, kTop, kTop, kTop, "Upgrade base to level: 2147483648 for 46116860141324206090 jewels"},
        {"jewels below 0", 1, -5, 1, -5, "Upgrade base to level: 2 for 10 jewels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        newGame(g);
        State& s = g.state();
        s.realm.baseLevel = c.level;
        s.jewels = c.jewels;
        g.click(hub.base);
        // The upgrade reads the jewels in the state directly, so no income or other step is needed
        // before the click.
        g.click(base.upgrade);
        EXPECT_EQ(s.realm.baseLevel, c.levelAfter);
        EXPECT_EQ(s.jewels, c.jewelsAfter);
        EXPECT_EQ(g.caption(base.upgrade), c.caption);
        EXPECT_EQ(g.caption(base.status), "Your Base:  Level: " + std::to_string(c.levelAfter) + "  Your Folk: " +
                                            std::to_string(s.realm.folk) + "  Jewels: " + std::to_string(c.jewelsAfter));
        // A refusal is silent, and no message is shown in any case.
        EXPECT_TRUE(g.messages().empty());
    }
}

// Fifty jewels buy exactly two upgrades, 10 for level 2 and 40 for level 3.
TEST(Upgrade, AHigherLevelHealsFaster) {
    TestGame g;
    newGame(g);
    State& s = g.state();
    s.jewels = 50;
    g.click(hub.base);
    g.click(base.upgrade);
    g.click(base.upgrade);
    EXPECT_EQ(s.realm.baseLevel, 3);
    EXPECT_EQ(s.jewels, 0);
    EXPECT_EQ(g.caption(base.upgrade), "Upgrade to base to level: 4 for 90 jewels");
    s.hero.army[1].count = 1;
    // At level 3 the healers add 30 a second, so a unit of 100 hitpoints is ready on the fourth
    // second, as in the healer cases.
    g.advance(3s);
    EXPECT_EQ(s.hero.army[1].ready, 0);
    g.advance(1s);
    EXPECT_EQ(s.hero.army[1].ready, 1);
    // Leaving and opening the Base screen again shows the new values.
    g.click(base.back);
    // Reopening the screen writes the status and upgrade caption afresh from the current level,
    // folk and jewels.
    g.click(hub.base);
    EXPECT_EQ(g.caption(base.status), "Your Base:  Level: 3  Your Folk: 0  Jewels: 0");
    EXPECT_EQ(g.caption(base.upgrade), "Upgrade base to level: 4 for 90 jewels");
}

}  // namespace
}  // namespace mv::test
