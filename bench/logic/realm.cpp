// Headless benchmarks of the game logic: the realm's days, healers and campaigns.
#include "common.h"

namespace mv::test {
namespace {

// A new hero in the first city on the Base screen, taxing a folk of 1000 at
// rate 3, with 100000 wounded units of every type.
void toRealm(TestGame& g) {
    heroInCity(g, 1);
    State& s = g.state();
    s.realm.taxRate = 3;
    s.realm.folk = 1000;
    for (const UnitType& t : kUnitTypes) {
        s.hero.army[t.unit].count = 100000;
        s.hero.army[t.unit].ready = 0;
    }
    g.ui().click(hub.base);
}

// Twenty-four hours of the realm on the virtual clock, every running timer of
// the game firing: 97 incomes, growth, cooling, the healers readying a unit
// of every type every 8 to 11 seconds, the level watcher, the tools' wear
// and the window guard. The counter says how many times faster than real
// time it runs.
void BM_DayOfTheRealm(benchmark::State& st) {
    onVirtualClock(st, 23, toRealm, [&st](TestGame& g) {
        g.advance(std::chrono::hours(24));
        const State& s = g.state();
        // 97 incomes from a folk of 1000 down to 709: 3 x (1000 + 997 + ... + 712).
        if (s.realm.folk != 709 || s.jewels != 249096) st.SkipWithError("the incomes went wrong");
        if (s.hero.army[1].ready != 8640 || s.hero.army[2].ready != 10800 || s.hero.army[3].ready != 7854 || s.hero.army[4].ready != 8640)
            st.SkipWithError("the healers went wrong");
        benchmark::DoNotOptimize(s.realm.castle[1].hostility);
    });
}
BENCHMARK(BM_DayOfTheRealm)->Unit(benchmark::kMillisecond);

// One tick of the healers, the army status list written anew.
void BM_HealerTick(benchmark::State& st) {
    TestGame g(29);
    toRealm(g);
    for (auto _ : st) healersTick(g.game());
    benchmark::DoNotOptimize(g.state().hero.army[1].ready);
}
BENCHMARK(BM_HealerTick);

// A campaign of the hero's army on the virtual clock: castles 1 to 7 attacked
// in turn, each countdown waited out and each battle read to its end, then
// "Return Home"; the realm's timers, the level watcher and the window guard
// fire all the while. The counter says how many times faster than real time
// it runs.
void BM_Campaign(benchmark::State& st) {
    const auto prepare = [](TestGame& g) {
        toRealm(g);
        g.ui().click(base.openDiplomacy);
    };
    const double seconds = onVirtualClock(st, 31, prepare, [&st](TestGame& g) {
        int64_t waited = 0;
        const double command = g.state().leadership.command;
        for (int k = 0; k < 7; ++k) {
            g.ui().click(kCastleAttacks[k]);
            while (!g.ui().shown(battle.returnHome) && waited < 100000) {
                g.advance(std::chrono::seconds(1));
                ++waited;
            }
            g.ui().click(battle.returnHome);
        }
        if (waited >= 100000 || g.state().leadership.command < command + 0.69) st.SkipWithError("a battle did not end");
        benchmark::DoNotOptimize(g.state().jewels);
    });
    st.counters["game_seconds"] = seconds;
}
BENCHMARK(BM_Campaign)->Unit(benchmark::kMillisecond);

// Ordering one attack: the enemy drawn, named and valued, the pools formed.
void BM_AttackOrder(benchmark::State& st) {
    TestGame g(37);
    toRealm(g);
    g.state().hero.army[1].ready = 500;
    g.ui().click(base.openDiplomacy);
    for (auto _ : st) attackCastle1(g.game());
    benchmark::DoNotOptimize(g.state().battle.enemy[1].groupHp);
}
BENCHMARK(BM_AttackOrder);

// One battle step, steps 2 to 11 in turn; the log is cleared before each
// round of ten.
void BM_BattleStep(benchmark::State& st) {
    TestGame g(41);
    toRealm(g);
    State& s = g.state();
    for (const UnitType& t : kUnitTypes) s.hero.army[t.unit].ready = 5000;
    g.ui().click(base.openDiplomacy);
    attackCastle1(g.game());
    int row = 1;
    for (auto _ : st) {
        if (row == 1) g.ui().clear(battle.log);
        s.battle.step = row;
        battleStepTick(g.game());
        row = row == 10 ? 1 : row + 1;
    }
    benchmark::DoNotOptimize(s.battle.enemy[1].groupHp);
}
BENCHMARK(BM_BattleStep);

}  // namespace
}  // namespace mv::test
