#include "window/qt/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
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
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        auto* b = qobject_cast<QAbstractButton*>(o);
        // A key held down presses a button once; only a button that
        // repeats under a held mouse repeats under a held key.
        if (b && (!k->isAutoRepeat() || b->autoRepeat())) b->click();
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
        if (isCut(list_, item)) QToolTip::showText(help->globalPos(), plainTip(item->text()), list_->viewport());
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

// A label, panel or picture the game gives a click: pressed and let go
// over it, the game hears the click, as it hears a button's.
class Clickable : public QObject {
public:
    Clickable(Window& ui, std::string name, QWidget* w) : QObject(w), ui_(ui), name_(std::move(name)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        if (e->type() != QEvent::MouseButtonRelease) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        if (static_cast<QWidget*>(o)->rect().contains(m->position().toPoint())) ui_.click(name_);
        return true;
    }

private:
    Window& ui_;
    std::string name_;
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
    default:
        w->setFocusPolicy(Qt::NoFocus);
        if (ui.control(i).onClick) {
            w->installEventFilter(new Clickable(ui, s.name, w));
            // A line of text that does something when clicked looks it.
            if (s.kind == Kind::Label) w->setCursor(Qt::PointingHandCursor);
        }
        break;
    }
}

QString plainTip(const QString& text) {
    // A tooltip that looks like markup is read as markup: a name the player
    // typed ("<b>x", "<img src=...>") is shown as the characters he typed.
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

namespace {

// The shown buttons, edit boxes and lists in reading order: rows from top
// to bottom, each from left to right.
std::vector<QWidget*> readingOrder(const Window& ui, const std::vector<QWidget*>& widgets) {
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
    if (stops.empty()) return {};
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
    return order;
}

}  // namespace

QWidget* next(const Window& ui, const std::vector<QWidget*>& widgets, QWidget* from, bool forward) {
    const std::vector<QWidget*> order = readingOrder(ui, widgets);
    if (order.empty()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    if (at == order.end()) return forward ? order.front() : order.back();
    const auto k = at - order.begin();
    return order[static_cast<size_t>(((k + (forward ? 1 : -1)) % n + n) % n)];
}

QWidget* first(const Window& ui, const std::vector<QWidget*>& widgets, const std::vector<QWidget*>& passOver) {
    const std::vector<QWidget*> order = readingOrder(ui, widgets);
    for (QWidget* w : order)
        if (std::find(passOver.begin(), passOver.end(), w) == passOver.end()) return w;
    return order.empty() ? nullptr : order.front();
}

void releaseHeld(QWidget* root) {
    for (auto* b : root->findChildren<QAbstractButton*>())
        if (b->isDown()) b->setDown(false);
}

void applyTips(const Window& ui, ControlId i, QWidget* w) {
    const auto& c = ui.control(i);
    w->setToolTip(plainTip(q(c.tip)));
    if (auto* l = qobject_cast<QListWidget*>(w))
        for (int k = 0; k < l->count(); ++k)
            l->item(k)->setToolTip(k < static_cast<int>(c.lineTips.size()) ? plainTip(q(c.lineTips[static_cast<size_t>(k)])) : QString());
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
