// The view of one machine copy: how a state reaches the world, its controls
// and its side's effect band.
#include "fighters/machine/fighter_copy.h"

#include "fighters/control/dot_burst.h"
#include "fighters/machine/fighter_description.h"
#include "shell/input_record.h"

FighterCopy::FighterCopy(MatchWorld& w, const FighterDescription& f, int32_t sd, FighterControl ctl, uint8_t& latch)
    : world(w), fighter(f), side(sd), source(ctl), s(sd == kLeftSide ? 1.0f : -1.0f), soundLatch(latch),
      p(w.players[sd]), disc(w.disc)
{
}

CollisionBox FighterCopy::boxAround(const CollisionBox& o) const { return boxAround(o.left, o.top, o.right, o.bottom); }

CollisionBox FighterCopy::boxAround(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const int32_t x = X();
    const int32_t y = Y();
    return CollisionBox{x + left, y + top, x + right, y + bottom};
}

void FighterCopy::controlCall(CommandContext context)
{
    if (source == FighterControl::Cpu) {
        // A fighter without a CPU control gives its CPU copy no controls.
        if (fighter.cpu.control) (world.*fighter.cpu.control)(context, side);
        return;
    }
    (world.*(isLeft() ? fighter.readCommandsLeft : fighter.readCommandsRight))(context, side);
}

HeldKeys FighterCopy::held() const
{
    if (source == FighterControl::Cpu) {
        const int32_t plan = world.cpu.plan;
        for (const CpuAimRow& row : fighter.cpu.aims) {
            if (p.actionState < row.first || p.actionState > row.last) continue;
            if (plan >= 0 && static_cast<std::size_t>(plan) < row.byPlan.size()) return row.byPlan[plan];
            return {};
        }
        return {};
    }
    if (!input) return {};
    return {.up = input->up != 0, .down = input->down != 0, .left = input->left != 0, .right = input->right != 0};
}

void FighterCopy::trail(int32_t length, int32_t step)
{
    AfterimageTrail& t = world.playerTrails[side];
    t.enabled = 1;
    t.length = length;
    t.step = step;
}

void FighterCopy::hitTest() { world.checkDiscHit(side); }

void FighterCopy::relaunch(bool air)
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

bool FighterCopy::discDangerous() const { return disc.events[DiscEvent::NoCatch] != 0; }

bool FighterCopy::discOverlaps(float tolerance) const
{
    return boxesOverlap(p.catchBox, p.z, disc.hitBox, disc.z, tolerance);
}

void FighterCopy::ownEffect(int32_t kind, uint8_t flag, float a, float x, float y, float z, int32_t timer, Rgb c)
{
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

float FighterCopy::particleX(float dx) const { return p.x + (fighter.mirrorParticles ? s : 1.0f) * dx; }

void FighterCopy::emptyDiscRing() { world.emptyDiscRing(); }

void FighterCopy::finishThrow(ActionState next, int32_t frames)
{
    p.timingFactor = 1.0f;
    p.actionState = next;
    p.stateFrames = frames;
}

void FighterCopy::stopSliding(ActionState next)
{
    p.heading = p.aimAngle = p.moveSpeed = 0.0f;
    p.vx = p.vy = p.vz = 0.0f;
    p.actionState = next;
    p.stateFrames = 0;
}
