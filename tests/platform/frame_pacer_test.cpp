// The frame pacer's schedule, on a clock the test moves: deadlines a fixed
// period apart, a sleep to just before each and a spin for the rest, late
// wake-ups that do not push the schedule, a backlog made up or dropped.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/frame_pacer.h"
#include "support/hand_clock.h"

using namespace platform;

namespace {

constexpr double kPeriod = FramePacer::kFramePeriod;
constexpr double kMargin = FramePacer::kSpinMargin;
// Deadlines are sums of periods: they may differ from n periods by rounding.
constexpr double kRounding = 1e-9;

}  // namespace

TEST(FramePacer, DeadlinesFallOnePeriodApartWhateverTheWakeUpsLateness) {
    struct Case {
        const char* name;
        double oversleep;
    };
    const Case cases[] = {
        {"on time", 0.0},
        {"late within the spin margin", kMargin / 2},
        {"late past the deadline", 0.003},
        {"late by most of a frame", 0.015},
    };
    constexpr int kFrames = 600;
    for (const Case& c : cases) {
        HandClock clock;
        clock.oversleep = c.oversleep;
        FramePacer pacer(clock);
        for (int i = 1; i <= kFrames; ++i) {
            pacer.waitForDeadline();
            const double deadline = HandClock::kStart + i * kPeriod;
            // One sleep a frame, to the margin before an absolute deadline:
            // a late wake-up shifts neither the next target nor any after it.
            ASSERT_EQ(clock.sleeps.size(), size_t(i)) << c.name;
            EXPECT_NEAR(clock.sleeps.back(), deadline - kMargin, kRounding) << c.name << " frame " << i;
            // The wait ends on the deadline, spinning over what the sleep left.
            EXPECT_GE(clock.time, deadline) << c.name << " frame " << i;
            EXPECT_LE(clock.time - deadline, std::max(0.0, c.oversleep - kMargin) + 2 * HandClock::kReadTick)
                << c.name << " frame " << i;
        }
        EXPECT_NEAR(pacer.nextDeadline(), HandClock::kStart + (kFrames + 1) * kPeriod, kRounding) << c.name;
    }
}

TEST(FramePacer, LatenessIsMadeUpToAQuarterSecondAndDroppedBeyond) {
    struct Case {
        double latePeriods;  // how far a frame ends past its deadline
        int madeUp;          // frames that then run without waiting
        bool dropped;        // the schedule starts again from the late frame
    };
    const Case cases[] = {
        {0.5, 0, false},
        {1.5, 1, false},
        {3.5, 3, false},
        {FramePacer::kMaxBacklog + 0.5, FramePacer::kMaxBacklog, false},
        {FramePacer::kMaxBacklog + 1.5, 0, true},
        {600.0, 0, true},  // ten seconds in a debugger
    };
    for (const Case& c : cases) {
        HandClock clock;
        FramePacer pacer(clock);
        for (int i = 0; i < 3; ++i) pacer.waitForDeadline();
        const double missed = pacer.nextDeadline();
        clock.time = missed + c.latePeriods * kPeriod;
        const double lateEnd = clock.time;
        const size_t sleepsBefore = clock.sleeps.size();
        pacer.waitForDeadline();
        EXPECT_EQ(clock.sleeps.size(), sleepsBefore) << c.latePeriods << ": the late frame waited";
        int madeUp = 0;
        while (clock.sleeps.size() == sleepsBefore && madeUp <= 2 * FramePacer::kMaxBacklog) {
            pacer.waitForDeadline();
            if (clock.sleeps.size() == sleepsBefore) ++madeUp;
        }
        EXPECT_EQ(madeUp, c.madeUp) << c.latePeriods;
        // Then the frames wait again: on the old schedule, or one period
        // after the late frame when its backlog was dropped.
        const double expected = c.dropped ? lateEnd + kPeriod : missed + (c.madeUp + 1) * kPeriod;
        EXPECT_NEAR(clock.sleeps.back(), expected - kMargin, 4 * HandClock::kReadTick) << c.latePeriods;
    }
}

TEST(FramePacer, ARestartBeginsANewScheduleAFullPeriodFromNow) {
    HandClock clock;
    FramePacer pacer(clock);
    for (int i = 0; i < 3; ++i) pacer.waitForDeadline();
    // Behind by a backlog it would otherwise make up at once.
    clock.time = pacer.nextDeadline() + 5 * kPeriod;
    const double restartedAt = clock.time;
    pacer.restart();
    pacer.waitForDeadline();
    ASSERT_EQ(clock.sleeps.size(), 4u);
    EXPECT_NEAR(clock.sleeps.back(), restartedAt + kPeriod - kMargin, kRounding);
    EXPECT_NEAR(pacer.nextDeadline(), restartedAt + 2 * kPeriod, 2 * HandClock::kReadTick);
}
