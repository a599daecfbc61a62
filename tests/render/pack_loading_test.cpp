// Graphics packs: the shift, the colour key, slots and their loaders, and the
// silent exit on a pack the game cannot use.
#include <algorithm>
#include <fstream>
#include <optional>

#include "render_fixture.h"
#include "support/held_pipe.h"

using namespace render_test;

TEST(PackBytes, ShiftAndUnshiftAreInverseAndWrap) {
    // The values cover zero, the top of the signed range, 0xA6 (which shifts to zero) and 0xFF, so
    // both wrap directions are exercised by one round trip.
    std::vector<uint8_t> bytes = {0x00, 0x01, 0x7F, 0xA5, 0xA6, 0xFF};
    const std::vector<uint8_t> original = bytes;
    // Shifting in place, with source and destination the same pointer, is the form the loader also
    // uses on each block it reads.
    shiftPackBytes(bytes.data(), bytes.data(), bytes.size());
    EXPECT_EQ(bytes[4], 0x00);  // 0xA6 + 0x5A wraps to 0
    Renderer::descramblePack(bytes.data(), bytes.data(), bytes.size());
    EXPECT_EQ(bytes, original);
}

TEST(PackBytes, ALargePackIsReadAndUnshiftedBlockByBlockAndMayBeStoppedBetweenBlocks) {
    // Two and a half blocks of shifted bytes, each position its own pattern.
    const auto dir = scratchDir("blocks");
    // Two and a half blocks force three reads, the last one short, so a partial final block must
    // be unshifted over its own length only.
    const size_t size = 2 * kPackBlockBytes + kPackBlockBytes / 2;
    std::vector<uint8_t> plain(size);
    // The i/4093 term moves the sequence along every 4093 bytes, so a block unshifted at the wrong
    // offset does not reproduce the expected bytes the way a bare i*7 pattern, repeating every 256
    // bytes, could.
    for (size_t i = 0; i < size; ++i) plain[i] = static_cast<uint8_t>(i * 7 + i / 4093);
    std::vector<uint8_t> stored = plain;
    shiftPackBytes(stored.data(), stored.data(), size);
    const std::string path = (dir / "large.ghp").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(stored.data()), std::streamsize(size));
    // Each block is unshifted in place as it arrives, so the loader never holds the whole file
    // still shifted.
    const auto unshift = [](uint8_t* block, size_t length) { Renderer::descramblePack(block, block, length); };

    for (const int goOnFor : {0, 1, 2}) {
        SCOPED_TRACE(goOnFor);
        int asked = 0;
        std::vector<uint8_t> bytes;
        // The callback answers true goOnFor times and then false: with 0 the first ask stops after
        // block one (asked 1), with 1 the second ask stops (asked 2), and with 2 both asks pass
        // and all three blocks are read (asked 2).
        const FileRead result = readFileInBlocks(path, bytes, unshift, [&] { return asked++ < goOnFor; });
        // Asked between blocks only: twice for three blocks.
        EXPECT_EQ(asked, std::min(goOnFor + 1, 2));
        if (goOnFor < 2) {
            EXPECT_EQ(result, FileRead::Stopped);
        } else {
            EXPECT_EQ(result, FileRead::Done);
            EXPECT_TRUE(bytes == plain) << "a block was unshifted twice, not at all, or in the wrong place";
        }
    }
}

TEST(ColourKey, OnlyOpaquePureGreenBecomesTransparent) {
    // Pure green, green with alpha 254, a darker green, and red.
    const uint8_t rgba[16] = {0, 255, 0, 255, 0, 255, 0, 254, 0, 254, 0, 255, 255, 0, 0, 255};
    std::vector<uint8_t> png;
    // The pixels go through an encode and decode round trip because the colour key is applied by
    // decodeImage, not by the encoder.
    ASSERT_TRUE(platform::encodePng(rgba, 4, 1, png));
    platform::Image image;
    ASSERT_TRUE(platform::decodeImage(png.data(), png.size(), image));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 1);
    // Only the first pixel, exactly (0, 255, 0, 255), becomes all zeros; alpha 254 or a green of
    // 254 is left untouched.
    const std::vector<uint8_t> want = {0, 0, 0, 0, 0, 255, 0, 254, 0, 254, 0, 255, 255, 0, 0, 255};
    EXPECT_EQ(image.rgba, want);
}

