// Where the human command readers and relaunches take this frame's input
// from: the input record of the side's player.
#include "shell/input_record.h"
#include "world/match_world.h"

const InputRecord& MatchWorld::controlInput(int32_t side) {
    // The input manager is not wired into the world yet: until it is, every
    // side reads as holding nothing.
    static const InputRecord kNoInput{};
    (void)side;
    return kNoInput;
}
