// The real window asks before a hero is lost and leaves screens on Escape:
// the question before a new hero replaces the saved one, the backups a save
// keeps on the disk, the question when the window closes, and Escape.
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/savefile.h"
#include "core/session.h"
#include "window/qt/messagebox.h"
#include "window/qt/qtwindow.h"
#include "design.h"

namespace mv {
namespace {

// Returns null when no modal widget is open or when the open one is not a QuestionBox, so callers
// can poll it on every timer tick.
QuestionBox* openQuestion() { return dynamic_cast<QuestionBox*>(QApplication::activeModalWidget()); }
MessageBox* openMessage() { return dynamic_cast<MessageBox*>(QApplication::activeModalWidget()); }

// What the player does with the next question: runs `act` on it once it is
// open and notes its text. A question that is still open after ten seconds
// is cancelled and the test fails, rather than hanging (two seconds were
// too few for a machine busy with the sanitizers' build of every test).
struct Answer {
    // The text of the question `act` was run on; it stays empty if no question opened, which lets
    // a test tell "not asked" from "asked something else".
    std::string seen;
    // Set only by the ten-second fallback, so a false value after the block means `act` itself
    // closed the question.
    bool forced = false;
    // Both timers use `guard` as their context. When an Answer leaves its block, destroying
    // `guard` stops them, so a leftover timer cannot answer a later test's question.
    QObject guard;
    // Must be declared after `guard`: members are built in declaration order, and `look` takes
    // `guard` as its parent.
    QTimer look{&guard};

    explicit Answer(std::function<void(QuestionBox*)> act) {
        // Looked for every 20 ms, so that a question that takes long to open
        // on a busy machine is still answered by `act`.
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, &guard, [this, act] {
            // Stopped before `act` runs, so a tick that arrives while `act` processes events
            // cannot run it a second time on the same box.
            if (auto* box = openQuestion()) {
                look.stop();
                seen = box->text().toStdString();
                act(box);
            }
        });
        look.start();
        QTimer::singleShot(10000, &guard, [this] {
            if (auto* box = openQuestion()) {
                forced = true;
                box->reject();
            }
        });
    }
};

// Key events go to the focused child when there is one, as a real Escape press would; otherwise
// they go to the box itself.
void pressEscape(QuestionBox* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape); }
std::function<void(QuestionBox*)> press(int answer) {
    // Buttons are counted from 0 in the order they were given; the tests pair 0 with "Yes"/"Save"
    // and 2 with "Cancel".
    return [answer](QuestionBox* box) { box->buttons().at(static_cast<size_t>(answer))->click(); };
}

// `files` and the other members before `session` must be declared ahead of it, because `session`
// is built from them and `window` from `session.ui`.
template <class F>
struct InWindow : ::testing::Test {
    FixedRandom rng{7};
    SilentSound sound;
    F files;
    Session session{rng, sound, files};
    QtWindow window{session.ui};

