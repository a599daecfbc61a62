// Resolving a fighter's sprite art into per-state rows for one side: runs of
// cells become single cells with their texture corners, and the right side
// mirrors the left except where its departures say otherwise.
#include <algorithm>
#include <cassert>

#include "fighters/drawing/fighter_drawing_table.h"
#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/graphics_pack.h"

// For a sized quad the right and bottom terms are a width and a height, so only the left edge
// moves: it becomes minus (left + width), and the unchanged width then reaches back to minus left.
// With left 5 and width 10 the quad spans 5..15 and its mirror spans -15..-5.
SpriteQuad mirroredQuad(const SpriteQuad& quad) {
    const auto negated = [](const EdgeTerm& t) { return EdgeTerm{-t.a, -t.b, -t.c, -t.d}; };
    if (quad.sized) {
        // The new left edge is the old right one, left + width, reflected.
        const EdgeTerm& l = quad.left;
        const EdgeTerm& w = quad.right;
        return {negated({l.a + w.a, l.b + w.b, l.c + w.c, l.d + w.d}), quad.top, quad.right,
                quad.bottom, true};
    }
    // A plain quad swaps its side edges and negates both: left -8 and right 12 become left -12 and
    // right 8. The result keeps sized false.
    return {negated(quad.right), quad.top, negated(quad.left), quad.bottom};
}

CellFacing reversedFacing(CellFacing facing) {
    switch (facing) {
        case CellFacing::Plain: return CellFacing::Mirrored;
        case CellFacing::Mirrored: return CellFacing::Plain;
        // MirroredNoShift turns into Plain, so reversing it twice gives Plain, not MirroredNoShift
        // again.
        case CellFacing::MirroredNoShift: return CellFacing::Plain;
        case CellFacing::UpsideDown: return CellFacing::UpsideDownMirrored;
        case CellFacing::UpsideDownMirrored: return CellFacing::UpsideDown;
    }
    // Reached only by a value outside the enumerators.
    return CellFacing::Plain;
}

// Each of these builders changes one field of a copy and leaves the original run as it was, so a
// table can derive several runs from one.
CellRun CellRun::withFacing(CellFacing f) const {
    CellRun run = *this;
    run.facing = f;
    return run;
}

CellRun CellRun::onQuad(int index) const {
    CellRun run = *this;
    run.quad = index;
    return run;
}

CellRun CellRun::steppingLeft() const {
    CellRun run = *this;
    run.direction = RunDirection::Left;
    return run;
}

CellRun CellRun::steppingDown() const {
    CellRun run = *this;
    run.direction = RunDirection::Down;
    return run;
}

// With a modulus of 12, a frame of 17 picks 5, and a frame of -3 stays -3.
const SpriteStep& SpriteRow::stepAt(int32_t frame) const {
    // C++ gives a negative frame a negative remainder; like any frame below
    // the first range it shows the first cell.
    const int32_t picked = modulus != 0 ? frame % modulus : frame;
    // The scan keeps the last cell whose start is at or below the picked value, which relies on
    // the starts rising, as expandRuns asserts. With starts 0, 4 and 8 a picked 5 gives the second
    // cell. The first cell is the fallback whatever its own start.
    size_t index = 0;
    for (size_t i = 1; i < steps.size(); ++i)
        if (steps[i].from <= picked) index = i;
    return steps[index];
}

