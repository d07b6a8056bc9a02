// The keyboard on the real window, and the hints the pointer finds: a
// visible focus, Tab in reading order, Enter and Space on buttons, Enter in
// an edit box pressing the button the description names, held buttons that
// repeat, and tooltips. Kept apart from the building of the widgets.
#pragma once

#include <QWidget>
#include <vector>

#include "window/window.h"

namespace mv::keys {

// Readies one control's widget: what keys it takes, whether it repeats
// while held, the whole text of a list line the list cuts, and the click of
// a label, panel or picture that the game listens to.
void prepare(Window& ui, ControlId i, QWidget* w);

// The control after (or before) `from` among the shown buttons, edit boxes
// and lists, in reading order: rows from top to bottom, each from left to
// right; it wraps round. Nothing when no control can take the focus.
QWidget* next(const Window& ui, const std::vector<QWidget*>& widgets, QWidget* from, bool forward);

// The first of the shown buttons, edit boxes and lists in reading order
// that is none of `passOver`; the very first when all are. Nothing when no
// control can take the focus.
QWidget* first(const Window& ui, const std::vector<QWidget*>& widgets, const std::vector<QWidget*>& passOver);

// A tooltip's text as the toolkit must be given it to show exactly these
// characters, never reading them as markup.
QString plainTip(const QString& text);

// Lets go of every button held down under `root`, so that a held button
// stops repeating when a message box takes the pointer.
void releaseHeld(QWidget* root);

// Gives a widget the tips the model holds for its control.
void applyTips(const Window& ui, ControlId i, QWidget* w);

// A frame drawn around the control that has the focus, over every control
// of `host`, so that it reads on the wooden buttons and on parchment alike.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* host);
    // The control it now frames; nothing when the focus is elsewhere.
    QWidget* framed() const { return target_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void follow(QWidget* now);
    void place();
    QWidget* host_;
    QWidget* target_ = nullptr;
};

}  // namespace mv::keys
