/*
 * Checks the training ground screen and the training countdown through the TestGame harness. Each
 * test places a hero in city 1, opens the hub, clicks the training button, and then clicks drill
 * buttons while advancing simulated time. The expectations cover several things: captions built
 * from attribute values and level-based minutes, and the travel countdown and log widgets that a
 * training borrows. They also cover one experience point per running second, the attribute point
 * given on the tick after the count runs out, and how each counter behaves at the 32-bit limits.
 */
#include "adventure/adventure.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// The eight drill buttons in row order, so a test can check that every row is hidden during a
// training and shown again after it.
const char* const kDrillButtons[8] = {training.trainStrength, training.trainIntelligence, training.trainAgility, training.trainWisdom,
                                      training.trainEndurance, training.trainCuriosity, training.trainEmpathy, training.trainOwnAttribute};

// A hero (strength 20, intelligence 10, agility 15, wisdom 12, curiosity 8,
// empathy 8, endurance 14, "Luck" 5) on the training ground of Horizonia.
void toTraining(TestGame& g, int32_t level = 3) {
    g.putHero();
    // The level has to be set before the ground opens, because the minutes for every row are
    // worked out when hub.training is clicked, not when a drill starts.
    g.state().hero.level = level;
    g.state().city = 1;
    showHub(g.game());
    g.click(hub.training);
}

// Pads the gaps between the three columns of a drill caption.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Pairs a drill button with the complete caption expected on it.
struct CaptionCase {
    const char* button;
    std::string caption;
};

TEST(TrainingGround, OffersEachAttributeWithItsMinutesInOneLine) {
    TestGame g;
    toTraining(g);
    // Rows one to seven pad the title to 36 characters and "Current X: n" to 49. For example,
    // "Strength Training" is 17 characters plus 19 blanks, and "Current Strength: 20" is 20 plus
    // 29. The last row always uses 20 and 23 blanks, whatever its name's length. Minutes are
    // attribute × level / 6, truncated: agility 15 × 3 / 6 = 7.5 gives 7, and Luck 5 × 3 / 6 = 2.5
    // gives 2.
    const CaptionCase cases[] = {
        {training.trainStrength, "Strength Training" + blanks(19) + "Current Strength: 20" + blanks(29) + "Increase by 1 in 10 min."},
        {training.trainIntelligence, "Intelligence Training" + blanks(15) + "Current Intelligence: 10" + blanks(25) +
                         "Increase by 1 in 5 min."},
        {training.trainAgility, "Agility Training" + blanks(20) + "Current Agility: 15" + blanks(30) + "Increase by 1 in 7 min."},
        {training.trainWisdom, "Wisdom Training" + blanks(21) + "Current Wisdom: 12" + blanks(31) + "Increase by 1 in 6 min."},
        {training.trainEndurance, "Endurance Training" + blanks(18) + "Current Endurance: 14" + blanks(27) +
                         "Increase by 1 in 7 min."},
        {training.trainCuriosity, "Curiosity Training" + blanks(18) + "Current Curiosity: 8" + blanks(28) +
                         "Increase by 1 in 4 min."},
        {training.trainEmpathy, "Empathy Training" + blanks(20) + "Current Empathy: 8" + blanks(30) + "Increase by 1 in 4 min."},
        {training.trainOwnAttribute, "Luck Training" + blanks(20) + "Current Luck: 5" + blanks(23) + "Increase by 1 in 2 min."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(g.shown(c.button));
        EXPECT_EQ(g.caption(c.button), c.caption);
    }
    // The minutes table is indexed from 1 in row order: index 1 is strength (10) and index 8 is
    // the player's own attribute (2).
    EXPECT_EQ(g.state().training.minutes[1], 10);
    EXPECT_EQ(g.state().training.minutes[8], 2);
    EXPECT_TRUE(g.shown(training.back));
    // While the ground is up, the hub's widgets are hidden, and so is the countdown label that a
    // started training will show.
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.bag, hub.travel, hub.shop, hub.training, hub.city, hub.showStatistics})
        EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown(travel.timeRemaining));
}

