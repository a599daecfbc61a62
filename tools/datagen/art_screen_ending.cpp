// The ending picture and the staff roll's lines and pictures.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "tools/datagen/art_screens.h"
#include "tools/datagen/key_art.h"

namespace screen_art {
namespace {

// The three fighters round the cup, under falling confetti.
void paintEnding(DrawKit& kit, const CellToPaint& cell) {
    endingKeyArt(kit, wordsOf(cell), cell.width(), cell.height());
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
