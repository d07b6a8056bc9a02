#include "window/qt/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace mv::keys {

namespace {

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Enter and Return press a focused button as Space does.
class EnterPresses : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        if (auto* b = qobject_cast<QAbstractButton*>(o)) b->click();
        return true;
    }
};

// A list the focus enters by the keyboard marks no line as current unless
// one is chosen, so that the first arrow key chooses the first line.
class NoCurrentLine : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusIn) return false;
        auto* l = static_cast<QListWidget*>(o);
        QTimer::singleShot(0, l, [l] {
            if (l->selectedItems().isEmpty() && l->currentRow() >= 0) l->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        });
        return false;
    }
};

// A list line cut with "..." tells its whole text when the pointer rests on
// it, unless the game gave the line a tip of its own.
class WholeLine : public QObject {
public:
    WholeLine(QListWidget* list) : QObject(list), list_(list) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(e);
        QListWidgetItem* item = list_->itemAt(help->pos());
        if (!item || !item->toolTip().isEmpty()) return false;
        if (isCut(list_, item)) QToolTip::showText(help->globalPos(), item->text(), list_->viewport());
        else QToolTip::hideText();
        return true;
    }
    static bool isCut(const QListWidget* list, const QListWidgetItem* item) {
        const QRect r = list->visualItemRect(item);
        const int room = std::min(r.width(), list->viewport()->width()) - 4;  // the line's margins
        return list->fontMetrics().horizontalAdvance(item->text()) > room;
    }

private:
    QListWidget* list_;
};

}  // namespace

void prepare(Window& ui, ControlId i, QWidget* w) {
    const ControlSpec& s = *ui.control(i).spec;
    switch (s.kind) {
    case Kind::Button: {
        auto* b = static_cast<QPushButton*>(w);
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(new EnterPresses(b));
        if (s.repeat) {
            b->setAutoRepeat(true);
            b->setAutoRepeatDelay(400);
            b->setAutoRepeatInterval(90);
        }
        break;
    }
    case Kind::Edit:
        w->setFocusPolicy(Qt::StrongFocus);
        if (*s.enter) {
            const std::string button = s.enter;
            QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::returnPressed, w,
                             [&ui, button] { ui.click(button); });
        }
        break;
    case Kind::ListBox: {
        auto* l = static_cast<QListWidget*>(w);
        l->setFocusPolicy(Qt::StrongFocus);
        l->viewport()->installEventFilter(new WholeLine(l));
        l->installEventFilter(new NoCurrentLine(l));
        break;
    }
    default: w->setFocusPolicy(Qt::NoFocus); break;
    }
}

QWidget* next(const Window& ui, const std::vector<QWidget*>& widgets, QWidget* from, bool forward) {
    struct Stop {
        QRect r;
        QWidget* w;
    };
    std::vector<Stop> stops;
    for (ControlId i = 0; i < ui.count(); ++i) {
        const Kind k = ui.control(i).spec->kind;
        if (k != Kind::Button && k != Kind::Edit && k != Kind::ListBox) continue;
        QWidget* w = widgets[static_cast<size_t>(i)];
        if (!w || !ui.shown(i) || !w->isEnabled()) continue;
        const auto [x, y] = ui.origin(i);
        stops.push_back({QRect(x, y, w->width(), w->height()), w});
    }
    if (stops.empty()) return nullptr;
    // Rows: a control joins the row when it starts less than 12 pixels
    // (or half the height of the row's first control, if that is less)
    // below the row's first control: buttons a pixel or two apart stand in
    // one row, a tall list does not swallow the rows beside it.
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    std::vector<std::vector<Stop>> rows;
    for (const Stop& s : stops) {
        if (rows.empty() ||
            s.r.top() >= rows.back().front().r.top() + std::min(12, rows.back().front().r.height() / 2))
            rows.emplace_back();
        rows.back().push_back(s);
    }
    std::vector<QWidget*> order;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Stop& a, const Stop& b) { return a.r.left() < b.r.left(); });
        for (const Stop& s : row) order.push_back(s.w);
    }
    const auto at = std::find(order.begin(), order.end(), from);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    if (at == order.end()) return forward ? order.front() : order.back();
    const auto k = at - order.begin();
    return order[static_cast<size_t>(((k + (forward ? 1 : -1)) % n + n) % n)];
}

void releaseHeld(QWidget* root) {
    for (auto* b : root->findChildren<QAbstractButton*>())
        if (b->isDown()) b->setDown(false);
}

void applyTips(const Window& ui, ControlId i, QWidget* w) {
    const auto& c = ui.control(i);
    w->setToolTip(q(c.tip));
    if (auto* l = qobject_cast<QListWidget*>(w))
        for (int k = 0; k < l->count(); ++k)
            l->item(k)->setToolTip(k < static_cast<int>(c.lineTips.size()) ? q(c.lineTips[static_cast<size_t>(k)]) : QString());
}

FocusFrame::FocusFrame(QWidget* host) : QWidget(host), host_(host) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusFrame::follow(QWidget* now) {
    if (target_) target_->removeEventFilter(this);
    target_ = now && now != host_ && host_->isAncestorOf(now) ? now : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    place();
}

void FocusFrame::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const QPoint at = target_->mapTo(host_, QPoint(0, 0));
    setGeometry(QRect(at, target_->size()).adjusted(-2, -2, 2, 2));
    raise();
    show();
}

bool FocusFrame::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: place(); break;
    default: break;
    }
    return false;
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A dark edge outside and a bright gold band inside, which covers the
    // control's own outermost pixel: one of them stands out on whatever lies
    // beneath.
    auto ring = [&p](QRect r, int width, const QColor& c) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), width), c);
        p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), c);
        p.fillRect(QRect(r.left(), r.top(), width, r.height()), c);
        p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), c);
    };
    ring(rect(), 1, QColor(20, 10, 4));
    ring(rect().adjusted(1, 1, -1, -1), 2, QColor(0xff, 0xd8, 0x4a));
}

}  // namespace mv::keys