TEST(TrainingGround, TheLastRowCarriesThePlayersOwnAttributeName) {
    TestGame g;
    g.putHero();
    // With a custom name and value, the last row's caption uses them with the same fixed 20- and
    // 23-blank gaps.
    g.state().hero.customAttributeName = "Stubbornness";
    g.state().hero.customAttribute = 12;
    g.state().city = 1;
    showHub(g.game());
    g.click(hub.training);
    EXPECT_EQ(g.caption(training.trainOwnAttribute),
              "Stubbornness Training" + blanks(20) + "Current Stubbornness: 12" + blanks(23) + "Increase by 1 in 2 min.");
}

TEST(TrainingGround, BackLeadsToTheHub) {
    TestGame g;
    toTraining(g);
    // Back hides all eight drill rows and its own button, then brings the hub widgets back.
    g.click(training.back);
    for (auto* b : kDrillButtons) EXPECT_FALSE(g.shown(b)) << b;
    EXPECT_FALSE(g.shown(training.back));
    for (auto* n : {hub.portraitFrame, hub.heroSummary, hub.travel, hub.shop, hub.training}) EXPECT_TRUE(g.shown(n)) << n;
}

TEST(Training, CountsDownGivesExperienceAndThenThePoint) {
    TestGame g;
    toTraining(g);
    State& s = g.state();
    s.hero.exp = 100;
    s.hero.expNeeded = 900;
    // Clicking a drill starts a countdown of minutes × 60 seconds on the shared travel label. It
    // also replaces the log with the drill's quote and hides every way out of the ground.
    g.click(training.trainStrength);  // strength 20 at level 3: 10 minutes
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 10:00");
    EXPECT_TRUE(g.shown(travel.timeRemaining));
    EXPECT_EQ(g.lines(travel.log), std::vector<std::string>{"With great strength comes great responsibility!"});
    EXPECT_TRUE(g.shown(travel.log));
    for (auto* b : kDrillButtons) EXPECT_FALSE(g.shown(b)) << b;
    EXPECT_FALSE(g.shown(training.back)) << "a training cannot be left";

    g.advance(seconds(1));
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 9:59");
    // Each running second adds one experience point and takes one from the amount still needed:
    // 100/900 becomes 101/899.
    EXPECT_EQ(s.hero.exp, 101);
    EXPECT_EQ(s.hero.expNeeded, 899);
    g.advance(seconds(59));
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 9:00");
    g.advance(seconds(540));
    EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 0:00");
    EXPECT_EQ(s.hero.strength, 20);
    EXPECT_FALSE(g.shown(training.trainStrength));

    // Ticks 1 through 600 each give experience, and tick 600 shows 0:00. Tick 601 finds the count
    // spent, adds the point and gives no more experience, so 100 + 600 = 700 and 900 − 600 = 300.
    g.advance(seconds(1));  // the 601st tick
    EXPECT_EQ(s.hero.strength, 21);
    EXPECT_EQ(s.hero.exp, 700);
    EXPECT_EQ(s.hero.expNeeded, 300);
    EXPECT_EQ(s.hero.level, 3) << "levels rise only in the level watcher";
    EXPECT_FALSE(g.shown(travel.timeRemaining));
    EXPECT_FALSE(g.shown(travel.log));
    // The training timer is switched off at the end, which is why an hour later neither experience
    // nor strength has moved.
    EXPECT_FALSE(g.ui().timerEnabled(timers.training));
    EXPECT_TRUE(g.shown(training.back));
    // The row's caption is rebuilt with the new value as soon as the training ends.
    EXPECT_EQ(g.caption(training.trainStrength),
              "Strength Training" + blanks(19) + "Current Strength: 21" + blanks(29) + "Increase by 1 in 10 min.");

    g.advance(hours(1));
    EXPECT_EQ(s.hero.exp, 700);
    EXPECT_EQ(s.hero.strength, 21);
}

// A member pointer lets a single loop read and compare whichever hero attribute a button is meant
// to train.
struct DrillCase {
    const char* button;
    int32_t Hero::*attribute;
    const char* quote;
};

