// Fighter C as the shared machine kit reads it: its boxes, catches, throw
// frames, voices and the step of every state. Each field reads against
// fighter C's design.
#include "fighters/c/fighter_c_states.h"
#include "fighters/c/fighter_c_steps.h"
#include "fighters/machine/cpu_steered_release.h"
#include "fighters/machine/shared_steps.h"

namespace {

using F = ThrowFrameStep;

// The throw frames: the sound window and frames, the double-pace count, the
// order of the frame's middle, release, follow-through hold and end.
constexpr ThrowFrame kThrowFrames[] = {
    {.state = Action::Throw, .soundWindow = 10, .lateSoundFrame = 4, .normalSoundFrame = 2,
     .quickCountLast = 9, .quickCountPace = 10.0f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 11, .holdFrame = 19, .holdLimit = 20.0f, .endFrame = 24,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterCThrow, .perfectSetsFactor = true},
    {.state = Action::HighLob, .soundWindow = 16, .lateSoundFrame = 8, .normalSoundFrame = 5,
     .quickCountLast = 14, .quickCountPace = 18.0f, .order = {F::Release, F::Hold, F::Count}, .stepCount = 3,
     .releaseFrame = 16, .holdFrame = 26, .holdLimit = 17.0f, .endFrame = 36,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterCHighLob, .perfectSetsFactor = true},
    {.state = Action::CurveUp, .soundWindow = 15, .lateSoundFrame = 7, .normalSoundFrame = 2,
     .quickCountLast = 13, .quickCountPace = 17.5f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 15, .holdFrame = 25, .holdLimit = 18.0f, .endFrame = 38,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterCCurve, .perfectSetsFactor = true},
    {.state = Action::CurveDown, .soundWindow = 15, .lateSoundFrame = 7, .normalSoundFrame = 2,
     .quickCountLast = 13, .quickCountPace = 17.5f, .order = {F::Count, F::Release, F::Hold}, .stepCount = 3,
     .releaseFrame = 15, .holdFrame = 24, .holdLimit = 18.0f, .endFrame = 38,
     .next = Action::Stand, .nextFrames = 0, .release = releaseFighterCCurve, .perfectSetsFactor = true},
    // The jump throw keeps a perfect factor and falls on without a hold.
    {.state = Action::JumpThrow, .soundWindow = 10, .lateSoundFrame = 4, .normalSoundFrame = 2,
     .quickCountLast = 9, .quickCountPace = 10.0f, .order = {F::Release, F::Count}, .stepCount = 2,
     .releaseFrame = 11, .holdFrame = 0, .holdLimit = 0.0f, .endFrame = 24,
     .next = Action::Fall, .nextFrames = 0, .release = releaseFighterCJumpThrow, .perfectSetsFactor = false},
};

// Each row gives a first and a last state and the step run for the states from one to the other. A
// range such as WalkLeft..WalkDownRight therefore depends on those states being numbered in a run.
// fighterCAura sits on four rows and catchSlideStep on three, because those steps look up the
// current state to pick their variant. Throw, HighLob, CurveUp, CurveDown and JumpThrow have no
// row here; buildStepTable also receives kThrowFrames, which lists them.
constexpr StepRange kStepRows[] = {
    {Action::Stand, Action::Stand, standStep},
    {Action::WalkLeft, Action::WalkDownRight, walkStep},
    {Action::Fall, Action::Fall, fighterCFall},
    {Action::FallAfterDownJump, Action::FallAfterDownJump, fighterCFall},
    {Action::Landing, Action::Landing, landingStep},
    {Action::JumpStraight, Action::JumpDownRight, fighterCJump},
    {Action::DashLeft, Action::DashDownRight, fighterCDash},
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
    {ActionC::AuraStance, ActionC::AuraHold, fighterCAura},
    {ActionC::AuraThrowStraight, ActionC::AuraThrowDown, fighterCAuraThrow},
    {ActionC::AuraPushBack, ActionC::AuraHoldRebound, fighterCAura},
    {ActionC::AirAuraStance, ActionC::AirAuraHold, fighterCAura},
    {ActionC::AirAuraDive, ActionC::AirAuraDive, fighterCAirAuraDive},
    {ActionC::AirAuraPushBack, ActionC::AirAuraPushBack, fighterCAura},
    {ActionC::AirThrowSpecial, ActionC::AirThrowSpecial, fighterCAirThrowSpecial},
    {ActionC::SteeredThrow, ActionC::SteeredThrow, fighterCSteeredThrow},
    {ActionC::SuperThrow, ActionC::SuperThrow, fighterCSuperThrow},
    {ActionC::SuperWatch, ActionC::SuperWatch, fighterCSuperWatch},
    {ActionC::SuperRelaunch, ActionC::SuperRelaunch, fighterCSuperRelaunch},
    // 143 and 144 are no states of fighter C's.
    {ActionC::SuperRelaunchUp, ActionC::SuperRelaunchDown, fighterCSuperRelaunch},
    {ActionC::SuperCharge, ActionC::SuperCharge, fighterCSuperCharge},
    {ActionC::SuperStop, ActionC::SuperStop, fighterCSuperStop},
    {ActionC::AirSuperLob, ActionC::AirSuperLob, fighterCAirSuperLob},
    {ActionC::AirSuperHover, ActionC::AirSuperHover, fighterCAirSuperHover},
    {ActionC::AirSuperDrop, ActionC::AirSuperDrop, fighterCAirSuperDrop},
    {Action::SetWinnerPose, Action::MatchWinnerPose, poseStep},
};

// Being constexpr, the table is built while compiling, joining the step rows and the throw frames
// into one value before any match runs. kFighterC then points at it through .steps.
constexpr StepTable kSteps = buildStepTable(kStepRows, kThrowFrames);

// The catch variants of the stand, walk, jump, dash and crashed dash.
constexpr CatchVariant kStandCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.5f, .burst = CatchBurst::Ground, .dotSpeedMod = 10, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 1.1f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
// The walk catch differs from the stand catch only in a gauge factor of 0.4 instead of 0.5, a dot
// speed bound of 20 instead of 10, and a push of 1.6 instead of 1.1. A walking catch therefore
// gains less and slides faster: with a knock of (10, 0, 16), so n = 8, the slide's x speed is 10 x
// 1.6 / 8 = 2.0 rather than 1.375.
constexpr CatchVariant kWalkCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.4f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 1.6f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};
// The air catch uses a tighter height tolerance of 20, leaves the disc at its own height and holds
// it in the AirHeld phase. Its push of 0.1 and pushZ of 0.2 are the same fractions of the
// knock-back that performCatch adds to the fighter's flight. Example: a knock z of 16 lifts vz by
// 3.2.
constexpr CatchVariant kAirCatch{
    .tolerance = 20.0f, .gaugeFactor = 0.5f, .burst = CatchBurst::Air, .dotSpeedMod = 20, .dotFullCircle = false,
    .heldPhase = Disc::AirHeld, .discToHand = false, .emptyDiscBox = true, .hitStop = 3,
    .outcome = CatchOutcome::AirHold, .push = 0.1f, .pushZ = 0.2f, .backwardSlowdown = 0.0f};
