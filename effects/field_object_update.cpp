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
    {&MatchWorld::tickFieldObjectKind0, &MatchWorld::moveFieldObjectKind0},  // MovingBarrier
    {&MatchWorld::tickFieldObjectKind1, &MatchWorld::moveFieldObjectKind1},  // FallingBlock
    {&MatchWorld::tickFieldObjectKind2, &MatchWorld::moveFieldObjectKind2},  // CourtPost
    {&MatchWorld::tickFieldObjectKind3, &MatchWorld::moveFieldObjectKind3},  // SpeedPad
    {&MatchWorld::tickFieldObjectKind4, &MatchWorld::moveFieldObjectKind4},  // RollingBomb
    {&MatchWorld::tickFieldObjectKind5, &MatchWorld::moveFieldObjectKind5},  // ShrinkingWall
    {&MatchWorld::tickFieldObjectKind6, &MatchWorld::moveFieldObjectKind6},  // SweepBeam
    {&MatchWorld::tickFieldObjectKind7, &MatchWorld::moveFieldObjectKind7},  // SinkingMark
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
