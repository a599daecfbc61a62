#include "platform/image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace platform {

namespace {

// The most libpng may allocate for one chunk's data.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
// How many rows are decoded between two questions to keepGoing.
constexpr png_uint_32 kRowsBetweenChecks = 32;

// The bytes libpng reads from: a pack already in memory.
struct MemoryReader {
    const uint8_t* bytes;
    size_t length;
    size_t offset;
    bool ranOut;  // the decoder asked for bytes past the end
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->length - reader->offset) {
        reader->ranOut = true;
        png_error(png, "truncated");
    }
    std::memcpy(out, reader->bytes + reader->offset, count);
    reader->offset += count;
}

// A pack comes from outside: libpng's errors and warnings go nowhere (the
// loader's caller decides what a failure means), and an error returns to
// the setjmp in decodePng.
[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

// Decodes into `image`, which the caller owns: this function holds no C++
// object with a destructor, since libpng leaves it by longjmp (keepGoing is
// called between libpng's calls and returns normally). `stopped` tells a
// decoding given up on keepGoing's word.
bool decodePng(png_structp png, png_infop info, MemoryReader* reader, Image& image,
               const std::function<bool()>& keepGoing, bool& stopped) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, reader, readFromMemory);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    // A chunk's length comes from the file: one that claims gigabytes must
    // not get them. Image data streams through small buffers, so no chunk a
    // pack needs comes near this.
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
    // Every format becomes 8-bit RGBA; 16-bit samples keep their high byte,
    // and gamma chunks are ignored, so pixels are taken as they are stored.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    // Interlaced images fill the same rows once per pass.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            if (keepGoing && y % kRowsBetweenChecks == 0 && !keepGoing()) {
                stopped = true;
                return false;
            }
            png_read_row(png, image.rgba.data() + static_cast<size_t>(y) * width * 4, nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

constexpr size_t kSignatureSize = 8;

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Whether every chunk fits in the bytes that follow it. The whole pack is in
// memory, so a chunk claiming more than is there is broken, and refusing it
// here keeps the decoder from allocating what a forged length asks for.
bool chunksFitInFile(const uint8_t* bytes, size_t length) {
    size_t offset = kSignatureSize;
    while (length - offset >= 8) {
        const uint8_t* c = bytes + offset;
        const uint32_t dataLength = bigEndian32(c);
        // Length, type, data and checksum.
        if (dataLength > length - offset - 8 || length - offset - 8 - dataLength < 4) return false;
        offset += 12 + static_cast<size_t>(dataLength);
        if (std::memcmp(c + 4, "IEND", 4) == 0) break;
    }
    return true;
}

// The signature, or as much of it as there is: a file cut inside it is a
// truncated PNG, not some other format.
ImageFault signatureFault(const uint8_t* bytes, size_t length) {
    const size_t present = length < kSignatureSize ? length : kSignatureSize;
    if (png_sig_cmp(bytes, 0, present) != 0) return ImageFault::NotPng;
    return present < kSignatureSize ? ImageFault::Truncated : ImageFault::None;
}

// The header chunk comes first; its size is read here so that an image too
// large is told apart from a broken one (the decoder's own limit refuses it
// all the same).
bool headerTooLarge(const uint8_t* bytes, size_t length) {
    constexpr size_t kHeaderEnd = kSignatureSize + 8 + 8;  // length, type, width, height
    if (length < kHeaderEnd || std::memcmp(bytes + kSignatureSize + 4, "IHDR", 4) != 0) return false;
    const uint32_t width = bigEndian32(bytes + kSignatureSize + 8);
    const uint32_t height = bigEndian32(bytes + kSignatureSize + 12);
    return width > uint32_t{kMaxImageSide} || height > uint32_t{kMaxImageSide};
}

ImageFault decodeInto(const uint8_t* bytes, size_t length, Image& decoded,
                      const std::function<bool()>& keepGoing) {
    // Only PNG is read: any other format is no pack.
    if (length == 0) return ImageFault::Truncated;  // an empty file is a PNG cut before its first byte
    if (!bytes) return ImageFault::NotPng;
    if (const ImageFault fault = signatureFault(bytes, length); fault != ImageFault::None) return fault;
    if (!chunksFitInFile(bytes, length)) return ImageFault::Truncated;
    if (headerTooLarge(bytes, length)) return ImageFault::TooLarge;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return ImageFault::Damaged;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return ImageFault::Damaged;
    }
    MemoryReader reader{bytes, length, 0, false};
    bool stopped = false;
    const bool ok = decodePng(png, info, &reader, decoded, keepGoing, stopped);
    png_destroy_read_struct(&png, &info, nullptr);
    if (ok) return ImageFault::None;
    if (stopped) return ImageFault::Stopped;
    return reader.ranOut ? ImageFault::Truncated : ImageFault::Damaged;
}

}  // namespace

bool decodeImage(const uint8_t* bytes, size_t length, Image& image, ImageFault* fault,
                 const std::function<bool()>& keepGoing) {
    Image decoded;
    const ImageFault why = decodeInto(bytes, length, decoded, keepGoing);
    if (fault) *fault = why;
    if (why != ImageFault::None) return false;
    // Only an exactly opaque pure green pixel is keyed out; any other alpha
    // or shade of green stays as it is.
    for (size_t i = 0; i < decoded.rgba.size(); i += 4) {
        uint8_t* p = &decoded.rgba[i];
        if (p[0] == 0x00 && p[1] == 0xFF && p[2] == 0x00 && p[3] == 0xFF) std::memset(p, 0, 4);
    }
    image = std::move(decoded);
    return true;
}

bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& png) {
    png.clear();
    if (!rgba || width <= 0 || height <= 0) return false;
    png_image out;
    std::memset(&out, 0, sizeof out);
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(width);
    out.height = static_cast<png_uint_32>(height);
    out.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(out, size, 0, rgba, 0, nullptr)) return false;
    png.resize(size);
    if (!png_image_write_to_memory(&out, png.data(), &size, 0, rgba, 0, nullptr)) {
        png.clear();
        return false;
    }
    png.resize(size);
    return true;
}

}  // namespace platform
