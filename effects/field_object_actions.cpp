// The steps that several field-object kinds share: the knock-down, the
// rubble burst, the dropped disc and the rising dots.
#include "effects/rubble_maker.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// A burst's chunks start at the object and rise fast.
constexpr RubbleRecipe kFieldObjectRubble{.xOffset = {}, .yOffset = {}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {8, -8}};

}  // namespace

void MatchWorld::stunFighter(PlayerRecord& fighter, float heading, float aimAngle, float moveSpeed) {
    fighter.actionState = Action::KnockedDown;
    fighter.stateFrames = 0;
    fighter.vx = fighter.vy = fighter.vz = 0;
    // While knocked down these three hold the knock-back.
    fighter.heading = heading;
    fighter.aimAngle = aimAngle;
    fighter.moveSpeed = moveSpeed;
}

void MatchWorld::burstRubble(const FieldObject& object, int32_t chunks) {
    for (int32_t i = 0; i < chunks; ++i) makeRubbleChunk(rubble, object.x, object.y, kFieldObjectRubble);
}

void MatchWorld::dropDisc(float fighterX, const DiscDrop& drop) {
    disc.timer = 0;
    disc.phase = Disc::KnockedOffHard;
    disc.x = fighterX;
    disc.vx = drop.vx;
    disc.vy = drop.vy;
    disc.vz = drop.vz;
    disc.knockX = drop.knockX;
    disc.knockY = drop.knockY;
    disc.knockZ = drop.knockZ;
}

void MatchWorld::spawnRisingDots(float x, float y, const RisingDots& dots) {
    for (int32_t i = 0; i < dots.count; ++i) {
        const int32_t rise = gameRand() % 5;
        // A span of 0 cannot come from the creators; it gives offset 0
        // instead of a remainder by zero.
        const int32_t dy = dots.spanY != 0 ? gameRand() % dots.spanY : 0;
        const int32_t dx = dots.spanX != 0 ? gameRand() % dots.spanX : 0;
        spawnDotParticle(x + static_cast<float>(dx) - dots.halfX, y + static_cast<float>(dy) - dots.halfY, 0,
                         dots.red, dots.green, dots.blue, 0, static_cast<float>(-(dots.riseBase + rise)), 0);
    }
}
