// The view of one machine copy: how a state reaches the world, its controls
// and its side's effect band.
#include "fighters/machine/fighter_copy.h"

#include "fighters/control/dot_burst.h"
#include "fighters/machine/fighter_description.h"
#include "shell/input_record.h"

// s is fixed from the side: +1 for kLeftSide, -1 otherwise. p and disc refer into the world, so
// writes through them change the match directly.
FighterCopy::FighterCopy(MatchWorld& w, const FighterDescription& f, int32_t sd, FighterControl ctl, uint8_t& latch)
    : world(w), fighter(f), side(sd), source(ctl), s(sd == kLeftSide ? 1.0f : -1.0f), soundLatch(latch),
      p(w.players[sd]), disc(w.disc)
{
}

CollisionBox FighterCopy::boxAround(const CollisionBox& o) const { return boxAround(o.left, o.top, o.right, o.bottom); }

// Offsets are added to the truncated position; e.g. at x 120.7, y 80.2 the offsets (-10, -20, 10,
// 0) give (110, 60, 130, 80).
CollisionBox FighterCopy::boxAround(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const int32_t x = X();
    const int32_t y = Y();
    return CollisionBox{x + left, y + top, x + right, y + bottom};
}

void FighterCopy::controlCall(CommandContext context)
{
    // CPU copies hand the context to the fighter's CPU control, or do nothing without one; human
    // copies call the side's command reader on the world through a member pointer.
    if (source == FighterControl::Cpu) {
        if (!fighter.cpuControl) return;  // a fighter without a CPU opponent
        // The first row whose state range holds the current action and whose human context matches
        // swaps in its CPU context; with no match the context passes through unchanged.
        for (const CpuContextRow& r : fighter.cpuContexts) {
            if (p.actionState >= r.first && p.actionState <= r.last && context == r.human) {
                context = r.cpu;
                break;
            }
        }
        fighter.cpuControl(world, context, side);
        return;
    }
    (world.*(isLeft() ? fighter.readCommandsLeft : fighter.readCommandsRight))(context, side);
}

namespace {

using K = FighterCopy::StickKey;

// The keys of a direction: left and right are screen directions, taken as
// back and forward of the right side.
uint8_t directionKeys(int32_t code, bool left)
{
    using D = PlanDirection;
    // The left copy faces right, so screen left is its Back; for the right copy screen left is
    // Forward.
    const uint8_t screenLeft = left ? K::Back : K::Forward;
    const uint8_t screenRight = left ? K::Forward : K::Back;
    uint8_t keys = 0;
    // The ranges depend on the order of the PlanDirection codes: UpLeft lies in both the left
    // range and the up range, so it yields both keys.
    if (code >= D::DownLeft && code <= D::UpLeft) keys |= screenLeft;
    if (code == D::Right || code == D::DownRight || code == D::UpRight) keys |= screenRight;
    if (code >= D::UpLeft && code <= D::UpRight) keys |= K::Up;
    if (code >= D::DownRight && code <= D::DownLeft) keys |= K::Down;
    return keys;
}

uint8_t planKeys(PlanStick stick, int32_t plan, bool left)
{
    switch (stick) {
    case PlanStick::LobGrid: {
        // plan / 3 picks the row (up, none, down) and plan % 3 the column (forward, none, back);
        // e.g. plan 5 gives no vertical key and Back.
        if (plan < PlanLobGrid::UpFar || plan > PlanLobGrid::DownShort) return 0;
        constexpr uint8_t kRow[3] = {K::Up, 0, K::Down};
        constexpr uint8_t kColumn[3] = {K::Forward, 0, K::Back};
        return kRow[plan / 3] | kColumn[plan % 3];
    }
    case PlanStick::PlainThrow: {
        // Entry 0 carries no keys; plans from Up to Down index the table directly.
        constexpr uint8_t kKeys[5] = {0, K::Up, K::Forward | K::Up, K::Forward | K::Down, K::Down};
        return plan >= PlanPlainThrow::Up && plan <= PlanPlainThrow::Down ? kKeys[plan] : 0;
    }
    case PlanStick::UpDown:
        return plan == PlanUpDown::Up ? K::Up : plan == PlanUpDown::Down ? K::Down : 0;
    case PlanStick::UpDownBack:
        return plan == PlanUpDown::Up     ? K::Up
               : plan == PlanUpDown::Down ? K::Down
               : plan == PlanUpDown::Back ? K::Back
                                          : 0;
    case PlanStick::BackForward:
        return plan == PlanBackForward::Back ? K::Back : plan == PlanBackForward::Forward ? K::Forward : 0;
    case PlanStick::Direction: return directionKeys(plan, left);
    case PlanStick::DropPoint: {
        constexpr uint8_t kKeys[9] = {0,        K::Up | K::Forward, K::Up | K::Back, K::Down | K::Forward,
                                      K::Down | K::Back, K::Up,     K::Down,         K::Forward,
                                      K::Back};
        return plan >= PlanDropPoint::UpForward && plan <= PlanDropPoint::Back ? kKeys[plan] : 0;
    }
    }
    // Reached only for a stick kind outside the switch.
    return 0;
}

}  // namespace

