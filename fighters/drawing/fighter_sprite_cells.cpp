// Fighters C's, J's and D's cells for the demo art, taken from the resolved
// sprite tables, and the image sizes their texture coordinates assume.
#include <algorithm>
#include <array>
#include <map>

#include "fighters/drawing/fighter_cut_in.h"
#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"

namespace {

// Every cell of a side is divided by the size of its first sheet, so all of
// a fighter's sheets of one side share it. The sheet holds every cell and
// leaves the last column, which a mirrored cell at u 0 samples as u -1
// (the texture repeats), empty; a portrait's right-side copy samples column
// -1 likewise.
struct FighterPackSizes {
    int sheetWidth, sheetHeight;
    int cutInWidth, cutInHeight;
};

// C's and J's cells end before column 1023. One of D's cells reaches column
// 1023, so its sheets are a little wider than the 1024 its cells assume.
constexpr FighterPackSizes kSizesCJ{1024, 1024, 512, 640};
constexpr FighterPackSizes kSizesD{1032, 1024, 688, 640};

constexpr int kFighterKindJ = 1, kFighterKindC = 2, kFighterKindD = 3;

// The last state that draws the same row as the row's first.
int lastStateOf(const FighterSprites& sprites, const SpriteRow& row) {
    int last = row.firstState;
    for (int state = row.firstState; state < kSpriteStateCount; ++state)
        if (sprites.row(state) == &row) last = state;
    return last;
}

// A cell's place: the left side's slot and its rectangle on the sheet.
using CellPlace = std::array<int, 5>;

// How many frames of a side's drawing show a cell as it lies and mirrored.
struct FacingFrames {
    int plain = 0, mirrored = 0;
};

// The frames a row's step stays on screen: up to the next step, or to the
// end of a looping row's cycle. The last step of a row that does not loop
// holds until its state ends, which the table does not know: it counts once,
// as does each cell picked at random.
int framesShown(const SpriteRow& row, size_t i) {
    if (i + 1 < row.steps.size()) return std::max(1, row.steps[i + 1].from - row.steps[i].from);
    if (row.modulus != 0) return std::max(1, row.modulus - row.steps[i].from);
    return 1;
}

// Every state's row of a side, counted per state (a row several states draw
// counts for each), the right side's swapped rows included.
std::map<CellPlace, FacingFrames> facingFramesOf(const FighterSprites& sprites, int side) {
    std::map<CellPlace, FacingFrames> frames;
    const int offset = side * kRightSlotOffset;
    for (int state = 0; state < kSpriteStateCount; ++state) {
        const SpriteRow* row = sprites.row(state);
        if (row == nullptr) continue;
        const auto count = [&](const SpriteStep& step, int shown) {
            FacingFrames& use = frames[{step.slot - offset, step.u0, step.v0, step.u1, step.v1}];
            (step.uLeft > step.uRight ? use.mirrored : use.plain) += shown;
        };
        for (size_t i = 0; i < row->steps.size(); ++i) count(row->steps[i], framesShown(*row, i));
        for (const SpriteStep& step : row->randomSteps) count(step, 1);
    }
    return frames;
}

// Whether a cell and a place cover mostly the same pixels: more than half
// of the smaller one.
bool sharePicture(const SpriteCell& cell, const CellPlace& place) {
    const int width = std::min(cell.right, place[3]) - std::max(cell.left, place[1]);
    const int height = std::min(cell.bottom, place[4]) - std::max(cell.top, place[2]);
    if (width <= 0 || height <= 0) return false;
    const int cellArea = (cell.right - cell.left) * (cell.bottom - cell.top);
    const int placeArea = (place[3] - place[1]) * (place[4] - place[2]);
    return 2 * width * height > std::min(cellArea, placeArea);
}

void addFighter(SpriteRegistry& registry, SpriteFighter fighter, int kind,
                const CutInPicture& cutIn, const FighterPackSizes& sizes) {
    // The right side's packs hold the same cells at the same places.
    std::map<int, std::vector<SpriteCell>> bySlot;
    const FighterSprites& sprites = fighterSprites(fighter, 0);
    for (const SpriteRow& row : sprites.rows())
        for (const std::vector<SpriteStep>* steps : {&row.steps, &row.randomSteps})
            for (size_t i = 0; i < steps->size(); ++i) {
                const SpriteStep& step = (*steps)[i];
                std::vector<SpriteCell>& cells = bySlot[step.slot];
                // The cell shows the row's states at this point of its run.
                const CellLook look = CellLook::of(CellSubject::FighterPose, row.firstState)
                                          .upTo(lastStateOf(sprites, row))
                                          .frameOf(static_cast<int>(i), static_cast<int>(steps->size()));
                const SpriteCell cell{step.u0, step.v0, step.u1, step.v1, row.firstState, look};
                // A rectangle over mostly the same pixels as a cell already
                // listed (the same cell, a mirrored or upside-down copy cut one
                // pixel off it, or another row's window on that picture) shows
                // that cell's picture: painting it again would lay a second
                // figure over the first.
                const bool known = std::any_of(cells.begin(), cells.end(), [&](const SpriteCell& c) {
                    return sharePicture(c, {step.slot, cell.left, cell.top, cell.right, cell.bottom});
                });
                if (!known) cells.push_back(cell);
            }
    for (int side = 0; side < 2; ++side) {
        const int offset = side * kRightSlotOffset;
        // A cell one side draws both ways is painted for the way most of its
        // frames show it; on a tie, the side's usual way (the right side
        // mirrors the left's art).
        const std::map<CellPlace, FacingFrames> facing = facingFramesOf(fighterSprites(fighter, side), side);
        const bool usuallyMirrored = side == 1;
        for (const auto& [slot, leftCells] : bySlot) {
            std::vector<SpriteCell> cells = leftCells;
            for (SpriteCell& cell : cells) {
                // A cell cut one pixel off another holds the same picture on
                // the sheet, so their frames count together.
                FacingFrames use;
                for (const auto& [place, frames] : facing)
                    if (place[0] == slot && sharePicture(cell, place)) {
                        use.plain += frames.plain;
                        use.mirrored += frames.mirrored;
                    }
                const bool mirrored =
                    use.mirrored != use.plain ? use.mirrored > use.plain : usuallyMirrored;
                cell.look.inVariant(mirrored ? kCellDrawnMirrored : 0);
            }
            registry.add({slot + offset, "", SpriteRole::Fighter, kind, side, cells});
        }
        registry.add({kCutInSlot + offset, "", SpriteRole::CutIn, kind, side,
                      {{0, 0, cutIn.width, cutIn.height, 0, CellLook::of(CellSubject::CutInPortrait)}}});
        for (int i = 0; i < kFighterSlotsPerSide; ++i) {
            const char* pack = kFighterPacks[kind - 1][side][i];
            // A sheet the fighter never draws may be another fighter's.
            if (kFighterSlots[i] == kCutInSlot)
                registry.fixPackSize(pack, sizes.cutInWidth, sizes.cutInHeight);
            else if (bySlot.count(kFighterSlots[i]) != 0)
                registry.fixPackSize(pack, sizes.sheetWidth, sizes.sheetHeight);
        }
    }
}

}  // namespace

void addFighterSpriteCells(SpriteRegistry& registry) {
    addFighter(registry, SpriteFighter::C, kFighterKindC, cutInPictureC(), kSizesCJ);
    addFighter(registry, SpriteFighter::J, kFighterKindJ, cutInPictureJ(), kSizesCJ);
    addFighter(registry, SpriteFighter::D, kFighterKindD, cutInPictureD(), kSizesD);
}
