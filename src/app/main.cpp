// Moravelle: the program. Finds its pictures and sounds and the player's
// folder, builds the window from its description, runs the start-up handler
// and the event loop until the window is closed.
//
//   moravelle                 play
//   moravelle --scale 1.5     enlarge the window (1, 1.5, 2 or 3); remembered
//   moravelle --folder        print the folder of the player's files
//   moravelle --help          every option
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/session.h"
#include "ground/folders.h"
#include "window/qt/messagebox.h"
#include "window/qt/qtsound.h"
#include "window/qt/qtwindow.h"

#ifndef MORAVELLE_VERSION
// Used by --version and as the application's version when the build gives none.
#define MORAVELLE_VERSION "0"
#endif

namespace {

// True when any of the three variables holds a non-empty value; a variable set to "" counts as
// unset, and QT_QPA_PLATFORM alone is enough.
bool haveDisplay() {
    auto set = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

std::string programFolder() {
    char buf[4096];
    // readlink writes no terminating zero, so the string is built from the returned length; at
    // most 4095 bytes are read.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<size_t>(n));
    // Cuts at the last slash, e.g. "/opt/mv/bin/moravelle" gives "/opt/mv/bin"; a path with no
    // slash stays whole, since substr up to npos takes everything.
    return path.substr(0, path.find_last_of('/'));
}

std::string workingFolder() {
    char buf[4096];
    // When getcwd fails, for example on a path longer than the buffer or a removed folder, "."
    // stands in for the working folder.
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

// Read once at start-up; printed to stdout for --help and to stderr after a parse error.
const char* const kUsage = mv::usageText();

// The folder's path in the label's width, elided in the middle; the label
// hugs its text at the right of its place, beside the version.
void showFolder(mv::QtWindow& window, mv::Window& ui, const std::string& path) {
    auto* label = qobject_cast<QLabel*>(window.widget(mv::menu.playerFolder));
    // A control that is not a QLabel is left untouched.
    if (!label) return;
    const QRect place = label->geometry();
    const QFontMetrics metrics(label->font());
    const QString text = metrics.elidedText(QString::fromStdString(path), Qt::ElideMiddle, place.width() - 8);
    ui.setCaption(mv::menu.playerFolder, text.toStdString());
    // The label shrinks to its text plus 8 pixels but never grows past its place, and its right
    // edge stays put: a place 300 wide ending at x 399 with text 180 wide gives w 188 and a new
    // left edge of 212.
    const int w = std::min(place.width(), metrics.horizontalAdvance(text) + 8);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place.right() + 1 - w, place.top(), w, place.height());
}

}  // namespace

int main(int argc, char** argv) {
    const mv::Options options = mv::parseOptions(argc, argv);
    if (!options.error.empty()) {
        // Exit code 2 marks a wrong command line, unlike 1 for failures after parsing.
        std::fprintf(stderr, "moravelle: %s\n%s", options.error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("moravelle %s\n", MORAVELLE_VERSION);
        return 0;
    }
    // Used only to show the player's folder relative to where the program was started.
    const std::string cwd = workingFolder();
    // Either variable may be unset, so findPlaces can receive null pointers for them.
    const mv::Places places = mv::findPlaces(programFolder(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!places.error.empty()) {
        std::fprintf(stderr, "moravelle: %s\n", places.error.c_str());
        return 1;
    }
    const std::string folder = mv::shownPath(places.player, cwd);
    // --folder prints the path before any folder is made or locked, so it creates nothing.
    if (options.printFolder) {
        std::printf("%s\n", folder.c_str());
        return 0;
    }
    if (const std::string why = mv::makeFolders(places.player); !why.empty()) {
        std::fprintf(stderr, "moravelle: cannot make the folder for your heroes: %s\n", why.c_str());
        return 1;
    }
    // One game on a folder at a time; a second start says so and ends.
    const mv::FolderLock lock(places.player);
    // The lock object lives until main returns, so the folder stays held for the whole run.
    const bool taken = lock.heldElsewhere();
    if (taken) std::fprintf(stderr, "moravelle: %s\n", mv::folderTakenMessage(folder).c_str());
    mv::DiskFiles files(places.player);
    double scale = mv::readScale(files);
    // A second start never writes the scale, so it cannot change the setting of the game already
    // running on the folder.
    if (options.scale && !taken) {
        scale = *options.scale;
        if (const std::string why = mv::writeScale(files, scale); !why.empty())
            std::fprintf(stderr, "moravelle: the scale is used now but could not be remembered: %s\n", why.c_str());
    }
    // Without a display a second start ends after its stderr line with 1; a first start gets the
    // hint and 2.
    if (taken && !haveDisplay()) return 1;
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "Moravelle needs a graphical display and none was found (DISPLAY is not set); "
                     "on a machine without one, run it as: xvfb-run -s '-screen 0 1280x1024x24' moravelle\n");
        return 2;
    }
    // The whole window grows by the scale; a scale the player's desktop sets
    // itself is left alone.
    if (scale != 1.0 && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(mv::scaleText(scale)));

    // Built only after QT_SCALE_FACTOR is set, since Qt reads that variable when the application
    // starts.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("moravelle"));
    QApplication::setApplicationVersion(QStringLiteral(MORAVELLE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("moravelle"));
    const QString assets = QString::fromStdString(places.assets);
    // With no asset folder the icon is looked up relative to the working folder.
    app.setWindowIcon(QIcon(assets.isEmpty() ? QStringLiteral("moravelle.png") : assets + QStringLiteral("/moravelle.png")));
    if (taken) {
        // The warning needs the QApplication, so a taken folder is reported here with a display
        // and on stderr above without one.
        QMessageBox::warning(nullptr, QStringLiteral("Moravelle -The Game"), QString::fromStdString(mv::folderTakenMessage(folder)));
        return 1;
    }
    // Declared outside the try so they outlive the session that uses them.
    mv::ClockRandom rng;
    mv::QtSound sound(places.assets);
    try {
        mv::Session session(rng, sound, files);
        mv::QtWindow window(session.ui);
        window.setPictureFolder(assets);
        // The pictures decoded once are kept where a cache belongs, to be
        // read in a few milliseconds at the next start.
        window.setPictureStore(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures"));
        session.start();
        showFolder(window, session.ui, folder);
        // Full screen or a maximized window as the player left it.
        const std::string state = mv::readSetting(files, "window");
        // Any other remembered value, including none, shows a normal window.
        if (state == "full") window.showFullScreen();
        else if (state == "maximized") window.showMaximized();
        else window.show();
        // Captures files by reference; files lives until main returns, past app.exec.
        window.onWindowStateChosen = [&files](const char* chosen) {
            if (const std::string why = mv::writeSetting(files, "window", chosen); !why.empty())
                std::fprintf(stderr, "moravelle: the window's state could not be remembered: %s\n", why.c_str());
        };
        // The answers "answer:N" steps give, to each question in turn as it opens.
        std::deque<int> answers;
        // Every 20 ms the timer looks for an open modal QuestionBox and answers it with the next
        // queued number.
        QTimer answering;
        if (!options.drive.empty()) {
            answering.setInterval(20);
            QObject::connect(&answering, &QTimer::timeout, &app, [&answers] {
                auto* box = dynamic_cast<mv::QuestionBox*>(QApplication::activeModalWidget());
                // With no box open or no answer queued, the tick does nothing and the answer waits
                // for a later box.
                if (!box || answers.empty()) return;
                const auto k = static_cast<size_t>(answers.front());
                answers.pop_front();
                if (k < box->buttons().size()) box->buttons()[k]->click();
                else {
                    std::fprintf(stderr, "moravelle: --drive: the question \"%s\" has no answer %zu\n", qPrintable(box->text()), k);
                    // An index past the box's buttons is reported and the box is closed without an
                    // answer.
                    box->reject();
                }
            });
            answering.start();
            // Runs once the event loop starts, after the window is shown. "answer:" steps only
            // queue numbers, because a question blocks in its own modal loop while the timer
            // answers it.
            QTimer::singleShot(0, &app, [&] {
                for (const std::string& step : options.drive) {
                    if (step.rfind("answer:", 0) == 0) {
                        answers.push_back(std::stoi(step.substr(7)));
                        continue;
                    }
                    if (step.rfind("shot:", 0) == 0) {
                        const QString file = QString::fromStdString(step.substr(5));
                        if (!window.grab().save(file, "PNG"))
                            std::fprintf(stderr, "moravelle: --drive: cannot write %s\n", qPrintable(file));
                        continue;
                    }
                    // The control's name lies between the first ':' and the first '=';
                    // "type:hero=Ann" gives "hero", and "click:ok" with no '=' runs to the end.
                    const std::string name = step.substr(step.find(':') + 1, step.find('=') - step.find(':') - 1);
                    if (!session.ui.has(name)) {
                        std::fprintf(stderr, "moravelle: --drive: no control %s\n", name.c_str());
                        continue;
                    }
                    if (step.rfind("click:", 0) == 0) {
                        if (!session.ui.click(step.substr(6)))
                            std::fprintf(stderr, "moravelle: --drive: %s is not shown\n", step.c_str());
                    } else {
                        // Every step that is not a click is taken to have a five-character prefix;
                        // the text after '=' is typed, and without '=' the text is empty.
                        const std::string rest = step.substr(5);
                        const auto eq = rest.find('=');
                        session.ui.typeText(rest.substr(0, eq), eq == std::string::npos ? "" : rest.substr(eq + 1));
                    }
                    QApplication::processEvents();
                }
                // Prints the folder caption on stdout and ends the loop, so app.exec returns.
                std::printf("%s\n", session.ui.caption(mv::menu.playerFolder).c_str());
                QApplication::quit();
            });
        }
        return app.exec();
    } catch (const mv::BindingError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
