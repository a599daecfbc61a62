/*
 * Gathers fighter J's tables at compile time and hands them to one constexpr builder. The shared
 * rows, own rows and throw frames feed buildStepTable. The two CPU-stick lists and the two
 * no-steering lists are each joined by joinRows. fighterJDescription then puts these tables and
 * the catch variants into one aggregate. fighter_j_description.cpp evaluates that function once
 * into a constant and passes it to runFighterMachine for the left, right and CPU copies, so
 * everything here must stay constexpr-evaluable.
 */
#pragma once
// Fighter J's description as a value: its throw frames, the step rows of the
// states that every fighter built on J's machine runs with J's steps, J's own
// rows, its catches and CPU rows, and the whole row. Fighter J's description
// is this row; fighter D's (fighter_d_description.cpp) starts from it and
// changes what fighter D does differently.
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/cpu_steered_release.h"
#include "fighters/machine/shared_steps.h"

namespace fighter_j_rows {

using F = ThrowFrameStep;

// The throw frames: the sound window and frames, the double-pace count (it
// runs while the counter is below the design's limit, so its last frame is
// one less), the order of the frame's middle, release, follow-through hold
// and end. The curves and the jump throw read their commands after the sound
// step.
inline constexpr ThrowFrame throwFrames[] = {
    {.state = Action::Throw, .soundWindow = 10, .lateSoundFrame = 4, .normalSoundFrame = 2,
     .quickCountLast = 9, .quickCountPace = 10.0f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 11, .holdFrame = 15, .holdLimit = 20.0f, .endFrame = 24,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJThrow, .perfectSetsFactor = true,
     .readerAfterSound = false},
    {.state = Action::HighLob, .soundWindow = 16, .lateSoundFrame = 8, .normalSoundFrame = 4,
     .quickCountLast = 14, .quickCountPace = 18.0f, .order = {F::Release, F::Hold, F::Count}, .stepCount = 3,
     .releaseFrame = 16, .holdFrame = 21, .holdLimit = 17.0f, .endFrame = 36,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJHighLob, .perfectSetsFactor = true,
     .readerAfterSound = false},
    {.state = Action::CurveUp, .soundWindow = 15, .lateSoundFrame = 7, .normalSoundFrame = 2,
     .quickCountLast = 13, .quickCountPace = 17.5f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 15, .holdFrame = 25, .holdLimit = 18.0f, .endFrame = 38,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJCurve, .perfectSetsFactor = true,
     .readerAfterSound = true},
    {.state = Action::CurveDown, .soundWindow = 15, .lateSoundFrame = 7, .normalSoundFrame = 2,
     .quickCountLast = 13, .quickCountPace = 17.5f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 15, .holdFrame = 24, .holdLimit = 18.0f, .endFrame = 38,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJCurve, .perfectSetsFactor = true,
     .readerAfterSound = true},
    // The jump throw falls on without a hold.
    {.state = Action::JumpThrow, .soundWindow = 10, .lateSoundFrame = 4, .normalSoundFrame = 2,
     .quickCountLast = 9, .quickCountPace = 10.0f, .order = {F::Release, F::Count}, .stepCount = 2,
     .releaseFrame = 11, .holdFrame = 0, .holdLimit = 0.0f, .endFrame = 24,
     .next = Action::JumpStraight, .nextFrames = 13, .release = releaseFighterJJumpThrow, .perfectSetsFactor = true,
     .readerAfterSound = true},
};

// The common states: the shared kit's steps and fighter J's jump and dash.
inline constexpr StepRange sharedStepRows[] = {
    {Action::Stand, Action::Stand, standStep},
    {Action::WalkLeft, Action::WalkDownRight, walkStep},
    {Action::Landing, Action::Landing, landingStep},
    {Action::JumpStraight, Action::JumpDownRight, fighterJJump},
    {Action::DashLeft, Action::DashDownRight, fighterJDash},
    {Action::CrashGoalLine, Action::CrashBottomWall, crashedDashStep},
    {Action::Lob, Action::Lob, groundLobStep},
    {Action::JumpLob, Action::JumpLob, airLobStep},
    {Action::HeavyDashSlide, Action::HeavySlide, catchSlideStep},
    {Action::Deflect, Action::Deflect, deflectStep},
    {Action::ReadyToThrow, Action::ReadyToThrow, groundHoldStep},
    {Action::CatchSlide, Action::CatchSlide, catchSlideStep},
    {Action::DeflectRecoil, Action::DeflectRecoil, deflectRecoilStep},
    {Action::AirHold, Action::AirHold, airHoldStep},
    {Action::DashSlideRight, Action::DashSlideDown, catchSlideStep},
    {Action::DashCharge, Action::DashCharge, dashChargeStep},
    {Action::KnockedDown, Action::KnockedDown, knockedDownStep},
    {Action::Lying, Action::Lying, lyingStep},
    {Action::ReverseThrow, Action::ReverseThrow, groundReverseStep},
    {Action::AirReverseThrow, Action::AirReverseThrow, airReverseStep},
    {Action::RefusedSpecial, Action::RefusedAirSpecial, refusedStep},
    {Action::SetWinnerPose, Action::MatchWinnerPose, poseStep},
};

// Fighter J's specials and supers.
inline constexpr StepRange ownStepRows[] = {
    {ActionJ::GroundReturn, ActionJ::GroundReturn, fighterJGroundReturn},
    {ActionJ::GroundReturnFollow, ActionJ::GroundReturnFollow, fighterJGroundReturnFollow},
    {ActionJ::AirReturn, ActionJ::AirReturn, fighterJAirReturn},
    {ActionJ::AirReturnFollow, ActionJ::AirReturnFollow, fighterJAirReturnFollow},
    {ActionJ::TripleThrow, ActionJ::TripleThrow, fighterJTripleThrow},
    {ActionJ::GroundSuper, ActionJ::GroundSuper, fighterJGroundSuper},
    {ActionJ::SuperCharge, ActionJ::SuperCharge, fighterJSuperCharge},
    {ActionJ::SuperSmash, ActionJ::SuperSmash, fighterJSuperSmash},
    {ActionJ::SuperCatch, ActionJ::SuperCatch, fighterJSuperCatch},
    {ActionJ::AirSuper, ActionJ::AirSuper, fighterJAirSuper},
    {ActionJ::AirSuperFollow, ActionJ::AirSuperFollow, fighterJAirSuperFollow},
};

// Merges the three sources into the table the machine runs by action state. A row's first and last
// states are both included, as the one-state rows such as {Stand, Stand, standStep} show. So
// WalkLeft..WalkDownRight all run walkStep, and the eight DashLeft..DashDownRight states all run
// fighterJDash. The throw states are not in either row list; they come in through throwFrames. The
// description only points at this table, so a state that should run a different step needs its row
// changed here.
inline constexpr StepTable steps = buildStepTable(sharedStepRows, ownStepRows, throwFrames);

// The catch variants of the stand, walk, jump, dash and crashed dash.
inline constexpr CatchVariant standCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.5f, .burst = CatchBurst::Ground, .dotSpeedMod = 10, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 0.8f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
// Compared with the standing catch, a walking catch gains less gauge (0.4 against 0.5), pushes
// harder (1.2 against 0.8) and uses a dot speed modulus of 20 instead of 10. Everything else is
// the same, including the three-frame hit stop, the disc going to the hand and the slide outcome.
inline constexpr CatchVariant walkCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.4f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 1.2f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
// This has the tightest tolerance, 20, and is the only variant that holds the disc as AirHeld and
// ends in AirHold. fighterJJump tries it only while the disc's z is below -10. Since J's
// jumpFallFrame is 0, that happens only in the jump's first 20 counted frames; after that the jump
// is hit-tested instead. The disc is not moved to the hand, and the push has a small z part of
// 0.05.
inline constexpr CatchVariant airCatch{
    .tolerance = 20.0f, .gaugeFactor = 0.5f, .burst = CatchBurst::Air, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::AirHeld, .discToHand = false, .emptyDiscBox = true, .hitStop = 3,
    .outcome = CatchOutcome::AirHold, .push = 0.15f, .pushZ = 0.05f, .backwardSlowdown = 0.0f};
// fighterJDash tries this in every frame that reaches the catch. J's lastDeflectFrame is 0 and the
// counted frame is at least 1 by then, so J's dash never takes the deflect branch. This variant
// has the lowest gauge factor, full-circle dots and the only nonzero backward slowdown, 0.7.
// Slides follow the same DashLeft..DashDownRight order as kDashDirections: the seventh entry, the
// down-left dash, slides as DashSlideDown.
inline constexpr CatchVariant dashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.2f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = true,
    .heldPhase = Disc::Held, .discToHand = false, .emptyDiscBox = true, .hitStop = 3,
    .outcome = CatchOutcome::DashSlide, .push = 1.5f, .pushZ = 0.0f, .backwardSlowdown = 0.7f,
    // By dash, DashLeft..DashDownRight: only the straight sideways dashes slide sideways; every
    // diagonal slides up or down with its vertical part.
    .slides = {Action::DashSlideLeft, Action::DashSlideRight, Action::DashSlideUp, Action::DashSlideDown,
               Action::DashSlideUp, Action::DashSlideUp, Action::DashSlideDown, Action::DashSlideDown}};
