#pragma once
// What the random soak checks of one side's fighter every frame: the record
// stays in the range the game allows, the fighter stays in its own half of
// the court (past a limit only where a step of the game carries it there for
// a moment, or where a pose holds it after such a step), and it never stays
// stuck in one state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fighters/c/fighter_c_states.h"
#include "world/action_state.h"
#include "world/match_world.h"

namespace soak {

constexpr float kPoseMarkZ = 1.0f;  // a posed match winner or loser is marked by z 1

// The court margin of each fighter: its outer box reaches this far around it.
constexpr float courtMargin(FighterKind kind)
{
    return kind == Fighter::C ? 25.0f : kind == Fighter::J ? 30.0f : 35.0f;
}

// A dash's first moving frame goes 35 x 0.88 = 30.8 pixels, and the box
// test that stops it looks at the frame's start, in whole pixels: starting
// just under 26 pixels inside a limit, a fighter ends up to 6.8 pixels past
// it for a frame, and the next frame's clamp-then-move step can leave it
// still short of the limit once more. Counted in the fighter's own updates:
// a hit-stop between the two holds it where it is for frames more.
constexpr float kDashOvershoot = 35.0f * 0.88f - 25.0f + 1.0f;
constexpr int kMostDashUpdatesPastALimit = 2;

// The states in which a caught or swatted disc pushes the fighter back: the
// catch slides, the recoil of a deflect and fighter C's aura push-backs (its
// own numbers: fighters J and D use 105 and 115 for other specials).
constexpr bool isAuraPushBack(FighterKind kind, ActionState s)
{
    return kind == Fighter::C && (s == ActionC::AuraPushBack || s == ActionC::AirAuraPushBack);
}
constexpr bool isPushBack(FighterKind kind, ActionState s)
{
    return s == Action::HeavyDashSlide || s == Action::HeavySlide || s == Action::CatchSlide ||
           s == Action::DeflectRecoil || isDashSlide(s) || isAuraPushBack(kind, s);
}

// A catch slide or a recoil moves the fighter first and then clamps it with
// the box of the frame's start, so one step from inside the margin carries
// it past a limit by the step less the margin (one pixel more where the box
// edge is truncated toward the line); the next update's clamp sees the box
// over the line and puts it back (or, over the own goal line, knocks it down
// back into the court). The step comes from the knock-back of the caught
// disc, without a bound of its own. Fighter C's aura push-backs clamp before
// they move, so they end every update of the push past the line by their
// velocity less the margin.
constexpr int kMostPushUpdatesPastALimit = 1;

// A pose holds the fighter where it is: the poses neither move a fighter nor
// clamp it. Once a set or the match is decided by the clock, and once the
// match is won, the match flow poses a fighter that stands on the court
// whatever it is doing, so a fighter it poses straight out of a push-back
// stands where the push's last update left it, past the limit by what that
// update allowed, all through its pose and through the landing that ends the
// pose, until the stand after the landing clamps it back. The match flow
// hands a set winner that has won the match a stand to pose it again, which
// holds it likewise until that stand's own update.
constexpr bool isPose(ActionState s) { return s >= Action::SetWinnerPose && s <= Action::MatchWinnerPose; }

// Whether the frame left the fighter unclamped: no update of its own ran, or
// the one that ran was a pose's or a landing's (and the landing did not end
// in this update, handing over to the stand, which clamps).
constexpr bool leftUnclamped(ActionState before, ActionState now, bool ran)
{
    if (!ran || isPose(before)) return true;
    return before == Action::Landing && now != Action::Stand;
}

// No state but the poses lasts this many of the fighter's own updates.
constexpr int kFrozenUpdates = 600;
// Fighter C's air super hovers while its gauge lasts: 100 less the 40 the
// start costs, at 0.1 a frame less the 0.01 every frame gives back.
constexpr int kLongestHoverUpdates = static_cast<int>(60.0 / 0.09) + 1;

struct FighterWatch {
    float x = 0, y = 0;  // where the last frame left the fighter
    ActionState lastState = -1;  // the state the last frame left it in
    int updatesPastALimit = 0;
    // Posed straight out of a push-back and not moved since: the pose, its
    // landing or the stand handed over for the match pose holds it there.
    bool heldByPose = false;
    ActionState state = -1;
    int updatesInState = 0;

