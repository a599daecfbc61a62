// Motion of fighter C's special states: the ground rush with its rebound off
// the barrier, the rising arcs that end in a rush, and its air throws.
#include "fighters/c/fighter_c_states.h"
#include "fighters/control/movement_rules.h"

namespace {

void limitVelocity(PlayerRecord& p, float limit) {
    if (p.vx >= limit) p.vx = limit;
    if (p.vx <= -limit) p.vx = -limit;
    if (p.vy >= limit) p.vy = limit;
    if (p.vy <= -limit) p.vy = -limit;
}

// AuraStance, AuraHold and their rebounds AuraStanceRebound, AuraHoldRebound.
void moveRush(MovementStep& s) {
    PlayerRecord& p = s.p;
    const CourtBounds& court = s.world.court;
    const float m = s.margin;
    p.x += p.vx;
    p.y += p.vy;
    // The cap acts from the next frame's move.
    if (p.actionState == ActionC::AuraStance || p.actionState == ActionC::AuraHold) limitVelocity(p, 6.0f);

    if (!s.rightSide()) {
        if (p.x - m < court.left) p.x = court.left + m;
    } else {
        if (p.x + m > court.right) p.x = court.right - m;
    }

    const bool atBarrier = s.rightSide() ? p.x - m < court.rightHalfMinX : p.x + m > court.leftHalfMaxX;
    if (atBarrier) {
        // Rebound off the barrier; a rebound that hits it again stays AuraHoldRebound.
        p.vx = -30.0f * s.dir;
        p.stateFrames = 0;
        s.shakeStage(StageShakeIndex::Barrier);
        s.sound(Sound::DiscWall);
        p.actionState = p.actionState == ActionC::AuraStance ? ActionC::AuraStanceRebound : ActionC::AuraHoldRebound;
        p.x = s.rightSide() ? court.rightHalfMinX + m : court.leftHalfMaxX - m;
    }
    s.centreClampY();
}

// AirAuraStance, AirAuraHold and AirAuraPushBack: a slow climb, then a fall
// at 1 a frame, landing in a rush (AirAuraStance -> AuraStance, AirAuraHold
// -> AuraHold) or in AuraPushBack (from AirAuraPushBack).
void moveRisingArc(MovementStep& s) {
    PlayerRecord& p = s.p;
    s.centreClamp();
    p.x += p.vx;
    p.y += p.vy;
    if (p.vz >= 0) {
        p.vz -= 0.56;
    } else {
        p.vz = -1.0f;
    }
    p.z -= p.vz;
    if (p.actionState == ActionC::AirAuraStance || p.actionState == ActionC::AirAuraHold) limitVelocity(p, 4.0f);
    if (p.z < 0) return;
    p.z = 0;
    p.vz = 0;
    p.actionState = p.actionState == ActionC::AirAuraStance ? ActionC::AuraStance
                    : p.actionState == ActionC::AirAuraHold ? ActionC::AuraHold
                                                            : ActionC::AuraPushBack;
    s.spawnEffect(EffectImpactRing, 50.0f, p.x, p.y, p.z, 1.0f, 0.8f, 0.6f);
}

}  // namespace

bool moveSpecialC(MovementStep& s) {
    PlayerRecord& p = s.p;
    switch (p.actionState) {
    case ActionC::AuraStance:
    case ActionC::AuraHold:
    case ActionC::AuraStanceRebound:
    case ActionC::AuraHoldRebound: moveRush(s); return true;
    case ActionC::AuraPushBack:
        s.centreClamp();
        p.x += p.vx;
        p.y += p.vy;
        return true;
    case ActionC::AirAuraStance:
    case ActionC::AirAuraHold:
    case ActionC::AirAuraPushBack: moveRisingArc(s); return true;
    case ActionC::AirAuraDive: moveJumpThrow(s, true); return true;
    case ActionC::AirThrowSpecial: moveJumpThrow(s, false); return true;
    case ActionC::AirSuperLob:
    case ActionC::AirSuperDrop: moveFall(s, 10.0f); return true;  // angle 10 on both sides here
    default: return false;
    }
}
