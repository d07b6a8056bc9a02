// Headless benchmarks of the game logic: walks, training and the dungeon.
#include "common.h"

namespace mv::test {
namespace {

// A two-hour walk on the virtual clock, every timer of the game firing: the
// counter says how many times faster than real time it runs.
void BM_TwoHourWalk(benchmark::State& st) {
    onVirtualClock(
        st, 11,
        [&st](TestGame& g) {
            generate(g);
            g.ui().click(story.enterWorld);
            g.state().hero.curiosity = static_cast<int32_t>(st.range(0));
            g.ui().click(hub.travel);
            g.ui().typeText(travel.minutes, "120");
            g.ui().click(travel.startWalk);
        },
        [](TestGame& g) {
            g.advance(std::chrono::hours(2));
            benchmark::DoNotOptimize(g.state().hero.exp);
        });
}
BENCHMARK(BM_TwoHourWalk)->Arg(0)->Arg(399)->Unit(benchmark::kMillisecond);

// An eight-hour training on the virtual clock, every running timer of the
// game firing, the level watcher too (the training's experience brings
// levels): strength 96 at level 30 takes 480 minutes.
void BM_EightHourTraining(benchmark::State& st) {
    onVirtualClock(
        st, 13,
        [&st](TestGame& g) {
            heroInCity(g, 1, [](State& s) {
                s.hero.strength = 96;
                s.hero.level = 30;
            });
            g.ui().click(hub.training);
            g.ui().click(training.trainStrength);
            if (!g.ui().timerEnabled(timers.training)) st.SkipWithError("the training did not start");
        },
        [&st](TestGame& g) {
            g.advance(std::chrono::hours(8) + std::chrono::seconds(1));
            if (g.ui().timerEnabled(timers.training)) st.SkipWithError("the training did not end");
            benchmark::DoNotOptimize(g.state().hero.exp);
        });
}
BENCHMARK(BM_EightHourTraining)->Unit(benchmark::kMillisecond);

// A strong hero in Steamcloud, on the city screen: his dragon's bite is not
// counted in the bosses' values.
void toTheCity(TestGame& g) {
    heroInCity(g, 4, [](State& s) { s.hero.level = 10; });
    State& s = g.state();
    s.hero.maxHp = 100000;
    s.hasPet = true;
    s.hero.petName = "Ember";
    s.hero.petDamage = 15000;
    g.ui().click(hub.city);
}

// A whole visit of the dungeon on the virtual clock, every running timer of
// the game firing: the hero strikes on each of his turns, goes on to layer
// 10, returns and goes back to the city. The counter says how many times
// faster than real time it runs.
void BM_DungeonVisit(benchmark::State& st) {
    const double seconds = onVirtualClock(st, 23, toTheCity, [&st](TestGame& g) {
        g.ui().click(city.toDungeon);
        g.ui().click(city.enterDungeon);
        int ticks = 0;
        while (!g.ui().shown(combat.returnFromDungeon) && ticks < 100000) {
            if (g.ui().shown(combat.nextDungeonLayer)) {
                g.ui().click(combat.nextDungeonLayer);
            } else if (g.state().fight.turn == 1 && g.state().fight.mayAct) {
                g.ui().click(combat.heroAttack);
            } else {
                g.advance(std::chrono::seconds(1));
                ++ticks;
            }
        }
        g.ui().click(combat.returnFromDungeon);
        g.ui().click(city.backFromDungeon);
        if (!g.state().fight.won || g.state().dungeon.layer != 10) {
            std::fprintf(stderr, "layer %d, hit points %d, ticks %d\n", int(g.state().dungeon.layer), int(g.state().hero.currentHp), ticks);
            st.SkipWithError("the visit did not clear the dungeon");
        }
        benchmark::DoNotOptimize(g.state().jewels);
    });
    st.counters["virtual_s_per_visit"] = seconds;
}
BENCHMARK(BM_DungeonVisit)->Unit(benchmark::kMillisecond);

// One boss generated: its name drawn from the word tables, and its description.
void BM_GenerateDungeon(benchmark::State& st) {
    TestGame g(29);
    toTheCity(g);
    g.ui().click(city.toDungeon);
    g.ui().click(city.enterDungeon);
    for (auto _ : st) {
        generateDungeonBoss(g.game());
        benchmark::DoNotOptimize(g.state().enemy.hp);
    }
}
BENCHMARK(BM_GenerateDungeon);

}  // namespace
}  // namespace mv::test
