// Fighter A's vanishing throw: the disc flies unseen, yet can be caught or
// hit, until it is deep enough in the opponent's half; there it reappears
// with a burst and flies on as a straight throw. Both fly with the straight
// flight; only the unseen phase has logic of its own.
#include <cmath>

#include "effects/effect_kind.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {
constexpr float kDeepestReappearance = 250.0f;  // px beyond the half's inner limit at heading 1
constexpr int kDebrisPieces = 10;
constexpr float kDebrisSpeed = 4.0f;
constexpr float kDebrisRise = -7.0f;
constexpr int32_t kNeutralDebrisBand = 2;
}  // namespace

// While the disc is unseen its heading is no angle but how deep in the
// opponent's half it reappears. A disc standing still takes the left half's test.
void MatchWorld::discLogicAVanishing() {
    disc.catchable = 0;
    setDiscEvent(DiscEvent::HideShadow);
    disc.timer += 1;
    const float depth = kDeepestReappearance * disc.heading;
    const bool reappears = disc.vx > 0.0f ? disc.x >= court.rightHalfMinX + depth
                                          : disc.x <= court.leftHalfMaxX - depth;
    if (reappears) reappearVanishedDisc();
}

// The burst takes the direction the disc moves in for this frame only.
void MatchWorld::reappearVanishedDisc() {
    requestSound(Sound::DiscAReappear);
    disc.phase = Disc::AReappeared;
    disc.timer = gameRand() % 6;
    const float a = computeAngle(disc.x, disc.y, disc.x + disc.vx, disc.y + disc.vy);
    spawnNeutralEffect(EffectDiscStreak, 0, a, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    spawnNeutralEffect(EffectFlashRing, 0, 20.0f, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    spawnNeutralEffect(EffectDiscSmear, 0, a, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    spawnNeutralEffect(EffectDiscJitterGlow, 0, a, disc.x, disc.y, disc.z, 0, 1.0f, 1.0f, 1.0f);
    spawnNeutralEffect(EffectWideSmear, 0, a, disc.x, disc.y, disc.z, 0, 1.0f, 0.0f, 0.0f);
    for (int i = 0; i < kDebrisPieces; ++i) {
        const float radians = static_cast<float>(36 * i) * degreeFactor;
        const int angleDraw = gameRand() % 360;
        const int spinDraw = gameRand() % 20;
        const int redDraw = gameRand() % 10;
        const int greenDraw = gameRand() % 10;
        const int blueDraw = gameRand() % 10;
        spawnDebris(kNeutralDebrisBand, disc.x, disc.y, disc.z, static_cast<float>(angleDraw),
                    kDebrisSpeed * std::cos(radians), kDebrisSpeed * std::sin(radians), kDebrisRise,
                    static_cast<float>(spinDraw + 1), 0.1f * static_cast<float>(redDraw),
                    0.1f * static_cast<float>(greenDraw), 0.1f * static_cast<float>(blueDraw));
    }
    for (int i = 0; i < 2; ++i)
        spawnNeutralEffect(EffectDiscTwinGlow, 0, a, disc.x, disc.y, disc.z, 0, 0.5f, 1.0f, 1.0f);
}
