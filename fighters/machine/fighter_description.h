#pragma once
// One fighter as the shared machine kit reads it: everything in which the
// fighters' machines differ while keeping one shape. Each fighter defines one
// constant FighterDescription with designated initialisers, so every row can
// be read against the fighter's design field by field; the kit's generic code
// (frame entry, dispatch, catch reactions, throw frame) reads only this.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "fighters/control/command_context.h"
#include "fighters/machine/cpu_controls.h"
#include "world/fighter_drivers.h"
#include "world/match_world.h"

class FighterCopy;

// A fighter's command reader for one side, called with the state's context.
using FighterCommandReader = void (MatchWorld::*)(CommandContext context, int32_t side);

// A state step: one per group of states.
using FighterStep = void (*)(FighterCopy&);
// The states first..last share one step.
struct StepRange {
    ActionState first;
    ActionState last;
    FighterStep step;
};
// Every action state 0..202 with its step; null for a state without one.
using StepTable = std::array<FighterStep, kActionStateCount>;

// ---- catches ----

constexpr int kDashDirectionCount = Action::DashDownRight - Action::DashLeft + 1;

enum class CatchBurst { Ground, Air, None };

// What becomes of the fighter after the catch.
enum class CatchOutcome {
    Slide,     // HeavySlide on a heavy catch, else CatchSlide; pushed back by knock x push / n a frame
    AirHold,   // AirHold, taking part of the knock-back into its flight
    DashSlide, // HeavyDashSlide on a heavy catch, else the dash's own DashSlide
};

// One way of catching, named by the catching state's design.
struct CatchVariant {
    float tolerance;      // height tolerance of the box test
    float gaugeFactor;    // (|vx| + |vy|) x this goes to the gauge; 0: no gain, velocity left as it is
    CatchBurst burst;
    int dotSpeedMod;      // the burst's dot speed is rand() % this
    bool dotFullCircle;   // dot angle rand() % 360 instead of rand() % 180 - 90
    DiscPhase heldPhase;  // Disc::Held on the ground, Disc::AirHeld in the air
    bool discToHand;      // disc height set to -10
    bool emptyDiscBox;
    int32_t hitStop;
    CatchOutcome outcome;
    // Slide: the knock-back's multiplier in the slide velocity. AirHold: the
    // share of knockX and knockY added to vx and vy. DashSlide: the share of
    // the knock-back added to the dash velocity.
    float push;
    float pushZ;              // AirHold: the share of knockZ added to vz
    float backwardSlowdown;   // DashSlide: a backward dash's velocity is multiplied by it first
    // DashSlide: the slide each dash (DashLeft..DashDownRight) goes on in
    // (screen directions, the same in every copy); the fighters differ in
    // where the diagonals go.
    std::array<ActionState, kDashDirectionCount> slides = {};
};

struct CatchRules {
    // The push-back lasts trunc(knock sum x this) frames (a 32-bit float,
    // taken into double: with 0.32 a sum of 25 gives 7, not 8).
    float holdLengthFactor;
    // A holding fighter whose outer box passes its goal line by more than
    // this is pushed out (knocked down, the disc given up).
    float pushOutMargin;
    CatchVariant stand, walk, air, dash, crash;
};

// Where the catch burst sits relative to the fighter (x offsets mirrored on
// the right side): the blue ring and the dots at the hand, the sparks above it.
struct CatchBurstPoints {
    float handDx, handDy;   // kind 11, dots and streaks on the ground
    float airHandDy;        // kind 11 in the air
    float sparkDx, sparkDy; // the two kind-8 sparks
};

// ---- deflect ----

struct DeflectRules {
    CollisionBox box;          // offsets from trunc(x), trunc(y), symmetric about x
    int32_t lastBoxFrame;      // the box is out up to this frame; the hit test runs after it
    SoundId voice;             // at frame 2
    bool rightSilent;          // the right copies play no voice
    int knockRandomMod;        // the disc's rebound takes rand() % this hundredths of its knock
    float bounceZ;             // the disc rises by knockZ x this
    float keepZ;               // knockZ is multiplied by this
    float keepXY;              // knockX and knockY are multiplied by this at the end
    // The right copy puts its 160-degree slash at y - 10 and its 200-degree
    // one at y - 20, the heights of the left copy swapped.
    bool rightSwapsSlashHeights;
    // The right copy keeps the left copy's angle 80 for the flash ring.
    bool ringAngleUnmirrored;
};

