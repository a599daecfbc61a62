#include "platform/frame_pacer.h"

#include "platform/clock.h"

namespace platform {

void FramePacer::waitForDeadline() {
    double now = monotonicSeconds();
    if (!started_) {
        started_ = true;
        deadline_ = now + kFramePeriod;
    }
    if (deadline_ - now > kSpinMargin) sleepSeconds(deadline_ - now - kSpinMargin);
    while ((now = monotonicSeconds()) < deadline_) {
    }
    deadline_ += kFramePeriod;
    // A frame that ran more than a whole period late is not made up by
    // rushing the next ones: the schedule starts again from now.
    if (now > deadline_) deadline_ = now + kFramePeriod;
}

}  // namespace platform
