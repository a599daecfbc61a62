// Jumping and dashing, with the catches that can happen in them (standing,
// walking, landing and the crashed dash are the kit's movement steps). The
// control source starts most of these states and the movement step moves
// the fighter; the steps here set boxes, catch, count frames and end the
// states that end by time.
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

// These steps are every machine fighter's that jumps and dashes like
// fighter J: the values come from the fighter's body rules, and where a
// fighter does a thing another way the step branches on the rule that says so.

// A jump backward, away from the opponent: leftward on the left side,
// rightward on the right.
static bool backwardJump(const FighterCopy& c, ActionState state)
{
    if (c.isLeft()) return state == Action::JumpLeft || state == Action::JumpUpLeft || state == Action::JumpDownLeft;
    return state == Action::JumpRight || state == Action::JumpUpRight || state == Action::JumpDownRight;
}

void fighterJJump(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.soundLatch = 0;
    p.timingFactor = 1.0f;
    if (p.stateFrames <= 15) setBodyCatchBox(c);
    c.controlCall(Context::Air);
    const int32_t fallFrame = c.fighter.body.jumpFallFrame;
    if (fallFrame > 0) {
        // A jump that turns airborne catches in every frame it lasts and is
        // never hit-tested; it counts after the catch, so an air hold starts
        // at 1, and at the fall frame it becomes the airborne state, which
        // keeps a backward jump's facing.
        if (c.disc.z < -10.0f) tryCatch(c, c.fighter.catches.air);
        p.stateFrames += 1;
        if (p.stateFrames >= fallFrame) {
            p.actionState = backwardJump(c, p.actionState) ? Action::FallAfterDownJump : Action::Fall;
            p.stateFrames = 0;
        }
        return;
    }
    p.stateFrames += 1;
    if (p.stateFrames > 20) {
        c.hitTest();
    } else if (c.disc.z < -10.0f) {
        // A disc that skims the court passes under a jumping fighter.
        tryCatch(c, c.fighter.catches.air);
    }
}

// The dash by its screen direction: heading and where its streaks scatter;
// the catch box is the fighter's. The same on both sides.
struct DashDirection {
    float heading;     // kind 18 at the start
    float backAngle;   // the streaks of kind 17 point back
    bool scatterX;
    bool scatterY;
};

static const DashDirection kDashDirections[8] = {
    {180.0f, 0.0f, false, true}, // 21 left
    {0.0f, 180.0f, false, true}, // 22 right
    {270.0f, 90.0f, true, false}, // 23 up
    {90.0f, 270.0f, true, false}, // 24 down
    {225.0f, 45.0f, true, true},  // 25 up-left
    {315.0f, 135.0f, true, true}, // 26 up-right
    {135.0f, 315.0f, true, true}, // 27 down-left
    {45.0f, 225.0f, true, true},  // 28 down-right
};

// The dash's end by time: the landing, with a shake and a ring at the feet
// for a fighter that lands its dash hard.
static void endDash(FighterCopy& c, const DashRules& rules)
{
    PlayerRecord& p = c.p;
    p.actionState = Action::Landing;
    p.stateFrames = rules.landingFrames;
    if (!rules.endShakes) return;
    ScreenShake& shake = c.world.screenShake;
    shake.active = 1;
    shake.framesLeft = 4;
    shake.amplitude = 4;
    c.ownEffect(EffectImpactRing, 0, 0.0f, p.x, p.y, p.z, 0, {1.0f, 0.8f, 0.6f});
}

void fighterJDash(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const DashRules& rules = c.fighter.body.dash;
    c.controlCall(p.stateFrames <= 10 ? Context::EarlyDash : Context::RecordOnlyLate);
    if (p.stateFrames == 1) c.sound(Sound::Dash);
    p.stateFrames += 1;
    const int32_t f = p.stateFrames;
    if (f >= rules.endFrame) {
        endDash(c, rules);
        return;
    }
    if (f >= rules.hitTestFirst && f <= rules.hitTestLast) c.hitTest();
    c.trail(10, 1);

    if (!isDash(p.actionState)) return; // the control call or a hit ended the dash
    const DashDirection& dir = kDashDirections[p.actionState - Action::DashLeft];
    // A right copy whose downward dash differs: its own box and three blasts.
    const bool rightDown = !c.isLeft() && rules.rightDownDashDiffers && p.actionState == Action::DashDown;
    if (f <= rules.lastCatchBoxFrame)
        p.catchBox = c.boxAround(rightDown ? rules.rightDownBox : rules.boxes[p.actionState - Action::DashLeft]);
    if (f == 2) {
        for (int i = 0; i < (rightDown ? 3 : 1); ++i)
            c.ownEffect(EffectDashBlast, 0, dir.heading, p.x, p.y, p.z, 0, {1.0f, 0.7f, 0.4f});
        c.ownEffect(EffectImpactRing, 0, 0.0f, p.x, p.y, p.z, 0, {1.0f, 0.8f, 0.6f});
    }
    if (f % 2 == 0 && f >= 4 && f <= 12) {
        float x = p.x;
        float y = p.y;
        if (dir.scatterY) {
            // The diagonal dashes draw y before x.
            const int r = gameRand() % 80;
            y = (dir.scatterX ? p.y - 40.0f : p.y - 60.0f) + r;
        }
        if (dir.scatterX) {
            const int r = gameRand() % 80;
            // The right copies scatter the other way along x.
            x = c.isLeft() ? p.x - 40.0f + r : p.x + 40.0f - r;
        }
        c.ownEffect(EffectSpeedStreak, 0, dir.backAngle, x, y, p.z, 0, {0.2f, 0.5f, 1.0f});
    }
    if (f <= rules.lastDeflectFrame) {
        // A fighter whose dash opens with a deflect knocks anything it meets
        // away in those frames, a dangerous disc too, unless the disc cannot
        // be deflected; it catches nothing then.
        if (!c.disc.events[DiscEvent::NoDeflect] && c.discOverlaps(30.0f)) dashDeflect(c);
        return;
    }
    tryCatch(c, c.fighter.catches.dash);
}
