// One running game: the window model built from the description, the game
// state and its services, joined by the binder.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/wiring.h"
#include "ground/game.h"

namespace mv {

struct BindingError : std::runtime_error {
    explicit BindingError(std::vector<std::string> f);
    std::vector<std::string> faults;
};

class Session {
public:
    // Builds and binds the window; throws BindingError listing every fault.
    Session(Random& rng, Sound& sound, Files& files);
    Window ui;
    Game game;

    // Runs the window's start-up handler.
    void start();
};

}  // namespace mv
