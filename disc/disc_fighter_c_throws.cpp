// Fighter C's special throws as the disc flies them: the steered throw that
// turns when its thrower lets go, the throw that keeps speeding up, and the
// air super's disc that hovers on the court, hops and dashes, and strikes
// only the thrower's opponent.
#include <cmath>

#include "shell/game_random.h"
#include "shell/input_record.h"
#include "world/match_world.h"

namespace {

constexpr float kSuperDiscBoxHalf = 25.0f;
constexpr int kFlashRingKind = EffectFlashRing;
// The steered disc's rings sit in the neutral slots 60-69 of their pool.
constexpr int kSteeredRingFirst = 60;
constexpr int kSteeredRingLast = 69;

// Which thrower a special phase belongs to: the first of each pair or
// triple is the left thrower's.
Side throwerOf(DiscPhase phase)
{
    switch (phase) {
    case Disc::SteeredRight:
    case Disc::AirSuperHoverRight:
    case Disc::AirSuperLobRight:
    case Disc::AirSuperShotRight: return kRightSide;
    default: return kLeftSide;
    }
}

}  // namespace

// Five dots a frame under the disc of the steered and the accelerating throw;
// the draws go speed, vertical speed, angle.
void MatchWorld::spawnSpecialTrailDots() {
    for (int i = 0; i < 5; ++i) {
        const int speed = gameRand() % 10;
        const int rise = gameRand() % 5 + 3;
        const int angle = gameRand() % 360;
        spawnDotParticle(disc.x, disc.y, 0.0f, 0.8f, 0.4f, 0.2f, static_cast<float>(speed), static_cast<float>(-rise),
                         static_cast<float>(angle));
    }
}

// ---- the steered throw 106 / 107 ----