// A crashed dash takes the disc without gain or burst and leaves its box.
inline constexpr CatchVariant crashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.0f, .burst = CatchBurst::None, .dotSpeedMod = 0, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = false, .hitStop = 2, .outcome = CatchOutcome::Slide,
    .push = 1.5f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};

// The CPU copy reads its plan as the right-side copy's held keys (left is
// toward the opponent there): the throws' rows, then the specials'.
inline constexpr PlanStickRow throwCpuStick[] = {
    {Action::Lob, Action::Lob, PlanStick::LobGrid},
    {Action::JumpLob, Action::JumpLob, PlanStick::LobGrid},
    {Action::Throw, Action::Throw, PlanStick::PlainThrow},
    {Action::HighLob, Action::HighLob, PlanStick::UpDown},
    {Action::JumpThrow, Action::JumpThrow, PlanStick::UpDown},
};
// Of J's own states, only AirReturn and TripleThrow read the plan, and both read it as up or down.
// For AirReturn, those held keys set the lob's heading in airReturnHit: up aims it at -10, down at
// 10, and neither sends it straight at 0.
inline constexpr PlanStickRow ownCpuStick[] = {
    {ActionJ::AirReturn, ActionJ::AirReturn, PlanStick::UpDown},
    {ActionJ::TripleThrow, ActionJ::TripleThrow, PlanStick::UpDown},
};
// joinRows puts the throw rows first and then J's own rows, so the result holds 5 + 2 = 7 rows.
// auto keeps whatever joinRows builds, so adding a row to either list needs no change here.
inline constexpr auto cpuStick = joinRows(throwCpuStick, ownCpuStick);

