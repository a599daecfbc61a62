// The projectiles and the sweep band, driven by writing their records: the
// motion, the trail, the strike on a fighter, the wall bursts and the limits
// of the hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "shell/game_random.h"
#include "support/first_court.h"
#include "world/action_state.h"
#include "world/match_world.h"

namespace {

// placeFighter's hit box, 480 to 520 across and 260 to 310 down, holds this point, so an object
// launched here overlaps the fighter straight away.
constexpr float kFighterX = 500, kFighterY = 300;

// Each test owns one heap-allocated world. Table-driven tests call fresh() for each case, so no
// case sees another's projectiles, sounds or effects.
struct ProjectileTest : ::testing::Test {
    std::unique_ptr<MatchWorld> w = std::make_unique<MatchWorld>();

    void SetUp() override { fresh(); }
    // A new world for each case of a table.
    void fresh() {
        // Replacing the world leaves any reference into the old one dangling, so each case takes
        // its fighter and projectile references only after calling fresh().
        w = std::make_unique<MatchWorld>();
        // A fixed seed makes any random draws the world makes come out the same on every run.
        setGameRandomState(7);
        layOutFirstCourt(w->court);
        w->clearPools();
        w->timers.discDelayFrames = -1;
    }

    // The fighter of a side standing at (kFighterX, kFighterY), height z.
    PlayerRecord& placeFighter(Side side, float z = 0) {
        // The returned reference points into w->players and holds only until the next fresh().
        PlayerRecord& p = w->players[side];
        p.x = kFighterX;
        p.y = kFighterY;
        p.z = z;
        // The box is written directly and is not derived from x and y, so a test can move the box
        // on its own, as the wall-burst test does.
        p.hitBox = {480, 260, 520, 310};
        return p;
    }
    Projectile& launch(float side, float x, float y, float vx = 0, float vy = 0) {
        // Always slot 0, the one frame() drives. The side is a float, and the cases use values
        // other than 0 and 1.
        Projectile& p = w->projectiles[0];
        p.active = 1;
        p.side = side;
        p.x = x;
        p.y = y;
        p.vx = vx;
        p.vy = vy;
        return p;
    }
    void frame() {
        // The tick runs the hit test before the move, so a projectile freed by a strike is still
        // moved in that same frame.
        w->tickProjectile(0);
        w->moveProjectile(0);
    }
    std::vector<SoundId> sounds() const {
        // The scan stops below kMusicSoundSlot and clears nothing, so the list builds up from the
        // last fresh().
        std::vector<SoundId> ids;
        for (int i = 0; i < kMusicSoundSlot; ++i)
            if (w->soundQueue[i].pending) ids.push_back(w->soundRequestId(i));
        return ids;
    }
    std::vector<EffectSlot> live(EffectKind kind) const {
        std::vector<EffectSlot> slots;
        // Active slots are copied in pool order, and the trail test pairs them with frames in that
        // order.
        for (int i = 0; i < effectPoolSize(kind); ++i)
            if (w->effectPools.pool(kind)[i].active) slots.push_back(w->effectPools.pool(kind)[i]);
        return slots;
    }
    // The blast's green streaks, apart from those of the fighter's burst.
    int liveBlastStreaks() const {
        // Each blast brings ten of these streaks, as the strike and wall-burst tests count.
        return static_cast<int>(std::count_if(std::begin(w->streaks), std::end(w->streaks), [](const StreakParticle& s) {
            return s.active != 0 && s.red == 0.1f && s.green == 0.8f;
        }));
    }
};

// The speed is added before it grows, so the first frame does not move.
TEST_F(ProjectileTest, SpeedsUpTowardItsTargetAndDampsItsDrift) {
    struct Case {
        float side;
        float steps[3];
    };
    // Side 0 speeds toward +x by 0.3 a frame. Side 1 and side -2.5 both speed toward -x by the
    // same amount.
    const Case cases[] = {{0, {0, 0.3f, 0.6f}}, {1, {0, -0.3f, -0.6f}}, {-2.5f, {0, -0.3f, -0.6f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        fresh();
        Projectile& p = launch(c.side, 300, 280, 0, 2);
        // The drift is applied first and then loses 5%: 2, then 2 × 0.95 = 1.9, then 1.9 × 0.95 =
        // 1.805.
        const float driftSteps[3] = {2, 1.9f, 1.805f};
        for (int f = 0; f < 3; ++f) {
            const float x = p.x, y = p.y;
            frame();
            // Positions near 300 keep only about four decimals of a step.
            EXPECT_NEAR(p.x - x, c.steps[f], 1e-4);
            EXPECT_NEAR(p.y - y, driftSteps[f], 1e-4);
        }
        // Three frames from (300, 280) keep it clear of every wall and edge, so it stays live.
        EXPECT_EQ(p.active, 1);
    }
}

TEST_F(ProjectileTest, LeavesATrailMarkFortyPixelsBehindEveryThirdFrame) {
    for (float side : {0.0f, 1.0f}) {
        SCOPED_TRACE(side);
        fresh();
        // Five pixels a frame in the side's direction: +5 for side 0 and -5 for side 1.
        Projectile& p = launch(side, 300, 280, side == 0 ? 5.0f : -5.0f, 0);
        std::vector<int> markFrames;
        std::vector<float> expectedX;
        // counter numbers the frames from 1, and a mark is expected on frames 3, 6 and 9.
        for (int counter = 1; counter <= 9; ++counter) {
            const size_t before = live(EffectDashDust).size();
            const float x = p.x;
            frame();
            // A new mark shows up as growth in the live count. Nothing ages the marks here, so all
            // three still read timer 6 at the end.
            if (live(EffectDashDust).size() > before) {
                markFrames.push_back(counter);
                // The mark sits 40 pixels behind the position from before that frame's move: x −
                // 40 for side 0 and x + 40 for side 1.
                expectedX.push_back(side == 0 ? x - 40 : x + 40);
            }
        }
        EXPECT_EQ(markFrames, (std::vector<int>{3, 6, 9}));
        const std::vector<EffectSlot> marks = live(EffectDashDust);
        ASSERT_EQ(marks.size(), 3u);
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_FLOAT_EQ(marks[i].x, expectedX[i]);
            EXPECT_EQ(marks[i].y, 280);
            EXPECT_EQ(marks[i].timer, 6);
        }
    }
}

// The projectile's strike and the sweep band's, on either fighter, with the
// disc held, held for the serve or in flight.
TEST_F(ProjectileTest, AStrikeKnocksTheTargetDownAndAHeldDiscLoose) {
    struct Case {
        bool sweep;
        float side;
        DiscPhase discPhase;
        std::vector<SoundId> sounds;
        // The projectile knocks in heading steps of 2 at move speed 8 and lifts a held disc by 10.
        // The band uses 5, 12 and 14.
        float headingStep, moveSpeed, discRise;
    };
    const Case cases[] = {
        {false, 0, Disc::Held, {Sound::SpecialImpact, Sound::Blast}, 2, 8, 10},
        {false, 1, Disc::AirHeld, {Sound::SpecialImpact, Sound::Blast}, 2, 8, 10},
        {false, 0, Disc::Straight, {Sound::SpecialImpact, Sound::Blast}, 2, 8, 10},
        {true, 0, Disc::AirHeld, {Sound::SpecialImpact}, 5, 12, 14},
        {true, -1, Disc::Held, {Sound::SpecialImpact}, 5, 12, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.sweep ? "sweep " : "projectile ") << c.side << " " << c.discPhase);
        fresh();
        // Side 0 aims at the right fighter, and sides 1 and -1 aim at the left one.
        const Side target = c.side == 0 ? kRightSide : kLeftSide;
        PlayerRecord& fighter = placeFighter(target);
        // Nonzero speeds and a running state count let the checks below see the strike zero them.
        fighter.vx = fighter.vy = fighter.vz = 3;
        fighter.stateFrames = 12;
        // The other fighter stands on the same spot, so its unchanged Landing state shows that
        // only the target side is struck.
        PlayerRecord& other = placeFighter(1 - target);
        other.actionState = Action::Landing;
        // Hit-stop is already at 2, which shows the strike adds 5 to it instead of overwriting it.
        w->timers.hitStopFrames = 2;
        // The disc fields get distinct values so the checks can tell which ones the strike keeps
        // (y and z) and which it resets (x to the fighter's, timer and vx to zero).
        DiscState& d = w->disc;
        d.x = 100;
        d.y = 250;
        d.z = -30;
        d.vx = 6;
        d.vz = -1;
        d.phase = c.discPhase;
        d.timer = 33;
        if (c.sweep) {
            // The band starts 480 pixels left of the fighter and 30 below, yet it still strikes
            // within this single tick and move and ends there.
            w->sweepObject = SweepObject{.active = 1, .side = c.side, .x = 20, .y = kFighterY + 30};
            w->tickSweepObject();
            w->moveSweepObject();
            EXPECT_EQ(w->sweepObject.active, 0);
        } else {
            // With no speed and sitting on the fighter's point, it hits in the tick of the first
            // frame.
            launch(c.side, kFighterX, kFighterY);
            frame();
            EXPECT_EQ(w->projectiles[0].active, 0);
            ASSERT_EQ(live(EffectProjectileBlast).size(), 1u);
            // A strike's blast has green 0.6, while a wall burst's has 1.0.
            EXPECT_FLOAT_EQ(live(EffectProjectileBlast)[0].green, 0.6f);
        }
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(fighter.actionState, Action::KnockedDown);
        EXPECT_EQ(fighter.stateFrames, 0);
        EXPECT_EQ(fighter.vx, 0);
        EXPECT_EQ(fighter.vz, 0);
        // Knocked away from the middle, by whole steps.
        const float away = target == kLeftSide ? -fighter.heading : fighter.heading;
        EXPECT_GE(away, 0);
        // The cast drops any fraction before the remainder is taken.
        EXPECT_EQ(static_cast<int>(away) % static_cast<int>(c.headingStep), 0);
        EXPECT_EQ(fighter.moveSpeed, c.moveSpeed);
        EXPECT_EQ(other.actionState, Action::Landing);
        EXPECT_EQ(w->timers.hitStopFrames, 2 + 5);

        // Only a disc that is held, or held in the air, is knocked loose. A disc in flight keeps
        // its phase and position.
        const bool held = c.discPhase == Disc::Held || c.discPhase == Disc::AirHeld;
        if (held) {
            EXPECT_EQ(d.phase, Disc::KnockedOffHard);
            EXPECT_EQ(d.timer, 0);
            EXPECT_EQ(d.x, kFighterX);
            EXPECT_EQ(d.y, 250);
            EXPECT_EQ(d.z, -30);
            EXPECT_EQ(d.vx, 0);
            EXPECT_EQ(d.vz, c.discRise);
            // knockX points away from the middle: -4 for the left fighter and +4 for the right.
            EXPECT_EQ(d.knockX, target == kLeftSide ? -4 : 4);
            EXPECT_EQ(d.knockZ, 10);
        } else {
            EXPECT_EQ(d.phase, c.discPhase);
            EXPECT_EQ(d.x, 100);
        }
    }
}

// A fighter in the air is out of reach beyond the tolerance, whatever height
// the object flies at.
TEST_F(ProjectileTest, TheHitTestReachesAFixedHeightAboveTheCourt) {
    struct Case {
        bool sweep;
        float fighterZ;
        bool hit;
    };
    // The projectile reaches a fighter at height -30 but not at -31. The band reaches -40 but not
    // -41.
    const Case cases[] = {{false, -30, true}, {false, -31, false}, {true, -40, true}, {true, -41, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sweep << " " << c.fighterZ);
        fresh();
        PlayerRecord& fighter = placeFighter(kRightSide, c.fighterZ);
        if (c.sweep) {
            w->sweepObject = SweepObject{.active = 1, .side = 0, .x = 320, .y = kFighterY};
            w->tickSweepObject();
        } else {
            // Even 200 up, the projectile still reaches a fighter at -30, so its own height plays
            // no part.
            launch(0, kFighterX, kFighterY).z = -200;
            // The hit test lives in the tick, so no move is needed.
            w->tickProjectile(0);
        }
        EXPECT_EQ(fighter.actionState == Action::KnockedDown, c.hit);
    }
}

TEST_F(ProjectileTest, AProjectileFreedByAStrikeStillMovesAndBurstsOnTheWall) {
    placeFighter(kRightSide);
    // The box is lifted to 130 to 160, so the projectile at y 145 strikes while its move carries
    // it past the top wall.
    w->players[kRightSide].hitBox = {480, 130, 520, 160};
    // The move takes y from 145 to 137, beyond the 140 that the wall test counts as being on the
    // top wall.
    Projectile& p = launch(0, kFighterX, 145, 2, -8);
    frame();
    EXPECT_EQ(p.active, 0);
    EXPECT_FLOAT_EQ(p.x, kFighterX + 2);
    EXPECT_FLOAT_EQ(p.y, 137);
    // First the strike's impact and blast, then the wall's blast.
    EXPECT_EQ(sounds(), (std::vector<SoundId>{Sound::SpecialImpact, Sound::Blast, Sound::Blast}));
    EXPECT_EQ(live(EffectProjectileBlast).size(), 2u);  // the strike's and the wall's
    // Ten streaks for each of the two blasts.
    EXPECT_EQ(liveBlastStreaks(), 20);
}

TEST_F(ProjectileTest, BurstsOnTheWallsAndLeavesPastTheScreenEdges) {
    struct Case {
        float x, y, vx, vy;
        bool bursts, stays;
    };
    // Ending on or past a wall bursts the object and frees it. Passing the left or right edge
    // frees it with no sound or blast.
    const Case cases[] = {
        {300, 145, 0, -5, true, false},    // onto the top wall exactly
        {300, 415, 0, 6, true, false},     // past the bottom wall
        {690, 280, 10, 0, false, false},   // x 700
        {-50, 280, -10, 0, false, false},  // x -60
        {300, 280, 0, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        fresh();
        // Side 1 goes with the case launched leftward from x -50, and side 0 with all the others.
        Projectile& p = launch(c.x < 0 ? 1.0f : 0.0f, c.x, c.y, c.vx, c.vy);
        // Only the move runs, so each position changes once by its given speed: 690 + 10 = 700,
        // -50 − 10 = -60, 145 − 5 = 140.
        w->moveProjectile(0);
        EXPECT_EQ(p.active != 0, c.stays);
        // A burst requests exactly one sound, and leaving past an edge requests none.
        EXPECT_EQ(sounds().size(), c.bursts ? 1u : 0u);
        EXPECT_EQ(liveBlastStreaks(), c.bursts ? 10 : 0);
        const std::vector<EffectSlot> blasts = live(EffectProjectileBlast);
        ASSERT_EQ(blasts.size(), c.bursts ? 1u : 0u);
        if (c.bursts) {
            EXPECT_EQ(blasts[0].green, 1.0f);  // white on a wall
        }
    }
}

// Through the world's own frame: every live projectile is ticked, then moved,
// on frames that are not frozen, and a strike freezes the frames after it.
TEST_F(ProjectileTest, TheWorldFrameAdvancesLiveProjectilesUnlessFrozen) {
    Projectile& p = launch(0, 300, 280);
    // One frame of hit-stop freezes the first update, so counter and vx stay at 0.
    w->timers.hitStopFrames = 1;
    w->update(false);
    EXPECT_EQ(p.counter, 0);
    EXPECT_EQ(p.vx, 0.0f);
    w->update(false);
    // Two live updates: x gains 0 and then 0.3, and vx grows to 0.6, as in the motion test.
    w->update(false);
    EXPECT_EQ(p.counter, 2);
    EXPECT_FLOAT_EQ(p.x, 300.3f);
    EXPECT_FLOAT_EQ(p.vx, 0.6f);

    const PlayerRecord& target = placeFighter(kRightSide);
    Projectile& striker = w->projectiles[1];
    // Fields not named start at zero, so side 0 aims this projectile at the right fighter.
    striker = Projectile{.active = 1, .x = kFighterX, .y = kFighterY, .vx = 4};
    w->update(false);
    EXPECT_EQ(target.actionState, Action::KnockedDown);
    EXPECT_EQ(striker.active, 0);
    EXPECT_FLOAT_EQ(striker.x, kFighterX + 4);  // still moved in the frame of its strike
    // The first projectile still advanced in the strike's update, because the freeze only starts
    // after it.
    EXPECT_EQ(p.counter, 3);
    // The strike raised hit-stop from 0 to 5.
    EXPECT_EQ(w->timers.hitStopFrames, 5);
    w->update(false);
    // The next update is frozen: the projectile does not advance, and hit-stop counts down by one.
    EXPECT_EQ(p.counter, 3);
    EXPECT_EQ(w->timers.hitStopFrames, 4);
}

// Through the world's own frame: a band that meets nobody ends with its 30th
// update.
TEST_F(ProjectileTest, TheSweepBandLivesThirtyUpdates) {
    w->sweepObject = SweepObject{.active = 1, .side = 0, .x = 320, .y = 300};
    for (int update = 1; update <= 29; ++update) w->update(false);
    EXPECT_EQ(w->sweepObject.active, 1);
    EXPECT_EQ(w->sweepObject.counter, 29);
    // The counter climbs by one each update, and the 30th update frees the band.
    w->update(false);
    EXPECT_EQ(w->sweepObject.active, 0);
}

}  // namespace
