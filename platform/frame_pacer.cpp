#include "platform/frame_pacer.h"

#include "platform/clock.h"

namespace platform {

namespace {

class MonotonicPacerClock final : public PacerClock {
public:
    double now() override { return monotonicSeconds(); }
    void sleepUntil(double deadline) override { sleepUntilSeconds(deadline); }
};

}  // namespace

PacerClock& monotonicPacerClock() {
    static MonotonicPacerClock clock;
    return clock;
}

void FramePacer::waitForDeadline() {
    double now = clock_->now();
    if (!started_) {
        started_ = true;
        deadline_ = now + kFramePeriod;
    }
    if (deadline_ - now > kSpinMargin) clock_->sleepUntil(deadline_ - kSpinMargin);
    while ((now = clock_->now()) < deadline_) {
    }
    deadline_ += kFramePeriod;
    // A short hiccup is made up over the next frames so the rate holds; after
    // a long stall (a debugger, a suspended machine) the schedule starts
    // again from now instead of racing through the backlog.
    if (now > deadline_ + kMaxBacklog * kFramePeriod) deadline_ = now + kFramePeriod;
}

}  // namespace platform
