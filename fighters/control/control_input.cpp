// Where the human command readers and relaunches take this frame's input
// from: the input record of the side's player.
#include "shell/input_manager.h"
#include "world/match_world.h"

const InputRecord& MatchWorld::controlInput(int32_t side) {
    // A world that was never given an input manager (a test harness) reads
    // as nobody holding anything.
    static const InputRecord kNoInput{};
    return input ? *input->record(side) : kNoInput;
}
