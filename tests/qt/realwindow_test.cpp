// The real window: it shows what the model says, its message box is modal
// while every timer keeps ticking, and it can be captured to a bitmap.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "belongings/belongings.h"
#include "core/core.h"
#include "core/session.h"
#include "screens/screens.h"
#include "window/qt/messagebox.h"
#include "window/qt/qtwindow.h"
#include "design.h"

namespace mv {
namespace {

// The message box now open, if any.
MessageBox* openBox() { return dynamic_cast<MessageBox*>(QApplication::activeModalWidget()); }

// Members are built in the order written, so the session gets the fixed random source (seed 7),
// the silent sound and the in-memory files before it exists, and the window is built over the
// session's ui only after the session is made.
struct RealWindow : ::testing::Test {
    FixedRandom rng{7};
    SilentSound sound;
    MemoryFiles files;
    Session session{rng, sound, files};
    QtWindow window{session.ui};

    // The session is started before the window is shown, and pending events are processed so that
    // the first screen is laid out and painted before any test looks at it.
    void SetUp() override {
        session.start();
        window.show();
        QApplication::processEvents();
    }
};

// The caption, the 800 x 600 size and the place on screen are fixed values the window must open
// with.
TEST_F(RealWindow, OpensAtItsPlaceAndSizeWithItsCaption) {
    EXPECT_EQ(window.windowTitle().toStdString(), "Moravelle -The Game");
    EXPECT_EQ(window.width(), 800);
    EXPECT_EQ(window.height(), 600);
    EXPECT_EQ(window.pos(), QPoint(330, 190));
}

TEST_F(RealWindow, MainMenuShowsItsThreeButtonsOverTheBackground) {
    // Each button is found by its control name, and its caption and its geometry within its parent
    // are compared with the values listed.
    struct B { const char* name; const char* caption; QRect rect; };
    for (auto b : {B{menu.newGame, "New Game", {320, 216, 107, 25}}, B{menu.loadCharacter, "Load Character", {320, 256, 107, 25}},
                   B{menu.hotseat, "Hotseat", {320, 293, 107, 25}}, B{always.mute, "Mute", {704, 0, 55, 25}}}) {
        SCOPED_TRACE(b.name);
        auto* w = qobject_cast<QPushButton*>(window.widget(b.name));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->text().toStdString(), b.caption);
        EXPECT_EQ(w->geometry(), b.rect);
    }
    auto* bg = window.widget(menu.background);
    // At -8, -8 and 890 x 695 the background is larger than the 800 x 600 window, so a strip of it
    // on every side lies outside what is shown.
    EXPECT_EQ(bg->geometry(), QRect(-8, -8, 890, 695));
    // The background lies behind every other control of the game's stage.
    EXPECT_EQ(window.stage()->children().indexOf(bg), 0);
    // The hero summary belongs to the hub, so the main menu must keep it hidden.
    EXPECT_FALSE(window.widget(hub.heroSummary)->isVisible());
}

TEST_F(RealWindow, TheHubShowsWhatTheModelSays) {
    // The hub is reached by setting the model directly rather than by clicks: city 4, a first
    // name, ten empty bag slots and the menu's buttons hidden, then showHub; processEvents lets
    // the window follow the model.
    Game& g = session.game;
    g.st.city = 4;
    g.st.hero.firstName = "Ann";
    // Slots 1 to 10 are all set to kEmptySlot, so the bag must list exactly ten lines and the
    // first of them is that same text.
    for (int i = 1; i <= 10; ++i) g.st.hero.bag.item[i] = kEmptySlot;
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version}) session.ui.hide(n);
    showHub(g);
    QApplication::processEvents();
    EXPECT_TRUE(window.widget(hub.mine)->isVisible());    // Steamcloud has a mine
    EXPECT_FALSE(window.widget(hub.harbor)->isVisible());  // and no harbor
    auto* bag = qobject_cast<QListWidget*>(window.widget(hub.bag));
    ASSERT_EQ(bag->count(), 10);
    EXPECT_EQ(bag->item(0)->text().toStdString(), kEmptySlot);
    auto* summary = qobject_cast<QListWidget*>(window.widget(hub.heroSummary));
    // The trailing blank is part of the expected line.
    EXPECT_EQ(summary->item(0)->text().toStdString(), "Ann ");
    // A click in the real window reaches the game.
    qobject_cast<QPushButton*>(window.widget(hub.city))->click();
    EXPECT_TRUE(window.widget(city.overview)->isVisible());
    EXPECT_TRUE(window.widget(city.description)->isVisible());
    EXPECT_FALSE(window.widget(hub.travel)->isVisible());
}