TEST_F(RendererTest, LoadingASlotAgainReplacesItsTextureAndSize) {
    const auto dir = scratchDir("reload");
    writeSolidPack(dir / "a.ghp", 8, 4, 0xFF112233);
    writeSolidPack(dir / "b.ghp", 3, 5, 0xFF445566);
    renderer.loadPack((dir / "a.ghp").string().c_str(), 41);
    const platform::TextureId first = renderer.textures[41];
    EXPECT_EQ(renderer.imageInfo[41].width, 8u);
    EXPECT_EQ(renderer.imageInfo[41].height, 4u);

    renderer.loadPack((dir / "b.ghp").string().c_str(), 41);
    // A reload must create a new texture rather than write into the old one.
    EXPECT_NE(renderer.textures[41], first);
    EXPECT_EQ(renderer.imageInfo[41].width, 3u);
    EXPECT_EQ(renderer.imageInfo[41].height, 5u);
    EXPECT_FALSE(device.textureExists(first));  // the old texture is not lost
    ASSERT_NE(device.texture(renderer.textures[41]), nullptr);
    // writeSolidPack colours are 0xAARRGGBB, so the first byte of the RGBA data is the red byte,
    // 0x44 here.
    EXPECT_EQ(device.texture(renderer.textures[41])->rgba[0], 0x44);
    // One texture in all shows the reload freed the slot's old texture instead of keeping it
    // alongside.
    EXPECT_EQ(device.textureCount(), 1);
}

TEST_F(RendererTest, ALoadToldToStopLeavesTheSlotAsItWas) {
    // Asked before the file, then every few rows while it decodes.
    const auto dir = scratchDir("stopped");
    writeSolidPack(dir / "a.ghp", 8, 4, 0xFF112233);
    // A hundred rows make the decoder ask the keep-loading callback several times, so a stop can
    // fall in mid-decode.
    writeSolidPack(dir / "tall.ghp", 3, 100, 0xFF445566);
    renderer.loadPack((dir / "a.ghp").string().c_str(), 41);
    const platform::TextureId first = renderer.textures[41];
    // With 0 the load stops before the file is read; with 1 and 3 it stops partway through
    // decoding, and in every case the slot keeps the 8 by 4 texture.
    for (const int goOnFor : {0, 1, 3}) {
        int asked = 0;
        renderer.setKeepLoading([&] { return asked++ < goOnFor; });
        renderer.loadPack((dir / "tall.ghp").string().c_str(), 41);
        EXPECT_EQ(renderer.textures[41], first) << goOnFor;
        EXPECT_EQ(renderer.imageInfo[41].height, 4u) << goOnFor;
        EXPECT_EQ(device.textureCount(), 1) << goOnFor;
    }
    // Restoring an always-true callback lets the same file then load fully, showing the earlier
    // stops came from the callback and not from the file.
    renderer.setKeepLoading([] { return true; });
    renderer.loadPack((dir / "tall.ghp").string().c_str(), 41);
    EXPECT_EQ(renderer.imageInfo[41].height, 100u);
}

namespace {

// Runs the game's loaders in a folder whose vorn_data/ holds solid packs, one
// distinct colour per pack path.
class PackLoaderTest : public RendererTest {
protected:
    // Held in an optional so TearDown can delete the folder after the working directory has been
    // moved out of it.
    std::optional<ScratchFolder> dir;
    std::filesystem::path oldDir;
    std::vector<std::string> paths;