TEST(Training, EachButtonTrainsItsOwnAttributeWithItsQuote) {
    const DrillCase cases[] = {
        {training.trainStrength, &Hero::strength, "With great strength comes great responsibility!"},
        {training.trainIntelligence, &Hero::intelligence, "I know that I know nothing."},
        {training.trainAgility, &Hero::agility,
         "\"On good days, I like to greet the light when I surpass it\" -Horios the Lightening"},
        {training.trainWisdom, &Hero::wisdom, "\"Nobody is truthfully wise unlesse he has seen the dark\" -Worndart the Old"},
        {training.trainEndurance, &Hero::endurance, "Endurance is the ability to exert oneself for a long period of time."},
        {training.trainCuriosity, &Hero::curiosity,
         "Only if you experience your environment with your feet, ears, and nose, only then you are worthy taking a "
         "short look."},
        {training.trainEmpathy, &Hero::empathy, "And the gods gave curiosity to the humans to make them see."},
        {training.trainOwnAttribute, &Hero::customAttribute, "The very base of your existence is defining youself througout your hole life."},
    };
    // Every trainable attribute, used to confirm that the clicked button raised only its own and
    // left the other seven alone.
    int32_t Hero::*const all[] = {&Hero::strength, &Hero::intelligence, &Hero::agility, &Hero::wisdom,
                                   &Hero::endurance, &Hero::curiosity, &Hero::empathy, &Hero::customAttribute};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TestGame g;
        toTraining(g, 0);  // level 0: every training takes 0 minutes
        State& s = g.state();
        // A line placed in the log beforehand must be gone after the click, because the quote
        // replaces the log's contents rather than adding to it.
        g.ui().add(travel.log, "an earlier line");
        // A full copy taken before the click, so the expected value of each attribute is its old
        // value plus 0 or 1.
        const State old = s;
        g.click(c.button);
        EXPECT_EQ(g.lines(travel.log), std::vector<std::string>{c.quote});
        EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: 0:00");
        g.advance(seconds(1));  // a training of 0 minutes ends on the first tick, without experience
        for (auto a : all) EXPECT_EQ(s.hero.*a, old.hero.*a + (a == c.attribute ? 1 : 0));
        EXPECT_EQ(s.hero.exp, old.hero.exp);
        EXPECT_EQ(s.hero.expNeeded, old.hero.expNeeded);
        // When a training ends, the drill buttons come back.
        EXPECT_TRUE(g.shown(c.button));
    }
}

// One minutes case: an attribute and level pair, with the minutes the capped, truncated attribute
// × level / 6 should produce.
struct MinutesCase {
    const char* name;
    int32_t attribute, level, minutes;
};

