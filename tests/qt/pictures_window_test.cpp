// The window's pictures: a box draws only the part of its picture the player
// can see, exactly as the whole picture stretched over the box drew it; the
// part comes back the same when it was put away and read again from the
// store of decoded pictures, a picture changed on disk is read anew, and a
// missing one leaves the box empty.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/session.h"
#include "everywhere.h"
#include "window/qt/qtwindow.h"

namespace mv {
namespace {

const QString kPicturesGameDir = QStringLiteral(MORAVELLE_GAME_DIR);

// The box as it was drawn before it kept only the part seen: a label with
// the whole picture stretched over it.
QImage drawnWhole(const QString& file, qreal ratio, QSize box) {
    QLabel l;
    l.setScaledContents(true);
    QPixmap p(file);
    p.setDevicePixelRatio(ratio);
    l.setPixmap(p);
    l.resize(box);
    return l.grab().toImage();
}

// The first pixel where two pictures differ inside `seen` (device pixels),
// or nothing.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, const QRect& seen) {
    for (int y = seen.top(); y <= seen.bottom(); ++y)
        for (int x = seen.left(); x <= seen.right(); ++x)
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff)) return QPoint(x, y);
    return std::nullopt;
}

struct Pictures : ::testing::Test {
    QTemporaryDir store;
    FixedRandom rng{7};
    SilentSound sound;
    MemoryFiles files;
    Session session{rng, sound, files};
    QtWindow window{session.ui};

    void SetUp() override {
        ASSERT_TRUE(store.isValid());
        window.setPictureFolder(kPicturesGameDir);
        window.setPictureStore(store.path());
        session.start();
        window.show();
        QApplication::processEvents();
    }
    PictureBox* box(const char* name) const { return dynamic_cast<PictureBox*>(window.widget(name)); }
    // The box as drawn now, and as the whole picture drew it, over the part
    // of the box the player sees.
    void expectDrawnAsBefore(const char* name, const QString& file, qreal ratio = 1.0) {
        // A picture the store had not made yet is drawn once it is made.
        window.pictureStore().drain();
        QApplication::processEvents();
        expectDrawnNowAs(name, file, ratio);
    }
    void expectDrawnNowAs(const char* name, const QString& file, qreal ratio = 1.0) {
        PictureBox* b = box(name);
        ASSERT_TRUE(b);
        ASSERT_FALSE(b->pixmap().isNull()) << file.toStdString();
        const QImage now = b->grab().toImage();
        const QImage before = drawnWhole(kPicturesGameDir + QLatin1Char('/') + file, ratio, b->size());
        ASSERT_EQ(now.size(), before.size());
        QRect seen = QRect(-b->mapTo(window.stage(), QPoint(0, 0)), window.stage()->size()) & b->rect();
        const auto diff = firstDifference(now, before, seen);
        EXPECT_FALSE(diff) << file.toStdString() << " differs at " << diff->x() << "," << diff->y();
    }
    // Waits until the window's size rests and its pictures are made for it.
    void rest() {
        for (int i = 0; i < 1000 && !window.sizeRests(); ++i) QTest::qWait(5);
        ASSERT_TRUE(window.sizeRests());
        QApplication::processEvents();
    }
    void toHub() {
        Game& g = session.game;
        g.st.city = 4;
        g.st.hero.firstName = "Ann";
        for (int i = 1; i <= 10; ++i) g.st.hero.bag.item[i] = kEmptySlot;
        g.map = test::everyFacilityEverywhere();
        for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder}) session.ui.hide(n);
        showHub(g);
        QApplication::processEvents();
    }
};

TEST_F(Pictures, EachIsDrawnAsTheWholePictureWasFirstAndWhenItComesBack) {
    struct Case {
        const char* box;
        const char* file;
    };
    const Case cases[] = {{menu.background, "main.bmp"}, {menu.background, "pic3.bmp"}, {menu.background, "world.bmp"},
                          {menu.background, "forge.bmp"}, {hub.portrait, "avatar.bmp"}};
    // First decoded, then read back from the store after another picture
    // took the box's place.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + (round ? ", read again" : ", first shown"));
            session.ui.loadPicture(c.box, c.file);
            QApplication::processEvents();
            expectDrawnAsBefore(c.box, QString::fromLatin1(c.file));
        }
    // The background keeps no more than the window shows of it.
    EXPECT_EQ(box(menu.background)->pixmap().size(), QSize(800, 600));
    EXPECT_EQ(box(menu.background)->pictureSize(), QSize(890, 695));
}

