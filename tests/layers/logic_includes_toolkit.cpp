// Built only by the layering test, which expects it to fail: the game logic
// never includes the toolkit.
#include "core/core.h"
#include <QString>

int layeringProbe() { return 0; }
