// Headless benchmarks of the game logic: potions drunk from the belt.
#include "common.h"

namespace mv::test {
namespace {

// Ten potions drunk one after another in a fight quest, each effect running
// to its end on the virtual clock, every running timer of the game firing
// (the fight's clock, the window guard, the level watcher, the potion's two
// timers): the counter says how many times faster than real time it runs.
void BM_TenPotions(benchmark::State& st) {
    onVirtualClock(
        st, 19,
        [](TestGame& g) {
            startFightQuest(g);
            State& s = g.state();
            s.hero.currentHp = s.enemy.hp = 1000000000;
            for (int i = 1; i <= 10; ++i) {
                s.hero.belt.potion[i] = "Potion " + std::to_string(i);
                s.hero.belt.bonusHp[i] = 1000 * i;
                s.hero.belt.bonusStrength[i] = 2 * i;
                s.hero.belt.bonusEmpathy[i] = i;
            }
            s.hero.belt.nextSlot = 11;
        },
        [&st](TestGame& g) {
            for (int i = 1; i <= 10; ++i) drinkFirstPotion(st, g);
            if (g.state().hero.belt.nextSlot != 1 || g.clock().messages.size() != 10) st.SkipWithError("the belt was not drunk empty");
        });
}
BENCHMARK(BM_TenPotions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv::test
