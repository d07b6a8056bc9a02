// Headless benchmarks of the game logic.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "combat/combat.h"
#include "core/savefile.h"
#include "crafting/crafting.h"
#include "harbor/harbor.h"
#include "harness.h"
#include "realm/realm.h"

namespace mv::test {
namespace {

void BM_INIT(benchmark::State& st) {
    TestGame g;
    g.putHero("Sword");
    g.state().city = 7;
    for (auto _ : st) {
        showHub(g.game());
        benchmark::DoNotOptimize(g.state().hero.maxHp);
    }
}
BENCHMARK(BM_INIT);

void BM_StartUpHeadless(benchmark::State& st) {
    for (auto _ : st) {
        TestGame g;
        benchmark::DoNotOptimize(g.state().cities.name[20]);
    }
}
BENCHMARK(BM_StartUpHeadless);

void generate(TestGame& g) {
    g.ui().click(menu.newGame);
    g.ui().typeText(design.firstName, "Ann");
    for (int i = 0; i < 40; ++i) g.ui().click(design.strengthPlus);
    g.ui().click(design.styleSword);
    g.ui().click(design.generateCharacter);
}

// A generated hero brought into the world at this city's hub; `arrange` sets
// what a benchmark needs before the hub is shown.
void heroInCity(TestGame& g, int32_t city, const std::function<void(State&)>& arrange = {}) {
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
double onVirtualClock(benchmark::State& st, uint64_t seed, Prepare&& prepare, Play&& play) {
    int64_t virtualMs = 0, lastMs = 0;
    for (auto _ : st) {
        st.PauseTiming();
        TestGame g(seed);
        prepare(g);
        st.ResumeTiming();
        const auto start = g.clock().now();
        play(g);
        lastMs = (g.clock().now() - start).count();
        virtualMs += lastMs;
    }
    st.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
    return static_cast<double>(lastMs) / 1000.0;
}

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

// A level-1 hero's whole fight quest on the virtual clock: "Do Quest",
// "Ready?", a normal attack in every turn until the outcome, "Return".
// From the hub of a city: the first quest made a fight, its two minutes
// run, "Ready?".
void fightFirstQuest(TestGame& g) {
    g.ui().click(hub.quests);
    g.state().quests.offer[1].kind = "Fight";
    g.state().quests.offer[1].enemy = "Raging  Ghoul";
    g.ui().click(quests.doQuest1);
    g.advance(std::chrono::seconds(121));
    g.ui().click(combat.ready);
}

void startFightQuest(TestGame& g) {
    heroInCity(g, 1);
    fightFirstQuest(g);
}

void BM_FightQuest(benchmark::State& st) {
    onVirtualClock(
        st, 13, [](TestGame&) {},
        [](TestGame& g) {
            const auto start = g.clock().now();
            startFightQuest(g);
            while (!g.ui().shown(combat.returnFromQuestFight) && (g.clock().now() - start) < std::chrono::hours(2)) {
                if (g.state().fight.turn == 1 && g.state().fight.mayAct == 1) g.ui().click(combat.heroAttack);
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

// Ten potions drunk one after another in a fight quest, each effect running
// to its end on the virtual clock, every running timer of the game firing
// (the fight's clock, the window guard, the level watcher, the potion's two
// timers): the counter says how many times faster than real time it runs.
// Drinks the belt's first potion in the fight and lets its effect run out.
void drinkFirstPotion(benchmark::State& st, TestGame& g) {
    const State& s = g.state();
    g.ui().click(combat.heroPotions);
    g.ui().userSelect(combat.beltPotions, 0);
    g.ui().click(combat.drinkSelectedPotion);
    if (s.hero.potionEffect.active != 1) st.SkipWithError("a potion was not drunk");
    g.advance(std::chrono::milliseconds(potionMilliseconds(s.hero.level, s.herbs.level)));
    if (s.hero.potionEffect.active != 0) st.SkipWithError("a potion's effect did not end");
}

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
                    s.herbs.bag[k] = s.herbs.catalogue[k];
                    s.herbs.bagBonus[k] = s.herbs.catalogueBonus[k];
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
        for (int tries = 0; tries < 1000 && s.fight.mayAct == 1 && !g.ui().shown(combat.rematch); ++tries) g.ui().click(attack);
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
        if (g.state().fight.turn != 1 || g.state().rival.potionEffect.active != 0) st.SkipWithError("the turns did not pass as they should");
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
        if (g.state().rival.firstName != "Bo") st.SkipWithError("the duel did not start");
    }
}
BENCHMARK(BM_StartFight)->Unit(benchmark::kMicrosecond);



// A strong hero in Steamcloud, on the city screen: his dragon's bite is not
// counted in the bosses' values.
void toTheCity(TestGame& g) {
    heroInCity(g, 4, [](State& s) { s.hero.level = 10; });
    State& s = g.state();
    s.hero.maxHp = 100000;
    s.hasPet = 1;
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
            } else if (g.state().fight.turn == 1 && g.state().fight.mayAct == 1) {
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

// One boss generated, with its word lists and its description.
void BM_GENERATEDUNGEON(benchmark::State& st) {
    TestGame g(29);
    toTheCity(g);
    g.ui().click(city.toDungeon);
    g.ui().click(city.enterDungeon);
    for (auto _ : st) {
        generateDungeonBoss(g.game());
        benchmark::DoNotOptimize(g.state().enemy.hp);
    }
}
BENCHMARK(BM_GENERATEDUNGEON);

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



// The package a hero exports with gold, an item and a pet.
std::string exportedPackage() {
    Package p;
    p.gold = 250;
    p.jewels = 40;
    p.item = "Blinky Sword of War";
    p.itemBonus = 7;
    p.itemBonusKind = "str";
    p.petName = "Rex";
    p.petRace = "Wolf";
    p.petDamage = 75;
    p.check1 = 3141592;
    p.check2 = 2718281;
    return encodePackage(p);
}

void BM_ReadExportedPackage(benchmark::State& st) {
    const std::string bytes = exportedPackage();
    for (auto _ : st) {
        Package p;
        if (!decodePackage(bytes, p).empty()) st.SkipWithError("the package was refused");
        benchmark::DoNotOptimize(p.gold);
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
        Package p;
        if (!decodePackage(bytes, p).empty()) st.SkipWithError("the package was refused");
        benchmark::DoNotOptimize(p.gold);
    }
    st.counters["records"] = count;
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadPackageWithTinyRecords)->Arg(256 << 10)->Arg(512 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv::test

BENCHMARK_MAIN();