TEST_F(RealWindow, TimersKeepTickingWhileTheMessageBoxIsOpenEvenTheOneThatOpenedIt) {
    int ticks = 0, ticksInsideBox = 0;
    bool wasModal = false;
    // The window-size guard's tick handler is replaced. Its first tick opens a message box and
    // returns only after that box has closed. Every later tick counts itself, and counts again
    // when a modal widget is active, which shows the timer kept ticking while its own first call
    // was still inside message().
    auto& t2 = session.ui.control(session.ui.id(timers.windowSizeGuard));
    t2.onTimer = [&] {
        ++ticks;
        if (ticks == 1) {
            session.ui.message("A level up!");
            return;
        }
        if (QApplication::activeModalWidget()) {
            ++ticksInsideBox;
            wasModal = true;
        }
    };
    // This closes whatever box is open after 1.2 s. Without it the first tick would never return
    // and the loop below would run until its 5 s limit.
    QTimer::singleShot(1200, [] {
        if (auto* box = openBox()) box->accept();
    });
    QElapsedTimer clock;
    clock.start();
    while (ticks < 20 && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(wasModal);
    EXPECT_GE(ticksInsideBox, 5);  // ~11 ticks of 100 ms in 1.2 s
}

TEST_F(RealWindow, TheLevelWatchersOwnTicksRunItsOtherChecksWhileItsBoxIsOpen) {
    // The hero holds 1000 experience against the 900 needed, so the level watcher's first check
    // raises him to level 2 and opens a box. The mine and the herbs start at level 1.
    State& s = session.game.st;
    s.hero.level = 1;
    s.hero.exp = 1000;
    s.hero.expNeeded = 900;
    s.mine.level = 1;
    s.mine.expNeeded = 500;
    s.herbs.level = 1;
    s.herbs.expNeeded = 100;
    // Only the interval changes, so the watcher's own tick code runs every 100 ms.
    session.ui.setInterval(timers.levelWatch, 100);  // quicker than its 2 s, the same code
    session.ui.timerOn(timers.levelWatch);
    bool miningRoseInsideHeroBox = false;
    int closed = 0;
    QElapsedTimer waited;  // a window that never delivers the tick fails instead of hanging
    waited.start();
    QTimer closer;
    // Every 150 ms the closer looks at the open box. While the hero's level-2 box is open and the
    // mine is still at level 1, it gives the mine its 500 experience and leaves the box open. The
    // watcher's next ticks must then raise the mine while the hero's box is still open. Every
    // other box is accepted and counted.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = openBox();
        if (!box) return;
        const std::string text = box->text().toStdString();
        // The 3 s bound stops the closer from holding the hero's box open forever if the mine
        // never rises. The box is then closed and the expectations below fail instead.
        if (text == "Congratulations, you reached level 2" && s.mine.level == 1 && waited.elapsed() < 3000) {
            s.mine.exp = 500;  // experience comes in while the player reads
            return;
        }
        if (text == "Congratulations, you reached Mininglevel 2")
            miningRoseInsideHeroBox = s.hero.level == 2 && !s.levelCheckReady;
        box->accept();
        ++closed;
    });
    closer.start(150);
    QElapsedTimer clock;
    clock.start();
    while (s.hero.level < 3 && clock.elapsed() < 8000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    closer.stop();
    while (auto* box = openBox()) box->accept();
    EXPECT_TRUE(miningRoseInsideHeroBox);
    EXPECT_EQ(s.mine.level, 2);
    EXPECT_EQ(s.hero.level, 3);
}

