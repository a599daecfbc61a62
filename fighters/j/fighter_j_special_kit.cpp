// The pieces fighter J's specials and supers share.
#include "fighters/j/fighter_j_special_kit.h"

#include <cstdlib>

#include "effects/effect_kind.h"
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

bool discReturnable(const FighterCopy& c, float tolerance)
{
    // A disc flagged NoDeflect can never be returned, however well it overlaps the catch box.
    if (c.disc.events[DiscEvent::NoDeflect]) return false;
    return c.discOverlaps(tolerance);
}

CollisionBox facingBox(const FighterCopy& c, int32_t back, int32_t top, int32_t front, int32_t bottom)
{
    // On the right side the offsets are negated and swapped so the box's left edge stays below its
    // right edge; for example, back -30 and front 50 become boxAround(-50, top, 30, bottom).
    if (c.isLeft()) return c.boxAround(back, top, front, bottom);
    return c.boxAround(-front, top, -back, bottom);
}

void restartDiscTrail(FighterCopy& c, int32_t length, int32_t step)
{
    // Empties the afterimages before the new length and step are set, so the trail starts again
    // from nothing.
    c.emptyDiscRing();
    c.world.discTrail.length = length;
    c.world.discTrail.step = step;
}

void shakeScreen(FighterCopy& c, int32_t amplitude, int32_t frames)
{
    c.world.shakeScreen(amplitude, frames);
}

void impactBurst(FighterCopy& c, float x, float y, float z)
{
    if (c.isLeft())
        c.world.spawnLeftBurst(x, y, z);
    else
        c.world.spawnRightBurst(x, y, z);
}

// 1 - side picks the other side when side is 0 or 1; frames add to any freeze already running.
void freezeOpponent(FighterCopy& c, int32_t frames) { c.world.timers.sideFreezeFrames[1 - c.side] += frames; }

void startSuper(FighterCopy& c, const SuperStart& start)
{
    c.sound(Sound::SuperStart);
    if (start.voice >= 0) c.sound(start.voice);
    startSuperCutIn(c);
    // Each timer is raised, not set, so a start during running hit-stop or delay lengthens it.
    c.world.timers.hitStopFrames += start.hitStop;
    freezeOpponent(c, start.opponentFreeze);
    c.world.timers.discDelayFrames += start.discDelay;
}

void topLayerRing(FighterCopy& c, float angle)
{
    // Only slots 70-79 are searched; when all ten are active, no ring appears.
    constexpr int kFirst = 70, kLast = 79;
    EffectSlot* pool = c.world.effectPools.pool(EffectFlashRing);
    for (int i = kFirst; i <= kLast; ++i) {
        EffectSlot& e = pool[i];
        if (e.active) continue;
        e.active = 1;
        e.timer = 0;
        e.x = c.disc.x;
        e.y = c.disc.y;
        e.z = c.disc.z;
        e.angle = angle;
        e.red = e.green = e.blue = 1.0f;
        return;
    }
}

void sprayStreaks(FighterCopy& c, int n, const StreakSpray& s)
{
    for (int i = 0; i < n; ++i) {
        // angleRange and speedRange are divisors and must not be zero.
        const int angle = s.angleBase + gameRand() % s.angleRange;
        const int speed = s.speedBase + gameRand() % s.speedRange;
        // The y offset is drawn from |yRange| and then takes yRange's sign, so yRange -80 gives 0
        // to -79. No y draw happens when yRange is 0, and no x draw when xRange is 0 or below,
        // which shifts later random values.
        const int dyDraw = s.yRange != 0 ? gameRand() % std::abs(s.yRange) : 0;
        const int dy = s.yRange < 0 ? -dyDraw : dyDraw;
        const int dx = s.xRange > 0 ? gameRand() % s.xRange : 0;
        c.world.spawnStreakParticle(s.x + static_cast<float>(dx), s.y + static_cast<float>(dy), s.z, s.colour.r,
                                    s.colour.g, s.colour.b, static_cast<float>(speed), static_cast<float>(angle));
    }
}

int32_t flareBehindOrInFront() { return gameRand() % 2 == 0 ? EffectFlareBehind : EffectFlareInFront; }