// ---- reverse throws ----

struct ReverseRules {
    float groundHandDx;        // the disc is put this far in front on the ground
    float airHandDx;           // ... and in the air
    float afterFactor;         // the timing factor the release leaves
    int32_t holdFrame;         // the ground throw's recovery waits here
    bool perfectVoice;         // a perfect-throw voice follows the throw sound
    // The air release's flash sits at the left copy's place on the right
    // side too, turned to 180 - 35.
    bool airFlashUnmirrored;
};

// ---- standing, walking, landing ----

// The values of the shared stand, walk, landing and crashed-dash steps.
// Like every count of the kit's and the fighters' steps, the counts here end
// or wrap their state at or past their value (see fighters/README.md).
struct MovementRules {
    CollisionBox bodyCatchBox;  // standing, walking and early jumping; offsets from trunc(x), trunc(y)
    bool standStopsBody;        // the stand also zeroes vx, vy and vz, not only z
    int32_t standCycle;         // the stand's frame count wraps to 0 here ...
    int32_t walkCycle;          // ... and the walk's here
    int32_t landingFrames;      // the landing turns into the stand after this many frames
    int32_t crashedDashFrames;  // the crashed dash turns into the landing after this many frames
};

// ---- knocked down, refused specials ----

// The values of the shared knocked-down and refused-special steps.
struct KnockdownRules {
    SoundId voice;              // the knocked-down voice at frame 1
    // The knocked-down pictures loop from loopLast + 1 back to loopFirst
    // until the movement step lands the fighter; loopLast 0: no loop.
    int32_t loopFirst, loopLast;
    int32_t refusedFrames;      // a refused special ends after this many frames
    // Where the refused air special goes on, and the count it starts with
    // (the ground one always lands, from 0).
    ActionState refusedAirNext;
    int32_t refusedAirNextFrames;
};

// ---- the ground hold and the dash-charge ----

struct HoldRules {
    bool ringAngleUnmirrored;   // the hold's ring keeps angle 10 on the right side too
    // The dash-charge calls its control before counting the frame (and the
    // CPU copy makes no call), not after.
    bool dashChargeReadsFirst;
};

// ---- lobs ----

// The values of the shared ground and air lob steps (Lob, JumpLob).
struct LobRules {
    float groundHandDx, groundHandDy; // the ground lob lets go here (x mirrored on the right)
    double groundFlightFrames;        // the ground lob's vx covers the way to the target in this many frames
    float airHandDx;                  // the air lob lets go this far in front, at the fighter's height
    float rise;                       // vz at the release
    float gravity;
    double drift;                     // vy is this x upOrDown
    // The air lob sets its drift after the landing lookahead, so the
    // lookahead's landing y still has the disc's earlier vy.
    bool airDriftAfterLookahead;
    // The air lob counts its frame before its hit test (the release frame
    // is the same either way; the frames without a hit test shift by one).
    bool airCountsFirst;
};

// ---- poses ----

// The values of the shared pose step (SetWinnerPose, LoserPose, MatchWinnerPose).
struct PoseRules {
    int32_t flashFrame;     // the set winner's flash shows on this frame
    float flashAngle;       // ... turned this way (mirrored on the right)
    float flashDx;          // ... this far in front, 10 above the feet
    SoundId winVoices[2];   // the match winner's voice at frame 30, by rand() % 2
};

// The shape of each throw's flight: what the throw states' releases (one
// script for every fighter) read. Angles in degrees, toward the bottom wall
// positive; x offsets toward the opponent.
struct PlainThrowShape {
    float angle, speed, knock;
};
struct ThrowShapes {
    // Throw: the straight throw and the four angled ones.
    float throwHandDx;
    PlainThrowShape straight, forwardUp, forwardDown, up, down; // up and down: the angle of the up throw, negated for down
    float throwKnockZ;         // x the factor
    // HighLob: the high lob; flight time T = (f - 1) x timeSlope + timeBase frames
    // covering `distance`, rising at vzBase - (f - 1) x vzSlope.
    float highLobHandDx, highLobHandDy;
    float highLobAngle, highLobTimeSlope, highLobTimeBase, highLobDistance;
    float highLobVzBase, highLobVzSlope, highLobKnock, highLobKnockZ;
    // CurveUp and CurveDown: the curves; CurveUp leaves at headingBase -
    // headingSlope x (f - 1) turning by turnA - f + turnB a frame, CurveDown
    // the same turned the other way.
    float curveUpDx, curveUpDy, curveDownDx, curveDownDy;
    float curveHeadingBase, curveHeadingSlope, curveTurnA, curveTurnB;
    float curveSpeed, curveKnockSpeed, curveKnockZ;
    // JumpThrow: the jump throw.
    float jumpThrowAngle, jumpThrowSpeed, jumpThrowVz, jumpThrowKnock, jumpThrowKnockZ;
    // The right copy keeps the left copy's angle (turned to 150 for the
    // throw up and forward) and place for the perfect flourish's flashes of
    // the throw and the curves, instead of mirroring them.
    bool rightKeepsFlourishFlashes;
};

