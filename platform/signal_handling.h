#pragma once
// Programs that never read the SDL event queue (the key tool) must keep the
// default termination signals: SDL's pad set-up would otherwise turn SIGINT
// and SIGTERM into queued quit events that nobody reads.

namespace platform {

// Call before the first pad set is made.
void keepDefaultSignalHandling();

}  // namespace platform
