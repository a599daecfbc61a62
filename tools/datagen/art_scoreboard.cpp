// The scoreboard's digits (seven segments, each digit its own pattern) and
// the lit set lamps.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/datagen/art_scoreboard.h"

namespace {

// Segments a..g: top, upper right, lower right, bottom, lower left, upper
// left, middle.
enum Segment : uint8_t { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };
constexpr uint8_t kDigitSegments[10] = {
    A | B | C | D | E | F, B | C,         A | B | G | E | D, A | B | G | C | D, F | G | B | C,
    A | F | G | C | D,     A | F | G | E | C | D, A | B | C, A | B | C | D | E | F | G, A | B | C | D | F | G,
};

struct DigitLook {
    Rgb lit;
    double unlitAlpha;  // the dark segments' faint trace
};
// The first court prints lit figures over its dark windows; the second
// court's digits darken its light panel where they are white, so they are
// pure white segments and nothing else.
DigitLook digitLook(DigitSet set) {
    switch (set) {
        case DigitSet::FirstCourtScore: return {{255, 196, 48}, 0.14};
        case DigitSet::FirstCourtClock: return {{130, 232, 255}, 0.14};
        case DigitSet::SecondCourt: return {{255, 255, 255}, 0.0};
    }
    return {{255, 255, 255}, 0.0};
}

}  // namespace

void paintScoreDigit(DrawKit& kit, DigitSet set, int digit, int width, int height) {
    if (digit < 0 || digit > 9) return;
    const DigitLook look = digitLook(set);
    const double t = std::max(2.0, width * 0.17);  // segment thickness
    const double m = std::max(1.0, width * 0.1) + t / 2;
    const double l = m, r = width - m, top = m, mid = height / 2.0, bottom = height - m;
    struct Stroke {
        Segment s;
        double x0, y0, x1, y1;
    };
    const double g = t * 0.35;  // gap at the joints
    const Stroke strokes[] = {
        {A, l + g, top, r - g, top},       {B, r, top + g, r, mid - g},  {C, r, mid + g, r, bottom - g},
        {D, l + g, bottom, r - g, bottom}, {E, l, mid + g, l, bottom - g}, {F, l, top + g, l, mid - g},
        {G, l + g, mid, r - g, mid},
    };
    for (const Stroke& s : strokes) {
        const bool lit = (kDigitSegments[digit] & s.s) != 0;
        if (lit)
            kit.capsule(s.x0, s.y0, s.x1, s.y1, t, look.lit);
        else if (look.unlitAlpha > 0)
            kit.capsule(s.x0, s.y0, s.x1, s.y1, t, look.lit, look.unlitAlpha);
    }
}

void paintSetLamp(DrawKit& kit, int stage, int frame, int frames, int width, int height) {
    const double cx = width / 2.0, cy = height / 2.0;
    if (stage == 1) {
        // Added onto the panel: black adds nothing, the glow lights the socket.
        kit.fillRect(0, 0, width, height, {0, 0, 0});
        kit.softGlowEllipse(cx, cy, width / 2.0, height / 2.0, {255, 110, 50});
        kit.softGlowEllipse(cx, cy, width / 3.5, height / 3.5, {255, 220, 150});
        kit.fillEllipse(cx - width / 8.0, cy - height / 8.0, width / 14.0, height / 14.0, {255, 255, 255});
        return;
    }
    // The first court's lamp pulses and a glint circles it through its cycle.
    const double phase = 2 * kPi * frame / std::max(1, frames);
    const double pulse = 0.75 + 0.25 * std::cos(phase);
    const double rx = width / 2.0 - 1, ry = height / 2.0 - 1;
    kit.softGlowEllipse(cx, cy, rx + 1, ry + 1, {255, 90, 40}, pulse);
    kit.fillEllipse(cx, cy, rx * 0.7, ry * 0.7, mix({200, 40, 20}, {255, 120, 60}, pulse));
    kit.fillEllipse(cx, cy, rx * 0.4, ry * 0.4, mix({255, 150, 90}, {255, 236, 200}, pulse));
    kit.fillEllipse(cx + rx * 0.45 * std::cos(phase), cy + ry * 0.45 * std::sin(phase), 1.6, 1.6, {255, 255, 255});
}
