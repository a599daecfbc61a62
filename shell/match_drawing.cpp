// The picture of a match frame: the stage behind, the ground layer, the
// depth-sorted pass of everything that stands on the court, the stage in
// front, the referee, the catch markers, the HUD and top layers, the pause
// menu and the debug boxes. It reads the world and changes nothing of it but
// the disc prediction the catch marker asks for.
#include <vector>

#include "screens/menu_screens.h"
#include "shell/game_app.h"
#include "shell/renderer.h"
#include "world/match_world.h"

namespace {

// Phases in which a catchable disc is marked where it is, not where it will be.
constexpr DiscPhase kLobTowardLine = 143;
constexpr DiscPhase kLobOnLine = 144;
constexpr int32_t kCatchMarkerLookahead = 20;

// The extra discs keep ten afterimages each in their own 20 entries of the
// disc ring, every second one drawn, oldest first.
constexpr int kExtraTrailOldest = 19;
constexpr double kExtraTrailFadeStep = 0.05;

// The items of the depth-sorted pass, in the order that breaks ties: of
// equal keys the later one goes first.
enum class DepthItem : uint8_t { LeftFighter, RightFighter, Disc, ExtraDisc, Rubble, Projectile, FieldObject };
struct DepthEntry {
    float key;  // the world y at the start of the pass
    DepthItem item;
    int index;  // extra disc, rubble chunk, projectile or field object slot
    bool drawn;
};

// The smallest key not yet drawn among [first, last); on equal keys the later
// entry wins when `laterWins`, else the earlier one. Null when all are drawn.
DepthEntry* smallestRemaining(std::vector<DepthEntry>& entries, size_t first, size_t last, bool laterWins) {
    DepthEntry* best = nullptr;
    for (size_t i = first; i < last; ++i) {
        DepthEntry& e = entries[i];
        if (e.drawn) continue;
        if (!best || e.key < best->key || (laterWins && e.key == best->key)) best = &e;
    }
    return best;
}

}  // namespace

void GameApp::drawMatch() {
    drawStageBack();
    drawGroundLayer();
    drawDepthSortedPass();
    drawStageFront();
    renderer->drawReferee(world->refereeX() + cameraOffset.x, world->refereeY() + cameraOffset.y,
                          world->refereeState(), world->refereeCounter());
    drawCatchMarkers();
    drawGauges();
    drawSystemEffects();
    drawTopEffects();
    composePauseScreen(*renderer, PauseView{paused != 0, menuCursor});
    if (showDebugBoxes) drawDebugBoxes();
}

void GameApp::drawGroundLayer() {
    const float cx = cameraOffset.x, cy = cameraOffset.y;
    for (Side side : {kLeftSide, kRightSide})
        renderer->drawFighterShadow(world->fighterKind(side), world->playerX(side) + cx,
                                    world->playerY(side) + cy, world->playerZ(side));
    if (!world->discEvent(DiscEvent::HideShadow))
        renderer->drawObjectShadow(world->discX() + cx, world->discY() + cy, world->discZ());
    for (int k = 0; k < kExtraDiscCount; ++k)
        if (world->extraDiscActive(k))
            renderer->drawFadingShadow(world->extraDiscX(k) + cx, world->extraDiscY(k) + cy, world->extraDiscZ(k),
                                       1.0f - world->extraDiscAlpha(k));
    for (int i = 0; i < kProjectileCount; ++i)
        if (world->projectileActive(i))
            renderer->drawObjectShadow(world->projectileX(i) + cx, world->projectileY(i) + cy, world->projectileZ(i));
    for (int i = 0; i < world->fieldObjectCount(); ++i) {
        const float x = world->fieldObjectX(i) + cx, y = world->fieldObjectY(i) + cy, z = world->fieldObjectZ(i);
        switch (world->fieldObjectKind(i)) {
        case FieldObjects::FallingBlock:
        case FieldObjects::RollingBomb: renderer->drawObjectShadow(x, y, z); break;
        case FieldObjects::ShrinkingWall: drawShrinkingWallGround(i); break;
        case FieldObjects::SweepBeam: renderer->drawFighterShadow(Fighter::None, x, y, z); break;
        default: break;
        }
    }
    drawGroundEffects();
    for (int i = 0; i < kRubbleCount; ++i)
        if (world->rubbleActive(i))
            renderer->drawObjectShadow(world->rubbleX(i) + cx, world->rubbleY(i) + cy, world->rubbleZ(i));
}

