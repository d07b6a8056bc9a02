// The keyboard and the pointer's hints in the real window: a visible focus,
// Tab in reading order, Enter and Space, arrows in a list, Enter in an edit
// box, a held button that repeats, and tooltips.
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

#include "adventure/adventure.h"
#include "core/savefile.h"
#include "window/qt/messagebox.h"
#include "walk.h"
#include "window/qt/keyboard.h"
#include "design.h"

namespace mv {
namespace {

void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QString text = k >= 0x20 && k < 0x7f && k != Qt::Key_Space ? QString(QChar(k)).toLower() : QString();
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

// Runs the event loop for a while, as a player's hand waits.
void wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

struct Keys : ::testing::Test {
    std::unique_ptr<walk::Stage> stage = std::make_unique<walk::Stage>();
    QtWindow& window = stage->window;
    Window& ui = stage->ui();

    void SetUp() override {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    // The names of the controls Tab visits from `first`, `count` of them.
    std::vector<std::string> tabs(const char* first, int count, bool forward = true) {
        window.widget(first)->setFocus();
        QApplication::processEvents();
        std::vector<std::string> seen{first};
        for (int i = 1; i < count; ++i) {
            key(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* f = QApplication::focusWidget();
            seen.push_back(f ? f->objectName().toStdString() : "(none)");
        }
        return seen;
    }
};

using Names = std::vector<std::string>;

TEST_F(Keys, TabOnTheMainMenuRunsDownTheButtonsAndWrapsRound) {
    // "?" and "Mute" stand at the top of the window, so they are read first.
    EXPECT_EQ(tabs(menu.newGame, 6),
              (Names{menu.newGame, menu.loadCharacter, menu.hotseat, always.help, always.mute, menu.newGame}));
    EXPECT_EQ(tabs(menu.newGame, 5, false), (Names{menu.newGame, always.mute, always.help, menu.hotseat, menu.loadCharacter}));
}

TEST_F(Keys, TabOnTheHubReadsRowByRowFromLeftToRight) {
    stage->hero();
    const Names order = {hub.showStatistics, hub.base, hub.harbor, always.help, hub.menu, always.mute, always.save,  // the top row
                         hub.heroSummary,  hub.travel,                                        // lists and "Travel"
                         hub.bag,  hub.quests,  hub.shop,                           // bag, "Quests", "Shop"
                         hub.city, hub.magicGuild, hub.arcanist,                          // City, Guild, Arcanist
                         hub.alchemist, hub.petShop, hub.training,                           // Alchemist, Petshop, Training
                         hub.collectHerbs, hub.forge, hub.mine,                           // Herbs, Forge, Mine
                         hub.showStatistics};
    EXPECT_EQ(tabs(hub.showStatistics, static_cast<int>(order.size())), order);
}

TEST_F(Keys, TheFocusedControlWearsAFrameThatFollowsIt) {
    const keys::FocusFrame* frame = window.focusFrame();
    window.widget(menu.loadCharacter)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(frame->framed(), window.widget(menu.loadCharacter));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->geometry().contains(window.widget(menu.loadCharacter)->geometry()));
    // It is painted: the frame's gold shows just inside the button's edge.
    const QImage shot = window.grab().toImage();
    const QRect b = window.widget(menu.loadCharacter)->geometry();
    EXPECT_EQ(shot.pixelColor(b.left(), b.center().y()), QColor(0xff, 0xd8, 0x4a));
    key(window.widget(menu.loadCharacter), Qt::Key_Tab);
    EXPECT_EQ(frame->framed(), window.widget(menu.hotseat));
    EXPECT_TRUE(frame->geometry().contains(window.widget(menu.hotseat)->geometry()));
    // The focused button goes with its screen; the frame does not stay behind.
    ui.hide(menu.hotseat);
    QApplication::processEvents();
    EXPECT_NE(frame->framed(), window.widget(menu.hotseat));
    if (frame->framed()) {
        EXPECT_TRUE(frame->framed()->isVisible());
    }
}

TEST_F(Keys, EnterAndSpacePressTheFocusedButton) {
    struct Case {
        const char* name;
        int key;
    };
    for (const Case c : {Case{"Enter", Qt::Key_Return}, Case{"Enter on the keypad", Qt::Key_Enter},
                         Case{"Space", Qt::Key_Space}}) {
        SCOPED_TRACE(c.name);
        walk::Stage st;
        st.window.widget(menu.hotseat)->setFocus();
        key(st.window.widget(menu.hotseat), c.key);
        EXPECT_TRUE(st.ui().shown(combat.startDuel)) << "the Hotseat screen opens";
        EXPECT_FALSE(st.ui().shown(menu.newGame));
    }
}

TEST_F(Keys, ArrowKeysMoveTheSelectionInAList) {
    stage->hero();
    auto* bag = window.widget(hub.bag);
    // Every choice the player makes in the list reaches the game as a click.
    std::vector<int> chosen;
    auto& list = ui.control(ui.id(hub.bag));
    list.onClick = [&chosen, &list, game = list.onClick] {
        chosen.push_back(list.selected);
        if (game) game();
    };
    bag->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(chosen.empty()) << "the focus alone chooses no line";
    EXPECT_EQ(ui.selected(hub.bag), -1);
    key(bag, Qt::Key_Down);
    EXPECT_EQ(ui.selected(hub.bag), 0);
    key(bag, Qt::Key_Down);
    key(bag, Qt::Key_Down);
    EXPECT_EQ(ui.selected(hub.bag), 2);
    key(bag, Qt::Key_Up);
    EXPECT_EQ(ui.selected(hub.bag), 1);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2, 1}));
}

