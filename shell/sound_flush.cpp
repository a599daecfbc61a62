/*
 * Plays each pending sound request once and clears its flag; the world overload passes the world's
 * queue to the span version.
 */
#include "shell/sound_flush.h"

#include "sound/sound_system.h"
#include "world/match_world.h"

void flushSoundRequests(std::span<SoundRequest> queue, SoundSystem& sound) {
    for (SoundRequest& request : queue) {
        if (!request.pending) continue;
        sound.play(request.soundId);
        request.pending = 0;
    }
}

void flushSoundRequests(MatchWorld& world, SoundSystem& sound) { flushSoundRequests(world.soundQueue, sound); }
