#pragma once
// Scoreboard lamp letters: words set on a grid of square lamps, 5 wide and 7
// high per letter, each lamp a whole number of texels on whole-texel edges.
// A picture drawn many times its size shows such letters as clean blocks:
// nearest sampling can only copy a texel, and a lamp's edge is already a
// texel's edge, so no antialiased fringe turns into stair-steps.
#include <string_view>

#include "tools/datagen/draw_kit.h"

namespace screen_art {

constexpr int kLampColumns = 5, kLampRows = 7;
// The character that lights a tick, for what is done.
constexpr char kLampTick = '/';

// How the lamps are laid: `pitch` texels from one lamp to the next, each lamp
// `lamp` texels square (lamp < pitch leaves a dark seam between lamps).
struct LampGrid {
    int pitch = 3;
    int lamp = 3;
};

// The lamp columns the words take across: one column of space between letters.
int lampColumnsOf(std::string_view words);
// Lights the words' lamps from the top-left corner (x, y), whole texels.
void lampWords(DrawKit& kit, std::string_view words, int x, int y, const LampGrid& grid, Rgb lit);

}  // namespace screen_art
