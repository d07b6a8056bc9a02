// What the real window's benchmarks share: the game's window that tells when
// it has painted, and the bare window they are held against.
#pragma once

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "window/qt/qtwindow.h"

namespace mv::bench {

// The real window, telling when it has painted what changed.
class WatchedWindow : public mv::QtWindow {
public:
    using QtWindow::QtWindow;
    bool painted = false;

protected:
    bool event(QEvent* e) override {
        const bool r = QtWindow::event(e);
        if (e->type() == QEvent::UpdateRequest) painted = true;
        return r;
    }
};

// A bare toolkit window of the game's size with as many plain controls as
// the game has, a quarter of them shown.
inline void fillBareWindow(QWidget& window, int controls) {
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
}

}  // namespace mv::bench
