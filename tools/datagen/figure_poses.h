#pragma once
// The fighters' poses as data: which family of poses each action state takes,
// and each family's key poses over the frames of its run.
#include "tools/datagen/figure_rig.h"

// The pose of fighter `kind` (1 J, 2 C, 3 D) in `state` at the cell `frame`
// of `frames` in its run; `glow` is set for a special or super stance.
FigurePose figurePoseFor(int kind, int state, int frame, int frames, bool& glow);
