#include <algorithm>
#include <string>

#include "adventure/adventure.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// One row of the training ground: the attribute, its button, the caption's
// start and its two runs of blanks, the name after "Current " (none: the
// player's own attribute name) and the quote the message list shows.
struct Drill {
    const char* button;
    int32_t Hero::*attribute;
    const char* title;  // none: the player's own attribute name + " Training"
    int blanksBeforeCurrent, blanksBeforeIncrease;
    const char* name;
    const char* quote;
};

// Kept on purpose: the quotes are the game's own, "unlesse", "youself
// througout your hole life" and the empathy quote about curiosity included.
constexpr Drill kDrills[8] = {
    {.button = training.trainStrength,
     .attribute = &Hero::strength,
     .title = "Strength Training",
     .blanksBeforeCurrent = 19,
     .blanksBeforeIncrease = 29,
     .name = "Strength",
     .quote = "With great strength comes great responsibility!"},
    {.button = training.trainIntelligence,
     .attribute = &Hero::intelligence,
     .title = "Intelligence Training",
     .blanksBeforeCurrent = 15,
     .blanksBeforeIncrease = 25,
     .name = "Intelligence",
     .quote = "I know that I know nothing."},
    {.button = training.trainAgility,
     .attribute = &Hero::agility,
     .title = "Agility Training",
     .blanksBeforeCurrent = 20,
     .blanksBeforeIncrease = 30,
     .name = "Agility",
     .quote = "\"On good days, I like to greet the light when I surpass it\" -Horios the Lightening"},
    {.button = training.trainWisdom,
     .attribute = &Hero::wisdom,
     .title = "Wisdom Training",
     .blanksBeforeCurrent = 21,
     .blanksBeforeIncrease = 31,
     .name = "Wisdom",
     .quote = "\"Nobody is truthfully wise unlesse he has seen the dark\" -Worndart the Old"},
    {.button = training.trainEndurance,
     .attribute = &Hero::endurance,
     .title = "Endurance Training",
     .blanksBeforeCurrent = 18,
     .blanksBeforeIncrease = 27,
     .name = "Endurance",
     .quote = "Endurance is the ability to exert oneself for a long period of time."},
    {.button = training.trainCuriosity,
     .attribute = &Hero::curiosity,
     .title = "Curiosity Training",
     .blanksBeforeCurrent = 18,
     .blanksBeforeIncrease = 28,
     .name = "Curiosity",
     .quote = "Only if you experience your environment with your feet, ears, and nose, only then you are worthy taking a "
               "short look."},
    {.button = training.trainEmpathy,
     .attribute = &Hero::empathy,
     .title = "Empathy Training",
     .blanksBeforeCurrent = 20,
     .blanksBeforeIncrease = 30,
     .name = "Empathy",
     .quote = "And the gods gave curiosity to the humans to make them see."},
    {.button = training.trainOwnAttribute,
     .attribute = &Hero::customAttribute,
     .title = nullptr,
     .blanksBeforeCurrent = 20,
     .blanksBeforeIncrease = 23,
     .name = nullptr,
     .quote = "The very base of your existence is defining youself througout your hole life."},
};

// ---- The training ground's rules: they change only the state and say what
// happened.

// What a rule of the training did, for the screen to show.
struct TrainingNews {
    const char* quote = nullptr;  // a training began: its quote for the log
    bool time = false;            // the countdown moved
    bool over = false;            // the training ended: the ground shows again
    std::string told{};           // what the end tells, when an attribute rose
};

// The minutes each attribute's next point takes at the hero's level.
void priceDrills(State& s) {
    for (int i = 1; i <= 8; ++i) s.training.minutes[i] = trainingMinutes(s.hero.*kDrills[i - 1].attribute, s.hero.level);
}

// Drill i's training begins: the countdown holds its minutes.
TrainingNews begin(State& s, int i) {
    s.training.attribute = i;
    s.countdown.minutes = s.training.minutes[i];
    s.countdown.totalSeconds = s.countdown.minutes * 60;  // at most kLongestTraining minutes: the seconds fit
    s.countdown.seconds = 0;
    return {.quote = kDrills[i - 1].quote, .time = true};
}

