/*
 * Builds, once, the list of scenes, each a function that drives a fresh Stage from the main menu
 * to one screen, mostly by pressing buttons as a player would and, where play would take long, by
 * setting the model directly. A Stage starts one shared repeating timer that accepts any modal
 * dialog every 20 ms, so that a press which opens a message box still returns, and its destructor
 * stops that timer. Stage::settle pumps the event loop so the window paints what the model now
 * says. clickPoint hit-tests points of a widget's area to find where a click reaches that widget
 * itself.
 */
#include "walk.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "core/core.h"
#include "ground/hub.h"
#include "design.h"
#include "everywhere.h"

namespace mv::walk {

namespace {

// Answers any message box a step opens, so that a walk never waits on one.
void answerBoxes() {
    // qobject_cast yields null when no modal widget is up or it is not a QDialog, so then nothing
    // happens; accept closes the box as its OK button would.
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
}

QTimer* boxAnswerer() {
    // The timer is made on the first call only and is parented to the application, which deletes
    // it; every Stage starts and stops this same timer, and the starts and stops are not counted.
    static QTimer* t = [] {
        auto* timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, answerBoxes);
        return timer;
    }();
    return t;
}

// Runs a timer's ticks through the model, as the clock would.
void tick(Stage& st, const char* timer, int times) {
    // fireTimer runs the timer's handler at once, in a loop, without waiting on any clock; a count
    // of 0 fires nothing.
    for (int i = 0; i < times; ++i) st.ui().fireTimer(st.ui().id(timer));
}

}  // namespace

// The answerer runs before the session starts and the window shows, and settle lets the first
// screen paint before a scene's reach begins.
Stage::Stage() {
    boxAnswerer()->start();
    session.start();
    window.show();
    settle();
}

// The answerer stops with the walk: a test that runs after it answers its
// own boxes.
Stage::~Stage() {
    // One last answer closes a box that is still open before the timer stops.
    answerBoxes();
    boxAnswerer()->stop();
}

void Stage::press(const char* name) {
    // A button that is not shown is recorded as a fault and is not clicked; a click that returns
    // false is recorded too. The step settles in either case, so a walk goes on after a fault.
    if (!ui().shown(name) || !ui().click(name)) faults.push_back(std::string(name) + " could not be pressed");
    settle();
}

// Only stops the shared timer; the next Stage to be built starts it again.
void Stage::answerNoBoxes() { boxAnswerer()->stop(); }

