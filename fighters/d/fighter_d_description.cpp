// Fighter D as the shared machine kit reads it. Fighter D is built on
// fighter J's machine: it runs fighter J's steps for the states the two
// share, with its own values here, and its own steps for the airborne states
// and its specials. Each field reads against fighter D's design.
#include "fighters/d/fighter_d_steps.h"
#include "fighters/j/fighter_j_steps.h"
#include "fighters/machine/shared_steps.h"

namespace {

using F = ThrowFrameStep;

// Fighter J's throw frames with fighter D's: the high lob's in-time sound a
// frame later, the throw's follow-through at 18, and every throw reading its
// commands first, so the frame that plays the throw sound records its input.
constexpr ThrowFrame kThrowFrames[] = {
    {.state = Action::Throw, .soundWindow = 10, .lateSoundFrame = 4, .normalSoundFrame = 2,
     .quickCountLast = 9, .quickCountPace = 10.0f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 11, .holdFrame = 18, .holdLimit = 20.0f, .endFrame = 24,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJThrow, .perfectSetsFactor = true,
     .readerAfterSound = false},
    {.state = Action::HighLob, .soundWindow = 16, .lateSoundFrame = 8, .normalSoundFrame = 5,
     .quickCountLast = 14, .quickCountPace = 18.0f, .order = {F::Release, F::Hold, F::Count}, .stepCount = 3,
     .releaseFrame = 16, .holdFrame = 21, .holdLimit = 17.0f, .endFrame = 36,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJHighLob, .perfectSetsFactor = true,
     .readerAfterSound = false},
    {.state = Action::CurveUp, .soundWindow = 15, .lateSoundFrame = 7, .normalSoundFrame = 2,
     .quickCountLast = 13, .quickCountPace = 17.5f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 15, .holdFrame = 25, .holdLimit = 18.0f, .endFrame = 38,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJCurve, .perfectSetsFactor = true,
     .readerAfterSound = false},
    {.state = Action::CurveDown, .soundWindow = 15, .lateSoundFrame = 7, .normalSoundFrame = 2,
     .quickCountLast = 13, .quickCountPace = 17.5f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 15, .holdFrame = 24, .holdLimit = 18.0f, .endFrame = 38,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterJCurve, .perfectSetsFactor = true,
     .readerAfterSound = false},
    // The jump throw falls on without a hold.
    {.state = Action::JumpThrow, .soundWindow = 10, .lateSoundFrame = 4, .normalSoundFrame = 2,
     .quickCountLast = 9, .quickCountPace = 10.0f, .order = {F::Release, F::Count}, .stepCount = 2,
     .releaseFrame = 11, .holdFrame = 0, .holdLimit = 0.0f, .endFrame = 24,
     .next = Action::JumpStraight, .nextFrames = 13, .release = releaseFighterJJumpThrow, .perfectSetsFactor = true,
     .readerAfterSound = false},
};

// Fighter D never enters 48 or 55-58 (its dash catch slides in 49 and 52),
// but has them, running fighter J's scripts. The specials and supers join
// as fighter D's own steps.
constexpr StepRange kStepRows[] = {
    {Action::Stand, Action::Stand, standStep},
    {Action::WalkLeft, Action::WalkDownRight, walkStep},
    {Action::Fall, Action::Fall, fighterDAirborne},
    {Action::Landing, Action::Landing, landingStep},
    {Action::JumpStraight, Action::JumpDownRight, fighterJJump},
    {Action::FallAfterDownJump, Action::FallAfterDownJump, fighterDAirborne},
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
    {ActionD::SpecialThrow, ActionD::SpecialThrow, fighterDSpecialThrow},
    {ActionD::AirSpecialThrow, ActionD::AirSpecialThrow, fighterDAirSpecialThrow},
    {ActionD::Smash, ActionD::Smash, fighterDSmash},
    {ActionD::SmashFollow, ActionD::SmashFollow, fighterDSmashFollow},
    {ActionD::Dive, ActionD::Dive, fighterDDive},
    {ActionD::Shockwave, ActionD::Shockwave, fighterDShockwave},
    {ActionD::ShockwaveFollow, ActionD::ShockwaveFollow, fighterDShockwaveFollow},
    {ActionD::Meteor, ActionD::Meteor, fighterDMeteor},
    {ActionD::MeteorCharge, ActionD::MeteorCharge, fighterDMeteorCharge},
    {ActionD::MeteorStrike, ActionD::MeteorStrike, fighterDMeteorStrike},
    {ActionD::AirSuperThrow, ActionD::AirSuperThrow, fighterDAirSuper},
};

constexpr StepTable kSteps = buildStepTable(kStepRows, kThrowFrames);

// The catch variants of the stand, walk, jump, dash and crashed dash. The
// dash catches like a walk, with its own gain and push, and slides as a
// ground catch does.
constexpr CatchVariant kStandCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.6f, .burst = CatchBurst::Ground, .dotSpeedMod = 10, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 0.5f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
constexpr CatchVariant kWalkCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.5f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 0.8f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
constexpr CatchVariant kAirCatch{
    .tolerance = 20.0f, .gaugeFactor = 0.6f, .burst = CatchBurst::Air, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::AirHeld, .discToHand = false, .emptyDiscBox = true, .hitStop = 3,
    .outcome = CatchOutcome::AirHold, .push = 0.2f, .pushZ = 0.05f, .backwardSlowdown = 0.0f};
constexpr CatchVariant kDashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.2f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 1.0f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
// A crashed dash takes the disc without gain or burst and leaves its box.
constexpr CatchVariant kCrashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.0f, .burst = CatchBurst::None, .dotSpeedMod = 0, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = false, .hitStop = 2, .outcome = CatchOutcome::Slide,
    .push = 1.0f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};