    void SetUp() override {
        RendererTest::SetUp();
        dir.emplace(scratchDir("loaders"));
        std::filesystem::create_directories(*dir / "vorn_data");
        // Every pack path the loaders may open gets its own file, so a load that opens the wrong
        // path still finds a pack and is caught by its colour.
        paths = allPackPaths();
        for (size_t i = 0; i < paths.size(); ++i)
            writeSolidPack(*dir / paths[i], 2, 2, colourOf(paths[i]));
        oldDir = std::filesystem::current_path();
        // The loaders open relative vorn_data/ paths, so the scratch folder becomes the working
        // directory until TearDown restores it.
        std::filesystem::current_path(dir->path());
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        dir.reset();
    }
    uint32_t colourOf(const std::string& path) const {
        const auto at = std::find(paths.begin(), paths.end(), path) - paths.begin();
        // The path's index sets the red byte to index*4+1, for example 1 for the first path and 5
        // for the second, which stays distinct for the first 64 paths.
        return 0xFF000000u | static_cast<uint32_t>(at * 4 + 1) << 16;
    }
    // The pack a slot's texture came from.
    std::string packIn(int slot) const {
        const auto* texture = device.texture(renderer.textures[slot]);
        // An empty string marks a slot with no texture, while "?" below marks a texture whose red
        // byte matches no pack.
        if (!texture) return "";
        for (const std::string& path : paths)
            if (texture->rgba[0] == static_cast<uint8_t>(colourOf(path) >> 16)) return path;
        return "?";
    }
};

}  // namespace

TEST_F(PackLoaderTest, FightersLoadTheirSixSlotsWithJsSharedSheet) {
    renderer.loadFighterPacksLeft(2);
    renderer.loadFighterPacksRight(3);
    // The right side's packs land in the same slots plus 20.
    const int left[6] = {0, 1, 2, 3, 10, 15};
    const char* cPacks[6] = {"vorn_data/C_00.ghp", "vorn_data/C_01.ghp", "vorn_data/C_02.ghp",
                             "vorn_data/J_03.ghp", "vorn_data/C_10.ghp", "vorn_data/CUT_IN_C.ghp"};
    const char* dPacks[6] = {"vorn_data/D_00_2.ghp", "vorn_data/D_01_2.ghp",
                             "vorn_data/D_02_2.ghp", "vorn_data/J_03_2.ghp",
                             "vorn_data/D_10_2.ghp", "vorn_data/CUT_IN_D_2.ghp"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(packIn(left[i]), cPacks[i]);
        EXPECT_EQ(packIn(left[i] + 20), dPacks[i]);
    }
    // Six slots per side make twelve textures.
    EXPECT_EQ(device.textureCount(), 12);

    renderer.releaseFighterPacksLeft(2);
    for (int slot : left) EXPECT_EQ(renderer.textures[slot], platform::kNoTexture);
    // Releasing the left side empties its six slots and leaves the right side's six.
    EXPECT_EQ(device.textureCount(), 6);

    // Neither of these kinds adds a texture.
    renderer.loadFighterPacksLeft(4);  // no packs for the other kinds
    renderer.loadFighterPacksLeft(0);
    EXPECT_EQ(device.textureCount(), 6);
}

TEST_F(PackLoaderTest, SystemAndStagePacksFillTheirSlots) {
    renderer.loadSystemPacks();
    const int systemSlots[12] = {60, 61, 62, 63, 64, 40, 90, 91, 92, 93, 94, 95};
    for (int slot : systemSlots) EXPECT_NE(packIn(slot), "") << slot;
    EXPECT_EQ(packIn(40), "vorn_data/P_SHADOW.ghp");
    EXPECT_EQ(packIn(62), "vorn_data/kyaraselect.ghp");

    // Stage 1 loads STAGE_5_0, and stage 0 below loads STAGE_1_0.
    renderer.loadStagePacks(1);
    EXPECT_EQ(packIn(70), "vorn_data/STAGE_5_0.ghp");
    EXPECT_EQ(packIn(41), "vorn_data/DISK_01.ghp");
    EXPECT_EQ(packIn(52), "vorn_data/JUDGE_GIRL_02.ghp");
    EXPECT_EQ(packIn(80), "vorn_data/Kankyaku_00.ghp");
    renderer.releaseStagePacks();
    renderer.loadStagePacks(0);
    EXPECT_EQ(packIn(70), "vorn_data/STAGE_1_0.ghp");
    renderer.releaseStagePacks();
    // Releasing first means any texture left in these slots would come from this call.
    renderer.loadStagePacks(2);  // no such stage: nothing loads
    for (int slot : {41, 50, 51, 52, 70, 80}) EXPECT_EQ(renderer.textures[slot], 0) << slot;
}

