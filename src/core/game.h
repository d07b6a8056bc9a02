// The running game: its one state, its window and the services it uses.
#pragma once

#include "core/files.h"
#include "core/services.h"
#include "core/state.h"
#include "window/window.h"

namespace mv {

struct Game {
    State st;
    Window& ui;
    Random& rng;
    Sound& sound;
    Files& files;

    int32_t random(int32_t n) { return rng.random(n); }
    int64_t random64(int64_t n) { return rng.random64(n); }
};

using Handler = void (*)(Game&);

// One entry of a subsystem's handler table: control, event, the handler's
// name as the game calls it, and the handler.
struct HandlerEntry {
    const char* control;
    Event event;
    const char* name;
    Handler fn;
};

}  // namespace mv