// The CPU copy reads its plan as the right-side copy's held keys (left is
// toward the opponent there); the ground super's strike reads its drop point.
constexpr PlanStickRow kCpuStick[] = {
    {Action::Lob, Action::Lob, PlanStick::LobGrid},
    {Action::JumpLob, Action::JumpLob, PlanStick::LobGrid},
    {Action::Throw, Action::Throw, PlanStick::PlainThrow},
    {Action::HighLob, Action::HighLob, PlanStick::UpDown},
    {Action::JumpThrow, Action::JumpThrow, PlanStick::UpDown},
    {ActionD::SpecialThrow, ActionD::AirSpecialThrow, PlanStick::UpDown},
    {ActionD::MeteorStrike, ActionD::MeteorStrike, PlanStick::DropPoint},
};

// The state changes by time after which the CPU copy does not steer in that frame.
constexpr StateChange kNoSteeringAfter[] = {
    {Action::DashLeft, Action::DashDownRight, Action::Landing},
    {Action::SetWinnerPose, Action::MatchWinnerPose, Action::Landing},
};

} // namespace

constexpr FighterDescription kFighterD{
    .kind = Fighter::D,
    .drivers = {.machineLeft = &MatchWorld::updateFighterDLeft,
                .machineRight = &MatchWorld::updateFighterDRight,
                .machineCpu = &MatchWorld::updateFighterDCpu,
                .moveLeft = &MatchWorld::moveFighterDLeft,
                .moveRight = &MatchWorld::moveFighterDRight,
                .initCommandsLeft = &MatchWorld::initCommandsDLeft,
                .initCommandsRight = &MatchWorld::initCommandsDRight},
    .readCommandsLeft = &MatchWorld::readCommandsDLeft,
    .readCommandsRight = &MatchWorld::readCommandsDRight,
    .hitBox = {-25, -33, 25, 17},
    .outerBox = {-35, -35, 35, 35},
    .body = {.jumpFallFrame = 16,
             // A long dash that lands hard into one frame of landing, deflects
             // in its first frames and is open to hits only at its end.
             .dash = {.endFrame = 16,
                      .landingFrames = 4,
                      .endShakes = true,
                      .hitTestFirst = 13,
                      .hitTestLast = 1000,
                      .lastCatchBoxFrame = 12,
                      .lastDeflectFrame = 3,
                      .deflectGauge = 1.5f,
                      .rightDeflectGauge = 0.2f,
                      .boxes = {{-60, -53, 40, 47}, {-40, -53, 60, 47}, {-50, -70, 50, 30}, {-50, -30, 50, 70},
                                {-80, -80, 20, 20}, {-40, -80, 60, 20}, {-80, -50, 20, 50}, {-40, -50, 60, 50}},
                      .rightDownDashDiffers = true,
                      .rightDownBox = {-50, -40, 50, 60}},
             .leftLiesWithoutTrail = true},
    .catches = {.holdLengthFactor = 0.2f,
                .pushOutMargin = 8.0f,
                .stand = kStandCatch,
                .walk = kWalkCatch,
                .air = kAirCatch,
                .dash = kDashCatch,
                .crash = kCrashCatch},
    .burst = {.handDx = 40.0f, .handDy = -10.0f, .airHandDy = 10.0f, .sparkDx = 10.0f, .sparkDy = -25.0f},
    .mirrorParticles = false,
    .throws = {.readyFactorThird = 2.0f,
               .readyFactorCap = 3.0f,
               .lateFactor = 2.04f,
               .afterPerfectFactor = -0.8f,
               .perfectVoices = {Sound::VoiceDPerfectThrowA, Sound::VoiceDPerfectThrowB},
               .frames = kThrowFrames,
               .shapes = {.throwHandDx = 90.0f,
                          .straight = {0.0f, 24.0f, 4.5f},
                          .forwardUp = {-15.0f, 22.0f, 4.5f},
                          .forwardDown = {15.0f, 22.0f, 4.5f},
                          .up = {-30.0f, 22.0f, 4.5f},
                          .down = {30.0f, 22.0f, 4.5f},
                          .throwKnockZ = 8.0f,
                          .highLobHandDx = 70.0f,
                          .highLobHandDy = 0.0f,
                          .highLobAngle = 20.0f,
                          .highLobTimeSlope = 10.0f,
                          .highLobTimeBase = 20.0f,
                          .highLobDistance = 280.0f,
                          .highLobVzBase = 9.0f,
                          .highLobVzSlope = 3.0f,
                          .highLobKnock = 3.0f,
                          .highLobKnockZ = 14.0f,
                          .curveUpDx = 40.0f,
                          .curveUpDy = -50.0f,
                          .curveDownDx = 40.0f,
                          .curveDownDy = 50.0f,
                          .curveHeadingBase = 45.0f,
                          .curveHeadingSlope = 15.0f,
                          .curveTurnA = 2.0f,
                          .curveTurnB = 0.4f,
                          .curveSpeed = 22.0f,
                          .curveKnockSpeed = 3.5f,
                          .curveKnockZ = 6.0f,
                          .jumpThrowAngle = 15.0f,
                          .jumpThrowSpeed = 21.0f,
                          .jumpThrowVz = 8.5f,
                          .jumpThrowKnock = 3.5f,
                          .jumpThrowKnockZ = 4.0f,
                          .rightKeepsFlourishFlashes = false}},
    .deflect = {.box = {-55, -60, 55, 40},
                .lastBoxFrame = 8,
                .voice = Sound::VoiceDDeflect,
                .rightSilent = true,
                .knockRandomMod = 10,
                .bounceZ = 0.4f,
                .keepZ = 0.8f,
                .keepXY = 0.8f,
                .rightSwapsSlashHeights = false,
                .ringAngleUnmirrored = false},
    .reverse = {.groundHandDx = 90.0f,
                .airHandDx = 80.0f,
                .afterFactor = -0.8f,
                .holdFrame = 18,
                .perfectVoice = false,
                .airFlashUnmirrored = true},
    // A bigger body catch box and longer standing and walking cycles, a
    // shorter landing; the crashed dash is fighter J's.
    .movement = {.bodyCatchBox = {-45, -55, 45, 40},
                 .standStopsBody = false,
                 .standCycle = 50,
                 .walkCycle = 50,
                 .landingFrames = 3,
                 .crashedDashFrames = 8},
    // Fighter J's knock-down and refused specials with fighter D's voice.
    .knockdown = {.voice = Sound::VoiceDKnockedDown,
                  .loopFirst = 0,
                  .loopLast = 0,
                  .refusedFrames = 16,
                  .refusedAirNext = Action::JumpStraight,
                  .refusedAirNextFrames = 13},
    .hold = {.ringAngleUnmirrored = true, .dashChargeReadsFirst = true},
    // A low, slow lob held level with the feet, drifting less; the air lob
    // counts its frame before the hit test.
    .lob = {.groundHandDx = 10.0f,
            .groundHandDy = 0.0f,
            .groundFlightFrames = 50.0,
            .airHandDx = 40.0f,
            .rise = 4.0f,
            .gravity = 0.2f,
            .drift = 1.5,
            .airDriftAfterLookahead = true,
            .airCountsFirst = true},
    .pose = {.flashFrame = 9,
             .flashAngle = -70.0f,
             .flashDx = 5.0f,
             .winVoices = {Sound::VoiceDMatchWinA, Sound::VoiceDMatchWinB}},
    .steps = &kSteps,
    .cpuControl = &MatchWorld::cpuControlD,
    .cpuContexts = {},
    .cpuStick = kCpuStick,
    .cpuFrameEnd = fighterJCpuSteering,
    .cpuFrameEndSkips = kNoSteeringAfter,
};

void MatchWorld::updateFighterDLeft(int32_t side) { runFighterMachine(*this, kFighterD, side, MachineCopy::Left); }

void MatchWorld::updateFighterDRight(int32_t side) { runFighterMachine(*this, kFighterD, side, MachineCopy::Right); }

void MatchWorld::updateFighterDCpu(int32_t side) { runFighterMachine(*this, kFighterD, side, MachineCopy::Cpu); }
