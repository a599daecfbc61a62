#include "platform/transparent_texels.h"

#include <algorithm>

namespace platform {

bool clearTexelsAreBlack(const uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4)
        if (rgba[3] == 0 && (rgba[0] | rgba[1] | rgba[2]) != 0) return false;
    return true;
}

void spreadColourIntoClearTexels(uint8_t* rgba, int width, int height) {
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, height - 1);
        for (int x = 0; x < width; ++x) {
            uint8_t* texel = rgba + size_t(y) * row + size_t(x) * 4;
            if (texel[3] != 0) continue;
            // Only visible texels are read and only clear ones written, so
            // the order of the walk does not matter.
            const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, width - 1);
            uint32_t weight = 0, sum[3] = {0, 0, 0};
            for (int ny = y0; ny <= y1; ++ny)
                for (int nx = x0; nx <= x1; ++nx) {
                    const uint8_t* n = rgba + size_t(ny) * row + size_t(nx) * 4;
                    weight += n[3];
                    for (int c = 0; c < 3; ++c) sum[c] += uint32_t(n[c]) * n[3];
                }
            if (weight == 0) continue;
            for (int c = 0; c < 3; ++c) texel[c] = uint8_t((sum[c] + weight / 2) / weight);
        }
    }
}

void blackenClearTexels(uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4)
        if (rgba[3] == 0) rgba[0] = rgba[1] = rgba[2] = 0;
}

}  // namespace platform
