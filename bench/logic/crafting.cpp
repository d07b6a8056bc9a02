// Headless benchmarks of the game logic: digging and brewing.
#include "common.h"

namespace mv::test {
namespace {

// Eight hours of digging with a drill on the virtual clock in Steamcloud,
// every running timer of the game firing: the digging ticks, the tools'
// wear, the level watcher, whose mining levels open boxes that close at
// once. Eight drills last the whole time; one is still in use at the end.
void BM_EightHourDigging(benchmark::State& st) {
    int32_t level = 0;
    onVirtualClock(
        st, 19,
        [&st](TestGame& g) {
            heroInCity(g, 4, [](State& s) { s.gold = 8 * 1000 + 1; });
            g.ui().click(hub.mine);
            for (int i = 0; i < 8; ++i) g.ui().click(mine.buyDrill);
            g.ui().click(mine.startDigging);
            if (!g.ui().timerEnabled(timers.digging) || g.state().mine.drills != 8)
                st.SkipWithError("digging did not start with eight drills");
        },
        [&](TestGame& g) {
            g.advance(std::chrono::hours(8));
            if (g.state().mine.drills != 1 || g.clock().messages.empty()) st.SkipWithError("the drills or the levels went wrong");
            level = g.state().mine.level;
            benchmark::DoNotOptimize(g.state().mine.ironOre);
        });
    st.counters["mining_level"] = level;
}
BENCHMARK(BM_EightHourDigging)->Unit(benchmark::kMillisecond);

// Ten two-herb potions brewed at the alchemist of Steamcloud (two bags of
// the ten herbs of the catalogue, poured in pairs and bottled under a name),
// then drunk one after another in a fight quest, each effect running to its
// end on the virtual clock, every running timer of the game firing: the
// counter says how many times faster than real time the whole of it runs.
void BM_BrewAndDrinkTenPotions(benchmark::State& st) {
    onVirtualClock(st, 23, [](TestGame& g) { heroInCity(g, 4); }, [&st](TestGame& g) {
        State& s = g.state();
        g.ui().click(hub.alchemist);
        for (int potion = 1; potion <= 10; ++potion) {
            if (potion % 5 == 1) {  // a bag full of herbs, as collected
                for (int k = 1; k <= 10; ++k) {
                    s.herbs.bag[k] = herbOf(k).name;
                    s.herbs.bagBonus[k] = herbOf(k).bonus;
                }
                s.herbs.nextSlot = 11;
                listHerbBag(g.game());
            }
            for (int herb = 0; herb < 2; ++herb) {
                g.ui().userSelect(alchemist.herbBag, 0);
                g.ui().click(alchemist.addIngredient);
            }
            g.ui().typeText(alchemist.potionName, "Potion " + std::to_string(potion));
            g.ui().click(alchemist.mixPotion);
        }
        if (s.hero.belt.nextSlot != 11 || s.herbs.nextSlot != 1 || s.hero.belt.bonusHp[1] != 1000)
            st.SkipWithError("the ten potions were not brewed");
        g.ui().click(alchemist.back);
        fightFirstQuest(g);
        s.hero.currentHp = s.enemy.hp = 1000000000;
        for (int i = 1; i <= 10; ++i) {
            for (int wait = 0; s.fight.turn != 1 && wait < 60; ++wait) g.advance(std::chrono::seconds(1));
            drinkFirstPotion(st, g);
        }
        if (s.hero.belt.nextSlot != 1 || g.clock().messages.size() != 10) st.SkipWithError("the belt was not drunk empty");
    });
}
BENCHMARK(BM_BrewAndDrinkTenPotions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv::test
