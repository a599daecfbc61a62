// The ending picture and the staff roll's lines and pictures.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "tools/datagen/art_screens.h"

namespace screen_art {
namespace {

// A gold cup on a podium under falling confetti.
void paintEnding(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    cairo_t* cr = kit.cr();
    kit.verticalGradient(0, 0, w, h, {12, 16, 50}, {60, 20, 60});
    kit.softGlow(w / 2, h * 0.45, 230, {255, 200, 90}, 0.35);
    // Confetti from a fixed sequence, the same on every run.
    uint32_t seed = 0x2F6B1D3u;
    static constexpr Rgb kConfetti[] = {{255, 90, 90}, {90, 200, 255}, {255, 220, 80}, {140, 255, 140}};
    for (int piece = 0; piece < 90; ++piece) {
        seed = seed * 1664525u + 1013904223u;
        const double x = (seed >> 8) % static_cast<uint32_t>(w);
        seed = seed * 1664525u + 1013904223u;
        const double y = (seed >> 8) % static_cast<uint32_t>(h * 0.8);
        kit.fillRect(x, y, 6, 3, kConfetti[piece % 4], 0.9);
    }
    // The podium and the cup.
    kit.fillRect(w / 2 - 120, h * 0.74, 240, h * 0.26, {70, 70, 110});
    kit.fillRect(w / 2 - 120, h * 0.74, 240, 8, {150, 150, 200});
    kit.fillRect(w / 2 - 40, h * 0.66, 80, h * 0.08, {200, 150, 40});
    kit.fillRect(w / 2 - 10, h * 0.52, 20, h * 0.14, {230, 180, 50});
    cairo_move_to(cr, w / 2 - 70, h * 0.28);
    cairo_line_to(cr, w / 2 + 70, h * 0.28);
    cairo_curve_to(cr, w / 2 + 70, h * 0.46, w / 2 + 30, h * 0.53, w / 2, h * 0.53);
    cairo_curve_to(cr, w / 2 - 30, h * 0.53, w / 2 - 70, h * 0.46, w / 2 - 70, h * 0.28);
    cairo_close_path(cr);
    kit.setColour(kGold);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2 + side * 72, h * 0.35, 22, 0, 2 * kPi);
        kit.setColour(kGold);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    kit.fillEllipse(w / 2, h * 0.38, 26, 8, {250, 250, 255});  // a disc in the cup
    // The words keep off the picture's right edge, where the credit lines
    // run under it.
    kit.text(wordsOf(cell), 40, h * 0.06, w - 90, 60, wordsStyle(44, kGold, 3));
    kit.text("CHAMPION OF THE VORN TRIAL", 40, h * 0.84, w - 90, 40, wordsStyle(24, kWhite, 2));
}

void paintStaffRollTitle(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    TextStyle style = wordsStyle(40, kGold, 2);
    style.letterSpacingPx = 4;
    kit.text(wordsOf(cell), 0, 0, w, h, style);
}

// A disc in flight over a court line, for the roll's last rest.
void paintStaffRollClosing(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    kit.strokeLine(10, h * 0.8, w - 10, h * 0.8, 3, {120, 170, 220});
    for (int trail = 0; trail < 5; ++trail)
        kit.fillEllipse(w * 0.25 + trail * 22, h * 0.62 - trail * 9, 30, 9, {200, 220, 255}, 0.15 + trail * 0.1);
    kit.fillEllipse(w * 0.72, h * 0.24, 36, 11, {240, 244, 255});
    kit.fillEllipse(w * 0.72, h * 0.24, 20, 5, {190, 70, 60});
}

}  // namespace

// Each picture of these screens and its painter.
const PicturePainterRow kEndingPictures[] = {
    {ScreenPictureId::EndingPicture, paintEnding},
    {ScreenPictureId::StaffRollTitle, paintStaffRollTitle},
    {ScreenPictureId::StaffRollClosing, paintStaffRollClosing},
};

std::span<const PicturePainterRow> endingPictures() { return kEndingPictures; }

// A line of credits; the roles in gold, the rest in white; an empty line is
// a short rule between the thanks.
void paintStaffRollLine(DrawKit& kit, const CellToPaint& cell) {
    const double w = cell.width(), h = cell.height();
    const char* words = wordsOf(cell);
    if (*words == '\0') {
        kit.strokeLine(w / 2 - 40, h / 2, w / 2 + 40, h / 2, 2, kGold, 0.8);
        return;
    }
    const bool role = cell.look().variant == 0;
    kit.text(words, 4, 0, w - 8, h, wordsStyle(role ? 20 : 24, role ? kGold : kWhite, 1.5));
}

}  // namespace screen_art
