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

void fighterCFall(FighterCopy& c);
void fighterCJump(FighterCopy& c);
void fighterCDash(FighterCopy& c);

// The releases of the throw frame's rows (Throw, HighLob, CurveUp and
// CurveDown, JumpThrow).
void releaseFighterCThrow(FighterCopy& c, float factor, bool perfect);
void releaseFighterCHighLob(FighterCopy& c, float factor, bool perfect);
void releaseFighterCCurve(FighterCopy& c, float factor, bool perfect);
void releaseFighterCJumpThrow(FighterCopy& c, float factor, bool perfect);

// The specials; a step without a comment runs the state of its name.

// The ground and air aura stances and holds, their rebounds and push-backs.
void fighterCAura(FighterCopy& c);
// AuraThrowStraight, AuraThrowUp, AuraThrowDown.
void fighterCAuraThrow(FighterCopy& c);
void fighterCAirAuraDive(FighterCopy& c);
void fighterCAirThrowSpecial(FighterCopy& c);
void fighterCSteeredThrow(FighterCopy& c);
void fighterCSuperThrow(FighterCopy& c);
void fighterCSuperWatch(FighterCopy& c);
void fighterCSuperStop(FighterCopy& c);
void fighterCSuperCharge(FighterCopy& c);
// SuperRelaunch, SuperRelaunchUp, SuperRelaunchDown.
void fighterCSuperRelaunch(FighterCopy& c);
void fighterCAirSuperLob(FighterCopy& c);
void fighterCAirSuperHover(FighterCopy& c);
void fighterCAirSuperDrop(FighterCopy& c);