namespace {

void setFacing(SpriteStep& step, CellFacing facing) {
    const bool mirrored = facing == CellFacing::Mirrored || facing == CellFacing::UpsideDownMirrored;
    const bool upsideDown =
        facing == CellFacing::UpsideDown || facing == CellFacing::UpsideDownMirrored;
    // The float corners are computed from the integer rectangle; each orientation only decides
    // which of its edges goes to which corner.
    const float u0 = static_cast<float>(step.u0), u1 = static_cast<float>(step.u1);
    const float v0 = static_cast<float>(step.v0), v1 = static_cast<float>(step.v1);
    if (facing == CellFacing::MirroredNoShift) {
        step.uLeft = u1;
        step.uRight = u0;
    } else if (mirrored) {
        // Flipped and sampled one pixel to the left, as the art was cut.
        step.uLeft = u1 - 1.0f;
        step.uRight = u0 - 1.0f;
    } else {
        step.uLeft = u0;
        step.uRight = u1;
    }
    step.vTop = upsideDown ? v1 : v0;
    step.vBottom = upsideDown ? v0 : v1;
}

struct LeftStep {
    SpriteStep step;
    CellFacing facing;
};

std::vector<LeftStep> expandRuns(const SpriteRowArt& source, const std::vector<CellRun>& runs) {
    std::vector<LeftStep> steps;
    for (const CellRun& run : runs) {
        assert(run.quad >= 0 && run.quad < static_cast<int>(source.quads.size()));
        for (size_t k = 0; k < run.starts.size(); ++k) {
            const int n = static_cast<int>(k);
            // Cell k moves k widths (or k heights for Down) from the run's origin. With u 32, w 16
            // and starts {0, 5, 10}, stepping right gives u 32, 48 and 64, and stepping left gives
            // 32, 16 and 0.
            int u = run.u, v = run.v;
            if (run.direction == RunDirection::Right) u += n * run.w;
            if (run.direction == RunDirection::Left) u -= n * run.w;
            if (run.direction == RunDirection::Down) v += n * run.h;
            // The four corner values start at zero and are filled in later by setFacing in
            // resolveRow.
            SpriteStep step{run.starts[k], run.slot, run.quad, u, v, u + run.w, v + run.h,
                            0.0f, 0.0f, 0.0f, 0.0f};
            // Picked by frame, the cells follow each other; picked at random,
            // by their number.
            assert(steps.empty() || steps.back().step.from < step.from);
            steps.push_back({step, run.facing});
        }
    }
    return steps;
}

// The row's cells in order: those picked by frame, then those picked at random.
std::vector<LeftStep> expandRuns(const SpriteRowArt& source) {
    std::vector<LeftStep> steps = expandRuns(source, source.runs);
    const std::vector<LeftStep> random = expandRuns(source, source.randomCells);
    // A row picks by frame, at random, or by frame up to its random cells.
    assert(!steps.empty() || !random.empty());
    assert(random.empty() || random.size() == 3);
    // Random cells always come last, which lets resolveRow split the list by counting three cells
    // back from its end.
    steps.insert(steps.end(), random.begin(), random.end());
    return steps;
}

bool inRange(const StepRange& range, int row, size_t step) {
    const int s = static_cast<int>(step);
    // Both ends are inclusive, so the default lastStep of kLastStep covers every cell of an
    // ordinary row.
    return range.row == row && s >= range.firstStep && s <= range.lastStep;
}

// A row is found by its first state only; if two rows share one, the earlier row wins.
const SpriteRowArt* findRow(const FighterSpriteArt& art, int firstState) {
    for (const SpriteRowArt& source : art.rows)
        if (source.states.front() == firstState) return &source;
    return nullptr;
}

// Every departure must name a row, and a cell or quad of it, that exists:
// a slip in the data would otherwise silently draw the mirror rule.
void checkDepartures(const FighterSpriteArt& art) {
    const RightDepartures& right = art.right;
    const auto rowOf = [&](int row) {
        const SpriteRowArt* source = findRow(art, row);
        assert(source != nullptr);
        return source;
    };
    // The lookups are kept only for their asserts; with NDEBUG the checks do nothing, and the
    // (void) casts below keep the unused variables from drawing warnings.
    for (const auto& swap : right.swaps) rowOf(swap.drawsRowOf);
    for (int row : right.keptQuadRows) rowOf(row);
    for (const StepRange& range : right.keptFacings) rowOf(range.row);
    for (const auto& facing : right.facings) rowOf(facing.steps.row);
    for (const auto& quad : right.quads) {
        const SpriteRowArt* source = rowOf(quad.row);
        assert(quad.quad < static_cast<int>(source->quads.size()));
        (void)source;
    }
    for (const auto& cell : right.cells) {
        const SpriteRowArt* source = rowOf(cell.row);
        // A step index counts cells as expandRuns lays them out, so the three random cells are
        // numbered after the cells picked by frame.
        assert(cell.step < static_cast<int>(expandRuns(*source).size()));
        (void)source;
    }
}

SpriteRow resolveRow(const SpriteRowArt& source, const RightDepartures* right) {
    // Departures name a row by this same first state.
    const int key = source.states.front();
    SpriteRow row{key,           {},           source.quads,
                  source.afterimageQuads.empty() ? source.quads : source.afterimageQuads,
                  source.modulus, source.jitter, source.tint, {}, source.randomFrom};
    const std::vector<LeftStep> left = expandRuns(source);
    // A row without random cells keeps every cell in steps.
    const size_t byFrame = left.size() - (source.randomCells.empty() ? 0 : 3);
    for (size_t i = 0; i < left.size(); ++i) {
        SpriteStep step = left[i].step;
        CellFacing facing = left[i].facing;
        // The right side's slot is shifted first, then its facing is reversed unless a kept range
        // covers the cell, and then any named facing overrides both, the last matching entry
        // winning.
        if (right != nullptr) {
            step.slot += kRightSlotOffset;
            const bool kept = std::any_of(right->keptFacings.begin(), right->keptFacings.end(),
                                          [&](const StepRange& r) { return inRange(r, key, i); });
            if (!kept) facing = reversedFacing(facing);
            for (const auto& named : right->facings)
                if (inRange(named.steps, key, i)) facing = named.facing;
        }
        setFacing(step, facing);
        // Coordinates given in full are applied after setFacing, so they replace whatever the
        // orientation produced.
        if (right != nullptr)
            for (const auto& cell : right->cells)
                if (cell.row == key && cell.step == static_cast<int>(i)) {
                    step.uLeft = cell.uLeft;
                    step.uRight = cell.uRight;
                    step.vTop = cell.vTop;
                    step.vBottom = cell.vBottom;
                }
        (i < byFrame ? row.steps : row.randomSteps).push_back(step);
    }
    // The left side keeps the art's facings and quads unchanged.
    if (right == nullptr) return row;

    const bool keepQuads = std::find(right->keptQuadRows.begin(), right->keptQuadRows.end(),
                                     key) != right->keptQuadRows.end();
    // The quads arrive by value, so mirroring them never touches the source art. A quad given in
    // full is written after the mirroring and so is taken as right-side geometry.
    const auto sideQuads = [&](std::vector<SpriteQuad> quads, bool afterimage) {
        if (!keepQuads)
            for (SpriteQuad& quad : quads) quad = mirroredQuad(quad);
        for (const auto& given : right->quads)
            if (given.row == key && given.afterimage == afterimage) quads[given.quad] = given.value;
        return quads;
    };
    row.bodyQuads = sideQuads(source.quads, false);
    // An afterimage without quads of its own follows the body, departures included.
    row.afterimageQuads =
        source.afterimageQuads.empty() ? row.bodyQuads : sideQuads(source.afterimageQuads, true);
    return row;
}

}  // namespace

