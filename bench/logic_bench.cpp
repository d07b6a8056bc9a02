// Headless benchmarks of the game logic.
#include <benchmark/benchmark.h>

#include "belongings/belongings.h"
#include "combat/combat.h"
#include "core/savefile.h"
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

// The hotseat duel. Both players' files hold a generated hero with a potion
// of strength in the first slot of his belt.
void putDuelFiles(TestGame& g) {
    TestGame maker(29);
    generate(maker);
    auto hero = [&](const char* name) {
        State s;
        decodeSave(maker.files().files.at(kSaveFile), s);
        s.NAME1 = name;
        s.POTION[1] = "Strength Potion";
        s.POTIONBONUSSTR[1] = 10;
        s.INDEX4 = 2;
        return encodeSave(s);
    };
    g.files().files[kSaveFile] = hero("Ann");
    g.files().files[kSecondFile] = hero("Bo");
}

// Attacks in turn, each hero in his own turn until his blow lands, then
// "End Round?", a second of the clock per turn, until one has won.
void fightToTheEnd(TestGame& g) {
    State& s = g.state();
    for (int turn = 0; turn < 10000 && !g.ui().shown("Button42"); ++turn) {
        const char* attack = s.TURN == 1 ? "Button34" : "Button36";
        for (int tries = 0; tries < 1000 && s.ATTACK == 1 && !g.ui().shown("Button42"); ++tries) g.ui().click(attack);
        if (g.ui().shown("Button42")) break;
        g.advance(std::chrono::seconds(1));
        g.ui().click("Button41");
    }
}

// A whole duel on the virtual clock, every running timer of the game firing
// (the turn clock, the window guard, both heroes' potion timers): each hero
// lets his 30 seconds run out five times, both attack until one falls, then
// a rematch fought to its end. The counter says how many times faster than
// real time it runs.
void BM_HotseatDuel(benchmark::State& st) {
    int64_t virtualMs = 0;
    for (auto _ : st) {
        st.PauseTiming();
        TestGame g(31);
        putDuelFiles(g);
        st.ResumeTiming();
        const auto start = g.clock().now();
        g.ui().click("Button32");
        g.ui().click("Button33");
        g.ui().click("Button40");
        g.ui().click("Button126");
        g.ui().userSelect("ListBox24", 0);
        g.ui().click("Button130");
        for (int i = 0; i < 10; ++i) {
            if (i == 1) {  // the second hero's first turn: he drinks too
                g.ui().click("Button129");
                g.ui().userSelect("ListBox24", 0);
                g.ui().click("Button130");
            }
            g.advance(std::chrono::seconds(30));
        }
        if (g.state().TURN != 1 || g.state().POTIONACTIVE2 != 0) st.SkipWithError("the turns did not pass as they should");
        fightToTheEnd(g);
        if (!g.ui().shown("Button42")) st.SkipWithError("the duel did not end");
        g.ui().click("Button42");
        fightToTheEnd(g);
        if (!g.ui().shown("Button42")) st.SkipWithError("the rematch did not end");
        virtualMs += (g.clock().now() - start).count();
    }
    st.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HotseatDuel)->Unit(benchmark::kMillisecond);

// "Start Fight!": both files read and checked, both heroes described.
void BM_StartFight(benchmark::State& st) {
    TestGame g(37);
    putDuelFiles(g);
    g.ui().click("Button32");
    for (auto _ : st) {
        Button33Click(g.game());
        if (g.state().NAME12 != "Bo") st.SkipWithError("the duel did not start");
    }
}
BENCHMARK(BM_StartFight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv::test

BENCHMARK_MAIN();