// ---- the body: standing, walking, landing, jumping, dashing, lying ----

struct DashRules {
    int32_t endFrame;            // the dash ends when its count reaches this
    int32_t landingFrames;       // ... into the landing with this count
    bool endShakes;              // ... shaking the screen, a ring at the feet
    int32_t hitTestFirst;        // the hit test runs while the count is in first..last
    int32_t hitTestLast;
    int32_t lastCatchBoxFrame;   // the catch box is out up to this count
    int32_t lastDeflectFrame;    // up to this count a touch deflects (0: never)
    float deflectGauge;          // the deflect's gauge gain per unit of the disc's speed
    float rightDeflectGauge;     // ... in the right copies
    CollisionBox boxes[8];       // by dash state DashLeft..DashDownRight, screen directions on both sides
    // The right copies' downward dash (DashDown) reaches higher and less far down,
    // and puts out three blasts at its start instead of one.
    bool rightDownDashDiffers;
    CollisionBox rightDownBox;
};

// Jumping and dashing (the body catch box, the stand, walk and landing
// counts are the movement rules', the voices the knock-down and pose rules').
struct BodyRules {
    // 0: the jump lasts until the landing. Else the jump turns at this count
    // into the airborne state that cannot catch (FallAfterDownJump after a
    // backward jump, Fall after any other), counting after its catch test and
    // never hit-tested.
    int32_t jumpFallFrame;
    DashRules dash;
    bool leftLiesWithoutTrail;   // the left copy shows no afterimages lying down (the right copies always do)
};

// ---- throws ----

// The middle of the throw frame: counting the frame, releasing the disc and
// holding the follow-through pose, in the order the row gives.
enum class ThrowFrameStep { Count, Release, Hold };

// The state's own release: writes the throw into the disc and shows the
// perfect release's flourish. `factor` is the timing factor.
using ThrowRelease = void (*)(FighterCopy&, float factor, bool perfect);

// One throw state's frame.
struct ThrowFrame {
    ActionState state;
    int32_t soundWindow;      // last frame in which the throw sound may play
    int32_t lateSoundFrame;   // a late throw's sound plays from this frame
    int32_t normalSoundFrame; // an in-time (not perfect) throw's sound plays from this frame
    int32_t quickCountLast;   // the double-pace count runs up to this frame
    float quickCountPace;     // a late throw counts double from (factor - 1) x this
    ThrowFrameStep order[3];
    int32_t stepCount;        // how many of order[] are used
    int32_t releaseFrame;
    int32_t holdFrame;        // the follow-through waits here; 0: no hold
    float holdLimit;          // ... while the factor x 10 is below this
    int32_t endFrame;         // the state ends at or past this count
    ActionState next;
    int32_t nextFrames;       // the counter the next state starts with
    ThrowRelease release;
    bool perfectSetsFactor;   // a perfect release leaves the factor at the fighter's after-perfect value
    // The command reader runs after the sound step instead of first, so the
    // frame that plays the throw sound records no input.
    bool readerAfterSound = false;
};

struct ThrowRules {
    // The ready states' factor: 1.0 in their first two frames, this in the
    // third, then growing a little each frame up to the cap.
    float readyFactorThird;
    float readyFactorCap;
    float lateFactor;          // a factor above this is late: late sound, no disc trail
    float afterPerfectFactor;  // the factor a perfect release leaves (the hold then lasts longer)
    SoundId perfectVoices[2];  // one of them, by rand() % 2, after a perfect release's sound
    std::span<const ThrowFrame> frames;
    ThrowShapes shapes;
};

// ---- the CPU copy ----