void MatchWorld::discLogicSteered() {
    const Side thrower = throwerOf(disc.phase);
    disc.catchable = 0;
    disc.timer += 1;
    if (disc.timer % 4 == 0) spawnNeutralEffect(kFlashRingKind, 0, 6.0f, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    spawnSpecialTrailDots();
    EffectSlot* rings = effectPools.pool(kFlashRingKind);
    for (int i = kSteeredRingFirst; i <= kSteeredRingLast; ++i) {
        if (!rings[i].active) continue;
        rings[i].x = disc.x;
        rings[i].y = disc.y;
        rings[i].z = disc.z;
    }

    // Straight on while the thrower holds A or C.
    const PlayerRecord& p = players[thrower];
    if (p.buttonLatch[PadA] || p.buttonLatch[PadC]) return;
    steeredTurn(thrower);
}

// The turn, once both buttons are let go: the direction from the thrower's
// stick (the right thrower's also from the CPU's plan), the angle by which
// way the disc was already drifting.
void MatchWorld::steeredTurn(Side thrower) {
    const bool left = thrower == kLeftSide;
    requestSound(Sound::CDiscTurn);
    timers.discDelayFrames += 4;
    if (left) disc.timer = 10;
    spawnNeutralEffect(kFlashRingKind, 0, 40.0f, disc.x, disc.y, disc.z, 0, 0.6f, 0.0f, 0.0f);
    for (int i = 0; i < 2; ++i) {
        const int a = left ? gameRand() % 180 - 90 : gameRand() % 180 + 90;
        spawnNeutralEffect(EffectTurningBurst, 0, static_cast<float>(a), disc.x, disc.y, disc.z, 0, 1.0f, 0.4f, 0.2f);
    }
    for (int i = 0; i < 6; ++i) {
        const int a = gameRand() % 360;
        spawnNeutralEffect(EffectFlyingSpark, 0, static_cast<float>(a), disc.x, disc.y, disc.z, 0, 0.4f, 0.8f, 1.0f);
    }
    clearDiscRing();

    const InputRecord& in = controlInput(thrower);
    const bool back = left ? in.left : in.right;
    // The disc reads the CPU's plan for the right thrower whoever plays it.
    const bool up = in.up || (!left && cpu.plan == PlanUpDown::Up);
    const bool down = in.down || (!left && cpu.plan == PlanUpDown::Down);
    const float s = left ? 1.0f : -1.0f;
    const auto byDrift = [this](float rising, float falling, float level) {
        return disc.vy < 0.0f ? rising : disc.vy > 0.0f ? falling : level;
    };
    float a;
    float followerAngle;
    if (back) {
        a = byDrift(200.0f, 160.0f, 180.0f);
        const float r = a * degreeFactor;
        disc.vx = s * std::cos(r) * 10.0f;
        disc.vy = std::sin(r) * 10.0f;
        disc.knockX = -s * std::cos(r) * 16.0f;
        disc.knockY = std::sin(r) * 4.0f;
        followerAngle = a;
    } else if (up) {
        a = byDrift(50.0f, 10.0f, 30.0f);
        const float r = a * degreeFactor;
        disc.vx = s * std::cos(r) * 16.0f;
        disc.vy = -std::sin(r) * 16.0f;
        disc.knockX = s * std::cos(r) * 4.0f;
        disc.knockY = -std::sin(r) * 4.0f;
        followerAngle = -a;
    } else {
        // Down, and with no key the same formulas with a flatter angle.
        a = down ? byDrift(10.0f, 50.0f, 30.0f) : byDrift(-20.0f, 20.0f, 0.0f);
        const float r = a * degreeFactor;
        disc.vx = s * std::cos(r) * 16.0f;
        disc.vy = std::sin(r) * 16.0f;
        disc.knockX = s * std::cos(r) * 4.0f;
        disc.knockY = std::sin(r) * 4.0f;
        followerAngle = a;
    }
    disc.phase = Disc::SteeredTurned;
    disc.z = -10.0f;
    disc.knockZ = 10.0f;
    spawnNeutralEffect(EffectDiscStreak, 0, left ? followerAngle : 180.0f - followerAngle, disc.x - 400.0f, disc.y,
                       0.0f, 0, 0.0f, 0.0f, 0.0f);

    const PlayerRecord& p = players[thrower];
    for (int i = 0; i < 50; ++i) {
        const int speed = gameRand() % 20;
        const int rise = gameRand() % 5 + 3;
        const int angle = gameRand() % 360;
        spawnDotParticle(p.x, p.y, 0.0f, 0.2f, 0.4f, 1.0f, static_cast<float>(speed), static_cast<float>(-rise),
                         static_cast<float>(angle));
    }
}

// ---- the accelerating throw 108 (109 shares it) ----

void MatchWorld::discLogicSuperThrow() {
    for (int i = 0; i < 2; ++i) {
        const bool forward = disc.vx > 0.0f;
        const int angleDraw = gameRand() % 40;
        const int speed = gameRand() % 40;
        const float x = forward ? disc.x + 30.0f : disc.x - 30.0f;
        const int angle = forward ? 160 + angleDraw : angleDraw - 20;
        spawnStreakParticle(x, disc.y, disc.z, 0.6f, 0.5f, 0.2f, static_cast<float>(speed), static_cast<float>(angle));
    }
    spawnSpecialTrailDots();
    disc.catchable = 0;
    disc.timer += 1;
}

void MatchWorld::discFlightSuperThrow() {
    // At the thrower's hand (height exactly -10) the catch marker stays off.
    disc.catchable = disc.z == -10.0f ? 0 : 1;
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.vx *= 1.05f;
    stepDiscBox();
    if (disc.y - 10.0f <= court.top)
        disc.y = court.top + 11.0f;
    else if (disc.y + 16.0f >= court.bottom)
        disc.y = court.bottom - 17.0f;
    if (parkAtGoalEnd()) disc.phase = Disc::Straight;
}

// ---- the air super's disc 111-116 ----

// Against the thrower's opponent only: knocked down, and the disc falls off.
void MatchWorld::hitFighterWithSpecial(Side opponent) {
    PlayerRecord& o = players[opponent];
    if (!boxesOverlap(o.hitBox, o.z, disc.hitBox, disc.z, 30.0f)) return;
    const bool right = opponent == kRightSide;
    auto spawnOpponentBand = [&](int kind, float angle, float x, float y, float z, float r, float g, float b) {
        if (right)
            spawnRightEffect(kind, 0, angle, x, y, z, 0, r, g, b);
        else
            spawnLeftEffect(kind, 0, angle, x, y, z, 0, r, g, b);
    };
    requestSound(Sound::SpecialStrike);
    for (int i = 0; i < 10; ++i) {
        const int a = gameRand() % 360;
        spawnOpponentBand(EffectFlyingSpark, static_cast<float>(a), disc.x, disc.y, o.z, 1.0f, 0.0f, 0.0f);
    }
    for (int i = 0; i < 40; ++i) {
        const int speed = gameRand() % 20;
        const int rise = gameRand() % 5 + 8;
        const int angle = gameRand() % 360;
        spawnDotParticle(disc.x, disc.y, disc.z, 1.0f, 1.0f, 0.4f, static_cast<float>(speed), static_cast<float>(-rise),
                         static_cast<float>(angle));
    }
    // The slashes cross the fighter from the thrower's side.
    const float slash = right ? 45.0f : 135.0f;
    spawnNeutralEffect(EffectSlashFlash, 0, slash, o.x, o.y - 40.0f, 0.0f, 0, 1.0f, 0.6f, 0.2f);
    spawnNeutralEffect(EffectSlashFlash, 0, -slash, o.x, o.y + 10.0f, 0.0f, 0, 1.0f, 0.6f, 0.2f);
    spawnNeutralEffect(EffectBackSmear, 0, right ? 0.0f : 180.0f, o.x, o.y - 30.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 2; ++i) {
        const int a = gameRand() % 360;
        spawnOpponentBand(EffectWideningLine, static_cast<float>(a), disc.x, disc.y, disc.z, 1.0f, 0.3f, 0.2f);
    }
    for (int i = 0; i < 20; ++i) {
        const int speed = 10 + gameRand() % 20;
        const int angle = gameRand() % 360;
        spawnStreakParticle(o.x, o.y, o.z, 1.0f, 0.6f, 0.2f, static_cast<float>(speed), static_cast<float>(angle));
    }

    o.vz = 0.0f;
    o.actionState = Action::KnockedDown;
    o.stateFrames = 0;
    o.heading = 0.0f;
    o.aimAngle = 0.0f;
    o.moveSpeed = 20.0f;
    o.timingFactor = 1.0f;
    timers.hitStopFrames += 8;

    disc.vx = disc.vx > 0.0f ? -1.0f : disc.vx < 0.0f ? 1.0f : 0.0f;
    disc.vy = disc.vy > 0.0f ? -1.0f : disc.vy < 0.0f ? 1.0f : 0.0f;
    disc.vz = 10.0f;
    disc.phase = Disc::KnockedOffHard;
    shakeScreen(50, 10);
}

void MatchWorld::discLogicAirSuper() {
    const DiscPhase phase = disc.phase;
    const Side thrower = throwerOf(phase);
    const bool hover = phase == Disc::AirSuperHoverLeft || phase == Disc::AirSuperHoverRight;
    const bool lob = phase == Disc::AirSuperLobLeft || phase == Disc::AirSuperLobRight;
    const bool shot = !hover && !lob;
    setDiscEvent(DiscEvent::PassThrough);
    setDiscEvent(DiscEvent::NoCatch);
    setDiscEvent(DiscEvent::NoDeflect);
    if (disc.timer % 7 == 0) requestSound(Sound::CSuperDiscHum);
    // The shot glows every second frame, the others every third.
    if (disc.timer % (shot ? 2 : 3) == 0) {
        const int a = gameRand() % 360;
        const int green = gameRand() % 8;
        spawnNeutralEffect(EffectShrinkingGlow, 0, static_cast<float>(a), disc.x, disc.y - 50.0f, disc.z + 50.0f, 0,
                           1.0f, static_cast<float>(0.2 + green * 0.1), 0.2f);
        if (!lob) spawnNeutralEffect(EffectImpactRing, 0, 0.0f, disc.x, disc.y, disc.z, 0, 1.0f, 0.8f, 0.6f);
    }
    if (gameRand() % 2 == 0) {
        const int a = gameRand() % 360;
        float blue = 0.8f;
        if (hover) {
            const int tenths = gameRand() % 8;
            blue = static_cast<float>(tenths * 0.1);
        }
        spawnNeutralEffect(EffectFlickerFlare, 0, static_cast<float>(a), disc.x, disc.y - 10.0f, disc.z, 0, 0.4f, 1.0f,
                           blue);
    }
    hitFighterWithSpecial(1 - thrower);
    if (hover) {
        disc.catchable = 0;
        disc.timer += 1;
    } else if (lob) {
        disc.catchable = 1; // only the marker: the disc cannot be caught
        disc.timer += 1;
    } else {
        airSuperShotWalls(thrower);
    }
}

// The shot meets the court's edges: the side walls stop it, the top and
// bottom walls bounce it into a lob while the thrower holds B (at a cost of
// gauge), else stop it there.
void MatchWorld::airSuperShotWalls(Side thrower) {
    const bool left = thrower == kLeftSide;
    PlayerRecord& p = players[thrower];
    const bool jumpHeld = controlInput(thrower).buttons[PadB] != 0;
    auto wall = [&](bool top) {
        timers.discDelayFrames += 4;
        stageShakes[top ? StageShakeIndex::TopWall : StageShakeIndex::BottomWall].framesLeft = 10;
        const float flashDy = top ? 10.0f : -50.0f;
        spawnNeutralEffect(EffectWallFlash, 0, top ? 90.0f : 180.0f, disc.x - 35.0f, disc.y + flashDy, 0.0f, 0, 0, 0, 0);
        spawnNeutralEffect(EffectWallFlash, 0, top ? 0.0f : 270.0f, disc.x + 35.0f, disc.y + flashDy, 0.0f, 0, 0, 0, 0);
        const float sparkY = top ? disc.y : disc.y - 50.0f;
        for (int i = 0; i < 2; ++i) {
            const int a = gameRand() % 180 - 90;
            spawnNeutralEffect(EffectTurningBurst, 0, static_cast<float>(a), disc.x, sparkY, disc.z, 0, 1.0f, 0.4f, 0.2f);
        }
        for (int i = 0; i < 2; ++i) {
            const int a = gameRand() % 360;
            spawnNeutralEffect(EffectWideningLine, 0, static_cast<float>(a), disc.x, sparkY, disc.z, 0, 1.0f, 0.3f, 0.2f);
        }
        if (jumpHeld) {
            // The bottom wall costs the left thrower 3, every other bounce 5.
            p.powerGauge -= (!top && left) ? 3.0f : 5.0f;
            disc.vx *= 0.4f;
            disc.vy = -disc.vy;
            disc.vz = 5.0f;
            disc.phase = left ? Disc::AirSuperLobLeft : Disc::AirSuperLobRight;
            for (int i = 0; i < 20; ++i) {
                const int speed = gameRand() % 20;
                const int angle = (top ? 60 : 240) + gameRand() % 60;
                spawnStreakParticle(disc.x, disc.y, disc.z, 0.4f, 0.6f, 1.0f, static_cast<float>(speed),
                                    static_cast<float>(angle));
            }
        } else {
            disc.vx = 0.0f;
            disc.vy = 0.0f;
        }
        disc.y = top ? court.top + 11.0f : court.bottom - 17.0f;
    };
    if (disc.x <= court.left) {
        timers.discDelayFrames += 4;
        disc.vx = disc.vy = 0.0f;
        disc.x = court.left + 1.0f;
    }
    if (disc.y - 10.0f <= court.top) wall(true);
    if (disc.x >= court.right) {
        timers.discDelayFrames += 4;
        disc.vx = disc.vy = 0.0f;
        disc.x = court.right - 1.0f;
    }
    if (disc.y + 16.0f >= court.bottom) wall(false);
    disc.timer += 1;
    if (disc.timer == 24) disc.phase = left ? Disc::AirSuperHoverLeft : Disc::AirSuperHoverRight;
}

void MatchWorld::stepSuperDiscBox() {
    const int x = static_cast<int>(disc.x);
    const int y = static_cast<int>(disc.y);
    const int half = static_cast<int>(kSuperDiscBoxHalf);
    disc.hitBox = {x - half, y - half, x + half, y + half};
}

void MatchWorld::discFlightAirSuperHover() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    stepSuperDiscBox();
    clampToCourtEach();
}

void MatchWorld::discFlightAirSuperLob() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.z -= disc.vz;
    stepSuperDiscBox();
    clampToCourtEach();
    if (disc.z >= 0.0f) {
        disc.catchable = 0;
        disc.z = 0.0f;
        disc.phase = throwerOf(disc.phase) == kLeftSide ? Disc::AirSuperHoverLeft : Disc::AirSuperHoverRight;
        disc.vx = disc.vy = disc.vz = 0.0f;
        spawnNeutralEffect(EffectImpactRing, 0, 40.0f, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    }
    disc.vz -= disc.gravity;
}

// The dash slows by 0.85 a frame and stops dead at 2 pixels a frame or less.
void MatchWorld::discFlightAirSuperShot() {
    disc.x += disc.vx;
    disc.y += disc.vy;
    disc.vx = (disc.vx >= -2.0f && disc.vx <= 2.0f) ? 0.0f : disc.vx * 0.85f;
    disc.vy = (disc.vy >= -2.0f && disc.vy <= 2.0f) ? 0.0f : disc.vy * 0.85f;
    stepSuperDiscBox();
}
