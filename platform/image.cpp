#include "platform/image.h"

#include <climits>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform {

bool decodeImage(const uint8_t* bytes, size_t length, Image& image) {
    if (!bytes || length == 0 || length > static_cast<size_t>(INT_MAX)) return false;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(length), &width, &height,
                                            &channels, 4);
    if (!pixels) return false;
    image.width = width;
    image.height = height;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    image.rgba.assign(pixels, pixels + count * 4);
    stbi_image_free(pixels);
    // Only an exactly opaque pure green pixel is keyed out; any other alpha
    // or shade of green stays as it is.
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = &image.rgba[i * 4];
        if (p[0] == 0x00 && p[1] == 0xFF && p[2] == 0x00 && p[3] == 0xFF) std::memset(p, 0, 4);
    }
    return true;
}

namespace {
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& png) {
    png.clear();
    if (!rgba || width <= 0 || height <= 0) return false;
    return stbi_write_png_to_func(appendBytes, &png, width, height, 4, rgba, width * 4) != 0;
}

}  // namespace platform
