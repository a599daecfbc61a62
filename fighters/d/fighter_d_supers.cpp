// Fighter D's supers: the meteor that throws the disc out of sight (Meteor),
// holds it high while fighter D charges (MeteorCharge) and drops it on the
// aimed point of the opponent's half (MeteorStrike); and the air super throw
// (AirSuperThrow) that dives into the opponent's half and sets off the
// shockwave.
#include "effects/effect_kind.h"
#include "fighters/d/fighter_d_steps.h"
#include "fighters/j/fighter_j_special_kit.h"
#include "shell/game_random.h"

namespace {

constexpr Rgb kBlue{0.2f, 0.4f, 1.0f};
constexpr Rgb kNone{0.0f, 0.0f, 0.0f};

constexpr SuperStart kMeteorStart{.voice = -1, .hitStop = 40, .opponentFreeze = 0, .discDelay = 0};
constexpr SuperStart kAirSuperStart{.voice = Sound::VoiceDAirSuper, .hitStop = 35, .opponentFreeze = 15,
                                    .discDelay = 0};

constexpr int32_t kMeteorThrow = 21;
constexpr int32_t kMeteorThrowEnd = 30;
constexpr int32_t kChargeEnd = 100;
constexpr int32_t kStrikeAim = 6;
constexpr int32_t kStrikeEnd = 66;
constexpr float kOutOfSightZ = -1000.0f;
constexpr int32_t kAirSuperRelease = 11;
constexpr int32_t kAirSuperEnd = 24;

// The kind-12 sprays: the right copy's turn to 90..269, not the mirror.
float turningBurstAngle(const FighterCopy& c)
{
    const int draw = gameRand() % 180;
    return static_cast<float>(c.isLeft() ? draw - 90 : draw + 90);
}

void meteorThrowUp(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    restartDiscTrail(c, 20, 2);
    for (int i = 0; i < 2; ++i) {
        c.ownEffect(EffectSlashFlash, 0, c.angle(270.0f), p.x - c.s * 20.0f, p.y - 70.0f, p.z, 0, {1.0f, 0.2f, 0.1f});
        c.ownEffect(EffectCatchFlash, 0, c.angle(270.0f), p.x - c.s * 20.0f, p.y - 180.0f, 0.0f, 0,
                    {1.0f, 0.6f, 0.2f});
        c.ownEffect(EffectLineFlash, 0, c.angle(270.0f), p.x - c.s * 20.0f, p.y - 30.0f, 0.0f, 0, kBlue);
        // The ring keeps its angles on both sides.
        for (int k = 0; k < 4; ++k)
            c.ownEffect(EffectDashBlast, 0, 90.0f * static_cast<float>(k), p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
    }
    d.x = p.x;
    d.y = p.y;
    d.z = -50.0f;
    d.phase = Disc::DMeteor;
    d.vx = d.vy = 0.0f;
    d.vz = 40.0f;
    d.knockX = d.knockY = 0.0f;
    // The right copy's meteor knocks harder.
    d.knockZ = c.isLeft() ? 14.0f : 20.0f;
}

// The drop point in the opponent's half: the back key aims at its near
// edge, the forward key at its far edge, up before down.
void meteorAim(FighterCopy& c)
{
    const CourtBounds& court = c.world.court;
    DiscState& d = c.disc;
    const float nearX = c.isLeft() ? court.rightHalfMinX + 10.0f : court.leftHalfMaxX - 10.0f;
    const float farX = c.isLeft() ? court.right - 10.0f : court.left + 10.0f;
    const float middleX =
        c.isLeft() ? (court.rightHalfMinX + court.right) / 2.0f : (court.left + court.leftHalfMaxX) / 2.0f;
    if (c.backHeld())
        d.x = nearX;
    else if (c.forwardHeld())
        d.x = farX;
    else
        d.x = middleX;
    if (c.upHeld())
        d.y = court.top + 10.0f;
    else if (c.downHeld())
        d.y = court.bottom - 10.0f;
    else
        d.y = (court.top + court.bottom) / 2.0f;
    d.z = kOutOfSightZ;
    d.phase = Disc::DMeteor;
    d.vx = d.vy = 0.0f;
    d.vz = -40.0f;
    d.knockX = d.knockY = 0.0f;
    d.knockZ = 30.0f;
}

void meteorStrikeEffects(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    c.sound(Sound::VoiceDMeteorStrike);
    c.sound(Sound::DiscDMeteorStrike);
    shakeScreen(c, 30, 20);
    for (int i = 0; i < 2; ++i) {
        const float fade = 0.2f * static_cast<float>(i);
        c.ownEffect(EffectImpactRing, 0, 50.0f + 60.0f * static_cast<float>(i), p.x, p.y, p.z, 0,
                    {1.0f, 0.8f - fade, 0.6f - fade});
    }
    for (int i = 0; i < 2; ++i)
        c.ownEffect(EffectTurningBurst, 0, turningBurstAngle(c), p.x, p.y, p.z, 0, {1.0f, 0.4f, 0.2f});
    for (int i = 0; i < 3; ++i)
        c.ownEffect(EffectLargeSmear, 0, c.angle(90.0f), p.x, p.y, p.z, 0, {1.0f, 0.3f, 0.1f});
}

void airSuperRelease(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const CourtBounds& court = c.world.court;
    c.dotBurst(50, p.x, p.y, d.z, kBlue, 20, 8);
    const float dz = d.z;
    c.ownEffect(EffectLineFlash, 0, c.angle(35.0f), p.x + c.s * (-20.0f - dz), p.y - 40.0f, dz, 0, kBlue);
    c.ownEffect(EffectLineFlash, 0, c.angle(60.0f), p.x + c.s * (20.0f - dz), p.y - 80.0f, dz, 0, kBlue);
    c.ownEffect(EffectCatchFlash, 0, c.angle(35.0f), p.x + c.s * (80.0f - dz), p.y - 40.0f, dz, 0, {1.0f, 0.6f, 0.2f});
    c.ownEffect(EffectSlashFlash, 0, c.angle(35.0f), p.x + c.s * (40.0f - dz), p.y - 60.0f, p.z, 0, {1.0f, 0.2f, 0.1f});
    // The right copy's bloom takes flag 1.
    c.ownEffect(EffectGrowingBloom, c.isLeft() ? 0 : 1, c.angle(0.0f), p.x + c.s * 30.0f, p.y, p.z - 50.0f, 0, kNone);
    p.vz = 8.0f;
    restartDiscTrail(c, 20, 2);
    d.x = p.x + c.s * 80.0f;
    d.y = p.y;
    d.z = p.z;
    d.phase = Disc::DLeapSmash;
    // Ten frames to the point 40 % into the opponent's half, halfway between
    // the walls; nine frames down to the court.
    const double targetX = c.isLeft() ? court.rightHalfMinX + (court.right - court.rightHalfMinX) * 0.4
                                      : 0.4 * court.left + 0.6 * court.leftHalfMaxX;
    d.vx = static_cast<float>((targetX - p.x) / 10.0);
    d.vy = static_cast<float>((court.top + (court.bottom - court.top) * 0.5 - p.y) / 10.0);
    d.vz = p.z / 9.0f;
    d.knockX = c.s * 10.0f;
    d.knockY = 0.0f;
    d.knockZ = 14.0f;
    // The shockwave sweeps the half its thrower does not stand in.
    d.knockSpeed = c.isLeft() ? 0.0f : 1.0f;
}

}  // namespace

void fighterDMeteor(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    if (p.stateFrames == 1) startSuper(c, kMeteorStart);
    if (p.stateFrames == 16) {
        c.sound(Sound::SpecialDThrow);
        c.sound(Sound::VoiceDMeteor);
    }
    if (p.stateFrames == kMeteorThrow) meteorThrowUp(c);
    c.countFrameThenGo(kMeteorThrowEnd, ActionD::MeteorCharge);
}

void fighterDMeteorCharge(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    d.z = kOutOfSightZ;
    d.vz = 0.0f;
    d.gravity = 0.7f;
    const int angle = gameRand() % 360;
    const int speed = gameRand() % 14;
    c.world.spawnStreakParticle(p.x, p.y, p.z, 1.0f, 0.2f, 0.6f, static_cast<float>(speed), static_cast<float>(angle));
    if (gameRand() % 6 == 0)
        c.ownEffect(EffectTurningBurst, 0, turningBurstAngle(c), p.x, p.y, p.z, 0, {1.0f, 0.1f, 0.1f});
    if (gameRand() % 2 == 0) {
        const int blue = gameRand() % 8;
        const int flareAngle = gameRand() % 360;
        c.ownEffect(EffectFlickerFlare, 0, static_cast<float>(flareAngle), p.x, p.y, p.z, 0,
                    {0.4f, 1.0f, static_cast<float>(blue) * 0.1f});
    }
    if (p.stateFrames == 40) c.sound(Sound::DiscDMeteorFall);
    c.countFrameThenGo(kChargeEnd, ActionD::MeteorStrike);
}

void fighterDMeteorStrike(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    if (p.stateFrames == 25) meteorStrikeEffects(c);
    if (p.stateFrames == kStrikeAim) meteorAim(c);
    c.countFrameThenGo(kStrikeEnd, Action::Landing);
}

// Counts two a frame: twelve frames, the release in the sixth.
void fighterDAirSuper(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(15, 1);
    if (p.stateFrames == 0) startSuper(c, kAirSuperStart);
    if (p.stateFrames == 2) c.sound(Sound::SpecialDThrow);
    p.stateFrames += 1;
    if (p.stateFrames <= 10) p.vz = 0.0f;
    if (p.stateFrames == kAirSuperRelease) airSuperRelease(c);
    p.stateFrames += 1;
    if (p.stateFrames >= kAirSuperEnd) c.finishThrow(Action::JumpStraight, 13);
    c.hitTest();
}
