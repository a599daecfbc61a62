#include "world/fighter_drivers.h"

#include "fighters/c/fighter_c_steps.h"
#include "fighters/j/fighter_j_steps.h"

namespace {

// Fighter D has its movement and command tables; its machine, and with it
// its description, comes later.
const FighterDrivers kFighterDDrivers{
    .machineLeft = nullptr, .machineRight = nullptr, .machineCpu = nullptr,
    .moveLeft = &MatchWorld::moveFighterDLeft, .moveRight = &MatchWorld::moveFighterDRight,
    .initCommandsLeft = &MatchWorld::initCommandsDLeft, .initCommandsRight = &MatchWorld::initCommandsDRight};

}  // namespace

const FighterDrivers* fighterDrivers(FighterKind fighterKind) {
    switch (fighterKind) {
    case Fighter::J: return &kFighterJ.drivers;
    case Fighter::C: return &kFighterC.drivers;
    case Fighter::D: return &kFighterDDrivers;
    default: return nullptr;
    }
}
