// The match-effect drawing passes (filled in as the sprite tables land).
#include "effects/effect_draw_passes.h"

void drawLeftEffectsBehindPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawLeftEffectsInFrontPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawRightEffectsBehindPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawRightEffectsInFrontPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawNeutralEffectsBehindPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawNeutralEffectsInFrontPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawTopEffectsFlashPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawTopEffectsSlicesPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawTopEffectsRestPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
void drawGroundEffectsPass(Renderer&, const MatchWorld&, const CameraOffset&) {}
