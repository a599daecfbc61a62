// Falling, jumping and dashing, with the catches that can happen in them (standing,
// walking, landing and the crashed dash are the kit's movement steps). The
// control source starts most of these states and the movement step moves
// the fighter; the steps here set boxes, catch, count frames and end the
// states that end by time.
#include "fighters/c/fighter_c_steps.h"
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

void fighterCFall(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.soundLatch = 0;
    p.stateFrames += 1;
    if (p.stateFrames >= 7) p.stateFrames = 0;
    c.controlCall(Context::Air);
    c.hitTest();
}

// The jumps that pass backward turn into a fall after 23 frames.
static ActionState backwardJumpFall(const FighterCopy& c, ActionState state)
{
    // Backward is leftward for the left copy and rightward for the right copies.
    const ActionState back = c.isLeft() ? Action::JumpLeft : Action::JumpRight;
    const ActionState backUp = c.isLeft() ? Action::JumpUpLeft : Action::JumpUpRight;
    const ActionState backDown = c.isLeft() ? Action::JumpDownLeft : Action::JumpDownRight;
    if (state == back || state == backUp) return Action::Fall;
    if (state == backDown) return Action::FallAfterDownJump;
    return -1;
}

void fighterCJump(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const int32_t f = p.stateFrames;
    c.soundLatch = 0;
    p.timingFactor = 1.0f;
    if (f <= 20) setBodyCatchBox(c);
    c.controlCall(f <= 4 ? Context::Air : Context::LateJump);
    p.stateFrames += 1;
    if (f + 1 <= 20) {
        // Early in the jump a dangerous disc, or one that skims the ground,
        // passes through the fighter untouched.
        if (c.disc.z < -10.0f) tryCatch(c, c.fighter.catches.air);
    } else {
        c.hitTest();
    }
    if (f + 1 >= 23) {
        const ActionState fall = backwardJumpFall(c, p.actionState);
        if (fall >= 0) {
            p.actionState = fall;
            p.stateFrames = 0;
        }
    }
}

// The dash by its screen direction: heading, catch box and the point at which
// its streaks scatter. The same on both sides.
struct DashDirection {
    float heading;
    CollisionBox box; // offsets from (X, Y)
    bool scatterX;
    bool scatterY;
};

static const DashDirection kDashDirections[8] = {
    {180.0f, {-65, -38, 40, 38}, false, true}, // 21 left
    {0.0f, {-40, -38, 65, 38}, false, true},   // 22 right
    {270.0f, {-38, -65, 38, 40}, true, false}, // 23 up
    {90.0f, {-38, -40, 38, 65}, true, false},  // 24 down
    {225.0f, {-65, -65, 40, 40}, true, true},  // 25 up-left
    {315.0f, {-40, -65, 65, 40}, true, true},  // 26 up-right
    {135.0f, {-65, -40, 40, 65}, true, true},  // 27 down-left
    {45.0f, {-40, -40, 65, 65}, true, true},   // 28 down-right
};

void fighterCDash(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    // The CPU copy passes its own early context (fighter C's CPU contexts).
    c.controlCall(p.stateFrames <= 10 ? Context::EarlyDashC : Context::RecordOnlyLate);
    if (p.stateFrames == 1) c.sound(Sound::Dash);
    p.stateFrames += 1;
    const int32_t f = p.stateFrames;
    if (f >= 12) {
        p.actionState = Action::Landing;
        p.stateFrames = 0;
        c.endFrameEarly();
        return;
    }
    // The right copies can be hit two frames earlier in their dash.
    if (f >= (c.isLeft() ? 11 : 9)) c.hitTest();
    c.trail(10, 1);

    if (!isDash(p.actionState)) return; // the control call or a hit ended the dash
    const DashDirection& dir = kDashDirections[p.actionState - Action::DashLeft];
    if (f <= 10) p.catchBox = c.boxAround(dir.box.left, dir.box.top, dir.box.right, dir.box.bottom);
    if (f == 2) {
        c.ownEffect(EffectDashBlast, 0, dir.heading, p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
        c.ownEffect(EffectImpactRing, 0, 0.0f, p.x, p.y, p.z, 0, {1.0f, 0.8f, 0.6f});
    }
    if (f % 2 == 0 && f >= 4 && f <= 10) {
        float x = p.x;
        float y = p.y;
        if (dir.scatterX) {
            const int r = gameRand() % 80;
            // The right copies scatter the other way along x.
            x = c.isLeft() ? p.x - 40.0f + r : p.x + 40.0f - r;
        }
        if (dir.scatterY) {
            const int r = gameRand() % 80;
            // The purely sideways dashes scatter further up than down.
            y = (dir.scatterX ? p.y - 40.0f : p.y - 60.0f) + r;
        }
        c.ownEffect(EffectSpeedStreak, 0, dir.heading + 180.0f, x, y, p.z, 0, {0.2f, 0.5f, 1.0f});
    }
    tryCatch(c, c.fighter.catches.dash);
}
