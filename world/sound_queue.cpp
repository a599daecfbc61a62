#include "world/match_world.h"

// Effects and voices take the first free of slots 0..30; all busy drops the request.
void MatchWorld::requestSound(SoundId id) {
    for (int slot = 0; slot < kMusicSoundSlot; ++slot) {
        SoundRequest& r = soundQueue[slot];
        if (!r.pending) {
            r.pending = 1;
            r.soundId = id;
            return;
        }
    }
}

// Music has the one last slot; a second request while one waits is dropped.
void MatchWorld::requestMusic(SoundId id) {
    SoundRequest& r = soundQueue[kMusicSoundSlot];
    if (r.pending) return;
    r.pending = 1;
    r.soundId = id;
}
