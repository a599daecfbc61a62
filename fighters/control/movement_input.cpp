#include "fighters/control/movement_rules.h"
#include "shell/input_manager.h"

const InputRecord* fighterInput(const MatchWorld& world, int32_t side) {
    // A world without an input manager (tests, benchmarks) reads no keys.
    if (world.input == nullptr) return nullptr;
    return world.input->record(side);
}
