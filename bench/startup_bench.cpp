// Start-up of the game to its main menu shown, beside a bare Qt window that
// holds the same number of plain controls, measured in turns in one run:
// warm, many starts in one process (fonts, styles and the toolkit's caches
// already there), and cold, one start per process (the application made,
// the window built and painted), at the scale QT_SCALE_FACTOR gives.
//
//   bench_startup [rounds]         warm rounds, then as many cold starts
//   bench_startup --one game|bare  one cold start; prints its milliseconds
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/binder.h"
#include "core/session.h"
#include "screens/screens.h"
#include "window/qt/qtwindow.h"
#include "window_common.h"

namespace {

int countControls() {
    int n = 0;
    for (const auto& s : mv::allScreens()) n += static_cast<int>(s.controls.size());
    return n;
}

// Waits until the window has been painted once.
void settle(QWidget& w) {
    w.show();
    QApplication::processEvents();
    w.repaint();
    QApplication::processEvents();
}

// The decoded pictures' store of the cold starts (none: decoded at each).
QString gStore;

// Whether a start waits, after it is timed, until every picture the game
// named is in the store (as it is after a first game of some seconds).
bool gFill = false;

double gameStart() {
    QElapsedTimer t;
    t.start();
    mv::ClockRandom rng;
    mv::SilentSound sound;
    mv::MemoryFiles files;
    mv::Session session(rng, sound, files);
    mv::QtWindow window(session.ui);
#if __has_include("window/qt/pictures.h")
    if (!gStore.isEmpty()) window.setPictureStore(gStore);
#endif
    session.start();
    settle(window);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
#if __has_include("window/qt/pictures.h")
    if (gFill) window.pictureStore().drain();
#endif
    return ms;
}

double bareStart(int controls) {
    QElapsedTimer t;
    t.start();
    QWidget window;
    mv::bench::fillBareWindow(window, controls);
    settle(window);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// One start in a process of its own, from before the application is made.
int oneStart(int argc, char** argv, bool game) {
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    const double made = static_cast<double>(t.nsecsElapsed()) / 1e6;
    const double shown = game ? gameStart() : bareStart(countControls());
    std::printf("%.3f\n", made + shown);
    return 0;
}

double child(const char* what, const QString& store, bool fill = false) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MORAVELLE_BENCH_STORE"), store);
    if (fill) env.insert(QStringLiteral("MORAVELLE_BENCH_FILL"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), QString::fromLatin1(what)});
    p.waitForFinished(-1);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last().toDouble();
}

int main(int argc, char** argv) {
    // The game's pictures lie in its own folder.
    if (!QDir::setCurrent(QStringLiteral(MORAVELLE_GAME_DIR))) {
        std::fprintf(stderr, "no game folder at %s\n", MORAVELLE_GAME_DIR);
        return 1;
    }
    gStore = qEnvironmentVariable("MORAVELLE_BENCH_STORE");
    gFill = qEnvironmentVariableIsSet("MORAVELLE_BENCH_FILL");
    if (argc > 2 && std::strcmp(argv[1], "--one") == 0) return oneStart(argc, argv, std::strcmp(argv[2], "game") == 0);
    QApplication app(argc, argv);
    // The store of decoded pictures, filled by one start first, as the
    // player's first game fills it.
    QTemporaryDir store;
    const double first = child("game", store.path(), true);
    gStore = store.path();
    const int n = countControls();
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 31;
    gameStart();  // warm up fonts and styles for both
    bareStart(n);
    std::vector<double> game, bare;
    for (int i = 0; i < rounds; ++i) {
        bare.push_back(bareStart(n));
        game.push_back(gameStart());
    }
    const double g = median(game), b = median(bare);
    std::printf("controls: %d, rounds: %d\n", n, rounds);
    std::printf("bare Qt window: median %.2f ms\n", b);
    std::printf("game to main menu: median %.2f ms\n", g);
    std::printf("ratio game / bare: %.2f\n", g / b);
    std::vector<double> coldGame, coldBare;
    for (int i = 0; i < rounds; ++i) {
        coldBare.push_back(child("bare", store.path()));
        coldGame.push_back(child("game", store.path()));
    }
    const double cg = median(coldGame), cb = median(coldBare);
    std::printf("cold starts, one per process: %d each\n", rounds);
    std::printf("bare Qt window: median %.2f ms\n", cb);
    std::printf("game to main menu: median %.2f ms (the very first, nothing decoded yet: %.2f ms)\n", cg, first);
    std::printf("ratio game / bare: %.2f\n", cg / cb);
    return 0;
}
