/*
 * Prepares RGBA8 pictures for smooth sampling by giving fully transparent texels a colour taken
 * from nearby visible ones, and undoes that by zeroing their colour again. clearTexelsAreBlack
 * tells whether blackening would give back the input bit for bit. colourClearTexels writes one
 * band of rows into a separate buffer but reads neighbours from the whole picture, so bands meet
 * without seams. blackenClearTexels works in place.
 */
#include "platform/transparent_texels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

// ORs together the colour bytes of every alpha-0 texel, so any nonzero channel in any clear texel
// gives false; a count of 0 gives true.
bool clearTexelsAreBlack(const uint8_t* rgba, size_t count) {
    uint8_t colourInClear = 0;
    for (size_t i = 0; i < count; ++i, rgba += 4)
        colourInClear |= rgba[3] == 0 ? uint8_t(rgba[0] | rgba[1] | rgba[2]) : uint8_t(0);
    return colourInClear == 0;
}

void colourClearTexels(const uint8_t* picture, int width, int height, int first, int count, uint8_t* out) {
    const size_t row = size_t(width) * 4;
    // out holds only the band; it starts as a straight copy, and below only clear texels beside
    // visible ones are overwritten.
    std::memcpy(out, picture + size_t(first) * row, size_t(count) * row);
    // Per column: the alpha of the three rows around the current one, OR-ed
    // (with a clear column each side). Most clear texels have nothing
    // visible beside them and are passed over on that alone.
    std::vector<uint8_t> visibleInColumn(size_t(width) + 2, 0);
    for (int y = first; y < first + count; ++y) {
        const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, height - 1);
        const uint8_t* above = picture + size_t(y0) * row;
        const uint8_t* here = picture + size_t(y) * row;
        const uint8_t* below = picture + size_t(y1) * row;
        for (size_t x = 0; x < size_t(width); ++x)
            visibleInColumn[x + 1] = above[x * 4 + 3] | here[x * 4 + 3] | below[x * 4 + 3];
        uint8_t* outRow = out + size_t(y - first) * row;
        for (int x = 0; x < width; ++x) {
            if (here[size_t(x) * 4 + 3] != 0) continue;
            if ((visibleInColumn[size_t(x)] | visibleInColumn[size_t(x) + 1] | visibleInColumn[size_t(x) + 2]) == 0)
                continue;
            const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, width - 1);
            uint32_t weight = 0, sum[3] = {0, 0, 0};
            for (int ny = y0; ny <= y1; ++ny)
                for (int nx = x0; nx <= x1; ++nx) {
                    const uint8_t* n = picture + size_t(ny) * row + size_t(nx) * 4;
                    weight += n[3];
                    for (int c = 0; c < 3; ++c) sum[c] += uint32_t(n[c]) * n[3];
                }
            // Weight is never zero here, because the column test above found nonzero alpha in the
            // same clamped 3x3 block; adding weight/2 rounds to nearest, e.g. sum 300 and weight
            // 255 give (300+127)/255 = 1.
            for (int c = 0; c < 3; ++c) outRow[size_t(x) * 4 + c] = uint8_t((sum[c] + weight / 2) / weight);
        }
    }
}

void blackenClearTexels(uint8_t* rgba, size_t count) {
    for (size_t i = 0; i < count; ++i, rgba += 4)
        if (rgba[3] == 0) rgba[0] = rgba[1] = rgba[2] = 0;
}

}  // namespace platform
