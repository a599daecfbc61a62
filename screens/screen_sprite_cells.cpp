// The HUD's cells on the system sheet for the demo art: the gauges and every
// system-effect picture. The sheet is fixed at the size the later screens'
// rectangles assume.
#include <algorithm>

#include "screens/gauge_cells.h"
#include "screens/system_effect_sprites.h"
#include "shell/sprite_registry.h"

namespace {
constexpr const char* kSystemSheet = "vorn_data/SYSTEM_00.ghp";
constexpr int kSystemSheetSlotNumber = 60;
constexpr int kSystemSheetWidth = 2048;
constexpr int kSystemSheetHeight = 1024;
}  // namespace

void addScreenSpriteCells(SpriteRegistry& registry) {
    std::vector<SpriteCell> cells = gaugeSpriteCells();
    int count = 0;
    const SystemSprite* rows = systemSpriteRows(count);
    for (int i = 0; i < count; ++i) {
        const SystemSprite& s = rows[i];
        const int pictures = s.picture == PictureByZ::One ? 1 : s.picture == PictureByZ::PointValue ? 3 : 2;
        for (int p = 0; p < pictures; ++p) {
            const int u0 = static_cast<int>(s.columns[p][0]), u1 = static_cast<int>(s.columns[p][1]);
            CellLook look = CellLook::of(CellSubject::SystemEffect, s.kind).frameOf(p, pictures);
            if (blackLeavesPictureAlone(s.blend)) look.drawnAdditively();
            cells.push_back({std::min(u0, u1), static_cast<int>(s.vTop), std::max(u0, u1), static_cast<int>(s.vBottom),
                             s.kind, look});
        }
    }
    registry.add({kSystemSheetSlotNumber, kSystemSheet, SpriteRole::System, 0, 0, std::move(cells)});
    registry.fixPackSize(kSystemSheet, kSystemSheetWidth, kSystemSheetHeight);
}