TEST_F(RealWindow, TheMessageBoxClosesWithItsOkEnterReturnAndEscape) {
    struct Case {
        const char* name;
        // With key 0 the timer clicks the OK button instead of sending a key.
        int key;  // 0: a click on "OK"
    };
    for (const Case c : {Case{"OK", 0}, Case{"Enter", Qt::Key_Enter}, Case{"Return", Qt::Key_Return},
                         Case{"Escape", Qt::Key_Escape}}) {
        SCOPED_TRACE(c.name);
        std::string seen;
        bool forced = false;
        // The single-shots are bound to guard, so they are dropped when guard is destroyed at the
        // end of its case. Without this, one case's 10 s fallback could fire during a later case.
        QObject guard;  // the timers below end with this case
        QTimer::singleShot(50, &guard, [&] {
            auto* box = openBox();
            if (!box) return;
            seen = box->text().toStdString();
            if (c.key == 0) {
                box->okButton()->click();
                return;
            }
            // The key goes to the widget that has focus, where a real key press would go, or to
            // the box itself when nothing has focus.
            QWidget* to = box->focusWidget() ? box->focusWidget() : box;
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QApplication::sendEvent(to, &press);
        });
        QTimer::singleShot(10000, &guard, [&] {  // a box that ignores the key fails instead of hanging
            if (auto* box = openBox()) {
                forced = true;
                box->accept();
            }
        });
        // message() returns only once the box has closed, so the text the timer saw and the
        // absence of a box can be checked right after.
        session.ui.message("Saved!");
        EXPECT_EQ(seen, "Saved!");
        EXPECT_FALSE(forced) << "the box stayed open";
        EXPECT_EQ(openBox(), nullptr);
    }
}

TEST_F(RealWindow, AnEmptyLabelDrawsNoPlateOverThePicture) {
    // The fight's message line is empty until the first reminder.
    Window& ui = session.ui;
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat}) ui.hide(n);
    QWidget* line = window.widget(combat.messageLine);
    // Only the rectangle of the message line is grabbed and compared, each time after events have
    // been processed.
    const QRect r = line->geometry();
    auto look = [&] {
        QApplication::processEvents();
        return window.grab(r).toImage();
    };
    // The bare image is the window under the line before the line is shown at all.
    const QImage bare = look();
    ui.show(combat.messageLine);
    EXPECT_EQ(look(), bare) << "an empty caption drew something";
    ui.setCaption(combat.messageLine, "Ann has finished the quest!");
    const QImage said = look();
    // The plate darkens the far end of the line too, where no letter reaches.
    EXPECT_NE(said.pixel(r.width() - 3, r.height() / 2), bare.pixel(r.width() - 3, r.height() / 2));
    ui.setCaption(combat.messageLine, "");
    EXPECT_EQ(look(), bare);
    // Twenty blanks count as empty, so they must draw nothing, the same as "".
    ui.setCaption(combat.messageLine, "                    ");
    EXPECT_EQ(look(), bare) << "a caption of blanks drew a plate";
}

