// Fighter J's triple throw (TripleThrow): the held disc leaves with two decoy extra
// discs in a fan; holding C while winding up widens the fan, and up or down
// picks which of the three is the real disc.
#include "effects/effect_kind.h"
#include "fighters/control/command_context.h"
#include "fighters/j/fighter_j_special_kit.h"
#include "fighters/j/fighter_j_steps.h"
#include "shell/game_random.h"

namespace {

constexpr int32_t kLastChargeFrame = 10;
constexpr int32_t kReleaseFrame = 11;
constexpr int32_t kHoldFrame = 15;
constexpr int32_t kEndFrame = 24;
constexpr float kSpeed = 9.0f;
constexpr float kKnock = 6.5f;
constexpr float kHandDx = 45.0f;
constexpr Rgb kBlue{0.2f, 0.4f, 1.0f};

void windUp(FighterCopy& c)
{
    const PlayerRecord& p = c.p;
    const float s = c.s;
    c.dotBurst(50, p.x, p.y, 0.0f, kBlue, 20, 8);
    c.ownEffect(EffectRisingPuff, c.isLeft() ? 1 : 0, 0.0f, p.x + s * 70.0f, p.y - 20.0f, 0.0f, 0, {0, 0, 0});
    c.ownEffect(EffectLineFlash, 0, c.angle(0.0f), p.x - s * 20.0f, p.y + 10.0f, 0.0f, 0, kBlue);
    c.ownEffect(EffectDashBlast, 0, c.angle(0.0f), p.x, p.y, 0.0f, 0, {1.0f, 0.7f, 0.4f});
}

// The velocity of one of the fan's three discs.
struct FanDirection {
    float vx, vy;
};

void launchDecoy(FighterCopy& c, int k, float x, float y, FanDirection d)
{
    ExtraDisc& e = c.world.extraDiscs[k];
    e.active = 1;
    e.phase = ExtraDiscPhase::StraightDecoy;
    e.timer = 0;
    e.x = x;
    e.y = y;
    e.z = -10.0f;
    e.vx = d.vx;
    e.vy = d.vy;
    e.vz = 0.0f;
}

void release(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float x = p.x + c.s * kHandDx;
    d.x = x;
    d.y = p.y;
    const float a = 20.0f + p.timingFactor;
    if (c.source == FighterControl::Cpu) {
        // The CPU copy draws its direction now, whatever its control planned.
        c.world.cpu.plan = gameRand() % 3;
    }
    // Each component is worked out in double and stored as a float.
    const double cosA = cosDeg(c, a);
    const double sinA = sinDeg(c, a);
    auto component = [](double v, double scale) { return static_cast<float>(v * scale); };
    const FanDirection straight{c.s * kSpeed, 0.0f};
    const FanDirection upward{c.s * component(cosA, kSpeed), component(-sinA, kSpeed)};
    const FanDirection downward{c.s * component(cosA, kSpeed), component(sinA, kSpeed)};

    FanDirection real = straight, decoy0 = upward, decoy1 = downward;
    float knockX = c.s * kKnock, knockY = 0.0f;
    const bool up = c.upHeld();
    const bool down = !up && c.downHeld();
    if (up) {
        real = upward;
        decoy0 = straight;
        decoy1 = downward;
        knockX = c.s * component(cosA, kKnock);
        knockY = component(-sinA, kKnock);
    } else if (down) {
        real = downward;
        decoy0 = straight;
        decoy1 = upward;
        knockX = c.s * component(cosA, kKnock);
        knockY = component(sinA, kKnock);
    }
    d.phase = Disc::SpecialStraight;
    d.z = -10.0f;
    d.vx = real.vx;
    d.vy = real.vy;
    d.knockX = knockX;
    d.knockY = knockY;
    d.knockZ = 10.0f;
    // The straight throw leaves the disc's vz and timer as they were.
    if (up || down) {
        d.vz = 0.0f;
        d.timer = 0;
    }
    launchDecoy(c, 0, x, p.y, decoy0);
    launchDecoy(c, 1, x, p.y, decoy1);
    p.timingFactor = 0.0f;
}

}  // namespace

void fighterJTripleThrow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(Context::RecordOnly);
    c.trail(10, 1);
    if (p.stateFrames == 6) {
        c.sound(Sound::SpecialJA);
        c.sound(gameRand() % 2 == 0 ? Sound::VoiceJTripleA : Sound::VoiceJTripleB);
    }
    if (p.stateFrames == 10) {
        windUp(c);
        restartDiscTrail(c, 30, 2);
    }
    if (p.stateFrames == 12) {
        // The flash sits in front of the fighter on both sides, unturned.
        c.ownEffect(EffectLineFlash, 0, 0.0f, p.x + c.s * 40.0f, p.y + 20.0f, 0.0f, 0, kBlue);
    }
    if (p.stateFrames <= kLastChargeFrame && p.buttonLatch[2]) p.timingFactor += 2.0f;
    p.stateFrames += 1;
    if (p.stateFrames == kReleaseFrame) release(c);
    // The follow-through stands on frame 15 until the factor, counted up
    // from 0 in float steps of 0.1, has passed 2.
    if (p.stateFrames == kHoldFrame && 20.0f - 10.0f * p.timingFactor > 0.0f) {
        p.stateFrames -= 1;
        p.timingFactor += 0.1f;
    }
    if (p.stateFrames >= kEndFrame) {
        p.timingFactor = 1.0f;
        p.actionState = Action::Stand;
        p.stateFrames = 0;
    }
    c.hitTest();
}
