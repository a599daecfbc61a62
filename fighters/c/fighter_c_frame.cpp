// The frame of fighter C's state machine: the entry every frame runs, the
// dispatch on the action state, and the view (FighterCCopy) through which
// the states reach the world. One machine serves the left and the right
// side; the copies differ by side, mirror sign, control source and latch.
#include <array>

#include "fighters/c/fighter_c_copy.h"
#include "fighters/control/dot_burst.h"
#include "shell/game_random.h"
#include "shell/input_record.h"

// ---- the view of one copy ----

FighterCCopy::FighterCCopy(MatchWorld& w, int32_t sd, FighterControl ctl, uint8_t& latch)
    : world(w), side(sd), source(ctl), s(sd == 0 ? 1.0f : -1.0f), soundLatch(latch),
      p(w.players[sd]), disc(w.disc)
{
}

CollisionBox FighterCCopy::boxAround(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const int32_t x = X();
    const int32_t y = Y();
    return CollisionBox{x + left, y + top, x + right, y + bottom};
}

void FighterCCopy::controlCall(int32_t context)
{
    if (source == FighterControl::Cpu) {
        // The CPU control comes with the CPU opponent; until then a CPU copy
        // receives no controls.
        return;
    }
    if (isLeft())
        world.readCommandsCLeft(context, side);
    else
        world.readCommandsCRight(context, side);
}

bool FighterCCopy::upHeld() const { return input && input->up; }
bool FighterCCopy::downHeld() const { return input && input->down; }
bool FighterCCopy::leftHeld() const { return input && input->left; }
bool FighterCCopy::rightHeld() const { return input && input->right; }

void FighterCCopy::trail(int32_t length, int32_t step)
{
    AfterimageTrail& t = world.playerTrails[side];
    t.enabled = 1;
    t.length = length;
    t.step = step;
}

void FighterCCopy::hitTest() { world.checkDiscHit(side); }

void FighterCCopy::relaunch(bool air)
{
    if (source == FighterControl::Cpu) {
        if (air)
            world.relaunchAirReverseThrowCpu(side);
        else
            world.relaunchReverseThrowCpu(side);
    } else if (air) {
        world.relaunchAirReverseThrow(side);
    } else {
        world.relaunchReverseThrow(side);
    }
}

bool FighterCCopy::discDangerous() const { return disc.events[DiscEvent::NoCatch] != 0; }

bool FighterCCopy::discOverlaps(float tolerance) const
{
    return boxesOverlap(p.catchBox, p.z, disc.hitBox, disc.z, tolerance);
}

void FighterCCopy::ownEffect(int32_t kind, uint8_t flag, float a, float x, float y, float z, int32_t timer, Rgb c)
{
    if (isLeft())
        world.spawnLeftEffect(kind, flag, a, x, y, z, timer, c.r, c.g, c.b);
    else
        world.spawnRightEffect(kind, flag, a, x, y, z, timer, c.r, c.g, c.b);
}

void FighterCCopy::neutralEffect(int32_t kind, uint8_t flag, float a, float x, float y, float z, int32_t timer, Rgb c)
{
    world.spawnNeutralEffect(kind, flag, a, x, y, z, timer, c.r, c.g, c.b);
}

void FighterCCopy::sound(int32_t id) { world.requestSound(id); }

void FighterCCopy::dotBurst(int n, float x, float y, float z, Rgb c, int speedMod, int vzBase)
{
    spawnDotBurst(world, n, x, y, z, c.r, c.g, c.b, speedMod, vzBase);
}

void FighterCCopy::emptyDiscRing() { world.emptyDiscRing(); }

void FighterCCopy::finishThrow(int32_t next, int32_t frames)
{
    p.timingFactor = 1.0f;
    p.actionState = next;
    p.stateFrames = frames;
}

void FighterCCopy::stopSliding(int32_t next)
{
    p.heading = p.aimAngle = p.moveSpeed = 0.0f;
    p.vx = p.vy = p.vz = 0.0f;
    p.actionState = next;
    p.stateFrames = 0;
}

// ---- dispatch ----

using FighterCStep = void (*)(FighterCCopy&);

// Every action state 0..202 with its step; null for the states without one
// (they run only the frame entry). The specials 100-152 come with their own
// steps later and dispatch to nothing until then.
static std::array<FighterCStep, 203> makeFighterCSteps()
{
    std::array<FighterCStep, 203> t{};
    auto range = [&t](int first, int last, FighterCStep step) {
        for (int i = first; i <= last; ++i) t[i] = step;
    };
    range(0, 0, fighterCStand);
    range(1, 8, fighterCWalk);
    range(9, 9, fighterCFall);
    range(20, 20, fighterCFall);
    range(10, 10, fighterCLanding);
    range(11, 19, fighterCJump);
    range(21, 28, fighterCDash);
    range(30, 33, fighterCCrashedDash);
    range(39, 39, fighterCGroundLob);
    range(40, 43, fighterCThrow);
    range(45, 45, fighterCThrow);
    range(46, 46, fighterCAirLob);
    range(48, 49, fighterCCatchSlide);
    range(50, 50, fighterCDeflect);
    range(51, 51, fighterCGroundHold);
    range(52, 52, fighterCCatchSlide);
    range(53, 53, fighterCDeflectRecoil);
    range(54, 54, fighterCAirHold);
    range(55, 58, fighterCCatchSlide);
    range(59, 59, fighterCDashCharge);
    range(60, 60, fighterCKnockedDown);
    range(61, 61, fighterCLying);
    range(70, 70, fighterCGroundReverse);
    range(71, 71, fighterCAirReverse);
    range(98, 99, fighterCRefused);
    range(200, 202, fighterCPose);
    return t;
}

static const std::array<FighterCStep, 203> kFighterCSteps = makeFighterCSteps();

static void runFighterC(FighterCCopy& c)
{
    PlayerRecord& p = c.p;
    // Frame entry: only a state that writes a catch box this frame can catch.
    p.catchBox = CollisionBox{0, 0, 0, 0};
    p.hitBox = c.boxAround(-16, -16, 16, 16);
    p.outerBox = c.boxAround(-25, -25, 25, 25);
    if (c.source == FighterControl::Human) c.input = &c.world.controlInput(c.side);
    p.powerGauge = static_cast<float>(p.powerGauge + static_cast<double>(0.01f));

    // Unsigned test: a negative state counts as above 202 and runs nothing.
    const uint32_t state = static_cast<uint32_t>(p.actionState);
    if (state > 202) return;
    if (const FighterCStep step = kFighterCSteps[state]) step(c);
}

// Each copy has its own throw-sound latch, never shared and never reset.
static uint8_t leftSoundLatch = 0;
static uint8_t rightSoundLatch = 0;

void MatchWorld::updateFighterCLeft(int32_t side)
{
    FighterCCopy copy(*this, side, FighterControl::Human, leftSoundLatch);
    runFighterC(copy);
}

void MatchWorld::updateFighterCRight(int32_t side)
{
    FighterCCopy copy(*this, side, FighterControl::Human, rightSoundLatch);
    runFighterC(copy);
}