constexpr CatchVariant kDashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.3f, .burst = CatchBurst::Ground, .dotSpeedMod = 20, .dotFullCircle = true,
    .heldPhase = Disc::Held, .discToHand = false, .emptyDiscBox = true, .hitStop = 3,
    .outcome = CatchOutcome::DashSlide, .push = 2.0f, .pushZ = 0.0f, .backwardSlowdown = 0.6f,
    // By dash 21..28: every leftward dash slides left, the up-right one up,
    // the down-right one down.
    .slides = {Action::DashSlideLeft, Action::DashSlideRight, Action::DashSlideUp, Action::DashSlideDown,
               Action::DashSlideLeft, Action::DashSlideUp, Action::DashSlideLeft, Action::DashSlideDown}};
// A crashed dash takes the disc without gain or burst and leaves its box.
constexpr CatchVariant kCrashCatch{
    .tolerance = 30.0f, .gaugeFactor = 0.0f, .burst = CatchBurst::None, .dotSpeedMod = 0, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = false, .hitStop = 2, .outcome = CatchOutcome::Slide,
    .push = 2.0f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};

// The CPU copy's own contexts: where a player's input is only recorded, the
// special states ask the CPU for a direction or a follow-up.
constexpr CpuContextRow kCpuContexts[] = {
    {Action::DashLeft, Action::DashDownRight, Context::EarlyDashC, Context::EarlyDash},
    {ActionC::AuraStance, ActionC::AuraStance, Context::RecordOnly, CpuContext::DiscDirection},
    {ActionC::AuraStanceRebound, ActionC::AuraStanceRebound, Context::RecordOnly,
     CpuContext::DiscDirection},
    {ActionC::AuraHold, ActionC::AuraHold, Context::RecordOnly, CpuContext::Row},
    {ActionC::AuraHoldRebound, ActionC::AuraHoldRebound, Context::RecordOnly, CpuContext::Row},
    {ActionC::AirAuraStance, ActionC::AirAuraStance, Context::RecordOnly, CpuContext::AirDiscDirection},
    {ActionC::AirAuraHold, ActionC::AirAuraHold, Context::RecordOnly, CpuContext::AirRow},
    {ActionC::SuperWatch, ActionC::SuperWatch, Context::SuperFollowUp, CpuContext::SuperFollowUp},
    {ActionC::AirSuperHover, ActionC::AirSuperHover, Context::RecordOnly,
     CpuContext::OpponentDirection},
};

