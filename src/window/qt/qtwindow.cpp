#include "window/qt/qtwindow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUrl>
#include <QFileInfo>
#include <QShortcut>
#include <QImage>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <cmath>
#include <utility>

#include "screens/names/always.h"
#include "screens/names/design.h"
#include "screens/names/hub.h"
#include "screens/screens.h"
#include "window/qt/keyboard.h"
#include "window/qt/messagebox.h"

namespace mv {

namespace {

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A button reads "&" as the mark of a keyboard shortcut; the game's captions
// (a skill, an item, a hero's name) mean the sign itself, and no key presses
// a button. Doubled, it shows as one "&" and marks nothing.
QString buttonText(const std::string& s) { return q(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }

QFont fontOf(const Font& f) {
    QFont font(QString::fromLatin1(f.family));
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    return font;
}

// A panel: a raised frame with its caption in the middle; controls placed in
// it are its children.
class Panel : public QLabel {
public:
    explicit Panel(QWidget* parent) : QLabel(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(2);
        setAlignment(Qt::AlignCenter);
    }
};

// The look of the game, in colours the style paints with (a style sheet
// would cost more start-up time than the whole window): dark wood and gold
// buttons, parchment lists and boxes, light captions on a dim plate so that
// they read on any picture.
QPalette gamePalette() {
    QPalette p;
    const QColor wood(0x5a, 0x3a, 0x1c), parchment(0xf7, 0xec, 0xd0), ink(0x2b, 0x1a, 0x0b), gold(0xc9, 0xa2, 0x5a);
    p.setColor(QPalette::Window, QColor(0x1c, 0x14, 0x24));
    p.setColor(QPalette::WindowText, QColor(0xf7, 0xec, 0xd2));
    p.setColor(QPalette::Button, wood);
    p.setColor(QPalette::ButtonText, QColor(0xf6, 0xe7, 0xc1));
    p.setColor(QPalette::Base, parchment);
    p.setColor(QPalette::AlternateBase, parchment.darker(106));
    p.setColor(QPalette::Text, ink);
    p.setColor(QPalette::Highlight, QColor(0x8a, 0x5a, 0x2a));
    p.setColor(QPalette::HighlightedText, QColor(0xff, 0xf6, 0xdf));
    p.setColor(QPalette::Light, gold);
    p.setColor(QPalette::Midlight, gold.darker(130));
    p.setColor(QPalette::Mid, wood.darker(130));
    p.setColor(QPalette::Dark, QColor(0x2a, 0x1a, 0x0a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::ToolTipBase, parchment);
    p.setColor(QPalette::ToolTipText, ink);
    return p;
}

// A caption or panel drawn on a translucent dark plate.
void plate(QWidget* w, int alpha) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(18, 12, 26, alpha));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A label shows its plate only while it has something to say: an empty
// caption leaves the picture behind it untouched.
// A caption of blanks says nothing either (the guild's answer line starts as
// twenty of them).
void plateIfSaid(QLabel* l) { l->setAutoFillBackground(!l->text().trimmed().isEmpty()); }

}  // namespace

QtWindow::QtWindow(Window& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setPalette(gamePalette());
    clock_.start();
    ui_.setDoubleClickInterval(QApplication::doubleClickInterval());
    // The game's controls stand on a stage of the game's size, which the
    // window centres and scales; the window never crops it.
    stage_ = new QWidget(this);
    stage_->setObjectName(QStringLiteral("stage"));
    stage_->setAutoFillBackground(true);
    stage_->setGeometry(0, 0, kWindowWidth, kWindowHeight);
    setMinimumSize(kWindowWidth, kWindowHeight);
    fitting_ = new QTimer(this);
    fitting_->setSingleShot(true);
    fitting_->setInterval(0);  // when the events waiting are done
    connect(fitting_, &QTimer::timeout, this, [this] { fitSomeWaiting(); });
    resizing_ = new QTimer(this);
    resizing_->setSingleShot(true);
    resizing_->setInterval(150);
    connect(resizing_, &QTimer::timeout, this, [this] { showPictures(); });
    build();
    focusFrame_ = new keys::FocusFrame(this);
    installEscape();
    resize(ui_.width(), ui_.height());
    move(kWindowLeft, kWindowTop);
    ui_.setListener(this);
    giveBack_ = new QTimer(this);
    giveBack_->setSingleShot(true);
    giveBack_->setInterval(300);
    connect(giveBack_, &QTimer::timeout, this, [] { returnFreedMemory(); });
    store_.whenReady([this](const PictureWish& w) { QMetaObject::invokeMethod(this, [this, w] { pictureReady(w); }, Qt::QueuedConnection); });
}

QtWindow::~QtWindow() {
    store_.whenReady({});
    ui_.setListener(nullptr);
}

void QtWindow::build() {
    const int n = ui_.count();
    widgets_.assign(static_cast<size_t>(n), nullptr);
    timers_.assign(static_cast<size_t>(n), nullptr);
    pending_.assign(static_cast<size_t>(n), 0);
    period_.assign(static_cast<size_t>(n), 0);
    base_.assign(static_cast<size_t>(n), QRect());
    sizeDue_.assign(static_cast<size_t>(n), false);
    for (ControlId i = 0; i < n; ++i) {
        const auto& c = ui_.control(i);
        const ControlSpec& s = *c.spec;
        if (s.kind == Kind::Timer) {
            auto* t = new QTimer(this);
            t->setTimerType(Qt::PreciseTimer);
            t->setInterval(std::max(c.interval, 0));
            connect(t, &QTimer::timeout, this, [this, i] { timeout(i); });
            timers_[static_cast<size_t>(i)] = t;
            if (c.timerOn) t->start();
            continue;
        }
        QWidget* parent = c.parent >= 0 ? widgets_[static_cast<size_t>(c.parent)] : stage_;
        QWidget* w = nullptr;
        const std::string name = s.name;
        switch (s.kind) {
        case Kind::Button: {
            auto* b = new QPushButton(buttonText(c.caption), parent);
            connect(b, &QPushButton::clicked, this, [this, name] {
                tickClock();
                ui_.click(name);
            });
            w = b;
            break;
        }
        case Kind::Label: {
            auto* l = new QLabel(q(c.caption), parent);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(s.width > 0 && s.height > 30);
            // Dark enough to read over the lettering painted into a picture
            // (the story and the duel's lines lie over the title of the
            // main menu's picture).
            plate(l, 225);
            plateIfSaid(l);
            w = l;
            break;
        }
        case Kind::Panel: {
            auto* p = new Panel(parent);
            p->setTextFormat(Qt::PlainText);
            p->setText(q(c.caption));
            // A panel over the picture lets it glow through; a panel inside
            // another one (the healthstones over the potion belt) covers what
            // lies beneath it.
            plate(p, c.parent >= 0 ? 255 : 215);
            w = p;
            break;
        }
        case Kind::Edit: {
            auto* e = new QLineEdit(q(c.caption), parent);
            // No limit of the widget's own: it would count UTF-16 units. The
            // model cuts the typed text at whole characters and the cut text
            // comes back through captionChanged.
            if (s.height > 40) e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            connect(e, &QLineEdit::textEdited, this, [this, name](const QString& t) {
                if (!syncing_) ui_.typeText(name, t.toStdString());
            });
            w = e;
            break;
        }
        case Kind::ListBox: {
            auto* l = new QListWidget(parent);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // a long line is cut, as list boxes do
            // The player's choice is the line the list selects: a click on
            // a line selects it (the toolkit moves the current line first,
            // unselected, and selects it after), an arrow key selects the
            // line it moves to. A line only marked as current (the focus
            // arriving from the keyboard) is no choice; neither is a change
            // the game itself wrote into the list.
            connect(l, &QListWidget::itemSelectionChanged, this, [this, l, i, name] {
                if (syncing_) return;
                const QList<QListWidgetItem*> sel = l->selectedItems();
                const int row = sel.isEmpty() ? -1 : l->row(sel.front());
                if (row == ui_.control(i).selected) return;
                ui_.userSelect(name, row);
            });
            w = l;
            break;
        }
        case Kind::Picture: {
            w = new PictureBox(parent);
            break;
        }
        case Kind::Timer: break;
        }
        w->setObjectName(QString::fromLatin1(s.name));
        // A screen reader reads a button, label or panel by its caption; a
        // control with no caption to read (a picture) by its description.
        if (!c.description.empty()) w->setAccessibleName(q(c.description));
        w->setFont(fontOf(s.font));
        if (s.width > 0) w->setGeometry(s.left, s.top, s.width, s.height);
        else {
            w->move(s.left, s.top);
            // Not measured by the toolkit as it shows: fitToText measures.
            w->setAttribute(Qt::WA_Resized);
        }
        w->setVisible(c.visible);
        widgets_[static_cast<size_t>(i)] = w;
        if (s.width == 0) fitToText(i, w);
        keys::prepare(ui_, i, w);
        base_[static_cast<size_t>(i)] = w->geometry();
    }
}

void QtWindow::visibilityChanged(ControlId i) {
    auto* w = widget(i);
    if (!w) return;
    const bool visible = ui_.control(i).visible;
    w->setVisible(visible);
    // It, or what lies in it, measured before it is painted.
    if (visible) fitShown(i);
    // A screen coming up while the focus waits on a button of the window's
    // edge (all that a countdown shows) brings the focus to its first
    // control, as a screen change does.
    const bool takesFocus = w->focusPolicy() != Qt::NoFocus || ui_.control(i).spec->kind == Kind::Panel;
    if (visible && takesFocus && !onEdge(w) && onEdge(QApplication::focusWidget())) landFocusSoon();
    // Looked at once the click that shows it is done: a screen change hides
    // the focused control of the screen it leaves after showing its own.
    if (visible && ui_.control(i).spec->kind == Kind::Panel)
        QMetaObject::invokeMethod(this, [this, w] { takeFocusIfCovering(w); }, Qt::QueuedConnection);
}

// A panel that comes up over the focused control (the healthstones over the
// potion belt's buttons) takes the focus to its own first control: else the
// focus, and its frame, would stay on a control the player no longer sees.
void QtWindow::takeFocusIfCovering(QWidget* panel) {
    QWidget* f = QApplication::focusWidget();
    if (!panel->isVisible() || !f || !f->isVisible() || f == panel || panel->isAncestorOf(f) || !isAncestorOf(f)) return;
    QWidget* top = childAt(f->mapTo(this, f->rect().center()));
    if (top != panel && !panel->isAncestorOf(top)) return;
    for (QWidget* c = panel->nextInFocusChain(); c != panel && panel->isAncestorOf(c); c = c->nextInFocusChain())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) {
            c->setFocus(Qt::OtherFocusReason);
            return;
        }
}

std::vector<QWidget*> QtWindow::edgeButtons() {
    // "Mute", "Save", the "?" and the "Menu" beside them (a window of other
    // screens may lack them).
    std::vector<QWidget*> edge;
    for (const char* n : {always.mute, always.save, always.help, hub.menu, design.backToMenu})
        if (ui_.has(n)) edge.push_back(widget(n));
    return edge;
}

bool QtWindow::onEdge(QWidget* w) {
    if (!w) return false;
    const auto edge = edgeButtons();
    return std::find(edge.begin(), edge.end(), w) != edge.end();
}

void QtWindow::captionChanged(ControlId i) {
    const auto& c = ui_.control(i);
    syncing_ = true;
    if (auto* b = qobject_cast<QPushButton*>(widget(i))) b->setText(buttonText(c.caption));
    else if (auto* e = qobject_cast<QLineEdit*>(widget(i))) {
        const QString t = q(c.caption);
        if (e->text() != t) {
            const int cursor = e->cursorPosition();
            e->setText(t);
            e->setCursorPosition(std::min(cursor, static_cast<int>(t.size())));
        }
    } else if (auto* l = qobject_cast<QLabel*>(widget(i))) {
        l->setText(q(c.caption));
        if (c.spec->kind == Kind::Label) plateIfSaid(l);
        if (c.spec->width == 0) fitToText(i, l);
    }
    syncing_ = false;
}

void QtWindow::fitToText(ControlId i, QWidget* w) {
    // Hidden itself or in a hidden panel: measured later.
    const bool hidden = !w->isVisibleTo(stage_);
    if (hidden && !sizeDue_[static_cast<size_t>(i)]) ++sizesDue_;
    if (!hidden && sizeDue_[static_cast<size_t>(i)]) --sizesDue_;
    sizeDue_[static_cast<size_t>(i)] = hidden;
    if (!hidden) w->adjustSize();
    else if (!fitting_->isActive()) fitting_->start();
}

void QtWindow::fitShown(ControlId shown) {
    if (sizesDue_ == 0) return;
    auto fit = [this](size_t k) {
        widgets_[k]->adjustSize();
        sizeDue_[k] = false;
        --sizesDue_;
    };
    const auto at = static_cast<size_t>(shown);
    if (sizeDue_[at] && widgets_[at]->isVisibleTo(stage_)) fit(at);
    // Only a panel brings others with it.
    if (ui_.control(shown).spec->kind != Kind::Panel) return;
    for (size_t k = 0; k < sizeDue_.size(); ++k)
        if (sizeDue_[k] && widgets_[k]->isVisibleTo(stage_)) fit(k);
}

void QtWindow::fitSomeWaiting() {
    // A few at a time, each a fraction of a millisecond: a click that
    // comes meanwhile hardly waits.
    int measured = 0;
    for (size_t k = 0; k < sizeDue_.size(); ++k) {
        if (!sizeDue_[k]) continue;
        if (measured == 4) {
            fitting_->start();
            return;
        }
        widgets_[k]->adjustSize();
        sizeDue_[k] = false;
        --sizesDue_;
        ++measured;
    }
}

void QtWindow::linesChanged(ControlId i) {
    auto* l = qobject_cast<QListWidget*>(widget(i));
    if (!l) return;
    const auto& lines = ui_.control(i).lines;
    syncing_ = true;
    // Lists mostly grow by a line or are cleared: keep what is there, and
    // rebuild only when a line went away.
    if (static_cast<size_t>(l->count()) > lines.size()) l->clear();
    for (auto k = static_cast<size_t>(l->count()); k < lines.size(); ++k) l->addItem(q(lines[k]));
    // A list the game appends to shows its newest line, as a log does.
    if (ui_.control(i).spec->newest && l->count() > 0) l->scrollToBottom();
    // A rebuilt list marks the line the game still holds as chosen.
    const int sel = ui_.control(i).selected;
    if (sel >= 0 && sel < l->count() && !l->item(sel)->isSelected()) l->setCurrentRow(sel);
    syncing_ = false;
    if (!ui_.control(i).lineTips.empty()) keys::applyTips(ui_, i, l);
}

void QtWindow::tipChanged(ControlId i) {
    if (auto* w = widget(i)) keys::applyTips(ui_, i, w);
}

bool QtWindow::focusNextPrevChild(bool next) {
    // The toolkit asks for the next control when the focused one is hidden:
    // its screen is going, and the next one is not up yet.
    if (QWidget* now = QApplication::focusWidget(); now && isAncestorOf(now) && !now->isVisible()) {
        landFocusSoon();
        return true;
    }
    QWidget* to = keys::next(ui_, widgets_, QApplication::focusWidget(), next);
    if (!to) return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void QtWindow::landFocusSoon() {
    if (landing_) return;
    landing_ = true;
    QMetaObject::invokeMethod(this, [this] { landFocus(); }, Qt::QueuedConnection);
}

void QtWindow::landFocus() {
    landing_ = false;
    // Not the buttons of the window's edge.
    QWidget* to = keys::first(ui_, widgets_, edgeButtons());
    if (!to || to == QApplication::focusWidget()) return;
    to->setFocus(Qt::OtherFocusReason);
    // A list the focus lands on marks no line until one is chosen (as when
    // Tab brings the focus: the first arrow key chooses the first line).
    if (auto* l = qobject_cast<QListWidget*>(to); l && l->selectedItems().isEmpty())
        l->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void QtWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!focusWidget() || !focusWidget()->isVisible()) landFocusSoon();
}

void QtWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && onWindowStateChosen)
        onWindowStateChosen(isFullScreen() ? "full" : isMaximized() ? "maximized" : "normal");
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && (!focusWidget() || !focusWidget()->isVisible()))
        landFocusSoon();
}