// Each item exactly once, smallest key first. Fighters, discs, rubble and
// projectiles are searched first and win an equal key; a field object goes only with a
// strictly smaller key, the lowest index first.
void GameApp::drawDepthSortedPass() {
    std::vector<DepthEntry> entries;
    entries.reserve(2 + 1 + kExtraDiscCount + kRubbleCount + kProjectileCount +
                    static_cast<size_t>(world->fieldObjectCount()));
    entries.push_back({world->playerY(kLeftSide), DepthItem::LeftFighter, 0, false});
    entries.push_back({world->playerY(kRightSide), DepthItem::RightFighter, 0, false});
    entries.push_back({world->discY(), DepthItem::Disc, 0, false});
    for (int k = 0; k < kExtraDiscCount; ++k) entries.push_back({world->extraDiscY(k), DepthItem::ExtraDisc, k, false});
    for (int i = 0; i < kRubbleCount; ++i)
        if (world->rubbleActive(i)) entries.push_back({world->rubbleY(i), DepthItem::Rubble, i, false});
    for (int i = 0; i < kProjectileCount; ++i)
        if (world->projectileActive(i)) entries.push_back({world->projectileY(i), DepthItem::Projectile, i, false});
    const size_t firstFieldObject = entries.size();
    for (int i = 0; i < world->fieldObjectCount(); ++i)
        entries.push_back({world->fieldObjectY(i), DepthItem::FieldObject, i, false});

    for (size_t left = entries.size(); left > 0; --left) {
        DepthEntry* next = smallestRemaining(entries, 0, firstFieldObject, true);
        DepthEntry* field = smallestRemaining(entries, firstFieldObject, entries.size(), false);
        if (!next || (field && field->key < next->key)) next = field;
        next->drawn = true;
        switch (next->item) {
        case DepthItem::LeftFighter:
            drawLeftEffectsBehind();
            drawFighterAfterimages(kLeftSide, world->fighterKind(kLeftSide));
            drawFighterBody(kLeftSide);
            drawLeftEffectsInFront();
            break;
        case DepthItem::RightFighter:
            drawRightEffectsBehind();
            drawFighterAfterimages(kRightSide, world->fighterKind(kRightSide));
            drawFighterBody(kRightSide);
            drawRightEffectsInFront();
            break;
        case DepthItem::Disc: drawDisc(); break;
        case DepthItem::ExtraDisc: drawExtraDisc(next->index); break;
        case DepthItem::Rubble: drawRubbleChunk(next->index); break;
        case DepthItem::Projectile: drawProjectile(next->index); break;
        case DepthItem::FieldObject: drawFieldObject(next->index); break;
        }
    }
}

// The disc's trail reads only the disc's own 50 entries: a longer trail
// (a reverse throw sets 100) would otherwise draw the extra discs' entries
// as the disc's. A step below 1 counts as 1, so the walk always ends.
void GameApp::drawDisc() {
    const float cx = cameraOffset.x, cy = cameraOffset.y;
    drawNeutralEffectsBehind();
    const int32_t length = world->discAfterimageLength();
    const int32_t step = world->discAfterimageStep() < 1 ? 1 : world->discAfterimageStep();
    for (int32_t i = length - step; i >= 0; i -= step) {
        if (i >= kDiscOwnAfterimageCount) continue;
        const AfterimageEntry& e = world->discAfterimage(i);
        if (e.y == kEmptyAfterimageY) continue;
        renderer->drawDiscAfterimage(e.x + cx, e.y + cy, e.z, e.state, e.frame,
                                     static_cast<float>(i) / static_cast<float>(length));
    }
    renderer->drawDisc(world->discX() + cx, world->discY() + cy, world->discZ(), world->discPhase(),
                       world->discTimer());
    drawNeutralEffectsInFront();
}

