#include "fighters/machine/cpu_steered_release.h"

#include "disc/disc_phase.h"
#include "shell/game_random.h"
#include "shell/input_record.h"

namespace {
constexpr float kHoldFrom = 250.0f;
constexpr float kReleaseWithin = 100.0f;
constexpr int kReleaseOneIn = 20;
// The steered disc reads Up and Down; the third code, Back, it reads as
// neither, and goes on straight.
constexpr int kReleasePlans = 3;
}  // namespace

void cpuSteeredDiscRelease(FighterCopy& c)
{
    MatchWorld& w = c.world;
    if (c.disc.phase != Disc::SteeredRight) return;
    // The CPU copy plays the right side only, so its opponent is the left
    // fighter.
    const float d = c.disc.x - w.players[1 - c.side].x;
    w.prediction.x = d;
    bool release;
    if (d >= kHoldFrom)
        release = false;
    else if (d <= kReleaseWithin)
        release = true;
    else
        release = gameRand() % kReleaseOneIn == 0;
    if (!release) {
        c.p.buttonLatch[PadC] = 1;
        return;
    }
    c.p.buttonLatch[PadC] = 0;
    w.cpu.plan = PlanUpDown::Up + gameRand() % kReleasePlans;
}