TEST_F(Keys, EnterInAnEditBoxDoesItsAction) {
    // The walk's minutes: Enter starts the walk as "Start Traveling" does.
    stage->hero();
    stage->press(hub.travel);
    auto* minutes = qobject_cast<QLineEdit*>(window.widget(travel.minutes));
    minutes->setFocus();
    minutes->selectAll();
    for (QChar ch : QStringLiteral("2")) key(minutes, ch.unicode());
    ASSERT_EQ(ui.text(travel.minutes), "2");
    key(minutes, Qt::Key_Return);
    EXPECT_TRUE(ui.shown(travel.timeRemaining));
    EXPECT_EQ(ui.caption(travel.timeRemaining), "Time remaining: 2:00");

    // The guild's words: Enter speaks them as "Speak words:" does.
    walk::Stage atGuild;
    atGuild.hero();
    atGuild.press(hub.magicGuild);
    atGuild.press(guild.collectLight);
    auto* words = qobject_cast<QLineEdit*>(atGuild.window.widget(guild.typedWords));
    ASSERT_TRUE(atGuild.ui().shown(guild.speakWords));
    words->setFocus();
    words->selectAll();
    for (QChar ch : QStringLiteral("xyz")) key(words, ch.unicode());
    const auto before = atGuild.ui().caption(guild.reply);
    key(words, Qt::Key_Return);
    const auto afterEnter = atGuild.ui().caption(guild.reply);
    // The same words spoken by the button say the same.
    atGuild.ui().setCaption(guild.reply, before);
    atGuild.press(guild.speakWords);
    EXPECT_EQ(afterEnter, atGuild.ui().caption(guild.reply));
    EXPECT_NE(afterEnter, before) << "Enter said nothing";
}

