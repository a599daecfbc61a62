// Fighter C's ground super special: the throw of a disc that speeds up as it
// flies, the watch over it, and the stop, charge and relaunch that the C
// button repeats for as long as the disc stays in flight.
#include "fighters/c/fighter_c_special_steps.h"
#include "fighters/c/fighter_c_states.h"
#include "shell/game_random.h"

namespace {

constexpr int32_t kSuperTrailLength = 15;
constexpr int32_t kSuperTrailStep = 1;
constexpr int32_t kLongestCharge = 60;

void superTrail(FighterCopy& c) { c.trail(kSuperTrailLength, kSuperTrailStep); }

// The disc was scored, caught, deflected or knocked away: the fighter recovers.
void discWatch(FighterCopy& c)
{
    const DiscPhase phase = c.disc.phase;
    if (phase == Disc::SuperThrow || phase == Disc::SuperThrowStopped) return;
    c.finishThrow(Action::Landing, 0);
}

// ---- the throw 140 ----

// Glows riding the disc, at its launch and at every relaunch.
constexpr SpecialEffectRow kDiscGlows[] = {
    {SpecialBand::Neutral, EffectSuperThrowGlow, 0, 0, 180, kFixed, 1, SpecialPoint::Disc, 0, 0, {1.0f, 0.8f, 0.4f}},
    {SpecialBand::Neutral, EffectDiscJitterGlow, 0, 0, 180, kFixed, 1, SpecialPoint::Disc, 0, 0, {1.0f, 0.8f, 1.0f}},
};
constexpr SpecialEffectRow kThrowFlash[] = {
    {SpecialBand::Own, EffectLineFlash, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, -20, 10, kThrowBlue},
};
constexpr DotRow kThrowDots{50, SpecialPoint::FighterOnCourt, kThrowBlue, negDrawn(5, -3), drawn(20)};
constexpr SpecialEffectRow kThrowBlast[] = {
    {SpecialBand::Own, EffectRisingPuff, 1, 0, 0, kFixed, 1, SpecialPoint::FighterOnCourt, 60, -10, {0, 0, 0}},
    {SpecialBand::Own, EffectTurningBeam, 0, 180, 0, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {1.0f, 1.0f, 0.8f}},
    {SpecialBand::Own, EffectTurningBeam, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {0.8f, 0.7f, 0.5f}},
    {SpecialBand::Own, EffectLineFlash, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, -20, 10, kThrowBlue},
    {SpecialBand::Own, EffectDashBlast, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {1.0f, 0.7f, 0.4f}},
    {SpecialBand::Own, EffectSpinningWhirl, 0, -360, 360, kFixed, 1, SpecialPoint::FighterOnCourt, 0, -10, {0.6f, 0.7f, 1.0f}},
    {SpecialBand::Own, EffectSpinningWhirl, 0, 180, 0, kFixed, 1, SpecialPoint::FighterOnCourt, 0, -10, {0.6f, 0.7f, 1.0f}},
};

void superRelease(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const float s = c.s;
    resetDiscRing(c, 20, 2);
    d.x = p.x + 45.0f * s;
    d.y = p.y;
    d.phase = Disc::SuperThrow;
    d.z = -10.0f;
    d.vx = 3.0f * s;
    d.vy = 0.0f;
    d.knockX = 3.0f * s;
    d.knockY = 0.0f;
    d.knockZ = 8.0f;
    discFollower(c, -400.0f, d.vx < 0.0f ? 180.0f : 0.0f);
    spawnEffectRows(c, kDiscGlows);
    spawnEffectRows(c, kThrowFlash);
    dotBurst(c, kThrowDots);
    spawnEffectRows(c, kThrowBlast);
}

} // namespace

void fighterCSuperThrow(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    superTrail(c);
    if (f == 1) {
        c.sound(Sound::SuperSpecial);
        c.sound(Sound::VoiceCSuperThrow);
        startSuperCutIn(c);
        c.world.timers.hitStopFrames += 40;
    }
    if (f == 4) c.sound(Sound::CSuperThrow);
    p.stateFrames += 1;
    if (p.stateFrames == 11) superRelease(c);
    if (p.stateFrames >= 24) c.finishThrow(ActionC::SuperWatch, 0);
}