// One second of the training, or its end.
TrainingNews countSecond(State& s) {
    TrainingNews news;
    if (s.countdown.totalSeconds > 0) {
        s.countdown.totalSeconds -= 1;
        // Kept on purpose: a second of training raises the experience and
        // lowers the threshold, two points nearer the next level, where a
        // journey's second only raises the experience. Experience stops at
        // the top like every payment; the threshold stops at the bottom.
        s.hero.exp = w32::addCapped(s.hero.exp, 1);
        s.hero.expNeeded = w32::addCapped(s.hero.expNeeded, -1);
        if (s.countdown.seconds == 0) {
            s.countdown.seconds = 59;
            s.countdown.minutes = w32::sub(s.countdown.minutes, 1);
        } else {
            s.countdown.seconds -= 1;
        }
        news.time = true;
        return news;
    }
    // Any count at or below zero ends the training: the screen offers no
    // other way out of it.
    news.over = true;
    if (s.training.attribute >= 1 && s.training.attribute <= 8) {
        const Drill& d = kDrills[s.training.attribute - 1];
        int32_t& attribute = s.hero.*d.attribute;
        attribute = w32::add(attribute, 1);
        const int64_t earned = int64_t{s.training.minutes[s.training.attribute]} * 60;
        news.told = "Training done: " + (d.name ? std::string(d.name) : s.hero.customAttributeName.str()) + " is now " +
                    std::to_string(attribute) + (earned > 0 ? ", +" + std::to_string(earned) + " experience" : std::string());
    }
    return news;
}

// ---- The training ground's screen: it shows the state and what the rules said.

// A training's countdown stands on the travel screen's time remaining and
// log, which it shows and hides on purpose without the rest of that screen.
void showCountdown(Game& g, bool shown) { showAll(g, {travel.timeRemaining, travel.log}, shown); }

void writeTime(Game& g) {
    g.ui.setCaption(travel.timeRemaining, CountdownCaption("Time remaining: ", g.st.countdown.minutes, g.st.countdown.seconds));
}

std::string caption(const State& s, int i) {
    const Drill& d = kDrills[i - 1];
    const std::string title = d.title ? std::string(d.title) : s.hero.customAttributeName + " Training";
    const std::string name = d.name ? std::string(d.name) : s.hero.customAttributeName.str();
    return title + std::string(static_cast<size_t>(d.blanksBeforeCurrent), ' ') + "Current " + name + ": " +
           std::to_string(s.hero.*d.attribute) + std::string(static_cast<size_t>(d.blanksBeforeIncrease), ' ') +
           "Increase by 1 in " + std::to_string(s.training.minutes[i]) + " min.";
}

template <int I>
void drillClick(Game& g) { startTraining(g, I); }

}  // namespace

// Kept on purpose: attribute times level below 6 trains in 0 minutes; the
// point then comes one second after the click, with no experience.
int32_t trainingMinutes(int32_t attribute, int32_t level) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{attribute} * level / 6, 0, kLongestTraining));
}

void showTraining(Game& g) {
    State& s = g.st;
    hideHub(g);
    priceDrills(s);
    showScreen(g, trainingScreen());
    for (int i = 1; i <= 8; ++i) g.ui.setCaption(kDrills[i - 1].button, caption(s, i));
}

void hideTraining(Game& g) {
    hideScreen(g, trainingScreen());
}

void startTraining(Game& g, int i) {
    g.ui.timerOn(timers.training);
    const TrainingNews news = begin(g.st, i);
    g.ui.clear(travel.log);
    showCountdown(g, true);
    g.ui.add(travel.log, news.quote);
    if (news.time) writeTime(g);
    hideTraining(g);
}

void openTraining(Game& g) { showTraining(g); }

void backFromTraining(Game& g) {
    hideTraining(g);
    g.wiring.showHub(g);
}

void trainingTick(Game& g) {
    const TrainingNews news = countSecond(g.st);
    if (news.time) writeTime(g);
    if (!news.over) return;
    g.ui.timerOff(timers.training);
    showCountdown(g, false);
    showTraining(g);
    if (!news.told.empty()) tell(g, news.told, training.back);
}

std::span<const HandlerEntry> trainingHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.training, Click, openTraining),
        {training.trainStrength, Event::Click, "trainStrength", drillClick<1>},
        {training.trainIntelligence, Event::Click, "trainIntelligence", drillClick<2>},
        {training.trainAgility, Event::Click, "trainAgility", drillClick<3>},
        {training.trainWisdom, Event::Click, "trainWisdom", drillClick<4>},
        {training.trainEndurance, Event::Click, "trainEndurance", drillClick<5>},
        {training.trainCuriosity, Event::Click, "trainCuriosity", drillClick<6>},
        {training.trainEmpathy, Event::Click, "trainEmpathy", drillClick<7>},
        {training.trainOwnAttribute, Event::Click, "trainOwnAttribute", drillClick<8>},
        MV_HANDLER(training.back, Click, backFromTraining),
        MV_HANDLER(timers.training, Timer, trainingTick),
    };
    return kTable;
}

}  // namespace mv
