// The shrinking wall that a landing special throw leaves: a zone that pushes
// fighters out, throws a lying disc out, shrinks every 25 frames and
// vanishes once it is 100 pixels wide or less.
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

// Half the zone's size, as a share of the right half's width and of the
// court's height. The single-precision constant lies slightly above 0.3 and
// the products are taken in double, so a zone centred at y 280 on the first
// court reaches up to 195, not 196.
constexpr float kWallShare = 0.3f;
constexpr int32_t kShrinkEvery = 25;
constexpr int32_t kVanishWidth = 100;
constexpr int kWallFlag = 6;        // the right side's flag the CPU reads: a wall stands in its half
constexpr float kThrowOutHeight = -150;
constexpr int32_t kThrowOutReach = 20;  // the disc lands this far outside at most

}  // namespace

void MatchWorld::createShrinkingWall() {
    const CourtBounds& c = court;
    FieldObject& wall = fieldObjectScratch;
    wall.kind = FieldObjects::ShrinkingWall;
    wall.phase = 0;
    wall.counter = 0;
    wall.z = 0;
    wall.vx = wall.vy = wall.vz = 0;
    wall.x = disc.x > c.centreX ? c.centreX + (c.right - c.centreX) * 0.5f : c.left + (c.centreX - c.left) * 0.5f;
    wall.y = c.top + (c.bottom - c.top) * 0.5f;
    // The right half's width sets the size in either half.
    const double halfWidth = static_cast<double>(c.right - c.centreX) * static_cast<double>(kWallShare);
    const double halfHeight = static_cast<double>(c.bottom - c.top) * static_cast<double>(kWallShare);
    wall.box = CollisionBox{static_cast<int32_t>(wall.x - halfWidth), static_cast<int32_t>(wall.y - halfHeight),
                            static_cast<int32_t>(wall.x + halfWidth), static_cast<int32_t>(wall.y + halfHeight)};
    fieldObjects.push_back(wall);
}

bool MatchWorld::tickShrinkingWall(int32_t index) {
    FieldObject& wall = fieldObjects[index];
    CollisionBox& box = wall.box;
    const int32_t w = box.right - box.left;
    const int32_t h = box.bottom - box.top;
    spawnRisingDots(wall.x, wall.y,
                    RisingDots{.count = 10, .spanX = w, .spanY = h, .halfX = static_cast<float>(w) * 0.5f,
                               .halfY = static_cast<float>(h) * 0.5f, .riseBase = 4, .red = 0.5f, .green = 0.5f,
                               .blue = 0});
    for (PlayerRecord& fighter : players) pushFighterOutOfWall(fighter, wall);
    throwDiscOutOfWall(wall);

    if (wall.counter % kShrinkEvery == 0) box = CollisionBox{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    if (wall.x >= court.centreX) players[kRightSide].flags[kWallFlag] = 1;
    wall.counter += 1;
    if (box.right - box.left > kVanishWidth) return false;

    spawnNeutralEffect(EffectFlashRing, 0, 30, wall.x, wall.y, 0, 0, 1.0f, 0.8f, 0.6f);
    spawnNeutralEffect(EffectFlashRing, 0, 29, wall.x, wall.y, 0, 0, 0.6f, 0.8f, 1.0f);
    spawnNeutralEffect(EffectFlashRing, 0, 28, wall.x, wall.y, 0, 0, 1.0f, 0.8f, 0.6f);
    eraseFieldObject(index);
    // Any wall's end clears the flag, even one in the left half; a wall still
    // standing in the right half sets it again in its next frame.
    players[kRightSide].flags[kWallFlag] = 0;
    return true;
}

void MatchWorld::moveShrinkingWall(int32_t) {}

void MatchWorld::pushFighterOutOfWall(PlayerRecord& fighter, const FieldObject& wall) {
    const float left = static_cast<float>(wall.box.left), right = static_cast<float>(wall.box.right);
    const float top = static_cast<float>(wall.box.top), bottom = static_cast<float>(wall.box.bottom);
    if (!(left < fighter.x && fighter.x < right && top < fighter.y && fighter.y < bottom)) return;
    // Out through the face whose corners frame the fighter as seen from the
    // wall's centre; the centre itself (angle 0) leaves by the right face.
    const float f = computeAngle(wall.x, wall.y, fighter.x, fighter.y);
    const float bottomRight = computeAngle(wall.x, wall.y, right, bottom);
    const float bottomLeft = computeAngle(wall.x, wall.y, left, bottom);
    const float topLeft = computeAngle(wall.x, wall.y, left, top);
    const float topRight = computeAngle(wall.x, wall.y, right, top);
    if (bottomRight <= f && f < bottomLeft)
        fighter.y = bottom;
    else if (bottomLeft <= f && f < topLeft)
        fighter.x = left;
    else if (topLeft <= f && f < topRight)
        fighter.y = top;
    else
        fighter.x = right;
}

void MatchWorld::throwDiscOutOfWall(const FieldObject& wall) {
    const CollisionBox& box = wall.box;
    DiscState& d = disc;
    const bool inside = static_cast<float>(box.left) < d.x && d.x < static_cast<float>(box.right) &&
                        static_cast<float>(box.top) < d.y && d.y < static_cast<float>(box.bottom);
    if (!inside || d.phase != Disc::Grounded) return;  // a flying disc passes through

    d.z = kThrowOutHeight;
    d.vx = d.vy = 0;
    d.vz = 5;
    d.phase = Disc::KnockedOff;
    d.gravity = 0.7f;
    // The disc lies strictly inside, so the box is at least a pixel wide and high.
    const int32_t w = box.right - box.left;
    const int32_t h = box.bottom - box.top;
    // Just outside one side: the place along the side is drawn before the
    // distance from it.
    const int32_t side = gameRand() % 4;
    if (side == 0 || side == 1) {
        const int32_t along = gameRand() % w;
        const int32_t out = gameRand() % kThrowOutReach;
        d.x = static_cast<float>(box.left + along);
        d.y = side == 0 ? static_cast<float>(box.top - out) : static_cast<float>(box.bottom + out);
    } else {
        const int32_t along = gameRand() % h;
        const int32_t out = gameRand() % kThrowOutReach;
        d.y = static_cast<float>(box.top + along);
        d.x = side == 2 ? static_cast<float>(box.left - out) : static_cast<float>(box.right + out);
    }
    spawnLeftEffect(EffectFlickerBeam, 0, 270, d.x, d.y, 0, 25, 1.0f, 1.0f, 1.0f);
    for (const float angle : {10.0f, 9.0f, 8.0f})
        spawnNeutralEffect(EffectFlashRing, 0, angle, d.x, d.y, 0, 0, 1.0f, 1.0f, 1.0f);
}
