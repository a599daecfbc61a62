#include "tools/datagen/placeholder_art.h"

#include <algorithm>
#include <string>

namespace {

// 3 x 5 digits, one row per byte, the top three bits used (bit 2 = left).
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

Rgb scaled(Rgb c, int percent) {
    return {static_cast<uint8_t>(c.r * percent / 100), static_cast<uint8_t>(c.g * percent / 100),
            static_cast<uint8_t>(c.b * percent / 100)};
}

// Squared distance from the ellipse centre in units of its radii.
double ellipseRadius2(int x, int y, double cx, double cy, double rx, double ry) {
    const double dx = (x + 0.5 - cx) / rx;
    const double dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy;
}

void paintNumber(DrawKit& kit, int centreX, int centreY, int scale, int number, Rgb colour) {
    const std::string text = std::to_string(std::max(0, number));
    const int advance = 4 * scale;
    const int textWidth = static_cast<int>(text.size()) * advance - scale;
    const int x0 = centreX - textWidth / 2;
    const int y0 = centreY - 5 * scale / 2;
    kit.paintPixels(x0, y0, x0 + textWidth, y0 + 5 * scale, [&](int x, int y, Rgb& c) {
        const int column = (x - x0) / scale, row = (y - y0) / scale;
        const int glyph = column / 4, col = column % 4;
        if (col == 3 || glyph >= static_cast<int>(text.size())) return false;
        if (!(kDigits[text[glyph] - '0'][row] & (4 >> col))) return false;
        c = colour;
        return true;
    });
}

}  // namespace

void paintPlaceholder(DrawKit& kit, int left, int top, int right, int bottom, Rgb fill, int label, bool hollow) {
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    const double cx = left + w / 2.0, cy = top + h / 2.0;
    const double rx = w / 2.0, ry = h / 2.0;
    // The outline is about 1.5 pixels wide whatever the cell's size.
    const double rim = 1.0 - 3.0 / std::max(2.0, std::min<double>(w, h));
    const Rgb outline = scaled(fill, 35);
    // A hollow figure's rim is about 12 pixels wide.
    const double inner = 1.0 - 24.0 / std::max(2.0, std::min<double>(w, h));
    kit.paintPixels(left, top, right, bottom, [&](int x, int y, Rgb& c) {
        const double r2 = ellipseRadius2(x, y, cx, cy, rx, ry);
        if (r2 > 1.0 || (hollow && r2 < inner * inner)) return false;
        c = r2 >= rim * rim ? outline : fill;
        return true;
    });
    const int digits = static_cast<int>(std::to_string(std::max(0, label)).size());
    int scale = std::min(w / (4 * digits + 2), h / 9);
    if (hollow) scale = std::min(scale, 4);  // a small label at the centre, not a wall of digits
    if (scale >= 1) {
        const int luma = fill.r * 3 + fill.g * 6 + fill.b;
        const Rgb ink = luma > 1200 ? Rgb{20, 20, 20} : Rgb{245, 245, 245};
        paintNumber(kit, static_cast<int>(cx), static_cast<int>(cy), scale, label, ink);
    }
}

void paintSoftShadow(DrawKit& kit, int left, int top, int right, int bottom) {
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    const double cx = left + w / 2.0, cy = top + h / 2.0;
    kit.paintPixels(left, top, right, bottom, [&](int x, int y, Rgb& c) {
        const double r2 = ellipseRadius2(x, y, cx, cy, w / 2.0, h / 2.0);
        if (r2 > 1.0) return false;
        // Full strength over the inner part, fading out to the rim.
        const double strength = std::min(1.0, 1.6 * (1.0 - r2));
        const auto v = static_cast<uint8_t>(strength * 255.0 + 0.5);
        c = {v, v, v};
        return true;
    });
}
