/*
 * Reads pack files in bounded blocks, turns decoder faults into pack faults and their message
 * text, and holds the tables of which pack file fills which texture slot. readFileInBlocks sizes
 * the file and refuses anything beyond kMaxPackBytes before reserving memory. It then reads block
 * by block, handing each block to a callback and asking between blocks whether to go on.
 * allPackPaths and packPathsForSlot walk the system, stage and fighter tables in that order and
 * drop repeats, since several table entries share a path.
 */
#include "shell/graphics_pack.h"

#include <algorithm>
#include <cstdio>

#include "platform/regular_file.h"

void unshiftPackBytes(const uint8_t* source, uint8_t* target, size_t length) {
    for (size_t i = 0; i < length; ++i) target[i] = static_cast<uint8_t>(source[i] - kPackShift);
}

void shiftPackBytes(const uint8_t* source, uint8_t* target, size_t length) {
    for (size_t i = 0; i < length; ++i) target[i] = static_cast<uint8_t>(source[i] + kPackShift);
}

FileRead readFileInBlocks(const std::string& path, std::vector<uint8_t>& bytes,
                          const std::function<void(uint8_t*, size_t)>& eachBlock,
                          const std::function<bool()>& keepReading) {
    // A folder opens and "seeks" on Linux but is no file to read, and a named
    // pipe would hold the game until something wrote to it.
    std::FILE* file = platform::openRegularFile(path.c_str());
    if (!file) return FileRead::Failed;
    // The size comes from seeking to the end; a failed seek, a negative ftell or a file over
    // kMaxPackBytes all end as Failed before any memory is reserved.
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(file) : -1;
    ok = ok && length >= 0 && static_cast<unsigned long>(length) <= kMaxPackBytes &&
         std::fseek(file, 0, SEEK_SET) == 0;
    FileRead result = ok ? FileRead::Done : FileRead::Failed;
    if (ok) {
        // The memory is claimed whole but filled (and so touched) block by
        // block, so that no step before the first question takes long.
        bytes.clear();
        bytes.reserve(static_cast<size_t>(length));
        while (bytes.size() < static_cast<size_t>(length)) {
            // The first block is never questioned, so a stopped read holds at least one block; an
            // empty file skips the loop and returns Done with empty bytes.
            if (!bytes.empty() && keepReading && !keepReading()) {
                result = FileRead::Stopped;
                break;
            }
            const size_t at = bytes.size();
            // Example: a 10 MiB file reads blocks of 4, 4 and 2 MiB, and keepReading is asked
            // twice.
            const size_t block = std::min(kPackBlockBytes, static_cast<size_t>(length) - at);
            // The vector grows only by the block about to be read, so after a stop its size is
            // exactly the bytes read so far.
            bytes.resize(at + block);
            // A short read, for example a file that shrank after it was sized, ends as Failed, and
            // the last block is then incomplete.
            if (std::fread(bytes.data() + at, 1, block, file) != block) {
                result = FileRead::Failed;
                break;
            }
            if (eachBlock) eachBlock(bytes.data() + at, block);
        }
    }
    // Every path after a successful open reaches this, so the file is closed whatever the result.
    std::fclose(file);
    return result;
}

namespace {

// These tie the numbers written into the texts below to the constants: changing either limit stops
// the build until the text is changed too.
static_assert(platform::kMaxImageSide == 4096, "the too-large text names the limit");
static_assert(kMaxPackBytes == 256u << 20, "the too-large-file text names the limit");

struct PackFaultText {
    PackFault fault;
    const char* text;
};

// Rows are found by value, not by index, so their order need not follow the enum.
constexpr PackFaultText kPackFaultTexts[] = {
    {PackFault::Missing, "is missing"},
    {PackFault::Unreadable, "cannot be read"},
    {PackFault::NotPng, "is not a PNG image"},
    {PackFault::TooLarge, "is too large (more than 4096 pixels a side)"},
    {PackFault::FileTooLarge, "is too large (more than 256 MiB)"},
    {PackFault::Truncated, "is truncated"},
    {PackFault::Damaged, "is damaged"},
    {PackFault::NoTexture, "could not be made into a texture"},
};

}  // namespace

// None, Stopped and Damaged, and anything the switch does not name, all end as Damaged.
PackFault packFaultOf(platform::ImageFault fault) {
    switch (fault) {
        case platform::ImageFault::NotPng: return PackFault::NotPng;
        case platform::ImageFault::TooLarge: return PackFault::TooLarge;
        case platform::ImageFault::Truncated: return PackFault::Truncated;
        case platform::ImageFault::None:     // not a fault: only asked after a failure
        case platform::ImageFault::Stopped:  // not the pack's: the caller stopped it
        case platform::ImageFault::Damaged: break;
    }
    return PackFault::Damaged;
}

std::string packFaultMessage(const std::string& path, PackFault fault) {
    const auto row = std::find_if(std::begin(kPackFaultTexts), std::end(kPackFaultTexts),
                                  [fault](const PackFaultText& t) { return t.fault == fault; });
    // A fault with no row gives "cannot be used"; Missing for vorn_data/SYSTEM_00.ghp gives "the
    // graphics pack vorn_data/SYSTEM_00.ghp is missing".
    return "the graphics pack " + path + " " + (row != std::end(kPackFaultTexts) ? row->text : "cannot be used");
}

