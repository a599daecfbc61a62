#pragma once
// The gauges' cells on the system sheet, for the demo art.
#include <cstdint>
#include <vector>

#include "shell/sprite_registry.h"

// What a gauge cell shows.
enum class GaugeCell : uint8_t {
    Frame,        // one side's frame (variant: side); two flicker pictures
    Bar,          // the fill, growing out from the fixed end on its right; two flicker pictures
    LargeDigit,   // frame: the digit 0..9
    SmallDigit,   // frame: the digit 0..9
    Full,         // the wobbling full-gauge picture
    Spare,        // the picture no screen draws
};

std::vector<SpriteCell> gaugeSpriteCells();