    void reset() { *this = FighterWatch{}; }
};

// The frame's checks of one side; `ran` tells whether its machine ran in
// this frame (not during hit-stop nor a freeze of the side).
inline void expectFighterInRange(const MatchWorld& world, int side, bool ran, FighterWatch& watch)
{
    const PlayerRecord& p = world.players[side];
    const CourtBounds& c = world.court;
    SCOPED_TRACE(::testing::Message() << "side " << side << " fighter " << p.fighterKind << " state "
                                      << p.actionState << " count " << p.stateFrames << " at (" << p.x << ", "
                                      << p.y << ", " << p.z << ")");
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    ASSERT_GE(p.actionState, 0);
    ASSERT_LE(p.actionState, Action::MatchWinnerPose);
    // The movement step clamps the gauge; what lands after it in the same
    // frame shows until the side's next one: the right side's hit gives
    // the left side 20, a super disc's wall bounce takes at most 5. The
    // HUD's fraction is always the clamped value.
    ASSERT_GE(p.powerGauge, -5.0f);
    ASSERT_LE(p.powerGauge, 120.0f);
    ASSERT_GE(p.gaugeFraction, 0.0f);
    ASSERT_LE(p.gaugeFraction, 1.0f);
    // Heights are negative above the court.
    if (p.actionState >= Action::SetWinnerPose) {
        ASSERT_TRUE(p.z <= 0.0f || p.z == kPoseMarkZ);
    } else {
        ASSERT_LE(p.z, 0.0f);
    }

    // In its own half, between the walls.
    const float low = side == 0 ? c.left : c.rightHalfMinX;
    const float high = side == 0 ? c.leftHalfMaxX : c.right;
    const float past = std::max({low - p.x, p.x - high, c.top - p.y, p.y - c.bottom});
    const float step = std::max(std::fabs(p.x - watch.x), std::fabs(p.y - watch.y));
    watch.x = p.x;
    watch.y = p.y;
    const ActionState before = watch.lastState;
    watch.lastState = p.actionState;
    // A pose given in this frame to a fighter the last frame left in a
    // push-back. If its update ran, the push moved it once more before the
    // pose: that step is judged as the push-back's; else it has not moved.
    const bool posedOutOfPushBack =
        isPose(p.actionState) && !isPose(before) && isPushBack(p.fighterKind, before);
    watch.heldByPose = (posedOutOfPushBack && (ran || step == 0.0f)) ||
                       (watch.heldByPose && step == 0.0f && leftUnclamped(before, p.actionState, ran));
    if (past <= 0.0f) {
        watch.updatesPastALimit = 0;
        return;
    }
    if (!ran) return;
    ++watch.updatesPastALimit;
    if (watch.heldByPose && !posedOutOfPushBack) return;
    // The state whose update carried the fighter here: the push-back a pose
    // has just replaced, or the fighter's own.
    const ActionState mover = posedOutOfPushBack ? before : p.actionState;
    if (isDash(mover)) {
        ASSERT_LE(past, kDashOvershoot + 0.01f);
        ASSERT_LE(watch.updatesPastALimit, kMostDashUpdatesPastALimit);
    } else {
        ASSERT_TRUE(isPushBack(p.fighterKind, mover)) << past << " past a limit";
        const float margin = courtMargin(p.fighterKind);
        if (isAuraPushBack(p.fighterKind, mover)) {
            ASSERT_LE(past, std::max(std::fabs(p.vx), std::fabs(p.vy)) - margin + 0.01f);
        } else {
            ASSERT_LE(past, step - margin + 1.0f + 0.01f) << "after a step of " << step;
            ASSERT_LE(watch.updatesPastALimit, kMostPushUpdatesPastALimit);
        }
    }
}

// Counted in the fighter's own updates (hit-stop and freezes stop it),
// reported once per stay: the fighter leaves each state within
// kFrozenUpdates updates. The CPU opponent stands still while the disc
// is out of its reach in the other half; a disc can stay there for as long
// as the other side keeps it there, so that wait is no freeze.
inline void expectNotStuck(const MatchWorld& world, int side, bool ran, bool cpuSide, FighterWatch& watch)
{
    const PlayerRecord& p = world.players[side];
    if (p.actionState != watch.state) {
        watch.state = p.actionState;
        watch.updatesInState = 0;
    }
    if (!ran) return;
    ++watch.updatesInState;
    if (p.actionState >= Action::SetWinnerPose) return;
    const bool discInOtherHalf =
        side == 0 ? world.disc.x >= world.court.centreX : world.disc.x <= world.court.centreX;
    if (cpuSide && p.actionState == Action::Stand && discInOtherHalf) {
        watch.updatesInState = 0;
        return;
    }
    const int most = p.fighterKind == Fighter::C && p.actionState == ActionC::AirSuperHover
                         ? std::max(kFrozenUpdates, kLongestHoverUpdates)
                         : kFrozenUpdates;
    EXPECT_NE(watch.updatesInState, most)
        << "side " << side << " fighter " << p.fighterKind << " stuck in state " << p.actionState << " count "
        << p.stateFrames << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
}

}  // namespace soak
