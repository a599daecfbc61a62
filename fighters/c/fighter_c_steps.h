#pragma once
// Fighter C's state steps, one per group of states; its description
// (fighter_c_description.cpp) maps each state number to one of them. They
// are written for the left side in terms of the kit's FighterCopy.
#include "fighters/c/fighter_c_states.h"
#include "fighters/machine/catch_reactions.h"
#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/fighter_description.h"

// Fighter C as the kit reads it.
extern const FighterDescription kFighterC;

void fighterCStand(FighterCopy& c);
void fighterCWalk(FighterCopy& c);
void fighterCFall(FighterCopy& c);
void fighterCLanding(FighterCopy& c);
void fighterCJump(FighterCopy& c);
void fighterCDash(FighterCopy& c);
void fighterCCrashedDash(FighterCopy& c);

void fighterCGroundLob(FighterCopy& c);
void fighterCAirLob(FighterCopy& c);
// The releases of the throw frame's rows (40, 41, 42 and 43, 45).
void releaseFighterCThrow(FighterCopy& c, float factor, bool perfect);
void releaseFighterCHighLob(FighterCopy& c, float factor, bool perfect);
void releaseFighterCCurve(FighterCopy& c, float factor, bool perfect);
void releaseFighterCJumpThrow(FighterCopy& c, float factor, bool perfect);

void fighterCGroundHold(FighterCopy& c);
void fighterCDashCharge(FighterCopy& c);

void fighterCKnockedDown(FighterCopy& c);
void fighterCRefused(FighterCopy& c); // 98 and 99

void fighterCPose(FighterCopy& c); // 200, 201, 202

// The CPU copy's frame end: it lets go of its steered throw by the disc's
// distance from the opponent.
void fighterCCpuReleaseStep(FighterCopy& c);
