// Fighter J as the shared machine kit reads it: its boxes, catches, throw
// frames, voices, the step of every state and what its CPU copy reads. Each
// field reads against fighter J's design.
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/shared_steps.h"

namespace {

using F = ThrowFrameStep;

// The throw frames: the sound window and frames, the double-pace count (it
// runs while the counter is below the design's limit, so its last frame is
// one less), the order of the frame's middle, release, follow-through hold
// and end. The curves and the jump throw read their commands after the sound
// step.
constexpr ThrowFrame kThrowFrames[] = {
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

constexpr StepRange kStepRows[] = {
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
    {Action::SetWinnerPose, Action::MatchWinnerPose, poseStep},
};

constexpr StepTable kSteps = buildStepTable(kStepRows, kThrowFrames);

// The catch variants of the stand, walk, jump, dash and crashed dash.
constexpr CatchVariant kStandCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.5f, .burst = CatchBurst::Ground, .dotSpeedMod = 10, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 0.8f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
constexpr CatchVariant kWalkCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.4f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 1.2f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
constexpr CatchVariant kAirCatch{
    .tolerance = 20.0f, .gaugeFactor = 0.5f, .burst = CatchBurst::Air, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::AirHeld, .discToHand = false, .emptyDiscBox = true, .hitStop = 3,
    .outcome = CatchOutcome::AirHold, .push = 0.15f, .pushZ = 0.05f, .backwardSlowdown = 0.0f};
constexpr CatchVariant kDashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.2f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = true,
    .heldPhase = Disc::Held, .discToHand = false, .emptyDiscBox = true, .hitStop = 3,
    .outcome = CatchOutcome::DashSlide, .push = 1.5f, .pushZ = 0.0f, .backwardSlowdown = 0.7f,
    // By dash 21..28: only the straight sideways dashes slide sideways; every
    // diagonal slides up or down with its vertical part.
    .slides = {Action::DashSlideLeft, Action::DashSlideRight, Action::DashSlideUp, Action::DashSlideDown,
               Action::DashSlideUp, Action::DashSlideUp, Action::DashSlideDown, Action::DashSlideDown}};
// A crashed dash takes the disc without gain or burst and leaves its box.
constexpr CatchVariant kCrashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.0f, .burst = CatchBurst::None, .dotSpeedMod = 0, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = false, .hitStop = 2, .outcome = CatchOutcome::Slide,
    .push = 1.5f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};

// The CPU copy reads its plan as the right-side copy's held keys (left is
// toward the opponent there).
constexpr PlanStickRow kCpuStick[] = {
    {Action::Lob, Action::Lob, PlanStick::LobGrid},
    {Action::JumpLob, Action::JumpLob, PlanStick::LobGrid},
    {Action::Throw, Action::Throw, PlanStick::PlainThrow},
    {Action::HighLob, Action::HighLob, PlanStick::UpDown},
    {Action::JumpThrow, Action::JumpThrow, PlanStick::UpDown},
    {ActionJ::AirReturn, ActionJ::AirReturn, PlanStick::UpDown},
    {ActionJ::TripleThrow, ActionJ::TripleThrow, PlanStick::UpDown},
};

// The state changes by time after which the CPU copy does not steer in that frame.
constexpr StateChange kNoSteeringAfter[] = {
    {Action::DashLeft, Action::DashDownRight, Action::Landing},
    {ActionJ::GroundSuper, ActionJ::GroundSuper, Action::Landing},
    {ActionJ::SuperCharge, ActionJ::SuperCharge, ActionJ::SuperSmash},
    {ActionJ::SuperSmash, ActionJ::SuperSmash, Action::Landing},
    {ActionJ::SuperCatch, ActionJ::SuperCatch, ActionJ::SuperCharge},
    {ActionJ::AirSuper, ActionJ::AirSuperFollow, Action::JumpStraight},
    {Action::SetWinnerPose, Action::MatchWinnerPose, Action::Landing},
};

} // namespace

constexpr FighterDescription kFighterJ{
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
                .stand = kStandCatch,
                .walk = kWalkCatch,
                .air = kAirCatch,
                .dash = kDashCatch,
                .crash = kCrashCatch},
    .burst = {.handDx = 40.0f, .handDy = -10.0f, .airHandDy = 10.0f, .sparkDx = 10.0f, .sparkDy = -25.0f},
    .mirrorParticles = false,
    .throws = {.readyFactorThird = 1.55f,
               .readyFactorCap = 2.2f,
               .lateFactor = 1.59f,
               .afterPerfectFactor = 0.0f,
               .perfectVoices = {Sound::VoiceJPerfectThrowA, Sound::VoiceJPerfectThrowB},
               .frames = kThrowFrames,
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
    .steps = &kSteps,
    // The CPU copy passes the human copies' contexts to its control.
    .cpuControl = &MatchWorld::cpuControlJ,
    .cpuContexts = {},
    .cpuStick = kCpuStick,
    .cpuFrameEnd = fighterJCpuSteering,
    .cpuFrameEndSkips = kNoSteeringAfter,
};

void MatchWorld::updateFighterJLeft(int32_t side) { runFighterMachine(*this, kFighterJ, side, MachineCopy::Left); }

void MatchWorld::updateFighterJRight(int32_t side) { runFighterMachine(*this, kFighterJ, side, MachineCopy::Right); }

void MatchWorld::updateFighterJCpu(int32_t side) { runFighterMachine(*this, kFighterJ, side, MachineCopy::Cpu); }
