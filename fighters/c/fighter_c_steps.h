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

// The releases of the throw frame's rows (40, 41, 42 and 43, 45).
void releaseFighterCThrow(FighterCopy& c, float factor, bool perfect);
void releaseFighterCHighLob(FighterCopy& c, float factor, bool perfect);
void releaseFighterCCurve(FighterCopy& c, float factor, bool perfect);
void releaseFighterCJumpThrow(FighterCopy& c, float factor, bool perfect);

// The specials.
void fighterCAura(FighterCopy& c);         // 100, 101, 105-107, 110, 111, 115
void fighterCAuraThrow(FighterCopy& c);    // 102, 103, 104
void fighterCAirAuraDive(FighterCopy& c);     // 112
void fighterCAirThrowSpecial(FighterCopy& c); // 120
void fighterCSteeredThrow(FighterCopy& c);    // 130
void fighterCSuperThrow(FighterCopy& c);      // 140
void fighterCSuperWatch(FighterCopy& c);      // 141
void fighterCSuperStop(FighterCopy& c);       // 148
void fighterCSuperCharge(FighterCopy& c);     // 147
void fighterCSuperRelaunch(FighterCopy& c);   // 142, 145, 146
void fighterCAirSuperLob(FighterCopy& c);     // 150
void fighterCAirSuperHover(FighterCopy& c);   // 151
void fighterCAirSuperDrop(FighterCopy& c);    // 152