void QtWindow::useOutsideClock() {
    outsideClock_ = true;
    for (QTimer* t : timers_)
        if (t) t->stop();
}

void QtWindow::selectionChanged(ControlId i) {
    auto* l = qobject_cast<QListWidget*>(widget(i));
    if (!l) return;
    syncing_ = true;
    const int sel = ui_.control(i).selected;
    l->setCurrentRow(sel);
    if (sel < 0) l->clearSelection();
    syncing_ = false;
}

void QtWindow::pictureChanged(ControlId i) { showPicture(i, true); }

void QtWindow::pictureReady(const PictureWish& wish) {
    for (ControlId i = 0; i < ui_.count(); ++i) {
        const ControlState& c = ui_.control(i);
        if (c.spec->kind == Kind::Picture && !c.picture.empty() && wishFor(i, c.picture) == wish) showPicture(i, false);
    }
}

void QtWindow::showPicture(ControlId i, bool mayWait) {
    auto* p = dynamic_cast<PictureBox*>(widget(i));
    if (!p) return;
    const std::string& file = ui_.control(i).picture;
    const PictureWish wish = wishFor(i, file);
    const QFileInfo info(wish.path);
    // A missing or unreadable picture leaves the box empty; one the box
    // shows already, from the file as it is now, stays.
    if (file.empty() || !info.isFile()) p->empty();
    else if (mayWait && resizing_->isActive() && !p->pixmap().isNull()) {
        // While the window's size is dragged, the box stretches what it
        // shows; the picture is made for the size the window rests at.
    } else if (!p->shows(wish, info.lastModified(), info.size())) {
        // Once the window is up, a picture the store has not made yet does
        // not hold up the click that asked for it (a large one takes some
        // frames to decode): the box keeps what it shows for those frames.
        // Before the window shows, and at a size the store does not keep,
        // the picture is made here.
        const bool later = mayWait && isVisible() && steadySize() && !store_.folder().isEmpty();
        PicturePart part = later ? store_.takeIfStored(wish) : store_.take(wish, steadySize());
        if (part.null()) {
            if (!later) p->empty();
        } else {
            QPixmap pix = QPixmap::fromImage(std::move(part.part));
            pix.setDevicePixelRatio(p->devicePixelRatioF());
            p->showPart(pix, part, wish);
        }
        giveBack_->start();
    }
    // What it shows, in words, comes with it.
    const QString about = q(ui_.control(i).description);
    if (p->accessibleName() != about) p->setAccessibleName(about);
}

