#pragma once
// The sprite tables of fighters C, J and D. Each fighter's art is written once,
// for the left side, in the shape the sheets were laid out in: rows of states
// that share a sprite, the quads around the anchor and runs of cells picked by
// the frame counter. The right side is the mirror image of the left, except
// for a short list of departures per fighter where the right-side art was
// drawn or placed differently. Both sides are resolved once into per-state
// rows that the drawing routine reads without further work.
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "world/fighter_kind.h"

// One edge of a quad as an offset from the anchor: a + b s + c z + d f, where
// s is the height scale 1 - 0.005 z, z the height (negative in the air) and f
// the frame counter.
struct EdgeTerm {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    constexpr EdgeTerm() = default;
    constexpr EdgeTerm(float constant) : a(constant) {}  // NOLINT: a plain number is an edge
    constexpr EdgeTerm(float constant, float perScale, float perHeight, float perFrame = 0.0f)
        : a(constant), b(perScale), c(perHeight), d(perFrame) {}
};

// A term that grows with the height scale: b s.
constexpr EdgeTerm scaled(float b) { return {0.0f, b, 0.0f}; }
// A term that grows about the point a: a + b s.
constexpr EdgeTerm scaledAbout(float a, float b) { return {a, b, 0.0f}; }
// A term that follows the height itself: a + c z.
constexpr EdgeTerm withHeight(float a, float c) { return {a, 0.0f, c}; }
// A term that moves one pixel down per frame: a + f.
constexpr EdgeTerm sinking(float a) { return {a, 0.0f, 0.0f, 1.0f}; }

struct SpriteQuad {
    EdgeTerm left, top, right, bottom;
    // Right and bottom hold the width and height, added to the left and top
    // edges once those are placed (shake included).
    bool sized = false;
};

// The quad mirrored about the anchor's x: every term of the edges changes
// sign, top and bottom stay; a sized quad keeps its width.
SpriteQuad mirroredQuad(const SpriteQuad& quad);

// How a cell's pixels (u0, v0)-(u1, v1) lie on the quad.
enum class CellFacing : uint8_t {
    Plain,               // u0 at the left corners, u1 at the right
    Mirrored,            // u1 - 1 at the left corners, u0 - 1 at the right
    MirroredNoShift,     // u1 at the left corners, u0 at the right
    UpsideDown,          // u as Plain; v1 at the top corners, v0 at the bottom
    UpsideDownMirrored,  // u as Mirrored; v as UpsideDown
};

// The other orientation, as the right side draws a left-side cell.
CellFacing reversedFacing(CellFacing facing);

enum class RunDirection : uint8_t { Right, Left, Down };

// A run of equal cells on one sheet: cell k lies k cell widths (or heights)
// from (u, v) in the run's direction and shows from frame starts[k] on.
struct CellRun {
    int slot;  // the left side's TextureSlot
    int u, v, w, h;
    std::vector<int> starts;
    int quad = 0;  // index into the row's quads
    CellFacing facing = CellFacing::Plain;
    RunDirection direction = RunDirection::Right;

    CellRun mirrored() const { return withFacing(CellFacing::Mirrored); }
    CellRun withFacing(CellFacing f) const;
    CellRun onQuad(int index) const;
    CellRun steppingLeft() const;
    CellRun steppingDown() const;
};

// Shorthands the art tables are written in.
namespace sprite_art {
constexpr SpriteQuad quad(EdgeTerm left, EdgeTerm top, EdgeTerm right, EdgeTerm bottom) {
    return {left, top, right, bottom};
}
// A quad by its left and top offsets, width and height.
constexpr SpriteQuad box(EdgeTerm left, EdgeTerm top, EdgeTerm width, EdgeTerm height) {
    return {left, top, width, height, true};
}
// n cells of w x h from (u, v) stepping right, one per listed first frame.
inline CellRun cells(int slot, int u, int v, int w, int h, std::vector<int> starts) {
    return {slot, u, v, w, h, std::move(starts)};
}
constexpr EdgeTerm S(float b) { return scaled(b); }
constexpr EdgeTerm AS(float a, float b) { return scaledAbout(a, b); }
// A sized quad whose four values all grow with the height scale.
constexpr SpriteQuad scaledBox(float left, float top, float width, float height) {
    return box(S(left), S(top), S(width), S(height));
}
}  // namespace sprite_art

// The body's red tint of a refused special, (10 - frame) x 0.1, and the
// precision its product is taken in.
enum class RedTint : uint8_t { None, FloatProduct, DoubleProduct };

// The first frame of a row whose cell is picked at random on every frame.
constexpr int kEveryFrame = INT32_MIN;