// A caption is shown as written: an "&" in a skill's or a hero's name is the
// sign itself, not a keyboard shortcut.
TEST_F(RealWindow, AnAmpersandInACaptionShowsItselfAndPressesNothing) {
    Window& ui = session.ui;
    const std::string caption = "R&D Strike";
    struct Shown {
        const char* name;
        bool button;
    };
    // The cases are one button and two labels. Each is drawn first with "RD Strike" and then with
    // the real caption, and the two images must differ, so the "&" itself is drawn.
    for (auto c : {Shown{menu.newGame, true}, Shown{menu.version, false}, Shown{travel.timeRemaining, false}}) {
        SCOPED_TRACE(c.name);
        QWidget* w = window.widget(c.name);
        ASSERT_NE(w, nullptr);
        // How the control looks with the sign left out: it must look otherwise.
        ui.setCaption(c.name, "RD Strike");
        ui.show(c.name);
        QApplication::processEvents();
        const QImage without = w->grab().toImage();
        ui.setCaption(c.name, caption);
        QApplication::processEvents();
        EXPECT_NE(w->grab().toImage(), without) << "the \"&\" is not drawn";
        if (c.button) {
            auto* b = qobject_cast<QPushButton*>(w);
            ASSERT_NE(b, nullptr);
            // An empty mnemonic means the text gives no Alt shortcut. The button's text holds "&&"
            // for each literal "&", so folding "&&" back to "&" must give the caption exactly.
            EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->text().toStdString();
            EXPECT_EQ(b->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString(), caption);
        } else {
            auto* l = qobject_cast<QLabel*>(w);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text().toStdString(), caption);
            // Plain text and no buddy mean the label neither reads "&" as markup nor passes a
            // shortcut to another control.
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
            EXPECT_EQ(l->buddy(), nullptr);
        }
    }
    // Alt+D presses no button: "New Game" would hide itself.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // If "&D" had become a shortcut, Alt+D would press "New Game". That button hides itself and
    // opens the design screen, where the generate button would show.
    QTest::keyClick(window.windowHandle(), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(400);  // a shortcut presses its button after a short animation
    EXPECT_TRUE(ui.shown(menu.newGame));
    EXPECT_FALSE(ui.shown(design.generateCharacter));
}

TEST_F(RealWindow, TheDesignScreensValuesAndButtonsStandOnTheirRows) {
    struct Row {
        const char* caption;
        const char* value;
        const char* minus;
        const char* plus;
        int top;
    };
    const Row rows[] = {
        {"Strenght", design.strength, design.strengthMinus, design.strengthPlus, 88},     {"Intelligence", design.intelligence, design.intelligenceMinus, design.intelligencePlus, 120},
        {"Agility", design.agility, design.agilityMinus, design.agilityPlus, 152},    {"Wisdom", design.wisdom, design.wisdomMinus, design.wisdomPlus, 189},
        {"Curiosity", design.curiosityEmpathy, design.curiosityEmpathyMinus, design.curiosityEmpathyPlus, 222},  {"Endurance", design.endurance, design.enduranceMinus, design.endurancePlus, 255},
        {"Temper", design.temper, design.temperMinus, design.temperPlus, 288},
    };
    // Clicking "New Game" opens the design screen, whose rows are checked below.
    qobject_cast<QPushButton*>(window.widget(menu.newGame))->click();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        QWidget* value = window.widget(row.value);
        EXPECT_TRUE(value->isVisible());
        EXPECT_EQ(value->geometry().topLeft(), QPoint(660, row.top));
        // The minus and plus buttons of every row are 33 x 29, at x 614 and x 693, on the row's
        // top.
        EXPECT_EQ(window.widget(row.minus)->geometry(), QRect(614, row.top, 33, 29));
        EXPECT_EQ(window.widget(row.plus)->geometry(), QRect(693, row.top, 33, 29));
        // The number sits level with the buttons beside it.
        EXPECT_EQ(value->geometry().center().y(), window.widget(row.minus)->geometry().center().y());
    }
}

TEST_F(RealWindow, CanBeCapturedToABitmap) {
    QTemporaryDir dir;
    const QString file = dir.filePath("MyChar.bmp");
    // The grab is saved as a BMP file and read back, so the check covers the written file and not
    // only the grab in memory.
    ASSERT_TRUE(window.grab().save(file, "BMP"));
    QImage img(file);
    EXPECT_EQ(img.size(), QSize(800, 600));
}

TEST_F(RealWindow, AMissingPictureLeavesItsBoxEmpty) {
    // A file that cannot be read leaves a null pixmap, but the box itself stays visible.
    session.ui.loadPicture(menu.background, "no such picture.bmp");
    auto* bg = qobject_cast<QLabel*>(window.widget(menu.background));
    EXPECT_TRUE(bg->pixmap().isNull());
    EXPECT_TRUE(bg->isVisible());
}

