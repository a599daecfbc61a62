/*
 * Checks that flushing a frame's sound requests plays each pending request once through the sound
 * system and then clears its pending flag. The flush is checked both on a bare request array and
 * on a match world's queue.
 */
#include "shell/sound_flush.h"

#include "sound/sound_ids.h"
#include "sound/sound_system.h"
#include "sound_test_support.h"
#include "world/match_world.h"

namespace {

using SoundFlushTest = soundtest::SoundFixture;

TEST_F(SoundFlushTest, PendingRequestsPlayOnceAndKeepTheirIds) {
    for (int32_t id : {6, 7, 401}) soundtest::writeSukTone(soundFilePath(dataFolder, id), 1, 8000, 400);
    SoundSystem sound({{false, 8000}, dataFolder});
    sound.loadCommonSounds();  // the rest of the set is missing: silent ids
    messages.clear();

    // Slots 0 and 2 both ask for id 6 while pending, so the same effect must play twice. Slot 1
    // holds an id that is not pending.
    SoundRequest queue[kSoundQueueSize];
    queue[0] = {1, 6};
    queue[1] = {0, 7};  // played in an earlier frame
    queue[2] = {1, 6};
    queue[kMusicSoundSlot] = {1, 401};
    flushSoundRequests(queue, sound);

    // Counts the voices playing the segment loaded for an id. It dereferences the found entry and
    // its segment, so each id used here must have loaded.
    auto voices = [&](int32_t id) {
        return sound.engine().audio().voiceCount(*sound.engine().find(sound.soundPath(id))->segment);
    };
    EXPECT_EQ(voices(6), 2u);
    EXPECT_EQ(voices(7), 0u);
    EXPECT_EQ(voices(401), 1u);
    for (const SoundRequest& r : queue) EXPECT_EQ(r.pending, 0);
    EXPECT_EQ(queue[kMusicSoundSlot].soundId, 401);  // kept for stopping the music later

    flushSoundRequests(queue, sound);  // nothing pending: nothing new plays
    EXPECT_EQ(voices(6), 2u);
}

TEST_F(SoundFlushTest, AnEffectAndAMusicQueuedInOneFrameBothPlayInItsFlush) {
    for (int32_t id : {10, 400}) soundtest::writeSukTone(soundFilePath(dataFolder, id), 1, 8000, 400);
    SoundSystem sound({{false, 8000}, dataFolder});
    sound.loadCommonSounds();
    MatchWorld world;
    // The world's request calls fill its own queue, and the flush overload that takes the world
    // plays that queue.
    world.requestSound(10);
    world.requestMusic(400);
    flushSoundRequests(world, sound);
    EXPECT_EQ(sound.engine().audio().voiceCount(), 2u);
    for (const SoundRequest& r : world.soundQueue) EXPECT_EQ(r.pending, 0);
}

}  // namespace