// One sprite row of the left side, as the sheets were drawn.
struct SpriteRowArt {
    std::vector<int> states{};      // the first one names the row
    std::vector<SpriteQuad> quads{};  // body quads, picked per run
    std::vector<CellRun> runs{};    // in frame order; the first also takes every lower frame
    int modulus = 0;              // n: the cell is picked by frame mod n, 0: by the frame
    bool jitter = false;          // the sprite shakes by the call's jx, jy
    RedTint tint = RedTint::None;
    std::vector<SpriteQuad> afterimageQuads{};  // empty: the afterimage uses the body quads
    // Cells picked by a third random number mod 3 (their starts are 0, 1, 2)
    // from frame randomFrom on, in place of the runs.
    std::vector<CellRun> randomCells{};
    int randomFrom = kEveryFrame;
};

constexpr int kLastStep = 1000;  // up to a row's last cell

// A row's cells by their order in the row, 0 the first.
struct StepRange {
    int row;
    int firstStep = 0, lastStep = kLastStep;
};

// Where the right side's art departs from the mirror of the left.
struct RightDepartures {
    struct RowSwap {
        int state, drawsRowOf;
    };
    struct Facing {
        StepRange steps;
        CellFacing facing;
    };
    struct Quad {
        int row, quad;
        bool afterimage;
        SpriteQuad value;
    };
    struct Cell {
        int row, step;
        float uLeft, uRight, vTop, vBottom;  // pixels
    };
    std::vector<RowSwap> swaps;          // states drawing another row than on the left
    std::vector<int> keptQuadRows;       // rows whose body and afterimage quads stay the left's
    std::vector<StepRange> keptFacings;  // cells drawn in the left side's orientation
    std::vector<Facing> facings;         // cells drawn in a named orientation
    std::vector<Quad> quads;             // quads given in full
    std::vector<Cell> cells;             // texture coordinates given in full
};

struct FighterSpriteArt {
    std::vector<SpriteRowArt> rows;
    RightDepartures right;
};

// The art of a fighter from its parts, in row order.
FighterSpriteArt assembleArt(std::initializer_list<std::vector<SpriteRowArt>> parts,
                             RightDepartures right);

const FighterSpriteArt& fighterCSpriteArt();
const FighterSpriteArt& fighterJSpriteArt();
const FighterSpriteArt& fighterDSpriteArt();

// ---- resolved tables, one per fighter and side ----

// A rectangle on a sheet, in pixels.
struct SheetRect {
    int left, top, right, bottom;
};

// Whether two rectangles cover mostly the same pixels, more than half of the
// smaller one: a cell and its mirrored or upside-down copy cut one pixel off
// it, or another row's window on that picture, show one picture.
bool sharePicture(const SheetRect& a, const SheetRect& b);

// One cell of a resolved row.
struct SpriteStep {
    int from;  // first frame (or frame mod n) that shows it
    int slot;  // this side's TextureSlot
    int quad;
    int u0, v0, u1, v1;                   // the cell's rectangle on the sheet
    float uLeft, uRight, vTop, vBottom;   // pixels at the quad's corners

    SheetRect rect() const { return {u0, v0, u1, v1}; }
};

struct SpriteRow {
    int firstState;
    std::vector<SpriteStep> steps;
    std::vector<SpriteQuad> bodyQuads, afterimageQuads;
    int modulus;
    bool jitter;
    RedTint tint;
    std::vector<SpriteStep> randomSteps;  // three, or none
    int randomFrom;

    // The cell that a frame shows; a frame below the first range (a negative
    // remainder too) shows the first. Not for a frame that picks at random.
    const SpriteStep& stepAt(int32_t frame) const;
    // Whether the frame's cell is picked by a third random number.
    bool picksAtRandom(int32_t frame) const {
        return !randomSteps.empty() && frame >= randomFrom;
    }
};

constexpr int kSpriteStateCount = 203;  // ActionStates 0..202

class FighterSprites {
public:
    FighterSprites(const FighterSpriteArt& art, int side);
    // The row a state draws; null for a state outside 0..202 or without one.
    const SpriteRow* row(int32_t state) const;
    const std::vector<SpriteRow>& rows() const { return rows_; }
    int firstSheet() const { return firstSheet_; }

private:
    std::vector<SpriteRow> rows_;
    std::array<int, kSpriteStateCount> rowOfState_{};  // -1: no row
    int firstSheet_;
};

// A side's resolved table of a kind with drawing (fighter_drawing_table.h).
const FighterSprites& fighterSprites(FighterKind kind, int side);
