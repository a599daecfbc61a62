#pragma once
// What an effect pass hands a sprite: the slot's fields, x and y with the
// camera offset added. Fields a record lacks stay at their defaults.
#include <cstdint>

struct EffectSpriteArgs {
    float x = 0, y = 0, z = 0;
    int32_t timer = 0;
    float angle = 0;
    float red = 1, green = 1, blue = 1;
    uint8_t flag = 0;  // kinds 0..3
};
