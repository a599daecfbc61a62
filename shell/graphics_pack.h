#pragma once
// Graphics packs: image files whose every byte is stored shifted up by one
// constant of ours, and the table of which pack fills which texture slot.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "world/fighter_kind.h"

// Added to every byte when a pack is written, subtracted when it is loaded.
constexpr uint8_t kPackShift = 0x5A;

// Undo the shift (target may equal source).
void unshiftPackBytes(const uint8_t* source, uint8_t* target, size_t length);
// Apply the shift, as the data generator does (target may equal source).
void shiftPackBytes(const uint8_t* source, uint8_t* target, size_t length);

// The largest pack file read: twice the raw pixels of the largest image the
// decoder takes (kMaxImageSide a side, 16-bit RGBA: 128 MiB), so that any
// encoding of a usable image fits. A pack is read whole, so without a bound
// the size of a broken or foreign file would size the game's memory.
constexpr size_t kMaxPackBytes = size_t{256} << 20;

// How much of a pack is read, and then unshifted, between two questions to
// the caller whether to go on: a pack near kMaxPackBytes takes seconds from a
// slow disk, and a quit must not wait for all of it.
constexpr size_t kPackBlockBytes = size_t{4} << 20;

enum class FileRead : uint8_t {
    Done,
    Failed,   // cannot be opened, sized or read, or larger than kMaxPackBytes
    Stopped,  // keepReading said no between two blocks; the bytes are incomplete
};

// Reads a whole file a block at a time, handing each block to `eachBlock`
// (when given) as soon as it is read, and asking `keepReading` (when given)
// before every block but the first.
FileRead readFileInBlocks(const std::string& path, std::vector<uint8_t>& bytes,
                          const std::function<void(uint8_t*, size_t)>& eachBlock,
                          const std::function<bool()>& keepReading);

// Why a pack could not be used, for the one line the game prints before it
// ends on it.
enum class PackFault : uint8_t {
    Missing,     // no such file
    Unreadable,  // there, but no regular file that can be read
    NotPng,
    TooLarge,
    FileTooLarge,  // more than kMaxPackBytes
    Truncated,
    Damaged,
    NoTexture,   // decoded, but the graphics device made no texture of it
};

// The pack's fault for the decoder's.
PackFault packFaultOf(platform::ImageFault fault);

// "the graphics pack PATH is missing", and so on: one line, no newline.
std::string packFaultMessage(const std::string& path, PackFault fault);

// A pack and the texture slot it fills.
struct PackSlot {
    int slot;
    const char* path;
};

constexpr int kTextureSlotCount = 100;
constexpr int kFighterSlotsPerSide = 6;
constexpr int kRightSlotOffset = 20;
constexpr int kShadowSlot = 40;  // the shadow pack, drawn whole
constexpr int kDiscSlot = 41;    // the disc and catch-marker cells

// The system packs in load order.
extern const PackSlot kSystemPacks[12];
// The stage packs of StageType 0 and 1, in load order.
extern const PackSlot kStagePacks[2][6];
// The left side's fighter slots in load order; the right side adds 20.
extern const int kFighterSlots[kFighterSlotsPerSide];
// Fighter packs by kind - Fighter::J (J, C, D), side (0 left, 1 right), in
// the order of kFighterSlots.
extern const char* const kFighterPacks[3][2][kFighterSlotsPerSide];

// Every pack path the loaders use, each once, in table order.
std::vector<std::string> allPackPaths();
// The packs that can fill a slot; Fighter::None means every fighter,
// Fighter::J, C or D only that fighter's pack.
std::vector<std::string> packPathsForSlot(int slot, int fighterKind = Fighter::None);
