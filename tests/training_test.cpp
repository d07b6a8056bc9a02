#include "adventure/adventure.h"
#include "harness.h"

namespace mv::test {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

const char* const kDrillButtons[8] = {"Button90", "Button91", "Button92", "Button93",
                                      "Button94", "Button95", "Button96", "Button97"};

// A hero (strength 20, intelligence 10, agility 15, wisdom 12, curiosity 8,
// empathy 8, endurance 14, "Luck" 5) on the training ground of Horizonia.
void toTraining(TestGame& g, int32_t level = 3) {
    g.putHero();
    g.state().LEVEL = level;
    g.state().STADT = 1;
    INIT(g.game());
    g.click("Button49");
}

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

struct CaptionCase {
    const char* button;
    std::string caption;
};

TEST(TrainingGround, OffersEachAttributeWithItsMinutesInOneLine) {
    TestGame g;
    toTraining(g);
    const CaptionCase cases[] = {
        {"Button90", "Strength Training" + blanks(19) + "Current Strength: 20" + blanks(29) + "Increase by 1 in 10 min."},
        {"Button91", "Intelligence Training" + blanks(15) + "Current Intelligence: 10" + blanks(25) +
                         "Increase by 1 in 5 min."},
        {"Button92", "Agility Training" + blanks(20) + "Current Agility: 15" + blanks(30) + "Increase by 1 in 7 min."},
        {"Button93", "Wisdom Training" + blanks(21) + "Current Wisdom: 12" + blanks(31) + "Increase by 1 in 6 min."},
        {"Button94", "Endurance Training" + blanks(18) + "Current Endurance: 14" + blanks(27) +
                         "Increase by 1 in 7 min."},
        {"Button95", "Curiosity Training" + blanks(18) + "Current Curiosity: 8" + blanks(28) +
                         "Increase by 1 in 4 min."},
        {"Button96", "Empathy Training" + blanks(20) + "Current Empathy: 8" + blanks(30) + "Increase by 1 in 4 min."},
        {"Button97", "Luck Training" + blanks(20) + "Current Luck: 5" + blanks(23) + "Increase by 1 in 2 min."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(g.shown(c.button));
        EXPECT_EQ(g.caption(c.button), c.caption);
    }
    EXPECT_EQ(g.state().TRAININGTIME[1], 10);
    EXPECT_EQ(g.state().TRAININGTIME[8], 2);
    EXPECT_TRUE(g.shown("Button98"));
    for (auto* n : {"Panel21", "ListBox1", "ListBox4", "Button46", "Button48", "Button49", "Button154", "Button156"})
        EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_FALSE(g.shown("Panel3"));
}

TEST(TrainingGround, TheLastRowCarriesThePlayersOwnAttributeName) {
    TestGame g;
    g.putHero();
    g.state().OWNAT = "Stubbornness";
    g.state().TEMP = 12;
    g.state().STADT = 1;
    INIT(g.game());
    g.click("Button49");
    EXPECT_EQ(g.caption("Button97"),
              "Stubbornness Training" + blanks(20) + "Current Stubbornness: 12" + blanks(23) + "Increase by 1 in 2 min.");
}

TEST(TrainingGround, BackLeadsToTheHub) {
    TestGame g;
    toTraining(g);
    g.click("Button98");
    for (auto* b : kDrillButtons) EXPECT_FALSE(g.shown(b)) << b;
    EXPECT_FALSE(g.shown("Button98"));
    for (auto* n : {"Panel21", "ListBox1", "Button46", "Button48", "Button49"}) EXPECT_TRUE(g.shown(n)) << n;
}

TEST(Training, CountsDownGivesExperienceAndThenThePoint) {
    TestGame g;
    toTraining(g);
    State& s = g.state();
    s.EXP = 100;
    s.EXPNEED = 900;
    g.click("Button90");  // strength 20 at level 3: 10 minutes
    EXPECT_EQ(g.caption("Panel3"), "Time remaining: 10:00");
    EXPECT_TRUE(g.shown("Panel3"));
    EXPECT_EQ(g.lines("ListBox5"), std::vector<std::string>{"With great strength comes great responsibility!"});
    EXPECT_TRUE(g.shown("ListBox5"));
    for (auto* b : kDrillButtons) EXPECT_FALSE(g.shown(b)) << b;
    EXPECT_FALSE(g.shown("Button98")) << "a training cannot be left";

    g.advance(seconds(1));
    EXPECT_EQ(g.caption("Panel3"), "Time remaining: 9:59");
    EXPECT_EQ(s.EXP, 101);
    EXPECT_EQ(s.EXPNEED, 899);
    g.advance(seconds(59));
    EXPECT_EQ(g.caption("Panel3"), "Time remaining: 9:00");
    g.advance(seconds(540));
    EXPECT_EQ(g.caption("Panel3"), "Time remaining: 0:00");
    EXPECT_EQ(s.STR, 20);
    EXPECT_FALSE(g.shown("Button90"));

    g.advance(seconds(1));  // the 601st tick
    EXPECT_EQ(s.STR, 21);
    EXPECT_EQ(s.EXP, 700);
    EXPECT_EQ(s.EXPNEED, 300);
    EXPECT_EQ(s.LEVEL, 3) << "levels rise only in the level watcher";
    EXPECT_FALSE(g.shown("Panel3"));
    EXPECT_FALSE(g.shown("ListBox5"));
    EXPECT_FALSE(g.ui().timerEnabled("Timer7"));
    EXPECT_TRUE(g.shown("Button98"));
    EXPECT_EQ(g.caption("Button90"),
              "Strength Training" + blanks(19) + "Current Strength: 21" + blanks(29) + "Increase by 1 in 10 min.");

    g.advance(hours(1));
    EXPECT_EQ(s.EXP, 700);
    EXPECT_EQ(s.STR, 21);
}

struct DrillCase {
    const char* button;
    int32_t State::*attribute;
    const char* quote;
};

TEST(Training, EachButtonTrainsItsOwnAttributeWithItsQuote) {
    const DrillCase cases[] = {
        {"Button90", &State::STR, "With great strength comes great responsibility!"},
        {"Button91", &State::INT, "I know that I know nothing."},
        {"Button92", &State::AGI,
         "\"On good days, I like to greet the light when I surpass it\" -Horios the Lightening"},
        {"Button93", &State::WIS, "\"Nobody is truthfully wise unlesse he has seen the dark\" -Worndart the Old"},
        {"Button94", &State::ENDU, "Endurance is the ability to exert oneself for a long period of time."},
        {"Button95", &State::CUR,
         "Only if you experience your environment with your feet, ears, and nose, only then you are worthy taking a "
         "short look."},
        {"Button96", &State::EMP, "And the gods gave curiosity to the humans to make them see."},
        {"Button97", &State::TEMP, "The very base of your existence is defining youself througout your hole life."},
    };
    int32_t State::*const all[] = {&State::STR, &State::INT, &State::AGI, &State::WIS,
                                   &State::ENDU, &State::CUR, &State::EMP, &State::TEMP};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TestGame g;
        toTraining(g, 0);  // level 0: every training takes 0 minutes
        State& s = g.state();
        g.ui().add("ListBox5", "an earlier line");
        const State old = s;
        g.click(c.button);
        EXPECT_EQ(g.lines("ListBox5"), std::vector<std::string>{c.quote});
        EXPECT_EQ(g.caption("Panel3"), "Time remaining: 0:00");
        g.advance(seconds(1));  // a training of 0 minutes ends on the first tick, without experience
        for (auto a : all) EXPECT_EQ(s.*a, old.*a + (a == c.attribute ? 1 : 0));
        EXPECT_EQ(s.EXP, old.EXP);
        EXPECT_EQ(s.EXPNEED, old.EXPNEED);
        EXPECT_TRUE(g.shown(c.button));
    }
}

struct MinutesCase {
    const char* name;
    int32_t attribute, level, minutes;
};

TEST(Training, MinutesAreKeptWithinWhatTheCountdownCanHold) {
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
        g.state().STR = c.attribute;
        g.state().LEVEL = c.level;
        g.state().STADT = 1;
        INIT(g.game());
        g.click("Button49");
        EXPECT_EQ(g.state().TRAININGTIME[1], c.minutes);
        const std::string& caption = g.caption("Button90");
        const std::string end = "Increase by 1 in " + std::to_string(c.minutes) + " min.";
        EXPECT_EQ(caption.substr(caption.size() - std::min(caption.size(), end.size())), end);
        g.click("Button90");
        EXPECT_EQ(g.state().SEKTRAVEL, int64_t{c.minutes} * 60);
        EXPECT_EQ(g.caption("Panel3"), "Time remaining: " + std::to_string(c.minutes) + ":00");
        g.advance(seconds(1));
        if (c.minutes == 0) {
            EXPECT_FALSE(g.ui().timerEnabled("Timer7"));
            EXPECT_TRUE(g.shown("Button98"));
        } else {
            EXPECT_EQ(g.caption("Panel3"), "Time remaining: " + std::to_string(c.minutes - 1) + ":59");
        }
    }
}

