// Nothing drawn over something else: every screen of the real window, walked
// as the contact sheet walks them, has no two shown controls over each other
// (but for the few laid over another on purpose) and no caption, label or
// list line cut where the whole of it would fit.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "walk.h"

namespace mv {
namespace {

// Controls that lie over another on purpose.
const std::set<std::pair<std::string, std::string>> kLaidOver = {
    // The forge's amount boxes sit in the gap the blanks of their "Add"
    // captions leave; the mercenaries' amount boxes in the right end of
    // their "Buy" buttons.
    {forge.layAsideIron, forge.ironAmount}, {forge.layAsideSteel, forge.steelAmount}, {forge.layAsideGems, forge.gemAmount},
    {mercenaries.hireGroundTroops, mercenaries.groundTroopsAmount},  {mercenaries.hireRangeUnits, mercenaries.rangeUnitsAmount}, {mercenaries.hireCavalry, mercenaries.cavalryAmount}, {mercenaries.hireFlyingUnits, mercenaries.flyingUnitsAmount},
    // The design's seventh attribute is named in the box over "Temper".
    {design.temperCaption, design.customAttributeName},
};

bool laidOver(const std::string& a, const std::string& b) { return kLaidOver.count({a, b}) || kLaidOver.count({b, a}); }

struct Shown {
    ControlId id;
    std::string name;
    QRect rect;  // in the window, as painted
};

bool holds(const Window& ui, ControlId outer, ControlId inner) {
    for (ControlId p = ui.control(inner).parent; p >= 0; p = ui.control(p).parent)
        if (p == outer) return true;
    return false;
}

// What a control shows that is cut: "" when all of it is seen.
std::string cut(const Window& ui, ControlId i, QWidget* w, const QRect& rect) {
    const ControlSpec& s = *ui.control(i).spec;
    const QFontMetrics fm = w->fontMetrics();
    const QString text = w->property("text").toString();
    switch (s.kind) {
    case Kind::Button:
        // A push button keeps a few pixels of bevel on each side.
        if (fm.horizontalAdvance(text) + 6 > w->width()) return "caption \"" + text.toStdString() + "\" is cut";
        if (fm.height() > w->height()) return "caption \"" + text.toStdString() + "\" is too tall for the button";
        break;
    case Kind::Panel:
        if (fm.horizontalAdvance(text) + 6 > w->width()) return "caption \"" + text.toStdString() + "\" is cut";
        break;
    case Kind::Label: {
        auto* l = static_cast<QLabel*>(w);
        if (text.trimmed().isEmpty()) break;
        if (rect.right() >= ui.width()) return "\"" + text.toStdString() + "\" runs off the window";
        if (l->wordWrap()) {
            if (l->heightForWidth(w->width()) > w->height()) return "\"" + text.toStdString() + "\" is cut below";
        } else if (fm.horizontalAdvance(text) > w->width()) {
            return "\"" + text.toStdString() + "\" is cut";
        }
        break;
    }
    case Kind::ListBox: {
        auto* l = static_cast<QListWidget*>(w);
        for (int k = 0; k < l->count(); ++k) {
            const QRect r = l->visualItemRect(l->item(k));
            const int room = std::min(r.width(), l->viewport()->width()) - 4;
            if (fm.horizontalAdvance(l->item(k)->text()) > room)
                return "line \"" + l->item(k)->text().toStdString() + "\" is cut";
        }
        break;
    }
    default: break;
    }
    return "";
}

TEST(Layout, NoScreenHasAControlOverAnotherOrACutCaption) {
    for (const auto& scene : walk::scenes()) {
        SCOPED_TRACE(scene.name);
        auto stage = std::make_unique<walk::Stage>();
        scene.reach(*stage);
        stage->settle();
        EXPECT_TRUE(stage->faults.empty()) << stage->faults.front();
        const Window& ui = stage->ui();
        std::vector<Shown> shown;
        for (ControlId i = 0; i < ui.count(); ++i) {
            const ControlSpec& s = *ui.control(i).spec;
            if (s.kind == Kind::Timer || s.kind == Kind::Picture || !ui.shown(i)) continue;
            QWidget* w = stage->window.widget(i);
            // A label with nothing to say draws nothing, and a panel without
            // a caption is a backdrop: what lies in it is checked instead.
            const bool plain = s.kind == Kind::Label || s.kind == Kind::Panel;
            if (plain && static_cast<QLabel*>(w)->text().trimmed().isEmpty()) continue;
            const QRect r(w->mapTo(&stage->window, QPoint(0, 0)), w->size());
            shown.push_back({i, s.name, r});
            const std::string c = cut(ui, i, w, r);
            EXPECT_TRUE(c.empty()) << s.name << ": " << c;
        }
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const Shown &x = shown[a], &y = shown[b];
                if (holds(ui, x.id, y.id) || holds(ui, y.id, x.id) || laidOver(x.name, y.name)) continue;
                const QRect both = x.rect.intersected(y.rect);
                EXPECT_TRUE(both.isEmpty()) << x.name << " and " << y.name << " overlap by " << both.width() << " x "
                                            << both.height() << " at " << both.x() << ", " << both.y();
            }
    }
}

}  // namespace
}  // namespace mv
