// The pack decoder reads PNG alone, up to 4096 pixels a side: inputs that
// once made a general image decoder loop, read past its buffer or take
// hundreds of megabytes now end the game quietly with exit code 1, and the
// packs written before the decoder changed still give the same pixels.
#include <cstring>
#include <fstream>
#include <iterator>

#include "render_fixture.h"

using namespace render_test;

namespace {

uint32_t crc32Of(const uint8_t* bytes, size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A PNG whose header claims width x height but that holds a 1 x 1 image;
// the header's checksum is right, so only the size can stop it.
std::vector<uint8_t> pngClaimingSize(uint32_t width, uint32_t height) {
    const uint8_t pixel[4] = {9, 9, 9, 255};
    std::vector<uint8_t> png;
    EXPECT_TRUE(platform::encodePng(pixel, 1, 1, png));
    // Signature (8), IHDR length and type (8), then width and height.
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    putBigEndian(png, 29, crc32Of(&png[12], 17));
    return png;
}

std::vector<uint8_t> solidPng(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0x80);
    std::vector<uint8_t> png;
    EXPECT_TRUE(platform::encodePng(rgba.data(), width, height, png));
    return png;
}

// The bytes of a literal, inner zero bytes included.
template <size_t N>
std::vector<uint8_t> bytesOf(const char (&text)[N]) {
    return {reinterpret_cast<const uint8_t*>(text), reinterpret_cast<const uint8_t*>(text) + N - 1};
}

// A 3 x 3 pack image as the earlier encoder wrote it: a keyed pixel, a
// green one step from opaque, and a half-transparent middle.
const std::vector<uint8_t> kEarlierPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x00, 0x56,
    0x28, 0xb5, 0xbf, 0x00, 0x00, 0x00, 0x2a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x5e, 0x63, 0x60,
    0xf8, 0xcf, 0xf0, 0x5f, 0xf6, 0x93, 0x3b, 0x90, 0x64, 0xf8, 0xc7, 0x18, 0x7e, 0xe3, 0xea,
    0x7f, 0xd9, 0xcf, 0xee, 0x8d, 0x40, 0x5c, 0xcf, 0xb8, 0x6e, 0xe3, 0x2a, 0x10, 0x87, 0x01,
    0xc8, 0x61, 0x00, 0x00, 0x7c, 0xb7, 0x12, 0xba, 0x7f, 0xba, 0xd8, 0x98, 0x00, 0x00, 0x00,
    0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

TEST(PackDecoder, APackWrittenByTheEarlierEncoderGivesTheSamePixels) {
    std::vector<uint8_t> want;
    for (int i = 0; i < 9; ++i) {
        want.push_back(static_cast<uint8_t>(i * 29));
        want.push_back(static_cast<uint8_t>(255 - i * 13));
        want.push_back(static_cast<uint8_t>((i * 71) & 255));
        want.push_back(i == 4 ? 128 : 255);
    }
    std::memset(&want[0], 0, 4);  // opaque pure green is keyed out
    want[8] = 0, want[9] = 255, want[10] = 0, want[11] = 254;  // alpha 254 stays
    platform::Image image;
    ASSERT_TRUE(platform::decodeImage(kEarlierPng.data(), kEarlierPng.size(), image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.rgba, want);

    // Through the game's loader, shifted as a pack is stored.
    const auto dir = scratchDir("earlier");
    std::vector<uint8_t> pack = kEarlierPng;
    shiftPackBytes(pack.data(), pack.data(), pack.size());
    writeBytes(dir / "earlier.ghp", pack);
    platform::GfxDevice device;
    Renderer renderer(&device);
    renderer.loadPack((dir / "earlier.ghp").string().c_str(), 41);
    EXPECT_EQ(renderer.imageInfo[41].width, 3u);
    EXPECT_EQ(renderer.imageInfo[41].height, 3u);
    ASSERT_NE(device.texture(renderer.textures[41]), nullptr);
    EXPECT_EQ(device.texture(renderer.textures[41])->rgba, want);
}

TEST(PackDecoder, EveryPngLayoutBecomesRgbaWithItsStoredValues) {
    // Grey, a palette with transparency and interlaced 16-bit colour (high
    // bytes kept, no gamma applied); the fuzzer starts from the same files.
    const std::string seeds = std::string(VORN_SOURCE_DIR) + "/tests/fuzz/seeds/pack_decoder/";
    const struct {
        const char* file;
        int width, height;
        std::vector<uint8_t> rgba;
    } cases[] = {
        {"grey_4x1.png", 4, 1, {16, 16, 16, 255, 32, 32, 32, 255, 48, 48, 48, 255, 64, 64, 64, 255}},
        {"palette_2x2.png", 2, 2, {0, 255, 0, 128, 255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 128}},
        {"rgb16_interlaced_2x2.png", 2, 2,
         {0x12, 0xFF, 0x00, 255, 0xAB, 0x00, 0x80, 255, 0, 0, 0, 0, 255, 255, 255, 255}},
        {"rgba_3x2.png", 3, 2, {0, 0, 0, 0, 1, 2, 3, 4, 200, 100, 50, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::ifstream in(seeds + c.file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        platform::Image image;
        ASSERT_TRUE(platform::decodeImage(bytes.data(), bytes.size(), image)) << c.file;
        EXPECT_EQ(image.width, c.width) << c.file;
        EXPECT_EQ(image.height, c.height) << c.file;
        EXPECT_EQ(image.rgba, c.rgba) << c.file;
    }
}

TEST(PackDecoder, TheSizeCapIsFourThousandNinetySixASide) {
    platform::Image image;
    for (const auto& [width, height] : {std::pair{4096, 1}, std::pair{1, 4096}}) {
        const std::vector<uint8_t> png = solidPng(width, height);
        EXPECT_TRUE(platform::decodeImage(png.data(), png.size(), image)) << width << "x" << height;
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
    }
    for (const auto& [width, height] : {std::pair{4097, 1}, std::pair{1, 4097}}) {
        const std::vector<uint8_t> png = solidPng(width, height);
        EXPECT_FALSE(platform::decodeImage(png.data(), png.size(), image)) << width << "x" << height;
    }
}

TEST(PackDecoderDeathTest, WhatCannotBeMadeIntoATextureEndsTheGameWithCodeOneSayingWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<uint8_t> badChecksum = solidPng(8, 8);
    badChecksum[badChecksum.size() - 20] ^= 0x55;  // inside the image data
    std::vector<uint8_t> truncated = solidPng(64, 64);
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> cutAtAChunk = solidPng(8, 8);
    cutAtAChunk.resize(cutAtAChunk.size() - 12);  // the closing chunk gone
    using platform::ImageFault;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        ImageFault fault;
        const char* why;
    } cases[] = {
        // A Radiance HDR header that once made a decoder loop for minutes.
        {"radiance", bytesOf("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 40000\n\x02\x02\x9c\x40"),
         ImageFault::NotPng, "is not a PNG image"},
        // A 16-bit greymap whose conversion once read past its buffer.
        {"pgm16", bytesOf("P5\n3 3\n65535\n\xff\xff\x01"), ImageFault::NotPng, "is not a PNG image"},
        {"ppm16", bytesOf("P6\n2 1\n65535\n\xff"), ImageFault::NotPng, "is not a PNG image"},
        {"bmp", bytesOf("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"),
         ImageFault::NotPng, "is not a PNG image"},
        {"jpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0xFF, 0xD9}, ImageFault::NotPng,
         "is not a PNG image"},
        // 10000 x 10000 in a few hundred bytes: refused before any pixel.
        {"huge_header", pngClaimingSize(10000, 10000), ImageFault::TooLarge,
         "is too large (more than 4096 pixels a side)"},
        {"wide_header", pngClaimingSize(4097, 1), ImageFault::TooLarge, "is too large (more than 4096 pixels a side)"},
        {"zero_header", pngClaimingSize(0, 1), ImageFault::Damaged, "is damaged"},
        {"bad_checksum", badChecksum, ImageFault::Damaged, "is damaged"},
        {"truncated", truncated, ImageFault::Truncated, "is truncated"},
        {"cut_at_a_chunk", cutAtAChunk, ImageFault::Truncated, "is truncated"},
        {"signature_only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, ImageFault::Truncated, "is truncated"},
        {"half_signature", {0x89, 'P', 'N', 'G'}, ImageFault::Truncated, "is truncated"},
        // A palette image whose broken chunk once asked the decoder for 1.9 GB.
        {"huge_chunk", bytesOf("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x03\0\0\0Eh\xfd\x16"
                               "\0\0\0\x06tRNS\x80ssssss\x11\x01ssssssPLTE\0"),
         ImageFault::Truncated, "is truncated"},
    };
    const auto dir = scratchDir("decoder_failure");
    for (const auto& c : cases) {
        platform::Image image;
        ImageFault fault = ImageFault::None;
        EXPECT_FALSE(platform::decodeImage(c.bytes.data(), c.bytes.size(), image, &fault)) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
        std::vector<uint8_t> pack = c.bytes;
        shiftPackBytes(pack.data(), pack.data(), pack.size());
        const std::string path = (dir / (std::string(c.name) + ".ghp")).string();
        writeBytes(path, pack);
        // Exit code 1 and that one line alone: no sanitizer report either.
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
