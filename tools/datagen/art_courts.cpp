// The court family's pictures: the courts' layers, the foreground piece,
// the audience, the scoreboard's digits and the set lamps.
#include "tools/datagen/cell_painters.h"
#include "tools/datagen/court_layers.h"
#include "tools/datagen/art_audience.h"
#include "tools/datagen/art_scoreboard.h"

// Sends a cell to the court family's painter chosen by its look's subject, and returns true once
// painted or false without drawing for any other subject. Court layers paint with the sheet's
// shade, audience figures read the look's id as figure and frame as cell, and digits read the
// variant as a DigitSet.
bool paintCourtCell(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    switch (look.subject) {
        case CellSubject::CourtLayer: paintCourtLayer(kit, look.variant, look.id, ShadePaint::OnSheet); return true;
        case CellSubject::ForegroundPiece:
            paintForegroundPiece(kit, look.variant, cell.width(), cell.height());
            return true;
        case CellSubject::AudienceFigure:
            paintAudienceFigure(kit, look.id, look.frame, cell.width(), cell.height());
            return true;
        case CellSubject::Digit:
            paintScoreDigit(kit, static_cast<DigitSet>(look.variant), look.id, cell.width(), cell.height());
            return true;
        case CellSubject::SetLamp:
            paintSetLamp(kit, look.variant, look.frame, look.frames, cell.width(), cell.height());
            return true;
        default: return false;
    }
}
