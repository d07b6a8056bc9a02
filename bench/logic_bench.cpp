// Headless benchmarks of the game logic.
#include <benchmark/benchmark.h>

#include "harness.h"

namespace mv::test {
namespace {

void BM_INIT(benchmark::State& st) {
    TestGame g;
    g.putHero("Sword");
    g.state().STADT = 7;
    for (auto _ : st) {
        INIT(g.game());
        benchmark::DoNotOptimize(g.state().HP);
    }
}
BENCHMARK(BM_INIT);

void BM_StartUpHeadless(benchmark::State& st) {
    for (auto _ : st) {
        TestGame g;
        benchmark::DoNotOptimize(g.state().CITYNAME[20]);
    }
}
BENCHMARK(BM_StartUpHeadless);

}  // namespace
}  // namespace mv::test

BENCHMARK_MAIN();
