#pragma once
// Fighter J's state steps, one per group of states; its description
// (fighter_j_description.h) maps each state number to one of them. They
// are written for the left side in terms of the kit's FighterCopy; a
// right-side or CPU departure is an explicit, commented branch.
#include "fighters/j/fighter_j_states.h"
#include "fighters/machine/catch_reactions.h"
#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/fighter_description.h"

// Fighter J as the kit reads it.
extern const FighterDescription kFighterJ;

// Jumping and dashing.
void fighterJJump(FighterCopy& c);
void fighterJDash(FighterCopy& c);

// The releases of the throw frame's rows (Throw, HighLob, CurveUp and
// CurveDown, JumpThrow).
void releaseFighterJThrow(FighterCopy& c, float factor, bool perfect);
void releaseFighterJHighLob(FighterCopy& c, float factor, bool perfect);
void releaseFighterJCurve(FighterCopy& c, float factor, bool perfect);
void releaseFighterJJumpThrow(FighterCopy& c, float factor, bool perfect);

// The specials (fighter_j_returns.cpp, fighter_j_triple_throw.cpp) and the
// supers (fighter_j_supers.cpp), one step per state, named as the state.
void fighterJGroundReturn(FighterCopy& c);
void fighterJGroundReturnFollow(FighterCopy& c);
void fighterJAirReturn(FighterCopy& c);
void fighterJAirReturnFollow(FighterCopy& c);
void fighterJTripleThrow(FighterCopy& c);
void fighterJGroundSuper(FighterCopy& c);
void fighterJSuperCharge(FighterCopy& c);
void fighterJSuperSmash(FighterCopy& c);
void fighterJSuperCatch(FighterCopy& c);
void fighterJAirSuper(FighterCopy& c);
void fighterJAirSuperFollow(FighterCopy& c);
