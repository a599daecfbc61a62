#pragma once
// The renderer core: the 100 texture slots filled from graphics packs, and
// the one sprite-quad routine through which every drawing method of the game
// puts its single textured quad on the screen. Drawing methods of the other
// subsystems are declared in their method lists below and defined in their
// own folders.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "effects/effect_sprite_args.h"
#include "effects/effect_sprites.h"
#include "effects/field_object_sprites.h"
#include "platform/gfx_device.h"
#include "shell/graphics_pack.h"
#include "shell/renderer_blend.h"
#include "screens/system_effect_sprites.h"
#include "stage/stage_sprites.h"
#include "world/fighter_kind.h"

// The size of the image a slot's pack held, in pixels.
struct ImageInfo {
    uint32_t width = 0;
    uint32_t height = 0;
};

// A colour as the drawing methods give it: red, green, blue, alpha.
struct SpriteColour {
    float red, green, blue, alpha;
};

// A quad's corners in vertex order: top-left, top-right, bottom-left,
// bottom-right (one triangle strip).
struct QuadCorners {
    float x[4];
    float y[4];
};

// Texture coordinates of a quad's left/right and top/bottom edges.
struct TexCoords {
    float uLeft, vTop, uRight, vBottom;
};
constexpr TexCoords kWholeImage{0.0f, 0.0f, 1.0f, 1.0f};

// A cell of a slot's image in pixels; a mirrored cell is drawn flipped left
// to right, an upside-down one top to bottom.
struct TextureCell {
    float left, top, right, bottom;
    bool mirrored = false;
    bool upsideDown = false;
};

constexpr int kNoSlot = -1;  // a quad drawn with no texture

class Renderer {
public:
    explicit Renderer(platform::GfxDevice* device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    void shutdown();

    // ---- graphics packs ----
    // Loads one pack into a slot (replacing what it held). A pack that cannot
    // be opened, sized, read or made into a texture ends the program with
    // exit code 1 and no message.
    void loadPack(const char* path, int slot);
    // Asked before each pack is loaded, between the blocks of a large pack's
    // reading and every few rows of its decoding: false once loading should
    // stop (the program is ending); the slot is then left as it was.
    void setKeepLoading(std::function<bool()> keepLoading) { keepLoading_ = std::move(keepLoading); }
    static void descramblePack(const uint8_t* source, uint8_t* target, size_t length);
    void releaseSlot(int slot);

    void loadSystemPacks();
    void loadFighterPacksLeft(int fighterKind);
    void loadFighterPacksRight(int fighterKind);
    void loadFighterJPacksLeft();
    void loadFighterCPacksLeft();
    void loadFighterDPacksLeft();
    void loadFighterJPacksRight();
    void loadFighterCPacksRight();
    void loadFighterDPacksRight();
    void releaseFighterPacksLeft(int fighterKind);
    void releaseFighterPacksRight(int fighterKind);
    void loadStagePacks(int stageType);
    void loadStage0Packs();
    void loadStage1Packs();
    void releaseStagePacks();

    // ---- the sprite-quad routine ----
    // Draws one quad: depth writes off, blending on with the mode's pair, the
    // four vertices with one colour, the slot's texture on stage 0 (none for
    // kNoSlot); afterwards depth writes are on and stage 0 is empty.
    void drawSpriteQuad(int slot, const QuadCorners& corners, const TexCoords& tex,
                        SpriteColour colour, BlendMode blend);
    // Convenience: an unrotated rectangle with a cell of the slot's image.
    void drawSpriteRect(int slot, float left, float top, float right, float bottom,
                        const TextureCell& cell, SpriteColour colour, BlendMode blend);

    // The quads drawn while one lives show their texels as blocks where they
    // are drawn larger than their cells (the device's point sampling), for
    // pictures painted as flat blocks to be blown up.
    class BlockyTexels {
    public:
        explicit BlockyTexels(Renderer& renderer, bool on = true) : renderer_(renderer) { renderer_.blockyTexels_ = on; }
        ~BlockyTexels() { renderer_.blockyTexels_ = false; }
        BlockyTexels(const BlockyTexels&) = delete;
        BlockyTexels& operator=(const BlockyTexels&) = delete;

    private:
        Renderer& renderer_;
    };

    // One quad with its texture rectangle in pixels of the slot's image
    // (first column larger than the second: mirrored).
    void drawSheetQuad(int slot, const QuadCorners& corners, float uFirst, float vTop, float uSecond,
                       float vBottom, SpriteColour colour, BlendMode blend);

    static QuadCorners rectCorners(float left, float top, float right, float bottom);
    // The corner offsets (from the centre, vertex order) turned about the
    // screen's z axis by angleDegrees (clockwise on screen), centre added.
    static QuadCorners rotatedCorners(float centreX, float centreY, const float offsetX[4],
                                      const float offsetY[4], float angleDegrees);
    // A cell's pixels divided by the slot's image size.
    TexCoords cellCoords(int slot, const TextureCell& cell) const;
    // Float channels to ARGB: 1 or more gives 255, 0 or less 0, else x*255+0.5 truncated.
    static uint8_t colourChannel(float value);
    static uint32_t packColour(SpriteColour colour);

    // ---- sprites of the renderer core ----
    void drawFighterShadow(int fighterKind, float x, float y, float z);
    void drawRedBox(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void drawBlueBox(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void drawGreenBox(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The grey of a ground shadow: 0.8 on the court, paler the higher the object.
    static float shadowGrey(float z);
    // The shadow pack (slot 40) drawn whole over the rectangle, the floor
    // multiplied by one minus grey.
    void drawShadowQuad(float left, float top, float right, float bottom, float grey);

    // ---- drawing methods, by owning subsystem ----
#include "disc/disc_drawing_methods.inc"    // disc, extra discs, shadows, catch marker
#include "stage/stage_drawing_methods.inc"  // stage layers, audience, referee
#include "screens/menu_screen_drawing_methods.inc"  // logo, title, select, VS, ending screens
#include "fighters/drawing/fighter_drawing_methods.inc"  // fighters' bodies, afterimages, cut-ins
#include "screens/screen_drawing_methods.inc"  // gauges, system-effect overlays
#include "effects/effect_drawing_methods.inc"  // pooled effects, particles, debris, confetti, flash
#include "effects/rubble_drawing_methods.inc"  // rubble chunks
#include "effects/projectile_drawing_methods.inc"  // projectiles
#include "effects/field_object_drawing_methods.inc"  // field objects

    // ---- members ----
    platform::GfxDevice* device;                               // not owned
    std::array<platform::TextureId, kTextureSlotCount> textures{};  // 0 = empty
    std::array<ImageInfo, kTextureSlotCount> imageInfo{};
    std::array<platform::SpriteVertex, 4> vertexBuffer{};

private:
    void loadPackTable(const PackSlot* packs, size_t count);
    void loadFighterPacks(int fighterKind, int side);
    void releaseFighterPacks(int side);
    void drawDebugBox(int32_t left, int32_t top, int32_t right, int32_t bottom,
                      SpriteColour colour);

    std::function<bool()> keepLoading_;
    bool blockyTexels_ = false;
};
