// Fighter J's special throws in the disc: the air return's lob, the burning
// smash, the slam's dive and the split into three lobs.
#include "disc_fixture.h"

// Adds to the disc fixture a way to steer the game's random generator, so a test can choose which
// lane the split draws.
class SpecialJDiscTest : public DiscTest {
protected:
    // Puts the generator where its next rand() % 3 is `lane`.
    void nextDrawModThreeIs(int lane) {
        // Tries seeds from 1 upward until one gives the wanted draw. `lane` must be 0, 1 or 2,
        // since no other value of `% 3` can ever match.
        for (uint32_t seed = 1;; ++seed) {
            setGameRandomState(seed);
            if (gameRand() % 3 == lane) {
                // The test draw on the line above used up this seed's first value. The seed is set
                // again so the code under test reads that same value next.
                setGameRandomState(seed);
                return;
            }
        }
    }
};

TEST_F(SpecialJDiscTest, AirReturnLobSlidesAlongTheWallAndRollsOnAtHalfSpeed) {
    // Moving -4 from y 150, the disc would reach 146, which is past the line at 151 (top + 11)
    // that holds it in the first frame.
    throwDisc(Disc::JLob, 200.0f, 150.0f, -10.0f, 6.0f, -4.0f, 2.0f);
    world.disc.gravity = 1.6f;
    discFrame();
    EXPECT_EQ(world.disc.catchable, 1);
    EXPECT_EQ(world.disc.y, 151.0f);  // held at top + 11, no bounce
    EXPECT_EQ(world.disc.vy, -4.0f);
    EXPECT_EQ(pendingSounds(Sound::DiscWall), 0);
    // One frame has already run. The 50-frame cap keeps the loop finite if the lob never lands.
    int frames = 1;
    while (world.disc.phase == Disc::JLob && frames < 50) {
        discFrame();
        ++frames;
    }
    EXPECT_EQ(world.disc.phase, Disc::JLobSliding);
    EXPECT_EQ(world.disc.z, 0.0f);
    // Landing halves the x speed, so 6 becomes 3.
    EXPECT_EQ(world.disc.vx, 3.0f);
    EXPECT_EQ(world.disc.vz, -1.6f);  // the gravity step still runs in the landing frame
    EXPECT_EQ(pendingSounds(Sound::DiscLanding), 1);
    discFrame();
    // Going from 3 to 3.6 is a rise of one fifth in a single sliding frame.
    EXPECT_FLOAT_EQ(world.disc.vx, 3.6f);  // rolls on, faster every frame
}

TEST_F(SpecialJDiscTest, SmashBurnsAndIsHeavyButCannotBeCaught) {
    throwDisc(Disc::JFlaming, 200.0f, 280.0f, -10.0f, 12.0f, 0.0f);
    discFrame();
    EXPECT_EQ(world.disc.catchable, 0);
    EXPECT_EQ(world.disc.events[DiscEvent::HeavyCatch], 1);
    EXPECT_EQ(world.disc.events[DiscEvent::PassThrough], 1);
    EXPECT_EQ(activeDots(), 10);
    // Exactly one smoke puff is active among slots 0 to 79.
    EXPECT_EQ(activeEffects(EffectSmokePuff, 0, 79), 1);
    // One frame at 12 px a frame from x 200 gives 212.
    EXPECT_EQ(world.disc.x, 212.0f);
}

TEST_F(SpecialJDiscTest, DiveTouchesNothingAndSticksWhereItStrikesTheCourt) {
    struct Case { DiscPhase dive, stuck; float vx; };
    for (const Case& k : {Case{Disc::JDiveLeft, Disc::JStuckLeft, 16.0f},
                          Case{Disc::JDiveRight, Disc::JStuckRight, -16.0f}}) {
        SetUp();
        // The disc starts 60 above the court with timer 7, so the number of frames until landing
        // also shows in the timer.
        throwDisc(k.dive, 320.0f, 280.0f, -60.0f, k.vx, 0.0f);
        world.disc.timer = 7;
        PlayerRecord& target = world.players[1];
        target.actionState = Action::Stand;
        int frames = 0;
        while (world.disc.phase == k.dive && frames < 20) {
            discFrame();
            ++frames;
            // OR-ing the four edges gives 0 only when every edge is 0, that is, when the dive has
            // an empty hit box.
            const CollisionBox& b = world.disc.hitBox;
            EXPECT_EQ(b.left | b.top | b.right | b.bottom, 0) << frames;
            // A fighter right where the disc dives is not hit.
            target.x = world.disc.x;
            target.y = world.disc.y;
            target.z = world.disc.z;
            target.hitBox = {static_cast<int32_t>(target.x) - 30, static_cast<int32_t>(target.y) - 30,
                             static_cast<int32_t>(target.x) + 30, static_cast<int32_t>(target.y) + 30};
            // The fighter is moved onto the disc before each check, so a Stand result shows the
            // dive touches no one even at zero distance.
            world.checkDiscHit(1);
            EXPECT_EQ(target.actionState, Action::Stand);
        }
        EXPECT_EQ(world.disc.phase, k.stuck);
        // Speeds of 8 that grow 2% a frame sum to about 59.5 over seven frames and 68.7 over
        // eight, so the 60 px fall ends on the eighth.
        EXPECT_EQ(frames, 8);  // sinks 8, 8.16, 8.32 ... a frame: from 60 up in eight frames
        EXPECT_EQ(world.disc.timer, 7 + 8);  // the slam keeps its timer
        EXPECT_EQ(world.disc.catchable, 0);
        EXPECT_EQ(world.disc.vx, 0.0f);
        EXPECT_EQ(pendingSounds(Sound::SuperDiscJA), 1);
        EXPECT_EQ(activeRubble(), 20);
        EXPECT_EQ(world.screenShake.amplitude, 20);
        // Stuck: hidden, counting, still untouchable.
        discFrame();
        EXPECT_EQ(world.disc.events[DiscEvent::HideShadow], 1);
        // The timer was 15 at landing, and one stuck frame adds one.
        EXPECT_EQ(world.disc.timer, 16);
        EXPECT_EQ(world.disc.phase, k.stuck);
    }
}

