// The window enlarged twice: it keeps its 800 × 600 of the game's pixels,
// draws the pictures made at twice the size, and a click lands on the
// control drawn under it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/session.h"
#include "window/qt/qtwindow.h"

namespace mv {
namespace {

const QString kGameDir = QStringLiteral(MORAVELLE_GAME_DIR);

struct ScaledWindow : ::testing::Test {
    FixedRandom rng{7};
    SilentSound sound;
    MemoryFiles files;
    Session session{rng, sound, files};
    QtWindow window{session.ui};

    void start(const QString& pictures) {
        window.setPictureFolder(pictures);
        session.start();
        window.show();
        QApplication::processEvents();
    }
    QPixmap background() const { return box()->pixmap(); }
    PictureBox* box() const { return dynamic_cast<PictureBox*>(window.widget(menu.background)); }
};

TEST_F(ScaledWindow, KeepsItsSizeAndDrawsThePicturesMadeAtTwiceTheSize) {
    start(kGameDir);
    ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_EQ(window.grab().toImage().size(), QSize(1600, 1200));
    const QPixmap main = background();
    EXPECT_EQ(main.devicePixelRatio(), 2.0);
    EXPECT_EQ(box()->whole(), QSize(1780, 1390)) << "main@2x.png, not main.bmp enlarged";
    // A larger window shows the game scaled in its middle; the game itself
    // stays at its size in its own pixels.
    window.resize(900, 700);
    session.ui.fireTimer(session.ui.id(timers.windowSizeGuard));
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(900, 700));
    EXPECT_EQ(session.ui.width(), 800);
    EXPECT_EQ(session.ui.height(), 600);
    EXPECT_EQ(window.stage()->size(), QSize(900, 675));
}

TEST_F(ScaledWindow, APictureWithoutItsSharpTwinIsShownAsItIs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(kGameDir + QStringLiteral("/main.bmp"), dir.filePath(QStringLiteral("main.bmp"))));
    start(dir.path());
    const QPixmap main = background();
    EXPECT_EQ(main.devicePixelRatio(), 1.0);
    EXPECT_EQ(box()->whole(), QSize(890, 695));
}

TEST_F(ScaledWindow, AClickLandsOnTheHubButtonDrawnUnderIt) {
    start(kGameDir);
    Game& g = session.game;
    g.st.city = 4;
    g.st.hero.firstName = "Ann";
    for (int i = 1; i <= 10; ++i) g.st.hero.bag.item[i] = kEmptySlot;
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder}) session.ui.hide(n);
    showHub(g);
    QApplication::processEvents();
    auto* city = qobject_cast<QPushButton*>(window.widget(hub.city));
    ASSERT_TRUE(city->isVisible());
    // Where the window's picture shows the button, in device pixels, is
    // where the button paints itself: a spot left of its caption.
    const QPoint spot(city->geometry().left() + 12, city->geometry().center().y());
    const QImage shot = window.grab().toImage();
    const QImage own = city->grab().toImage();
    ASSERT_EQ(own.size(), city->size() * 2);
    EXPECT_EQ(shot.pixel(spot * 2), own.pixel(QPoint(12, city->height() / 2) * 2));
    // A press there, given in the window's own pixels and carried through the
    // scaling as the desktop's press would be, reaches the game.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, spot);
    QApplication::processEvents();
    EXPECT_TRUE(window.widget(mv::city.overview)->isVisible());
    EXPECT_FALSE(window.widget(hub.travel)->isVisible());
}

}  // namespace
}  // namespace mv
