// Every screen of the real window, visited round after round by clicks as a
// player makes them, from a fresh start: the hub's places, a dungeon, a
// quest's fight and a walk each round, the army's battle in the first. The
// time from each click to the window painted (first visits included), and
// the resident memory after each round, beside a bare Qt window with as many
// plain controls, each in a process of its own, at 1x and at 2x.
//
//   bench_walk [rounds]          the whole comparison (offscreen unless
//                                QT_QPA_PLATFORM says otherwise)
//   bench_walk --game R FOLDER [MS]  one game process: R rounds, decoded
//                                pictures kept in FOLDER ("-": none), after
//                                MS milliseconds at the main menu
//   bench_walk --bare            one bare window process
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/binder.h"
#include "core/core.h"
#include "core/session.h"
#include "design.h"
#include "everywhere.h"
#include "screens/screens.h"
#include "window/qt/qtwindow.h"
#include "window_common.h"

namespace {

// Resident memory of this process, in MiB.
double rssMiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Processor time of the interface thread, in ms: what a busy machine does
// not inflate. It leaves out a wait on another thread, which the time on
// the clock shows.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto k = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(k, v.size() - 1)];
}

using mv::bench::WatchedWindow;

void answerBoxes() {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
}

// A place of the hub: the button that opens it and the ones that lead back.
struct Visit {
    const char* open;
    std::vector<const char*> then;
};

const std::vector<Visit>& visits() {
    using namespace mv;
    static const std::vector<Visit> all = {
        {hub.shop, {shop.back}},
        {hub.forge, {forge.back}},
        {hub.training, {training.back}},
        {hub.quests, {quests.back}},
        {hub.magicGuild, {guild.back}},
        {hub.arcanist, {arcanist.back}},
        {hub.petShop, {petShop.back}},
        {hub.harbor, {harbor.back}},
        {hub.mine, {mine.back}},
        {hub.collectHerbs, {herbs.back}},
        {hub.alchemist, {alchemist.back}},
        {hub.city, {city.back}},
        {hub.travel, {travel.back}},
        {hub.showStatistics, {stats.back}},
        {hub.base, {base.openMercenaries, mercenaries.back, base.openDiplomacy, diplomacy.back, base.back}},
    };
    return all;
}