// Every slot here lies below kTextureSlotCount, and none collides with a fighter slot.
const PackSlot kSystemPacks[12] = {
    {60, "vorn_data/SYSTEM_00.ghp"},   {61, "vorn_data/SYSTEM_01.ghp"},
    {62, "vorn_data/kyaraselect.ghp"}, {63, "vorn_data/SYSTEM_02.ghp"},
    {64, "vorn_data/kyaraselect1.ghp"}, {40, "vorn_data/P_SHADOW.ghp"},
    {90, "vorn_data/EFFECT_00.ghp"},   {91, "vorn_data/EFFECT_01.ghp"},
    {92, "vorn_data/EFFECT_02.ghp"},   {93, "vorn_data/EFFECT_03.ghp"},
    {94, "vorn_data/EFFECT_04.ghp"},   {95, "vorn_data/EFFECT_05.ghp"},
};

// The two stages differ only in the slot 70 pack; the other five paths repeat, and allPackPaths
// keeps one of each.
const PackSlot kStagePacks[2][6] = {
    {{41, "vorn_data/DISK_01.ghp"}, {50, "vorn_data/JUDGE_GIRL_00.ghp"},
     {51, "vorn_data/JUDGE_GIRL_01.ghp"}, {52, "vorn_data/JUDGE_GIRL_02.ghp"},
     {70, "vorn_data/STAGE_1_0.ghp"}, {80, "vorn_data/Kankyaku_00.ghp"}},
    {{41, "vorn_data/DISK_01.ghp"}, {50, "vorn_data/JUDGE_GIRL_00.ghp"},
     {51, "vorn_data/JUDGE_GIRL_01.ghp"}, {52, "vorn_data/JUDGE_GIRL_02.ghp"},
     {70, "vorn_data/STAGE_5_0.ghp"}, {80, "vorn_data/Kankyaku_00.ghp"}},
};

// Right-side slots are these plus kRightSlotOffset (left 10 becomes right 30), so the sides never
// collide, and neither reaches the system and stage slots, which start at 40.
const int kFighterSlots[kFighterSlotsPerSide] = {0, 1, 2, 3, 10, 15};

// Slot 3 (23) holds fighter J's shared sheet for every fighter.
const char* const kFighterPacks[3][2][kFighterSlotsPerSide] = {
    {{"vorn_data/J_00.ghp", "vorn_data/J_01.ghp", "vorn_data/J_02.ghp", "vorn_data/J_03.ghp",
      "vorn_data/J_10.ghp", "vorn_data/CUT_IN_J.ghp"},
     {"vorn_data/J_00_2.ghp", "vorn_data/J_01_2.ghp", "vorn_data/J_02_2.ghp",
      "vorn_data/J_03_2.ghp", "vorn_data/J_10_2.ghp", "vorn_data/CUT_IN_J_2.ghp"}},
    {{"vorn_data/C_00.ghp", "vorn_data/C_01.ghp", "vorn_data/C_02.ghp", "vorn_data/J_03.ghp",
      "vorn_data/C_10.ghp", "vorn_data/CUT_IN_C.ghp"},
     {"vorn_data/C_00_2.ghp", "vorn_data/C_01_2.ghp", "vorn_data/C_02_2.ghp",
      "vorn_data/J_03_2.ghp", "vorn_data/C_10_2.ghp", "vorn_data/CUT_IN_C_2.ghp"}},
    {{"vorn_data/D_00.ghp", "vorn_data/D_01.ghp", "vorn_data/D_02.ghp", "vorn_data/J_03.ghp",
      "vorn_data/D_10.ghp", "vorn_data/CUT_IN_D.ghp"},
     {"vorn_data/D_00_2.ghp", "vorn_data/D_01_2.ghp", "vorn_data/D_02_2.ghp",
      "vorn_data/J_03_2.ghp", "vorn_data/D_10_2.ghp", "vorn_data/CUT_IN_D_2.ghp"}},
};

namespace {
// A linear search keeps the first-seen order; the tables hold only 60 entries.
void addOnce(std::vector<std::string>& list, const char* path) {
    if (std::find(list.begin(), list.end(), path) == list.end()) list.emplace_back(path);
}
}  // namespace

// The 60 table entries give 51 paths: the second stage repeats five, and C and D reuse J_03 and
// J_03_2.
std::vector<std::string> allPackPaths() {
    std::vector<std::string> paths;
    for (const PackSlot& pack : kSystemPacks) addOnce(paths, pack.path);
    for (const auto& stage : kStagePacks)
        for (const PackSlot& pack : stage) addOnce(paths, pack.path);
    for (const auto& fighter : kFighterPacks)
        for (const auto& side : fighter)
            for (const char* path : side) addOnce(paths, path);
    return paths;
}

std::vector<std::string> packPathsForSlot(int slot, int fighterKind) {
    std::vector<std::string> paths;
    // A slot can match several packs, as slot 70 does with both stage files.
    for (const PackSlot& pack : kSystemPacks)
        if (pack.slot == slot) addOnce(paths, pack.path);
    for (const auto& stage : kStagePacks)
        for (const PackSlot& pack : stage)
            if (pack.slot == slot) addOnce(paths, pack.path);
    // J, C and D must be consecutive values in that order, since kind - Fighter::J indexes the
    // table rows. Example: slot 23 with Fighter::None gives J_03_2.ghp once, because all three
    // fighters share it.
    for (int kind = Fighter::J; kind <= Fighter::D; ++kind) {
        // A kind outside J..D other than None matches no fighter, so only system and stage packs
        // are returned.
        if (fighterKind != Fighter::None && fighterKind != kind) continue;
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kFighterSlotsPerSide; ++i)
                if (kFighterSlots[i] + side * kRightSlotOffset == slot)
                    addOnce(paths, kFighterPacks[kind - Fighter::J][side][i]);
    }
    return paths;
}
