/*
 * Plays each pending request in queue order, then clears its flag so a later flush skips it.
 */
#include "sound/sound_flush.h"

#include "sound/sound_system.h"

void flushSoundRequests(std::span<SoundRequest> queue, SoundSystem& sound) {
    for (SoundRequest& request : queue) {
        if (!request.pending) continue;
        sound.play(request.soundId);
        request.pending = 0;
    }
}
