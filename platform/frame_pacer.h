#pragma once
// Keeps a steady 60 frames per second when the display does not pace us
// (other refresh rates, Xvfb, the offscreen driver): each frame ends on a
// fixed deadline: a sleep to an absolute time shortly before it (so wake-up
// lateness never adds up), then a short spin for the last fraction of a
// millisecond that the sleep may overshoot.

namespace platform {

// The time the pacer reads and sleeps on: the monotonic clock in the game,
// one that a test moves by hand in the pacer's tests.
class PacerClock {
public:
    virtual ~PacerClock() = default;
    virtual double now() = 0;  // seconds
    // Returns once now() has reached `deadline` (at once when it already has).
    virtual void sleepUntil(double deadline) = 0;
};

// The monotonic clock and an absolute sleep on it.
PacerClock& monotonicPacerClock();

class FramePacer {
public:
    static constexpr double kFramePeriod = 1.0 / 60.0;
    static constexpr double kSpinMargin = 0.0002;
    static constexpr int kMaxBacklog = 15;  // frames of lateness made up (a quarter second)

    explicit FramePacer(PacerClock& clock = monotonicPacerClock()) : clock_(&clock) {}

    // Waits until the current frame's deadline, then sets the next one.
    void waitForDeadline();
    void restart() { started_ = false; }
    // A new clock starts a new schedule: times of the old one mean nothing on it.
    void setClock(PacerClock& clock) {
        clock_ = &clock;
        restart();
    }
    // The deadline the next wait ends on (once a wait has started the schedule).
    double nextDeadline() const { return deadline_; }

private:
    PacerClock* clock_;
    bool started_ = false;
    double deadline_ = 0;
};

}  // namespace platform
