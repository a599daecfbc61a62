#include "platform/frame_pacer.h"

#include "platform/clock.h"

namespace platform {

void FramePacer::waitForDeadline() {
    double now = monotonicSeconds();
    if (!started_) {
        started_ = true;
        deadline_ = now + kFramePeriod;
    }
    if (deadline_ - now > kSpinMargin) sleepUntilSeconds(deadline_ - kSpinMargin);
    while ((now = monotonicSeconds()) < deadline_) {
    }
    deadline_ += kFramePeriod;
    // A short hiccup is made up over the next frames so the rate holds; after
    // a long stall (a debugger, a suspended machine) the schedule starts
    // again from now instead of racing through the backlog.
    if (now > deadline_ + kMaxBacklog * kFramePeriod) deadline_ = now + kFramePeriod;
}

}  // namespace platform
