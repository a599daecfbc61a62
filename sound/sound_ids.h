#pragma once
// The SoundId table: which file each id names, which set loads it and how it
// plays.
#include <cstdint>
#include <span>
#include <string>

enum class SoundKind : int32_t {
    None,          // the id names nothing
    Effect,        // once, overlapping, on the effects path
    CommonMusic,   // 400, 401: loaded with the common set, looping
    OnDemandMusic, // 402-410: loaded just before each play
};

SoundKind soundKind(int32_t soundId);
// The file's base name ("throw_0"), or null when the id names nothing.
const char* soundFileName(int32_t soundId);
// "vorn_data/throw_0.suk"-style path under `dataFolder` (which ends in '/'),
// empty when the id names nothing.
std::string soundFilePath(const std::string& dataFolder, int32_t soundId);
// Music loops, except 405, which plays once.
bool musicLoops(int32_t soundId);

// The common set in its load order.
std::span<const int32_t> commonSoundIds();
// The sound set of a fighter kind, Fighter::J to Fighter::B2, in id order;
// empty for any other kind.
std::span<const int32_t> fighterSoundIds(int32_t fighterKind);
// Every id that names a file, ascending.
std::span<const int32_t> allSoundIds();

constexpr int32_t kFirstMusicId = 400;
constexpr int32_t kLastMusicId = 410;
