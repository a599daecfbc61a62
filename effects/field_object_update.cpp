// The field objects' per-frame update: each kind's tick and move step from
// one table, and the erase that keeps the list's order.
#include <iterator>

#include "world/match_world.h"

namespace {

struct FieldObjectSteps {
    bool (MatchWorld::*tick)(int32_t);  // true when the object erased itself
    void (MatchWorld::*move)(int32_t);
};

// Rows by FieldObjectKind: tick step, move step.
constexpr FieldObjectSteps kFieldObjectSteps[] = {
    {&MatchWorld::tickMovingBarrier, &MatchWorld::moveMovingBarrier},
    {&MatchWorld::tickFallingBlock, &MatchWorld::moveFallingBlock},
    {&MatchWorld::tickCourtPost, &MatchWorld::moveCourtPost},
    {&MatchWorld::tickSpeedPad, &MatchWorld::moveSpeedPad},
    {&MatchWorld::tickRollingBomb, &MatchWorld::moveRollingBomb},
    {&MatchWorld::tickShrinkingWall, &MatchWorld::moveShrinkingWall},
    {&MatchWorld::tickSweepBeam, &MatchWorld::moveSweepBeam},
    {&MatchWorld::tickSinkingMark, &MatchWorld::moveSinkingMark},
};
static_assert(std::size(kFieldObjectSteps) == kFieldObjectKindCount);

}  // namespace

void MatchWorld::updateFieldObject(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(fieldObjects.size())) return;
    const FieldObjectKind kind = fieldObjects[index].kind;
    if (kind < 0 || kind >= kFieldObjectKindCount) return;
    const FieldObjectSteps& steps = kFieldObjectSteps[kind];
    // An erased object's index now holds the next object, which waits for
    // the next frame.
    if ((this->*steps.tick)(index)) return;
    (this->*steps.move)(index);
}

void MatchWorld::eraseFieldObject(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(fieldObjects.size())) return;
    fieldObjects.erase(fieldObjects.begin() + index);
}
