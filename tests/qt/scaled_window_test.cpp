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
    // The box as drawn now, against a label with the whole picture stretched
    // over it (as the box was drawn before it kept only the part seen), over
    // the part of the box the player sees, in device pixels.
    void expectDrawnAsBefore(QWidget* b, const QString& file, qreal ratio) {
        QLabel l;
        l.setScaledContents(true);
        QPixmap whole(file);
        whole.setDevicePixelRatio(ratio);
        l.setPixmap(whole);
        l.resize(b->size());
        const QImage before = l.grab().toImage(), now = b->grab().toImage();
        ASSERT_EQ(now.size(), before.size());
        const QRect seen = QRect(-b->mapTo(window.stage(), QPoint(0, 0)), window.stage()->size()) & b->rect();
        const QRect device(seen.topLeft() * 2, seen.size() * 2);
        int differ = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x) differ += (now.pixel(x, y) & 0xffffff) != (before.pixel(x, y) & 0xffffff);
        EXPECT_EQ(differ, 0) << file.toStdString();
    }
    PictureBox* box() const { return dynamic_cast<PictureBox*>(window.widget(menu.background)); }
};

TEST_F(ScaledWindow, KeepsItsSizeAndDrawsThePicturesMadeAtTwiceTheSize) {
    start(kGameDir);
    ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_EQ(window.grab().toImage().size(), QSize(1600, 1200));
    const QPixmap main = background();
    EXPECT_EQ(main.devicePixelRatio(), 2.0);
    EXPECT_EQ(box()->pictureSize(), QSize(1780, 1390)) << "main@2x.png, not main.bmp enlarged";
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
    EXPECT_EQ(box()->pictureSize(), QSize(890, 695));
    expectDrawnAsBefore(box(), dir.filePath(QStringLiteral("main.bmp")), 1.0);
}

TEST_F(ScaledWindow, TheSharpPicturesAreDrawnAsBeforeOnTheMenuTheHubAndThePortrait) {
    start(kGameDir);
    expectDrawnAsBefore(box(), kGameDir + QStringLiteral("/main@2x.png"), 2.0);
    Game& g = session.game;
    g.st.city = 4;
    for (int i = 1; i <= 10; ++i) g.st.hero.bag.item[i] = kEmptySlot;
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder}) session.ui.hide(n);
    showHub(g);
    QApplication::processEvents();
    QString hubPicture = QString::fromStdString(session.ui.picture(menu.background));
    hubPicture.replace(QStringLiteral(".bmp"), QStringLiteral("@2x.png"));
    expectDrawnAsBefore(box(), kGameDir + QLatin1Char('/') + hubPicture, 2.0);
    expectDrawnAsBefore(window.widget(hub.portrait), kGameDir + QStringLiteral("/avatar@2x.png"), 2.0);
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
