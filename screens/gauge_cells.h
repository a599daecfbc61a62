#pragma once
// The gauges' cells on the system sheet, for the demo art.
#include <vector>

#include "shell/sprite_registry.h"

std::vector<SpriteCell> gaugeSpriteCells();
