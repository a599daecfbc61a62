// The world's frame: the fixed step order over the world's own operations,
// the fighters by kind and control source, the afterimage rings and the
// command tables of a bout.
#include "world/fighter_drivers.h"
#include "world/frame_order.h"
#include "world/match_world.h"

namespace {

// The steps of runMatchFrame, each the world's own operation.
struct WorldFrameSteps {
    MatchWorld& w;

    void updateSystemEffects() { w.updateSystemEffects(); }
    bool dotActive(int slot) const { return w.dots[slot].active != 0; }
    void updateDotParticle(int slot) { w.updateDotParticle(slot); }
    bool streakActive(int slot) const { return w.streaks[slot].active != 0; }
    void tickStreakParticle(int slot) { w.tickStreakParticle(slot); }
    void moveStreakParticle(int slot) { w.moveStreakParticle(slot); }
    void updateHitStopProofEffects() { w.updateHitStopProofEffects(); }
    int32_t& hitStopFrames() { return w.timers.hitStopFrames; }

    void updateFighters(bool rightIsCpu) { w.updateFighters(rightIsCpu); }
    void recordAfterimages() { w.recordAfterimages(); }
    void updateExtraDisc(int k) { w.updateExtraDisc(k); }
    void moveExtraDisc(int k) { w.moveExtraDisc(k); }
    bool rubbleActive(int slot) const { return w.rubble[slot].active != 0; }
    void tickRubbleChunk(int slot) { w.tickRubbleChunk(slot); }
    void moveRubbleChunk(int slot) { w.moveRubbleChunk(slot); }
    bool projectileActive(int slot) const { return w.projectiles[slot].active != 0; }
    void tickProjectile(int slot) { w.tickProjectile(slot); }
    void moveProjectile(int slot) { w.moveProjectile(slot); }
    bool sweepObjectActive() const { return w.sweepObject.active != 0; }
    void tickSweepObject() { w.tickSweepObject(); }
    void moveSweepObject() { w.moveSweepObject(); }
    void updateReferee() { w.updateReferee(); }
    void tossDiscFromReferee() { w.tossDiscFromReferee(); }
    int32_t& discDelayFrames() { return w.timers.discDelayFrames; }
    void updateDisc() { w.updateDisc(); }
    void moveDisc() { w.moveDisc(); }
    int fieldObjectCount() const { return static_cast<int>(w.fieldObjects.size()); }
    void updateFieldObject(int i) { w.updateFieldObject(i); }
    void updateLeftEffects() { w.updateLeftEffects(); }
    void updateRightEffects() { w.updateRightEffects(); }
    void updateNeutralEffects() { w.updateNeutralEffects(); }
};

}  // namespace

void MatchWorld::update(bool rightIsCpu) {
    WorldFrameSteps steps{*this};
    runMatchFrame(steps, rightIsCpu);
}

void MatchWorld::updateFighters(bool rightIsCpu) {
    // A fighter's machine sets its own byte again in every frame its trail is
    // to be recorded.
    playerTrails[0].enabled = 0;
    playerTrails[1].enabled = 0;
    for (int32_t side = 0; side < 2; ++side) {
        const FighterDrivers* drivers = fighterDrivers(players[side].fighterKind);
        if (drivers == nullptr) continue;  // no fighter to run; its freeze is kept
        if (timers.sideFreezeFrames[side] > 0) {
            --timers.sideFreezeFrames[side];
            continue;
        }
        FighterSideStep machine = drivers->machineLeft;
        FighterSideStep move = drivers->moveLeft;
        if (side == 1) {
            // The CPU replaces only the right side's state machine.
            machine = rightIsCpu ? drivers->machineCpu : drivers->machineRight;
            move = drivers->moveRight;
        }
        // The movement relies on the machine's outer box of this frame, so a
        // fighter whose machine is not built yet stands where it was placed.
        if (machine == nullptr) continue;
        (this->*machine)(side);
        (this->*move)(side);
    }
}

void MatchWorld::recordAfterimages() {
    for (int32_t side = 0; side < 2; ++side) {
        AfterimageEntry* ring = playerAfterimages[side];
        for (int i = kPlayerAfterimageCount - 1; i >= 1; --i) ring[i] = ring[i - 1];
        const PlayerRecord& p = players[side];
        ring[0] = playerTrails[side].enabled ? AfterimageEntry{p.actionState, p.x, p.y, p.z, p.stateFrames}
                                             : kEmptyAfterimage;
    }
}

void MatchWorld::initCommands() {
    // A side of any other kind keeps whatever its table holds.
    for (int32_t side = 0; side < 2; ++side) {
        const FighterDrivers* drivers = fighterDrivers(players[side].fighterKind);
        if (drivers == nullptr) continue;
        FighterSideStep fill = side == 0 ? drivers->initCommandsLeft : drivers->initCommandsRight;
        if (fill != nullptr) (this->*fill)(side);
    }
}
