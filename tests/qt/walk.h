// Every screen of the game brought up in the real window, one after the
// other, as a player reaches it: the contact sheet of the screens and the
// layout test walk the same list.
#pragma once

#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "window/qt/qtwindow.h"

namespace mv::walk {

// One game with its real window, shown offscreen.
struct Stage {
    FixedRandom rng{11};
    SilentSound sound;
    MemoryFiles files;
    Session session{rng, sound, files};
    QtWindow window{session.ui};
    std::vector<std::string> faults;  // a control a step could not press

    Stage();
    ~Stage();
    Game& game() { return session.game; }
    Window& ui() { return session.ui; }
    // Presses a shown button, as a click in the window would.
    void press(const char* name);
    // A hero generated with the design's choices, at the hub of a city that
    // has every facility, with a purse and values a hero meets mid-game.
    void hero();
    // Lets the window paint what the model now says; a message box that a
    // step opened is answered.
    void settle();
    // From now on the test answers message boxes and questions itself.
    void answerNoBoxes();
};

struct Scene {
    const char* name;
    std::function<void(Stage&)> reach;
};

const std::vector<Scene>& scenes();

// Where in `window` a click on `area` of `w` (in `w`'s coordinates) lands
// on `w` itself, not on a control over it or inside it: the middle of the
// area, or else the first point of a coarse grid that is free. Nothing when
// the area is empty or covered all over.
std::optional<QPoint> clickPoint(QWidget* window, QWidget* w, const QRect& area);

}  // namespace mv::walk
