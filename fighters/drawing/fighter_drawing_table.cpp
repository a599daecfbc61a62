#include "fighters/drawing/fighter_drawing_table.h"

#include <iterator>

namespace {

// The cut-in quad is one pixel narrower and shorter than the picture it
// shows. The sheet leaves the last column, which a mirrored cell at u 0
// samples as u -1 (the texture repeats), empty; a portrait's right-side copy
// samples column -1 likewise. C's and J's cells end before column 1023. One
// of D's cells reaches column 1023, so its sheets are a little wider than the
// 1024 its cells assume; D's portrait stands off its anchor, which lies
// towards its right.
constexpr FighterDrawing kFighterDrawings[] = {
    {Fighter::C, fighterCSpriteArt, {-209.0f, -300.0f, 418.0f, 578.0f, 419, 579}, {1024, 1024, 512, 640}},
    {Fighter::J, fighterJSpriteArt, {-184.5f, -290.5f, 369.0f, 581.0f, 370, 582}, {1024, 1024, 512, 640}},
    {Fighter::D, fighterDSpriteArt, {-440.0f, -290.0f, 685.0f, 595.0f, 686, 596}, {1032, 1024, 688, 640}},
};

}  // namespace

std::span<const FighterDrawing> fighterDrawings() { return kFighterDrawings; }

const FighterDrawing* fighterDrawing(FighterKind kind) {
    for (const FighterDrawing& row : kFighterDrawings)
        if (row.kind == kind) return &row;
    return nullptr;
}
