// The program's wiring: start-up, the city hub, character creation, saving
// and loading, the session and the binder. It stands on every subsystem, and
// no subsystem nor the ground may stand on it; only targets that link the
// wiring library are built with MORAVELLE_WIRING, so a stray include from
// below fails to build.
#pragma once

#ifndef MORAVELLE_WIRING
#error "the program's wiring stands above the subsystems: include it only from the wiring, the program and the tests"
#endif
