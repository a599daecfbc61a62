// The CPU copy's release of its own steered throw: it holds the button while
// the disc is far from the opponent and lets go when it comes close, or now
// and then on the way.
#include "disc/disc_phase.h"
#include "fighters/c/fighter_c_steps.h"
#include "shell/game_random.h"

namespace {
constexpr int32_t kButtonC = 2;
constexpr float kHoldFrom = 250.0f;
constexpr float kReleaseWithin = 100.0f;
}  // namespace

void fighterCCpuReleaseStep(FighterCopy& c)
{
    MatchWorld& w = c.world;
    if (c.disc.phase != Disc::SteeredRight) return;
    const float d = c.disc.x - w.players[kLeftSide].x;
    w.prediction.x = d;
    bool release;
    if (d >= kHoldFrom)
        release = false;
    else if (d <= kReleaseWithin)
        release = true;
    else
        release = gameRand() % 20 == 0;
    if (!release) {
        c.p.buttonLatch[kButtonC] = 1;
        return;
    }
    c.p.buttonLatch[kButtonC] = 0;
    // The steered disc turns up, down or goes on straight (the code past
    // the two its throw reads).
    w.cpu.plan = PlanUpDown::Up + gameRand() % 3;
}
