#pragma once
// The two pictures painted pixel by pixel: the numbered placeholder of a
// cell nobody described, and the soft shadow.
#include "tools/datagen/draw_kit.h"

// A filled ellipse with a dark outline and the label in the middle; the rest
// of the cell stays transparent. A hollow one keeps only a wide rim, so what
// lies under it stays in view.
void paintPlaceholder(DrawKit& kit, int left, int top, int right, int bottom, Rgb fill, int label,
                      bool hollow = false);
// A soft ellipse, white in the middle fading to black at its rim: drawn with
// the darkening blend it darkens the floor most under its centre.
void paintSoftShadow(DrawKit& kit, int left, int top, int right, int bottom);
