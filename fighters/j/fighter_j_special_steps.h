#pragma once
// Fighter J's special and super special states, one step per state, written
// for the left side in terms of the kit's FighterCopy; the right and CPU
// copies' departures are explicit branches inside them.
#include "fighters/j/fighter_j_states.h"
#include "fighters/machine/fighter_copy.h"

void fighterJGroundReturn(FighterCopy& c);      // 100
void fighterJAfterGroundReturn(FighterCopy& c); // 101
void fighterJAirReturn(FighterCopy& c);         // 110
void fighterJAfterAirReturn(FighterCopy& c);    // 111
void fighterJTripleThrow(FighterCopy& c);       // 130
void fighterJGroundSuper(FighterCopy& c);       // 140
void fighterJSmashCharge(FighterCopy& c);       // 141
void fighterJSmash(FighterCopy& c);             // 142
void fighterJKickedUpWait(FighterCopy& c);      // 143
void fighterJAirSuper(FighterCopy& c);          // 150
void fighterJAfterSlam(FighterCopy& c);         // 151
