// Headless benchmarks of the game logic: quest fights and the duel.
#include "common.h"

namespace mv::test {
namespace {

// A level-1 hero's whole fight quest on the virtual clock: "Do Quest",
// "Ready?", a normal attack in every turn until the outcome, "Return".
void BM_FightQuest(benchmark::State& st) {
    onVirtualClock(
        st, 13, [](TestGame&) {},
        [](TestGame& g) {
            const auto start = g.clock().now();
            startFightQuest(g);
            while (!g.ui().shown(combat.returnFromQuestFight) && (g.clock().now() - start) < std::chrono::hours(2)) {
                if (g.state().fight.turn == 1 && g.state().fight.mayAct) g.ui().click(combat.heroAttack);
                g.advance(std::chrono::seconds(1));
            }
            g.ui().click(combat.returnFromQuestFight);
        });
}
BENCHMARK(BM_FightQuest)->Unit(benchmark::kMillisecond);

// One action of the hero and the enemy's answer on the next tick.
void BM_ActionAndAnswer(benchmark::State& st) {
    TestGame g(17);
    startFightQuest(g);
    g.state().hero.currentHp = INT32_MAX;
    g.state().enemy.hp = INT32_MAX;
    for (auto _ : st) {
        g.ui().click(combat.heroAttack);
        g.advance(std::chrono::seconds(1));
    }
}
BENCHMARK(BM_ActionAndAnswer);

// The hotseat duel. Both players' files hold a generated hero with a potion
// of strength in the first slot of his belt.
void putDuelFiles(TestGame& g) {
    TestGame maker(29);
    generate(maker);
    auto hero = [&](const char* name) {
        State s;
        decodeSave(maker.files().files.at(kSaveFile), s);
        s.hero.firstName = name;
        s.hero.belt.potion[1] = "Strength Potion";
        s.hero.belt.bonusStrength[1] = 10;
        s.hero.belt.nextSlot = 2;
        return encodeSave(s);
    };
    g.files().files[kSaveFile] = hero("Ann");
    g.files().files[kSecondFile] = hero("Bo");
}

// Attacks in turn, each hero in his own turn until his blow lands, then
// "End Round?", a second of the clock per turn, until one has won.
void fightToTheEnd(TestGame& g) {
    State& s = g.state();
    for (int turn = 0; turn < 10000 && !g.ui().shown(combat.rematch); ++turn) {
        const char* attack = s.fight.turn == 1 ? combat.heroAttack : combat.secondHeroAttack;
        for (int tries = 0; tries < 1000 && s.fight.mayAct && !g.ui().shown(combat.rematch); ++tries) g.ui().click(attack);
        if (g.ui().shown(combat.rematch)) break;
        g.advance(std::chrono::seconds(1));
        g.ui().click(combat.endRound);
    }
}

// A whole duel on the virtual clock, every running timer of the game firing
// (the turn clock, the window guard, both heroes' potion timers): each hero
// lets his 30 seconds run out five times, both attack until one falls, then
// a rematch fought to its end. The counter says how many times faster than
// real time it runs.
void BM_HotseatDuel(benchmark::State& st) {
    onVirtualClock(st, 31, putDuelFiles, [&st](TestGame& g) {
        g.ui().click(menu.hotseat);
        g.ui().click(combat.startDuel);
        g.ui().click(combat.ready);
        g.ui().click(combat.heroPotions);
        g.ui().userSelect(combat.beltPotions, 0);
        g.ui().click(combat.drinkSelectedPotion);
        for (int i = 0; i < 10; ++i) {
            if (i == 1) {  // the second hero's first turn: he drinks too
                g.ui().click(combat.secondHeroPotions);
                g.ui().userSelect(combat.beltPotions, 0);
                g.ui().click(combat.drinkSelectedPotion);
            }
            g.advance(std::chrono::seconds(30));
        }
        if (g.state().fight.turn != 1 || g.state().secondHero.potionEffect.active != EffectState::None) st.SkipWithError("the turns did not pass as they should");
        fightToTheEnd(g);
        if (!g.ui().shown(combat.rematch)) st.SkipWithError("the duel did not end");
        g.ui().click(combat.rematch);
        fightToTheEnd(g);
        if (!g.ui().shown(combat.rematch)) st.SkipWithError("the rematch did not end");
    });
}
BENCHMARK(BM_HotseatDuel)->Unit(benchmark::kMillisecond);

// "Start Fight!": both files read and checked, both heroes described.
void BM_StartFight(benchmark::State& st) {
    TestGame g(37);
    putDuelFiles(g);
    g.ui().click(menu.hotseat);
    for (auto _ : st) {
        startDuel(g.game());
        if (g.state().secondHero.firstName != "Bo") st.SkipWithError("the duel did not start");
    }
}
BENCHMARK(BM_StartFight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv::test
