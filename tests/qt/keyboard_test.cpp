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
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

#include "adventure/adventure.h"
#include "walk.h"
#include "window/qt/keyboard.h"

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
    // "Mute" stands at the top of the window, so it is read first.
    EXPECT_EQ(tabs(menu.newGame, 5), (Names{menu.newGame, menu.loadCharacter, menu.hotseat, always.mute, menu.newGame}));
    EXPECT_EQ(tabs(menu.newGame, 4, false), (Names{menu.newGame, always.mute, menu.hotseat, menu.loadCharacter}));
}

TEST_F(Keys, TabOnTheHubReadsRowByRowFromLeftToRight) {
    stage->hero();
    const Names order = {hub.showStatistics, hub.base, hub.harbor, always.mute, always.save,  // the top row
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
    EXPECT_EQ(window.widget(travel.city6)->toolTip().toStdString(), journeyTip(6));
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

}  // namespace
}  // namespace mv