TEST(PackLoaderLifetime, DestructionReleasesTheStartUpSlotsOnly) {
    platform::GfxDevice device;
    const auto dir = scratchDir("lifetime");
    writeSolidPack(dir / "p.ghp", 2, 2, 0xFF808080);
    const std::string pack = (dir / "p.ghp").string();
    {
        Renderer renderer(&device);
        // The last two slots are loaded along with four start-up slots, so the destructor is seen
        // to release 40, 60, 90 and 95 while leaving 61 and 41.
        for (int slot : {40, 60, 90, 95, 61, 41}) renderer.loadPack(pack.c_str(), slot);
        EXPECT_EQ(device.textureCount(), 6);
    }
    EXPECT_EQ(device.textureCount(), 2);  // 61 and 41 are released by the scenes
}

TEST(PackFailureDeathTest, AnUnusablePackEndsTheProgramWithCodeOneAndOneLineSayingWhy) {
    // The threadsafe style runs each death case in a freshly started copy of the test binary, so
    // the exit is observed in that child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto dir = scratchDir("failure");
    writeBytes(dir / "corrupt.ghp", {0x12, 0x34, 0x56, 0x78, 0x9A});
    writeBytes(dir / "empty.ghp", {});
    std::vector<uint8_t> unshifted;  // a valid PNG stored without the shift
    const uint8_t pixel[4] = {1, 2, 3, 255};
    ASSERT_TRUE(platform::encodePng(pixel, 1, 1, unshifted));
    writeBytes(dir / "unshifted.ghp", unshifted);
    // A directory named like a pack exists but cannot be read as a file.
    std::filesystem::create_directories(dir / "folder.ghp");
    std::vector<uint8_t> shifted(unshifted.size());
    // The shifted copy is a usable pack, so the pipe and oversized cases fail on how they are read
    // or their size, not on their content.
    shiftPackBytes(unshifted.data(), shifted.data(), unshifted.size());
    const HeldPipe pipe(dir / "pipe.ghp", shifted);  // a usable pack, were it read
    ASSERT_TRUE(pipe.ok());
    // A usable pack followed by a gap of zeros (no disk is used for them):
    // one byte past the cap, and far past any memory the game could have.
    const std::pair<const char*, size_t> oversized[] = {{"oversized.ghp", kMaxPackBytes + 1},
                                                        {"huge.ghp", size_t{64} << 30}};
    for (const auto& [name, size] : oversized) {
        writeBytes(dir / name, shifted);
        std::filesystem::resize_file(dir / name, size);
    }
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"missing.ghp", "is missing"},         {"corrupt.ghp", "is not a PNG image"},
        {"empty.ghp", "is truncated"},         {"unshifted.ghp", "is not a PNG image"},
        {"folder.ghp", "cannot be read"},      {"pipe.ghp", "cannot be read"},
        {"oversized.ghp", "is too large (more than 256 MiB)"},
        {"huge.ghp", "is too large (more than 256 MiB)"},
    };
    // Each case must exit with code 1 and write exactly one line to stderr, the pack's path
    // followed by its reason.
    for (const auto& c : cases) {
        const std::string path = (dir / c.name).string();
        // That one line alone: no dialog, and no sanitizer report either.
        EXPECT_EXIT(
            {
                platform::GfxDevice device;
                Renderer renderer(&device);
                renderer.loadPack(path.c_str(), 41);
            },
            ::testing::ExitedWithCode(1),
            ::testing::Eq("VORN_TRIAL: the graphics pack " + path + " " + c.why + "\n"))
            << c.name;
    }
}
