// The duel in the real window: another player's texts are shown as the
// letters they are, never read as markup, and the preparation screen stands
// where the game puts it.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/binder.h"
#include "core/session.h"
#include "ground/saverecords.h"
#include "screens/screens.h"
#include "window/qt/qtwindow.h"
#include "design.h"

namespace mv {
namespace {

TEST(DuelWindow, TheSecondHerosTextsShowAsPlainText) {
    // The hero is generated and saved; his friend's file is the same hero
    // with texts of markup.
    FixedRandom rng{7};
    SilentSound sound;
    MemoryFiles files;
    {
        Session maker{rng, sound, files};
        maker.start();
        auto& ui = maker.ui;
        ui.click(menu.newGame);
        ui.typeText(design.firstName, "Ann");
        for (int i = 0; i < 25; ++i) ui.click(design.strengthPlus);
        ui.click(design.styleSword);
        test::completeDesign(ui);
        ui.click(design.generateCharacter);
    }
    State other;
    ASSERT_EQ(decodeSave(files.files.at(kSaveFile), other), "");
    other.hero.firstName = "<b>Bo</b>";
    other.hero.race = "<font color=red>Orc</font>";
    other.hero.skills.name[1] = "<i>Dawn</i>";
    files.files["Figure2.char"] = encodeSave(other);
    // A game just started, on its main menu.
    Session fresh{rng, sound, files};
    QtWindow w{fresh.ui};
    fresh.start();
    w.show();
    QApplication::processEvents();
    auto press = [&](const char* name) {
        auto* b = qobject_cast<QPushButton*>(w.widget(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        b->click();
        QApplication::processEvents();
    };
    press(menu.hotseat);
    auto* start = qobject_cast<QPushButton*>(w.widget(combat.startDuel));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->geometry(), QRect(336, 214, 136, 65));
    EXPECT_EQ(start->text().toStdString(), "Start Fight!");
    auto* hint = qobject_cast<QLabel*>(w.widget(combat.duelHowTo));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->font().pixelSize(), 19);
    press(combat.startDuel);
    press(combat.ready);
    press(combat.endRound);

    auto* list = qobject_cast<QListWidget*>(w.widget(combat.opponentDetails));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 3);
    EXPECT_EQ(list->item(0)->text().toStdString(), "<b>Bo</b> " + other.hero.lastName.str());
    EXPECT_EQ(list->item(2)->text().toStdString(), "<font color=red>Orc</font>");
    auto* line = qobject_cast<QLabel*>(w.widget(combat.messageLine));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_EQ(line->text().toStdString(), "\"It is time for <b>Bo</b> to choose his path!\"");
    auto* skill = qobject_cast<QPushButton*>(w.widget(combat.secondHeroSkill));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->text().toStdString(), "<i>Dawn</i>");
    // No label of the window reads its text as markup.
    auto isPicture = [](const QString& name) {
        for (const auto& screen : allScreens())
            for (const auto& c : screen.controls)
                if (name == QLatin1String(c.name)) return c.kind == Kind::Picture;
        return false;
    };
    for (auto* label : w.findChildren<QLabel*>())
        if (!isPicture(label->objectName())) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
}

}  // namespace
}  // namespace mv
