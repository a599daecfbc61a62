// The effect family's pictures: every effect sprite's cells, the field
// objects and the projectiles. One row per picture names its shape, colour
// and the shape's knob; pictures that share cells share a shape. Most are
// near white, since the game tints them with the effect's colour.
#include <iterator>

#include "effects/effect_sprites.h"
#include "effects/field_object_sprites.h"
#include "tools/datagen/cell_painters.h"
#include "tools/datagen/effect_shapes.h"

namespace {

// One picture: the sprite number it paints, the shape that draws it, the colour handed to that
// shape, and the shape's knob, which reaches the shape as ShapeFrame::param; a row that leaves the
// knob out passes 0.
struct PictureRow {
    int sprite;
    ShapePainter paint;
    Rgb colour;
    double param = 0;
};

// Colours shared by the rows below; the rubble rows turn kStone darker or lighter by small steps,
// so the six chunks differ in shade as well as in knob.
constexpr Rgb kWhiteLight{240, 245, 255};
constexpr Rgb kWarmLight{255, 235, 200};
constexpr Rgb kCoolLight{210, 230, 255};
constexpr Rgb kDust{235, 225, 205};
constexpr Rgb kFire{255, 170, 70};
constexpr Rgb kStone{150, 136, 118};

// clang-format off
const PictureRow kEffectPictures[] = {
    {EffectRollingDust, shapePuffs, kDust, 4},
    {EffectGrowingBloom, shapeGlow, kCoolLight, 0.8},
    {EffectFadingBloom, shapeGlow, kWhiteLight, 0.8},
    {EffectRisingPuff, shapePuffs, kDust, 1},
    {EffectWallFlash, shapeStarBurst, kWhiteLight, 10},
    {EffectDiscStreak, shapeTrail, kWarmLight},
    {EffectSwingFlash, shapeArc, kWhiteLight},
    {EffectBackSmear, shapeSmear, kWarmLight},
    {EffectSpinningSpark, shapeLens, kWhiteLight},
    {EffectFlyingSpark, shapeLens, kWhiteLight},
    {EffectSlashFlash, shapeLens, kWhiteLight},
    {EffectCatchFlash, shapeGlow, kWhiteLight, 1},
    {EffectTurningBurst, shapeStarBurst, kWhiteLight, 8},
    {EffectLineFlash, shapeLens, kWhiteLight},
    {EffectWideningLine, shapeLens, kWhiteLight},
    {EffectImpactRing, shapeRing, kWhiteLight, 0.25},
    {EffectDashDust, shapePuffs, kDust, 1},
    {EffectSpeedStreak, shapeSparkStreak, kWhiteLight},
    {EffectDashBlast, shapeStarBurst, kWarmLight, 12},
    {EffectFlareBehind, shapeFlame, kWarmLight, 1},
    {EffectFlashRing, shapeHollowRing, kWhiteLight, 0.7},
    {EffectShrinkingFlash, shapeHollowRing, kWhiteLight, 0.9},  // near its rim, to reach a cut-in's face late
    {EffectCutInPillar, shapeSlimBeam, kWhiteLight},
    {EffectCutInSweep, shapeSweep, kWhiteLight},
    {EffectTurningWisp, shapeSweep, kWhiteLight},
    {EffectCutInBurst, shapeRingedBurst, kWhiteLight, 18},
    {EffectSmokePuff, shapePuffs, {220, 220, 225}, 1},
    {EffectShrinkingGlow, shapeGlow, kWhiteLight, 0.6},
    {EffectSuperThrowGlow, shapeGlow, kWarmLight, 1},
    {EffectTurningBeam, shapeGlow, kWhiteLight, 0.5},
    {EffectDiscJitterGlow, shapeGlow, kWarmLight, 1},
    {EffectSpinningWhirl, shapeWhirl, kWhiteLight, 3},
    {EffectDiscDarkWhirl, shapeWhirl, kWhiteLight, 2},
    {EffectFlickerFlare, shapeSmear, kWarmLight},
    {EffectDiscShadowGlow, shapeGlow, kWhiteLight, 0.5},
    {EffectLargeSmear, shapeSmear, kWarmLight},
    {EffectSlowMotionBlast, shapeExplosion, kFire},
    {EffectLightColumn, shapePillar, kWhiteLight},
    {EffectDiscSpinGlow, shapeWhirl, kCoolLight, 4},
    {EffectWideSmear, shapeSmear, kWarmLight},
    {EffectWake, shapeSmear, kCoolLight},
    {EffectTallBeam, shapePillar, kWhiteLight},
    {EffectShrinkingSpin, shapeStarBurst, kWhiteLight, 6},
    {EffectScreenBand, shapePillar, kWhiteLight},
    {EffectInverseBar, shapeLens, kWhiteLight},
    {EffectSmallBurst, shapeStarBurst, kWarmLight, 8},
    {EffectDarkBeam, shapeBeam, kWhiteLight},
    {EffectFlickerBeam, shapeBeam, kWarmLight},
    {EffectLargePuff, shapePuffs, kDust, 1},
    {EffectGroundCircle, shapeRing, kCoolLight, 0.8},
    {EffectGroundPinTall, shapePillar, kCoolLight},
    {EffectGroundPinShort, shapePillar, kCoolLight},
    {EffectGroundOval, shapeGlow, kCoolLight, 0.3},
    {EffectGroundRound, shapeGlow, kCoolLight, 0.3},
    {EffectProjectileBlast, shapeExplosion, kFire},
    {EffectCourtMarker, shapeTarget, {255, 220, 80}},
    {EffectDartFlash, shapeLens, kWhiteLight},
    {EffectDartPuff, shapePuffs, kDust, 4},
    {EffectDiscTwinGlow, shapeGlow, kWhiteLight, 0.5},
    {EffectDiscBlink, shapeGlow, kWhiteLight, 1},
    {EffectExplosion, shapeExplosion, kFire},
    {EffectSlowingSpark, shapeLens, kWarmLight},
    {EffectDiscCurtain, shapeCurtain, kCoolLight},
    {EffectDiscHalo, shapeRing, kWhiteLight, 0.75},
    {SpriteDotParticle, shapeGlow, kWhiteLight, 1},
    {SpriteStreakParticle, shapeSparkStreak, kWhiteLight},
    {SpriteDebris, shapeShard, kWarmLight},
    {SpriteGoalConfetti, shapeConfetti, kWhiteLight},
    {SpriteScreenFlash, shapeVeil, {236, 242, 255}, 0.4},
    {SpriteRubbleChunk0 + 0, shapeRock, kStone, 7},
    {SpriteRubbleChunk0 + 1, shapeRock, darker(kStone, 0.1), 6},
    {SpriteRubbleChunk0 + 2, shapeRock, lighter(kStone, 0.1), 7},
    {SpriteRubbleChunk0 + 3, shapeRock, kStone, 5},
    {SpriteRubbleChunk0 + 4, shapeRock, darker(kStone, 0.15), 6},
    {SpriteRubbleChunk0 + 5, shapeRock, lighter(kStone, 0.15), 5},
    {SpriteProjectile, shapeProjectile, {120, 220, 255}},
    {SpriteProjectileGlow, shapeSmear, kCoolLight},
};

// Indexed by FieldObjectSprite. The beam's bands and side pieces share the
// flicker beam's, the dark beam's and the flare's cells, so they share their shapes.
const PictureRow kFieldObjectPictures[] = {
    {static_cast<int>(FieldObjectSprite::Barrier), shapeBarrier, {}},
    {static_cast<int>(FieldObjectSprite::Block), shapeBlock, {}},
    {static_cast<int>(FieldObjectSprite::BlockGlow), shapeGlow, {255, 140, 90}, 0.7},
    {static_cast<int>(FieldObjectSprite::Post), shapePost, {}},
    {static_cast<int>(FieldObjectSprite::BombCore), shapeBomb, {}},
    {static_cast<int>(FieldObjectSprite::BombArm), shapeFlame, kWarmLight, -1},
    {static_cast<int>(FieldObjectSprite::WallShade), shapeShade, {200, 200, 200}},
    {static_cast<int>(FieldObjectSprite::WallGlow), shapePillar, kWarmLight},
    {static_cast<int>(FieldObjectSprite::BeamGroundGlow), shapeBeam, kWarmLight},
    {static_cast<int>(FieldObjectSprite::BeamGlowBand), shapeBeam, kWarmLight},
    {static_cast<int>(FieldObjectSprite::BeamCore), shapeEmitter, {255, 120, 90}},
    {static_cast<int>(FieldObjectSprite::BeamDarkBand), shapeBeam, kWhiteLight},
    {static_cast<int>(FieldObjectSprite::BeamSide), shapeFlame, kWarmLight, 1},
    {static_cast<int>(FieldObjectSprite::SinkingMark), shapeEmitter, {255, 120, 90}},
};
// Every FieldObjectSprite needs a row, because pictureOf indexes this table directly by the
// sprite's number; the rows must also follow the enum's order, which this count does not check.
static_assert(std::size(kFieldObjectPictures) == kFieldObjectSpriteCount);
// clang-format on

const PictureRow* effectPicture(int sprite) {
    // A linear search that stops at the first row with the sprite's number, so an effect listed
    // twice is painted by its first row only.
    for (const PictureRow& row : kEffectPictures)
        if (row.sprite == sprite) return &row;
    // A sprite with no row gets null, and paintEffectCell then returns false without drawing.
    return nullptr;
}

// Picks the table by subject: effect pictures are found by number, and field objects are indexed
// directly once their id passes the range check. Any other subject, or an id outside the range,
// yields null.
const PictureRow* pictureOf(const CellLook& look) {
    if (look.subject == CellSubject::EffectPicture) return effectPicture(look.id);
    if (look.subject == CellSubject::FieldObject && look.id >= 0 && look.id < kFieldObjectSpriteCount)
        return &kFieldObjectPictures[look.id];
    return nullptr;
}

}  // namespace

