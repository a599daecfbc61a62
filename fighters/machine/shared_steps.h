#pragma once
// The state steps every machine fighter runs alike, their differences read
// from the fighter's description: the catch slides, the ready states'
// timing factor and the air hold, the deflect and its recoil, lying on the
// court, the reverse throws, the lobs, standing, walking, landing, the
// crashed dash, the knock-down, the refused specials and the poses.
#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/fighter_description.h"

// HeavyDashSlide, HeavySlide, CatchSlide and the DashSlides: pushed back
// while holding the caught disc; ends in the ready state, or over the own
// goal line in a knock-down or the dash-charge.
void catchSlideStep(FighterCopy& c);

// Whether the fighter's outer box (of the frame entry) lies beyond its own
// goal line by more than the fighter's margin, and the knock-down that then
// puts the held disc on that goal end.
bool pastOwnGoalLine(const FighterCopy& c);
void knockDownPastGoalLine(FighterCopy& c);

// The ready states' timing factor before this frame's count: 1.0, then the
// fighter's third-frame value, then growing by `step` a frame to its cap.
void rampReadyFactor(FighterCopy& c, double step);
// AirHold: ready to throw in the air after an air catch.
void airHoldStep(FighterCopy& c);

// A disc of another fighter's special throw, or its slow rebound, met by a
// deflect or a return: stopped in place as a rebound (true), or left alone.
bool stopDrainingRebound(FighterCopy& c);

// Deflect and DeflectRecoil: the deflect and the recoil after it.
void deflectStep(FighterCopy& c);
void deflectRecoilStep(FighterCopy& c);
// The deflect a dash makes in its first frames: the deflect's rebound
// without its stop of another fighter's special throw.
void dashDeflect(FighterCopy& c);

// Lying: on the court; the movement step gets the fighter up.
void lyingStep(FighterCopy& c);

// ReverseThrow and AirReverseThrow: the ground and air reverse throws of a
// caught special throw.
void groundReverseStep(FighterCopy& c);
void airReverseStep(FighterCopy& c);

// Lob and JumpLob: the ground and air lobs.
void groundLobStep(FighterCopy& c);
void airLobStep(FighterCopy& c);

// The box in which a standing, walking or jumping fighter catches.
void setBodyCatchBox(FighterCopy& c);
// Stand, the walks, Landing and the crashes: standing, walking, landing and
// the crashed dash.
void standStep(FighterCopy& c);
void walkStep(FighterCopy& c);
void landingStep(FighterCopy& c);
void crashedDashStep(FighterCopy& c);

// SetWinnerPose, LoserPose, MatchWinnerPose: the poses between points, sets
// and at the end of a match.
void poseStep(FighterCopy& c);

// KnockedDown, the knocked-down fall, and RefusedSpecial, RefusedAirSpecial:
// the refused specials on the ground and in the air.
void knockedDownStep(FighterCopy& c);
void refusedStep(FighterCopy& c);

// The side's cut-in portrait of a super special starts at its own edge.
void startSuperCutIn(FighterCopy& c);

// ReadyToThrow and DashCharge: ready to throw on the ground, and the
// dash-charge off the own goal line.
void groundHoldStep(FighterCopy& c);
void dashChargeStep(FighterCopy& c);
