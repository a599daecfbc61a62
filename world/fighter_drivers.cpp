#include "world/fighter_drivers.h"

#include "fighters/c/fighter_c_steps.h"

namespace {

// Fighters J and D have their movement and command tables; their machines,
// and with them their descriptions, come later.
const FighterDrivers kFighterJDrivers{
    .machineLeft = nullptr, .machineRight = nullptr, .machineCpu = nullptr,
    .moveLeft = &MatchWorld::moveFighterJLeft, .moveRight = &MatchWorld::moveFighterJRight,
    .initCommandsLeft = &MatchWorld::initCommandsJLeft, .initCommandsRight = &MatchWorld::initCommandsJRight};
const FighterDrivers kFighterDDrivers{
    .machineLeft = nullptr, .machineRight = nullptr, .machineCpu = nullptr,
    .moveLeft = &MatchWorld::moveFighterDLeft, .moveRight = &MatchWorld::moveFighterDRight,
    .initCommandsLeft = &MatchWorld::initCommandsDLeft, .initCommandsRight = &MatchWorld::initCommandsDRight};

}  // namespace

const FighterDrivers* fighterDrivers(FighterKind fighterKind) {
    switch (fighterKind) {
    case Fighter::J: return &kFighterJDrivers;
    case Fighter::C: return &kFighterC.drivers;
    case Fighter::D: return &kFighterDDrivers;
    default: return nullptr;
    }
}
