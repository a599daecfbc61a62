// The body and afterimage sprites of fighters C and J: one routine behind
// all eight methods, chosen by fighter, side and layer.
#include <cstdint>

#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/game_random.h"
#include "shell/renderer.h"

namespace {

enum class SpriteLayer : uint8_t { Body, Afterimage };

float edgeOffset(const EdgeTerm& term, float scale, float z) {
    return term.a + term.b * scale + term.c * z;
}

// The red of a refused special: full at frame 0, gone from frame 10. Taken
// from the whole number so that no frame, however far off, overflows.
float tintOf(int32_t frame) {
    return static_cast<float>(10 - static_cast<int64_t>(frame)) * 0.1f;
}

void drawFighterSprite(Renderer& renderer, SpriteFighter fighter, int side, SpriteLayer layer,
                       float x, float y, float z, int32_t frame, int32_t state, float fade) {
    const FighterSprites& sprites = fighterSprites(fighter, side);
    // Every sheet of a side is addressed in pixels of its first sheet.
    const ImageInfo& sheet = renderer.imageInfo[sprites.firstSheet()];
    const float width = static_cast<float>(sheet.width);
    const float height = static_cast<float>(sheet.height);
    // The shake is drawn on every call, used or not: the game logic shares
    // this generator, so the number of sprites drawn must not depend on
    // what they show.
    const float jx = static_cast<float>(gameRand() % 10);
    const float jy = static_cast<float>(gameRand() % 10);

    const SpriteRow* row = sprites.row(state);
    if (row == nullptr) {
        // Nothing to draw; leave the device as a drawn sprite would.
        renderer.device->setDepthWrite(true);
        renderer.device->setTexture(platform::kNoTexture);
        return;
    }
    const SpriteStep& step = row->stepAt(frame);
    const std::vector<SpriteQuad>& quads =
        layer == SpriteLayer::Body ? row->bodyQuads : row->afterimageQuads;
    const SpriteQuad& quad = quads[step.quad];
    const float scale = 1.0f - 0.005f * z;
    float left = edgeOffset(quad.left, scale, z);
    float top = edgeOffset(quad.top, scale, z);
    float right = edgeOffset(quad.right, scale, z);
    float bottom = edgeOffset(quad.bottom, scale, z);
    if (row->jitter) {
        // Towards smaller x and y on both sides.
        left -= jx;
        right -= jx;
        top -= jy;
        bottom -= jy;
    }
    const float anchorY = y + z;
    const TexCoords tex{step.uLeft / width, step.vTop / height, step.uRight / width,
                        step.vBottom / height};

    SpriteColour colour{0.4f, 0.4f, 1.0f, 1.0f - fade};
    BlendMode blend = BlendMode::Additive;
    if (layer == SpriteLayer::Body) {
        const float tint = row->tint ? tintOf(frame) : 0.0f;
        colour = {1.0f, 1.0f - tint, 1.0f - tint, 1.0f};
        blend = BlendMode::Alpha;
    }
    renderer.drawSpriteQuad(
        step.slot, Renderer::rectCorners(x + left, anchorY + top, x + right, anchorY + bottom),
        tex, colour, blend);
}

constexpr int kLeft = 0, kRight = 1;
constexpr float kBodyFade = 0.0f;  // the body's colour ignores it

}  // namespace

void Renderer::drawFighterCBodyLeft(float x, float y, float z, int32_t frame, int32_t state) {
    drawFighterSprite(*this, SpriteFighter::C, kLeft, SpriteLayer::Body, x, y, z, frame, state,
                      kBodyFade);
}

void Renderer::drawFighterCBodyRight(float x, float y, float z, int32_t frame, int32_t state) {
    drawFighterSprite(*this, SpriteFighter::C, kRight, SpriteLayer::Body, x, y, z, frame, state,
                      kBodyFade);
}

void Renderer::drawFighterJBodyLeft(float x, float y, float z, int32_t frame, int32_t state) {
    drawFighterSprite(*this, SpriteFighter::J, kLeft, SpriteLayer::Body, x, y, z, frame, state,
                      kBodyFade);
}

void Renderer::drawFighterJBodyRight(float x, float y, float z, int32_t frame, int32_t state) {
    drawFighterSprite(*this, SpriteFighter::J, kRight, SpriteLayer::Body, x, y, z, frame, state,
                      kBodyFade);
}

void Renderer::drawFighterCAfterimageLeft(float x, float y, float z, int32_t frame, int32_t state,
                                          float fade) {
    drawFighterSprite(*this, SpriteFighter::C, kLeft, SpriteLayer::Afterimage, x, y, z, frame,
                      state, fade);
}

void Renderer::drawFighterCAfterimageRight(float x, float y, float z, int32_t frame, int32_t state,
                                           float fade) {
    drawFighterSprite(*this, SpriteFighter::C, kRight, SpriteLayer::Afterimage, x, y, z, frame,
                      state, fade);
}

void Renderer::drawFighterJAfterimageLeft(float x, float y, float z, int32_t frame, int32_t state,
                                          float fade) {
    drawFighterSprite(*this, SpriteFighter::J, kLeft, SpriteLayer::Afterimage, x, y, z, frame,
                      state, fade);
}

void Renderer::drawFighterJAfterimageRight(float x, float y, float z, int32_t frame, int32_t state,
                                           float fade) {
    drawFighterSprite(*this, SpriteFighter::J, kRight, SpriteLayer::Afterimage, x, y, z, frame,
                      state, fade);
}
