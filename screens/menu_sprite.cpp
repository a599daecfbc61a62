/*
 * Each call takes one value from the shared generator, shifting every later random draw.
 */
#include "screens/menu_sprite.h"

#include "shell/game_random.h"

float flickerAlpha(float oddAlpha) {
    const int r = gameRand();
    return r % 2 != 0 ? oddAlpha : 1.0f;
}