// The state changes by time after which the CPU copy does not steer in that
// frame: the dash's and the poses' landings, then the supers' own.
inline constexpr StateChange commonNoSteeringAfter[] = {
    {Action::DashLeft, Action::DashDownRight, Action::Landing},
    {Action::SetWinnerPose, Action::MatchWinnerPose, Action::Landing},
};
// Each row is a span of states, first and last included, and the state it changes to by time. J's
// supers form a chain: SuperCatch changes to SuperCharge, SuperCharge to SuperSmash, and
// SuperSmash to Landing. So the CPU copy does not steer in the frame of any of those changes. Both
// air super states end in JumpStraight.
inline constexpr StateChange ownNoSteeringAfter[] = {
    {ActionJ::GroundSuper, ActionJ::GroundSuper, Action::Landing},
    {ActionJ::SuperCharge, ActionJ::SuperCharge, ActionJ::SuperSmash},
    {ActionJ::SuperSmash, ActionJ::SuperSmash, Action::Landing},
    {ActionJ::SuperCatch, ActionJ::SuperCatch, ActionJ::SuperCharge},
    {ActionJ::AirSuper, ActionJ::AirSuperFollow, Action::JumpStraight},
};
// This is given as cpuFrameEndSkips next to cpuSteeredDiscRelease, so a matching change skips that
// frame-end call. Take J's dash, with endFrame 14. In the frame whose count reaches 14, endDash
// changes the dash state to Landing. That change matches the first row, DashLeft..DashDownRight to
// Landing, so the frame-end call is skipped.
inline constexpr auto noSteeringAfter = joinRows(commonNoSteeringAfter, ownNoSteeringAfter);

} // namespace fighter_j_rows