uint8_t FighterCopy::cpuStickKeys() const
{
    // The first row whose state range holds the current action decides; a state with no row holds
    // no keys.
    for (const PlanStickRow& r : fighter.cpuStick)
        if (p.actionState >= r.first && p.actionState <= r.last) return planKeys(r.stick, world.cpu.plan, isLeft());
    return 0;
}

// The CPU copy holds no keys; its plan stands in for them.
bool FighterCopy::upHeld() const
{
    // A human copy with no input record attached reads every key as released.
    return source == FighterControl::Cpu ? (cpuStickKeys() & Up) != 0 : input && input->up;
}
bool FighterCopy::downHeld() const
{
    return source == FighterControl::Cpu ? (cpuStickKeys() & Down) != 0 : input && input->down;
}
bool FighterCopy::leftHeld() const
{
    // The CPU's keys are facing-relative, so screen left is Back for the left side and Forward for
    // the right.
    if (source == FighterControl::Cpu) return (cpuStickKeys() & (isLeft() ? Back : Forward)) != 0;
    return input && input->left;
}
bool FighterCopy::rightHeld() const
{
    if (source == FighterControl::Cpu) return (cpuStickKeys() & (isLeft() ? Forward : Back)) != 0;
    return input && input->right;
}

// Read from the latch for human and CPU copies alike, so a CPU copy holds C by setting that latch.
bool FighterCopy::specialHeld() const { return p.buttonLatch[PadC] != 0; }
// A press counts only while its latch is still clear; the CPU copy has no input record, so it
// never presses.
bool FighterCopy::shootPressed() const { return input && input->buttons[PadA] && !p.buttonLatch[PadA]; }
bool FighterCopy::jumpPressed() const { return input && input->buttons[PadB] && !p.buttonLatch[PadB]; }

void FighterCopy::trail(int32_t length, int32_t step)
{
    // Only this side's trail is switched on; nothing here turns it off.
    AfterimageTrail& t = world.playerTrails[side];
    t.enabled = 1;
    t.length = length;
    t.step = step;
}

void FighterCopy::hitTest() { world.checkDiscHit(side); }

void FighterCopy::relaunch(bool air)
{
    // There are four relaunch entries: CPU or human, each on the ground or in the air.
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

bool FighterCopy::discDangerous() const { return disc.events[DiscEvent::NoCatch] != 0; }

bool FighterCopy::discOverlaps(float tolerance) const
{
    // The catch box and the disc's hit box are compared together with their heights (p.z and
    // disc.z) and the given tolerance.
    return boxesOverlap(p.catchBox, p.z, disc.hitBox, disc.z, tolerance);
}

void FighterCopy::ownEffect(int32_t kind, uint8_t flag, float a, float x, float y, float z, int32_t timer, Rgb c)
{
    // Effects go to the band of the copy's side, with the colour passed as three components.
    if (isLeft())
        world.spawnLeftEffect(kind, flag, a, x, y, z, timer, c.r, c.g, c.b);
    else
        world.spawnRightEffect(kind, flag, a, x, y, z, timer, c.r, c.g, c.b);
}

void FighterCopy::neutralEffect(int32_t kind, uint8_t flag, float a, float x, float y, float z, int32_t timer, Rgb c)
{
    world.spawnNeutralEffect(kind, flag, a, x, y, z, timer, c.r, c.g, c.b);
}

void FighterCopy::sound(SoundId id) { world.requestSound(id); }

void FighterCopy::dotBurst(int n, float x, float y, float z, Rgb c, int speedMod, int vzBase)
{
    spawnDotBurst(world, n, x, y, z, c.r, c.g, c.b, speedMod, vzBase);
}

// With mirroring on, dx flips on the right side; without it the particle sits at p.x + dx on both
// sides.
float FighterCopy::particleX(float dx) const { return p.x + (fighter.mirrorParticles ? s : 1.0f) * dx; }

void FighterCopy::emptyDiscRing() { world.emptyDiscRing(); }

void FighterCopy::countFrameThenGo(int32_t end, ActionState next)
{
    // The count rises before the test, so with end 3 a state entered at 0 leaves on its third
    // call.
    p.stateFrames += 1;
    if (p.stateFrames >= end) {
        p.stateFrames = 0;
        p.actionState = next;
    }
}

void FighterCopy::finishThrow(ActionState next, int32_t frames)
{
    // frames is stored as given, so the next state may start partway into its count.
    p.timingFactor = 1.0f;
    p.actionState = next;
    p.stateFrames = frames;
}

void FighterCopy::stopSliding(ActionState next)
{
    // All three working values and the velocity are zeroed, so the next state starts at rest.
    p.heading = p.aimAngle = p.moveSpeed = 0.0f;
    p.vx = p.vy = p.vz = 0.0f;
    p.actionState = next;
    p.stateFrames = 0;
}
