// The soak player's hands at the real window: every click, line chosen,
// text typed and Escape reaches the game as mouse and key events at the
// control's place in a Qt window (offscreen), and after every step the
// window's widgets must show what the model says.
#include "soak/window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>
#include <optional>

#include "walk.h"
#include "window/qt/messagebox.h"
#include "window/qt/qtwindow.h"

namespace mv::soak {

namespace {

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class RealHands : public Hands {
public:
    WindowListener* open(Window& ui) override {
        ui_ = &ui;
        window_ = std::make_unique<QtWindow>(ui);
        window_->useOutsideClock();
        window_->show();
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        QApplication::processEvents();
        return window_.get();
    }

    void close() override {
        window_.reset();
        ui_ = nullptr;
    }

    void click(ControlId i, std::vector<Violation>& out) override {
        QWidget* w = window_->widget(i);
        const auto at = spot(i, w, w->rect(), out);
        if (at) QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, *at);
    }

    void select(ControlId i, int line, std::vector<Violation>& out) override {
        auto* list = qobject_cast<QListWidget*>(window_->widget(i));
        if (!list) return;
        if (line >= 0 && !list->item(line)) {
            out.push_back({"the real window lacks a line the game has", name(i) + " line " + std::to_string(line)});
            return;
        }
        const auto at = spot(i, list->viewport(), lineArea(list, line), out);
        if (at) QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, *at);
    }

    bool reachableLine(ControlId i, int line) override {
        auto* list = qobject_cast<QListWidget*>(window_->widget(i));
        if (!list || (line >= 0 && !list->item(line))) return false;
        std::vector<Violation> none;
        return spot(i, list->viewport(), lineArea(list, line), none).has_value();
    }

    void type(ControlId i, const std::string& text, std::vector<Violation>& out) override {
        QWidget* w = window_->widget(i);
        const auto at = spot(i, w, w->rect(), out);
        if (!at) return;
        // Into the box, all of its text marked, and the new text in its place:
        // pasted, as one change, the way a long text reaches a box.
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, *at);
        QTest::keyClick(handle(), Qt::Key_A, Qt::ControlModifier);
        if (text.empty()) {
            QTest::keyClick(handle(), Qt::Key_Delete);
            return;
        }
        QGuiApplication::clipboard()->setText(q(text));
        QTest::keyClick(handle(), Qt::Key_V, Qt::ControlModifier);
    }

    // To the help sheet while it is open, which has the keys then.
    void escape() override {
        if (HelpBox* help = window_->helpBox()) QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        else QTest::keyClick(handle(), Qt::Key_Escape);
    }

    bool reachable(ControlId i) override {
        QWidget* w = window_->widget(i);
        if (auto* list = qobject_cast<QListWidget*>(w)) w = list->viewport();
        std::vector<Violation> none;
        return spot(i, w, w->rect(), none).has_value();
    }

    bool closeWindow() override { return window_->close(); }

    void check(std::vector<Violation>& out) override {
        // The window catches up with what the step queued (the focus moving
        // to a new screen, a list's current line).
        QApplication::processEvents();
        const Window& ui = *ui_;
        HelpBox* help = window_->helpBox();
        if ((help && help->isVisible()) != ui.helpOpen())
            out.push_back({ui.helpOpen() ? "the real window hides the help sheet the game shows"
                                         : "the real window shows a help sheet the game closed",
                           "help sheet"});
        for (ControlId i = 0; i < ui.count(); ++i) {
            const ControlState& c = ui.control(i);
            if (c.spec->kind == Kind::Timer) continue;
            QWidget* w = window_->widget(i);
            const bool shown = ui.shown(i);
            if (w->isVisible() != shown) {
                out.push_back({shown ? "the real window hides what the game shows" : "the real window shows what the game hides",
                               name(i)});
                continue;
            }
            if (!shown) continue;
            if (!w->isEnabled()) out.push_back({"a shown control cannot be used", name(i)});
            std::string seen;
            switch (c.spec->kind) {
            case Kind::Button:
                seen = static_cast<QPushButton*>(w)->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString();
                break;
            case Kind::Label:
            case Kind::Panel: seen = static_cast<QLabel*>(w)->text().toStdString(); break;
            case Kind::Edit: seen = static_cast<QLineEdit*>(w)->text().toStdString(); break;
            case Kind::ListBox: {
                auto* l = static_cast<QListWidget*>(w);
                bool same = l->count() == static_cast<int>(c.lines.size());
                for (int k = 0; same && k < l->count(); ++k) same = l->item(k)->text().toStdString() == c.lines[static_cast<size_t>(k)];
                if (!same) out.push_back({"the real window's list differs from the game's", name(i)});
                const auto sel = l->selectedItems();
                const int row = sel.isEmpty() ? -1 : l->row(sel.front());
                if (row != c.selected)
                    out.push_back({"the real window's chosen line differs from the game's",
                                   name(i) + ": line " + std::to_string(row) + " against " + std::to_string(c.selected)});
                continue;
            }
            default: continue;
            }
            if (seen != c.caption)
                out.push_back({"the real window's text differs from the game's", name(i) + ": \"" + seen + "\""});
        }
    }

private:
    QWindow* handle() { return window_->windowHandle(); }

    // Where a line of the list is seen, scrolled into view as the player
    // would scroll it; the whole list for no line (an empty list).
    static QRect lineArea(QListWidget* list, int line) {
        if (line < 0) return list->viewport()->rect();
        QListWidgetItem* item = list->item(line);
        list->scrollToItem(item);
        return list->visualItemRect(item) & list->viewport()->rect();
    }
    std::string name(ControlId i) const { return ui_->control(i).spec->name; }

    // A point of `area` (in `w`'s coordinates) where a click reaches `w`
    // itself (walk.h); nothing, with a violation, when none does.
    std::optional<QPoint> spot(ControlId i, QWidget* w, const QRect& area, std::vector<Violation>& out) {
        if (area.isEmpty()) {
            out.push_back({"a shown control has no room to be clicked", name(i)});
            return std::nullopt;
        }
        if (auto at = walk::clickPoint(window_.get(), w, area)) return at;
        QWidget* hit = window_->childAt(w->mapTo(window_.get(), area.center()));
        out.push_back({"a shown control lies under another", name(i) + " under " + (hit ? hit->objectName().toStdString() : "nothing")});
        return std::nullopt;
    }

    Window* ui_ = nullptr;
    std::unique_ptr<QtWindow> window_;
};

}  // namespace

std::unique_ptr<Hands> realWindowHands(int& argc, char** argv) {
    static auto* app = [&] {
        // Offscreen unless told otherwise: the soak needs no screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    return std::make_unique<RealHands>();
}

}  // namespace mv::soak
