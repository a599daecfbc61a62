// Fighter J's specials and supers: the ground and air returns, the triple
// throw and the two supers. Their steps are filled in with the special
// throws of the disc; until then these states only run the frame entry.
#include "fighters/j/fighter_j_steps.h"

void fighterJGroundReturn(FighterCopy&) {}
void fighterJAirReturn(FighterCopy&) {}
void fighterJTripleThrow(FighterCopy&) {}
void fighterJGroundSuper(FighterCopy&) {}
void fighterJAirSuper(FighterCopy&) {}