TEST_F(Pictures, AClickOnTheHubShowsThePlacesPictureAndBackTheHubsNewOne) {
    toHub();
    expectDrawnAsBefore(menu.background, QString::fromStdString(session.ui.picture(menu.background)));
    QTest::mouseClick(window.widget(hub.forge), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(session.ui.picture(menu.background), "forge.bmp");
    expectDrawnAsBefore(menu.background, QStringLiteral("forge.bmp"));
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        QTest::mouseClick(window.widget(forge.back), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(window.widget(hub.forge)->isVisible());
        expectDrawnAsBefore(menu.background, QString::fromStdString(session.ui.picture(menu.background)));
        expectDrawnAsBefore(hub.portrait, QStringLiteral("avatar.bmp"));
        QTest::mouseClick(window.widget(hub.forge), Qt::LeftButton);
        QApplication::processEvents();
        expectDrawnAsBefore(menu.background, QStringLiteral("forge.bmp"));
    }
}

TEST_F(Pictures, AClickDoesNotWaitForAPictureNotMadeYetTheBoxDrawsItOnceItIsMade) {
    toHub();
    const QString hubPicture = QString::fromStdString(session.ui.picture(menu.background));
    expectDrawnAsBefore(menu.background, hubPicture);
    // Nothing made ahead: the forge's picture must be made when it is asked for.
    for (const QString& part : QDir(store.path()).entryList({QStringLiteral("*.part")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(store.filePath(part)));
    window.pictureStore().hold(true);
    QTest::mouseClick(window.widget(hub.forge), Qt::LeftButton);
    QApplication::processEvents();
    // The click is answered at once: the forge is open, the box still shows
    // what it showed.
    ASSERT_EQ(session.ui.picture(menu.background), "forge.bmp");
    EXPECT_TRUE(window.widget(forge.back)->isVisible());
    expectDrawnNowAs(menu.background, hubPicture);
    window.pictureStore().hold(false);
    expectDrawnAsBefore(menu.background, QStringLiteral("forge.bmp"));
    // Back and forth, now that it is made, without a wait.
    QTest::mouseClick(window.widget(forge.back), Qt::LeftButton);
    window.pictureStore().hold(true);
    QTest::mouseClick(window.widget(hub.forge), Qt::LeftButton);
    expectDrawnNowAs(menu.background, QStringLiteral("forge.bmp"));
    window.pictureStore().hold(false);
}

TEST_F(Pictures, AZoomedWindowDrawsTheSharpPicturesAsBeforeAndThePlainOnesBack) {
    toHub();
    const QString hubPicture = QString::fromStdString(session.ui.picture(menu.background));
    QString sharp = hubPicture;
    sharp.replace(QStringLiteral(".bmp"), QStringLiteral("@2x.png"));
    for (QSize size : {QSize(1920, 1080), QSize(1000, 750), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(window.size(), size);
        rest();
        const bool zoomed = window.zoom() > 1.0;
        expectDrawnAsBefore(menu.background, zoomed ? sharp : hubPicture, zoomed ? 2.0 : 1.0);
        expectDrawnAsBefore(hub.portrait, zoomed ? QStringLiteral("avatar@2x.png") : QStringLiteral("avatar.bmp"), zoomed ? 2.0 : 1.0);
    }
}

TEST_F(Pictures, AWindowDraggedThroughOddSizesLeavesNothingInTheStore) {
    toHub();
    window.pictureStore().drain();
    const auto parts = [&] { return QDir(store.path()).entryList({QStringLiteral("*.part")}, QDir::Files).join(QLatin1Char(' ')).toStdString(); };
    const std::string before = parts();
    for (QSize size : {QSize(1000, 750), QSize(1003, 752), QSize(1100, 825)}) {
        window.resize(size);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_GT(window.zoom(), 1.0);
        // A visit to a place and back, at that size.
        QTest::mouseClick(window.widget(hub.forge), Qt::LeftButton);
        QTest::mouseClick(window.widget(forge.back), Qt::LeftButton);
        QApplication::processEvents();
    }
    rest();
    window.pictureStore().drain();
    EXPECT_EQ(parts(), before);
    EXPECT_FALSE(box(menu.background)->pixmap().isNull());
}

TEST_F(Pictures, WhileTheWindowIsDraggedItsPicturesAreStretchedAndMadeForTheSizeItRestsAt) {
    toHub();
    const QString hubPicture = QString::fromStdString(session.ui.picture(menu.background));
    expectDrawnAsBefore(menu.background, hubPicture);
    const QSize madeFor = box(menu.background)->pixmap().deviceIndependentSize().toSize();
    for (QSize size : {QSize(1000, 750), QSize(1040, 780), QSize(1100, 825)}) {
        window.resize(size);
        QApplication::processEvents();
        ASSERT_FALSE(window.sizeRests());
        // The part made before, stretched over the larger box.
        EXPECT_EQ(box(menu.background)->pixmap().deviceIndependentSize().toSize(), madeFor);
        EXPECT_GT(box(menu.background)->width(), 890);
    }
    rest();
    EXPECT_EQ(box(menu.background)->pixmap().deviceIndependentSize().toSize(), window.stage()->size());
    // A zoomed window draws the sharp picture.
    QString sharp = hubPicture;
    sharp.replace(QStringLiteral(".bmp"), QStringLiteral("@2x.png"));
    expectDrawnAsBefore(menu.background, sharp, 2.0);
}

TEST_F(Pictures, TheGamesLikelyPicturesAreStoredAheadAsTheyDecode) {
    window.pictureStore().drain();
    const QStringList parts = QDir(store.path()).entryList({QStringLiteral("*.part")}, QDir::Files);
    // Eleven backgrounds and the portrait.
    EXPECT_GE(parts.size(), 12);
    for (const char* file : {"pic1.bmp", "pic6.bmp", "battle.bmp", "magic.bmp"}) {
        SCOPED_TRACE(file);
        PictureWish wish{kPicturesGameDir + QLatin1Char('/') + QLatin1String(file), QSize(890, 695), QRect(8, 8, 800, 600)};
        const PicturePart stored = window.pictureStore().take(wish);
        const PicturePart decoded = decodePicture(wish);
        ASSERT_FALSE(decoded.null());
        EXPECT_EQ(stored.from, QRect(8, 8, 800, 600));
        EXPECT_EQ(stored.box, QSize(890, 695));
        EXPECT_EQ(stored.picture, QSize(890, 695));
        EXPECT_TRUE(stored.part == decoded.part);
    }
}

TEST_F(Pictures, TheStoreKeepsToItsLimitByLettingGoThePartsUsedLongestAgo) {
    window.pictureStore().drain();
    QDir dir(store.path());
    const auto parts = [&] { return dir.entryInfoList({QStringLiteral("*.part")}, QDir::Files, QDir::Time); };
    ASSERT_GE(parts().size(), 12);
    // Every part made long ago; then one picture is shown again.
    for (const QFileInfo& part : parts()) {
        QFile f(part.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-40), QFileDevice::FileModificationTime));
    }
    session.ui.loadPicture(menu.background, "pic3.bmp");
    QApplication::processEvents();
    const QFileInfo used = parts().first();
    ASSERT_GT(used.lastModified(), QDateTime::currentDateTime().addDays(-1)) << "the part shown counts as used now";
    // Room for one part: the one used last stays.
    window.pictureStore().setFolder(store.path(), used.size());
    window.pictureStore().drain();
    ASSERT_EQ(parts().size(), 1);
    EXPECT_EQ(parts().first().fileName(), used.fileName());
    // The game goes on showing its pictures, decoded anew.
    session.ui.loadPicture(menu.background, "pic5.bmp");
    QApplication::processEvents();
    EXPECT_FALSE(box(menu.background)->pixmap().isNull());
    expectDrawnAsBefore(menu.background, QStringLiteral("pic5.bmp"));
}

TEST_F(Pictures, OneChangedOnDiskIsReadAnewAStoredPartCutShortIsNotTrustedAndAMissingOneLeavesTheBoxEmpty) {
    QTemporaryDir dir;
    const QString file = dir.filePath("avatar.bmp");
    ASSERT_TRUE(QFile::copy(kPicturesGameDir + QStringLiteral("/main.bmp"), dir.filePath("main.bmp")));
    window.setPictureFolder(dir.path());
    auto paint = [&](QColor c, int seconds) {
        QImage img(89, 69, QImage::Format_RGB32);
        img.fill(c);
        ASSERT_TRUE(img.save(file, "BMP"));
        QFile f(file);  // a later moment than the picture before, as a new file has
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
    };
    auto shown = [&] {
        window.pictureStore().drain();
        QApplication::processEvents();
        const QImage img = box(menu.background)->grab().toImage();
        return box(menu.background)->pixmap().isNull() ? QColor() : QColor(img.pixel(780, 580));
    };
    auto show = [&] { session.ui.loadPicture(menu.background, "avatar.bmp"); };
    paint(Qt::red, 0);
    show();
    EXPECT_EQ(shown(), QColor(Qt::red));
    session.ui.loadPicture(menu.background, "main.bmp");  // put away, kept in the store only
    paint(Qt::blue, 10);  // the same size in bytes
    show();
    EXPECT_EQ(shown(), QColor(Qt::blue));
    // A stored part damaged on disk is decoded again.
    session.ui.loadPicture(menu.background, "main.bmp");
    for (const QString& part : QDir(store.path()).entryList({QStringLiteral("*.part")}, QDir::Files)) {
        QFile f(store.filePath(part));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    show();
    EXPECT_EQ(shown(), QColor(Qt::blue));
    ASSERT_TRUE(QFile::remove(file));
    show();
    EXPECT_FALSE(shown().isValid());
    EXPECT_TRUE(box(menu.background)->isVisible());
    // One that is there again shows again.
    paint(Qt::green, 20);
    show();
    EXPECT_EQ(shown(), QColor(Qt::green));
}

}  // namespace
}  // namespace mv
