// Headless benchmarks of the game logic: what the benchmarks of every part of
// the game share.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "combat/combat.h"
#include "core/savefile.h"
#include "crafting/crafting.h"
#include "harbor/harbor.h"
#include "harness.h"
#include "realm/realm.h"

namespace mv::test {

inline void generate(TestGame& g) {
    g.ui().click(menu.newGame);
    g.ui().typeText(design.firstName, "Ann");
    for (int i = 0; i < 40; ++i) g.ui().click(design.strengthPlus);
    g.ui().click(design.styleSword);
    g.ui().click(design.generateCharacter);
}

// A generated hero brought into the world at this city's hub; `arrange` sets
// what a benchmark needs before the hub is shown.
inline void heroInCity(TestGame& g, int32_t city, const std::function<void(State&)>& arrange = {}) {
    generate(g);
    g.ui().click(story.enterWorld);
    g.state().city = city;
    if (arrange) arrange(g.state());
    showHub(g.game());
}

// Plays `play` once per iteration on a fresh game with this seed, set up by
// `prepare` outside the timing, and counts how many times faster than real
// time the game's clock ran through it. Returns the game's seconds of the
// last iteration.
template <class Prepare, class Play>
inline double onVirtualClock(benchmark::State& st, uint64_t seed, Prepare&& prepare, Play&& play) {
    int64_t virtualMs = 0, lastMs = 0;
    for (auto _ : st) {
        st.PauseTiming();
        auto game = std::make_unique<TestGame>(seed);
        TestGame& g = *game;
        prepare(g);
        st.ResumeTiming();
        const auto start = g.clock().now();
        play(g);
        lastMs = (g.clock().now() - start).count();
        virtualMs += lastMs;
        // The game goes outside the timing: freeing it measures the
        // allocator, not the play.
        st.PauseTiming();
        game.reset();
        st.ResumeTiming();
    }
    st.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
    return static_cast<double>(lastMs) / 1000.0;
}

// From the hub of a city: the first quest made a fight, its two minutes
// run, "Ready?".
inline void fightFirstQuest(TestGame& g) {
    g.ui().click(hub.quests);
    g.state().quests.offer[1].kind = "Fight";
    g.state().quests.offer[1].enemy = "Raging  Ghoul";
    g.ui().click(quests.doQuest1);
    g.advance(std::chrono::seconds(121));
    g.ui().click(combat.ready);
}

inline void startFightQuest(TestGame& g) {
    heroInCity(g, 1);
    fightFirstQuest(g);
}

// Drinks the belt's first potion in the fight and lets its effect run out.
inline void drinkFirstPotion(benchmark::State& st, TestGame& g) {
    const State& s = g.state();
    g.ui().click(combat.heroPotions);
    g.ui().userSelect(combat.beltPotions, 0);
    g.ui().click(combat.drinkSelectedPotion);
    if (s.hero.potionEffect.active != EffectState::Active) st.SkipWithError("a potion was not drunk");
    g.advance(std::chrono::milliseconds(potionMilliseconds(s.hero.level, s.herbs.level)));
    if (s.hero.potionEffect.active != EffectState::None) st.SkipWithError("a potion's effect did not end");
}

}  // namespace mv::test
