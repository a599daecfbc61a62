// The renderer's lifetime and its texture slots: loading graphics packs into
// them by role and releasing them again.
#include "shell/renderer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/image.h"
#include "world/player_record.h"

namespace {

// A pack the game cannot use leaves it nothing to draw with: it ends at once
// with exit code 1 and no dialog, saying on standard error which pack and
// why, so that a player or a packager can put it right.
[[noreturn]] void abandonOnBadPack(const char* path, PackFault fault) {
    std::fprintf(stderr, "VORN_TRIAL: %s\n", packFaultMessage(path, fault).c_str());
    std::_Exit(1);
}

PackFault readFault(const char* path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return PackFault::Missing;
    // Only a regular file has a size; anything else cannot be read.
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > kMaxPackBytes ? PackFault::FileTooLarge : PackFault::Unreadable;
}

}  // namespace

Renderer::Renderer(platform::GfxDevice* device) : device(device) {}

Renderer::~Renderer() {
    // The slots made once at start-up; the others are released by the scenes.
    releaseSlot(40);
    releaseSlot(60);
    for (int slot = 90; slot <= 95; ++slot) releaseSlot(slot);
}

void Renderer::shutdown() {}

void Renderer::descramblePack(const uint8_t* source, uint8_t* target, size_t length) {
    unshiftPackBytes(source, target, length);
}

void Renderer::loadPack(const char* path, int slot) {
    if (keepLoading_ && !keepLoading_()) return;
    std::vector<uint8_t> bytes;
    // Each block is unshifted as it arrives, so a quit is read between blocks
    // of the whole work, reading and unshifting alike.
    const auto unshiftBlock = [](uint8_t* block, size_t length) { descramblePack(block, block, length); };
    switch (readFileInBlocks(path, bytes, unshiftBlock, keepLoading_)) {
        case FileRead::Done: break;
        case FileRead::Stopped: return;  // loading was told to stop
        case FileRead::Failed: abandonOnBadPack(path, readFault(path));
    }
    platform::Image image;
    platform::ImageFault fault = platform::ImageFault::None;
    if (!platform::decodeImage(bytes.data(), bytes.size(), image, &fault, keepLoading_)) {
        if (fault == platform::ImageFault::Stopped) return;  // loading was told to stop
        abandonOnBadPack(path, packFaultOf(fault));
    }
    const platform::TextureId texture =
        device->createTexture(image.rgba.data(), image.width, image.height);
    if (texture == platform::kNoTexture) abandonOnBadPack(path, PackFault::NoTexture);
    // A reloaded slot gives its old texture back rather than losing it.
    releaseSlot(slot);
    textures[slot] = texture;
    imageInfo[slot] = {static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height)};
}

void Renderer::releaseSlot(int slot) {
    if (textures[slot] != platform::kNoTexture) device->releaseTexture(textures[slot]);
    textures[slot] = platform::kNoTexture;
}

void Renderer::loadPackTable(const PackSlot* packs, size_t count) {
    for (size_t i = 0; i < count; ++i) loadPack(packs[i].path, packs[i].slot);
}

// The single vertex buffer is the renderer's own staging array here; it
// exists from construction, so there is nothing more to create.
void Renderer::loadSystemPacks() { loadPackTable(kSystemPacks, std::size(kSystemPacks)); }

void Renderer::loadFighterPacks(int fighterKind, int side) {
    const char* const* paths = kFighterPacks[fighterKind - Fighter::J][side];
    for (int i = 0; i < kFighterSlotsPerSide; ++i)
        loadPack(paths[i], kFighterSlots[i] + side * kRightSlotOffset);
}

void Renderer::loadFighterJPacksLeft() { loadFighterPacks(Fighter::J, kLeftSide); }
void Renderer::loadFighterCPacksLeft() { loadFighterPacks(Fighter::C, kLeftSide); }
void Renderer::loadFighterDPacksLeft() { loadFighterPacks(Fighter::D, kLeftSide); }
void Renderer::loadFighterJPacksRight() { loadFighterPacks(Fighter::J, kRightSide); }
void Renderer::loadFighterCPacksRight() { loadFighterPacks(Fighter::C, kRightSide); }
void Renderer::loadFighterDPacksRight() { loadFighterPacks(Fighter::D, kRightSide); }

void Renderer::loadFighterPacksLeft(int fighterKind) {
    switch (fighterKind) {
        case Fighter::J: loadFighterJPacksLeft(); break;
        case Fighter::C: loadFighterCPacksLeft(); break;
        case Fighter::D: loadFighterDPacksLeft(); break;
        default: break;  // no packs for the other kinds in this build
    }
}

void Renderer::loadFighterPacksRight(int fighterKind) {
    switch (fighterKind) {
        case Fighter::J: loadFighterJPacksRight(); break;
        case Fighter::C: loadFighterCPacksRight(); break;
        case Fighter::D: loadFighterDPacksRight(); break;
        default: break;
    }
}

void Renderer::releaseFighterPacks(int side) {
    for (int slot : kFighterSlots) releaseSlot(slot + side * kRightSlotOffset);
}

// The kind does not matter: a side's six slots are the same for every fighter.
void Renderer::releaseFighterPacksLeft(int) { releaseFighterPacks(kLeftSide); }
void Renderer::releaseFighterPacksRight(int) { releaseFighterPacks(kRightSide); }

void Renderer::loadStage0Packs() { loadPackTable(kStagePacks[0], std::size(kStagePacks[0])); }
void Renderer::loadStage1Packs() { loadPackTable(kStagePacks[1], std::size(kStagePacks[1])); }

void Renderer::loadStagePacks(int stageType) {
    if (stageType == 0) loadStage0Packs();
    else if (stageType == 1) loadStage1Packs();
}

void Renderer::releaseStagePacks() {
    for (const PackSlot& pack : kStagePacks[0]) releaseSlot(pack.slot);
}
