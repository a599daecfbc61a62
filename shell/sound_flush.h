#pragma once
// The end-of-frame hand-over of the world's queued sound requests.
#include <span>

#include "world/sound_request.h"

class MatchWorld;
class SoundSystem;

// Plays every pending request, slots in order (effects 0..30, then the music
// slot), and clears its pending flag; the id stays in its slot, where the
// scene machine later finds the music to stop.
void flushSoundRequests(std::span<SoundRequest> queue, SoundSystem& sound);

// The same for the world's request queue, once per frame after drawing.
void flushSoundRequests(MatchWorld& world, SoundSystem& sound);
