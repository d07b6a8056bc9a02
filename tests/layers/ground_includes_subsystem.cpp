// Built only by the layering test, which expects it to fail: the ground may
// not include a subsystem.
#include "ground/game.h"
#include "combat/combat.h"

int layeringProbe() { return 0; }