// Paints one effect or field-object cell through its row's shape and returns true, or returns
// false without drawing when the look names no row. It fills a ShapeFrame from the cell's size,
// the look's frame counters and the row, then hands that frame to the row's painter.
bool paintEffectCell(DrawKit& kit, const CellToPaint& cell) {
    const CellLook& look = cell.look();
    const PictureRow* row = pictureOf(look);
    if (!row) return false;
    // Cells of one picture may lie over those of another: start clean.
    kit.clearRect(0, 0, cell.width(), cell.height());
    // An additive picture is laid on opaque black: black adds nothing when blended additively, so
    // only the shape's light counts. Other pictures stay transparent round the shape.
    if (look.additive) kit.fillRect(0, 0, cell.width(), cell.height(), {0, 0, 0});
    ShapeFrame frame;
    frame.w = cell.width();
    frame.h = cell.height();
    frame.frame = look.frame;
    frame.frames = look.frames;
    // Progress runs from 0 to 1 over the run and reaches 1 on the last frame: with 4 frames, frame
    // 1 gives 1/3 and frame 3 gives 3/3 = 1. A run of one frame or none stays at 0, which also
    // keeps the divisor from being zero.
    frame.progress = look.frames > 1 ? static_cast<double>(look.frame) / (look.frames - 1) : 0.0;
    // A seed made from the id, the frame and the subject, so each cell gets the same randomness on
    // every run. For example, id 2 at frame 3, with a subject numbered 5, gives 262 + 21 + 5045 =
    // 5328.
    frame.seed = static_cast<uint32_t>(look.id * 131 + look.frame * 7 + static_cast<int>(look.subject) * 1009);
    frame.colour = row->colour;
    frame.param = row->param;
    // The anchor defaults to the cell's centre. Field objects keep it, as do effects without a
    // sprite entry or with a box of no size.
    frame.anchorX = frame.w / 2;
    frame.anchorY = frame.h / 2;
    if (look.subject == CellSubject::EffectPicture) {
        if (const EffectSprite* sprite = effectSprite(look.id)) {
            // The sprite's base box, in its own units. The anchor goes where the box's origin
            // falls, scaled to the cell: with left -20 and right 60 in a cell 64 wide, the width
            // is 80 and anchorX = 20 / 80 × 64 = 16.
            const float width = sprite->right.base - sprite->left.base, height = sprite->bottom.base - sprite->top.base;
            // Only a positive span is used, which keeps the division off zero; an axis that is
            // flat or reversed keeps the centre.
            if (width > 0) frame.anchorX = -sprite->left.base / width * frame.w;
            if (height > 0) frame.anchorY = -sprite->top.base / height * frame.h;
        }
    }
    row->paint(kit, frame);
    return true;
}
