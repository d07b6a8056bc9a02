// Sharing with a friend in the real window: the friend's hero chosen in the
// file chooser with the mouse and the keys, copied into the folder and met
// in a duel; the main menu's folder line, clicked, asks the desktop to show
// the folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "core/session.h"
#include "ground/saverecords.h"
#include "window/qt/qtwindow.h"
#include "design.h"
#include "walk.h"

namespace mv {
namespace {

// A click with the mouse where the player would click the control.
void clickWithTheMouse(QtWindow& w, const char* name) {
    QWidget* c = w.widget(name);
    ASSERT_TRUE(c && c->isVisible()) << name;
    const auto at = walk::clickPoint(&w, c, c->rect());
    ASSERT_TRUE(at) << name << " is covered";
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, *at);
    QApplication::processEvents();
}

// The bytes of a generated hero's save file, named `first`.
std::string heroFile(const char* first) {
    FixedRandom rng{7};
    SilentSound sound;
    MemoryFiles files;
    Session maker{rng, sound, files};
    maker.start();
    maker.ui.click(menu.newGame);
    maker.ui.typeText(design.firstName, first);
    test::completeDesign(maker.ui);
    maker.ui.click(design.generateCharacter);
    return files.files.at(kSaveFile);
}

void write(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(SharingWindow, AFriendsHeroChosenInTheFileChooserMeetsTheHeroInADuel) {
    QTemporaryDir folder, downloads;
    ASSERT_TRUE(folder.isValid() && downloads.isValid());
    write(folder.filePath("Figure1.char"), heroFile("Ann"));
    const QString friendsFile = downloads.filePath("Bo's hero.char");
    write(friendsFile, heroFile("Bo"));

    FixedRandom rng{7};
    SilentSound sound;
    DiskFiles files(folder.path().toStdString());
    Session session{rng, sound, files};
    QtWindow w{session.ui};
    session.start();
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();

    clickWithTheMouse(w, menu.hotseat);
    auto* friendLine = qobject_cast<QLabel*>(w.widget(combat.duelFriend));
    ASSERT_NE(friendLine, nullptr);
    EXPECT_EQ(friendLine->text().toStdString(), "No Figure2.char there yet.");
    EXPECT_TRUE(qobject_cast<QLabel*>(w.widget(combat.duelFolder))->text().endsWith(folder.path()));

    // In the chooser the player types the file's path and presses Enter.
    bool chooserSeen = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser) return;
        look.stop();
        chooserSeen = true;
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            chooser->reject();
            return;
        }
        // Typed as a player types, so that the chooser keeps up with each
        // folder of the path.
        QTest::keyClicks(name, friendsFile, Qt::NoModifier, 20);
        QTest::qWait(200);
        QTest::keyClick(name, Qt::Key_Return);
    });
    look.start();
    QObject guard;  // ends with this test: left over, it would close a later test's box
    QTimer::singleShot(5000, &guard, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    clickWithTheMouse(w, combat.chooseFriend);
    ASSERT_TRUE(chooserSeen);
    QApplication::processEvents();

    QFile copied(folder.filePath("Figure2.char"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll().toStdString(), heroFile("Bo"));
    EXPECT_TRUE(friendLine->text().startsWith("In Figure2.char: Bo "));

    clickWithTheMouse(w, combat.startDuel);
    EXPECT_TRUE(w.widget(combat.ready)->isVisible());
    EXPECT_EQ(session.game.st.secondHero.firstName.str(), "Bo");
    session.ui.onCloseRequest = nullptr;
}

}  // namespace
}  // namespace mv
