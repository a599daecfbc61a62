#include "world/match_world.h"

namespace {

// What differs between the two courts.
struct CourtShape {
    float top;
    float bottom;
    float refereeBelowBottom;  // the referee stands this far below the bottom wall
};
constexpr CourtShape kCourtShapes[2] = {
    {140, 420, 74},
    {130, 410, 90},
};

constexpr float kCentreX = 320;
constexpr float kLeftGoal = 17;
constexpr float kRightGoal = 623;
constexpr float kHalfMargin = 20;       // each half ends this far from the centre line
constexpr int kBarrierHalfWidth = 10;
constexpr float kStartMarkFromGoal = 80;
constexpr float kStartDropHeight = -400;  // fighters drop onto the court from above
constexpr int32_t kStartFallFrames = 13;    // into the jump's fall (Action::JumpStraight)

// The posts of the second court stand at x 320 itself, not at the centre line.
constexpr float kPostX = 320;
constexpr float kPostFromWall = 70;

}  // namespace

void MatchWorld::setupStage(StageType type) {
    if (type != 0 && type != 1) return;
    const CourtShape& shape = kCourtShapes[type];

    court.centreX = kCentreX;
    court.leftHalfMaxX = court.centreX - kHalfMargin;
    court.rightHalfMinX = court.centreX + kHalfMargin;
    court.top = shape.top;
    court.left = kLeftGoal;
    court.bottom = shape.bottom;
    court.right = kRightGoal;
    court.barrier = CollisionBox{static_cast<int32_t>(court.centreX) - kBarrierHalfWidth,
                                 static_cast<int32_t>(court.top),
                                 static_cast<int32_t>(court.centreX) + kBarrierHalfWidth,
                                 static_cast<int32_t>(court.bottom)};
    stageFrames = 0;

    referee.x = court.centreX;
    referee.y = court.bottom + shape.refereeBelowBottom;
    disc.x = court.centreX;
    disc.y = court.bottom;

    const float startX[kSideCount] = {court.left + kStartMarkFromGoal, court.right - kStartMarkFromGoal};
    for (Side side = 0; side < kSideCount; ++side) {
        PlayerRecord& p = players[side];
        p.x = startX[side];
        p.y = court.top + (court.bottom - court.top) / 2;
        p.z = kStartDropHeight;
        p.actionState = Action::JumpStraight;
        p.stateFrames = kStartFallFrames;
    }

    if (type == 1) {
        for (const float y : {court.top + kPostFromWall, court.bottom - kPostFromWall}) {
            // Built in the scratch record like every field object; a post
            // stands still from a clean start whatever the last creator left.
            FieldObject& post = fieldObjectScratch;
            post.kind = FieldObjects::CourtPost;
            post.phase = 0;
            post.counter = 0;
            post.vx = post.vy = post.vz = 0;
            post.x = kPostX;
            post.y = y;
            post.z = 0;
            const int32_t px = static_cast<int32_t>(post.x);
            const int32_t py = static_cast<int32_t>(post.y);
            post.box = CollisionBox{px - 15, py - 5, px + 15, py + 5};
            fieldObjects.push_back(post);
        }
    }
}

void MatchWorld::prepareStage(StageType type) { setupStage(type); }

void MatchWorld::updateStage() {
    if (court.stage == 0)
        updateStageType0();
    else if (court.stage == 1)
        updateStageType1();
}
