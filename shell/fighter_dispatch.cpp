// The four operations that draw a fighter by its FighterKind and side: the
// body, the afterimage trail, the cut-in picture and the redraw over it.
// Each fighter draws through its renderer methods; any other kind or side
// draws nothing.
#include "shell/game_app.h"
#include "shell/renderer.h"
#include "world/match_world.h"

namespace {

using BodyMethod = void (Renderer::*)(float, float, float, int32_t, int32_t);
using AfterimageMethod = void (Renderer::*)(float, float, float, int32_t, int32_t, float);
using CutInMethod = void (Renderer::*)(float, float, float, int32_t, float);

// One row per fighter with renderer drawing: its methods by side.
struct FighterDrawingRow {
    FighterKind kind;
    BodyMethod body[kSideCount];
    AfterimageMethod afterimage[kSideCount];
    CutInMethod cutIn[kSideCount];
};
constexpr FighterDrawingRow kFighterDrawing[] = {
    {Fighter::J,
     {&Renderer::drawFighterJBodyLeft, &Renderer::drawFighterJBodyRight},
     {&Renderer::drawFighterJAfterimageLeft, &Renderer::drawFighterJAfterimageRight},
     {&Renderer::drawFighterJCutInLeft, &Renderer::drawFighterJCutInRight}},
    {Fighter::C,
     {&Renderer::drawFighterCBodyLeft, &Renderer::drawFighterCBodyRight},
     {&Renderer::drawFighterCAfterimageLeft, &Renderer::drawFighterCAfterimageRight},
     {&Renderer::drawFighterCCutInLeft, &Renderer::drawFighterCCutInRight}},
    {Fighter::D,
     {&Renderer::drawFighterDBodyLeft, &Renderer::drawFighterDBodyRight},
     {&Renderer::drawFighterDAfterimageLeft, &Renderer::drawFighterDAfterimageRight},
     {&Renderer::drawFighterDCutInLeft, &Renderer::drawFighterDCutInRight}},
};

const FighterDrawingRow* drawingRow(FighterKind kind) {
    for (const FighterDrawingRow& row : kFighterDrawing)
        if (row.kind == kind) return &row;
    return nullptr;
}

bool knownSide(Side side) { return side == kLeftSide || side == kRightSide; }

}  // namespace

void GameApp::drawFighterBody(Side side) {
    if (!knownSide(side)) return;
    const FighterKind kind = world->fighterKind(side);
    const float x = world->playerX(side) + cameraOffset.x, y = world->playerY(side) + cameraOffset.y;
    const float z = world->playerZ(side);
    const int32_t frames = world->playerStateFrames(side);
    const ActionState state = world->playerActionState(side);
    const FighterDrawingRow* row = drawingRow(kind);
    if (!row) return;
    // The method is read into a local first: the sanitizer misreads a call
    // through an indexed member pointer.
    const BodyMethod method = row->body[side];
    Renderer& r = *renderer;
    (r.*method)(x, y, z, frames, state);
}

// Entries L*S, L*S - S, ... down to S: the newest entry 0 is the fighter
// itself and never an afterimage; the oldest drawn one is invisible. The
// ring holds 51 entries, so a trail never reads past entry 50.
void GameApp::drawFighterAfterimages(Side side, FighterKind kind) {
    if (!knownSide(side)) return;
    const FighterDrawingRow* row = drawingRow(kind);
    if (!row) return;
    const AfterimageTrail& trail = world->playerTrail(side);
    if (trail.length <= 0 || trail.step <= 0) return;
    const int32_t span = trail.length * trail.step;
    const AfterimageMethod method = row->afterimage[side];
    Renderer& r = *renderer;
    for (int32_t i = span; i > 0; i -= trail.step) {
        if (i >= kPlayerAfterimageCount) continue;
        const AfterimageEntry& e = world->playerAfterimage(side, i);
        if (e.y == kEmptyAfterimageY) continue;
        const float x = e.x + cameraOffset.x, y = e.y + cameraOffset.y;
        const float fade = static_cast<float>(i) / static_cast<float>(span);
        (r.*method)(x, y, e.z, e.frame, e.state, fade);
    }
}

// Screen-fixed: the cut-in pictures get no camera offset.
void GameApp::drawFighterCutIn(Side side) {
    if (!knownSide(side) || !world->cutInActive(side)) return;
    const FighterKind kind = world->fighterKind(side);
    const float x = world->cutInX(side), y = world->cutInY(side), z = world->cutInZ(side);
    const int32_t timer = world->cutInTimer(side);
    const float angle = world->cutInAngle(side);
    const FighterDrawingRow* row = drawingRow(kind);
    if (!row) return;
    const CutInMethod method = row->cutIn[side];
    Renderer& r = *renderer;
    (r.*method)(x, y, z, timer, angle);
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
