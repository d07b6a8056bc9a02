// The real window fits any screen: it is never smaller than the game, a
// larger window (maximized, full screen) shows the whole game scaled to fit,
// centred between bars and drawn sharp, and F11 or Escape leaves full screen.
// Lists the game appends to show their newest line.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "core/core.h"
#include "core/session.h"
#include "screens/screens.h"
#include "window/qt/qtwindow.h"

namespace mv {
namespace {

const QString kGameDir = QStringLiteral(MORAVELLE_GAME_DIR);

struct FitWindow : ::testing::Test {
    FixedRandom rng{7};
    SilentSound sound;
    MemoryFiles files;
    Session session{rng, sound, files};
    QtWindow window{session.ui};
    std::vector<std::string> chosen;  // the window states the player chose
    void SetUp() override {
        window.setPictureFolder(kGameDir);
        window.onWindowStateChosen = [this](const char* s) { chosen.emplace_back(s); };
        session.start();
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        // Pictures are made for a new size once the window rests at it.
        for (int i = 0; i < 1000 && !window.sizeRests(); ++i) QTest::qWait(5);
        QApplication::processEvents();
    }
    QWidget* w(const char* name) { return window.widget(name); }
};

TEST_F(FitWindow, NeverShrinksBelowTheGame) {
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    window.resize(500, 500);
    settle();
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_EQ(window.stage()->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(window.zoom(), 1.0);
    EXPECT_EQ(w(menu.newGame)->geometry(), QRect(320, 216, 107, 25));
}

TEST_F(FitWindow, ALargeWindowShowsTheWholeGameScaledCentredAndSharp) {
    // As a window manager maximizes it on a 1920 x 1080 screen.
    window.resize(1920, 1080);
    settle();
    EXPECT_EQ(window.size(), QSize(1920, 1080)) << "the game's size guard leaves the real window alone";
    EXPECT_EQ(session.ui.width(), 800);
    EXPECT_EQ(session.ui.height(), 600);
    EXPECT_DOUBLE_EQ(window.zoom(), 1.8);
    EXPECT_EQ(window.stage()->geometry(), QRect(240, 0, 1440, 1080)) << "bars of 240 at the sides";
    EXPECT_EQ(w(menu.newGame)->geometry(), QRect(576, 389, 193, 45));
    EXPECT_EQ(w(always.mute)->geometry().right(), 1365);
    EXPECT_EQ(w(menu.newGame)->font().pixelSize(), 22);
    // The bars are black; the game's picture fills the stage.
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(100, 540)), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(1820, 540)), QColor(Qt::black));
    const auto* main = dynamic_cast<PictureBox*>(w(menu.background));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->pictureSize(), QSize(1780, 1390)) << "main@2x.png, not main.bmp enlarged";
    // A press where the button is drawn reaches the game.
    QTest::mouseClick(w(menu.newGame), Qt::LeftButton);
    settle();
    EXPECT_TRUE(w(design.generateCharacter)->isVisible());
    // "Create Image" keeps the game's own size.
    const auto picture = session.ui.capture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 800);
    EXPECT_EQ(picture->height, 600);
    // Back to the game's size: back to plain pictures and places.
    window.resize(800, 600);
    settle();
    EXPECT_EQ(window.zoom(), 1.0);
    EXPECT_EQ(w(design.generateCharacter)->geometry(), QRect(32, 544, 240, 41));
    EXPECT_EQ(dynamic_cast<PictureBox*>(w(menu.background))->pictureSize(), QSize(890, 695));
}

