// Headless benchmarks of the game logic.
#include <benchmark/benchmark.h>

#include "belongings/belongings.h"
#include "core/savefile.h"
#include "harbor/harbor.h"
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

void generate(TestGame& g) {
    g.ui().click("Neuer");
    g.ui().typeText("Edit1", "Ann");
    for (int i = 0; i < 40; ++i) g.ui().click("Button5");
    g.ui().click("Button19");
    g.ui().click("Button28");
}

void BM_Save(benchmark::State& st) {
    TestGame g;
    generate(g);
    for (auto _ : st) benchmark::DoNotOptimize(SPEICHERN(g.game()));
}
BENCHMARK(BM_Save);

void BM_Load(benchmark::State& st) {
    TestGame g;
    generate(g);
    for (auto _ : st) benchmark::DoNotOptimize(LADEN(g.game()));
}
BENCHMARK(BM_Load);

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

// A two-hour walk on the virtual clock, every timer of the game firing: the
// counter says how many times faster than real time it runs.
void BM_TwoHourWalk(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        TestGame g(11);
        generate(g);
        g.ui().click("Button44");
        g.state().CUR = static_cast<int32_t>(st.range(0));
        g.ui().click("Button46");
        g.ui().typeText("Edit7", "120");
        g.ui().click("Button50");
        st.ResumeTiming();
        g.advance(std::chrono::hours(2));
        benchmark::DoNotOptimize(g.state().EXP);
    }
    st.counters["times_real_time"] = benchmark::Counter(7200.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TwoHourWalk)->Arg(0)->Arg(399)->Unit(benchmark::kMillisecond);

// An eight-hour training on the virtual clock, every running timer of the
// game firing, the level watcher too (the training's experience brings
// levels): strength 96 at level 30 takes 480 minutes.
void BM_EightHourTraining(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        TestGame g(13);
        generate(g);
        g.ui().click("Button44");
        g.state().STADT = 1;
        g.state().STR = 96;
        g.state().LEVEL = 30;
        INIT(g.game());
        g.ui().click("Button49");
        g.ui().click("Button90");
        if (!g.ui().timerEnabled("Timer7")) st.SkipWithError("the training did not start");
        st.ResumeTiming();
        g.advance(std::chrono::hours(8) + std::chrono::seconds(1));
        if (g.ui().timerEnabled("Timer7")) st.SkipWithError("the training did not end");
        benchmark::DoNotOptimize(g.state().EXP);
    }
    st.counters["times_real_time"] = benchmark::Counter(28801.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EightHourTraining)->Unit(benchmark::kMillisecond);