bool QtWindow::sizeRests() const { return !resizing_->isActive(); }

bool QtWindow::steadySize() const { return zoom_ == 1.0 || isFullScreen() || isMaximized(); }

void QtWindow::picturesExpected(ControlId i, const std::vector<std::string>& files) {
    if (!steadySize()) return;
    for (const std::string& f : files)
        if (!f.empty()) store_.expect(wishFor(i, f));
}

PictureWish QtWindow::wishFor(ControlId i, const std::string& file) const {
    PictureWish w;
    const QString name = q(file);
    w.path = folder_.isEmpty() ? name : folder_ + QLatin1Char('/') + name;
    // On a screen of more device pixels than pixels the picture drawn at
    // twice the size is shown, when it is there. The window's zoom counts as
    // well: a game scaled up to fill the screen draws the sharp pictures.
    if (devicePixelRatioF() * zoom_ > 1.0) {
        const qsizetype dot = w.path.lastIndexOf(QLatin1Char('.'));
        const qsizetype slash = w.path.lastIndexOf(QLatin1Char('/'));
        if (dot > slash + 1) {
            const QString sharp = w.path.left(dot) + QStringLiteral("@2x.png");
            if (QFileInfo(sharp).isFile()) w.path = sharp;
        }
    }
    // The picture is stretched over the box, in device pixels; the player
    // sees the part that every panel holding it and the stage leave.
    const QWidget* box = widget(i);
    const qreal dpr = devicePixelRatioF();
    w.box = box->size() * dpr;
    QRect seen = box->rect();
    for (const QWidget* up = box; up && up != stage_; up = up->parentWidget())
        seen &= QRect(box->mapFrom(up->parentWidget(), QPoint(0, 0)), up->parentWidget()->size());
    if (seen.isEmpty()) return w;
    w.seen = QRect(QPoint(static_cast<int>(std::floor(seen.left() * dpr)), static_cast<int>(std::floor(seen.top() * dpr))),
                   QPoint(static_cast<int>(std::ceil((seen.right() + 1) * dpr)) - 1, static_cast<int>(std::ceil((seen.bottom() + 1) * dpr)) - 1));
    return w;
}

