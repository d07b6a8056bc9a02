// Moravelle: the program. Builds the window from its description, runs the
// start-up handler and the event loop until the window is closed.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "core/session.h"
#include "window/qt/qtsound.h"
#include "window/qt/qtwindow.h"

namespace {

bool haveDisplay() {
    auto set = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "Moravelle needs a graphical display and none was found (DISPLAY is not set); "
                     "on a machine without one, run it as: xvfb-run -s '-screen 0 1280x1024x24' scripts/play\n");
        return 2;
    }
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral("moravelle.png")));  // made by the build in game/
    mv::ClockRandom rng;
    mv::QtSound sound;
    mv::DiskFiles files;
    try {
        mv::Session session(rng, sound, files);
        mv::QtWindow window(session.ui);
        session.start();
        window.show();
        return app.exec();
    } catch (const mv::BindingError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