void fighterCSuperWatch(FighterCopy& c)
{
    c.controlCall(Context::SuperFollowUp);
    superTrail(c);
    // Counted also when the call just started the stop, which so begins at 1.
    c.p.stateFrames += 1;
    discWatch(c);
}

// ---- the stop 148 ----

namespace {

constexpr SpecialEffectRow kStopFlash[] = {
    {SpecialBand::Own, EffectFlashRing, 0, 60, 120, kFixed, 1, SpecialPoint::Disc, 0, 0, {1.0f, 1.0f, 1.0f}},
    {SpecialBand::Neutral, EffectTurningBurst, 0, 0, 0, randomAngle(180, -90), 2, SpecialPoint::Disc, 0, 0, {1.0f, 0.4f, 0.2f}},
    {SpecialBand::Neutral, EffectDiscSmear, 0, 0, 0, kFixed, 1, SpecialPoint::Disc, 0, 0, {1.0f, 1.0f, 1.0f}},
};

// The flight glow goes out: the first live one of its two neutral slots.
void freeFlightGlow(FighterCopy& c)
{
    const SlotRange& band = kEffectPoolLayout[EffectDiscStreak].neutral;
    EffectSlot* pool = c.world.effectPools.pool(EffectDiscStreak);
    for (int i = band.first; i <= band.last; ++i) {
        if (pool[i].active) {
            pool[i].active = 0;
            return;
        }
    }
}

} // namespace

void fighterCSuperStop(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    p.stateFrames += 1;
    c.controlCall(Context::RecordOnly);
    superTrail(c);
    // Only a disc still in flight is stopped: one that the stage logic scored
    // (or a fighter caught) since the last update is left as it is, and the
    // disc watch below ends the stop; held here, the relaunch would throw a
    // scored disc into the goal again.
    if (p.stateFrames == 4 && c.disc.phase == Disc::SuperThrow) {
        freeFlightGlow(c);
        c.disc.phase = Disc::SuperThrowStopped;
        c.disc.events[DiscEvent::HideShadow] = 1;
        spawnEffectRows(c, kStopFlash);
    }
    if (p.stateFrames >= 8) {
        p.stateFrames = 0;
        p.actionState = ActionC::SuperCharge;
    }
    discWatch(c);
}

// ---- the charge 147 ----

namespace {

constexpr SpecialEffectRow kChargeBeams[] = {
    {SpecialBand::Own, EffectTurningBeam, 0, 180, 0, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {1.0f, 1.0f, 0.8f}},
    {SpecialBand::Own, EffectTurningBeam, 0, 0, 180, kFixed, 1, SpecialPoint::FighterOnCourt, 0, 0, {0.8f, 0.7f, 0.5f}},
};
constexpr SpecialEffectRow kChargeGlow[] = {
    {SpecialBand::Own, EffectShrinkingGlow, 0, 0, 0, tenthThenAngle(360), 1, SpecialPoint::Fighter, 0, 0, {0.3f, 0.3f, 0.0f}},
};

} // namespace

void fighterCSuperCharge(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    MatchWorld& w = c.world;
    // Records only, so button C's latch tells whether it is still held.
    c.controlCall(Context::RecordOnlyLate);
    superTrail(c);
    if (p.stateFrames % 10 == 0) {
        spawnEffectRows(c, kChargeBeams);
        spawnEffectRows(c, kChargeGlow);
    }
    // The CPU lets the charge go by chance.
    const bool cpu = c.source == FighterControl::Cpu;
    const bool letGo = cpu ? gameRand() % 100 <= w.cpu.level + 4 : !c.specialHeld();
    if (letGo || p.stateFrames >= kLongestCharge) {
        p.stateFrames = 0;
        w.shakeScreen(6, 6);
        // The right side leaves the disc's timer running.
        if (c.isLeft()) c.disc.timer = 0;
        if (cpu) {
            static constexpr ActionState kCpuRelaunches[3] = {ActionC::SuperRelaunchUp, ActionC::SuperRelaunchDown,
                                                              ActionC::SuperRelaunch};
            p.actionState = kCpuRelaunches[gameRand() % 3];
        } else {
            p.actionState = c.upHeld()     ? ActionC::SuperRelaunchUp
                            : c.downHeld() ? ActionC::SuperRelaunchDown
                                           : ActionC::SuperRelaunch;
        }
        spawnEffectRows(c, kChargeBeams);
    }
    // Also after the release: the relaunch begins at 1.
    p.stateFrames += 1;
    discWatch(c);
}

