// The real window, from a player's click to the window painted: "Back" from
// the shop to the hub (which loads the hub's picture), opening the shop, and
// a normal attack in a quest fight, and the statistics screen: "Show
// Statistic", "Create Image" (the picture encoded and written to the files in
// memory, so the disk's speed stays out of it) and "Back". Each is clicked many times; the program
// prints the median and the 99th percentile of the time on the clock, and of
// the processor time the program spent (all its threads), which a busy
// machine does not inflate. A frame is 16 ms.
//
//   bench_window [clicks]     (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <ctime>
#include <vector>

#include "belongings/belongings.h"
#include "combat/combat.h"
#include "core/core.h"
#include "core/session.h"
#include "window/qt/qtwindow.h"
#include "window_common.h"

namespace {

using mv::bench::WatchedWindow;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One click: milliseconds on the clock and of processor time.
struct Cost {
    double wall, cpu;
};

QTemporaryDir& pictureStore() {
    static QTemporaryDir dir;
    return dir;
}

struct Bench {
    mv::FixedRandom rng{11};
    mv::SilentSound sound;
    mv::MemoryFiles files;
    mv::Session session{rng, sound, files};
    WatchedWindow window{session.ui};

    Bench() {
        // As the game does: the pictures decoded once are kept ready.
        window.setPictureStore(pictureStore().path());
        session.start();
        window.show();
        settle();
    }

    // Lets every queued event run and the window paint.
    void settle() {
        QApplication::processEvents();
        window.painted = false;
        window.update();
        waitPainted();
    }

    void waitPainted() {
        QElapsedTimer guard;
        guard.start();
        while (!window.painted && guard.elapsed() < 2000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!window.painted) {
            std::fprintf(stderr, "the window did not paint within 2 s\n");
            std::exit(1);
        }
    }

    // A click as the player makes it, on the button's widget, until the
    // window has painted.
    // A click that changes nothing on the screen ("Create Image") is done
    // when its handler and the events it queued have run.
    Cost click(const char* name, bool repaints = true) {
        auto* b = qobject_cast<QPushButton*>(window.widget(name));
        if (!b || !b->isVisible()) {
            std::fprintf(stderr, "%s is not shown\n", name);
            std::exit(1);
        }
        QApplication::processEvents();  // nothing left over from before
        window.painted = false;
        QElapsedTimer t;
        const double cpu = cpuMs();
        t.start();
        b->click();
        if (repaints) waitPainted();
        else QApplication::processEvents();
        return {static_cast<double>(t.nsecsElapsed()) / 1e6, cpuMs() - cpu};
    }

    // A hero in a city with a shop, on the hub.
    void hero() {
        mv::State& s = session.game.st;
        s.hero.firstName = "Ann";
        s.hero.lastName = "Lee";
        s.hero.race = "Elf";
        s.hero.fightingStyle = "Sword";
        s.hero.weapon = "Basic Sword";
        s.hero.clothing = "Light Talar";
        s.hero.skills.name[1] = "Fire Slash";
        s.hero.strength = 20; s.hero.intelligence = 10; s.hero.agility = 15; s.hero.wisdom = 12; s.hero.curiosity = 8; s.hero.empathy = 8; s.hero.endurance = 14; s.hero.customAttribute = 5;
        s.hero.level = 3; s.hero.exp = 0; s.hero.expNeeded = 2700;
        for (int i = 1; i <= 9; ++i) s.hero.bag.item[i] = mv::kEmptySlot;
        s.hero.bag.item[10] = " ";
        s.hero.bag.nextSlot = 1;
        s.gold = 500;
        for (auto* n : {mv::menu.newGame, mv::menu.loadCharacter, mv::menu.hotseat, mv::menu.version}) session.ui.hide(n);
        for (int city = 1; city <= 20; ++city) {
            s.city = city;
            mv::showHub(session.game);
            if (session.ui.shown(mv::hub.shop) && session.ui.shown(mv::hub.quests)) break;
        }
        settle();
    }
};

struct Result {
    const char* what;
    std::vector<double> wall, cpu;
    void add(Cost c) {
        wall.push_back(c.wall);
        cpu.push_back(c.cpu);
    }
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto k = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(k, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    // The game's pictures lie in its own folder.
    if (!QDir::setCurrent(QStringLiteral(MORAVELLE_GAME_DIR))) {
        std::fprintf(stderr, "no game folder at %s\n", MORAVELLE_GAME_DIR);
        return 1;
    }

    Result shopOpened{"open the shop", {}, {}}, backToHub{"Back to the hub", {}, {}}, attack{"normal attack in a fight", {}, {}};
    {
        Bench b;
        b.hero();
        for (int i = 0; i < 5; ++i) {  // warm the caches of pictures and fonts
            b.click(mv::hub.shop);
            b.click(mv::shop.back);
        }
        for (int i = 0; i < clicks; ++i) {
            shopOpened.add(b.click(mv::hub.shop));
            backToHub.add(b.click(mv::shop.back));
        }
    }
    {
        Bench b;
        b.hero();
        mv::Game& g = b.session.game;
        mv::State& s = g.st;
        b.click(mv::hub.quests);  // the quest board
        b.click(mv::quests.doQuest1);  // do the first quest ...
        b.session.ui.timerOff(mv::timers.quest);
        mv::questFightStart(g);  // ... which comes to a fight at once
        b.click(mv::combat.ready);     // "Ready?"
        for (int i = 0; i < clicks + 5; ++i) {
            // Both fighters live on; the enemy's answer is given at once,
            // outside the measured time, and its clock starts anew with the
            // next action, so that no tick of it falls into a measurement.
            s.hero.currentHp = s.hero.maxHp = 1'000'000;
            s.enemy.hp = 1'000'000;
            const Cost c = b.click(mv::combat.heroAttack);
            if (i >= 5) attack.add(c);
            b.session.ui.timerOff(mv::timers.fightTurn);
            mv::enemyTurn(g);
            b.settle();
        }
    }

    Result statsOpened{"Show Statistic", {}, {}}, image{"Create Image", {}, {}}, statsBack{"Back from the statistics", {}, {}};
    {
        Bench b;
        b.hero();
        for (int i = 0; i < clicks + 5; ++i) {
            const Cost open = b.click(mv::hub.showStatistics);
            const Cost picture = b.click(mv::stats.saveImage, false);
            const Cost leave = b.click(mv::stats.back);
            if (i < 5) continue;  // warming the caches
            statsOpened.add(open);
            image.add(picture);
            statsBack.add(leave);
        }
        if (b.files.files.count(mv::kPictureFile) != 1) {
            std::fprintf(stderr, "no picture was saved\n");
            return 1;
        }
    }

    std::printf("clicks: %d each, platform: %s\n", clicks, qPrintable(QGuiApplication::platformName()));
    std::printf("%-26s %21s   %21s\n", "", "on the clock (ms)", "processor time (ms)");
    std::printf("%-26s %10s %10s   %10s %10s\n", "click", "p50", "p99", "p50", "p99");
    for (const auto* r : {&backToHub, &shopOpened, &attack, &statsOpened, &image, &statsBack})
        std::printf("%-26s %10.2f %10.2f   %10.2f %10.2f\n", r->what, percentile(r->wall, 0.5), percentile(r->wall, 0.99),
                    percentile(r->cpu, 0.5), percentile(r->cpu, 0.99));
    return 0;
}