void QtWindow::sentToBack(ControlId i) {
    if (auto* w = widget(i)) w->lower();
}

void QtWindow::chosenChanged(ControlId i) {
    auto* w = widget(i);
    if (!w) return;
    QPalette p = palette();
    if (ui_.control(i).chosen) {
        p.setColor(QPalette::Button, QColor(0xb0, 0x7a, 0x2c));
        p.setColor(QPalette::ButtonText, QColor(0xff, 0xf8, 0xdc));
    }
    w->setPalette(p);
}

void QtWindow::timerChanged(ControlId i, bool on, bool restart) {
    const auto k = static_cast<size_t>(i);
    auto* t = timers_[k];
    if (!t || outsideClock_) return;
    if (!on) {
        t->stop();
        newPeriod(k);
        return;
    }
    // A running QTimer starts its period anew whenever its interval is set,
    // so the interval is set only when the period is to start anew: switching
    // on a timer that already runs leaves it ticking on its beat.
    const int ms = std::max(ui_.control(i).interval, 0);
    if (restart || !t->isActive() || t->interval() != ms) {
        t->start(ms);
        newPeriod(k);
    }
}

void QtWindow::newPeriod(size_t k) {
    // A tick still queued belongs to the period that ended.
    ++period_[k];
    pending_[k] = 0;
}