TEST(Training, ACountBelowZeroEndsTheClockInsteadOfLockingThePlayerIn) {
    TestGame g;
    toTraining(g);
    State& s = g.state();
    g.click("Button91");
    g.advance(seconds(3));
    s.SEKTRAVEL = -5;  // as a clock sharing the count could leave it
    g.advance(seconds(1));
    EXPECT_FALSE(g.ui().timerEnabled("Timer7"));
    EXPECT_EQ(s.INT, 11);
    EXPECT_TRUE(g.shown("Button98"));
    EXPECT_FALSE(g.shown("Panel3"));
}

TEST(Training, ExperienceAndThresholdStopAtTheEndsWhileTheAttributeWraps) {
    TestGame g;
    toTraining(g, 1);
    State& s = g.state();
    s.EXP = INT32_MAX;
    s.EXPNEED = INT32_MIN;
    s.TEMP = INT32_MAX;
    g.click("Button98");
    g.click("Button49");  // Luck INT32_MAX at level 1: the longest training
    g.click("Button97");
    g.advance(seconds(1));
    EXPECT_EQ(s.EXP, INT32_MAX);
    EXPECT_EQ(s.EXPNEED, INT32_MIN);
    s.SEKTRAVEL = 0;
    g.advance(seconds(1));
    EXPECT_EQ(s.TEMP, INT32_MIN);
}

}  // namespace
}  // namespace mv::test
