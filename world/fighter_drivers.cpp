/*
 * Maps a fighter kind to the static driver row of fighter J, C or D; any other kind gives null.
 */
#include "world/fighter_drivers.h"

#include "fighters/c/fighter_c_steps.h"
#include "fighters/d/fighter_d_steps.h"
#include "fighters/j/fighter_j_steps.h"

const FighterDrivers* fighterDrivers(FighterKind fighterKind) {
    switch (fighterKind) {
    case Fighter::J: return &kFighterJ.drivers;
    case Fighter::C: return &kFighterC.drivers;
    case Fighter::D: return &kFighterD.drivers;
    default: return nullptr;
    }
}
