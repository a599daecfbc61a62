// The field objects' cells for the demo art, straight from the picture rows,
// each labelled with its object's kind. The barrier's and the post's cells
// go on the second court's stage sheet only: that court sets up the posts,
// and on the first court's sheet the same pixels belong to its layers. The
// effect atlases keep the size the effect module pins.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "effects/field_object.h"
#include "effects/field_object_sprites.h"
#include "shell/sprite_registry.h"

namespace {

constexpr const char* kSecondCourtSheet = "vorn_data/STAGE_5_0.ghp";
constexpr int kStageSheetSlot = 70;

struct SpriteOwner {
    FieldObjectSprite sprite;
    FieldObjectKind kind;
};
constexpr SpriteOwner kOwners[] = {
    {FieldObjectSprite::Barrier, FieldObjects::MovingBarrier},
    {FieldObjectSprite::Block, FieldObjects::FallingBlock},
    {FieldObjectSprite::BlockGlow, FieldObjects::FallingBlock},
    {FieldObjectSprite::Post, FieldObjects::CourtPost},
    {FieldObjectSprite::BombCore, FieldObjects::RollingBomb},
    {FieldObjectSprite::BombArm, FieldObjects::RollingBomb},
    {FieldObjectSprite::WallShade, FieldObjects::ShrinkingWall},
    {FieldObjectSprite::WallGlow, FieldObjects::ShrinkingWall},
    {FieldObjectSprite::BeamGroundGlow, FieldObjects::SweepBeam},
    {FieldObjectSprite::BeamGlowBand, FieldObjects::SweepBeam},
    {FieldObjectSprite::BeamCore, FieldObjects::SweepBeam},
    {FieldObjectSprite::BeamDarkBand, FieldObjects::SweepBeam},
    {FieldObjectSprite::BeamSide, FieldObjects::SweepBeam},
    {FieldObjectSprite::SinkingMark, FieldObjects::SinkingMark},
};
static_assert(std::size(kOwners) == kFieldObjectSpriteCount);

std::string packOf(int slot) {
    if (slot == kStageSheetSlot) return kSecondCourtSheet;
    return "vorn_data/EFFECT_0" + std::to_string(slot - 90) + ".ghp";
}

}  // namespace

void addFieldObjectSpriteCells(SpriteRegistry& registry) {
    for (const SpriteOwner& owner : kOwners) {
        const FieldObjectSpriteRow& row = fieldObjectSpriteRow(owner.sprite);
        std::vector<SpriteCell> cells;
        const std::vector<ObjectCellRect> rects = fieldObjectSpriteCells(owner.sprite);
        const int frames = static_cast<int>(rects.size());
        for (const ObjectCellRect& c : rects) {
            CellLook look = CellLook::of(CellSubject::FieldObject, static_cast<int>(owner.sprite))
                                .frameOf(static_cast<int>(cells.size()), frames);
            if (blackLeavesPictureAlone(row.blend)) look.drawnAdditively();
            cells.push_back({static_cast<int>(std::floor(c.left)), static_cast<int>(std::floor(c.top)),
                             static_cast<int>(std::ceil(c.right)), static_cast<int>(std::ceil(c.bottom)), owner.kind,
                             look});
        }
        const SpriteRole role = row.slot == kStageSheetSlot ? SpriteRole::Stage : SpriteRole::Effect;
        registry.add({row.slot, packOf(row.slot), role, 0, 0, std::move(cells)});
    }
}