void Stage::settle() {
    // Three passes, so that events posted while an earlier pass runs are handled as well.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The first three presses walk the real path to the world; after that the map, city and values are
// replaced in the model, with no press.
void Stage::hero() {
    press(menu.newGame);
    test::completeDesign(ui());
    press(design.generateCharacter);
    press(story.enterWorld);
    State& s = game().st;
    const int c = 4;
    game().map = test::everyFacilityEverywhere();
    s.city = c;
    // Values of a hero some weeks into the game: long numbers are what a
    // screen must find room for.
    s.hero.level = 24;
    s.hero.exp = 2471520;
    s.hero.expNeeded = 2478960;
    s.gold = 1234567;
    s.jewels = 98765;
    s.magic.lightSoulstones = 4321;
    s.magic.darkSoulstones = 1234;
    // The hub is shown again after the state is changed, so that its labels are drawn from the new
    // values and from a city where every facility is present.
    game().wiring.showHub(game());
    settle();
}

// childAt gives the topmost widget at a point, so reaches holds only where neither another control
// nor a child of w lies over the point.
std::optional<QPoint> clickPoint(QWidget* window, QWidget* w, const QRect& area) {
    if (area.isEmpty()) return std::nullopt;
    auto reaches = [&](QPoint p) { return window->childAt(p) == w; };
    const QPoint middle = w->mapTo(window, area.center());
    if (reaches(middle)) return middle;
    // The grid takes 1/8, 3/8, 5/8 and 7/8 of the width and height, 16 points row by row; an area
    // at left 0 that is 80 wide is tried at x 10, 30, 50 and 70.
    for (int y = 1; y < 8; y += 2)
        for (int x = 1; x < 8; x += 2) {
            const QPoint p = w->mapTo(window, QPoint(area.left() + area.width() * x / 8, area.top() + area.height() * y / 8));
            if (reaches(p)) return p;
        }
    return std::nullopt;
}

// Each reach gets a new Stage at the main menu, so the steps of a scene repeat every press from
// the start.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"main menu", [](Stage&) {}},
        {"character design", [](Stage& s) { s.press(menu.newGame); }},
        {"story", [](Stage& s) {
             s.press(menu.newGame);
             test::completeDesign(s.ui());
             s.press(design.generateCharacter);
         }},
        {"hotseat", [](Stage& s) { s.press(menu.hotseat); }},
        {"hotseat duel", [](Stage& s) {
             // Two heroes: the same one generated elsewhere, saved under both names.
             Stage maker;
             maker.press(menu.newGame);
             test::completeDesign(maker.ui());
             maker.press(design.generateCharacter);
             // operator[] inserts an empty entry when no file was saved, so a missing hero shows
             // up as an empty string.
             const std::string hero = maker.files.files["Figure1.char"];
             // The fault is recorded but the steps go on, so the duel screen is still shot.
             if (hero.empty()) s.faults.push_back("no hero was saved for the duel");
             s.files.files["Figure1.char"] = hero;
             s.files.files["Figure2.char"] = hero;
             s.press(menu.hotseat);
             s.press(combat.startDuel);
             s.press(combat.ready);
         }},
        {"city hub", [](Stage& s) { s.hero(); }},
        {"statistics", [](Stage& s) {
             s.hero();
             s.press(hub.showStatistics);
         }},
        {"city", [](Stage& s) {
             s.hero();
             s.press(hub.city);
         }},
        {"dungeon entry", [](Stage& s) {
             s.hero();
             s.press(hub.city);
             s.press(city.toDungeon);
         }},
        {"dungeon fight", [](Stage& s) {
             s.hero();
             s.press(hub.city);
             s.press(city.toDungeon);
             s.press(city.enterDungeon);
         }},
        {"travel", [](Stage& s) {
             s.hero();
             s.press(hub.travel);
         }},
        {"journey", [](Stage& s) {
             s.hero();
             s.press(hub.travel);
             s.press(travel.city1);
         }},
        {"shop", [](Stage& s) {
             s.hero();
             s.press(hub.shop);
         }},
        {"forge", [](Stage& s) {
             s.hero();
             s.press(hub.forge);
         }},
        {"training", [](Stage& s) {
             s.hero();
             s.press(hub.training);
         }},
        {"quest board", [](Stage& s) {
             s.hero();
             s.press(hub.quests);
         }},
        {"guild of magic", [](Stage& s) {
             s.hero();
             s.press(hub.magicGuild);
             s.press(guild.collectLight);
         }},
        {"arcanist", [](Stage& s) {
             s.hero();
             s.press(hub.arcanist);
         }},
        {"pet shop", [](Stage& s) {
             s.hero();
             s.press(hub.petShop);
         }},
        {"harbor", [](Stage& s) {
             s.hero();
             s.press(hub.harbor);
         }},
        {"mine", [](Stage& s) {
             s.hero();
             s.press(hub.mine);
         }},
        {"herb collecting", [](Stage& s) {
             s.hero();
             s.press(hub.collectHerbs);
         }},
        {"alchemist", [](Stage& s) {
             s.hero();
             s.press(hub.alchemist);
         }},
        {"base", [](Stage& s) {
             s.hero();
             s.press(hub.base);
         }},
        {"mercenaries", [](Stage& s) {
             s.hero();
             s.press(hub.base);
             s.press(base.openMercenaries);
         }},
        {"diplomacy", [](Stage& s) {
             s.hero();
             s.press(hub.base);
             s.press(base.openDiplomacy);
         }},
        {"army battle", [](Stage& s) {
             s.hero();
             // Slot 1 of the hero's army is given 40 troops, all ready, before the attack is
             // pressed.
             s.game().st.hero.army[1].ready = 40;
             s.game().st.hero.army[1].count = 40;
             s.press(hub.base);
             s.press(base.openDiplomacy);
             s.press(diplomacy.castle1Attack);
             // The countdown fires one tick at a time until the battle log shows, at most 2000
             // times, so a battle that never opens cannot hold the walk; then 12 battle steps run
             // and settle paints them.
             for (int i = 0; i < 2000 && !s.ui().shown(battle.log); ++i) tick(s, timers.battleCountdown, 1);
             tick(s, timers.battleSteps, 12);
             s.settle();
         }},
    };
    return all;
}

}  // namespace mv::walk
