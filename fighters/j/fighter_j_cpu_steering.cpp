// The CPU copy's steering of a steerable special (disc phase 107) that it
// has thrown back: it keeps the button held while the disc is far from the
// opponent and lets go, with a new steering plan, once it is near.
#include "fighters/j/fighter_j_steps.h"
#include "shell/game_random.h"

static constexpr DiscPhase kSteerableSpecial = 107;

// Let go: the disc turns on its next update by the plan (1 up, 2 down, 3 straight).
static void releaseSteering(FighterCopy& c)
{
    c.p.buttonLatch[2] = 0;
    c.world.cpu.plan = gameRand() % 3 + 1;
}

void fighterJCpuSteering(FighterCopy& c)
{
    if (c.disc.phase != kSteerableSpecial) return;
    const float d = c.disc.x - c.world.players[1 - c.side].x;
    c.world.prediction.x = d;
    if (d >= 250.0f) {
        c.p.buttonLatch[2] = 1;
    } else if (d <= 100.0f) {
        releaseSteering(c);
    } else if (gameRand() % 20 == 0) {
        releaseSteering(c);
    } else {
        c.p.buttonLatch[2] = 1;
    }
}
