// The sinking mark: sinks 2 pixels a frame and is gone in its 30th frame.
#include "world/match_world.h"

namespace {
constexpr int32_t kMarkLife = 30;
constexpr float kSinkPerFrame = 2;
}  // namespace

bool MatchWorld::tickSinkingMark(int32_t index) {
    FieldObject& mark = fieldObjects[index];
    mark.counter += 1;
    // Exactly: a mark created past its life stays.
    if (mark.counter != kMarkLife) return false;
    eraseFieldObject(index);
    return true;
}

void MatchWorld::moveSinkingMark(int32_t index) { fieldObjects[index].z += kSinkPerFrame; }
