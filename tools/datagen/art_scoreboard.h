#pragma once
// The scoreboard's pieces: its digits and the set lamps.
#include "stage/stage_sprites.h"
#include "tools/datagen/draw_kit.h"

// A scoreboard digit 0..9 of a digit set.
void paintScoreDigit(DrawKit& kit, DigitSet set, int digit, int width, int height);
// A lit set lamp of a court: frame of frames of its glow's cycle.
void paintSetLamp(DrawKit& kit, int stage, int frame, int frames, int width, int height);