TEST_F(Keys, AHeldButtonThatStepsAValueRepeatsAndAnOtherPressesOnce) {
    struct Case {
        const char* name;
        const char* button;
        const char* value;
        bool repeats;
    };
    const Case cases[] = {
        {"the unit designer's hitpoints +", mercenaries.raiseHitpoints, mercenaries.hitpoints, true},
        {"the tax +", base.raiseTax, base.taxRate, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        walk::Stage st;
        st.hero();
        st.game().st.realm.taxRate = 0;
        st.press(hub.base);
        if (c.repeats) st.press(base.openMercenaries);
        QWidget* b = st.window.widget(c.button);
        ASSERT_TRUE(b->isVisible());
        const int before = std::stoi(st.ui().caption(c.value));
        const QPointF at(b->width() / 2.0, b->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(b, &press);
        wait(1200);
        QMouseEvent release(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(b, &release);
        QApplication::processEvents();
        const int steps = std::stoi(st.ui().caption(c.value)) - before;
        if (c.repeats) EXPECT_GE(steps, 4) << "held for 1.2 s";
        else EXPECT_EQ(steps, 1);
        // Let go, it stops.
        const std::string after = st.ui().caption(c.value);
        wait(300);
        EXPECT_EQ(st.ui().caption(c.value), after);
    }
}

TEST_F(Keys, TooltipsTellWhatTheModelSaysAndACutLineGivesItsWholeText) {
    stage->hero();
    stage->press(hub.travel);
    EXPECT_EQ(window.widget(travel.city6)->toolTip().toStdString(), journeyTip(Map{}, 6));
    // A list line cut by the list's width tells its whole text; a short one
    // tells nothing.
    ui.add(travel.journeyMessages, std::string(300, 'w'));
    ui.add(travel.journeyMessages, "short");
    QApplication::processEvents();
    auto* list = qobject_cast<QListWidget*>(window.widget(travel.journeyMessages));
    auto ask = [&](int row) {
        QToolTip::hideText();
        QElapsedTimer gone;
        gone.start();
        while (QToolTip::isVisible() && gone.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(ask(0), std::string(300, 'w'));
    EXPECT_EQ(ask(1), "");
    // A line's own tip from the game comes first.
    ui.setLineTips(travel.journeyMessages, {"the game's word"});
    QApplication::processEvents();
    EXPECT_EQ(list->item(0)->toolTip().toStdString(), "the game's word");
    EXPECT_EQ(ask(0), "the game's word");
}

// The keyboard's own events of a key held down: the first press, then
// presses the platform repeats while the key stays down, then the release.
void holdKey(QWidget* w, int k, int repeats) {
    QKeyEvent first(QEvent::KeyPress, k, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &first);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(w, &up);
        QKeyEvent again(QEvent::KeyPress, k, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(w, &again);
        QApplication::processEvents();
    }
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

TEST_F(Keys, AHeldEnterPressesAButtonOnceUnlessTheButtonRepeatsWhenHeld) {
    struct Case {
        const char* name;
        std::vector<const char*> path;  // from the hub
        const char* button;
        bool repeats;
    };
    const Case cases[] = {
        {"Save", {}, always.save, false},
        {"Quests", {}, hub.quests, false},
        {"the unit designer's hitpoints +", {hub.base, base.openMercenaries}, mercenaries.raiseHitpoints, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        walk::Stage st;
        st.hero();
        for (auto* n : c.path) st.press(n);
        // The presses the game hears, and nothing else done.
        int pressed = 0;
        st.ui().control(st.ui().id(c.button)).onClick = [&pressed] { ++pressed; };
        QWidget* b = st.window.widget(c.button);
        ASSERT_TRUE(b->isVisible());
        b->setFocus();
        holdKey(b, Qt::Key_Return, 6);
        if (c.repeats) EXPECT_EQ(pressed, 7);
        else EXPECT_EQ(pressed, 1);
    }
}

TEST_F(Keys, AMessageBoxIsNotAnsweredByTheEnterThatOpenedIt) {
    stage->answerNoBoxes();
    MessageBox box(QStringLiteral("Saved!"), &window);
    box.show();
    QApplication::processEvents();
    QWidget* ok = box.okButton();
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(ok, &held);
    QApplication::processEvents();
    EXPECT_TRUE(box.isVisible()) << "a held Enter closed the box the moment it opened";
    key(ok, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(Keys, AGuardingQuestionFramesItsSafeAnswerAndEnterGivesIt) {
    struct Case {
        const char* text;
        std::vector<std::string> answers;
        int safe;
    };
    const Case cases[] = {
        {"Replace the hero saved in your folder?", {"Yes", "No"}, 1},
        {"Save before you go?", {"Save", "Don't save", "Cancel"}, 2},
    };
    stage->answerNoBoxes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string framed;
        bool answered = false;
        // The timers below end with this case: one left over would close a
        // later test's question.
        QObject guard;
        QTimer::singleShot(50, &guard, [&] {
            auto* box = dynamic_cast<QuestionBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QWidget* f = QApplication::focusWidget();
            if (auto* b = qobject_cast<QPushButton*>(f)) framed = b->text().toStdString();
            // Enter, tapped twice by habit.
            key(f, Qt::Key_Return);
            answered = true;
        });
        QTimer::singleShot(10000, &guard, [] {
            if (auto* box = dynamic_cast<QuestionBox*>(QApplication::activeModalWidget())) box->reject();
        });
        const int answer = ui.ask(c.text, c.answers, c.safe);
        EXPECT_TRUE(answered);
        EXPECT_EQ(framed, c.answers[static_cast<size_t>(c.safe)]);
        EXPECT_EQ(answer, c.safe);
    }
}

TEST_F(Keys, EnterTwiceOnGenerateKeepsTheSavedHero) {
    // The walk's stage answers message boxes by itself; the question is
    // answered here by the keys alone.
    stage->files.files[kSaveFile] = "the hero of an earlier game";
    stage->press(menu.newGame);
    stage->answerNoBoxes();
    bool asked = false;
    QWidget* generate = window.widget(design.generateCharacter);
    generate->setFocus(Qt::TabFocusReason);
    QObject guard;  // the timers below end with this test
    QTimer::singleShot(50, &guard, [&asked] {
        if (!dynamic_cast<QuestionBox*>(QApplication::activeModalWidget())) return;
        asked = true;
        key(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTimer::singleShot(10000, &guard, [] {
        if (auto* box = dynamic_cast<QuestionBox*>(QApplication::activeModalWidget())) box->reject();
    });
    key(generate, Qt::Key_Return);
    EXPECT_TRUE(asked);
    EXPECT_EQ(stage->files.files[kSaveFile], "the hero of an earlier game");
    EXPECT_TRUE(ui.shown(design.generateCharacter));
}

TEST_F(Keys, AfterAScreenChangeTheFocusLandsOnTheScreensFirstControl) {
    // A fresh window frames its first control that is not "Mute".
    EXPECT_EQ(QApplication::focusWidget(), window.widget(menu.newGame));
    EXPECT_EQ(window.focusFrame()->framed(), window.widget(menu.newGame));
    EXPECT_TRUE(window.focusFrame()->isVisible());
    struct Step {
        const char* press;
        const char* lands;
    };
    const Step steps[] = {
        {menu.newGame, design.firstName},
        {design.generateCharacter, story.backToDesign},
        {story.enterWorld, hub.showStatistics},
        {hub.travel, travel.journeyMessages},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.press);
        if (s.press == design.generateCharacter) test::completeDesign(ui);  // nothing to ask about
        QWidget* b = window.widget(s.press);
        b->setFocus(Qt::TabFocusReason);
        key(b, Qt::Key_Return);
        QApplication::processEvents();
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName().toStdString(), s.lands);
        EXPECT_NE(f, window.widget(always.mute));
        EXPECT_NE(f, window.widget(always.save));
        EXPECT_EQ(window.focusFrame()->framed(), f);
    }
}

// A countdown shows only "Mute" and "Save", so the focus waits there; the
// screen its end brings up takes the focus to its first control, so that
// Enter does not mute the game where the player meant the screen.
TEST_F(Keys, TheScreenACountdownBringsTakesTheFocusFromTheWindowsEdge) {
    stage->hero();
    stage->press(hub.travel);
    stage->press(travel.city1);
    QApplication::processEvents();
    ASSERT_FALSE(window.widget(hub.travel)->isVisible());
    window.widget(always.mute)->setFocus(Qt::TabFocusReason);
    stage->game().st.countdown.totalSeconds = 0;
    ui.fireTimer(ui.id(timers.journey));  // the journey ends on the travel screen
    QApplication::processEvents();
    ASSERT_TRUE(window.widget(travel.back)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.widget(travel.journeyMessages));
}

TEST_F(Keys, TextThePlayerTypedShowsInTipsAsTheCharactersHeTyped) {
    // How the toolkit shows a tooltip's text: as markup when it looks like
    // markup. What it shows must be what the game said.
    auto shows = [](const QString& tip) {
        QTextDocument d;
        if (Qt::mightBeRichText(tip)) d.setHtml(tip);
        else d.setPlainText(tip);
        return d.toPlainText().toStdString();
    };
    stage->hero();
    const std::string names[] = {"<img src=/etc/passwd>", "<b>x", "a & b <i>c</i>", "plain words"};
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        ui.setTip(hub.travel, n);
        ui.setLines(hub.bag, {n + std::string(200, 'w'), "short"});
        ui.setLineTips(hub.bag, {"", n});
        QApplication::processEvents();
        EXPECT_EQ(shows(window.widget(hub.travel)->toolTip()), n);
        auto* bag = qobject_cast<QListWidget*>(window.widget(hub.bag));
        EXPECT_EQ(shows(bag->item(1)->toolTip()), n);
        // A line cut by the list's width tells its whole text.
        QToolTip::hideText();
        const QPoint at = bag->visualItemRect(bag->item(0)).center();
        QHelpEvent help(QEvent::ToolTip, at, bag->viewport()->mapToGlobal(at));
        QApplication::sendEvent(bag->viewport(), &help);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(shows(QToolTip::text()), n + std::string(200, 'w'));
    }
}

}  // namespace
}  // namespace mv
