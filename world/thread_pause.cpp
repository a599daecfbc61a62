// The world's one way to stop the thread for a while, so that a test can
// count the stops instead of waiting through them.
#include "platform/clock.h"
#include "world/match_world.h"

void MatchWorld::pauseThread(int32_t milliseconds) {
    if (pauseHook)
        pauseHook(milliseconds);
    else
        platform::sleepMilliseconds(milliseconds);
}
