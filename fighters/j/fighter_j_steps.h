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

// The releases of the throw frame's rows (40, 41, 42 and 43, 45).
void releaseFighterJThrow(FighterCopy& c, float factor, bool perfect);
void releaseFighterJHighLob(FighterCopy& c, float factor, bool perfect);
void releaseFighterJCurve(FighterCopy& c, float factor, bool perfect);
void releaseFighterJJumpThrow(FighterCopy& c, float factor, bool perfect);

// The specials (fighter_j_returns.cpp, fighter_j_triple_throw.cpp) and the
// supers (fighter_j_supers.cpp), one step per state.
void fighterJGroundReturn(FighterCopy& c);       // 100
void fighterJGroundReturnFollow(FighterCopy& c); // 101
void fighterJAirReturn(FighterCopy& c);          // 110
void fighterJAirReturnFollow(FighterCopy& c);    // 111
void fighterJTripleThrow(FighterCopy& c);        // 130
void fighterJGroundSuper(FighterCopy& c);        // 140
void fighterJSuperCharge(FighterCopy& c);        // 141
void fighterJSuperSmash(FighterCopy& c);         // 142
void fighterJSuperCatch(FighterCopy& c);         // 143
void fighterJAirSuper(FighterCopy& c);           // 150
void fighterJAirSuperFollow(FighterCopy& c);     // 151
