#include "effects/free_slot.h"
#include "world/match_world.h"

namespace {

bool isEffectKind(int32_t kind) { return kind >= 0 && kind < kEffectKindCount; }

}  // namespace

// Scans the band from its first slot; the first free slot takes the values.
// Kinds 0..3 keep no angle or colour; kinds 4..7 keep the colour they held.
void MatchWorld::spawnEffectInBand(EffectKind kind, SlotRange band, uint8_t flag, float angle, float x, float y,
                                   float z, int32_t timer, float red, float green, float blue) {
    if (kind < kSmallEffectKindCount) {
        SmallEffectSlot* s = firstFreeSlot(effectPools.smallPool(kind), band.first, band.last);
        if (s) *s = SmallEffectSlot{.active = 1, .flag = flag, .x = x, .y = y, .z = z, .timer = timer};
        return;
    }
    EffectSlot* s = firstFreeSlot(effectPools.pool(kind), band.first, band.last);
    if (!s) return;
    const bool keepsColour = kind <= EffectBackSmear;
    *s = EffectSlot{.active = 1, .angle = angle, .x = x, .y = y, .z = z, .timer = timer,
                    .red = keepsColour ? s->red : red,
                    .green = keepsColour ? s->green : green,
                    .blue = keepsColour ? s->blue : blue};
}

// The player bands know kinds 0..67; kind 68 has no player band.
void MatchWorld::spawnLeftEffect(int32_t kind, uint8_t flag, float angle, float x, float y, float z,
                                 int32_t timer, float red, float green, float blue) {
    if (!isEffectKind(kind) || kind == EffectDiscHalo) return;
    spawnEffectInBand(static_cast<EffectKind>(kind), kEffectPoolLayout[kind].left, flag, angle, x, y, z, timer, red,
                      green, blue);
}

void MatchWorld::spawnRightEffect(int32_t kind, uint8_t flag, float angle, float x, float y, float z,
                                  int32_t timer, float red, float green, float blue) {
    if (!isEffectKind(kind) || kind == EffectDiscHalo) return;
    spawnEffectInBand(static_cast<EffectKind>(kind), kEffectPoolLayout[kind].right, flag, angle, x, y, z, timer, red,
                      green, blue);
}

void MatchWorld::spawnNeutralEffect(int32_t kind, uint8_t flag, float angle, float x, float y, float z,
                                    int32_t timer, float red, float green, float blue) {
    if (!isEffectKind(kind)) return;
    SlotRange band = kEffectPoolLayout[kind].neutral;
    // Kind 0 picks its layer by the angle: exactly 0 lies behind the disc.
    if (kind == EffectRollingDust) band = angle == 0 ? kRollingDustBehindDisc : kRollingDustInFrontOfDisc;
    spawnEffectInBand(static_cast<EffectKind>(kind), band, flag, angle, x, y, z, timer, red, green, blue);
}

// The point-value labels live in the score pop-up's pool and start at timer 1,
// so they never play the pop-up's call.
void MatchWorld::spawnSystemEffect(int32_t kind, float x, float y, float z, float angle, float red,
                                   float green, float blue) {
    if (!isSystemEffectKind(kind)) return;
    EffectSlot* s = firstFreeSlot(systemEffects.pool(kind), 0, systemEffectPoolSize(kind) - 1);
    if (!s) return;
    *s = EffectSlot{.active = 1, .angle = angle, .x = x, .y = y, .z = z, .timer = kind == SystemPointValueLabel ? 1 : 0,
                    .red = red, .green = green, .blue = blue};
}

void MatchWorld::spawnDebris(int32_t band, float x, float y, float z, float angle, float vx, float vy, float vz,
                             float spin, float red, float green, float blue) {
    if (band < 0 || band > 2) return;
    DebrisSlot* d = firstFreeSlot(debris, band * kDebrisBandSize, (band + 1) * kDebrisBandSize - 1);
    if (!d) return;
    *d = DebrisSlot{.active = 1, .timer = 0, .angle = angle, .x = x, .y = y, .z = z, .vx = vx, .vy = vy, .vz = vz,
                    .spin = spin, .red = red, .green = green, .blue = blue};
}
