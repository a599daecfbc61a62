#pragma once
// A pacer clock that a test moves: a sleep jumps to its target (or past it by
// `oversleep`, as a late wake-up does), and every read moves it on by a tick,
// as time passes while a spin reads it. It records every sleep's target.
#include <algorithm>
#include <vector>

#include "platform/frame_pacer.h"

class HandClock final : public platform::PacerClock {
public:
    static constexpr double kStart = 1000.0;
    static constexpr double kReadTick = 0.00001;

    double now() override {
        ++reads;
        const double read = time;
        time += kReadTick;
        return read;
    }
    void sleepUntil(double deadline) override {
        sleeps.push_back(deadline);
        time = std::max(time, deadline + oversleep);
    }

    double time = kStart;
    double oversleep = 0;
    int reads = 0;
    std::vector<double> sleeps;
};