int runGame(int rounds, const QString& store, int menuMs) {
    if (!QDir::setCurrent(QStringLiteral(MORAVELLE_GAME_DIR))) return 1;
    QElapsedTimer started;
    started.start();
    mv::FixedRandom rng{11};
    mv::SilentSound sound;
    mv::MemoryFiles files;
    mv::Session session{rng, sound, files};
    WatchedWindow window{session.ui};
#if __has_include("window/qt/pictures.h")
    if (store != QLatin1String("-")) window.setPictureStore(store);
#else
    (void)store;
#endif
    session.start();
    window.show();
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, answerBoxes);
    answerer.start(20);
    auto waitPainted = [&] {
        QElapsedTimer guard;
        guard.start();
        while (!window.painted && guard.elapsed() < 2000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    window.painted = false;
    waitPainted();
    const double startMs = static_cast<double>(started.nsecsElapsed()) / 1e6;
    // The player reads the main menu a while.
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < menuMs) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    std::vector<double> first, later, cpu;
    std::vector<std::string> seen;
    int faults = 0;
    auto click = [&](const char* name, bool firstRound) {
        auto* b = qobject_cast<QPushButton*>(window.widget(name));
        if (!b || !b->isVisible()) {
            ++faults;
            return;
        }
        QApplication::processEvents();
        window.painted = false;
        QElapsedTimer t;
        const double c0 = threadCpuMs();
        t.start();
        b->click();
        waitPainted();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        cpu.push_back(threadCpuMs() - c0);
        (firstRound ? first : later).push_back(ms);
    };
    // A hero, through the design screen, at the hub of a city with every place.
    click(mv::menu.newGame, true);
    mv::test::completeDesign(session.ui);
    click(mv::design.generateCharacter, true);
    click(mv::story.enterWorld, true);
    mv::State& s = session.game.st;
    session.game.map = mv::test::everyFacilityEverywhere();
    s.city = 4;
    s.gold = 100000;
    session.game.wiring.showHub(session.game);
    // A press whose screen waits behind a message box: the box is answered
    // by the answerer, so its wait is not the window's and is not counted.
    auto press = [&](const char* name) {
        auto* b = qobject_cast<QPushButton*>(window.widget(name));
        if (!b || !b->isVisible()) {
            ++faults;
            return;
        }
        b->click();
        window.painted = false;
        waitPainted();
    };
    auto waitUntil = [&](const std::function<bool()>& done, int ms) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!done()) ++faults;
    };
    // The player's few moments after a fight: the level watcher may
    // congratulate, and its box is answered before the next click.
    auto breathe = [&] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 1200) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    };
    // The fights, the walk and the army's battle, played as a player plays
    // them; what would take minutes (the boss's hit points and nine more
    // layers, a quest's length, the battle's countdown) is cut short in the
    // game's state, never in its timers.
    auto dungeon = [&](bool fr) {
        click(mv::hub.city, fr);
        click(mv::city.toDungeon, fr);
        click(mv::city.enterDungeon, fr);
        s.enemy.hp = 1;
        s.enemy.dodgeChance = -1;
        s.dungeon.layer = 10;
        click(mv::combat.heroAttack, fr);
        press(mv::combat.nextDungeonLayer);  // "You cleaned the dungeon!"
        click(mv::combat.returnFromDungeon, fr);
        click(mv::city.backFromDungeon, fr);
        breathe();
    };
    auto questFight = [&](bool fr) {
        click(mv::hub.quests, fr);
        s.quests.offer[1].kind = "Fight";
        s.quests.offer[1].enemy = "Raging  Ghoul";
        s.quests.offer[1].minutes = 0;
        click(mv::quests.doQuest1, fr);
        waitUntil([&] { return session.ui.shown(mv::combat.ready); }, 3000);
        click(mv::combat.ready, fr);
        s.enemy.hp = 1;
        s.enemy.dodgeChance = -1;
        click(mv::combat.heroAttack, fr);
        click(mv::combat.returnFromQuestFight, fr);
        breathe();
        click(mv::quests.back, fr);
    };
    auto walk = [&](bool fr) {
        click(mv::hub.travel, fr);
        session.ui.setText(mv::travel.minutes, "1");
        click(mv::travel.startWalk, fr);
        click(mv::travel.back, fr);
    };
    auto armyBattle = [&](bool fr) {
        s.hero.army[1].ready = s.hero.army[1].count = 40;
        click(mv::hub.base, fr);
        click(mv::base.openDiplomacy, fr);
        click(mv::diplomacy.castle1Attack, fr);
        s.battle.minutesToStart = 0;
        s.battle.secondsToStart = 1;
        waitUntil([&] { return session.ui.shown(mv::battle.returnHome); }, 20000);
        click(mv::battle.returnHome, fr);
        click(mv::diplomacy.back, fr);
        click(mv::base.back, fr);
    };
    std::vector<double> rss;
    for (int r = 0; r < rounds; ++r) {
        for (const Visit& v : visits()) {
            click(v.open, r == 0);
            for (const char* n : v.then) click(n, r == 0);
        }
        dungeon(r == 0);
        questFight(r == 0);
        walk(r == 0);
        // Twelve seconds of battle: in the first round only.
        if (r == 0) armyBattle(true);
        // A little of the player's reading time between rounds.
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 500) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        rss.push_back(rssMiB());
    }
    std::string each;
    for (double m : rss) {
        char b[16];
        std::snprintf(b, sizeof b, " %.1f", m);
        each += b;
    }
    std::vector<double> all = first;
    all.insert(all.end(), later.begin(), later.end());
    std::printf("start %.1f ms\n", startMs);
    std::printf("clicks %zu first-round %zu faults %d\n", all.size(), first.size(), faults);
    std::printf("click-paint p50 %.2f p99 %.2f max %.2f ms; first round p99 %.2f max %.2f ms\n", percentile(all, 0.5),
                percentile(all, 0.99), percentile(all, 1.0), percentile(first, 0.99), percentile(first, 1.0));
    std::printf("interface thread's processor time per click p50 %.2f p99 %.2f max %.2f ms\n", percentile(cpu, 0.5),
                percentile(cpu, 0.99), percentile(cpu, 1.0));
    std::printf("rss after round 1 %.1f MiB, after round %d %.1f MiB, most %.1f MiB\n", rss.front(), rounds, rss.back(),
                *std::max_element(rss.begin(), rss.end()));
    std::printf("rss after each round (MiB):%s\n", each.c_str());
    return 0;
}

int runBare() {
    int n = 0;
    for (const auto& sc : mv::allScreens()) n += static_cast<int>(sc.controls.size());
    QWidget window;
    mv::bench::fillBareWindow(window, n);
    window.show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 500) {
        window.update();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    std::printf("rss %.1f MiB\n", rssMiB());
    return 0;
}

// Runs one child with the scale given and returns what it printed.
QString child(const QStringList& args, const char* scale) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), args);
    p.waitForFinished(-1);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) {
        QApplication app(argc, argv);
        return runBare();
    }
    if (argc > 3 && std::strcmp(argv[1], "--game") == 0) {
        QApplication app(argc, argv);
        return runGame(std::max(1, std::atoi(argv[2])), QString::fromLocal8Bit(argv[3]), argc > 4 ? std::atoi(argv[4]) : 0);
    }
    QCoreApplication app(argc, argv);
    const QString rounds = QString::number(argc > 1 ? std::max(2, std::atoi(argv[1])) : 10);
    for (const char* scale : {"1", "2"}) {
        QTemporaryDir store;
        std::printf("== scale %s ==\n", scale);
        std::printf("bare window:\n  %s\n", qPrintable(child({QStringLiteral("--bare")}, scale)));
        QTemporaryDir other;
        std::printf("game, first start (nothing decoded yet), clicking at once:\n  %s\n",
                    qPrintable(child({QStringLiteral("--game"), rounds, other.path()}, scale).replace(QLatin1Char('\n'), QStringLiteral("\n  "))));
        std::printf("game, first start (nothing decoded yet), 3 s at the main menu:\n  %s\n",
                    qPrintable(child({QStringLiteral("--game"), rounds, store.path(), QStringLiteral("3000")}, scale)
                                   .replace(QLatin1Char('\n'), QStringLiteral("\n  "))));
        std::printf("game, a later start:\n  %s\n",
                    qPrintable(child({QStringLiteral("--game"), rounds, store.path()}, scale).replace(QLatin1Char('\n'), QStringLiteral("\n  "))));
        std::fflush(stdout);
    }
    return 0;
}