// An inactive extra disc still draws what is left of its trail.
void GameApp::drawExtraDisc(int slot) {
    const float cx = cameraOffset.x, cy = cameraOffset.y;
    const int base = kDiscOwnAfterimageCount + kExtraDiscAfterimageCount * slot;
    const float alpha = world->extraDiscAlpha(slot);
    for (int j = kExtraTrailOldest; j >= 1; j -= 2) {
        const AfterimageEntry& e = world->discAfterimage(base + j);
        if (e.y == kEmptyAfterimageY) continue;
        double fade = j * kExtraTrailFadeStep + (1.0f - alpha);
        if (fade > 1.0) fade = 1.0;
        renderer->drawDiscAfterimage(e.x + cx, e.y + cy, e.z, e.state, e.frame, static_cast<float>(fade));
    }
    if (world->extraDiscActive(slot))
        renderer->drawExtraDisc(world->extraDiscX(slot) + cx, world->extraDiscY(slot) + cy, world->extraDiscZ(slot),
                                world->extraDiscPhase(slot), world->extraDiscTimer(slot), alpha);
}

void GameApp::drawRubbleChunk(int slot) {
    const int32_t kind = world->rubbleKind(slot);
    if (kind < 0 || kind >= kRubbleChunkKindCount) return;
    const EffectColor colour = world->rubbleColor(slot);
    renderer->drawRubbleChunk(kind, world->rubbleX(slot) + cameraOffset.x, world->rubbleY(slot) + cameraOffset.y,
                              world->rubbleZ(slot), world->rubbleCounter(slot), world->rubbleAngle(slot), colour.red,
                              colour.green, colour.blue);
}

// The disc's marker sits on the disc while it is held in the air or on a
// lob toward a line, else where the disc will be 20 frames later (the one
// write of the drawing: the world's disc prediction).
void GameApp::drawCatchMarkers() {
    const float cx = cameraOffset.x, cy = cameraOffset.y;
    if (world->discCatchable()) {
        const DiscPhase phase = world->discPhase();
        if (phase == Disc::AirHeld || phase == kLobTowardLine || phase == kLobOnLine) {
            renderer->drawCatchMarker(world->discX() + cx, world->discY() + cy, world->discZ());
        } else {
            world->predictDiscPosition(kCatchMarkerLookahead);
            renderer->drawCatchMarker(world->predictedDiscX() + cx, world->predictedDiscY() + cy,
                                      world->predictedDiscZ());
        }
    }
    for (int k = 0; k < kExtraDiscCount; ++k)
        if (world->extraDiscCatchable(k))
            renderer->drawCatchMarker(world->extraDiscX(k) + cx, world->extraDiscY(k) + cy, world->extraDiscZ(k));
}

// Boxes as stored: the overlay does not follow the camera or its shake.
void GameApp::drawDebugBoxes() {
    auto red = [&](const CollisionBox& b) { renderer->drawRedBox(b.left, b.top, b.right, b.bottom); };
    red(world->centreBarrierBox());
    red(world->discHitBox());
    for (Side side : {kLeftSide, kRightSide}) {
        const CollisionBox outer = world->playerOuterBox(side), hit = world->playerHitBox(side);
        renderer->drawGreenBox(outer.left, outer.top, outer.right, outer.bottom);
        renderer->drawBlueBox(hit.left, hit.top, hit.right, hit.bottom);
        red(world->playerCatchBox(side));
    }
    for (int i = 0; i < world->fieldObjectCount(); ++i) red(world->fieldObjectBox(i));
}
