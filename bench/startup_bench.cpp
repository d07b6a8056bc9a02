// Start-up of the game to its main menu shown, beside a bare Qt window that
// holds the same number of plain controls, measured in turns in one run.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/binder.h"
#include "core/session.h"
#include "screens/screens.h"
#include "window/qt/qtwindow.h"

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

double gameStart() {
    QElapsedTimer t;
    t.start();
    mv::ClockRandom rng;
    mv::SilentSound sound;
    mv::MemoryFiles files;
    mv::Session session(rng, sound, files);
    mv::QtWindow window(session.ui);
    session.start();
    settle(window);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double bareStart(int controls) {
    QElapsedTimer t;
    t.start();
    QWidget window;
    window.resize(800, 600);
    for (int i = 0; i < controls; ++i) {
        QWidget* w = nullptr;
        switch (i % 3) {
        case 0: w = new QPushButton(QStringLiteral("Button"), &window); break;
        case 1: w = new QLabel(QStringLiteral("Label"), &window); break;
        default: w = new QListWidget(&window); break;
        }
        w->setGeometry(i % 700, i % 500, 80, 25);
        w->setVisible(i % 4 == 0);
    }
    settle(window);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
    return 0;
}
