// Fighter J as the shared machine kit reads it: its boxes, catches, throw
// frames, voices, the step of every state and what its CPU copy reads, all
// in fighter_j_description.h, where fighter D's description starts from it.
#include "fighters/j/fighter_j_description.h"

constexpr FighterDescription kFighterJ = fighterJDescription();

void MatchWorld::updateFighterJLeft(int32_t side) { runFighterMachine(*this, kFighterJ, side, MachineCopy::Left); }

void MatchWorld::updateFighterJRight(int32_t side) { runFighterMachine(*this, kFighterJ, side, MachineCopy::Right); }

void MatchWorld::updateFighterJCpu(int32_t side) { runFighterMachine(*this, kFighterJ, side, MachineCopy::Cpu); }
