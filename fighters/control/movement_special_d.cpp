// Motion of fighter D's special states: the standing specials, the lunge of
// Smash/SmashFollow, the air throws and the Dive with its impact.
#include "effects/rubble_maker.h"
#include "fighters/control/movement_rules.h"
#include "fighters/d/fighter_d_states.h"
#include "shell/game_random.h"

namespace {

constexpr int kImpactStreaks = 20;
constexpr int kImpactRubble = 10;

void spawnImpactStreaks(MovementStep& s) {
    for (int i = 0; i < kImpactStreaks; ++i) {
        const int32_t angle = gameRand() % 360;
        const int32_t speed = gameRand() % 20;
        s.world.spawnStreakParticle(s.p.x, s.p.y, 0, 0.2f, 0.4f, 1.0f, static_cast<float>(speed),
                                    static_cast<float>(angle));
    }
}

// Chunks thrown up around the impact; with the pool full none is made.
constexpr RubbleRecipe kImpactRubbleRecipe{
    .xOffset = {100, -50}, .yOffset = {100, -50}, .vx = {4, -2}, .vy = {4, -2}, .vzRise = {10, -2}};

void spawnImpactRubble(MovementStep& s) {
    makeRubbleChunks(s.world.rubble, s.p.x, s.p.y, kImpactRubbleRecipe, kImpactRubble);
}

void diveImpact(MovementStep& s) {
    PlayerRecord& p = s.p;
    s.sound(Sound::VoiceDDiveImpact);
    p.z = 0;
    p.actionState = ActionD::Shockwave;
    p.stateFrames = 0;
    s.shakeScreen(20, 10);
    spawnImpactStreaks(s);
    spawnImpactRubble(s);
    s.spawnEffect(EffectImpactRing, 50.0f, p.x, p.y, 0, 1.0f, 0.8f, 0.6f);
    s.spawnEffect(EffectImpactRing, 110.0f, p.x, p.y, 0, 1.0f, 0.6f, 0.4f);
    s.spawnEffect(EffectFlashRing, 30.0f, p.x, p.y, 0, 1.0f, 1.0f, 1.0f);
    s.spawnEffect(EffectLargeSmear, 90.0f, p.x, p.y, 0, 1.0f, 0.3f, 0.1f);
}

// 120: no gravity; the fighter keeps the vertical speed it entered with until
// frame 6 turns it into the plunge. The plunge is set again on every later
// frame, so a count written past 6 from outside still brings the fighter down.
void moveDive(MovementStep& s) {
    PlayerRecord& p = s.p;
    p.x += p.vx;
    p.y += p.vy;
    p.z -= p.vz;
    if (p.stateFrames >= 6) p.vz = -25.0f;
    if (p.z >= 0) diveImpact(s);
    s.centreClamp();
}

}  // namespace

bool moveSpecialD(MovementStep& s) {
    PlayerRecord& p = s.p;
    switch (p.actionState) {
    case ActionD::SpecialThrow:
    case ActionD::Shockwave:
    case ActionD::ShockwaveFollow:
    case ActionD::Meteor:
    case ActionD::MeteorCharge:
    case ActionD::MeteorStrike: s.centreClamp(); return true;
    case ActionD::AirSpecialThrow:
    case ActionD::AirSuperThrow: moveJumpThrow(s, true); return true;
    case ActionD::Smash:
    case ActionD::SmashFollow:
        if (p.stateFrames == 14) p.x += 20.0f * s.dir;
        s.centreClamp();
        return true;
    case ActionD::Dive: moveDive(s); return true;
    default: return false;
    }
}