// A state whose CPU copy calls its control with another context than the
// human copies pass to their reader (the CPU asks for a direction or a
// follow-up where a player's input is only recorded).
struct CpuContextRow {
    ActionState first, last;
    CommandContext human;
    CommandContext cpu;
};

// How the CPU copy of a state reads CpuState::plan in place of held keys;
// each stick's codes are named in world/cpu_state.h.
enum class PlanStick {
    LobGrid,       // PlanLobGrid: up or down (the row), forward or back (the column)
    PlainThrow,    // PlanPlainThrow
    UpDown,        // PlanUpDown: up or down
    UpDownBack,    // PlanUpDown: up, down or back
    BackForward,   // PlanBackForward
    Direction,     // PlanDirection: the eight screen directions
    DropPoint,     // PlanDropPoint
};
struct PlanStickRow {
    ActionState first, last;
    PlanStick stick;
};

// A state change by which a step ends its state early: from a state in
// first..last into `to`. The CPU copy's frame end does not run after it.
struct StateChange {
    ActionState first;
    ActionState last;
    ActionState to;
};

// ---- the description ----

struct FighterDescription {
    FighterKind kind;
    FighterDrivers drivers;
    FighterCommandReader readCommandsLeft;
    FighterCommandReader readCommandsRight;
    // Written by the frame entry every frame from trunc(x), trunc(y).
    CollisionBox hitBox;
    CollisionBox outerBox;
    BodyRules body;
    CatchRules catches;
    CatchBurstPoints burst;
    // Whether the right copies mirror the x of their dot and streak
    // particles; when not, they spawn them where the left copy would.
    bool mirrorParticles;
    ThrowRules throws;
    DeflectRules deflect;
    ReverseRules reverse;
    MovementRules movement;
    KnockdownRules knockdown;
    HoldRules hold;
    LobRules lob;
    PoseRules pose;
    const StepTable* steps;
    // The CPU copy: its control, the contexts it passes instead of the human
    // ones, how its states read the plan, and the step it runs after every
    // state (null: none).
    CpuControlStep cpuControl;
    std::span<const CpuContextRow> cpuContexts;
    std::span<const PlanStickRow> cpuStick;
    FighterStep cpuFrameEnd;
    std::span<const StateChange> cpuFrameEndSkips = {};
};

// The throw frame of a state, or null when the state has none.
constexpr const ThrowFrame* findThrowFrame(std::span<const ThrowFrame> frames, ActionState state)
{
    for (const ThrowFrame& t : frames)
        if (t.state == state) return &t;
    return nullptr;
}

void runThrowFrame(FighterCopy& c);

// One frame of a fighter's machine for a side: the frame entry (boxes,
// controls, gauge) and the step of the current state.
void runFighterMachine(MatchWorld& world, const FighterDescription& fighter, int32_t side, MachineCopy copy);

// The dispatch table from the step rows (the rows a fighter shares with the
// fighter it is built on, then its own), the throw states taken from the
// throw frames (so every state the throw frame runs for has its row). A state
// named twice, or out of range, stops the compilation.
constexpr StepTable buildStepTable(std::span<const StepRange> sharedRows, std::span<const StepRange> ownRows,
                                   std::span<const ThrowFrame> throws)
{
    StepTable t{};
    auto put = [&t](ActionState state, FighterStep step) {
        if (state < 0 || state >= kActionStateCount || t[state] != nullptr)
            throw "a state out of range or named twice";
        t[state] = step;
    };
    for (std::span<const StepRange> rows : {sharedRows, ownRows})
        for (const StepRange& r : rows)
            for (ActionState s = r.first; s <= r.last; ++s) put(s, r.step);
    for (const ThrowFrame& f : throws) put(f.state, runThrowFrame);
    return t;
}
// Two row lists as one: the rows a fighter shares with the fighter it is
// built on, then its own.
template <class Row, std::size_t Shared, std::size_t Own>
constexpr std::array<Row, Shared + Own> joinRows(const Row (&shared)[Shared], const Row (&own)[Own])
{
    std::array<Row, Shared + Own> rows{};
    for (std::size_t k = 0; k < Shared; ++k) rows[k] = shared[k];
    for (std::size_t k = 0; k < Own; ++k) rows[Shared + k] = own[k];
    return rows;
}

constexpr StepTable buildStepTable(std::span<const StepRange> rows, std::span<const ThrowFrame> throws)
{
    return buildStepTable(rows, {}, throws);
}
