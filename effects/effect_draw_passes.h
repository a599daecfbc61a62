#pragma once
// The match-effect drawing passes. Each reads the world and hands every live
// slot of its ranges to one Renderer sprite method; none changes the world.
class Renderer;
class MatchWorld;
struct CameraOffset;

void drawLeftEffectsBehindPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
void drawLeftEffectsInFrontPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
void drawRightEffectsBehindPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
void drawRightEffectsInFrontPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
void drawNeutralEffectsBehindPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
void drawNeutralEffectsInFrontPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
// The top layer in three parts: the flash under the cut-in portraits, the
// slices between the portraits and the redrawn fighters, and the rest.
void drawTopEffectsFlashPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
void drawTopEffectsSlicesPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
void drawTopEffectsRestPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
// The whole top layer: the flash, each side's cut-in portrait, the first
// slices, each side's fighter redrawn over its portrait, then the rest.
template <class DrawCutIn, class RedrawFighter>
void drawTopEffectsLayer(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera, DrawCutIn&& cutIn,
                         RedrawFighter&& redraw) {
    drawTopEffectsFlashPass(renderer, world, camera);
    cutIn(0);
    cutIn(1);
    drawTopEffectsSlicesPass(renderer, world, camera);
    redraw(0);
    redraw(1);
    drawTopEffectsRestPass(renderer, world, camera);
}
void drawGroundEffectsPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
