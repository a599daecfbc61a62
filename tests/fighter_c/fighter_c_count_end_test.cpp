// A count written past a state's end: the referee and the match flow write
// 10000 into both sides' counts to end the poses, and the jump throw and the
// air throws land with their count kept. Every state that ends by its count
// must then end on its next frame, in every copy, instead of never.
#include "fighter_c_fixture.h"
#include "fighters/c/fighter_c_states.h"
#include "world/action_state.h"

namespace {

enum class Copy { Left, Right, Cpu };

class FighterCCountEnd : public FighterCWorld {
protected:
    int sideOf(Copy copy) const { return copy == Copy::Left ? 0 : 1; }

    void runCopy(Copy copy)
    {
        if (copy == Copy::Cpu)
            runCpuMachine(sideOf(copy));
        else
            runMachine(sideOf(copy));
    }
};

struct CountedState {
    ActionState state;
    ActionState next;    // where a player's copy goes
    DiscPhase disc;      // the disc's phase while the state runs
    bool holdsC = false; // button C held, so that the state would go on but for its count
};

// Fighter C's states that end by their count, each with the state it hands
// over to. The super's steps also watch their disc, which stays in flight
// here, and the aura and the super's charge last while button C is held, so
// that only the count can end them.
constexpr CountedState kCountedStates[] = {
    {Action::Landing, Action::Stand, Disc::OutOfPlay},
    {Action::DashLeft, Action::Landing, Disc::OutOfPlay},
    {Action::DashDownRight, Action::Landing, Disc::OutOfPlay},
    {Action::CrashGoalLine, Action::Landing, Disc::OutOfPlay},
    {Action::CrashBottomWall, Action::Landing, Disc::OutOfPlay},
    {Action::Lob, Action::Stand, Disc::OutOfPlay},
    {Action::Throw, Action::Stand, Disc::OutOfPlay},
    {Action::HighLob, Action::Stand, Disc::OutOfPlay},
    {Action::CurveUp, Action::Stand, Disc::OutOfPlay},
    {Action::CurveDown, Action::Stand, Disc::OutOfPlay},
    {Action::JumpThrow, Action::Fall, Disc::OutOfPlay},
    {Action::JumpLob, Action::JumpStraight, Disc::OutOfPlay},
    {Action::Deflect, Action::Stand, Disc::OutOfPlay},
    {Action::ReadyToThrow, Action::Throw, Disc::OutOfPlay},
    {Action::DashCharge, Action::ReadyToThrow, Disc::OutOfPlay},
    {Action::ReverseThrow, Action::Stand, Disc::OutOfPlay},
    {Action::AirReverseThrow, Action::JumpStraight, Disc::OutOfPlay},
    {Action::RefusedSpecial, Action::Landing, Disc::OutOfPlay},
    {Action::RefusedAirSpecial, Action::Fall, Disc::OutOfPlay},
    {ActionC::AuraThrowStraight, Action::Stand, Disc::OutOfPlay},
    {ActionC::AuraThrowUp, Action::Stand, Disc::OutOfPlay},
    {ActionC::AuraThrowDown, Action::Stand, Disc::OutOfPlay},
    {ActionC::AuraStanceRebound, ActionC::AuraStance, Disc::OutOfPlay, true},
    {ActionC::AuraHoldRebound, ActionC::AuraHold, Disc::OutOfPlay, true},
    {ActionC::AirAuraDive, Action::Fall, Disc::OutOfPlay},
    {ActionC::AirThrowSpecial, Action::Fall, Disc::OutOfPlay},
    {ActionC::SteeredThrow, Action::Stand, Disc::OutOfPlay},
    {ActionC::SuperThrow, ActionC::SuperWatch, Disc::OutOfPlay},
    {ActionC::SuperRelaunch, ActionC::SuperWatch, Disc::SuperThrow},
    {ActionC::SuperRelaunchUp, ActionC::SuperWatch, Disc::SuperThrow},
    {ActionC::SuperRelaunchDown, ActionC::SuperWatch, Disc::SuperThrow},
    {ActionC::SuperCharge, ActionC::SuperRelaunch, Disc::SuperThrow, true},
    {ActionC::SuperStop, ActionC::SuperCharge, Disc::SuperThrow},
    {ActionC::AirSuperLob, ActionC::AirSuperHover, Disc::OutOfPlay},
    {ActionC::AirSuperDrop, Action::Fall, Disc::OutOfPlay},
    {Action::SetWinnerPose, Action::Landing, Disc::OutOfPlay},
    {Action::LoserPose, Action::Landing, Disc::OutOfPlay},
    {Action::MatchWinnerPose, Action::Landing, Disc::OutOfPlay},
};

TEST_F(FighterCCountEnd, EveryCountedStateEndsOnTheFrameAfterItsCountIsWrittenPastItsEnd)
{
    for (const Copy copy : {Copy::Left, Copy::Right, Copy::Cpu}) {
        for (const CountedState& row : kCountedStates) {
            // The end-of-pose mark, and the count a jump throw lands with.
            for (const int32_t count : {kPoseEndFrames, 21}) {
                if (count != kPoseEndFrames && row.state != Action::Landing) continue;
                SetUp();
                SCOPED_TRACE(testing::Message() << "copy " << static_cast<int>(copy) << ", state " << row.state
                                                << ", count " << count);
                PlayerRecord& p = player(sideOf(copy));
                p.actionState = row.state;
                p.stateFrames = count;
                p.z = -40.0f; // the air states stay up: only the machine runs
                p.powerGauge = 50.0f;
                world.disc.phase = row.disc;
                keys(sideOf(copy)).buttons[PadC] = row.holdsC;
                runCopy(copy);
                // The CPU may answer a control call with a state of its own
                // choosing; a player's copy goes on as its state's end says.
                EXPECT_NE(p.actionState, row.state);
                if (copy != Copy::Cpu) {
                    EXPECT_EQ(p.actionState, row.next);
                }
            }
        }
    }
}

// The counts that only wrap a looping picture restart it just the same.
TEST_F(FighterCCountEnd, ALoopingCountWrittenPastItsCycleStartsOver)
{
    struct Loop {
        ActionState state;
        int32_t restart; // the count after the frame that wraps it
    };
    for (const Loop& loop : {Loop{Action::Stand, 0}, Loop{Action::WalkLeft, 0}, Loop{Action::Fall, 0},
                             Loop{Action::KnockedDown, 19}}) {
        SetUp();
        SCOPED_TRACE(loop.state);
        PlayerRecord& p = player(0);
        p.actionState = loop.state;
        p.stateFrames = kPoseEndFrames;
        keys(0).left = loop.state == Action::WalkLeft; // keeps walking
        runMachine(0);
        EXPECT_EQ(p.actionState, loop.state);
        EXPECT_EQ(p.stateFrames, loop.restart);
    }
}

// The jump throw and the air throws that come down after their release land
// with their count kept, well past the landing's two frames: the fighter
// still stands up on the next frame.
TEST_F(FighterCCountEnd, AnAirThrowLandingWithItsCountKeptStandsUpOnTheNextFrame)
{
    const ActionState airThrows[] = {Action::JumpThrow, Action::JumpLob, Action::AirReverseThrow,
                                     ActionC::AirAuraDive, ActionC::AirThrowSpecial};
    for (const ActionState state : airThrows) {
        SetUp();
        SCOPED_TRACE(state);
        PlayerRecord& p = player(0);
        p.actionState = state;
        p.stateFrames = 20;
        p.z = -0.5f; // touches the court in this frame's fall
        world.disc.phase = Disc::OutOfPlay;
        runFighter(0);
        ASSERT_EQ(p.actionState, Action::Landing);
        EXPECT_EQ(p.stateFrames, 21);
        runFighter(0);
        EXPECT_EQ(p.actionState, Action::Stand);
    }
}

} // namespace
