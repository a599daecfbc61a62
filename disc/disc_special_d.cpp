// Fighter D's special throws: the two smashes and the dive that crash where
// they meet a wall, the barrier or the court; the slowing bolt; the meteor
// and its crater; the leap smash and the shockwave it sets off.
#include <cmath>

#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
// Fraction of vx a smash keeps when it crashes into a wall or the barrier: a disc at 12 px a frame
// leaves at 0.6.
constexpr float kCrashSpeedKept = 0.05f;
// Frames the crater phase lasts before it hands over to the grounded phase.
constexpr int kCraterFrames = 60;
// The shockwave's half-court box is set while the timer is at most this; a hit sets the timer to
// 5, which ends it at once.
constexpr int kShockwaveFrames = 4;
constexpr float kShockwaveReach = 20.0f;
// The bolt stops slowing once |vx| drops below this, so it never stops dead.
constexpr float kBoltSlowestSpeed = 1.5f;
// Per-frame factor on the bolt's vx: from 10 px it takes about 47 frames to fall below 1.5, after
// which it keeps roughly 1.44 to 1.5.
constexpr float kBoltSlowing = 0.96f;
// The dive's vx and vy grow by this each frame after moving, so 10 becomes 10.2, then 10.404.
constexpr float kDiveSpeedUp = 1.02f;
// Fixed slots of the shadow-glow pool that the bolt drags along; an inactive slot is skipped.
constexpr int kBoltGlowSlots[] = {6, 7, 8};
// The meteor is hidden and uncatchable while its z is at or above this height, that is, z of -800
// or less.
constexpr int kMeteorSightZ = -800;

constexpr DiscRubbleSpray kCrashRubble{
    .count = 10, .chunk = {.yOffset = {6, -3}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {10, -2}}};
constexpr DiscRubbleSpray kMeteorRubble{
    .count = 40,
    .chunk = {.xOffset = {100, -50}, .yOffset = {100, -50}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {26, -4}}};
constexpr DiscRubbleSpray kLeapRubble{
    .count = 20,
    .chunk = {.xOffset = {100, -50}, .yOffset = {100, -50}, .vx = {8, -4}, .vy = {8, -4}, .vzRise = {14, -2}}};
}  // namespace

// Every spray starts at the disc's current x and y, so call it after the disc has been placed.
void MatchWorld::sprayRubble(const DiscRubbleSpray& spray) {
    makeRubbleChunks(rubble, disc.x, disc.y, spray.chunk, spray.count);
}

// Ten falling embers behind a fast disc.
void MatchWorld::spawnEmberDots(float red, float green, float blue, int speedRange) {
    // speedRange must be at least 1, since it is used as a modulus.
    for (int i = 0; i < 10; ++i) {
        const int speedDraw = gameRand() % speedRange;
        const int riseDraw = gameRand() % 15;
        const int angleDraw = gameRand() % 360;
        spawnDotParticle(disc.x, disc.y, disc.z, red, green, blue, static_cast<float>(speedDraw),
                         static_cast<float>(-riseDraw), static_cast<float>(angleDraw));
    }
}

// One slash flash at a random angle plus ten slow dark-red embers, with speeds 0 to 3, spawned at
// the disc each frame that a smash or the dive flies.
void MatchWorld::emberTrail() {
    const int angleDraw = gameRand() % 360;
    spawnNeutralEffect(EffectSlashFlash, 0, static_cast<float>(angleDraw), disc.x, disc.y, disc.z, 0, 1.0f, 0.6f,
                       0.2f);
    spawnEmberDots(0.5f, 0.0f, 0.0f, 4);
}

// Spawns count streaks at the disc's x and y but at the given z, each at a random speed below
// speedRange and a random angle.
void MatchWorld::spawnStreakBurst(int count, float z, float red, float green, float blue, int speedRange) {
    for (int i = 0; i < count; ++i) {
        const int speedDraw = gameRand() % speedRange;
        const int angleDraw = gameRand() % 360;
        spawnStreakParticle(disc.x, disc.y, z, red, green, blue, static_cast<float>(speedDraw),
                            static_cast<float>(angleDraw));
    }
}

