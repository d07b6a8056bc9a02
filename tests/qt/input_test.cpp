// What the player does in the real window is what the game hears: on every
// screen each shown button is pressed, a line is chosen in each shown list
// and a text typed into each shown edit box, by mouse and key events sent
// to the window at the control's place (as the platform would send them),
// never by the widgets' own setters.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "crafting/crafting.h"
#include "ground/utf8.h"
#include "walk.h"
#include "window/qt/keyboard.h"

namespace mv {
namespace {

QWindow* handle(QtWindow& w) { return w.windowHandle(); }

// Where in the window a click on `area` of `w` lands on `w` itself: its
// middle, or where another control covers that (an amount typed into a
// box laid over its button), the first point of a coarse grid that is
// free. A control covered all over fails the test, saying by what.
QPoint placeOf(QtWindow& window, QWidget* w, QRect area) {
    if (const auto at = walk::clickPoint(&window, w, area)) return *at;
    const QPoint middle = w->mapTo(&window, area.center());
    QWidget* hit = window.childAt(middle);
    ADD_FAILURE() << w->objectName().toStdString() << " is covered by " << (hit ? hit->objectName().toStdString() : "nothing");
    return middle;
}

void clickAt(QtWindow& window, QPoint at) { QTest::mouseClick(handle(window), Qt::LeftButton, Qt::NoModifier, at); }

// Clicks line `row` of a list where it is seen, scrolled into view first.
void clickLine(QtWindow& window, QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << list->objectName().toStdString() << " has no line " << row;
    list->scrollToItem(item);
    clickAt(window, placeOf(window, list->viewport(), list->visualItemRect(item) & list->viewport()->rect()));
}

// A stage whose timers the test's hand holds still, so that a screen stays
// as it was reached while every control on it is tried.
struct Still {
    std::unique_ptr<walk::Stage> stage = std::make_unique<walk::Stage>();
    QtWindow& window = stage->window;
    Window& ui = stage->ui();
    Still() {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
};

TEST(RealInput, EveryShownControlOfEveryScreenHearsTheMouseAndTheKeys) {
    for (const auto& scene : walk::scenes()) {
        SCOPED_TRACE(scene.name);
        Still s;
        scene.reach(*s.stage);
        s.stage->settle();
        ASSERT_TRUE(s.stage->faults.empty()) << s.stage->faults.front();
        s.window.useOutsideClock();
        // Every handler now only notes that the game heard it, so that no
        // press leaves the screen before the next control is tried.
        std::vector<ControlId> heard;
        std::vector<ControlId> buttons, lists, edits;
        for (ControlId i = 0; i < s.ui.count(); ++i) {
            ControlState& c = s.ui.control(i);
            const Kind k = c.spec->kind;
            if (k == Kind::Timer) continue;
            const bool had = c.onClick != nullptr;
            if (k == Kind::ListBox || c.onClick) c.onClick = [&heard, i] { heard.push_back(i); };
            if (c.onChange) c.onChange = [&heard, i] { heard.push_back(i); };
            if (!s.ui.shown(i)) continue;
            if (k == Kind::Button && had) buttons.push_back(i);
            if (k == Kind::ListBox) lists.push_back(i);
            if (k == Kind::Edit) edits.push_back(i);
        }
        ASSERT_FALSE(buttons.empty());

        for (ControlId i : buttons) {
            const std::string name = s.ui.control(i).spec->name;
            SCOPED_TRACE(name);
            heard.clear();
            QWidget* w = s.window.widget(i);
            clickAt(s.window, placeOf(s.window, w, w->rect()));
            EXPECT_EQ(heard, std::vector<ControlId>{i}) << "the click on " << name << " was heard " << heard.size() << " times";
        }

        for (ControlId i : lists) {
            const std::string name = s.ui.control(i).spec->name;
            SCOPED_TRACE(name);
            auto* list = qobject_cast<QListWidget*>(s.window.widget(i));
            ASSERT_NE(list, nullptr);
            // Lines the game writes choose nothing.
            heard.clear();
            if (s.ui.lines(name).size() < 3) s.ui.setLines(name, {"The first line", "The second line", "The third line"});
            QApplication::processEvents();
            EXPECT_EQ(s.ui.selected(name), -1);
            EXPECT_TRUE(heard.empty());
            clickLine(s.window, list, 1);
            EXPECT_EQ(s.ui.selected(name), 1) << "the click on the second line did not reach the game";
            EXPECT_EQ(heard, std::vector<ControlId>{i});
            // A second click on the chosen line changes nothing.
            clickLine(s.window, list, 1);
            EXPECT_EQ(s.ui.selected(name), 1);
            clickLine(s.window, list, 2);
            EXPECT_EQ(s.ui.selected(name), 2);
            // A refill by the game drops the choice in both.
            s.ui.setLines(name, {"A new line", "Another new line"});
            QApplication::processEvents();
            EXPECT_EQ(s.ui.selected(name), -1);
            EXPECT_TRUE(list->selectedItems().isEmpty());
        }

        for (ControlId i : edits) {
            const ControlState& c = s.ui.control(i);
            const std::string name = c.spec->name;
            SCOPED_TRACE(name);
            QWidget* w = s.window.widget(i);
            clickAt(s.window, placeOf(s.window, w, w->rect()));
            ASSERT_EQ(QApplication::focusWidget(), w) << "the click did not put the keys into the box";
            QTest::keyClick(handle(s.window), Qt::Key_A, Qt::ControlModifier);
            for (char ch : std::string("Ann 17")) QTest::keyClick(handle(s.window), ch);
            std::string expected = "Ann 17";
            if (c.spec->maxLength > 0) expected = std::string(utf8::cutChars(expected, static_cast<size_t>(c.spec->maxLength)));
            EXPECT_EQ(s.ui.text(name), expected);
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text().toStdString(), expected);
        }
    }
}

// The two places where a list's choice was lost, played through to their
// rules: food fed to a pet and a herb added to the mixture.
TEST(RealInput, TheFoodAndTheHerbChosenWithTheMouseAreTheOnesUsed) {
    {
        SCOPED_TRACE("pet shop");
        Still s;
        s.stage->hero();
        State& st = s.stage->game().st;
        st.hasPet = true;
        st.hero.petName = "Rex";
        st.petRace = "Wolf";
        s.stage->press(hub.petShop);
        auto* foods = qobject_cast<QListWidget*>(s.window.widget(petShop.foods));
        ASSERT_GE(foods->count(), 3);
        clickLine(s.window, foods, 2);
        ASSERT_EQ(s.ui.selected(petShop.foods), 2);
        const int32_t gold = st.gold, price = st.petShop.foodPrice[3];
        const size_t said = s.ui.lines(petShop.petInfo).size();
        QWidget* feed = s.window.widget(petShop.feedPet);
        clickAt(s.window, placeOf(s.window, feed, feed->rect()));
        // The pet ate (the price paid) or would not (its words said).
        const auto& info = s.ui.lines(petShop.petInfo);
        const bool refused = !info.empty() && info.back() == "The food had no effect on your pet";
        EXPECT_TRUE(st.gold == gold - price || refused) << "feeding answered nothing";
        EXPECT_TRUE(st.gold != gold || info.size() != said);
    }
    {
        SCOPED_TRACE("alchemist");
        Still s;
        s.stage->hero();
        State& st = s.stage->game().st;
        st.hero.belt.potion.fill(kEmptySlot);
        st.hero.belt.nextSlot = 1;
        for (int i = 1; i <= 10; ++i) {
            st.herbs.bag[i] = kEmptySlot;
            st.herbs.bagBonus[i] = "";
        }
        // The catalogue's second herb, "Golden Branch", adds hit points.
        st.herbs.bag[1] = herbOf(2).name;
        st.herbs.bagBonus[1] = herbOf(2).bonus;
        st.herbs.nextSlot = 2;
        s.stage->press(hub.alchemist);
        ASSERT_EQ(s.ui.lines(alchemist.herbBag).front(), "Golden Branch");
        auto* bag = qobject_cast<QListWidget*>(s.window.widget(alchemist.herbBag));
        clickLine(s.window, bag, 0);
        QWidget* add = s.window.widget(alchemist.addIngredient);
        clickAt(s.window, placeOf(s.window, add, add->rect()));
        EXPECT_GT(st.hero.belt.bonusHp[1], 0) << "the herb was not added";
        for (const auto& line : s.ui.lines(herbs.log)) EXPECT_NE(line, "Potion HP Bonus: 0");
    }
}

// The healthstones come up over the potion belt's "Use Healthstone", which
// the mouse has just pressed: the focus goes with what the player sees, into
// the stones' panel, and its frame does not stay on the covered button.
TEST(RealInput, APanelThatComesUpOverTheFocusedButtonTakesTheFocus) {
    Still s;
    s.stage->hero();
    s.stage->press(hub.city);
    s.stage->press(city.toDungeon);
    s.stage->press(city.enterDungeon);
    auto click = [&s](const char* name) {
        QWidget* w = s.window.widget(name);
        clickAt(s.window, placeOf(s.window, w, w->rect()));
        QApplication::processEvents();
    };
    click(combat.heroPotions);
    ASSERT_TRUE(s.ui.shown(combat.potionBelt));
    click(combat.useHealthstone);
    ASSERT_TRUE(s.ui.shown(combat.healthstones));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(s.window.widget(combat.healthstones)->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_NE(s.window.focusFrame()->framed(), s.window.widget(combat.useHealthstone));
    // The stones' "Back" by the keys: the belt's buttons are seen again.
    s.window.widget(combat.closeHealthstones)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle(s.window), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(s.ui.shown(combat.healthstones));
    EXPECT_TRUE(s.ui.shown(combat.useHealthstone));
}

}  // namespace
}  // namespace mv
