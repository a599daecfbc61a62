/*
 * Builds the view that one movement call works through, and the primitives that the rules share.
 * makeMovementStep sets the family row, the x limits of the fighter's half and the mirror sign
 * once per call. The clamps then move only the position back inside those limits. The effect
 * helpers spawn into this side's band, and the rest pass straight on to the world.
 */
#include "fighters/control/movement_rules.h"

// The left half runs from court.left to leftHalfMaxX and the right half from rightHalfMinX to
// court.right; both sides share top and bottom, and margin is copied from the family row.
MovementStep makeMovementStep(MatchWorld& world, int32_t fighterKind, int32_t record, int32_t halfSide) {
    const MovementFamily& family = movementFamily(fighterKind, halfSide);
    const CourtBounds& court = world.court;
    const bool left = halfSide == 0;
    return MovementStep{
        world,
        world.players[record],
        family,
        record,
        halfSide,
        family.margin,
        left ? court.left : court.rightHalfMinX,
        left ? court.leftHalfMaxX : court.right,
        court.top,
        court.bottom,
        left ? 1.0f : -1.0f,
    };
}

namespace {
// Inclusive also fires when the edge lies exactly on the limit: with a limit of 0, an edge at 0 is
// clamped under Inclusive but not under Strict.
bool beyondLow(float edge, float limit, EdgeTest test) {
    return test == EdgeTest::Inclusive ? edge <= limit : edge < limit;
}
bool beyondHigh(float edge, float limit, EdgeTest test) {
    return test == EdgeTest::Inclusive ? edge >= limit : edge > limit;
}
}  // namespace

// The box tests read the outer box the state machine wrote at the start of
// the frame, so they see where the fighter stood before this frame's move.
void MovementStep::boxClampX(EdgeTest test) {
    // Both tests always run, so if both fire the high edge's position is the one kept.
    if (beyondLow(static_cast<float>(p.outerBox.left), lowX, test)) p.x = lowX + margin;
    if (beyondHigh(static_cast<float>(p.outerBox.right), highX, test)) p.x = highX - margin;
}

void MovementStep::boxClampY(EdgeTest test) {
    if (beyondLow(static_cast<float>(p.outerBox.top), top, test)) p.y = top + margin;
    if (beyondHigh(static_cast<float>(p.outerBox.bottom), bottom, test)) p.y = bottom - margin;
}

void MovementStep::boxClamp(EdgeTest test) {
    boxClampX(test);
    boxClampY(test);
}

void MovementStep::centreClampX() {
    // Example: with lowX 0, margin 30 and x 25, 25 - 30 < 0, so x becomes 30.
    if (p.x - margin < lowX) p.x = lowX + margin;
    if (p.x + margin > highX) p.x = highX - margin;
}

void MovementStep::centreClampY() {
    if (p.y - margin < top) p.y = top + margin;
    if (p.y + margin > bottom) p.y = bottom - margin;
}

void MovementStep::centreClamp() {
    centreClampX();
    centreClampY();
}

void MovementStep::clamp(CourtClamp kind) {
    if (kind == CourtClamp::Box) {
        // The box path here always takes the default strict test.
        boxClamp();
    } else {
        centreClamp();
    }
}

void MovementStep::spawnEffect(int32_t kind, float angle, float x, float y, float z, float red, float green,
                               float blue) {
    if (halfSide == 0) {
        world.spawnLeftEffect(kind, 0, angle, x, y, z, 0, red, green, blue);
    } else {
        world.spawnRightEffect(kind, 0, angle, x, y, z, 0, red, green, blue);
    }
}

void MovementStep::dust(float angle) {
    spawnEffect(EffectImpactRing, angle, p.x, p.y, p.z, 1.0f, 0.8f, 0.6f);
}

void MovementStep::sound(int32_t id) { world.requestSound(id); }

// Sets the shake to 10 frames whatever count was left, so a new shake restarts rather than adds.
void MovementStep::shakeStage(int entry) { world.stageShakes[entry].framesLeft = 10; }

void MovementStep::shakeScreen(int32_t amplitude, int32_t frames) {
    world.shakeScreen(amplitude, frames);
}

void MovementStep::discToFighter() {
    world.disc.x = p.x;
    world.disc.y = p.y;
    world.disc.z = p.z;
}
