#pragma once
// Shared helpers of the renderer tests: a recording device with a renderer,
// and packs written on the fly.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gfx_device.h"
#include "platform/image.h"
#include "shell/graphics_pack.h"
#include "shell/renderer.h"
#include "support/demo_data.h"
#include "support/scratch_folder.h"

namespace render_test {

// A fresh scratch folder below the system temp folder, removed when the
// returned object goes.
inline ScratchFolder scratchDir(const std::string& name) { return ScratchFolder("render_" + name); }

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A pack of one colour (ARGB), shifted as the game stores it.
inline void writeSolidPack(const std::filesystem::path& path, int width, int height,
                           uint32_t argb) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(argb >> 16);
        rgba[i + 1] = static_cast<uint8_t>(argb >> 8);
        rgba[i + 2] = static_cast<uint8_t>(argb);
        rgba[i + 3] = static_cast<uint8_t>(argb >> 24);
    }
    std::vector<uint8_t> png;
    ASSERT_TRUE(platform::encodePng(rgba.data(), width, height, png));
    shiftPackBytes(png.data(), png.data(), png.size());
    writeBytes(path, png);
}

class RendererTest : public ::testing::Test {
protected:
    platform::GfxDevice device;
    Renderer renderer{&device};

    // Pretends a pack of this size is loaded into the slot.
    void fakeSlot(int slot, uint32_t width, uint32_t height) {
        renderer.imageInfo[slot] = {width, height};
    }
    const platform::RecordedQuad& onlyQuad() {
        EXPECT_EQ(device.frameQuads().size(), 1u);
        return device.frameQuads().back();
    }
    // Closes the recorded frame so the next quads start a new recording.
    void startFrame() {
        device.present();
        device.beginScene();
    }
    void SetUp() override {
        device.setPacing(false);
        device.beginScene();
    }
};

struct Rect {
    float left, top, right, bottom;
};

inline Rect quadRect(const platform::RecordedQuad& q) {
    return {q.v[0].x, q.v[0].y, q.v[3].x, q.v[3].y};
}

inline uint8_t alphaOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }
inline uint8_t redOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 16); }
inline uint8_t greenOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 8); }
inline uint8_t blueOf(uint32_t argb) { return static_cast<uint8_t>(argb); }

// A written pack file as the game decodes it: unshifted, key pixels cleared
// to 0 (an empty image, with a failure, when it cannot be read or decoded).
inline platform::Image decodedPackFile(const std::filesystem::path& file) {
    platform::Image image;
    std::vector<uint8_t> bytes;
    EXPECT_EQ(readFileInBlocks(file.string(), bytes, {}, {}), FileRead::Done) << file;
    Renderer::descramblePack(bytes.data(), bytes.data(), bytes.size());
    EXPECT_TRUE(platform::decodeImage(bytes.data(), bytes.size(), image)) << file;
    return image;
}

// A pack of the shipped demo data as the game decodes it.
inline platform::Image shippedPackImage(const std::string& packPath) {
    return decodedPackFile(demoDataFolder() / std::filesystem::path(packPath).filename());
}

// The RGBA of one pixel of a decoded image.
inline const uint8_t* pixelAt(const platform::Image& image, int x, int y) {
    return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
}

}  // namespace render_test
