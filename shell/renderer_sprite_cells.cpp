// The renderer core's cells for the demo art: the shadow pack is one soft
// ellipse drawn whole, and its size is the fighter shadow's size on screen.
#include "shell/graphics_pack.h"
#include "shell/sprite_registry.h"

void addRendererCoreSpriteCells(SpriteRegistry& registry) {
    registry.add({kShadowSlot, "", SpriteRole::Shadow, 0, 0, {{0, 0, 64, 24, 0, CellLook::of(CellSubject::Shadow)}}});
}
