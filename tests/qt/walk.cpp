#include "walk.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "core/core.h"
#include "ground/hub.h"

namespace mv::walk {

namespace {

// Answers any message box a step opens, so that a walk never waits on one.
void answerBoxes() {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
}

QTimer* boxAnswerer() {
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
    for (int i = 0; i < times; ++i) st.ui().fireTimer(st.ui().id(timer));
}

}  // namespace

Stage::Stage() {
    boxAnswerer()->start();
    session.start();
    window.show();
    settle();
}

// The answerer stops with the walk: a test that runs after it answers its
// own boxes.
Stage::~Stage() {
    answerBoxes();
    boxAnswerer()->stop();
}

void Stage::press(const char* name) {
    if (!ui().shown(name) || !ui().click(name)) faults.push_back(std::string(name) + " could not be pressed");
    settle();
}

void Stage::settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void Stage::hero() {
    press("Neuer");
    press("Button28");
    press("Button44");
    State& s = game().st;
    const int c = 4;
    for (auto* f : {&s.CITYSHOP, &s.CITYMINE, &s.CITYFORGE, &s.CITYHARBOR, &s.CITYPETSHOP, &s.CITYALCHEMIST,
                    &s.CITYARCANIST, &s.CITYCOLLECT})
        (*f)[c] = true;
    s.STADT = c;
    // Values of a hero some weeks into the game: long numbers are what a
    // screen must find room for.
    s.LEVEL = 24;
    s.EXP = 2471520;
    s.EXPNEED = 2478960;
    s.GOLD = 1234567;
    s.JEWELS = 98765;
    s.LSTONES = 4321;
    s.DSTONES = 1234;
    game().wiring.INIT(game());
    settle();
}

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"main menu", [](Stage&) {}},
        {"character design", [](Stage& s) { s.press("Neuer"); }},
        {"story", [](Stage& s) {
             s.press("Neuer");
             s.press("Button28");
         }},
        {"hotseat", [](Stage& s) { s.press("Button32"); }},
        {"hotseat duel", [](Stage& s) {
             // Two heroes: the same one generated elsewhere, saved under both names.
             Stage maker;
             maker.press("Neuer");
             maker.press("Button28");
             const std::string hero = maker.files.files["Figure1.char"];
             if (hero.empty()) s.faults.push_back("no hero was saved for the duel");
             s.files.files["Figure1.char"] = hero;
             s.files.files["Figure2.char"] = hero;
             s.press("Button32");
             s.press("Button33");
             s.press("Button40");
         }},
        {"city hub", [](Stage& s) { s.hero(); }},
        {"statistics", [](Stage& s) {
             s.hero();
             s.press("Button156");
         }},
        {"city", [](Stage& s) {
             s.hero();
             s.press("Button154");
         }},
        {"dungeon entry", [](Stage& s) {
             s.hero();
             s.press("Button154");
             s.press("Button160");
         }},
        {"dungeon fight", [](Stage& s) {
             s.hero();
             s.press("Button154");
             s.press("Button160");
             s.press("Button170");
         }},
        {"travel", [](Stage& s) {
             s.hero();
             s.press("Button46");
         }},
        {"journey", [](Stage& s) {
             s.hero();
             s.press("Button46");
             s.press("Button70");
         }},
        {"shop", [](Stage& s) {
             s.hero();
             s.press("Button48");
         }},
        {"forge", [](Stage& s) {
             s.hero();
             s.press("Button106");
         }},
        {"training", [](Stage& s) {
             s.hero();
             s.press("Button49");
         }},
        {"quest board", [](Stage& s) {
             s.hero();
             s.press("Button47");
         }},
        {"guild of magic", [](Stage& s) {
             s.hero();
             s.press("Button143");
             s.press("Button68");
         }},
        {"arcanist", [](Stage& s) {
             s.hero();
             s.press("Button150");
         }},
        {"pet shop", [](Stage& s) {
             s.hero();
             s.press("Button137");
         }},
        {"harbor", [](Stage& s) {
             s.hero();
             s.press("Button204");
         }},
        {"mine", [](Stage& s) {
             s.hero();
             s.press("Button99");
         }},
        {"herb collecting", [](Stage& s) {
             s.hero();
             s.press("Button123");
         }},
        {"alchemist", [](Stage& s) {
             s.hero();
             s.press("Button125");
         }},
        {"base", [](Stage& s) {
             s.hero();
             s.press("Button175");
         }},
        {"mercenaries", [](Stage& s) {
             s.hero();
             s.press("Button175");
             s.press("Button178");
         }},
        {"diplomacy", [](Stage& s) {
             s.hero();
             s.press("Button175");
             s.press("Button179");
         }},
        {"army battle", [](Stage& s) {
             s.hero();
             s.game().st.CURUNITCOUNT1 = 40;
             s.game().st.UNITCOUNT1 = 40;
             s.press("Button175");
             s.press("Button179");
             s.press("Button195");
             for (int i = 0; i < 2000 && !s.ui().shown("ListBox48"); ++i) tick(s, "Timer15", 1);
             tick(s, "Timer16", 12);
             s.settle();
         }},
    };
    return all;
}

}  // namespace mv::walk
