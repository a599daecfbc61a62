// The projectiles and the sweep band: each flies at or covers one fighter and
// knocks it down when it touches. Every random number is drawn in its own
// statement, in the game's order.
#include "effects/free_slot.h"
#include "shell/game_random.h"
#include "world/action_state.h"
#include "world/match_world.h"

namespace {

// What a striking object does to the fighter it touches; the projectile and
// the sweep band differ only in these columns.
struct StrikeRules {
    int32_t halfWidth, halfHeight;  // the object's box about its truncated x and y, at height 0
    float heightTolerance;          // how far above the court the fighter can still be hit
    int32_t headingStep;            // knock-back across: (rand % 6) steps, away from the court's middle
    float moveSpeed;                // vertical knock-back
    float discRise;                 // vz of a held disc knocked loose
};

constexpr StrikeRules kProjectileStrike{
    .halfWidth = 0, .halfHeight = 4, .heightTolerance = 30, .headingStep = 2, .moveSpeed = 8, .discRise = 10};
constexpr StrikeRules kSweepStrike{
    .halfWidth = 640, .halfHeight = 40, .heightTolerance = 40, .headingStep = 5, .moveSpeed = 12, .discRise = 14};

constexpr int32_t kStrikeHitStopFrames = 5;
constexpr float kLooseDiscKnock = 4;      // across, away from the fighter's own half
constexpr float kLooseDiscKnockZ = 10;
constexpr float kTrailGap = 40;           // a trail mark lies this far behind the projectile
constexpr int32_t kTrailMarkTimer = 6;
constexpr int32_t kTrailEvery = 3;        // frames between trail marks
constexpr float kSpeedUp = 0.3f;          // per frame, toward the target's end
constexpr float kDriftDamping = 0.95f;    // of the speed down the court, per frame
constexpr float kOffScreenLeft = -60, kOffScreenRight = 700;
constexpr int32_t kBlastStreaks = 10;
constexpr int32_t kSweepLifeFrames = 30;

struct Tint {
    float red, green, blue;
};
constexpr Tint kStrikeBlastTint{1.0f, 0.6f, 0.1f};
constexpr Tint kWallBlastTint{1.0f, 1.0f, 1.0f};

// Side 0 flies right at the right fighter; any other value left at the left one.
Side targetOf(float side) { return side == 0 ? kRightSide : kLeftSide; }

// Away from the court's middle: toward smaller x for the left fighter.
int32_t awayFrom(Side target) { return target == kLeftSide ? -1 : 1; }

bool strikes(const MatchWorld& w, Side target, float x, float y, const StrikeRules& r) {
    const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
    const CollisionBox box{ix - r.halfWidth, iy - r.halfHeight, ix + r.halfWidth, iy + r.halfHeight};
    const PlayerRecord& p = w.players[target];
    return boxesOverlap(p.hitBox, p.z, box, 0.0f, r.heightTolerance);
}

// The fighter falls with the knock-back of the rules, the match stands for a
// moment and the fighter's side bursts where it stands.
void knockDown(MatchWorld& w, Side target, const StrikeRules& r) {
    PlayerRecord& p = w.players[target];
    const int32_t across = (gameRand() % 6) * r.headingStep;
    const int32_t down = ((gameRand() % 4) - 2) * 10;
    w.stunFighter(p, static_cast<float>(awayFrom(target) * across), static_cast<float>(down), r.moveSpeed);
    w.timers.hitStopFrames += kStrikeHitStopFrames;
    if (target == kLeftSide) w.spawnLeftBurst(p.x, p.y, p.z);
    else w.spawnRightBurst(p.x, p.y, p.z);
}

// A disc the fighter holds (or holds for the serve) flies up from where the
// fighter stands.
void knockHeldDiscLoose(MatchWorld& w, Side target, const StrikeRules& r) {
    if (w.disc.phase != Disc::Held && w.disc.phase != Disc::AirHeld) return;
    w.dropDisc(w.players[target].x, DiscDrop{.vz = r.discRise,
                                             .knockX = static_cast<float>(awayFrom(target)) * kLooseDiscKnock,
                                             .knockZ = kLooseDiscKnockZ});
}

// The blast picture in the first free slot of its whole pool.
void spawnBlastMark(MatchWorld& w, const Projectile& p, const Tint& tint) {
    EffectSlot* mark = firstFreeSlot(w.effectPools.pool(EffectProjectileBlast), 0,
                                     effectPoolSize(EffectProjectileBlast) - 1);
    if (!mark) return;
    const float angle = static_cast<float>(gameRand() % 360);
    *mark = EffectSlot{.active = 1, .angle = angle, .x = p.x, .y = p.y, .z = p.z, .timer = 0,
                       .red = tint.red, .green = tint.green, .blue = tint.blue};
}

void sprayBlastStreaks(MatchWorld& w, const Projectile& p) {
    for (int32_t i = 0; i < kBlastStreaks; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        const float speed = static_cast<float>((gameRand() % 10) + 2);
        w.spawnStreakParticle(p.x, p.y, p.z, 0.1f, 0.8f, 0.4f, speed, angle);
    }
}

// On a wall the streaks fly before the blast picture is placed, the other way
// round from a strike.
void burstOnWall(MatchWorld& w, Projectile& p) {
    w.requestSound(Sound::Blast);
    p.active = 0;
    sprayBlastStreaks(w, p);
    spawnBlastMark(w, p, kWallBlastTint);
}

}  // namespace

