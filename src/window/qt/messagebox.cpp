#include "window/qt/messagebox.h"

#include <algorithm>

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollBar>
#include <QTextBrowser>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace mv {

namespace {

const QColor kInk(0x2b, 0x1a, 0x0b);
const QColor kParchment(0xf4, 0xe4, 0xbc);
const QColor kWood(0x5a, 0x3a, 0x1c);
const QColor kGold(0xc9, 0xa2, 0x5a);
constexpr int kFrame = 10;  // width of the wooden frame around the sheet

// A key held down since before the box opened (Enter that pressed the
// button which opened it) answers nothing: a box is answered by a new press.
bool heldKey(const QKeyEvent* e) {
    return e->isAutoRepeat() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
}

// A wooden button with a gold rim, painted by hand so that it looks the same
// whatever style the toolkit runs with.
class WoodenButton : public QPushButton {
public:
    WoodenButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
        setFixedSize(96, 34);
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(17);
        f.setBold(true);
        setFont(f);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (heldKey(e)) return;
        QPushButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        const bool down = isDown();
        QLinearGradient grain(r.topLeft(), r.bottomLeft());
        grain.setColorAt(0.0, down ? kWood.darker(120) : kWood.lighter(135));
        grain.setColorAt(0.5, down ? kWood.darker(140) : kWood);
        grain.setColorAt(1.0, kWood.darker(down ? 170 : 150));
        // The framed answer, the one Enter gives, wears the bright gold of the
        // window's focus frame.
        p.setPen(hasFocus() ? QPen(QColor(0xff, 0xd8, 0x4a), 3) : QPen(kGold, 2));
        p.setBrush(grain);
        p.drawRoundedRect(r, 6, 6);
        // A few darker lines for the grain of the wood.
        p.setPen(QPen(QColor(0x2a, 0x1a, 0x0a, 70), 1));
        for (int k = 1; k <= 3; ++k) {
            const qreal y = r.top() + r.height() * k / 4.0;
            p.drawLine(QPointF(r.left() + 6, y), QPointF(r.right() - 6, y + (k % 2 ? 1.5 : -1.5)));
        }
        p.setPen(QColor(0xff, 0xf1, 0xcf));
        p.setFont(font());
        p.drawText(rect().translated(0, down ? 1 : 0), Qt::AlignCenter, text());
    }
};

// The text of a box: ink on the sheet, wrapped in a fair width.
QLabel* sheetText(const QString& text, QWidget* parent, const char* name) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(17);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kInk);
    l->setPalette(pal);
    l->setMinimumWidth(std::min(420, std::max(220, l->fontMetrics().horizontalAdvance(text) + 8)));
    l->setMaximumWidth(460);
    return l;
}

void centreOverParent(QWidget* box) {
    if (auto* w = box->parentWidget()) {
        const QRect g = w->window()->geometry();
        box->move(g.center() - QPoint(box->width() / 2, box->height() / 2));
    }
}

void paintSheet(QWidget* box);

}  // namespace

MessageBox::MessageBox(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(QStringLiteral("Moravelle"));
    setWindowModality(Qt::ApplicationModal);

    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("MessageText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(17);
    text_->setFont(f);
    QPalette pal = text_->palette();
    pal.setColor(QPalette::WindowText, kInk);
    text_->setPalette(pal);
    // Long texts wrap in a sheet of a fair width; short ones keep it small.
    text_->setMinimumWidth(std::min(420, std::max(220, text_->fontMetrics().horizontalAdvance(text) + 8)));
    text_->setMaximumWidth(460);

    ok_ = new WoodenButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 26, kFrame + 24, kFrame + 26, kFrame + 18);
    layout->setSpacing(18);
    layout->addWidget(text_);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok_->setFocus();
}

QString MessageBox::text() const { return text_->text(); }

void MessageBox::keyPressEvent(QKeyEvent* e) {
    if (heldKey(e)) return;
    QDialog::keyPressEvent(e);
}

void MessageBox::showEvent(QShowEvent* e) {
    // Over the middle of the game's window.
    if (auto* w = parentWidget()) {
        const QRect g = w->window()->geometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(e);
}

void MessageBox::paintEvent(QPaintEvent*) { paintSheet(this); }

QuestionBox::QuestionBox(const QString& text, const QStringList& answers, int cancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), cancel_(cancel), answer_(cancel) {
    setObjectName(QStringLiteral("QuestionBox"));
    setWindowTitle(QStringLiteral("Moravelle"));
    setWindowModality(Qt::ApplicationModal);
    text_ = sheetText(text, this, "QuestionText");

    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    row->addStretch();
    for (int k = 0; k < answers.size(); ++k) {
        auto* b = new WoodenButton(answers[k], this);
        b->setObjectName(QStringLiteral("Answer%1").arg(k));
        const int wide = b->fontMetrics().horizontalAdvance(answers[k]) + 28;
        if (wide > b->width()) b->setFixedWidth(wide);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, k] {
            answer_ = k;
            accept();
        });
        row->addWidget(b);
        buttons_.push_back(b);
    }
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 26, kFrame + 24, kFrame + 26, kFrame + 18);
    layout->setSpacing(18);
    layout->addWidget(text_);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The safe answer ("No", "Cancel") is framed when the box opens: Enter
    // tapped or held by habit loses nothing.
    if (!buttons_.empty()) {
        QPushButton* safe = buttons_[static_cast<size_t>(std::clamp(cancel, 0, static_cast<int>(buttons_.size()) - 1))];
        safe->setDefault(true);
        safe->setFocus();
    }
}

