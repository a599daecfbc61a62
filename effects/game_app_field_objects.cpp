// GameApp's field-object drawing: each kind's pictures in the depth-sorted
// pass, and the shrinking wall, which lies flat on the court and so is drawn
// whole in the shadow stage. Reads the world only.
#include <iterator>

#include "effects/field_object.h"
#include "shell/game_app.h"
#include "shell/renderer.h"
#include "world/match_world.h"

namespace {

// One object as its pictures take it: x and y with the camera, the x that
// also shakes with the centre barrier, and the court x that picks the side
// a sweep beam's pieces point to.
struct PlacedObject {
    float x, y, shakenX, z;
    int32_t counter, phase;
    float courtX;
};

using ObjectPictures = void (*)(Renderer&, const PlacedObject&);

constexpr int32_t kLandedBlock = 1;

void drawBarrier(Renderer& r, const PlacedObject& o) { r.drawFieldObjectBarrier(o.x, o.y, o.z, o.counter); }

void drawBlock(Renderer& r, const PlacedObject& o) {
    r.drawFieldObjectBlock(o.phase, o.x, o.y, o.z, o.counter);
    if (o.phase == kLandedBlock) r.drawFieldObjectBlockGlow(o.x, o.y, o.z, o.counter);
}

void drawPost(Renderer& r, const PlacedObject& o) { r.drawFieldObjectPost(o.shakenX, o.y, o.z, o.counter); }

// Two spinning squares (orange, then red), four arms a quarter turn apart,
// then the core.
void drawBomb(Renderer& r, const PlacedObject& o) {
    constexpr int32_t kArmSpacing = 90;
    constexpr float kSquareTurnPerCount = 28;
    const float turn = static_cast<float>(o.counter) * kSquareTurnPerCount;
    r.drawShrinkingGlow(o.shakenX, o.y, o.z, 5, turn, 1.0f, 0.5f, 0.2f);
    r.drawShrinkingGlow(o.shakenX, o.y, o.z, 8, turn, 1.0f, 0.2f, 0.0f);
    for (int k = 0; k < 4; ++k) r.drawFieldObjectBombArm(o.shakenX, o.y, o.z, o.counter + kArmSpacing * k);
    r.drawFieldObjectBombCore(o.shakenX, o.y, o.z, o.counter);
}

// The beam's side pieces: a pair at its end and a pair raised by 100 (same
// screen height, half the size), the second of each pair 6 counts ahead.
struct BeamSidePiece {
    float outward, dy, dz;
    int32_t countsAhead;
};
constexpr BeamSidePiece kBeamSidePieces[] = {{80, 0, 0, 0}, {80, 0, 0, 6}, {120, -100, 100, 0}, {120, -100, 100, 6}};
constexpr float kCourtMiddleX = 320;

void drawBeam(Renderer& r, const PlacedObject& o) {
    r.drawFieldObjectBeamGroundGlow(o.x, o.y, o.z, o.counter);
    r.drawFieldObjectBeamGlowBand(o.x, o.y, o.z, o.counter);
    r.drawFieldObjectBeamCore(o.x, o.y, o.z, o.counter);
    r.drawFieldObjectBeamDarkBand(o.x, o.y, o.z, o.counter);
    // The side follows the court x, the body pieces the screen x: under a
    // camera shake the two may point different ways.
    const bool leftHalf = o.courtX < kCourtMiddleX;
    for (const BeamSidePiece& p : kBeamSidePieces)
        r.drawFieldObjectBeamSide(leftHalf ? o.x + p.outward : o.x - p.outward, o.y + p.dy, o.z + p.dz,
                                   o.counter + p.countsAhead, leftHalf ? 0.0f : 180.0f);
}

void drawMark(Renderer& r, const PlacedObject& o) { r.drawFieldObjectSinkingMark(o.x, o.y, o.z, o.counter); }

// By FieldObjectKind. A speed pad is invisible; a wall is drawn in the shadow stage.
constexpr ObjectPictures kPicturesByKind[] = {
    drawBarrier, drawBlock, drawPost, nullptr, drawBomb, nullptr, drawBeam, drawMark,
};

}  // namespace

void GameApp::drawFieldObject(int index) {
    const FieldObjectKind kind = world->fieldObjectKind(index);
    if (kind < 0 || kind >= static_cast<FieldObjectKind>(std::size(kPicturesByKind))) return;
    const ObjectPictures pictures = kPicturesByKind[kind];
    if (!pictures) return;
    const float x = world->fieldObjectX(index) + cameraOffset.x;
    pictures(*renderer, {x, world->fieldObjectY(index) + cameraOffset.y, x + world->barrierShakeOffset(),
                         world->fieldObjectZ(index), world->fieldObjectCounter(index), world->fieldObjectPhase(index),
                         world->fieldObjectX(index)});
}

void GameApp::drawShrinkingWallGround(int index) {
    const CollisionBox b = world->fieldObjectBox(index);
    const int32_t counter = world->fieldObjectCounter(index);
    const float cx = cameraOffset.x, cy = cameraOffset.y;
    renderer->drawFieldObjectWallShade(b.left, b.top, b.right, b.bottom, cx, cy, counter);
    renderer->drawFieldObjectWallGlow(b.left, b.top, b.right, b.bottom, cx, cy, counter);
    renderer->drawFieldObjectWallGlow(b.left, b.top, b.right, b.bottom, cx, cy, counter);
}