    // The session is started before the window is shown. The events are then processed so the
    // shown, active window is in place before the first click.
    void SetUp() override {
        session.start();
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    void TearDown() override {
        // The fixture's window goes without asking.
        session.ui.onCloseRequest = nullptr;
    }
    // A failed ASSERT here returns only from this helper, not from the test. The events after the
    // click are processed so the screen it leads to is shown before the test checks it.
    void click(const char* name) {
        auto* b = qobject_cast<QPushButton*>(window.widget(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        b->click();
        QApplication::processEvents();
    }
};

using Asking = InWindow<MemoryFiles>;

TEST_F(Asking, GenerateAsksBeforeReplacingTheSavedHeroAndEscapeKeepsIt) {
    files.files[kSaveFile] = "the hero of an earlier game";
    click(menu.newGame);
    test::completeDesign(session.ui);
    {
        // Set up before the click, because the click opens the modal question and does not return
        // until something closes it.
        Answer a(pressEscape);
        click(design.generateCharacter);
        EXPECT_EQ(a.seen, "Replace the hero saved in your folder?");
        EXPECT_FALSE(a.forced) << "Escape did not close the question";
    }
    EXPECT_EQ(files.files[kSaveFile], "the hero of an earlier game");
    EXPECT_TRUE(window.widget(design.generateCharacter)->isVisible());
    EXPECT_FALSE(window.widget(story.enterWorld)->isVisible());
    {
        Answer a(press(0));  // "Yes"
        click(design.generateCharacter);
        EXPECT_EQ(a.seen, "Replace the hero saved in your folder?");
    }
    EXPECT_NE(files.files[kSaveFile], "the hero of an earlier game");
    // The replaced hero is not lost: its bytes move to the first backup.
    EXPECT_EQ(files.files[backupName(1)], "the hero of an earlier game");
    EXPECT_TRUE(window.widget(story.enterWorld)->isVisible());
}

TEST_F(Asking, TheQuestionShowsItsAnswersOverTheWindow) {
    int chosen = -1;
    {
        Answer a([&](QuestionBox* box) {
            ASSERT_EQ(box->buttons().size(), 3u);
            EXPECT_EQ(box->buttons()[0]->text().toStdString(), "Save");
            EXPECT_EQ(box->buttons()[1]->text().toStdString(), "Don't save");
            EXPECT_EQ(box->buttons()[2]->text().toStdString(), "Cancel");
            EXPECT_TRUE(window.geometry().contains(box->geometry().center()));
            box->buttons()[1]->click();
        });
        // `ask` returns the index of the button clicked, here 1 for "Don't save".
        chosen = session.ui.ask("Save before you go?", {"Save", "Don't save", "Cancel"}, 2);
        EXPECT_FALSE(a.forced);
    }
    EXPECT_EQ(chosen, 1);
}

TEST_F(Asking, ClosingWithProgressNotSavedAsksAndCancelKeepsTheWindowOpen) {
    click(menu.newGame);
    test::completeDesign(session.ui);
    click(design.generateCharacter);
    click(story.enterWorld);
    // Changing the state after entering the world is what counts as progress not yet saved.
    session.game.st.gold = 300;  // earned since the save
    {
        Answer a(press(2));  // "Cancel"
        // QWidget::close returns false when the close was refused.
        EXPECT_FALSE(window.close());
        EXPECT_EQ(a.seen, "Save before you go?");
    }
    EXPECT_TRUE(window.isVisible());
    {
        Answer a(press(0));  // "Save"
        EXPECT_TRUE(window.close());
        EXPECT_EQ(a.seen, "Save before you go?");
    }
    State back = session.game.st;
    // Reset first, so that 300 can only come from the decoded file; the test expects an empty
    // string from decodeSave when decoding succeeds.
    back.gold = 0;
    ASSERT_EQ(decodeSave(files.files[kSaveFile], back), "");
    EXPECT_EQ(back.gold, 300);
}

TEST_F(Asking, ClosingRightAfterALoadAsksNothing) {
    {
        // A separate session on the same `files` writes the save and is gone before the window
        // loads it.
        FixedRandom r{3};
        Session earlier{r, sound, files};
        earlier.start();
        earlier.ui.click(menu.newGame);
        test::completeDesign(earlier.ui);
        earlier.ui.click(design.generateCharacter);
    }
    click(menu.loadCharacter);
    bool asked = false;
    QObject guard;
    // Any question that does open is rejected after 50 ms, so a failure shows as `asked` rather
    // than as a hang.
    QTimer::singleShot(50, &guard, [&] {
        if (auto* box = openQuestion()) {
            asked = true;
            box->reject();
        }
    });
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(asked);
}

TEST_F(Asking, EscapeLeavesEachScreenThatHasAWayBack) {
    struct Case {
        const char* name;
        std::vector<const char*> way;
        const char* back;
        const char* after;  // shown once Escape has left
    };
    const Case cases[] = {
        {"hotseat preparation", {menu.hotseat}, combat.backFromDuelSetup, menu.newGame},
        {"forge", {hub.forge}, forge.back, hub.travel},
        {"training", {hub.training}, training.back, hub.travel},
        {"statistics", {hub.showStatistics}, stats.back, hub.travel},
        {"travel", {hub.travel}, travel.back, hub.travel},
        {"base", {hub.base}, base.back, hub.travel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hotseat case starts from the main menu left by SetUp. Every other case builds the
        // hub directly: a named hero, city 4, bag slots 1 to 10 emptied, and the menu buttons
        // hidden.
        if (std::string(c.way[0]) != menu.hotseat) {
            State& s = session.game.st;
            s.hero.firstName = "Ann";
            s.hero.fightingStyle = "Sword";
            s.city = 4;  // Steamcloud has a forge
            for (int i = 1; i <= 10; ++i) s.hero.bag.item[i] = kEmptySlot;
            for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version}) session.ui.hide(n);
            showHub(session.game);
        }
        for (const char* n : c.way) click(n);
        ASSERT_TRUE(window.widget(c.back)->isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(window.widget(c.back)->isVisible());
        EXPECT_TRUE(window.widget(c.after)->isVisible());
        EXPECT_EQ(openMessage(), nullptr);
    }
}

// The disk itself: five backups beside the save, newest first.
struct OnDisk : InWindow<DiskFiles> {
    // The test reads the save and the `backups` folder relative to the current directory, so SetUp
    // moves into this directory before the session starts.
    QTemporaryDir dir;
    // Taken when the fixture is built, before SetUp changes the directory, so TearDown can return
    // to it.
    QString home = QDir::currentPath();
    void SetUp() override {
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        InWindow::SetUp();
    }
    void TearDown() override {
        InWindow::TearDown();
        QDir::setCurrent(home);
    }
};

std::string bytesOf(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as an empty string.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

TEST_F(OnDisk, FiveBackupsRotateBesideTheSave) {
    click(menu.newGame);
    test::completeDesign(session.ui);
    click(design.generateCharacter);
    click(story.enterWorld);
    // `versions[0]` is the save written by generating the hero. After seven saves with gold 1001
    // to 1007, it holds eight entries.
    std::vector<std::string> versions{bytesOf("Figure1.char")};
    for (int k = 1; k <= 7; ++k) {
        session.game.st.gold = 1000 + k;
        QObject guard;
        // Each save shows a message box; this timer accepts it, so `click` can return.
        QTimer::singleShot(20, &guard, [] {
            if (auto* box = openMessage()) box->accept();
        });
        click(always.save);
        versions.push_back(bytesOf("Figure1.char"));
    }
    // The list comes sorted by name, so the numbered backups come out in order 1 to 5.
    const QStringList backups = QDir("backups").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(backups.filter(QRegularExpression("^Figure1\\.char\\.\\d$")),
              QStringList({"Figure1.char.1", "Figure1.char.2", "Figure1.char.3", "Figure1.char.4", "Figure1.char.5"}));
    // Beside them today's last save, named by the date.
    const QStringList days = backups.filter(QRegularExpression("^Figure1\\.char\\.\\d{4}-\\d\\d-\\d\\d$"));
    ASSERT_EQ(days.size(), 1) << backups.join(' ').toStdString();
    EXPECT_EQ(bytesOf("backups/" + days[0]), versions.back());
    EXPECT_EQ(backups.size(), 6);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Backup n holds `versions[7 - n]`: backup 1 holds the save before the last
        // (`versions[6]`), backup 5 holds `versions[2]`, and the two oldest have rotated out.
        EXPECT_EQ(bytesOf(QString::fromStdString(backupName(n))), versions[versions.size() - 1 - static_cast<size_t>(n)]);
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(".").entryList(QDir::Files), QStringList({"Figure1.char"}));
}

}  // namespace
}  // namespace mv
