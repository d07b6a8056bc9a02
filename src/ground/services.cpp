/*
 * Draws uniform integers from a 64-bit Mersenne twister, with 0 for any range of 0 or less, and
 * reseeds it from the clocks.
 */
#include "ground/services.h"

#include <chrono>

namespace mv {

int32_t ClockRandom::random(int32_t n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int32_t> d(0, n - 1);
    return d(gen_);
}

int64_t ClockRandom::random64(int64_t n) {
    // Below 32 bits every range is a range of 0 or less.
    if (n <= INT32_MAX) return random(n < INT32_MIN ? 0 : static_cast<int32_t>(n));
    std::uniform_int_distribution<int64_t> d(0, n - 1);
    return d(gen_);
}

void ClockRandom::seedFromClock() {
    // XORing the steady and system clock counts makes the seed depend on both clocks.
    gen_.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace mv
