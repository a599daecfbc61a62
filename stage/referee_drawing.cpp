// The referee's sprite: one quad from her three sheets, and her cells for the
// demo art.
#include <algorithm>

#include "shell/renderer.h"
#include "shell/sprite_registry.h"
#include "stage/referee_poses.h"

void Renderer::drawReferee(float x, float y, int32_t state, int32_t counter) {
    RefereePicture picture{};
    if (!refereePicture(state, counter, picture)) return;
    // All three sheets are addressed in pixels of the first one's image.
    const float width = static_cast<float>(imageInfo[kRefereeFirstSlot].width);
    const float height = static_cast<float>(imageInfo[kRefereeFirstSlot].height);
    const TexCoords tex{static_cast<float>(picture.u) / width, static_cast<float>(picture.v) / height,
                        static_cast<float>(picture.u + picture.cellW) / width,
                        static_cast<float>(picture.v + picture.cellH) / height};
    const float left = x + picture.dx;
    const QuadCorners corners = rectCorners(left, y - picture.h, left + picture.w, y);
    drawSpriteQuad(picture.slot, corners, tex, {1.0f, 1.0f, 1.0f, 1.0f}, BlendMode::Alpha);
}

void addRefereeSpriteCells(SpriteRegistry& registry) {
    static const char* const kSheets[] = {"vorn_data/JUDGE_GIRL_00.ghp", "vorn_data/JUDGE_GIRL_01.ghp",
                                          "vorn_data/JUDGE_GIRL_02.ghp"};
    // Cells are labelled state x 100 + their number within the state.
    int firstSheetRight = 0, firstSheetBottom = 0;
    for (int sheet = 0; sheet < 3; ++sheet) {
        const int slot = kRefereeFirstSlot + sheet;
        std::vector<SpriteCell> cells;
        const std::vector<RefereeSheetCell> sheetCells = refereeSheetCells(slot);
        int lastState = -1, number = 0;
        for (const RefereeSheetCell& c : sheetCells) {
            number = c.state == lastState ? number + 1 : 0;
            lastState = c.state;
            const int ofState = static_cast<int>(std::count_if(sheetCells.begin(), sheetCells.end(),
                                                               [&](const RefereeSheetCell& o) { return o.state == c.state; }));
            cells.push_back({c.u, c.v, c.u + c.cellW, c.v + c.cellH, c.state * 100 + number,
                             CellLook::of(CellSubject::RefereePose, c.state).frameOf(number, ofState)});
        }
        if (sheet == 0) {
            for (const SpriteCell& c : cells) {
                firstSheetRight = std::max(firstSheetRight, c.right);
                firstSheetBottom = std::max(firstSheetBottom, c.bottom);
            }
        } else {
            // The other sheets are addressed in the first sheet's pixels, so
            // their images must be at least its size: a one-pixel cell in
            // the far corner makes the demo art that large.
            cells.push_back({firstSheetRight - 1, firstSheetBottom - 1, firstSheetRight, firstSheetBottom, 0,
                             CellLook::of(CellSubject::RefereeSizeMark)});
        }
        registry.add({slot, kSheets[sheet], SpriteRole::Referee, 0, 0, std::move(cells)});
    }
}
