// The stage's cells for the shipped art, straight from its picture rows: both
// stage sheets (fixed at the size the foreground piece's rectangle assumes),
// the audience sheet and the first court's digits on the system sheet. Each
// cell says what it shows: a layer of a court, a figure's animation cell, a
// digit of a digit set, a lit set lamp, the foreground piece.
#include <algorithm>

#include "shell/sprite_registry.h"
#include "stage/stage_sprites.h"

namespace {

constexpr const char* kStageSheets[kStageTypeCount] = {"vorn_data/STAGE_1_0.ghp", "vorn_data/STAGE_5_0.ghp"};
constexpr const char* kAudienceSheet = "vorn_data/Kankyaku_00.ghp";
constexpr const char* kSystemSheet = "vorn_data/SYSTEM_00.ghp";
// The foreground piece's rectangle reaches u 2048.
constexpr int kStageSheetWidth = 2048;
constexpr int kStageSheetHeight = 1024;

SpriteCell cellBetween(int u0, int u1, int top, int bottom, int label, CellLook look) {
    return {std::min(u0, u1), top, std::max(u0, u1), bottom, label, std::move(look)};
}

void addDigitCells(std::vector<SpriteCell>& cells, const DigitSprite& d, DigitSet set) {
    for (int digit = 0; digit <= 9; ++digit)
        cells.push_back({d.uLeft + d.uStep * digit, d.vTop, d.uRight + d.uStep * digit, d.vBottom, digit,
                         CellLook::of(CellSubject::Digit, digit).inVariant(static_cast<int>(set))});
}

int figureCellCount(FigureAnimation animation) {
    switch (animation) {
        case FigureAnimation::Still: return 1;
        case FigureAnimation::ThreeCells: return 3;
        case FigureAnimation::FiveCells: return 5;
    }
    return 1;
}

}  // namespace

void addStageSpriteCells(SpriteRegistry& registry) {
    for (int stage = 0; stage < kStageTypeCount; ++stage) {
        std::vector<SpriteCell> cells;
        for (int layer = 0; layer < kStageLayerCount; ++layer) {
            const StageLayer& l = stageLayer(stage, layer);
            cells.push_back(cellBetween(l.uFirst, l.uSecond, l.vTop, l.vBottom, layer,
                                        CellLook::of(CellSubject::CourtLayer, layer).inVariant(stage)));
        }
        if (stage == 0) {
            for (int k = 0; k < kStage0LampCells; ++k) {
                const PixelRect c = stage0LampCell(k);
                cells.push_back({c.left, c.top, c.right, c.bottom, k,
                                 CellLook::of(CellSubject::SetLamp).inVariant(stage).frameOf(k, kStage0LampCells)});
            }
            const PixelRect& p = kForegroundPieceCell;
            cells.push_back(
                {p.left, p.top, p.right, p.bottom, 0, CellLook::of(CellSubject::ForegroundPiece).inVariant(stage)});
        } else {
            addDigitCells(cells, digitSprite(stage, DigitKind::Score), DigitSet::SecondCourt);
            // Added onto what lies under it: its surround is black.
            const PixelRect& c = kStage1LampCell;
            cells.push_back({c.left, c.top, c.right, c.bottom, 0,
                             CellLook::of(CellSubject::SetLamp).inVariant(stage).drawnAdditively()});
        }
        registry.add({kStageSheetSlot, kStageSheets[stage], SpriteRole::Stage, 0, 0, std::move(cells)});
        registry.fixPackSize(kStageSheets[stage], kStageSheetWidth, kStageSheetHeight);
    }

    std::vector<SpriteCell> figures;
    for (int figure = 1; figure <= kAudienceFigureCount; ++figure) {
        const AudienceFigure& f = audienceFigure(figure);
        const int cellCount = figureCellCount(f.animation);
        for (int c = 0; c < cellCount; ++c)
            figures.push_back({f.left + f.cellStep * c, f.top, f.right + f.cellStep * c, f.bottom, figure,
                               CellLook::of(CellSubject::AudienceFigure, figure).frameOf(c, cellCount)});
    }
    registry.add({kAudienceSheetSlot, kAudienceSheet, SpriteRole::Audience, 0, 0, std::move(figures)});

    std::vector<SpriteCell> digits;
    addDigitCells(digits, digitSprite(0, DigitKind::Score), DigitSet::FirstCourtScore);
    addDigitCells(digits, digitSprite(0, DigitKind::Clock), DigitSet::FirstCourtClock);
    registry.add({kSystemSheetSlot, kSystemSheet, SpriteRole::System, 0, 0, std::move(digits)});
}
