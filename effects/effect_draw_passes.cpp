// The effect drawing passes: one walk over rows of slot ranges. They only
// read the world; every slot field goes through a const view of its pool.
#include "effects/effect_draw_passes.h"

#include <span>

#include "effects/effect_draw_rows.h"
#include "shell/renderer.h"
#include "world/camera.h"
#include "world/match_world.h"

namespace {

using namespace effect_draw_rows;

// Shifts a court slot by the camera; the sprite flag is always 0 for these pools.
EffectSpriteArgs slotArgs(const EffectSlot& s, const CameraOffset& camera) {
    return {s.x + camera.x, s.y + camera.y, s.z, s.timer, s.angle, s.red, s.green, s.blue, 0};
}

// Draws slot `slot` of the row's pool if it is live; returns nothing.
void drawSlot(Renderer& r, const MatchWorld& w, const CameraOffset& camera, const EffectDrawRow& row, int32_t slot) {
    // Each case fills a and reaches the shared draw at the end, and a dead slot returns before
    // anything is drawn.
    EffectSpriteArgs a;
    switch (row.pool) {
    case DrawPool::Effect:
        // Kinds below kSmallEffectKindCount live in the small pools, which carry no angle or
        // colour: they draw white and pass their own flag.
        if (row.poolKind < kSmallEffectKindCount) {
            const SmallEffectSlot& s = w.effectPools.smallPool(row.poolKind)[slot];
            if (!s.active) return;
            a = {s.x + camera.x, s.y + camera.y, s.z, s.timer, 0, 1, 1, 1, s.flag};
        } else {
            const EffectSlot& s = w.effectPools.pool(row.poolKind)[slot];
            if (!s.active) return;
            a = slotArgs(s, camera);
        }
        break;
    case DrawPool::Debris: {
        const DebrisSlot& d = w.debris[slot];
        if (!d.active) return;
        a = {d.x + camera.x, d.y + camera.y, d.z, d.timer, d.angle, d.red, d.green, d.blue, 0};
        break;
    }
    case DrawPool::GoalConfetti:
        if (!w.confetti[slot].active) return;
        a = slotArgs(w.confetti[slot], camera);
        break;
    case DrawPool::ScreenFlash:
        if (!w.screenFlashes[slot].active) return;
        a = slotArgs(w.screenFlashes[slot], CameraOffset{});  // the flash covers the screen, not the court
        break;
    case DrawPool::Dots: {
        const DotParticle& d = w.dots[slot];
        if (!d.active) return;
        // Dots carry no timer or angle, so both are passed as 0.
        a = {d.x + camera.x, d.y + camera.y, d.z, 0, 0, d.red, d.green, d.blue, 0};
        break;
    }
    case DrawPool::Streaks: {
        const StreakParticle& s = w.streaks[slot];
        if (!s.active) return;
        a = {s.x + camera.x, s.y + camera.y, s.z, s.timer, s.angle, s.red, s.green, s.blue, 0};
        break;
    }
    // System effects have their own pool set and renderer call, so this case draws and returns
    // without reaching the shared draw.
    case DrawPool::SystemEffect: {
        const EffectSlot& s = w.systemEffects.pool(row.poolKind)[slot];
        if (!s.active) return;
        for (int n = 0; n < row.draws; ++n)
            r.drawSystemEffect(static_cast<SystemEffectKind>(row.sprite), s.x + camera.x, s.y + camera.y, s.z, s.timer,
                               s.angle);
        return;
    }
    }
    // row.draws repeats the same sprite at the same place, and a count of 0 or less draws nothing.
    for (int n = 0; n < row.draws; ++n) r.drawEffectSprite(row.sprite, a);
}

// Slot ranges include both ends, and a row whose first slot is above its last draws nothing.
void drawRows(Renderer& r, const MatchWorld& w, const CameraOffset& camera, std::span<const EffectDrawRow> rows) {
    for (const EffectDrawRow& row : rows)
        for (int32_t slot = row.slots.first; slot <= row.slots.last; ++slot) drawSlot(r, w, camera, row, slot);
}

// One routine for both fighters: each row over the side's band.
void drawPlayerRows(Renderer& r, const MatchWorld& w, const CameraOffset& camera, std::span<const PlayerDrawRow> rows,
                    Side side) {
    for (const PlayerDrawRow& p : rows) {
        // Any side other than kLeftSide takes the row's right band.
        const EffectDrawRow row{p.pool, p.poolKind, side == kLeftSide ? p.left : p.right, p.sprite, p.draws};
        for (int32_t slot = row.slots.first; slot <= row.slots.last; ++slot) drawSlot(r, w, camera, row, slot);
    }
}

}  // namespace

// The left and right passes share their rows and differ only in the band each row takes.
void drawLeftEffectsBehindPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) {
    drawPlayerRows(r, w, c, kPlayerBehind, kLeftSide);
}
void drawLeftEffectsInFrontPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) {
    drawPlayerRows(r, w, c, kPlayerInFront, kLeftSide);
}
void drawRightEffectsBehindPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) {
    drawPlayerRows(r, w, c, kPlayerBehind, kRightSide);
}
void drawRightEffectsInFrontPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) {
    drawPlayerRows(r, w, c, kPlayerInFront, kRightSide);
}
// Neutral rows already name their own slots, so they need no side.
void drawNeutralEffectsBehindPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) {
    drawRows(r, w, c, kNeutralBehind);
}
void drawNeutralEffectsInFrontPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) {
    drawRows(r, w, c, kNeutralInFront);
}
// drawTopEffectsLayer calls the three top passes in order, with the portraits and redrawn fighters
// between them; calling one alone draws only its own rows.
void drawTopEffectsFlashPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) { drawRows(r, w, c, kTopFlash); }
void drawTopEffectsSlicesPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) {
    drawRows(r, w, c, kTopSlices);
}
void drawTopEffectsRestPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) { drawRows(r, w, c, kTopRest); }
// The ground rows are drawn with the same court camera offset as the other passes.
void drawGroundEffectsPass(Renderer& r, const MatchWorld& w, const CameraOffset& c) { drawRows(r, w, c, kGround); }
