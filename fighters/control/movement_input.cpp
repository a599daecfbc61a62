#include "fighters/control/movement_rules.h"

// The input manager is not part of the game library yet, so no fighter reads
// any direction here; once it is, this returns world.input->record(side).
const InputRecord* fighterInput(const MatchWorld& world, int32_t side) {
    (void)world;
    (void)side;
    return nullptr;
}