TEST(Training, MinutesAreKeptWithinWhatTheCountdownCanHold) {
    // Negative products give 0, and −600 × −6 / 6 gives 600. The cap of 35791394 minutes is the
    // largest whose seconds still fit in 32 bits: 35791394 × 60 = 2147483640, while one more
    // minute gives 2147483700, which is past INT32_MAX.
    const MinutesCase cases[] = {
        {"strength 20 at level 3", 20, 3, 10},
        {"strength 5 at level 1", 5, 1, 0},
        {"truncated", 11, 1, 1},
        {"a negative attribute", -20, 3, 0},
        {"a negative level", 20, -3, 0},
        {"both negative", -600, -6, 600},
        {"the longest training", 35791394 * 6, 1, 35791394},
        {"one minute past it", 35791395 * 6, 1, 35791394},
        {"a product past 32 bits", 1'000'000, 1'000'000, 35791394},
        {"the highest of both", INT32_MAX, INT32_MAX, 35791394},
        {"the lowest attribute at the highest level", INT32_MIN, INT32_MAX, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.putHero();
        g.state().hero.strength = c.attribute;
        g.state().hero.level = c.level;
        g.state().city = 1;
        showHub(g.game());
        g.click(hub.training);
        EXPECT_EQ(g.state().training.minutes[1], c.minutes);
        const std::string& caption = g.caption(training.trainStrength);
        const std::string end = "Increase by 1 in " + std::to_string(c.minutes) + " min.";
        // Only the end of the caption is compared, and std::min keeps substr inside the string
        // even if the caption is shorter than the expected ending.
        EXPECT_EQ(caption.substr(caption.size() - std::min(caption.size(), end.size())), end);
        g.click(training.trainStrength);
        // The expected total is widened to 64 bits before it is multiplied.
        EXPECT_EQ(g.state().countdown.totalSeconds, int64_t{c.minutes} * 60);
        EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: " + std::to_string(c.minutes) + ":00");
        g.advance(seconds(1));
        // A zero-minute training ends on its first tick, so the timer is off and Back is visible.
        // Any other training shows one second less than its full minutes.
        if (c.minutes == 0) {
            EXPECT_FALSE(g.ui().timerEnabled(timers.training));
            EXPECT_TRUE(g.shown(training.back));
        } else {
            EXPECT_EQ(g.caption(travel.timeRemaining), "Time remaining: " + std::to_string(c.minutes - 1) + ":59");
        }
    }
}

TEST(Training, ACountBelowZeroEndsTheClockInsteadOfLockingThePlayerIn) {
    TestGame g;
    toTraining(g);
    State& s = g.state();
    g.click(training.trainIntelligence);
    g.advance(seconds(3));
    s.countdown.totalSeconds = -5;  // as a clock sharing the count could leave it
    // The tick after a negative count ends the training as zero would: the timer stops, the point
    // is added (10 to 11), and Back returns.
    g.advance(seconds(1));
    EXPECT_FALSE(g.ui().timerEnabled(timers.training));
    EXPECT_EQ(s.hero.intelligence, 11);
    EXPECT_TRUE(g.shown(training.back));
    EXPECT_FALSE(g.shown(travel.timeRemaining));
}

TEST(Training, ExperienceAndThresholdStopAtTheEndsWhileTheAttributeWraps) {
    TestGame g;
    toTraining(g, 1);
    State& s = g.state();
    s.hero.exp = INT32_MAX;
    s.hero.expNeeded = INT32_MIN;
    s.hero.customAttribute = INT32_MAX;
    // Leaving and reopening the ground rebuilds the minutes from the new Luck, INT32_MAX at level
    // 1, which the cap turns into 35791394 minutes.
    g.click(training.back);
    g.click(hub.training);  // Luck INT32_MAX at level 1: the longest training
    g.click(training.trainOwnAttribute);
    g.advance(seconds(1));
    // A running tick leaves an experience of INT32_MAX and a threshold of INT32_MIN where they
    // were, instead of letting them wrap.
    EXPECT_EQ(s.hero.exp, INT32_MAX);
    EXPECT_EQ(s.hero.expNeeded, INT32_MIN);
    // Forcing the count to zero lets the next tick end the training without waiting out the whole
    // cap.
    s.countdown.totalSeconds = 0;
    g.advance(seconds(1));
    EXPECT_EQ(s.hero.customAttribute, INT32_MIN);
}

TEST(Training, ItsEndIsToldOnTheGroundWithoutABox) {
    struct Case {
        const char* name;
        const char* button;
        int32_t level;
        int waitSeconds;
        const char* told;
    };
    // Level 3 strength takes 10 minutes, so it ends on tick 601 with +600. Level 2 intelligence is
    // 10 × 2 / 6 = 3 minutes, so it ends on tick 181 with +180. Luck 5 at level 1 is 0 minutes, so
    // it ends on tick 1 with no experience, and its line leaves out the experience part.
    const Case cases[] = {
        {"ten minutes of strength", training.trainStrength, 3, 601, "Training done: Strength is now 21, +600 experience"},
        {"three minutes of intelligence", training.trainIntelligence, 2, 181, "Training done: Intelligence is now 11, +180 experience"},
        {"the player's own attribute in no time", training.trainOwnAttribute, 1, 1, "Training done: Luck is now 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        toTraining(g, c.level);
        g.click(c.button);
        g.advance(seconds(c.waitSeconds - 1));
        EXPECT_FALSE(g.shown(always.notice)) << "not before the end";
        g.advance(seconds(1));
        EXPECT_TRUE(g.shown(always.notice));
        EXPECT_EQ(g.caption(always.notice), c.told);
        // The end is reported only in the notice line, and no message box is raised.
        EXPECT_TRUE(g.messages().empty());
        // Another training hides the ground, and the line with it.
        g.click(training.trainWisdom);
        g.advance(std::chrono::milliseconds(500));
        EXPECT_FALSE(g.shown(always.notice));
    }
}

}  // namespace
}  // namespace mv::test
