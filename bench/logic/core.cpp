// Headless benchmarks of the game logic: start-up, the hub, saving and loading.
#include "common.h"

namespace mv::test {
namespace {

void BM_ShowHub(benchmark::State& st) {
    TestGame g;
    g.putHero("Sword");
    g.state().city = 7;
    for (auto _ : st) {
        showHub(g.game());
        benchmark::DoNotOptimize(g.state().hero.maxHp);
    }
}
BENCHMARK(BM_ShowHub);

void BM_StartUpHeadless(benchmark::State& st) {
    for (auto _ : st) {
        TestGame g;
        benchmark::DoNotOptimize(g.game().map.name(20));
    }
}
BENCHMARK(BM_StartUpHeadless);

void BM_Save(benchmark::State& st) {
    TestGame g;
    generate(g);
    for (auto _ : st) benchmark::DoNotOptimize(saveHero(g.game()));
}
BENCHMARK(BM_Save);

void BM_Load(benchmark::State& st) {
    TestGame g;
    generate(g);
    for (auto _ : st) benchmark::DoNotOptimize(loadSavedHero(g.game()));
}
BENCHMARK(BM_Load);

// The save file's bytes alone, written and read, without the files.
void BM_EncodeSave(benchmark::State& st) {
    TestGame g;
    generate(g);
    for (auto _ : st) benchmark::DoNotOptimize(encodeSave(g.state()));
}
BENCHMARK(BM_EncodeSave);

void BM_DecodeSave(benchmark::State& st) {
    TestGame g;
    generate(g);
    const std::string bytes = encodeSave(g.state());
    State into = g.state();
    for (auto _ : st) benchmark::DoNotOptimize(decodeSave(bytes, into));
}
BENCHMARK(BM_DecodeSave);

// The same on the real disk, with the flush to disk a save makes.
void BM_SaveToDisk(benchmark::State& st) {
    TestGame g;
    generate(g);
    DiskFiles disk;
    const std::string file = "/tmp/moravelle-bench.char";
    for (auto _ : st) benchmark::DoNotOptimize(disk.writeAtomic(file, encodeSave(g.state())));
    disk.remove(file);
}
BENCHMARK(BM_SaveToDisk);

}  // namespace
}  // namespace mv::test
