// The pack decoder on any bytes: it either refuses them or gives an image
// within the size cap whose pixel buffer matches its size.
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Image image;
    if (!platform::decodeImage(data, size, image)) return 0;
    const bool sane = image.width > 0 && image.height > 0 &&
                      image.width <= platform::kMaxImageSide &&
                      image.height <= platform::kMaxImageSide &&
                      image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
    if (!sane) std::abort();
    return 0;
}
