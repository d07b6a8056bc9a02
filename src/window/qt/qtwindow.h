// The real window: Qt widgets built from the window description, kept in
// step with the window model.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmap>
#include <functional>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "window/qt/pictures.h"
#include "window/window.h"

class QTimer;

namespace mv {

class HelpBox;

namespace keys {
class FocusFrame;
}

class QtWindow : public QWidget, public WindowListener {
public:
    explicit QtWindow(Window& ui, QWidget* parent = nullptr);
    ~QtWindow() override;

    void visibilityChanged(ControlId) override;
    void captionChanged(ControlId) override;
    void linesChanged(ControlId) override;
    void selectionChanged(ControlId) override;
    void pictureChanged(ControlId) override;
    void picturesExpected(ControlId, const std::vector<std::string>& files) override;
    void sentToBack(ControlId) override;
    void chosenChanged(ControlId) override;
    void tipChanged(ControlId) override;
    void timerChanged(ControlId, bool on, bool restart) override;
    void messageBox(const std::string& text) override;
    int question(const std::string& text, const std::vector<std::string>& answers, int cancel) override;
    std::optional<std::string> chooseFile(const std::string& title, const std::string& filter) override;
    bool openFolder(const std::string& path) override;
    void windowSizeChanged() override;
    // Opens the help sheet over the window, or closes it, as the model says.
    void helpChanged() override;
    // The help sheet while it is open; nothing otherwise.
    HelpBox* helpBox() const { return help_; }
    // The client area as painted now, at its current size.
    std::optional<Pixels> capture() override;

    // The folder the pictures are read from (empty: the working directory).
    // Beside a picture "name.bmp" may lie "name@2x.png", drawn instead on a
    // screen of more than one device pixel per pixel.
    void setPictureFolder(const QString& folder) { folder_ = folder; }
    // Where the pictures are kept decoded, to be read quickly (pictures.h);
    // none: each picture is decoded when it is shown.
    void setPictureStore(const QString& folder) { store_.setFolder(folder); }
    PictureStore& pictureStore() { return store_; }

    QWidget* widget(ControlId i) const { return widgets_[static_cast<size_t>(i)]; }
    QWidget* widget(std::string_view name) const { return widget(ui_.id(name)); }

    // The frame that shows which control has the keyboard's focus.
    const keys::FocusFrame* focusFrame() const { return focusFrame_; }

    // The window's own timers stop for good: the model's ticks come from
    // another clock (a test's virtual one), which fires them itself.
    void useOutsideClock();

    // The game is drawn scaled to fit the window, centred, with bars at the
    // sides: zoom() is how many screen pixels a pixel of the game takes. The
    // window is never smaller than the game.
    double zoom() const { return zoom_; }
    // Whether the window's size has rested since it last changed: the
    // pictures are made for it, not stretched from another size.
    bool sizeRests() const;
    // The widget that holds the game's controls, in the middle of the window.
    QWidget* stage() const { return stage_; }
    // F11: full screen and back; Escape leaves full screen too.
    void toggleFullScreen();
    // Hears the window's state as the player sets it: "full", "maximized" or
    // "normal", to remember it.
    std::function<void(const char*)> onWindowStateChosen;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    // Tab and Shift+Tab: the shown controls in reading order (keyboard.h).
    bool focusNextPrevChild(bool next) override;
    // Closing the window asks the game first; it may keep the window open.
    void closeEvent(QCloseEvent*) override;
    // A window shown or activated with no control in focus gives the focus
    // to its screen's first control.
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void build();
    // Escape: a shortcut of the whole window, apart from the keys the
    // controls take; a box that is open takes it first.
    void installEscape();
    // Places the stage and lays every control out for the window's size.
    void fit();
    // The model's clock, from the window's own (not while an outside clock
    // runs the game).
    void tickClock();
    void timeout(ControlId t);
    void newPeriod(size_t timer);
    // After a screen change (the focused control went with its screen) the
    // focus lands on the new screen's first control in reading order that
    // is neither "Mute" nor "Save", once the new screen is up.
    void landFocusSoon();
    std::vector<QWidget*> edgeButtons();
    bool onEdge(QWidget* w);
    void takeFocusIfCovering(QWidget* panel);
    void landFocus();
    // Which file box i draws for `file` at the window's zoom, and which part
    // of it the player can see.
    PictureWish wishFor(ControlId i, const std::string& file) const;
    // Shows the box's picture; with `mayWait`, a picture the store has not
    // made yet is left to the worker, and the box keeps what it shows.
    void showPicture(ControlId i, bool mayWait);
    // Every box's picture again, as showPicture with `mayWait`.
    void showPictures();
    // The store has made this picture: the boxes that want it show it.
    void pictureReady(const PictureWish& wish);
    // Whether pictures at the window's size now are worth keeping in the
    // store: the game's own size, full screen or maximized; not every size
    // a window passes through while the player drags its edge.
    bool steadySize() const;

    Window& ui_;
    std::vector<QWidget*> widgets_;
    std::vector<QTimer*> timers_;
    std::vector<char> pending_;  // a timer's tick is queued and not yet run
    std::vector<unsigned> period_;  // counts each timer's starts and stops
    bool syncing_ = false;       // the model is writing to a widget
    bool landing_ = false;       // the focus is to land on the screen's first control
    bool outsideClock_ = false;  // another clock fires the model's timers
    PictureStore store_;
    QString folder_;
    keys::FocusFrame* focusFrame_ = nullptr;
    HelpBox* help_ = nullptr;
    QWidget* stage_ = nullptr;
    double zoom_ = 1.0;
    std::vector<QRect> base_;  // each control's place at zoom 1
    // A hidden control that takes the size of its text is measured a few
    // at a time while the window waits for the player, or when it shows if
    // that comes first: measuring a wrapped label is dear, and most wait
    // hidden for their screen. True while its size waits.
    std::vector<bool> sizeDue_;
    size_t sizesDue_ = 0;
    void fitToText(ControlId i, QWidget* w);
    void fitShown(ControlId shown);  // it, and what it brings onto the stage
    void fitSomeWaiting();
    QTimer* fitting_ = nullptr;
    QElapsedTimer clock_;
    // A while after a picture was put away, the memory freed goes back to
    // the system (pictures.h).
    QTimer* giveBack_ = nullptr;
    // Runs while the window's size is being dragged through sizes the store
    // does not keep: the pictures are stretched until it rests.
    QTimer* resizing_ = nullptr;
};

}  // namespace mv
