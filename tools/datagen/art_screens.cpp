// The screen family's pictures: menus, the select, stage, pre-match and VS
// screens, loading, continue, the ending and the staff roll. Each subject goes
// to the file of its screens.
#include "tools/datagen/art_screens.h"

namespace screen_art {

Rgb fighterColour(FighterKind kind) {
    static constexpr Rgb kColours[kFighterKindCount] = {{40, 90, 220}, {230, 120, 30}, {150, 60, 200}, {200, 40, 40}, {40, 170, 170},
                                       {120, 80, 40}, {230, 210, 60}, {220, 80, 160}, {90, 90, 90}};
    return isFighterKind(kind) ? kColours[kind - Fighter::J] : Rgb{128, 128, 128};
}

TextStyle wordsStyle(double sizePx, Rgb colour, double outlinePx) { return rimmedWords(sizePx, colour, outlinePx, kInk); }

CellBox boxInPicture(const CellToPaint& cell, const ScreenRect& quad, const ScreenRect& onScreen) {
    const double sx = cell.width() / static_cast<double>(quad.right - quad.left);
    const double sy = cell.height() / static_cast<double>(quad.bottom - quad.top);
    return {(onScreen.left - quad.left) * sx, (onScreen.top - quad.top) * sy, (onScreen.right - onScreen.left) * sx,
            (onScreen.bottom - onScreen.top) * sy};
}

const char* wordsOf(const CellToPaint& cell) { return cell.look().words ? cell.look().words : ""; }

void blackGround(DrawKit& kit, const CellToPaint& cell) { kit.fillRect(0, 0, cell.width(), cell.height(), kBlack); }

// No screen draws these. Most share texels with the staff roll's lines and
// stay empty, so the lines painted over them stay clean; one that shares none
// holds a blank plate.
void paintSpareCell(DrawKit& kit, const CellToPaint& cell) {
    const SpriteCell& me = cell.cell;
    for (const SpriteCell& other : cell.sheet.cells)
        if (other.look.subject != CellSubject::SpareScreenCell && other.left < me.right && me.left < other.right &&
            other.top < me.bottom && me.top < other.bottom)
            return;
    kit.fillRoundedRect(1, 1, cell.width() - 2, cell.height() - 2, 6, kInk, 0.8);
}

}  // namespace screen_art

namespace {

using namespace screen_art;

// Each subject of the screens and its painter; screen pictures go through
// the screens' own picture lists.
struct SubjectPainterRow {
    CellSubject subject;
    CellPainter paint;
};

const SubjectPainterRow kSubjectPainters[] = {
    {CellSubject::MenuHighlight, paintMenuHighlight},
    {CellSubject::ScreenStripe, paintStripe},
    {CellSubject::SelectCursor, paintCursor},
    {CellSubject::FighterBadge, paintBadge},
    {CellSubject::FighterName, paintName},
    {CellSubject::FighterPortrait, paintPortrait},
    {CellSubject::StageCard, paintStageCard},
    {CellSubject::StageName, paintStageName},
    {CellSubject::BoutPanel, paintBoutPanel},
    {CellSubject::SceneStreak, paintStreak},
    {CellSubject::StaffRollItem, paintStaffRollLine},
    {CellSubject::SpareScreenCell, paintSpareCell},
};

CellPainter screenPicturePainter(ScreenPictureId id) {
    for (auto pictures : {menuPictures(), selectPictures(), versusPictures(), endingPictures()})
        for (const PicturePainterRow& row : pictures)
            if (row.id == id) return row.paint;
    return nullptr;
}

}  // namespace

bool paintScreenCell(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    CellPainter paint = nullptr;
    if (look.subject == CellSubject::ScreenPicture) paint = screenPicturePainter(static_cast<ScreenPictureId>(look.id));
    for (const SubjectPainterRow& row : kSubjectPainters)
        if (row.subject == look.subject) paint = row.paint;
    if (!paint) return false;
    paint(kit, cell);
    return true;
}
