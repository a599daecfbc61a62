#pragma once
// The effect family's shapes: soft glows, rings, streaks, puffs, flames,
// beams, rocks and the field objects' bodies. Each draws one cell (the kit's
// origin at its top-left corner) from the cell's size and how far through its
// row of cells it is; the caller lays the surround first (black where the
// picture is drawn additively, nothing where it is drawn with transparency).
#include <cstdint>

#include "tools/datagen/draw_kit.h"

struct ShapeFrame {
    double w = 0, h = 0;     // the cell's size
    double progress = 0;     // 0 at the row's first cell, 1 at its last
    int frame = 0, frames = 1;
    uint32_t seed = 0;       // a fixed hash of the picture and the cell
    Rgb colour{255, 255, 255};
    double param = 0;        // a shape's own knob, told at each shape
    double anchorX = 0, anchorY = 0;  // where the sprite's anchor falls in the cell
};

using ShapePainter = void (*)(DrawKit&, const ShapeFrame&);

// A number 0..1 from a seed and an index: the same every run.
double hashUnit(uint32_t seed, uint32_t index);

// Light: param is how white the core is (0 none, 1 a white heart).
void shapeGlow(DrawKit& kit, const ShapeFrame& f);
// A ring that widens through the row; param: its starting radius (of the half cell).
void shapeRing(DrawKit& kit, const ShapeFrame& f);
// Broad blades of light from the middle round a bright core; param: the number of rays.
void shapeStarBurst(DrawKit& kit, const ShapeFrame& f);
// A comet streak along the cell: a round bright head at its right end, a soft
// tail narrowing and fading to the left.
void shapeTrail(DrawKit& kit, const ShapeFrame& f);
// A soft spindle of light along the cell's longer side, white in the middle.
void shapeLens(DrawKit& kit, const ShapeFrame& f);
// Motion smear: soft bands fading to the left, thinning through the row.
void shapeSmear(DrawKit& kit, const ShapeFrame& f);
// A crescent swoosh that sweeps round through the row.
void shapeArc(DrawKit& kit, const ShapeFrame& f);
// Dust: soft puffs that grow and thin through the row; param: puffs across.
void shapePuffs(DrawKit& kit, const ShapeFrame& f);
// A flickering flame; param 1 points up, -1 down, 0 right.
void shapeFlame(DrawKit& kit, const ShapeFrame& f);
// A standing column of light.
void shapePillar(DrawKit& kit, const ShapeFrame& f);
// A band of light across the cell with a bright core line and rippled edges.
void shapeBeam(DrawKit& kit, const ShapeFrame& f);
// Spiral arms turning round a core; param: the number of arms.
void shapeWhirl(DrawKit& kit, const ShapeFrame& f);
// A fireball that swells, breaks into a ring of fire and smoke, and fades.
void shapeExplosion(DrawKit& kit, const ShapeFrame& f);
// Falling strands of light across the cell.
void shapeCurtain(DrawKit& kit, const ShapeFrame& f);
// A dozen solid papers of many colours set well apart along the strip.
void shapeConfetti(DrawKit& kit, const ShapeFrame& f);
// A bright chip of broken stone.
void shapeShard(DrawKit& kit, const ShapeFrame& f);
// A rock fragment turning through the row; param: its corners.
void shapeRock(DrawKit& kit, const ShapeFrame& f);
// Spiky rays and a ring round an empty (black) middle; param: the number of rays.
void shapeRingedBurst(DrawKit& kit, const ShapeFrame& f);
// A ring round a clear middle: a narrow band with a bright crest; param: its
// starting radius (of the half cell).
void shapeHollowRing(DrawKit& kit, const ShapeFrame& f);
// A crescent swoosh turning through the row: a bright rim, a dim body, close
// about the sprite's anchor.
void shapeSweep(DrawKit& kit, const ShapeFrame& f);
// A spark's streak: a bright head at the right end, a fast-fading tail, lit
// along the middle rows only.
void shapeSparkStreak(DrawKit& kit, const ShapeFrame& f);
// A slim shaft of light up the cell's middle, fading towards its top.
void shapeSlimBeam(DrawKit& kit, const ShapeFrame& f);
// The whole cell in the colour at the alpha param: a see-through veil.
void shapeVeil(DrawKit& kit, const ShapeFrame& f);
// An energy dart flying right, its swirl turning through the row.
void shapeProjectile(DrawKit& kit, const ShapeFrame& f);
// A target ring with a cross on the court.
void shapeTarget(DrawKit& kit, const ShapeFrame& f);

// The field objects' bodies.
void shapeBarrier(DrawKit& kit, const ShapeFrame& f);   // a striped standing barrier
void shapeBlock(DrawKit& kit, const ShapeFrame& f);     // a stone block, its glow pulsing through the row
void shapePost(DrawKit& kit, const ShapeFrame& f);      // a post on its foot
void shapeBomb(DrawKit& kit, const ShapeFrame& f);      // a round bomb with a burning fuse
void shapeShade(DrawKit& kit, const ShapeFrame& f);     // a soft-edged square of shade
void shapeEmitter(DrawKit& kit, const ShapeFrame& f);   // a glowing orb in a ring: the beam's head and the mark
