// Jumping and dashing, with the catches that can happen in them (standing,
// walking, landing and the crashed dash are the kit's movement steps). The
// control source starts most of these states and the movement step moves
// the fighter; the steps here set boxes, catch, count frames and end the
// states that end by time.
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

void fighterJJump(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.soundLatch = 0;
    p.timingFactor = 1.0f;
    if (p.stateFrames <= 15) setBodyCatchBox(c);
    c.controlCall(Context::Air);
    p.stateFrames += 1;
    if (p.stateFrames > 20) {
        c.hitTest();
    } else if (c.disc.z < -10.0f) {
        // A disc that skims the court passes under a jumping fighter.
        tryCatch(c, c.fighter.catches.air);
    }
}

// The dash by its screen direction: heading, catch box and where its
// streaks scatter. The same on both sides.
struct DashDirection {
    float heading;     // kind 18 at the start
    float backAngle;   // the streaks of kind 17 point back
    CollisionBox box; // offsets from (X, Y)
    bool scatterX;
    bool scatterY;
};

static const DashDirection kDashDirections[8] = {
    {180.0f, 0.0f, {-80, -40, 0, 40}, false, true}, // 21 left
    {0.0f, 180.0f, {0, -40, 80, 40}, false, true},    // 22 right
    {270.0f, 90.0f, {-40, -80, 40, 0}, true, false}, // 23 up
    {90.0f, 270.0f, {-40, 0, 40, 80}, true, false},   // 24 down
    {225.0f, 45.0f, {-70, -70, 0, 0}, true, true},   // 25 up-left
    {315.0f, 135.0f, {0, -70, 70, 0}, true, true},    // 26 up-right
    {135.0f, 315.0f, {-70, 0, 0, 70}, true, true},    // 27 down-left
    {45.0f, 225.0f, {0, 0, 70, 70}, true, true},      // 28 down-right
};

void fighterJDash(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    c.controlCall(p.stateFrames <= 10 ? Context::EarlyDash : Context::RecordOnlyLate);
    if (p.stateFrames == 1) c.sound(Sound::Dash);
    p.stateFrames += 1;
    const int32_t f = p.stateFrames;
    if (f >= 14) {
        p.actionState = Action::Landing;
        p.stateFrames = 0;
        return;
    }
    if (f < 10) c.hitTest();
    c.trail(10, 1);

    if (!isDash(p.actionState)) return; // the control call or a hit ended the dash
    const DashDirection& dir = kDashDirections[p.actionState - Action::DashLeft];
    if (f <= 10) p.catchBox = c.boxAround(dir.box);
    if (f == 2) {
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
    tryCatch(c, c.fighter.catches.dash);
}
