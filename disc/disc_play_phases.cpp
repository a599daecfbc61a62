// The common play phases of the disc's state logic: waiting with the referee,
// held, in flight, the goal and landing celebrations, grounded, out of play,
// the serve glow and the rolling sparks.
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr int kLandedEnd = 35;
constexpr int kConfettiLastTimer = 24;
}  // namespace

void MatchWorld::discLogicWaiting() {
    cpu.pressForward = 0;  // the CPU may not attack while the disc waits
    discLogicHeld();
}

void MatchWorld::discLogicHeld() {
    setDiscEvent(DiscEvent::NoGravity);
    discLogicHeldSpecial();
}

void MatchWorld::discLogicHeldSpecial() {
    setDiscEvent(DiscEvent::HideShadow);
    disc.catchable = 0;
    disc.timer += 1;
}

void MatchWorld::discLogicUncatchable() {
    disc.catchable = 0;
    disc.timer += 1;
}

void MatchWorld::discLogicCatchable() {
    disc.catchable = 1;
    disc.timer += 1;
}

void MatchWorld::discLogicGoalFromRight() { discGoalCelebration(true); }
void MatchWorld::discLogicGoalFromLeft() { discGoalCelebration(false); }
void MatchWorld::discLogicLandedRight() { discLandingCelebration(true); }
void MatchWorld::discLogicLandedLeft() { discLandingCelebration(false); }

void MatchWorld::discGoalCelebration(bool fromRight) {
    setDiscEvent(DiscEvent::NoGravity);
    disc.catchable = 0;
    if (disc.timer <= kConfettiLastTimer) spawnGoalConfetti(fromRight);
    disc.timer += 1;
    if (disc.timer >= kDiscHandBackTimer) returnToReferee();
}

// The landing phases take over the grounded phase's timer (at 2), so their
// confetti runs from timer 2 to 24.
void MatchWorld::discLandingCelebration(bool fromRight) {
    setDiscEvent(DiscEvent::NoGravity);
    disc.catchable = 0;
    if (disc.timer <= kConfettiLastTimer) spawnGoalConfetti(fromRight);
    disc.timer += 1;
    if (disc.timer >= kLandedEnd) {
        disc.timer = 0;
        disc.phase = Disc::OutOfPlay;
        clearDiscRing();
    }
}

void MatchWorld::spawnGoalConfetti(bool fromRight) {
    // Two frames out of three a confetti strip, when a slot is free.
    if (disc.timer % 3 == 0 || disc.timer % 3 == 1) {
        for (EffectSlot& slot : confetti) {
            if (slot.active) continue;
            slot.active = 1;
            slot.timer = 0;
            const int xDraw = gameRand() % 400;
            slot.x = fromRight ? static_cast<float>(xDraw + 640) : static_cast<float>(0 - xDraw);
            const int yDraw = gameRand() % 120;
            slot.y = disc.y - 60.0f + static_cast<float>(yDraw);
            const int zDraw = gameRand() % 100;
            slot.z = static_cast<float>(-zDraw);
            slot.angle = fromRight ? 180.0f : 0.0f;
            const int redDraw = gameRand() % 8;
            slot.red = 1.0f - static_cast<float>(redDraw) * 0.1f;
            const int greenDraw = gameRand() % 8;
            slot.green = 1.0f - static_cast<float>(greenDraw) * 0.1f;
            const int blueDraw = gameRand() % 8;
            slot.blue = 1.0f - static_cast<float>(blueDraw) * 0.1f;
            break;
        }
    }
    // Every frame a streak from the goal line.
    const int yDraw = gameRand() % 160;
    const float y = disc.y + static_cast<float>(yDraw) - 80.0f;
    const int speedDraw = gameRand() % 18;
    const int angleDraw = gameRand() % 40;
    const float angle = fromRight ? static_cast<float>(160 + angleDraw) : static_cast<float>(angleDraw - 20);
    spawnStreakParticle(fromRight ? 640.0f : 0.0f, y, -10.0f, 0.2f, 0.6f, 1.0f,
                        static_cast<float>(15 + speedDraw), angle);
}

void MatchWorld::discLogicGrounded() {
    disc.catchable = 0;
    if (disc.timer >= 2) setDiscEvent(DiscEvent::NoGravity);
    disc.timer += 1;
    if (disc.timer >= kLandedEnd) {
        disc.timer = 0;
        disc.phase = Disc::OutOfPlay;
        clearDiscRing();
    }
}

void MatchWorld::discLogicOutOfPlay() {
    setDiscEvent(DiscEvent::NoGravity);
    disc.catchable = 0;
    disc.timer += 1;
    // The referee and the match flow write the hand-back timer to end it at once.
    if (disc.timer >= kDiscHandBackTimer) returnToReferee();
}

void MatchWorld::discLogicAirHeld() {
    setDiscEvent(DiscEvent::NoGravity);
    disc.catchable = 1;
    disc.timer = 0;
}

void MatchWorld::discLogicServeGlow() {
    disc.timer += 1;
    disc.catchable = 1;
    for (int i = 0; i < 2; ++i) {
        const int xDraw = gameRand() % 40;
        const int yDraw = gameRand() % 40;
        spawnDotParticle(disc.x + 20.0f - static_cast<float>(xDraw), disc.y + 20.0f - static_cast<float>(yDraw),
                         disc.z, 0.4f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f);
    }
}

void MatchWorld::discLogicRolling() {
    for (int i = 0; i < 10; ++i) {
        const int speedDraw = gameRand() % 20;
        const int vzDraw = gameRand() % 5;
        const int angleDraw = disc.x > 0.0f ? 170 + gameRand() % 40 : gameRand() % 10 - 40;
        spawnDotParticle(disc.x, disc.y, 0.0f, 1.0f, 0.6f, 0.0f, static_cast<float>(speedDraw),
                         static_cast<float>(-(vzDraw + 2)), static_cast<float>(angleDraw));
    }
    if (disc.timer % 3 == 0) spawnDiscDustPair(disc.vx < 0.0f);
    disc.timer += 1;
}

// Angle 0 puts a puff behind the disc, 1.0 in front; the flag sets its drift.
void MatchWorld::spawnDiscDustPair(bool movingLeft) {
    const uint8_t flag = movingLeft ? 0 : 1;
    const float x = movingLeft ? disc.x + 20.0f : disc.x - 20.0f;
    spawnNeutralEffect(EffectRollingDust, flag, 0.0f, x, disc.y - 28.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    spawnNeutralEffect(EffectRollingDust, flag, 1.0f, x, disc.y - 18.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f);
}

void MatchWorld::returnToReferee() {
    disc.timer = 0;
    disc.phase = Disc::Waiting;
    disc.x = court.centreX;
    disc.y = referee.y;
    disc.z = -10.0f;
    const int vyDraw = gameRand() % 4;
    disc.vy = static_cast<float>(-vyDraw - 1);
    disc.vz = 10.0f;
    disc.knockX = 0.0f;
    disc.knockY = 0.0f;
    disc.knockZ = 10.0f;
}

void MatchWorld::emptyDiscRing() { emptyAfterimageRing(discAfterimages); }

void MatchWorld::clearDiscRing() {
    emptyDiscRing();
    discTrail.length = 20;
    discTrail.step = 2;
}
