#include "platform/clock.h"

#include <time.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void sleepUntilSeconds(double deadline) {
    if (!(deadline > 0)) return;
    timespec until{};
    double whole = 0;
    const double fraction = std::modf(deadline, &whole);
    until.tv_sec = static_cast<time_t>(whole);
    until.tv_nsec = static_cast<long>(fraction * 1e9);
    if (until.tv_nsec >= 1000000000L) until.tv_nsec = 999999999L;
    // An absolute deadline: a signal that interrupts the sleep does not
    // stretch it, and time lost before the call is not slept again.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

void sleepMilliseconds(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
