// The facilities of the city hub, one entry each: the hub's button that
// leads there, where it stands, its screen, and its way back to the hub,
// which Escape presses there. The hub's buttons, the window's screens and the
// Escape key are all derived from these entries; the README says how to add
// one.
#pragma once

#include <span>
#include <string>

#include "core/wiring.h"
#include "ground/game.h"

namespace mv {

// Where a facility's button shows on the hub.
enum class Stands {
    Everywhere,    // also on the road, before any city is chosen
    InEveryCity,   // once the hero is in a city
    WhereItIsBuilt,  // in the cities the city table gives it (Facility::builtIn)
};

struct Facility {
    const char* name;              // its screen's name: "forge"
    ControlSpec hubButton;         // its button on the hub: place, caption, font
    Stands stands;
    bool CityFacilities::*builtIn = nullptr;  // for Stands::WhereItIsBuilt
    std::span<const ControlSpec> (*screen)();  // its screen's controls
    const char* wayBack;           // the button that leads back to the hub
};

// Every facility, in the order of the hub's buttons in the window.
std::span<const Facility> facilities();

// Whether the facility's button stands on the hub of the hero's city now.
bool standsHere(const Game& g, const Facility& f);

}  // namespace mv