// ---- the relaunches 142, 145, 146 ----

namespace {

constexpr SpecialEffectRow kRelaunchBurst[] = {
    {SpecialBand::Neutral, EffectFlyingSpark, 0, 0, 0, randomAngle(360), 6, SpecialPoint::Disc, 0, 0, {0.4f, 0.8f, 1.0f}},
    {SpecialBand::Own, EffectWideningLine, 0, 0, 0, randomAngle(360), 2, SpecialPoint::Disc, 0, 0, {1.0f, 0.3f, 0.2f}},
};
constexpr DebrisRow kRelaunchDebris{20, SpecialBand::Neutral, SpecialPoint::Disc, 0.0f,
                                    drawn(180, -90), drawn(180, -90), drawn(12, -6), drawn(12, -6),
                                    drawn(12, -6), negDrawn(12), drawn(20, 1)};
// The right side's downward relaunch throws its debris back over its shoulder.
constexpr DebrisRow kRelaunchDownRightDebris{20, SpecialBand::Neutral, SpecialPoint::Disc, 0.0f,
                                             drawn(180, -90), drawn(180, 90), drawn(12, -6), drawn(12, -9),
                                             drawn(12, -6), negDrawn(12), drawn(20, 1)};
constexpr SpecialEffectRow kRelaunchUpWhirl[] = {
    {SpecialBand::Own, EffectSpinningWhirl, 0, -360, 360, kFixed, 1, SpecialPoint::FighterOnCourt, 0, -10, {0.6f, 0.7f, 1.0f}},
};
constexpr SpecialEffectRow kRelaunchDownWhirl[] = {
    {SpecialBand::Own, EffectSpinningWhirl, 0, 180, 0, kFixed, 1, SpecialPoint::FighterOnCourt, 0, -10, {0.6f, 0.7f, 1.0f}},
};

void relaunch(FighterCopy& c)
{
    DiscState& d = c.disc;
    const ActionState state = c.p.actionState;
    // Straight on: only the left side starts the disc's timer over.
    if (state == ActionC::SuperRelaunch && c.isLeft()) d.timer = 0;
    if (state == ActionC::SuperRelaunchUp) d.y -= 100.0f;
    if (state == ActionC::SuperRelaunchDown) d.y += 100.0f;
    // The disc goes on with the velocity it had when it stopped.
    d.phase = Disc::SuperThrow;
    discFollower(c, -400.0f, 0.0f);
    spawnEffectRows(c, kDiscGlows);
    spawnEffectRows(c, kRelaunchBurst);
    const bool downOnRight = state == ActionC::SuperRelaunchDown && !c.isLeft();
    sprayDebris(c, downOnRight ? kRelaunchDownRightDebris : kRelaunchDebris);
    if (state == ActionC::SuperRelaunchUp) spawnEffectRows(c, kRelaunchUpWhirl);
    if (state == ActionC::SuperRelaunchDown) spawnEffectRows(c, kRelaunchDownWhirl);
}

} // namespace

void fighterCSuperRelaunch(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.controlCall(Context::RecordOnly);
    superTrail(c);
    if (f == 1) {
        c.sound(Sound::CSteeredThrow);
        c.sound(Sound::CSuperRelaunch);
    }
    p.stateFrames += 1;
    if (p.stateFrames == 5) relaunch(c);
    if (p.stateFrames >= 15) {
        p.stateFrames = 0;
        p.actionState = ActionC::SuperWatch;
    }
    discWatch(c);
}
