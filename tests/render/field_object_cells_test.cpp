// The field objects' cells in the demo art: the barrier and the post on the
// second court's stage sheet and never on the first court's, whose layers
// own those pixels; the other pictures on their effect atlases.
#include <gtest/gtest.h>

#include <string>

#include "shell/sprite_registry.h"

namespace {

bool registered(const std::string& pack, SpriteCell cell) {
    for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(pack))
        for (const SpriteCell& c : sheet->cells)
            if (c.left == cell.left && c.top == cell.top && c.right == cell.right && c.bottom == cell.bottom)
                return true;
    return false;
}

TEST(FieldObjectCells, EachPictureIsOnItsSheetAndTheCourtPiecesOnTheSecondCourtsOnly) {
    struct Case {
        const char* what;
        const char* pack;
        SpriteCell cell;
        bool expected;
    };
    const Case cases[] = {
        {"post", "vorn_data/STAGE_5_0.ghp", {997, 655, 1042, 723, 0}, true},
        {"post", "vorn_data/STAGE_1_0.ghp", {997, 655, 1042, 723, 0}, false},
        {"barrier", "vorn_data/STAGE_5_0.ghp", {1580, 83, 1644, 204, 0}, true},
        {"mirrored barrier", "vorn_data/STAGE_5_0.ghp", {1579, 83, 1643, 204, 0}, true},
        {"barrier", "vorn_data/STAGE_1_0.ghp", {1580, 83, 1644, 204, 0}, false},
        {"landed block", "vorn_data/EFFECT_03.ghp", {540, 53, 603, 120, 0}, true},
        {"last block cell", "vorn_data/EFFECT_03.ghp", {792, 53, 855, 120, 0}, true},
        {"block glow", "vorn_data/EFFECT_01.ghp", {900, 0, 954, 52, 0}, true},
        {"last bomb arm", "vorn_data/EFFECT_05.ghp", {852, 19, 888, 113, 0}, true},
        {"wall glow", "vorn_data/EFFECT_02.ghp", {680, 794, 791, 930, 0}, true},
        {"top dark band", "vorn_data/EFFECT_02.ghp", {0, 684, 680, 725, 0}, true},
        {"last side piece", "vorn_data/EFFECT_00.ghp", {441, 910, 490, 1007, 0}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(registered(c.pack, c.cell), c.expected) << c.what << " on " << c.pack;
}

}  // namespace