void QtWindow::timeout(ControlId t) {
    // The handler runs from a queued call, not inside the timer event: Qt
    // does not deliver a timer's next tick while its own event is still being
    // handled, and a handler may open a message box whose nested loop must
    // keep every timer, this one included, ticking. A tick still queued when
    // its timer stops or starts a new period is dropped: that tick's moment
    // has gone with the old period.
    const auto k = static_cast<size_t>(t);
    if (pending_[k]) return;
    pending_[k] = 1;
    QMetaObject::invokeMethod(
        this,
        [this, t, k, period = period_[k]] {
            if (period != period_[k]) return;
            pending_[k] = 0;
            tickClock();
            ui_.fireTimer(t);
        },
        Qt::QueuedConnection);
}

void QtWindow::messageBox(const std::string& text) {
    keys::releaseHeld(this);
    MessageBox box(q(text), this);
    box.exec();
}

int QtWindow::question(const std::string& text, const std::vector<std::string>& answers, int cancel) {
    QStringList names;
    for (const auto& a : answers) names << q(a);
    QuestionBox box(q(text), names, cancel, this);
    box.exec();
    return box.answer();
}

std::optional<std::string> QtWindow::chooseFile(const std::string& title, const std::string& filter) {
    keys::releaseHeld(this);
    // The desktop's own chooser where it offers one, the toolkit's otherwise.
    const QString path = QFileDialog::getOpenFileName(this, q(title), QDir::homePath(), q(filter));
    if (path.isEmpty()) return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

bool QtWindow::openFolder(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
}

void QtWindow::helpChanged() {
    if (!ui_.helpOpen()) {
        // Closed by the game (or by the sheet itself, which is on its way).
        if (HelpBox* box = std::exchange(help_, nullptr)) {
            box->close();
            box->deleteLater();
        }
        return;
    }
    if (help_) {
        help_->setMarkdown(q(ui_.helpText()));
        return;
    }
    keys::releaseHeld(this);
    help_ = new HelpBox(q(ui_.helpText()), this);
    // No nested loop: the game's handler that opened it returns at once, and
    // the game goes on beneath the sheet until the player closes it.
    connect(help_, &QDialog::finished, this, [this, box = help_] {
        if (help_ != box) return;
        help_ = nullptr;
        box->deleteLater();
        // The keys come back to the game's window (F1, Escape, Tab).
        activateWindow();
        ui_.closeHelp();
    });
    help_->open();
}

void QtWindow::installEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        // Full screen is left first; the game hears the next Escape.
        if (isFullScreen()) toggleFullScreen();
        else ui_.escapePressed();
    });
    auto* full = new QShortcut(QKeySequence(Qt::Key_F11), this);
    full->setContext(Qt::WindowShortcut);
    connect(full, &QShortcut::activated, this, [this] { toggleFullScreen(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        tickClock();
        ui_.helpKeyPressed();
    });
}

