#pragma once
// Monotonic time and sleeping.
#include <cstdint>

namespace platform {

// Seconds on a monotonic clock (arbitrary origin).
double monotonicSeconds();
void sleepMilliseconds(int ms);
// Sleeps until monotonicSeconds() reaches `deadline` (returns at once when
// it already has).
void sleepUntilSeconds(double deadline);

}  // namespace platform
