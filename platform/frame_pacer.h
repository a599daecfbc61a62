#pragma once
// Keeps a steady 60 frames per second when the display does not pace us
// (other refresh rates, Xvfb, the offscreen driver): each frame ends on a
// fixed deadline: a sleep to an absolute time shortly before it (so wake-up
// lateness never adds up), then a short spin for the last fraction of a
// millisecond that the sleep may overshoot.

namespace platform {

class FramePacer {
public:
    static constexpr double kFramePeriod = 1.0 / 60.0;
    static constexpr double kSpinMargin = 0.0002;
    static constexpr int kMaxBacklog = 15;  // frames of lateness made up (a quarter second)

    // Waits until the current frame's deadline, then sets the next one.
    void waitForDeadline();
    void restart() { started_ = false; }

private:
    bool started_ = false;
    double deadline_ = 0;
};

}  // namespace platform