void QtWindow::toggleFullScreen() {
    if (isFullScreen()) {
        if (windowState() & Qt::WindowMaximized) showMaximized();
        else showNormal();
    } else {
        showFullScreen();
    }
}

void QtWindow::tickClock() {
    if (!outsideClock_) ui_.setNow(clock_.elapsed());
}

void QtWindow::fit() {
    const double z = std::min(width() / double(kWindowWidth), height() / double(kWindowHeight));
    const int w = static_cast<int>(std::lround(kWindowWidth * z)), h = static_cast<int>(std::lround(kWindowHeight * z));
    stage_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    if (z == zoom_) return;
    // The places at zoom 1 are the ones the program last set (the folder's
    // line hugs its text).
    if (zoom_ == 1.0)
        for (size_t k = 0; k < widgets_.size(); ++k)
            if (widgets_[k]) base_[k] = widgets_[k]->geometry();
    zoom_ = z;
    auto at = [z](int v) { return static_cast<int>(std::lround(v * z)); };
    for (ControlId i = 0; i < ui_.count(); ++i) {
        QWidget* wd = widget(i);
        if (!wd) continue;
        const ControlSpec& sp = *ui_.control(i).spec;
        QFont f = fontOf(sp.font);
        f.setPixelSize(std::max(1, at(sp.font.pixelSize)));
        wd->setFont(f);
        const QRect b = base_[static_cast<size_t>(i)];
        if (sp.width > 0) wd->setGeometry(QRect(QPoint(at(b.left()), at(b.top())), QPoint(at(b.right() + 1) - 1, at(b.bottom() + 1) - 1)));
        else {
            wd->move(at(b.left()), at(b.top()));
            fitToText(i, wd);
        }
    }
    // The pictures again, sharp or plain for the new zoom: at a size the
    // store keeps at once, else once the size rests.
    if (steadySize()) resizing_->stop();
    else resizing_->start();
    showPictures();
}

