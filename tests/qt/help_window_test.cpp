// The help sheet and the screen reader's words in the real window: a real F1
// (and a click on "?") opens the parchment sheet with the README's "How to
// play", the sheet scrolls by its keys, the window beneath takes no click
// while it is open, and Escape or "Close" puts it away; every picture
// widget is named for a screen reader by what it shows.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/help.h"
#include "walk.h"
#include "window/qt/messagebox.h"

namespace mv {
namespace {

struct HelpWindow : ::testing::Test {
    std::unique_ptr<walk::Stage> stage = std::make_unique<walk::Stage>();
    QtWindow& window = stage->window;
    Window& ui = stage->ui();

    void SetUp() override {
        // The walk's answerer would close the sheet as it closes boxes.
        stage->answerNoBoxes();
        stage->hero();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void clickOn(QWidget* w) {
        const auto at = walk::clickPoint(&window, w, w->rect());
        ASSERT_TRUE(at.has_value()) << w->objectName().toStdString() << " cannot be clicked";
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, *at);
        settle();
    }
};

TEST_F(HelpWindow, F1OpensTheSheetWhichScrollsByItsKeysAndEscapeClosesItAlone) {
    ASSERT_TRUE(ui.shown(hub.menu));
    QTest::keyClick(window.windowHandle(), Qt::Key_F1);
    settle();
    HelpBox* help = window.helpBox();
    ASSERT_NE(help, nullptr) << "F1 opened no help sheet";
    EXPECT_TRUE(ui.helpOpen());
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isModal());
    // The README's words, drawn from its Markdown (no stars left over).
    const QString shown = help->page()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("How to play"))) << shown.left(40).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Tab and Shift+Tab walk the buttons")));
    EXPECT_TRUE(shown.contains(QStringLiteral("F1")));
    EXPECT_FALSE(shown.contains(QStringLiteral("**")));
    // It lies within the game's window.
    EXPECT_TRUE(window.geometry().contains(help->geometry()))
        << "sheet at " << help->x() << "," << help->y() << " " << help->width() << "x" << help->height();

    // The keys scroll the page: the arrows, Page Down, Home and End.
    QScrollBar* bar = help->page()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the text fits the sheet: nothing to scroll";
    ASSERT_EQ(bar->value(), 0);
    QTest::keyClick(help->windowHandle(), Qt::Key_Down);
    settle();
    const int afterArrow = bar->value();
    EXPECT_GT(afterArrow, 0) << "the arrow did not scroll the sheet";
    QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
    settle();
    EXPECT_GT(bar->value(), afterArrow) << "Page Down did not scroll the sheet";
    QTest::keyClick(help->windowHandle(), Qt::Key_Home);
    settle();
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(help->windowHandle(), Qt::Key_End);
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());

    // The window beneath takes no click while the sheet is open.
    const auto at = walk::clickPoint(&window, window.widget(hub.menu), window.widget(hub.menu)->rect());
    ASSERT_TRUE(at.has_value());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, *at);
    settle();
    EXPECT_TRUE(ui.shown(hub.menu)) << "a click went through the sheet to \"Menu\"";
    EXPECT_TRUE(ui.helpOpen());

    // Escape closes the sheet, and only the sheet: the hub stays.
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(window.helpBox(), nullptr);
    EXPECT_FALSE(ui.helpOpen());
    EXPECT_TRUE(ui.shown(hub.menu));
    EXPECT_TRUE(ui.shown(hub.travel));
    // And the window hears the player again.
    clickOn(window.widget(hub.travel));
    EXPECT_TRUE(ui.shown(travel.back));
}

TEST_F(HelpWindow, TheQuestionMarkOpensItAndItsCloseButtonClosesIt) {
    QWidget* button = window.widget(always.help);
    ASSERT_TRUE(button->isVisible());
    clickOn(button);
    HelpBox* help = window.helpBox();
    ASSERT_NE(help, nullptr) << "\"?\" opened no help sheet";
    EXPECT_EQ(help->page()->toMarkdown().isEmpty(), false);
    QTest::mouseClick(help->closeButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(window.helpBox(), nullptr);
    EXPECT_FALSE(ui.helpOpen());
    // The window has the keys again, and F1 opens the sheet afresh.
    EXPECT_TRUE(window.isActiveWindow());
    QTest::keyClick(window.windowHandle(), Qt::Key_F1);
    settle();
    EXPECT_NE(window.helpBox(), nullptr);
    ui.closeHelp();  // the game may put it away too
    settle();
    EXPECT_EQ(window.helpBox(), nullptr);
}

TEST_F(HelpWindow, EveryShownControlHasWordsForAScreenReaderAndPicturesSayWhatTheyShow) {
    for (const char* door : {"", hub.travel, hub.forge, hub.magicGuild, hub.showStatistics}) {
        SCOPED_TRACE(*door ? door : "hub");
        if (*door) {
            clickOn(window.widget(door));
            ASSERT_FALSE(ui.shown(door)) << door << " did not open its place";
        }
        int pictures = 0;
        for (ControlId i = 0; i < ui.count(); ++i) {
            const ControlState& c = ui.control(i);
            if (c.spec->kind == Kind::Timer || !ui.shown(i)) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window.widget(i));
            ASSERT_NE(a, nullptr) << c.spec->name;
            const QString said = a->text(QAccessible::Name);
            if (c.spec->kind == Kind::Picture) {
                ++pictures;
                EXPECT_EQ(said.toStdString(), c.description) << c.spec->name;
                EXPECT_FALSE(said.isEmpty()) << c.spec->name << " says nothing";
            } else if (c.spec->kind == Kind::Button) {
                EXPECT_EQ(said.toStdString(), c.caption) << c.spec->name;
            }
        }
        EXPECT_GT(pictures, 0);
        if (*door) {
            stage->game().wiring.showHub(stage->game());
            settle();
        }
    }
    // The hub's status line is read as its text.
    ASSERT_TRUE(ui.shown(hub.status));
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window.widget(hub.status));
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), ui.caption(hub.status));
    EXPECT_FALSE(ui.caption(hub.status).empty());
}

}  // namespace
}  // namespace mv