// Shared end of the smashes and the dive: switches the phase to SpecialKnockedOff, which also
// stops discFlightDSmash from testing the barrier again in the same frame.
void MatchWorld::crashSpecialDisc(DiscCrashPlace place) {
    // Puts the disc one pixel inside the wall margins that discFlightDSmash tests (10 above, 16
    // below), so the same wall is not met again on the next frame: top + 11 - 10 stays above top.
    if (place == DiscCrashPlace::TopWall) disc.y = court.top + 10.0f + 1.0f;
    if (place == DiscCrashPlace::BottomWall) disc.y = court.bottom - 16.0f - 1.0f;
    if (place == DiscCrashPlace::Court) {
        disc.z = 0.0f;
        disc.catchable = 0;
    }
    requestSound(Sound::DiscDCrash);
    requestSound(Sound::DiscWall);
    disc.phase = Disc::SpecialKnockedOff;
    // A court crash pops straight up with no x speed. A wall or barrier crash keeps 5% of vx and
    // rises a little less.
    if (place == DiscCrashPlace::Court) {
        disc.vx = 0.0f;
        disc.vz = 5.0f;
    } else {
        disc.vx *= kCrashSpeedKept;
        disc.vz = 4.0f;
    }
    disc.vy = 0.0f;
    shakeScreen(30, 10);
    // Adds to any delay already pending rather than replacing it.
    timers.discDelayFrames += 6;
    for (int i = 0; i < 2; ++i) {
        // Always in the left player's band, whoever threw it.
        const int angleDraw = gameRand() % 360;
        spawnLeftEffect(EffectWideningLine, 0, static_cast<float>(angleDraw), disc.x, disc.y, disc.z, 0, 1.0f, 0.3f,
                        0.2f);
    }
    spawnNeutralEffect(EffectImpactRing, 0, 30.0f, disc.x, disc.y, 0.0f, 0, 1.0f, 0.8f, 0.4f);
    spawnNeutralEffect(EffectFlashRing, 0, 100.0f, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    sprayRubble(kCrashRubble);
    // Only the top and bottom walls get sparks and a flash. The barrier only shakes, and the court
    // adds nothing beyond the common effects above.
    switch (place) {
    case DiscCrashPlace::TopWall:
        stageShakes[StageShakeIndex::TopWall].framesLeft = 30;
        spawnWallSparks(10, 5, 0, 180);
        spawnWallFlash(true, 10.0f);
        break;
    case DiscCrashPlace::BottomWall:
        stageShakes[StageShakeIndex::BottomWall].framesLeft = 30;
        spawnWallSparks(10, 5, 180, 180);
        spawnWallFlash(false, 10.0f);
        break;
    case DiscCrashPlace::Barrier:
        stageShakes[StageShakeIndex::Barrier].framesLeft = 30;
        break;
    case DiscCrashPlace::Court:
        break;
    }
}

// 117, 118: a goal end wins over a wall met in the same frame; a parked disc
// has no box and so never meets the barrier.
void MatchWorld::discFlightDSmash() {
    // Moves first, then rebuilds the box, so the wall and barrier tests below see this frame's
    // position.
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    emberTrail();
    if (!parkAtGoalEnd()) {
        if (disc.y - 10.0f <= court.top)
            crashSpecialDisc(DiscCrashPlace::TopWall);
        else if (disc.y + 16.0f >= court.bottom)
            crashSpecialDisc(DiscCrashPlace::BottomWall);
    }
    // Only the barrier smash tests the barrier. A crash earlier in this frame has already changed
    // the phase, so the disc can never crash twice in one frame.
    if (disc.phase == Disc::DSmashBarrier && boxesOverlap(disc.hitBox, disc.z, court.barrier, 0.0f, 20.0f))
        crashSpecialDisc(DiscCrashPlace::Barrier);
}

// 119: held inside the court, so it can never score at a goal line.
void MatchWorld::discFlightDDive() {
    // z grows toward the court, so a positive vz lifts the disc and the dive lands once z reaches
    // 0.
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepDiscBox();
    // The clamp comes before the speed-up and the landing test, so a crash is placed inside the
    // court.
    clampToCourt();
    disc.vx *= kDiveSpeedUp;
    disc.vy *= kDiveSpeedUp;
    emberTrail();
    if (disc.z >= 0.0f) crashSpecialDisc(DiscCrashPlace::Court);
}

// Marks the bolt for a heavy catch this frame, then leaves the rest of the frame's logic to the
// common uncatchable routine.
void MatchWorld::discLogicDSlowingBolt() {
    setDiscEvent(DiscEvent::HeavyCatch);
    discLogicUncatchable();
}

void MatchWorld::discFlightDSlowingBolt() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepDiscBox();
    // The test reads |vx|, so a bolt thrown leftward slows the same way as one thrown rightward.
    if (std::fabs(disc.vx) >= kBoltSlowestSpeed) disc.vx *= kBoltSlowing;
    // A bolt whose vx is exactly 0 counts as rightward.
    const bool rightward = disc.vx >= 0.0f;
    EffectSlot* glow = effectPools.pool(EffectDiscShadowGlow);
    for (int slot : kBoltGlowSlots) {
        if (!glow[slot].active) continue;
        glow[slot].x = disc.x;
        glow[slot].y = disc.y;
        glow[slot].z = disc.z;
        // Glows face the direction of travel: 0 degrees going right, 180 going left.
        glow[slot].angle = rightward ? 0.0f : 180.0f;
    }
    if (gameRand() % 2 == 0)
        spawnNeutralEffect(EffectShrinkingFlash, 0, 6.0f, disc.x, disc.y, disc.z, 6, 1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 2; ++i) {
        const int xDraw = gameRand() % 20;
        const int yDraw = gameRand() % 20;
        const int speedDraw = gameRand() % 40;
        const int riseDraw = gameRand() % 6;
        const int angleDraw = gameRand() % 60;
        // Ground-level dust at z 0 within 10 px of the disc, spread over a 60-degree fan that
        // opens behind the bolt.
        spawnDotParticle(disc.x + static_cast<float>(xDraw - 10), disc.y + static_cast<float>(yDraw - 10), 0.0f, 1.0f,
                         0.6f, 0.0f, static_cast<float>(speedDraw - 10), static_cast<float>(-(riseDraw + 2)),
                         static_cast<float>(rightward ? angleDraw + 150 : angleDraw - 30));
    }
    const int xDraw = gameRand() % 20;
    const int yDraw = gameRand() % 40;
    const int speedDraw = gameRand() % 18;
    spawnStreakParticle(disc.x + static_cast<float>(xDraw - 10), disc.y + static_cast<float>(yDraw - 20), -10.0f,
                        0.8f, 0.1f, 0.6f, static_cast<float>(speedDraw + 15), rightward ? 180.0f : 0.0f);
    // Wall bounces apply only when the bolt has not been parked at a goal end.
    if (!parkAtGoalEnd()) bounceOffWall();
}