void MatchWorld::tickProjectile(int32_t slot) {
    Projectile& p = projectiles[slot];
    p.counter += 1;
    if (p.counter % kTrailEvery == 0) {
        EffectSlot* mark = firstFreeSlot(effectPools.pool(EffectDashDust), 0, effectPoolSize(EffectDashDust) - 1);
        if (mark) {
            const float angle = static_cast<float>(gameRand() % 360);
            const float behind = p.side != 0 ? kTrailGap : -kTrailGap;
            *mark = EffectSlot{.active = 1, .angle = angle, .x = p.x + behind, .y = p.y, .z = p.z,
                               .timer = kTrailMarkTimer, .red = 1.0f, .green = 1.0f, .blue = 1.0f};
        }
    }

    const Side target = targetOf(p.side);
    if (!strikes(*this, target, p.x, p.y, kProjectileStrike)) return;
    requestSound(Sound::SpecialImpact);
    requestSound(Sound::Blast);
    spawnBlastMark(*this, p, kStrikeBlastTint);
    sprayBlastStreaks(*this, p);
    knockDown(*this, target, kProjectileStrike);
    p.active = 0;
    knockHeldDiscLoose(*this, target, kProjectileStrike);
}

void MatchWorld::moveProjectile(int32_t slot) {
    Projectile& p = projectiles[slot];
    p.x += p.vx;  // this frame's speed, before it grows
    p.y += p.vy;
    p.vx += p.side == 0 ? kSpeedUp : -kSpeedUp;
    p.vy *= kDriftDamping;
    if (p.y <= court.top) burstOnWall(*this, p);
    if (p.y >= court.bottom) burstOnWall(*this, p);
    if (p.x <= kOffScreenLeft || p.x >= kOffScreenRight) p.active = 0;
}

// The band is wider than the screen, so only the fighter's distance down the
// court and its height decide a hit.
void MatchWorld::tickSweepObject() {
    SweepObject& s = sweepObject;
    const Side target = targetOf(s.side);
    if (strikes(*this, target, s.x, s.y, kSweepStrike)) {
        requestSound(Sound::SpecialImpact);
        knockDown(*this, target, kSweepStrike);
        s.active = 0;
        knockHeldDiscLoose(*this, target, kSweepStrike);
    }
    s.counter += 1;
    if (s.counter >= kSweepLifeFrames) s.active = 0;
}

void MatchWorld::moveSweepObject() {}