TEST_F(RealWindow, APictureReplacedOnDiskIsShownAnewAndAnEmptiedOneNoMore) {
    QTemporaryDir dir;
    const QString file = dir.filePath("avatar.bmp");
    // Each painting writes a 16 x 12 BMP of one colour, so every version has the same byte size.
    // Its modification time is moved the given number of seconds ahead, so each new version is
    // later than the one before.
    auto paint = [&](QColor c, int seconds) {
        QImage img(16, 12, QImage::Format_RGB32);
        img.fill(c);
        ASSERT_TRUE(img.save(file, "BMP"));
        QFile f(file);  // a later moment than the picture before, as a new file has
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
    };
    // The colour at 5, 5 of the box's pixmap is returned, or an invalid QColor when the pixmap is
    // null.
    auto shown = [&] {
        auto* box = qobject_cast<QLabel*>(window.widget(menu.background));
        return box->pixmap().isNull() ? QColor() : QColor(box->pixmap().toImage().pixel(5, 5));
    };
    paint(Qt::red, 0);
    session.ui.loadPicture(menu.background, file.toStdString());
    EXPECT_EQ(shown(), QColor(Qt::red));
    paint(Qt::blue, 10);  // the same size in bytes
    session.ui.loadPicture(menu.background, file.toStdString());
    EXPECT_EQ(shown(), QColor(Qt::blue));
    // Removing the file and loading again must clear the box rather than keep the last picture
    // shown.
    ASSERT_TRUE(QFile::remove(file));
    session.ui.loadPicture(menu.background, file.toStdString());
    EXPECT_FALSE(shown().isValid());
}

TEST_F(RealWindow, TheWindowGrowsWithTheGameScaledButNeverCropsIt) {
    // At 900 x 700 the scale is 900 / 800 = 1.125, so the stage is 600 x 1.125 = 675 high. It is
    // centred with (700 - 675) / 2 = 12 rows above it, hence 0, 12, 900, 675.
    window.resize(900, 700);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(window.size(), QSize(900, 700)) << "the game's size guard keeps the game at 800 x 600, not the window";
    EXPECT_EQ(window.stage()->geometry(), QRect(0, 12, 900, 675));
    // A 500 x 500 window is smaller than the game, and it is expected back at 800 x 600 with the
    // stage filling it unscaled.
    window.resize(500, 500);
    clock.restart();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_EQ(window.stage()->geometry(), QRect(0, 0, 800, 600));
}