// 121: nothing shows until the disc comes back into sight.
void MatchWorld::discLogicDMeteor() {
    // The disc is catchable only while it is in sight.
    if (disc.z > static_cast<float>(kMeteorSightZ)) {
        // catchable is still 0 on the first frame the disc comes into sight, so this flash shows
        // once on that frame and not again.
        if (disc.catchable == 0)
            spawnNeutralEffect(EffectFlashRing, 0, 10.0f, disc.x, disc.y, 0.0f, 0, 1.0f, 0.2f, 1.0f);
        disc.catchable = 1;
        for (int i = 0; i < 4; ++i) {
            const int speedDraw = gameRand() % 20;
            spawnStreakParticle(disc.x, disc.y, 0.0f, 1.0f, 0.2f, 0.1f, static_cast<float>(speedDraw), 270.0f);
        }
        spawnNeutralEffect(EffectLightColumn, 0, 0.0f, disc.x, disc.y, 0.0f, 0, 1.0f, 0.8f, 1.0f);
    } else {
        disc.catchable = 0;
    }
    disc.timer += 1;
}

void MatchWorld::discFlightDMeteor() {
    // The camera is told not to follow the disc for the whole fall.
    setDiscEvent(DiscEvent::NoCameraFollow);
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepDiscBox();
    clampToCourt();
    // Landing zeroes every velocity, resets the timer and turns the disc into a crater at the
    // strike point.
    if (disc.z >= 0.0f) {
        requestSound(Sound::DiscDMeteorStrike);
        disc.catchable = 0;
        disc.z = 0.0f;
        disc.phase = Disc::DCrater;
        disc.vx = disc.vy = disc.vz = 0.0f;
        disc.timer = 0;
        sprayRubble(kMeteorRubble);
        spawnNeutralEffect(EffectImpactRing, 0, 140.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
        for (int i = 0; i < 3; ++i)
            spawnNeutralEffect(EffectFlashRing, 0, 60.0f, disc.x, disc.y, 0.0f, 0, 1.0f, 1.0f, 1.0f);
        for (int i = 0; i < 3; ++i)
            spawnLeftEffect(EffectLargeSmear, 0, 90.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.3f, 0.1f);
        // A hundred ground dots scattered within 50 px of the strike point, with small random
        // speeds from -2 to 1.
        for (int i = 0; i < 100; ++i) {
            const int xDraw = gameRand() % 100;
            const int yDraw = gameRand() % 100;
            const int speedDraw = gameRand() % 4;
            const int riseDraw = gameRand() % 28;
            const int angleDraw = gameRand() % 360;
            spawnDotParticle(disc.x + static_cast<float>(xDraw - 50), disc.y + static_cast<float>(yDraw - 50), 0.0f,
                             1.0f, 0.6f, 0.0f, static_cast<float>(speedDraw - 2), static_cast<float>(-(riseDraw + 2)),
                             static_cast<float>(angleDraw));
        }
        spawnStreakBurst(50, disc.z, 1.0f, 0.4f, 0.1f, 40);
    }
    // Runs every frame, including the landing frame: vz falls by gravity, so z -= vz brings the
    // disc back down.
    disc.vz -= disc.gravity;
}

// 122: hands the grounded phase a timer of 2 so the landing is signalled at once.
void MatchWorld::discLogicDCrater() {
    disc.catchable = 0;
    disc.timer += 1;
    // On roughly one frame in four, a tinted ring and two streaks mark the crater while it
    // smoulders.
    if (gameRand() % 4 == 0) {
        const int angleDraw = gameRand() % 60;
        const int greenDraw = gameRand() % 3;
        const int blueDraw = gameRand() % 3;
        spawnNeutralEffect(EffectImpactRing, 0, static_cast<float>(angleDraw + 30), disc.x, disc.y, disc.z, 0, 1.0f,
                           0.8f - 0.1f * static_cast<float>(greenDraw), 0.6f - 0.1f * static_cast<float>(blueDraw));
        spawnStreakBurst(2, disc.z, 1.0f, 0.4f, 0.1f, 20);
    }
    if (disc.timer >= kCraterFrames) {
        // The grounded phase starts from timer 2 instead of 0.
        disc.timer = 2;
        disc.phase = Disc::Grounded;
    }
}

// The crater can still touch a fighter on the frame after the strike.
void MatchWorld::discFlightDCrater() {
    // The box is built only while the timer is at most 1; after that an empty box keeps the crater
    // from touching anyone.
    if (disc.timer <= 1)
        stepDiscBox();
    else
        disc.hitBox = {};
    clampToCourt();
}

void MatchWorld::discFlightDLeapSmash() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    clampToCourt();
    // Embers spawn each frame the leap smash flies, using the position just moved to.
    spawnEmberDots(0.5f, 0.0f, 0.0f, 4);
    if (disc.z >= 0.0f) {
        requestSound(Sound::DiscDLeapLanding);
        disc.catchable = 0;
        disc.z = 0.0f;
        // The landing starts the shockwave with vz 10 and gravity 0.2, so the disc climbs and
        // lands again after about 100 frames (2 × 10 / 0.2).
        disc.phase = Disc::DShockwave;
        disc.vx = disc.vy = 0.0f;
        disc.vz = 10.0f;
        disc.gravity = 0.2f;
        disc.timer = 0;
        shakeScreen(30, 10);
        spawnEmberDots(1.0f, 1.0f, 0.0f, 20);
        spawnStreakBurst(50, disc.z, 1.0f, 0.4f, 0.1f, 40);
        for (int i = 0; i < 4; ++i) {
            const int angleDraw = gameRand() % 360;
            spawnNeutralEffect(EffectWideningLine, 0, static_cast<float>(angleDraw), disc.x, disc.y, disc.z, 0, 1.0f,
                               0.3f, 0.2f);
        }
        for (float angle : {160.0f, 180.0f, 200.0f})
            spawnNeutralEffect(EffectImpactRing, 0, angle, disc.x, disc.y, 0.0f, 0, 1.0f, 0.4f, 0.2f);
        spawnNeutralEffect(EffectFlashRing, 0, 100.0f, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
        spawnNeutralEffect(EffectFlashRing, 0, 90.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.6f, 0.6f);
        spawnNeutralEffect(EffectFlashRing, 0, 80.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.2f, 0.2f);
        spawnNeutralEffect(EffectSlowMotionBlast, 0, 80.0f, disc.x, disc.y, 0.0f, 0, 1.0f, 1.0f, 1.0f);
        sprayRubble(kLeapRubble);
    }
    // The leap smash touches nothing, landed or not.
    disc.hitBox = {};
}

// 124: for its first four frames the box is a whole half of the court, the
// half the thrower does not stand in (knockSpeed holds the thrower's side).
void MatchWorld::discLogicDShockwave() {
    // The PassThrough, NoCatch and NoDeflect events below, set during the shockwave window, govern
    // how fighters meet this box.
    disc.catchable = 1;
    disc.timer += 1;
    if (gameRand() % 2 == 0) {
        const int angleDraw = gameRand() % 360;
        spawnNeutralEffect(EffectSlashFlash, 0, static_cast<float>(angleDraw), disc.x, disc.y, disc.z, 0, 1.0f, 0.6f,
                           0.2f);
    }
    if (disc.timer <= kShockwaveFrames) {
        // A nonzero knockSpeed picks the left half and zero picks the right half. The box uses the
        // court's half limits, not the disc's position.
        if (disc.knockSpeed != 0.0f)
            disc.hitBox = {static_cast<int>(court.left), static_cast<int>(court.top),
                           static_cast<int>(court.leftHalfMaxX), static_cast<int>(court.bottom)};
        else
            disc.hitBox = {static_cast<int>(court.rightHalfMinX), static_cast<int>(court.top),
                           static_cast<int>(court.right), static_cast<int>(court.bottom)};
        setDiscEvent(DiscEvent::PassThrough);
        setDiscEvent(DiscEvent::NoCatch);
        setDiscEvent(DiscEvent::NoDeflect);
        // Every fighter inside the half-court box is knocked down in the same frame. Setting the
        // timer to 5 only closes the window for later frames, so both sides can be hit at once.
        for (int side = 0; side < kSideCount; ++side) {
            PlayerRecord& p = players[side];
            if (!boxesOverlap(p.hitBox, p.z, disc.hitBox, 0.0f, kShockwaveReach)) continue;
            if (side == 0)
                spawnLeftBurst(p.x, p.y, p.z);
            else
                spawnRightBurst(p.x, p.y, p.z);
            p.vx = p.vy = p.vz = 0.0f;
            p.actionState = Action::KnockedDown;
            p.stateFrames = 0;
            // Faces the fighter 10 degrees to one side according to which side of the disc it
            // stands on.
            p.heading = disc.x > p.x ? -10.0f : 10.0f;
            p.aimAngle = 0.0f;
            p.moveSpeed = 25.0f;
            p.timingFactor = 1.0f;
            // Each fighter hit adds its own 10 frames of hit stop.
            timers.hitStopFrames += 10;
            disc.timer = 5;
            shakeScreen(50, 20);
        }
    }
    // After the window the disc's own box takes over, including the frame on which a hit ends it.
    if (disc.timer > kShockwaveFrames) stepDiscBox();
}

void MatchWorld::discFlightDShockwave() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    // The disc is kept on the court by clampToCourtEach while it is in the air.
    clampToCourtEach();
    if (disc.z >= 0.0f) {
        disc.catchable = 0;
        disc.hitBox = {};
        // Landing clears the referee's counter along with the disc's knock values.
        referee.counter = 0;
        disc.z = 0.0f;
        disc.phase = Disc::Grounded;
        disc.vy = disc.vz = 0.0f;
        disc.knockX = disc.knockY = 0.0f;
        disc.knockZ = 10.0f;
        // Timer 1 rather than the crater's 2, which delays the grounded phase's landing signal by
        // one frame.
        disc.timer = 1;  // the grounded phase signals the landing one frame later
        spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    }
    // As in the meteor flight, gravity is also applied on the landing frame, after vz has been
    // cleared.
    disc.vz -= disc.gravity;
}