// Eight hours of digging with a drill on the virtual clock in Steamcloud,
// every running timer of the game firing: the digging ticks, the tools'
// wear, the level watcher, whose mining levels open boxes that close at
// once. Eight drills last the whole time; one is still in use at the end.
void BM_EightHourDigging(benchmark::State& st) {
    int32_t level = 0;
    for (auto _ : st) {
        st.PauseTiming();
        TestGame g(19);
        generate(g);
        g.ui().click("Button44");
        g.state().STADT = 4;
        g.state().GOLD = 8 * 1000 + 1;
        INIT(g.game());
        g.ui().click("Button99");
        for (int i = 0; i < 8; ++i) g.ui().click("Button103");
        g.ui().click("Button100");
        if (!g.ui().timerEnabled("Timer8") || g.state().DRILL != 8) st.SkipWithError("digging did not start with eight drills");
        st.ResumeTiming();
        g.advance(std::chrono::hours(8));
        if (g.state().DRILL != 1 || g.clock().messages.empty()) st.SkipWithError("the drills or the levels went wrong");
        level = g.state().MININGLVL;
        benchmark::DoNotOptimize(g.state().IRONORE);
    }
    st.counters["mining_level"] = level;
    st.counters["times_real_time"] = benchmark::Counter(28800.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EightHourDigging)->Unit(benchmark::kMillisecond);

// A level-1 hero's whole fight quest on the virtual clock: "Do Quest",
// "Ready?", a normal attack in every turn until the outcome, "Return".
void startFightQuest(TestGame& g) {
    generate(g);
    g.ui().click("Button44");
    g.state().STADT = 1;
    INIT(g.game());
    g.ui().click("Button47");
    g.state().QUEST1TYPE = "Fight";
    g.state().ENEMY1 = "Raging  Ghoul";
    g.ui().click("Button54");
    g.advance(std::chrono::seconds(121));
    g.ui().click("Button40");
}

void BM_FightQuest(benchmark::State& st) {
    int64_t virtualMs = 0;
    for (auto _ : st) {
        st.PauseTiming();
        TestGame g(13);
        st.ResumeTiming();
        const auto start = g.clock().now();
        startFightQuest(g);
        while (!g.ui().shown("Button57") && (g.clock().now() - start) < std::chrono::hours(2)) {
            if (g.state().TURN == 1 && g.state().ATTACK == 1) g.ui().click("Button34");
            g.advance(std::chrono::seconds(1));
        }
        g.ui().click("Button57");
        virtualMs += (g.clock().now() - start).count();
    }
    st.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightQuest)->Unit(benchmark::kMillisecond);

// One action of the hero and the enemy's answer on the next tick.
void BM_ActionAndAnswer(benchmark::State& st) {
    TestGame g(17);
    startFightQuest(g);
    g.state().CURHP = INT32_MAX;
    g.state().ENEMYHP = INT32_MAX;
    for (auto _ : st) {
        g.ui().click("Button34");
        g.advance(std::chrono::seconds(1));
    }
}
BENCHMARK(BM_ActionAndAnswer);

// Ten potions drunk one after another in a fight quest, each effect running
// to its end on the virtual clock, every running timer of the game firing
// (the fight's clock, the window guard, the level watcher, the potion's two
// timers): the counter says how many times faster than real time it runs.
void BM_TenPotions(benchmark::State& st) {
    int64_t virtualMs = 0;
    for (auto _ : st) {
        st.PauseTiming();
        TestGame g(19);
        startFightQuest(g);
        State& s = g.state();
        s.CURHP = s.ENEMYHP = 1000000000;
        for (int i = 1; i <= 10; ++i) {
            s.POTION[i] = "Potion " + std::to_string(i);
            s.POTIONBONUSHP[i] = 1000 * i;
            s.POTIONBONUSSTR[i] = 2 * i;
            s.POTIONBONUSEMP[i] = i;
        }
        s.INDEX4 = 11;
        const auto effect = std::chrono::milliseconds(potionMilliseconds(s.LEVEL, s.HERBOLOGY));
        const auto start = g.clock().now();
        st.ResumeTiming();
        for (int i = 1; i <= 10; ++i) {
            g.ui().click("Button126");
            g.ui().userSelect("ListBox24", 0);
            g.ui().click("Button130");
            if (s.POTIONACTIVE != 1) st.SkipWithError("a potion was not drunk");
            g.advance(effect);
            if (s.POTIONACTIVE != 0) st.SkipWithError("a potion's effect did not end");
        }
        virtualMs += (g.clock().now() - start).count();
        if (s.INDEX4 != 1 || g.clock().messages.size() != 10) st.SkipWithError("the belt was not drunk empty");
    }
    st.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenPotions)->Unit(benchmark::kMillisecond);

// The package a hero exports with gold, an item and a pet.
std::string exportedPackage() {
    Parcel p;
    p.IMPGOLD = 250;
    p.IMPJEWELS = 40;
    p.IMPITEMNAME = "Blinky Sword of War";
    p.IMPITEMBONUS = 7;
    p.IMPITEMBONUSTYPE = "str";
    p.IMPPETNAME = "Rex";
    p.IMPPETRACE = "Wolf";
    p.IMPPETDAMAGE = 75;
    p.IMPCHECK1 = 3141592;
    p.IMPCHECK2 = 2718281;
    return encodePackage(p);
}

void BM_ReadExportedPackage(benchmark::State& st) {
    const std::string bytes = exportedPackage();
    for (auto _ : st) {
        Parcel p;
        if (!decodePackage(bytes, p).empty()) st.SkipWithError("the package was refused");
        benchmark::DoNotOptimize(p.IMPGOLD);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadExportedPackage);

// A package grown to the given size with tiny records past the 23rd, which
// the reader walks over and ignores: the time grows with the size alone.
void BM_ReadPackageWithTinyRecords(benchmark::State& st) {
    std::string bytes = exportedPackage();
    int32_t count = 23;
    const std::string tiny("\x18\0\0\0\x01\0\0\0x", 9);
    while (bytes.size() + tiny.size() <= static_cast<size_t>(st.range(0))) {
        bytes += tiny;
        ++count;
    }
    for (int b = 0; b < 4; ++b) bytes[static_cast<size_t>(b)] = static_cast<char>((static_cast<uint32_t>(count) >> (8 * b)) & 0xFF);
    for (auto _ : st) {
        Parcel p;
        if (!decodePackage(bytes, p).empty()) st.SkipWithError("the package was refused");
        benchmark::DoNotOptimize(p.IMPGOLD);
    }
    st.counters["records"] = count;
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadPackageWithTinyRecords)->Arg(256 << 10)->Arg(512 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv::test

BENCHMARK_MAIN();
