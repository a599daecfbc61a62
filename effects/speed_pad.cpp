// The speed pad: speeds up (phase 0) or slows (phase 1) the disc that crosses
// it at any height, then ignores the disc for five frames. After each point
// it picks its job anew.
#include <cmath>

#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

constexpr int32_t kSpeedUp = 0;
constexpr int32_t kCoolDown = -5;
constexpr float kAnyHeight = 99999;
constexpr float kSpeedUpFactor = 1.2f;
constexpr float kSlowDownFactor = 0.9f;
constexpr float kSlowestVx = 1;  // a disc this slow or slower is not slowed further
constexpr int32_t kRedrawAtTimer = 30;

struct PadLook {
    int32_t dots;
    float red, green, blue;
};
constexpr PadLook kSpeedUpLook{20, 1.0f, 0.4f, 0};
constexpr PadLook kSlowDownLook{10, 0, 0.4f, 1.0f};

bool pointJustScored(DiscPhase phase) {
    return phase == Disc::LeftScoredAtGoal || phase == Disc::RightScoredAtGoal ||
           phase == Disc::LandedInRightHalf || phase == Disc::LandedInLeftHalf;
}

}  // namespace

bool MatchWorld::tickSpeedPad(int32_t index) {
    FieldObject& pad = fieldObjects[index];
    pad.counter += 1;
    if (pad.counter > 0 && boxesOverlap(pad.box, pad.z, disc.hitBox, disc.z, kAnyHeight)) {
        pad.counter = kCoolDown;
        float factor = kSpeedUpFactor;
        if (pad.phase != kSpeedUp) factor = std::fabs(disc.vx) > kSlowestVx ? kSlowDownFactor : 1.0f;
        if (factor != 1.0f) {
            disc.vx *= factor;
            disc.vy *= factor;
            disc.speed *= factor;
        }
        // The effects show also when a slow disc was not slowed.
        const PadLook& look = pad.phase == kSpeedUp ? kSpeedUpLook : kSlowDownLook;
        for (const float angle : {6.0f, 8.0f, 10.0f})
            spawnNeutralEffect(EffectFlashRing, 0, angle, pad.x, pad.y, 0, 0, look.red, look.green, look.blue);
        spawnRisingDots(pad.x, pad.y,
                        RisingDots{.count = look.dots, .spanX = 40, .spanY = 40, .halfX = 20, .halfY = 20,
                                   .riseBase = 5, .red = look.red, .green = look.green, .blue = look.blue});
    }
    if (pointJustScored(disc.phase) && disc.timer == kRedrawAtTimer) pad.phase = gameRand() % 2;
    return false;
}

void MatchWorld::moveSpeedPad(int32_t) {}