TEST_F(FitWindow, F11SwitchesFullScreenAndF11OrEscapeLeavesIt) {
    QTest::mouseClick(w(menu.newGame), Qt::LeftButton);
    settle();
    QTest::keyClick(&window, Qt::Key_F11);
    settle();
    EXPECT_TRUE(window.isFullScreen());
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.size(), screen.size());
    const double zoom = std::min(screen.width() / 800.0, screen.height() / 600.0);
    EXPECT_DOUBLE_EQ(window.zoom(), zoom);
    EXPECT_EQ(window.stage()->geometry().center(), window.rect().center());
    // Escape leaves full screen; the game hears only the next one.
    QTest::keyClick(&window, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(w(design.generateCharacter)->isVisible());
    QTest::keyClick(&window, Qt::Key_F11);
    settle();
    EXPECT_TRUE(window.isFullScreen());
    QTest::keyClick(&window, Qt::Key_F11);
    settle();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(chosen, (std::vector<std::string>{"full", "normal", "full", "normal"}));
    QTest::keyClick(&window, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(w(menu.newGame)->isVisible()) << "Escape on the design screen leads to the main menu";
}

TEST_F(FitWindow, TheCombatLogShowsItsNewestLineWhenTheEnemyAnswers) {
    window.useOutsideClock();
    Game& g = session.game;
    State& s = g.st;
    s.hero.firstName = "Ann";
    s.hero.fightingStyle = "Sword";
    s.hero.maxHp = 100000;
    s.hero.damage = 100;
    s.hero.dodgeChance = -1;  // nothing is evaded
    s.quests.current = 1;
    s.inQuestOrDungeon = true;
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version, menu.playerFolder}) session.ui.hide(n);
    questFightStart(g);
    s.enemy.dodgeChance = -1;
    s.enemy.hp = 1000000;
    s.enemy.damage = 10;
    settle();
    QTest::mouseClick(w(combat.ready), Qt::LeftButton);
    QTest::mouseClick(w(combat.heroAttack), Qt::LeftButton);
    session.ui.fireTimer(session.ui.id(timers.fightTurn));  // the enemy answers
    settle();
    auto* log = qobject_cast<QListWidget*>(w(combat.log));
    ASSERT_GE(log->count(), 5);
    EXPECT_NE(log->item(log->count() - 2)->text().indexOf(QStringLiteral(" causes 10 damage")), -1);
    // The newest line lies wholly inside the list's view.
    const QRect last = log->visualItemRect(log->item(log->count() - 1));
    EXPECT_TRUE(log->viewport()->rect().contains(last)) << "last line at " << last.top() << ".." << last.bottom();
}

// A label that takes the size of its text and waits hidden is measured
// while the window waits for the player, or when it shows if that comes
// first: either way it shows its whole text, as it would have been measured
// at once.
TEST(TextSizedLabels, FitTheirTextWhenTheyShowMeasuredWhileHiddenOrAtTheirShowing) {
    FixedRandom rng{7};
    SilentSound sound;
    MemoryFiles files;
    Session session{rng, sound, files};
    QtWindow window{session.ui};
    session.start();
    auto* atShowing = qobject_cast<QLabel*>(window.widget(travel.walkLengthCaption));
    auto* whileWaiting = qobject_cast<QLabel*>(window.widget(travel.minutesUnit));
    ASSERT_TRUE(atShowing && whileWaiting);
    auto measuredAsAtOnce = [](QLabel* l) {
        const QRect now = l->geometry();
        l->adjustSize();
        return l->geometry() == now;
    };

    // Shown with a text of its own, put away, given a longer text and shown
    // again before any event has run.
    session.ui.show(travel.walkLengthCaption);
    session.ui.setCaption(travel.walkLengthCaption, "You'll go");
    session.ui.hide(travel.walkLengthCaption);
    session.ui.setCaption(travel.walkLengthCaption, "You'll go on traveling for exactly as long as you say, no more");
    ASSERT_TRUE(atShowing->isHidden());
    session.ui.show(travel.walkLengthCaption);
    EXPECT_GT(atShowing->width(), atShowing->fontMetrics().horizontalAdvance(QStringLiteral("You'll go on traveling")));
    EXPECT_TRUE(measuredAsAtOnce(atShowing));

    // In a panel put away: measured when the panel shows.
    auto* inPanel = qobject_cast<QLabel*>(window.widget(stats.characterHeading));
    ASSERT_TRUE(inPanel && window.widget(stats.overview)->isHidden() && !inPanel->isHidden());
    session.ui.show(stats.overview);
    session.ui.setCaption(stats.characterHeading, "Character");
    session.ui.hide(stats.overview);
    session.ui.setCaption(stats.characterHeading, "Character, with all he carries and all he knows");
    session.ui.show(stats.overview);
    EXPECT_TRUE(measuredAsAtOnce(inPanel)) << inPanel->width();

    // A new text while hidden, then the player's pause.
    session.ui.show(travel.minutesUnit);
    session.ui.hide(travel.minutesUnit);
    session.ui.setCaption(travel.minutesUnit, "minutes, or an hour and a half");
    for (int i = 0; i < 50; ++i) QApplication::processEvents();
    ASSERT_TRUE(whileWaiting->isHidden());
    EXPECT_TRUE(measuredAsAtOnce(whileWaiting)) << whileWaiting->width();
}

}  // namespace
}  // namespace mv
