#pragma once
// The direction keys a state reads as held in a frame.

struct HeldKeys {
    bool up = false, down = false, left = false, right = false;
};
