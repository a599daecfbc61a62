// Fighter D as the shared machine kit reads it: fighter J's description
// (fighters/j/fighter_j_description.h) with fighter D's differences. Fighter
// D runs fighter J's steps for the states the two share, with the values
// changed here, and its own steps for the airborne states and its specials;
// every change says what it is.
#include <array>

#include "fighters/d/fighter_d_steps.h"
#include "fighters/j/fighter_j_description.h"

namespace {

// Fighter J's throw frames with fighter D's timing.
constexpr auto kThrowFrames = [] {
    auto frames = std::to_array(fighter_j_rows::throwFrames);
    for (ThrowFrame& f : frames) {
        // Every throw reads its commands first, so the frame that plays the
        // throw sound records its input.
        f.readerAfterSound = false;
        // The throw's follow-through at 18.
        if (f.state == Action::Throw) f.holdFrame = 18;
        // The high lob's in-time sound a frame later.
        if (f.state == Action::HighLob) f.normalSoundFrame = 5;
    }
    return frames;
}();

// Fighter D's own steps: airborne after the jump's catching frames, its
// specials and supers. It never enters HeavyDashSlide or the DashSlides (its
// dash catch slides in HeavySlide and CatchSlide), but has them, running
// fighter J's steps.
constexpr StepRange kOwnStepRows[] = {
    {Action::Fall, Action::Fall, fighterDAirborne},
    {Action::FallAfterDownJump, Action::FallAfterDownJump, fighterDAirborne},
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

constexpr StepTable kSteps = buildStepTable(fighter_j_rows::sharedStepRows, kOwnStepRows, kThrowFrames);

// The CPU copy's specials read the plan as up or down; the ground super's
// strike reads its drop point.
constexpr PlanStickRow kOwnCpuStick[] = {
    {ActionD::SpecialThrow, ActionD::AirSpecialThrow, PlanStick::UpDown},
    {ActionD::MeteorStrike, ActionD::MeteorStrike, PlanStick::DropPoint},
};
constexpr auto kCpuStick = joinRows(fighter_j_rows::throwCpuStick, kOwnCpuStick);

constexpr FighterDescription fighterDDescription()
{
    FighterDescription d = fighterJDescription();
    d.kind = Fighter::D;
    d.drivers = {.machineLeft = &MatchWorld::updateFighterDLeft,
                 .machineRight = &MatchWorld::updateFighterDRight,
                 .machineCpu = &MatchWorld::updateFighterDCpu,
                 .moveLeft = &MatchWorld::moveFighterDLeft,
                 .moveRight = &MatchWorld::moveFighterDRight,
                 .initCommandsLeft = &MatchWorld::initCommandsDLeft,
                 .initCommandsRight = &MatchWorld::initCommandsDRight};
    d.readCommandsLeft = &MatchWorld::readCommandsDLeft;
    d.readCommandsRight = &MatchWorld::readCommandsDRight;

    // A bigger body.
    d.hitBox = {-25, -33, 25, 17};
    d.outerBox = {-35, -35, 35, 35};

    // The jump turns airborne (9) after its 16th frame.
    d.body.jumpFallFrame = 16;
    // A long dash that lands hard into one frame of landing, deflects in its
    // first frames and is open to hits only at its end; its boxes reach less
    // far ahead, and the right copy's down dash has a box of its own.
    d.body.dash = {.endFrame = 16,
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
                   .rightDownBox = {-50, -40, 50, 60}};
    // The left copy lies on the court without afterimages.
    d.body.leftLiesWithoutTrail = true;

    // Catches: shorter push-backs, pushed out further past the goal line;
    // more gauge from a standing, walking or air catch and other pushes.
    d.catches.holdLengthFactor = 0.2f;
    d.catches.pushOutMargin = 8.0f;
    d.catches.stand.gaugeFactor = 0.6f;
    d.catches.stand.push = 0.5f;
    d.catches.walk.gaugeFactor = 0.5f;
    d.catches.walk.push = 0.8f;
    d.catches.air.gaugeFactor = 0.6f;
    d.catches.air.push = 0.2f;
    // The dash catches like fighter J's walk, with its own gain and push, and
    // slides as a ground catch does.
    d.catches.dash = fighter_j_rows::walkCatch;
    d.catches.dash.gaugeFactor = 0.2f;
    d.catches.dash.push = 1.0f;
    d.catches.crash.push = 1.0f;

    // Throw timing: the ready states' factor grows from 2.0 to 3.0 and a
    // throw is late above 2.04; a perfect release leaves the factor at -0.8,
    // so the hold lasts longer.
    d.throws.readyFactorThird = 2.0f;
    d.throws.readyFactorCap = 3.0f;
    d.throws.lateFactor = 2.04f;
    d.throws.afterPerfectFactor = -0.8f;
    d.throws.perfectVoices[0] = Sound::VoiceDPerfectThrowA;
    d.throws.perfectVoices[1] = Sound::VoiceDPerfectThrowB;
    d.throws.frames = kThrowFrames;
    // Throw shapes: released further ahead, faster and flatter; the right
    // copy drops the flourish flashes.
    d.throws.shapes = {.throwHandDx = 90.0f,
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
                       .rightKeepsFlourishFlashes = false};

    // The deflect: a bigger box, D's voice (silent on the right), a smaller
    // random knock that keeps more of the disc's speed, the ring mirrored on
    // the right.
    d.deflect.box = {-55, -60, 55, 40};
    d.deflect.voice = Sound::VoiceDDeflect;
    d.deflect.rightSilent = true;
    d.deflect.knockRandomMod = 10;
    d.deflect.bounceZ = 0.4f;
    d.deflect.keepZ = 0.8f;
    d.deflect.keepXY = 0.8f;
    d.deflect.ringAngleUnmirrored = false;

    // The reverse throw: released further ahead, leaving the factor at -0.8,
    // held until 18, without the perfect voice.
    d.reverse.groundHandDx = 90.0f;
    d.reverse.afterFactor = -0.8f;
    d.reverse.holdFrame = 18;
    d.reverse.perfectVoice = false;

    // Movement: a bigger body catch box and longer standing and walking
    // cycles, a shorter landing.
    d.movement.bodyCatchBox = {-45, -55, 45, 40};
    d.movement.standCycle = 50;
    d.movement.walkCycle = 50;
    d.movement.landingFrames = 3;

    // Voices: knocked down and winning.
    d.knockdown.voice = Sound::VoiceDKnockedDown;
    d.pose.winVoices[0] = Sound::VoiceDMatchWinA;
    d.pose.winVoices[1] = Sound::VoiceDMatchWinB;

    // A low, slow lob held level with the feet, drifting less; the air lob
    // counts its frame before the hit test.
    d.lob.groundHandDy = 0.0f;
    d.lob.groundFlightFrames = 50.0;
    d.lob.rise = 4.0f;
    d.lob.gravity = 0.2f;
    d.lob.drift = 1.5;
    d.lob.airCountsFirst = true;

    d.steps = &kSteps;

    // The CPU copy: D's control and plan rows; only the dash's and the poses'
    // landings skip its steering in that frame.
    d.cpuControl = &cpuControlD;
    d.cpuStick = kCpuStick;
    d.cpuFrameEndSkips = fighter_j_rows::commonNoSteeringAfter;
    return d;
}

} // namespace

constexpr FighterDescription kFighterD = fighterDDescription();

void MatchWorld::updateFighterDLeft(int32_t side) { runFighterMachine(*this, kFighterD, side, MachineCopy::Left); }

void MatchWorld::updateFighterDRight(int32_t side) { runFighterMachine(*this, kFighterD, side, MachineCopy::Right); }

void MatchWorld::updateFighterDCpu(int32_t side) { runFighterMachine(*this, kFighterD, side, MachineCopy::Cpu); }
