// Drives the game as a player does, on the headless window: click a control
// by name, type, select, advance the clock, read what the screen shows.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/facilities.h"
#include "core/session.h"
#include "everywhere.h"
#include "window/headless.h"
#include "draws.h"

namespace mv::test {

// A seeded generator whose next draws a test can script; a scripted draw
// must fit the range asked for, and where it names its range (tests/draws.h),
// come at a draw of that range.
class ScriptedRandom : public FixedRandom {
public:
    using FixedRandom::FixedRandom;
    // The draws of game events, named (tests/draws.h).
    void script(std::initializer_list<Draws> events) {
        for (const Draws& e : events) script(e);
    }
    void script(const Draws& events) { queue_.insert(queue_.end(), events.list.begin(), events.list.end()); }
    // Bare numbers, for the few tests that check the order and ranges of the
    // draws themselves and say so; every other test names its draws.
    void scriptBare(std::initializer_list<int32_t> draws) {
        for (int32_t v : draws) queue_.push_back({v, 0, "a bare draw"});
    }
    int32_t random(int32_t n) override {
        ++draws;
        ranges.push_back(n);
        if (queue_.empty()) return FixedRandom::random(n);
        const Draw d = next(n);
        EXPECT_TRUE(d.value >= 0 && (d.value < n || (n <= 0 && d.value == 0)))
            << "scripted draw " << d.value << " (" << d.what << ") for random(" << n << ")";
        return d.value;
    }
    int64_t random64(int64_t n) override {
        if (n <= INT32_MAX) return random(n < INT32_MIN ? 0 : static_cast<int32_t>(n));
        ++draws;
        wideRanges.push_back(n);
        if (queue_.empty()) return FixedRandom::random64(n);
        const Draw d = next(n);
        EXPECT_TRUE(d.value >= 0) << "scripted draw " << d.value << " (" << d.what << ") for random(" << n << ")";
        return d.value;
    }
    bool scriptDone() const { return queue_.empty(); }
    std::vector<int64_t> wideRanges;  // the n of every draw past 32 bits
    int draws = 0;
    std::vector<int32_t> ranges;  // the n of every draw, in order

private:
    // The next scripted draw, which must be meant for a draw of range n.
    Draw next(int64_t n) {
        Draw d = queue_.front();
        queue_.pop_front();
        EXPECT_TRUE(d.range == 0 || d.range == n)
            << "scripted draw \"" << d.what << "\" is meant for random(" << d.range << ") but came at random(" << n
            << ")";
        return d;
    }
    std::deque<Draw> queue_;
};

// The hub's button of each facility, which every facility hides.
inline const std::vector<const char*> kHubButtons = [] {
    std::vector<const char*> all;
    for (const Facility& f : facilities()) all.push_back(f.hubButton.name);
    return all;
}();

// The folder the files in memory stand for, as a player's would be named.
inline constexpr const char* kPlayerFolder = "/home/ann/.local/share/moravelle";

class TestGame {
public:
    explicit TestGame(uint64_t seed = 1) : rng_(seed), session_(rng_, sound_, files_), clock_(session_.ui) {
        files_.folder = kPlayerFolder;
        session_.start();
    }
    // A game on other files, the real disk's for one; files() is then unused.
    explicit TestGame(Files& files, uint64_t seed = 1) : rng_(seed), session_(rng_, sound_, files), clock_(session_.ui) {
        session_.start();
    }

    State& state() { return session_.game.st; }
    Game& game() { return session_.game; }
    Window& ui() { return session_.ui; }
    HeadlessWindow& clock() { return clock_; }
    SilentSound& sound() { return sound_; }
    ScriptedRandom& rng() { return rng_; }
    MemoryFiles& files() { return files_; }

    // A click on a control the player cannot see fails the test.
    void click(const std::string& name) {
        ASSERT_TRUE(ui().shown(name)) << name << " is not shown";
        ASSERT_TRUE(ui().click(name)) << name << " has no click handler";
    }
    void type(const std::string& edit, const std::string& text) { ui().typeText(edit, text); }
    void select(const std::string& list, int index) { ui().userSelect(list, index); }
    void advance(std::chrono::milliseconds d) { clock_.advance(d); }
    bool runUntil(std::chrono::milliseconds limit, const std::function<bool()>& done,
                  std::chrono::milliseconds step = std::chrono::milliseconds(100)) {
        for (auto t = std::chrono::milliseconds(0); t < limit; t += step) {
            if (done()) return true;
            advance(step);
        }
        return done();
    }

