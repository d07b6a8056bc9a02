// Built only by the layering test, which expects it to fail: a subsystem may
// not include the program's wiring.
#include "belongings/belongings.h"
#include "core/core.h"

int layeringProbe() { return 0; }
