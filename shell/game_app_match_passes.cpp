// GameApp's match drawing passes: each hands the renderer, the world and this
// frame's camera to the pass that its subsystem owns.
#include "screens/hud_passes.h"
#include "shell/game_app.h"
#include "stage/stage_passes.h"
#include "world/match_world.h"

void GameApp::drawStageBack() { drawStageBackPass(*renderer, *world, cameraOffset); }
void GameApp::drawStageFront() { drawStageFrontPass(*renderer, *world, cameraOffset); }
void GameApp::drawGauges() { drawGaugesPass(*renderer, *world, cameraOffset); }
void GameApp::drawSystemEffects() { drawSystemEffectsPass(*renderer, *world, cameraOffset); }
MatchPhase GameApp::matchPhase() const { return world->matchPhase(); }