    const std::string& caption(const std::string& name) { return ui().caption(name); }
    const std::vector<std::string>& lines(const std::string& name) { return ui().lines(name); }
    bool shown(const std::string& name) { return ui().shown(name); }
    const std::vector<std::string>& messages() { return clock_.messages; }

    // The answers the player gives to the next questions, by caption
    // ("Escape" for the key); without one a question takes its first answer.
    void answer(std::initializer_list<const char*> answers) {
        for (const char* a : answers) clock_.scriptedAnswers.emplace_back(a);
    }
    const std::vector<HeadlessWindow::Question>& questions() { return clock_.questions; }
    void escape() { ui().escapePressed(); }
    // The player closes the window; returns whether it closes.
    bool close() { return ui().closeRequested(); }

    // A hero as a generated character would hold it, for tests that need
    // one before the character design exists.
    void putHero(const char* style = "Sword") {
        State& s = state();
        s.hero.firstName = "Ann";
        s.hero.lastName = "Lee";
        s.hero.race = "Elf";
        s.hero.background = "'A mysterious wanderer...'";
        s.hero.clothing = "Light Talar";
        s.hero.fightingStyle = style;
        s.hero.weapon = "Basic Sword";
        s.hero.customAttributeName = "Luck";
        s.hero.strength = 20; s.hero.intelligence = 10; s.hero.agility = 15; s.hero.wisdom = 12; s.hero.curiosity = 8; s.hero.empathy = 8; s.hero.endurance = 14; s.hero.customAttribute = 5;
        s.hero.level = 1; s.hero.exp = 0; s.hero.expNeeded = 900;
        for (int i = 1; i <= 9; ++i) s.hero.bag.item[i] = kEmptySlot;
        s.hero.bag.item[10] = " ";
        s.hero.bag.nextSlot = 1;
    }

    // The design screen filled in whole, so that "Generate Character" asks
    // nothing about it: the points left go to endurance, and a style and a
    // named first skill of a type are chosen where none is.
    void completeDesign() {
        while (state().pointsLeft > 0) click(design.endurancePlus);
        if (state().hero.fightingStyle.str().empty()) click(design.styleSword);
        if (state().hero.skills.kind[1].str().empty()) click(design.physicalSkill);
        if (ui().text(design.firstSkillName).empty()) type(design.firstSkillName, "Firebolt");
    }

    // A hero generated with the design screen's choices as they stand, brought
    // into the world at this city's hub; `arrange` sets what a test needs
    // before the hub is shown. The clock has not moved yet.
    void enterWorld(int32_t city, const std::function<void(State&)>& arrange = {}) {
        click(menu.newGame);
        click(design.generateCharacter);
        click(story.enterWorld);
        state().city = city;
        if (arrange) arrange(state());
        game().wiring.showHub(game());
    }

    // From the hub: the quest board's three offers drawn as fight quests
    // against "Raging  Ghoul" of 2 minutes each, the first taken and its time
    // waited out. "Ready?" is not pressed yet. The rewards and the enemy are
    // the seed's.
    void takeFightQuest() {
        rng().script(threeGhoulFights());
        click(hub.quests);
        click(quests.doQuest1);
        advance(std::chrono::seconds(121));
    }

    // Known names for the four unit types of the army.
    static void nameUnits(State& s) {
        s.hero.army[1].name = "Armed Axemen";
        s.hero.army[2].name = "Elvish Bowmen";
        s.hero.army[3].name = "Armed Knights";
        s.hero.army[4].name = "Fire Dragons";
    }

private:
    ScriptedRandom rng_;
    SilentSound sound_;
    MemoryFiles files_;
    Session session_;
    HeadlessWindow clock_;
};

// The ends of the game's 32-bit numbers.
inline constexpr int32_t kTop = INT32_MAX;
inline constexpr int32_t kBottom = INT32_MIN;
// Steamcloud, the fourth city: a shop, a mine, a forge and an alchemist.
inline constexpr int kSteamcloud = 4;

// Lines of a list followed by more lines.
inline std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The names in the herb bag, slot by slot.
inline std::vector<std::string> bagNames(const State& s) {
    std::vector<std::string> v;
    for (int i = 1; i <= 10; ++i) v.push_back(s.herbs.bag[i].str());
    return v;
}

}  // namespace mv::test
