// The soak player: plays the whole game headless on the virtual clock with
// random clicks, selections, typing, waits, saves, loads, damaged save files
// and restarts of the program, and checks after every step that nothing
// broke. A failing seed prints itself and replays exactly.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ground/state.h"
#include "window/window.h"

namespace mv::soak {

// ---- The checks -----------------------------------------------------------

enum class Utf8 {
    Valid,
    CutCharacter,  // only flaw: characters whose last bytes are missing
    Invalid,
};
Utf8 checkUtf8(std::string_view text);

struct Violation {
    Violation(std::string k, std::string d, std::string p = {})
        : kind(std::move(k)), detail(std::move(d)), place(std::move(p)) {}
    std::string kind;    // what broke, the same words for every case of it
    std::string detail;  // the case: field, value, control
    std::string place;   // for texts: the field or control it was seen in
};

// The rules the game state keeps after every step. `hero` says whether a
// hero has been generated or loaded since the program started.
void checkState(const State& s, bool hero, std::vector<Violation>& out);

// The rules the window keeps: its size, every shown control inside it,
// selections within their lists and, with `texts`, every caption and line
// valid UTF-8.
void checkWindow(const Window& ui, bool texts, std::vector<Violation>& out);

// The game's countdowns: the travel, quest and training clocks never run
// together, each shows in the time panel, and items are found only on a walk.
void checkClocks(const Window& ui, const State& s, std::vector<Violation>& out);

// Faults already known and being mended: a violation of one of these kinds
// is counted and reported but fails the run only when asked to be strict.
// Returns the fault's description, or nullptr for every other kind.
const char* knownFault(std::string_view kind);

// ---- The hands -------------------------------------------------------------

// How the player's actions reach the game. Without hands (the headless soak)
// each action is a call on the window model. The real window's hands
// (tests/soak/window.cpp) deliver it as mouse and key events at the
// control's place in a real window, and after every step hold the window's
// widgets against the model.
class Hands {
public:
    virtual ~Hands() = default;
    // A run of the program begins: a window is built from `ui`, and the
    // listener returned is to hear everything the model shows. `close`
    // ends the run's window, before its model goes.
    virtual WindowListener* open(Window& ui) = 0;
    virtual void close() = 0;
    virtual void click(ControlId button, std::vector<Violation>& out) = 0;
    // A line (-1: an empty list, clicked where no line is).
    virtual void select(ControlId list, int line, std::vector<Violation>& out) = 0;
    // Replaces the box's text with `text`, as a player does.
    virtual void type(ControlId edit, const std::string& text, std::vector<Violation>& out) = 0;
    virtual void escape() = 0;
    // Whether the player can reach the control with the mouse: some of it
    // is not covered by another control.
    virtual bool reachable(ControlId) = 0;
    // The same for one line of a list, scrolled into view: a panel laid over
    // the list may hide some of its lines.
    virtual bool reachableLine(ControlId list, int line) = 0;
    // The player closes the window; whether it closed.
    virtual bool closeWindow() = 0;
    // After a step: the widgets show what the model says.
    virtual void check(std::vector<Violation>& out) = 0;
};

// ---- The player -----------------------------------------------------------

// Seconds on the steady clock, for the wall-time limits of a run.
double wallNow();

struct Options {
    uint64_t seed = 1;    // the first seed
    int seeds = 1;        // how many seeds, one after another
    long steps = 20000;   // steps per seed
    double seconds = 0;   // > 0: go on through seeds until this much wall time has passed
    bool trace = false;   // print every step
    bool strict = false;  // known faults fail too
    std::string saves;    // when set: the folder where each seed's last save file is written
    std::string program = "moravelle_soak";
    // When set, the player's hands at a real window; each seed is then also
    // played headless, step for step beside it, and the two games must not
    // differ after any step.
    Hands* hands = nullptr;
};

// What all seeds of one run saw, for the report at the end.
struct Report {
    // Per control (by id): clicks, lines selected, texts typed, times shown.
    std::vector<long> clicked, selected, typed;
    std::vector<bool> shown, timerStarted;
    struct Seen {
        long steps = 0;
        uint64_t seed = 0;
        long step = 0;
        std::string detail;
        std::map<std::string, long> places;  // where it was seen, and in how many steps
    };
    std::map<std::string, Seen> known;  // known faults by kind
    // Faults that fail the run, by kind: the first seed that showed each,
    // what it saw, its last steps and the command that replays it; and in
    // how many seeds it was seen.
    struct Fault {
        uint64_t seed = 0;
        long step = 0;
        std::vector<std::string> details;
        std::vector<std::string> recent;
        std::string replay;
        long seeds = 0;
    };
    std::map<std::string, Fault> faults;
    long steps = 0, restarts = 0, loads = 0, refusedLoads = 0, strangeLoads = 0, saves = 0, boxes = 0;
    int64_t virtualMs = 0;
    int32_t highestLevel = 0;
    std::vector<bool> cityReached = std::vector<bool>(21, false);
    // Questions and the answers given, as "question -> answer"; Escape
    // presses and what they did; closes asked for and refused.
    std::map<std::string, long> answers;
    long escapes = 0, escapesLeft = 0, escapesTold = 0, closes = 0, closesRefused = 0;
    int seedsRun = 0;
};

// Plays one seed for up to `steps` steps or until `deadline` (a steady-clock
// time in seconds; 0 = none). Returns false when a check failed; the seed
// then ends there and the failure is kept in the report, with its seed, step,
// the last actions and its replay, to be printed at the end.
bool playSeed(uint64_t seed, long steps, double deadline, const Options& o, Report& r);

// Prints coverage, speed, the known faults seen, and each fault found once
// with its replay.
void printReport(const Report& r, double wallSeconds);

}  // namespace mv::soak
