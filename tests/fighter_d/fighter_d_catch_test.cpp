// Fighter D's frame and catches against fighter J's: the hit and catch boxes'
// edges, the gauge each catch pays, the hold lengths of the ground and dash
// catches, the wrap of a long hold, and the states that run nothing.
#include "fighter_d_fixture.h"
#include "fighters/j/fighter_j_steps.h"

namespace {

// A disc moving (-6, 4) with a box from `left` to left + 20 around y.
void discBoxFrom(MatchWorld& w, int left, float y, float z)
{
    DiscState& d = w.disc;
    d.x = static_cast<float>(left + 10);
    d.y = y;
    d.z = z;
    d.phase = 1;
    d.vx = -6.0f;
    d.vy = 4.0f;
    const int iy = static_cast<int>(y);
    d.hitBox = CollisionBox{left, iy - 10, left + 20, iy + 10};
}

CollisionBox around(int x, int y, const CollisionBox& o) { return {x + o.left, y + o.top, x + o.right, y + o.bottom}; }

// The hit box reaches 25 in front (strictly), fighter J's 20; the standing
// catch box 45, fighter J's 40.
TEST_F(FighterDWorld, BoxEdgesAgainstFighterJs)
{
    struct Row {
        int offset;
        bool dHit, jHit, dCatches;
    };
    const Row rows[] = {{22, true, false, true}, {25, false, false, true}, {44, false, false, true},
                        {45, false, false, false}};
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(row.offset);
        discBoxFrom(world, 160 + row.offset, 240.0f, -10.0f);
        const CollisionBox discBox = world.disc.hitBox;
        runMachine(0);
        EXPECT_EQ(boxesOverlap(player(0).hitBox, 0.0f, discBox, -10.0f, 30.0f), row.dHit);
        EXPECT_EQ(boxesOverlap(around(160, 240, kFighterJ.hitBox), 0.0f, discBox, -10.0f, 30.0f), row.jHit);
        EXPECT_EQ(player(0).actionState == Action::CatchSlide, row.dCatches);
    }
}

// Each catching state pays (|vx| + |vy|) x its factor into the gauge: 0.6
// standing, 0.5 walking, 0.2 in a dash, nothing in a crashed dash.
TEST_F(FighterDWorld, EachCatchPaysItsGaugeAndEntersItsHold)
{
    struct Row {
        ActionState state;
        int32_t frames;
        int discLeft; // the disc box's left edge from trunc(x)
        float gauge;
    };
    const Row rows[] = {
        {Action::Stand, 0, 20, 6.0f},
        {Action::WalkLeft, 0, 20, 5.0f},
        {Action::DashRight, 4, 40, 2.0f},
        {Action::CrashGoalLine, 0, 5, 0.0f},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(row.state);
        PlayerRecord& p = player(0);
        p.actionState = row.state;
        p.stateFrames = row.frames;
        keys(0).left = row.state == Action::WalkLeft;
        discBoxFrom(world, 160 + row.discLeft, 240.0f, -6.0f);
        world.disc.knockX = 5.0f;
        runMachine(0);
        // Every catch of fighter D slides in the ground catch's state.
        EXPECT_EQ(p.actionState, Action::CatchSlide);
        EXPECT_NEAR(p.powerGauge, row.gauge + 0.01f, 1e-5);
        EXPECT_EQ(takeSounds().front(), Sound::Catch);
    }
}

// Knock-back (12.7, -3.2, 8.9): a hold of trunc(23 x 0.2) = 4 frames; the
// standing step counts once more and pushes with half the knock-back, the
// dash catch starts at the length itself and pushes with all of it.
TEST_F(FighterDWorld, TheGroundAndDashCatchesHoldByTheKnockBack)
{
    struct Row {
        ActionState state;
        int32_t frames;
        int discLeft;
        int32_t counter;
        float push;
        bool heavy;
    };
    const Row rows[] = {
        {Action::Stand, 0, 20, 5, 0.5f, false},
        {Action::DashRight, 6, 40, 4, 1.0f, false},
        {Action::DashRight, 6, 40, 4, 1.0f, true},
    };
    for (const Row& row : rows) {
        SetUp();
        SCOPED_TRACE(::testing::Message() << row.state << (row.heavy ? " heavy" : ""));
        PlayerRecord& p = player(0);
        p.actionState = row.state;
        p.stateFrames = row.frames;
        discBoxFrom(world, 160 + row.discLeft, 240.0f, -10.0f);
        world.disc.knockX = 12.7f;
        world.disc.knockY = -3.2f;
        world.disc.knockZ = 8.9f;
        world.disc.events[DiscEvent::HeavyCatch] = row.heavy;
        runMachine(0);
        EXPECT_EQ(p.actionState, row.heavy ? Action::HeavySlide : Action::CatchSlide);
        EXPECT_EQ(p.stateFrames, row.counter);
        EXPECT_FLOAT_EQ(p.vx, static_cast<float>(12.7f * static_cast<double>(row.push) / 4));
        EXPECT_FLOAT_EQ(p.vy, static_cast<float>(-3.2f * static_cast<double>(row.push) / 4));
        EXPECT_FLOAT_EQ(p.vz, static_cast<float>(8.9f * static_cast<double>(row.push) / 4));
        EXPECT_EQ(world.disc.z, -10.0f);
    }
}

// The standing step wraps its counter at 50: a knock-back summing to 245
// holds 49 frames, counted to 50 and so back to 0; 244 holds 48.
TEST_F(FighterDWorld, ALongHoldWrapsAtFifty)
{
    for (const auto& [sum, counter] : {std::pair{244, 49}, {245, 0}}) {
        SetUp();
        SCOPED_TRACE(sum);
        discBoxFrom(world, 180, 240.0f, -10.0f);
        world.disc.knockX = static_cast<float>(sum);
        runMachine(0);
        EXPECT_EQ(player(0).actionState, Action::CatchSlide);
        EXPECT_EQ(player(0).stateFrames, counter);
    }
}

// States without a step rewrite the boxes, leave the catch box empty and
// raise the gauge; nothing else happens.
TEST_F(FighterDWorld, StatesWithoutAStepRunOnlyTheFrameEntry)
{
    for (const ActionState state : {29, 44, 119, 300, -1}) {
        SetUp();
        SCOPED_TRACE(state);
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = 7;
        p.catchBox = CollisionBox{1, 2, 3, 4};
        runMachine(0);
        EXPECT_EQ(p.actionState, state);
        EXPECT_EQ(p.stateFrames, 7);
        EXPECT_EQ(p.catchBox.right, 0);
        EXPECT_EQ(p.hitBox.left, 160 - 25);
        EXPECT_EQ(p.outerBox.bottom, 240 + 35);
        EXPECT_NEAR(p.powerGauge, 0.01f, 1e-6);
    }
}

} // namespace
