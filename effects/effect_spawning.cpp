#include "world/match_world.h"

namespace {

bool isEffectKind(EffectKind kind) { return kind >= 0 && kind < kEffectKindCount; }

}  // namespace

// Scans the band from its first slot; the first free slot takes the values.
// Kinds 0..3 keep no angle or colour; kinds 4..7 keep the colour they held.
void MatchWorld::spawnEffectInBand(EffectKind kind, SlotRange band, uint8_t flag, float angle, float x, float y,
                                   float z, int32_t timer, float red, float green, float blue) {
    if (kind < kSmallEffectKindCount) {
        SmallEffectSlot* pool = effectPools.smallPool(kind);
        for (int i = band.first; i <= band.last; ++i) {
            SmallEffectSlot& s = pool[i];
            if (s.active) continue;
            s.active = 1;
            s.flag = flag;
            s.x = x;
            s.y = y;
            s.z = z;
            s.timer = timer;
            return;
        }
        return;
    }
    EffectSlot* pool = effectPools.pool(kind);
    for (int i = band.first; i <= band.last; ++i) {
        EffectSlot& s = pool[i];
        if (s.active) continue;
        s.active = 1;
        s.angle = angle;
        s.x = x;
        s.y = y;
        s.z = z;
        s.timer = timer;
        if (kind > 7) {
            s.red = red;
            s.green = green;
            s.blue = blue;
        }
        return;
    }
}

// The player bands know kinds 0..67; kind 68 has no player band.
void MatchWorld::spawnLeftEffect(EffectKind kind, uint8_t flag, float angle, float x, float y, float z,
                                 int32_t timer, float red, float green, float blue) {
    if (!isEffectKind(kind) || kind == 68) return;
    spawnEffectInBand(kind, kEffectPoolLayout[kind].left, flag, angle, x, y, z, timer, red, green, blue);
}

void MatchWorld::spawnRightEffect(EffectKind kind, uint8_t flag, float angle, float x, float y, float z,
                                  int32_t timer, float red, float green, float blue) {
    if (!isEffectKind(kind) || kind == 68) return;
    spawnEffectInBand(kind, kEffectPoolLayout[kind].right, flag, angle, x, y, z, timer, red, green, blue);
}

void MatchWorld::spawnNeutralEffect(EffectKind kind, uint8_t flag, float angle, float x, float y, float z,
                                    int32_t timer, float red, float green, float blue) {
    if (!isEffectKind(kind)) return;
    SlotRange band = kEffectPoolLayout[kind].neutral;
    // Kind 0 picks its layer by the angle: exactly 0 lies behind the disc.
    if (kind == 0) band = angle == 0 ? kKind0NeutralBehind : kKind0NeutralInFront;
    spawnEffectInBand(kind, band, flag, angle, x, y, z, timer, red, green, blue);
}

// Kind 121 (the goal-zone labels) lives in the pool of 101 and starts at timer 1.
void MatchWorld::spawnSystemEffect(SystemEffectKind kind, float x, float y, float z, float angle, float red,
                                   float green, float blue) {
    if (!isSystemEffectKind(kind)) return;
    EffectSlot* pool = systemEffects.pool(kind);
    const int size = systemEffectPoolSize(kind);
    for (int i = 0; i < size; ++i) {
        EffectSlot& s = pool[i];
        if (s.active) continue;
        s.active = 1;
        s.x = x;
        s.y = y;
        s.z = z;
        s.angle = angle;
        s.red = red;
        s.green = green;
        s.blue = blue;
        s.timer = kind == 121 ? 1 : 0;
        return;
    }
}

void MatchWorld::spawnDebris(int32_t band, float x, float y, float z, float angle, float vx, float vy, float vz,
                             float spin, float red, float green, float blue) {
    if (band < 0 || band > 2) return;
    for (int i = band * kDebrisBandSize; i < (band + 1) * kDebrisBandSize; ++i) {
        DebrisSlot& d = debris[i];
        if (d.active) continue;
        d.active = 1;
        d.timer = 0;
        d.x = x;
        d.y = y;
        d.z = z;
        d.angle = angle;
        d.vx = vx;
        d.vy = vy;
        d.vz = vz;
        d.spin = spin;
        d.red = red;
        d.green = green;
        d.blue = blue;
        return;
    }
}