// What the plan stands for in the states whose human copies read held keys.
constexpr PlanStickRow kCpuStick[] = {
    {Action::Lob, Action::Lob, PlanStick::LobGrid},
    {Action::Throw, Action::Throw, PlanStick::PlainThrow},
    {Action::HighLob, Action::HighLob, PlanStick::UpDown},
    {Action::JumpThrow, Action::JumpThrow, PlanStick::UpDown},
    {Action::JumpLob, Action::JumpLob, PlanStick::LobGrid},
    {ActionC::AuraStance, ActionC::AuraHoldRebound, PlanStick::Direction},
    {ActionC::AirAuraStance, ActionC::AirAuraHold, PlanStick::Direction},
    {ActionC::AirAuraDive, ActionC::AirAuraDive, PlanStick::UpDownBack},
    {ActionC::AirThrowSpecial, ActionC::AirThrowSpecial, PlanStick::BackForward},
    {ActionC::SteeredThrow, ActionC::SteeredThrow, PlanStick::UpDown},
    {ActionC::AirSuperHover, ActionC::AirSuperHover, PlanStick::Direction},
};

} // namespace

// This is the description the shared machine runs fighter C from. Several values repeat constants
// written out in the catch code: holdLengthFactor 0.32 is catchPushFrames' factor, and the burst's
// hand offsets (40, -10, air 10) and spark offsets (10, -25) are the points catchBurst uses, so
// the two places give the same numbers only while they are kept alike. The body block stays empty
// because fighter C's own steps read none of it.
constexpr FighterDescription kFighterC{
    .kind = Fighter::C,
    .drivers = {.machineLeft = &MatchWorld::updateFighterCLeft,
                .machineRight = &MatchWorld::updateFighterCRight,
                .machineCpu = &MatchWorld::updateFighterCCpu,
                .moveLeft = &MatchWorld::moveFighterCLeft,
                .moveRight = &MatchWorld::moveFighterCRight,
                .initCommandsLeft = &MatchWorld::initCommandsCLeft,
                .initCommandsRight = &MatchWorld::initCommandsCRight},
    .readCommandsLeft = &MatchWorld::readCommandsCLeft,
    .readCommandsRight = &MatchWorld::readCommandsCRight,
    .hitBox = {-16, -16, 16, 16},
    .outerBox = {-25, -25, 25, 25},
    // Fighter C's body and throws are its own steps, which read none of these.
    .body = {},
    .catches = {.holdLengthFactor = 0.32f,
                .pushOutMargin = 4.0f,
                .stand = kStandCatch,
                .walk = kWalkCatch,
                .air = kAirCatch,
                .dash = kDashCatch,
                .crash = kCrashCatch},
    .burst = {.handDx = 40.0f, .handDy = -10.0f, .airHandDy = 10.0f, .sparkDx = 10.0f, .sparkDy = -25.0f},
    .mirrorParticles = true,
    .throws = {.readyFactorThird = 1.2f,
               .readyFactorCap = 1.8f,
               .lateFactor = 1.24f,
               .afterPerfectFactor = -0.4f,
               .perfectVoices = {Sound::VoiceCPerfectThrowA, Sound::VoiceCPerfectThrowB},
               .frames = kThrowFrames,
               .shapes = {}},
    .deflect = {.box = {-40, -55, 40, 20},
                .lastBoxFrame = 9,
                .voice = Sound::VoiceCDeflect,
                .rightSilent = false,
                .knockRandomMod = 35,
                .bounceZ = 0.55f,
                .keepZ = 0.3f,
                .keepXY = 0.3f,
                .rightSwapsSlashHeights = true,
                .ringAngleUnmirrored = false},
    .reverse = {.groundHandDx = 30.0f,
                .airHandDx = 40.0f,
                .afterFactor = -0.4f,
                .holdFrame = 19,
                .perfectVoice = false,
                .airFlashUnmirrored = false},
    .movement = {.bodyCatchBox = {-35, -60, 35, 25},
                 .standStopsBody = true,
                 .standCycle = 55,
                 .walkCycle = 25,
                 .landingFrames = 2,
                 .crashedDashFrames = 8},
    .knockdown = {.voice = Sound::VoiceCKnockedDown,
                  .loopFirst = 19,
                  .loopLast = 24,
                  .refusedFrames = 16,
                  .refusedAirNext = Action::Fall,
                  .refusedAirNextFrames = 0},
    .hold = {.ringAngleUnmirrored = false, .dashChargeReadsFirst = false},
    .lob = {.groundHandDx = 0.0f,
            .groundHandDy = 0.0f,
            .groundFlightFrames = 40.0,
            .airHandDx = 30.0f,
            .rise = 11.0f,
            .gravity = 0.6f,
            .drift = 4.0,
            .airDriftAfterLookahead = false,
            .airCountsFirst = false},
    .pose = {.flashFrame = 10,
             .flashAngle = -80.0f,
             .flashDx = 20.0f,
             .winVoices = {Sound::VoiceCMatchWinA, Sound::VoiceCMatchWinB}},
    .steps = &kSteps,
    .cpuControl = &cpuControlC,
    .cpuContexts = kCpuContexts,
    .cpuStick = kCpuStick,
    .cpuFrameEnd = cpuSteeredDiscRelease,
};

// The three drivers differ only in the MachineCopy they pass. All state logic is therefore reached
// through kFighterC and runFighterMachine, with side passed through unchanged.
void MatchWorld::updateFighterCLeft(int32_t side) { runFighterMachine(*this, kFighterC, side, MachineCopy::Left); }

// The same as the left driver, with MachineCopy::Right.
void MatchWorld::updateFighterCRight(int32_t side) { runFighterMachine(*this, kFighterC, side, MachineCopy::Right); }

// The CPU copy runs the same description. Its decisions come from the cpuControl, cpuContexts and
// cpuStick entries of kFighterC, in place of the held keys that the human copies read.
void MatchWorld::updateFighterCCpu(int32_t side) { runFighterMachine(*this, kFighterC, side, MachineCopy::Cpu); }