void QtWindow::showPictures() {
    for (ControlId i = 0; i < ui_.count(); ++i)
        if (ui_.control(i).spec->kind == Kind::Picture && !ui_.control(i).picture.empty()) showPicture(i, true);
}

void QtWindow::paintEvent(QPaintEvent*) {
    // The bars beside the game.
    QPainter(this).fillRect(rect(), Qt::black);
}

void QtWindow::closeEvent(QCloseEvent* e) {
    if (ui_.closeRequested()) e->accept();
    else e->ignore();
}

void QtWindow::windowSizeChanged() {
    // The game's size, as its guard sets it, is the stage's; a window the
    // player made larger keeps its size and shows the game scaled.
    if (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
    if (zoom_ == 1.0 && (width() != ui_.width() || height() != ui_.height())) resize(ui_.width(), ui_.height());
}

void QtWindow::resizeEvent(QResizeEvent* e) {
    fit();
    // The game hears the size of its stage in its own pixels.
    ui_.sizeChangedByUser(static_cast<int>(std::lround(stage_->width() / zoom_)), static_cast<int>(std::lround(stage_->height() / zoom_)));
    QWidget::resizeEvent(e);
}

std::optional<Pixels> QtWindow::capture() {
    // The game as it is drawn, in the game's own pixels.
    QImage img = grab(stage_->geometry()).toImage();
    if (zoom_ != 1.0)
        img = img.scaled(QSize(kWindowWidth, kWindowHeight) * img.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) return std::nullopt;
    Pixels p{img.width(), img.height(), std::vector<uint32_t>(static_cast<size_t>(img.width()) * static_cast<size_t>(img.height()))};
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            p.rgb[static_cast<size_t>(y) * static_cast<size_t>(img.width()) + static_cast<size_t>(x)] = row[x] & 0xffffffu;
    }
    return p;
}

}  // namespace mv