QString QuestionBox::text() const { return text_->text(); }

void QuestionBox::keyPressEvent(QKeyEvent* e) {
    if (heldKey(e)) return;
    QDialog::keyPressEvent(e);
}

void QuestionBox::showEvent(QShowEvent* e) {
    centreOverParent(this);
    QDialog::showEvent(e);
}

void QuestionBox::reject() {
    answer_ = cancel_;
    QDialog::reject();
}

void QuestionBox::paintEvent(QPaintEvent*) { paintSheet(this); }

HelpBox::HelpBox(const QString& markdown, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(QStringLiteral("Moravelle: how to play"));
    setAccessibleName(QStringLiteral("How to play"));
    setWindowModality(Qt::WindowModal);
    // Most of the game's window, over its middle: the sheet is read, not
    // glanced at.
    setFixedSize(640, 520);

    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("HelpText"));
    page_->setAccessibleName(QStringLiteral("How to play"));
    page_->setFrameShape(QFrame::NoFrame);
    page_->setOpenLinks(false);
    page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(17);
    page_->setFont(f);
    page_->document()->setDefaultFont(f);
    page_->document()->setDocumentMargin(2);
    // Ink straight on the sheet: the page lets the parchment through.
    QPalette pal = page_->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Window, Qt::transparent);
    pal.setColor(QPalette::Text, kInk);
    pal.setColor(QPalette::WindowText, kInk);
    page_->setPalette(pal);
    page_->viewport()->setAutoFillBackground(false);
    page_->setAutoFillBackground(false);
    setMarkdown(markdown);

    close_ = new WoodenButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("HelpClose"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 22, kFrame + 22, kFrame + 18, kFrame + 16);
    layout->setSpacing(12);
    layout->addWidget(page_, 1);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
    // The page has the keys: the arrows and Page Up and Down scroll it at once.
    page_->setFocus();
}

void HelpBox::setMarkdown(const QString& markdown) {
    const int at = page_->verticalScrollBar()->value();
    page_->setMarkdown(markdown);
    page_->verticalScrollBar()->setValue(at);
}

void HelpBox::showEvent(QShowEvent* e) {
    centreOverParent(this);
    QDialog::showEvent(e);
}

void HelpBox::paintEvent(QPaintEvent*) { paintSheet(this); }

namespace {

void paintSheet(QWidget* box) {
    QPainter p(box);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(box->rect()).adjusted(1, 1, -1, -1);

    // The wooden frame, edge to edge: a window without a compositor has no
    // transparent corners.
    QLinearGradient wood(outer.topLeft(), outer.bottomRight());
    wood.setColorAt(0.0, kWood.lighter(125));
    wood.setColorAt(0.5, kWood);
    wood.setColorAt(1.0, kWood.darker(150));
    p.setPen(QPen(QColor(0x1e, 0x12, 0x06), 2));
    p.setBrush(wood);
    p.drawRect(outer);

    // The sheet: warm in the middle, browned towards its edges.
    const QRectF sheet = outer.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    QRadialGradient paper(sheet.center(), std::max(sheet.width(), sheet.height()) * 0.75);
    paper.setColorAt(0.0, kParchment.lighter(106));
    paper.setColorAt(0.7, kParchment);
    paper.setColorAt(1.0, QColor(0xd9, 0xbe, 0x86));
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(paper);
    p.drawRoundedRect(sheet, 4, 4);

    // A thin inked rule inside the sheet, with a small flourish on top.
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x2a, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sheet.adjusted(7, 7, -7, -7));
    const QPointF top(sheet.center().x(), sheet.top() + 7);
    QPainterPath flourish;
    flourish.moveTo(top + QPointF(-30, 0));
    flourish.cubicTo(top + QPointF(-12, 8), top + QPointF(-6, -6), top);
    flourish.cubicTo(top + QPointF(6, -6), top + QPointF(12, 8), top + QPointF(30, 0));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x2a), 1.5));
    p.drawPath(flourish);
    p.setBrush(QColor(0x8a, 0x5a, 0x2a));
    p.drawEllipse(top + QPointF(0, 2), 2.5, 2.5);
}

}  // namespace

}  // namespace mv
