// The four operations that draw a fighter by its FighterKind and side: the
// body, the afterimage trail, the cut-in picture and the redraw over it.
// The renderer draws nothing for a kind without drawing; any other side
// draws nothing here.
#include "shell/game_app.h"
#include "shell/renderer.h"
#include "world/match_world.h"

namespace {

bool knownSide(Side side) { return side == kLeftSide || side == kRightSide; }

}  // namespace

void GameApp::drawFighterBody(Side side) {
    if (!knownSide(side)) return;
    const FighterKind kind = world->fighterKind(side);
    const float x = world->playerX(side) + cameraOffset.x, y = world->playerY(side) + cameraOffset.y;
    const float z = world->playerZ(side);
    const int32_t frames = world->playerStateFrames(side);
    const ActionState state = world->playerActionState(side);
    renderer->drawFighterBody(kind, side, x, y, z, frames, state);
}

// Entries L*S, L*S - S, ... down to S: the newest entry 0 is the fighter
// itself and never an afterimage; the oldest drawn one is invisible. The
// ring holds 51 entries, so a trail never reads past entry 50.
void GameApp::drawFighterAfterimages(Side side, FighterKind kind) {
    if (!knownSide(side)) return;
    const AfterimageTrail& trail = world->playerTrail(side);
    if (trail.length <= 0 || trail.step <= 0) return;
    const int32_t span = trail.length * trail.step;
    for (int32_t i = span; i > 0; i -= trail.step) {
        if (i >= kPlayerAfterimageCount) continue;
        const AfterimageEntry& e = world->playerAfterimage(side, i);
        if (e.y == kEmptyAfterimageY) continue;
        const float x = e.x + cameraOffset.x, y = e.y + cameraOffset.y;
        const float fade = static_cast<float>(i) / static_cast<float>(span);
        renderer->drawFighterAfterimage(kind, side, x, y, e.z, e.frame, e.state, fade);
    }
}

// Screen-fixed: the cut-in pictures get no camera offset.
void GameApp::drawFighterCutIn(Side side) {
    if (!knownSide(side) || !world->cutInActive(side)) return;
    const FighterKind kind = world->fighterKind(side);
    const float x = world->cutInX(side), y = world->cutInY(side), z = world->cutInZ(side);
    const int32_t timer = world->cutInTimer(side);
    const float angle = world->cutInAngle(side);
    renderer->drawFighterCutIn(kind, side, x, y, z, timer, angle);
}

// While its cut-in runs the fighter is drawn once more over the picture,
// with its own effect layers (and takes its random values twice).
void GameApp::redrawFighterOnTop(Side side) {
    if (!knownSide(side) || !world->cutInActive(side)) return;
    if (side == kLeftSide) {
        drawLeftEffectsBehind();
        drawFighterBody(kLeftSide);
        drawLeftEffectsInFront();
    } else {
        drawRightEffectsBehind();
        drawFighterBody(kRightSide);
        drawRightEffectsInFront();
    }
}
