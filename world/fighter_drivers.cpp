#include "world/fighter_drivers.h"

namespace {

// Rows by FighterKind 1 J, 2 C, 3 D. Machines and command tables join their
// row as they are built.
const FighterDrivers kFighterDriverRows[3] = {
    // J
    {nullptr, nullptr, nullptr, &MatchWorld::moveFighterJLeft, &MatchWorld::moveFighterJRight,
     &MatchWorld::initCommandsJLeft, &MatchWorld::initCommandsJRight},
    // C (the CPU copy comes with the CPU opponent)
    {&MatchWorld::updateFighterCLeft, &MatchWorld::updateFighterCRight, nullptr, &MatchWorld::moveFighterCLeft, &MatchWorld::moveFighterCRight,
     &MatchWorld::initCommandsCLeft, &MatchWorld::initCommandsCRight},
    // D
    {nullptr, nullptr, nullptr, &MatchWorld::moveFighterDLeft, &MatchWorld::moveFighterDRight,
     &MatchWorld::initCommandsDLeft, &MatchWorld::initCommandsDRight},
};

}  // namespace

const FighterDrivers* fighterDrivers(int32_t fighterKind) {
    if (fighterKind < 1 || fighterKind > 3) return nullptr;
    return &kFighterDriverRows[fighterKind - 1];
}
