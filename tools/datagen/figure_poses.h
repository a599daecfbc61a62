#pragma once
// The fighters' poses as data: which family of poses each action state takes,
// and each family's key poses over the frames of its run.
#include "tools/datagen/figure_rig.h"
#include "world/fighter_kind.h"

// What a cell's hand shows: as the state's poses go, or the disc held
// (every frame the cell is drawn on comes before the throw lets go), or an
// empty hand (the cell is drawn on or after it).
enum class HandRule : unsigned char { ByPose, HoldsDisc, Empty };

// A cell's hand and, for a throw's cell, how far it lies along its side of
// the release: 0 at the start of the wind-up (or at the release), 1 at its
// end (or at the last cell of the follow-through); negative: spread as the run goes.
struct HandPlacement {
    HandRule rule = HandRule::ByPose;
    double along = -1.0;
};

// The pose of fighter `kind` (J, C or D) in `state` at the cell `frame`
// of `frames` in its run; `glow` is set for a special or super stance. A
// throw's cell placed along its side of the release takes the wind-up keys
// that show the disc, or the follow-through keys after them.
FigurePose figurePoseFor(FighterKind kind, int state, int frame, int frames, bool& glow, HandPlacement hand = {});