TEST_F(SpecialJDiscTest, SplitAtSixtyPutsTheDiscAndTheExtraDiscsInTheThreeLanes) {
    // Lanes: upper top + 30, middle halfway between the walls, lower bottom - 30.
    const float upper = 170.0f, middle = 280.0f, lower = 390.0f;
    // `draw` is the `rand() % 3` the split reads. `disc`, `extra0` and `extra1` are the lanes
    // expected for the main disc and extra discs 0 and 1. `x` and `vx` are where the split starts
    // and how fast it moves.
    struct Case { DiscPhase stuck; int draw; float disc, extra0, extra1; float x, vx; };
    // Draw 1 sends the main disc to the upper lane, 2 to the middle and 0 to the lower, and the
    // extras take the other two lanes. A left stick starts at x 300 moving right and a right stick
    // at 340 moving left, whatever x the disc was thrown at.
    const Case cases[] = {
        {Disc::JStuckLeft, 1, upper, middle, lower, 300.0f, 10.0f},
        {Disc::JStuckLeft, 2, middle, upper, lower, 300.0f, 10.0f},
        {Disc::JStuckLeft, 0, lower, middle, upper, 300.0f, 10.0f},
        {Disc::JStuckRight, 1, upper, middle, lower, 340.0f, -10.0f},
    };
    for (const Case& k : cases) {
        SetUp();
        throwDisc(k.stuck, 150.0f, 250.0f, 0.0f, 0.0f, 0.0f);
        // 58 plus the frame below makes 59, one short of the split at 60.
        world.disc.timer = 58;
        discFrame();
        EXPECT_EQ(world.disc.phase, k.stuck);  // 59: still stuck
        // The generator is seeded only now, so the frame at 59 cannot consume the chosen draw.
        nextDrawModThreeIs(k.draw);
        // Only the 60th update runs, right after seeding, so the split's draw is the one just
        // chosen.
        world.updateDisc();
        const DiscState& d = world.disc;
        EXPECT_EQ(d.phase, Disc::HighLob);
        EXPECT_EQ(d.timer, 0);
        EXPECT_EQ(d.y, k.disc);
        EXPECT_EQ(d.x, k.x);
        EXPECT_EQ(d.vx, k.vx);
        EXPECT_EQ(d.vz, 16.0f);
        EXPECT_EQ(d.gravity, 1.05f);
        const float extraLanes[2] = {k.extra0, k.extra1};
        for (int e = 0; e < 2; ++e) {
            const ExtraDisc& x = world.extraDiscs[e];
            EXPECT_EQ(x.active, 1);
            EXPECT_EQ(x.phase, ExtraDiscPhase::SplitLob);
            EXPECT_EQ(x.y, extraLanes[e]);
            EXPECT_EQ(x.x, k.x);
            EXPECT_EQ(x.vx, k.vx);
            EXPECT_EQ(x.vz, 16.0f);
            EXPECT_EQ(x.z, 0.0f);
        }
        // The split uses only two extra discs, so slot 2 stays idle.
        EXPECT_EQ(world.extraDiscs[2].active, 0);
        EXPECT_EQ(pendingSounds(Sound::SuperDiscJB), 1);
        EXPECT_EQ(world.screenShake.amplitude, 40);
        EXPECT_EQ(world.discTrail.length, 20);
        EXPECT_EQ(activeRubble(), 22);
        // Both sides break the court at the left half's edge.
        for (const RubbleChunk& c : world.rubble) {
            if (c.active) {
                EXPECT_EQ(c.x, 300.0f);
            }
        }
        // There is one impact ring for each of the three lanes.
        EXPECT_EQ(activeEffects(EffectImpactRing, 0, 29), 3);
    }
}

TEST_F(SpecialJDiscTest, FullRubblePoolStillSplits) {
    // Every chunk is taken, so the split finds no free rubble slot.
    for (RubbleChunk& c : world.rubble) c.active = 1;
    throwDisc(Disc::JDiveLeft, 320.0f, 280.0f, -5.0f, 16.0f, 0.0f);
    // The timer is already past 60, so the first stuck frame splits.
    world.disc.timer = 70;  // caught late: splits in the frame after it lands
    discFrame();
    EXPECT_EQ(world.disc.phase, Disc::JStuckLeft);
    discFrame();
    EXPECT_EQ(world.disc.phase, Disc::HighLob);
    EXPECT_EQ(world.extraDiscs[0].phase, ExtraDiscPhase::SplitLob);
    EXPECT_EQ(world.extraDiscs[1].phase, ExtraDiscPhase::SplitLob);
    for (const RubbleChunk& c : world.rubble) EXPECT_EQ(c.x, 0.0f);  // none overwritten
}