// Types text into an edit box key by key, as the player's keyboard does.
void typeKeys(QWidget* edit, const QString& text) {
    // The text is split into UCS-4 code points, so a character beyond the first plane goes as one
    // key event carrying both of its UTF-16 units, not as two separate halves.
    edit->setFocus();
    for (const uint code : text.toUcs4()) {
        const char32_t ch = code;
        const QString one = QString::fromUcs4(&ch, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
        QApplication::sendEvent(edit, &release);
    }
    QApplication::processEvents();
}

TEST_F(RealWindow, ANameBoxHoldsTwentyCharactersOfAnyWidthAndTheHeroKeepsThem) {
    struct Case {
        const char* name;
        QString typed;
        QString kept;
    };
    // Each case types more than twenty characters and expects twenty kept. A character beyond the
    // first plane takes two QChar units, so the third case keeps forty units; the limit counts
    // characters, not units.
    const Case cases[] = {
        {"accented letters", QString(25, QChar(0xE9)), QString(20, QChar(0xE9))},
        {"letters then an accent", QString(19, 'a') + QChar(0xE9) + "b", QString(19, 'a') + QChar(0xE9)},
        {"characters beyond the first plane", QString::fromUtf8("\xF0\x9D\x84\x9E").repeated(21),
         QString::fromUtf8("\xF0\x9D\x84\x9E").repeated(20)},
    };
    session.ui.click(menu.newGame);
    QApplication::processEvents();
    auto* edit = qobject_cast<QLineEdit*>(window.widget(design.firstName));
    ASSERT_NE(edit, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit box and the model are both cleared, so each case starts from an empty name.
        edit->clear();
        session.ui.setText(design.firstName, "");
        typeKeys(edit, c.typed);
        EXPECT_EQ(edit->text(), c.kept);
        EXPECT_EQ(session.ui.text(design.firstName), c.kept.toStdString());
    }
    // A name of twenty accented letters survives Generate, Save and Load.
    edit->clear();
    session.ui.setText(design.firstName, "");
    typeKeys(edit, QString(20, QChar(0xC9)));
    test::completeDesign(session.ui);
    session.ui.click(design.generateCharacter);
    // The expected name is the UTF-8 form of twenty "É", which is two bytes each, forty in all.
    const std::string name = QString(20, QChar(0xC9)).toStdString();
    EXPECT_EQ(session.game.st.hero.firstName, name);
    FixedRandom rng2{8};
    // The second session shares the same MemoryFiles, so Load reads what the first session wrote.
    // Its different seed cannot affect the name.
    Session again{rng2, sound, files};
    again.start();
    again.ui.click(menu.loadCharacter);
    EXPECT_EQ(again.game.st.hero.firstName, name);
}

TEST_F(RealWindow, CreateImageSavesTheStatisticsAsShown) {
    // A portrait of four colours in the game's folder, stretched into its box.
    QTemporaryDir dir;
    // The working folder is switched to a temporary folder holding the portrait file, and it is
    // restored before any assertion that could end the test early.
    const QString home = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QImage avatar(40, 30, QImage::Format_RGB32);
    // The 40 x 30 portrait is split into four 20 x 15 quarters of distinct colours.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) avatar.setPixel(x, y, x < 20 ? (y < 15 ? 0xc02020u : 0x20c020u) : (y < 15 ? 0x2020c0u : 0xe0e020u));
    ASSERT_TRUE(avatar.save("avatar.bmp", "BMP"));

    Game& g = session.game;
    State& s = g.st;
    s.hero.firstName = "Ann"; s.hero.lastName = "Lee"; s.hero.fightingStyle = "Sword"; s.city = 1;
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version}) session.ui.hide(n);
    showHub(g);
    QApplication::processEvents();
    qobject_cast<QPushButton*>(window.widget(hub.showStatistics))->click();
    QApplication::processEvents();
    ASSERT_TRUE(window.widget(stats.overview)->isVisible());
    qobject_cast<QPushButton*>(window.widget(stats.saveImage))->click();
    QApplication::processEvents();
    ASSERT_TRUE(QDir::setCurrent(home));

    // The image is written once through the session's files, under kPictureFile, and is read back
    // from its BMP bytes.
    ASSERT_EQ(files.files.count(kPictureFile), 1u);
    const std::string& bytes = files.files[kPictureFile];
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP"));
    EXPECT_EQ(saved.size(), QSize(800, 600));
    saved = saved.convertToFormat(QImage::Format_RGB32);

    // For the heading, the statistics and the portrait, the same rectangle cut from the saved
    // image must equal the window's own grab of it.
    for (auto* name : {stats.characterHeading, stats.character, stats.portrait}) {
        SCOPED_TRACE(name);
        QWidget* w = window.widget(name);
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QImage grabbed = window.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(saved.copy(r), grabbed);
    }
    // The portrait is stretched: its four quarters show in their corners.
    const QRect pic(window.widget(stats.portrait)->mapTo(&window, QPoint(0, 0)), window.widget(stats.portrait)->size());
    // The colour five pixels inside the top-left corner and inside the bottom-right corner must be
    // the matching quarter's colour, so the portrait fills its box and is neither cropped nor
    // centred.
    EXPECT_EQ(saved.pixel(pic.left() + 5, pic.top() + 5) & 0xffffffu, 0xc02020u);
    EXPECT_EQ(saved.pixel(pic.right() - 5, pic.bottom() - 5) & 0xffffffu, 0xe0e020u);
    // Saving the image must leave no message box open.
    EXPECT_TRUE(openBox() == nullptr);
}

}  // namespace
}  // namespace mv
