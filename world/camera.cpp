#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// A random amount in 0..amplitude-1, its sign chosen by a first draw.
float shakeAmount(int amplitude) {
    const int sign = gameRand();
    const int amount = gameRand() % amplitude;
    return static_cast<float>(sign % 2 != 0 ? -amount : amount);
}

}  // namespace

CameraOffset MatchWorld::updateCameraOffset() {
    camera.x = 0;
    camera.zero = 0;
    camera.y = 0;

    // Follow a disc that rises above the top edge of the screen.
    const float screenHeight = disc.y + disc.z;
    if (!disc.events[DiscEvent::NoCameraFollow] && screenHeight <= 0) camera.y = -screenHeight * 1.5f;

    if (screenShake.active) {
        if (screenShake.framesLeft > 0) {
            camera.x += shakeAmount(screenShake.amplitude);
            camera.y += shakeAmount(screenShake.amplitude);
            screenShake.framesLeft -= 1;
        } else {
            screenShake.active = 0;
        }
    }

    // Kicks are whole numbers, so stepping by 1 lands exactly on 0.
    if (camera.kick > 0)
        camera.kick -= 1.0f;
    else if (camera.kick < 0)
        camera.kick += 1.0f;

    camera.x += camera.kick;
    return CameraOffset{camera.x, 0, camera.y, 0};  // the triple {x, 0, y}
}

void MatchWorld::shakeScreen(int32_t amplitude, int32_t frames) {
    screenShake = ScreenShake{.active = 1, .framesLeft = frames, .amplitude = amplitude};
}
