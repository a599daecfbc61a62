// Stand-ins for the match-effect drawing until the effect layers are built:
// every pass draws nothing and takes no random values, except that the top
// layer already puts the cut-in pictures and the fighters redrawn over them
// in their places.
#include "shell/game_app.h"
#include "shell/renderer.h"

void GameApp::drawLeftEffectsBehind() {}
void GameApp::drawLeftEffectsInFront() {}
void GameApp::drawRightEffectsBehind() {}
void GameApp::drawRightEffectsInFront() {}
void GameApp::drawNeutralEffectsBehind() {}
void GameApp::drawNeutralEffectsInFront() {}
void GameApp::drawGroundEffects() {}

void GameApp::drawTopEffects() {
    drawFighterCutIn(kLeftSide);
    drawFighterCutIn(kRightSide);
    redrawFighterOnTop(kLeftSide);
    redrawFighterOnTop(kRightSide);
}

void Renderer::drawRubbleChunkKind0(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind1(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind2(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind3(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind4(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind5(float, float, float, int32_t, float, float, float, float) {}