// The function is constexpr so fighter_j_description.cpp can fold it into the constant kFighterJ
// at compile time. It returns by value, so fighter D's description can take a copy and change only
// its own fields. The MatchWorld drivers named in it call runFighterMachine with that same
// constant, so the description and its drivers refer to each other.
constexpr FighterDescription fighterJDescription()
{
    // Designated initializers must follow FighterDescription's member order, so the fields cannot
    // be reordered here. refusedFrames 16 and refusedAirNextFrames 13 are also the counts
    // fighterJRefused uses. With jumpFallFrame 0, the jump never turns airborne. With endShakes
    // false and landingFrames 0, the dash ends in Landing at frame 0 with no shake or ring. The
    // dash is hit-tested while its count is 0..9, which in practice means 1..9, and keeps its
    // catch box through 10.
    return {
        .kind = Fighter::J,
        .drivers = {.machineLeft = &MatchWorld::updateFighterJLeft,
                    .machineRight = &MatchWorld::updateFighterJRight,
                    .machineCpu = &MatchWorld::updateFighterJCpu,
                    .moveLeft = &MatchWorld::moveFighterJLeft,
                    .moveRight = &MatchWorld::moveFighterJRight,
                    .initCommandsLeft = &MatchWorld::initCommandsJLeft,
                    .initCommandsRight = &MatchWorld::initCommandsJRight},
        .readCommandsLeft = &MatchWorld::readCommandsJLeft,
        .readCommandsRight = &MatchWorld::readCommandsJRight,
        .hitBox = {-20, -25, 20, 15},
        .outerBox = {-30, -30, 30, 30},
        .body = {.jumpFallFrame = 0,
                 .dash = {.endFrame = 14,
                          .landingFrames = 0,
                          .endShakes = false,
                          .hitTestFirst = 0,
                          .hitTestLast = 9,
                          .lastCatchBoxFrame = 10,
                          .lastDeflectFrame = 0,
                          .deflectGauge = 0.0f,
                          .rightDeflectGauge = 0.0f,
                          .boxes = {{-80, -40, 0, 40}, {0, -40, 80, 40}, {-40, -80, 40, 0}, {-40, 0, 40, 80},
                                    {-70, -70, 0, 0}, {0, -70, 70, 0}, {-70, 0, 0, 70}, {0, 0, 70, 70}},
                          .rightDownDashDiffers = false,
                          .rightDownBox = {}},
                 .leftLiesWithoutTrail = false},
        .catches = {.holdLengthFactor = 0.28f,
                    .pushOutMargin = 6.0f,
                    .stand = fighter_j_rows::standCatch,
                    .walk = fighter_j_rows::walkCatch,
                    .air = fighter_j_rows::airCatch,
                    .dash = fighter_j_rows::dashCatch,
                    .crash = fighter_j_rows::crashCatch},
        .burst = {.handDx = 40.0f, .handDy = -10.0f, .airHandDy = 10.0f, .sparkDx = 10.0f, .sparkDy = -25.0f},
        .mirrorParticles = false,
        .throws = {.readyFactorThird = 1.55f,
                   .readyFactorCap = 2.2f,
                   .lateFactor = 1.59f,
                   .afterPerfectFactor = 0.0f,
                   .perfectVoices = {Sound::VoiceJPerfectThrowA, Sound::VoiceJPerfectThrowB},
                   .frames = fighter_j_rows::throwFrames,
                   .shapes = {.throwHandDx = 45.0f,
                              .straight = {0.0f, 20.0f, 4.0f},
                              .forwardUp = {-30.0f, 18.0f, 4.2f},
                              .forwardDown = {30.0f, 18.0f, 4.2f},
                              .up = {-55.0f, 18.0f, 4.2f},
                              .down = {55.0f, 18.0f, 4.2f},
                              .throwKnockZ = 10.0f,
                              .highLobHandDx = 50.0f,
                              .highLobHandDy = -10.0f,
                              .highLobAngle = 15.0f,
                              .highLobTimeSlope = 14.0f,
                              .highLobTimeBase = 23.0f,
                              .highLobDistance = 300.0f,
                              .highLobVzBase = 10.0f,
                              .highLobVzSlope = 4.0f,
                              .highLobKnock = 2.5f,
                              .highLobKnockZ = 13.0f,
                              .curveUpDx = 60.0f,
                              .curveUpDy = -30.0f,
                              .curveDownDx = 30.0f,
                              .curveDownDy = 30.0f,
                              .curveHeadingBase = 0.0f,
                              .curveHeadingSlope = 20.0f,
                              .curveTurnA = 2.5f,
                              .curveTurnB = 0.6f,
                              .curveSpeed = 17.0f,
                              .curveKnockSpeed = 2.0f,
                              .curveKnockZ = 10.0f,
                              .jumpThrowAngle = 18.0f,
                              .jumpThrowSpeed = 16.0f,
                              .jumpThrowVz = 9.0f,
                              .jumpThrowKnock = 2.5f,
                              .jumpThrowKnockZ = 7.0f,
                              .rightKeepsFlourishFlashes = true}},
        .deflect = {.box = {-45, -50, 45, 40},
                    .lastBoxFrame = 8,
                    .voice = Sound::VoiceJDeflect,
                    .rightSilent = false,
                    .knockRandomMod = 20,
                    .bounceZ = 0.5f,
                    .keepZ = 0.6f,
                    .keepXY = 0.6f,
                    .rightSwapsSlashHeights = false,
                    .ringAngleUnmirrored = true},
        .reverse = {.groundHandDx = 45.0f,
                    .airHandDx = 80.0f,
                    .afterFactor = 0.0f,
                    .holdFrame = 15,
                    .perfectVoice = true,
                    .airFlashUnmirrored = true},
        .movement = {.bodyCatchBox = {-40, -50, 40, 37},
                     .standStopsBody = false,
                     .standCycle = 32,
                     .walkCycle = 40,
                     .landingFrames = 4,
                     .crashedDashFrames = 8},
        .knockdown = {.voice = Sound::VoiceJKnockedDown,
                      .loopFirst = 0,
                      .loopLast = 0,
                      .refusedFrames = 16,
                      // In the air the fall goes on as a jump past its catching frames.
                      .refusedAirNext = Action::JumpStraight,
                      .refusedAirNextFrames = 13},
        .hold = {.ringAngleUnmirrored = true, .dashChargeReadsFirst = true},
        .lob = {.groundHandDx = 10.0f,
                .groundHandDy = -10.0f,
                .groundFlightFrames = 55.0,
                .airHandDx = 40.0f,
                .rise = 9.0f,
                .gravity = 4.0f / 11.0f,
                .drift = 2.5,
                .airDriftAfterLookahead = true,
                .airCountsFirst = false},
        .pose = {.flashFrame = 9,
                 .flashAngle = -70.0f,
                 .flashDx = 5.0f,
                 .winVoices = {Sound::VoiceJMatchWinA, Sound::VoiceJMatchWinB}},
        .steps = &fighter_j_rows::steps,
        // The CPU copy passes the human copies' contexts to its control.
        .cpuControl = &cpuControlJ,
        .cpuContexts = {},
        .cpuStick = fighter_j_rows::cpuStick,
        .cpuFrameEnd = cpuSteeredDiscRelease,
        .cpuFrameEndSkips = fighter_j_rows::noSteeringAfter,
    };
}
