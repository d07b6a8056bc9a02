// The running game: its one state, its window and the services it uses.
#pragma once

#include "ground/files.h"
#include "ground/services.h"
#include "ground/state.h"
#include "window/window.h"

namespace mv {

struct Game;
using Handler = void (*)(Game&);

// Procedures of the program's wiring that the subsystems run without
// standing on it: a facility's "Back" or "Leave" shows the city hub, the
// duel loads the hero as "Load Character" does. The wiring fills them in
// when it builds the game.
struct Wiring {
    Handler INIT = nullptr;
    // Reads Figure1.char into the hero, all or nothing: on a damaged file it
    // says why, changes nothing and returns false.
    bool (*LADEN)(Game&) = nullptr;
};

struct Game {
    State st;
    Window& ui;
    Random& rng;
    Sound& sound;
    Files& files;
    Wiring wiring;
    // The hero as the duel last read him from his file: leaving the duel
    // gives his potion belt and effect back as they were there.
    State duelHero{};

    int32_t random(int32_t n) { return rng.random(n); }
    int64_t random64(int64_t n) { return rng.random64(n); }
};


// One entry of a subsystem's handler table: control, event, the handler's
// name as the game calls it, and the handler.
struct HandlerEntry {
    const char* control;
    Event event;
    const char* name;
    Handler fn;
};

}  // namespace mv
