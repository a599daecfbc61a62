// GameApp's effect drawing members: each hands the renderer, the world and
// this frame's camera to the pass that effects/ owns.
#include "effects/effect_draw_passes.h"
#include "shell/game_app.h"
#include "world/match_world.h"

void GameApp::drawLeftEffectsBehind() { drawLeftEffectsBehindPass(*renderer, *world, cameraOffset); }
void GameApp::drawLeftEffectsInFront() { drawLeftEffectsInFrontPass(*renderer, *world, cameraOffset); }
void GameApp::drawRightEffectsBehind() { drawRightEffectsBehindPass(*renderer, *world, cameraOffset); }
void GameApp::drawRightEffectsInFront() { drawRightEffectsInFrontPass(*renderer, *world, cameraOffset); }
void GameApp::drawNeutralEffectsBehind() { drawNeutralEffectsBehindPass(*renderer, *world, cameraOffset); }
void GameApp::drawNeutralEffectsInFront() { drawNeutralEffectsInFrontPass(*renderer, *world, cameraOffset); }
void GameApp::drawGroundEffects() { drawGroundEffectsPass(*renderer, *world, cameraOffset); }

// The portraits sit between the flashes and the top slices, and each fighter
// is drawn again over its own portrait before the remaining top effects.
void GameApp::drawTopEffects() {
    drawTopEffectsLayer(
        *renderer, *world, cameraOffset, [this](Side side) { drawFighterCutIn(side); },
        [this](Side side) { redrawFighterOnTop(side); });
}
