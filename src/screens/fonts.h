// The fonts the big buttons of the hub and its facilities share.
#pragma once

#include "window/control.h"

namespace mv {

inline constexpr Font kBig{"Times New Roman", 18, true};
inline constexpr Font kMid{"Times New Roman", 15, true};

}  // namespace mv