FighterSprites::FighterSprites(const FighterSpriteArt& art, int side)
    : firstSheet_(side == 0 ? 0 : kRightSlotOffset) {
    const RightDepartures* right = side == 0 ? nullptr : &art.right;
    if (right != nullptr) checkDepartures(art);
    // The -1 fill marks states without a row, which row() turns into null.
    rowOfState_.fill(-1);
    for (const SpriteRowArt& source : art.rows) {
        for (int state : source.states) {
            assert(state >= 0 && state < kSpriteStateCount && rowOfState_[state] == -1);
            // The index is taken before push_back, so it is the position the new row is about to
            // fill.
            rowOfState_[state] = static_cast<int>(rows_.size());
        }
        rows_.push_back(resolveRow(source, right));
    }
    if (right == nullptr) return;
    // Swaps run after every row exists, so a state can be pointed at any row. The search assumes
    // the row is found, which checkDepartures asserts.
    for (const auto& swap : right->swaps) {
        const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const SpriteRow& r) {
            return r.firstState == swap.drawsRowOf;
        });
        rowOfState_[swap.state] = static_cast<int>(found - rows_.begin());
    }
}

bool sharePicture(const SheetRect& a, const SheetRect& b) {
    const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Rectangles that only touch, or do not meet at all, share nothing.
    if (width <= 0 || height <= 0) return false;
    const int areaA = (a.right - a.left) * (a.bottom - a.top);
    const int areaB = (b.right - b.left) * (b.bottom - b.top);
    // (0,0,32,32) against (1,0,33,32) overlaps 31 by 32: 1984 is more than 1024, so they match.
    // Against (16,0,48,32) the overlap is 16 by 32: 1024 is not more than 1024, so an overlap of
    // exactly half does not count.
    return 2 * width * height > std::min(areaA, areaB);
}

const SpriteRow* FighterSprites::row(int32_t state) const {
    // States outside 0..kSpriteStateCount-1 are refused before the array is read.
    if (state < 0 || state >= kSpriteStateCount) return nullptr;
    const int index = rowOfState_[state];
    return index < 0 ? nullptr : &rows_[index];
}

FighterSpriteArt assembleArt(std::initializer_list<std::vector<SpriteRowArt>> parts,
                             RightDepartures right) {
    FighterSpriteArt art;
    // Rows keep the order of the parts, and the resolved rows_ follow that order.
    for (const std::vector<SpriteRowArt>& part : parts)
        art.rows.insert(art.rows.end(), part.begin(), part.end());
    art.right = std::move(right);
    return art;
}

const FighterSprites& fighterSprites(FighterKind kind, int side) {
    // Both sides of every row of the drawing table, in its order.
    static const std::vector<FighterSprites> kSprites = [] {
        std::vector<FighterSprites> sprites;
        for (const FighterDrawing& row : fighterDrawings())
            for (int s = 0; s < 2; ++s) sprites.emplace_back(row.art(), s);
        return sprites;
    }();
    const std::span<const FighterDrawing> rows = fighterDrawings();
    const FighterDrawing* row = fighterDrawing(kind);
    // A kind with no drawing falls back to the first drawing's tables.
    const size_t index = row == nullptr ? 0 : static_cast<size_t>(row - rows.data());
    // Any nonzero side selects the right table.
    return kSprites[index * 2 + (side == 0 ? 0 : 1)];
}
