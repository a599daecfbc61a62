// The body and afterimage sprites of the fighters with drawing: one routine
// behind both methods, chosen by layer.
#include <cstdint>

#include "fighters/drawing/fighter_drawing_table.h"
#include "fighters/drawing/fighter_sprite_table.h"
#include "shell/game_random.h"
#include "shell/renderer.h"

namespace {

enum class SpriteLayer : uint8_t { Body, Afterimage };

float edgeOffset(const EdgeTerm& term, float scale, float z, float frame) {
    return term.a + term.b * scale + term.c * z + term.d * frame;
}

// The red of a refused special: full at frame 0, gone from frame 10. Taken
// from the whole number so that no frame, however far off, overflows.
float tintOf(RedTint tint, int32_t frame) {
    const int64_t tenths = 10 - static_cast<int64_t>(frame);
    switch (tint) {
        case RedTint::None: return 0.0f;
        case RedTint::FloatProduct: return static_cast<float>(tenths) * 0.1f;
        case RedTint::DoubleProduct: return static_cast<float>(static_cast<double>(tenths) * 0.1);
    }
    return 0.0f;
}

void drawFighterSprite(Renderer& renderer, FighterKind kind, int side, SpriteLayer layer,
                       float x, float y, float z, int32_t frame, int32_t state, float fade) {
    if (fighterDrawing(kind) == nullptr) return;
    const FighterSprites& sprites = fighterSprites(kind, side);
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
    const SpriteStep* picked = nullptr;
    if (row->picksAtRandom(frame)) {
        // Drawn after the shake, and only by the frames that pick at random.
        const int pick = gameRand() % 3;
        picked = &row->randomSteps[static_cast<size_t>(pick)];
    } else {
        picked = &row->stepAt(frame);
    }
    const SpriteStep& step = *picked;
    const std::vector<SpriteQuad>& quads =
        layer == SpriteLayer::Body ? row->bodyQuads : row->afterimageQuads;
    const SpriteQuad& quad = quads[step.quad];
    const float scale = 1.0f - 0.005f * z;
    const float f = static_cast<float>(frame);
    const auto offset = [&](const EdgeTerm& term) { return edgeOffset(term, scale, z, f); };
    // A shaking sprite moves towards smaller x and y on both sides.
    const float shakeX = row->jitter ? jx : 0.0f;
    const float shakeY = row->jitter ? jy : 0.0f;
    const float anchorY = y + z;
    const float leftEdge = x + (offset(quad.left) - shakeX);
    const float topEdge = anchorY + (offset(quad.top) - shakeY);
    // A sized quad's far edges follow its placed near ones.
    const float rightEdge =
        quad.sized ? leftEdge + offset(quad.right) : x + (offset(quad.right) - shakeX);
    const float bottomEdge =
        quad.sized ? topEdge + offset(quad.bottom) : anchorY + (offset(quad.bottom) - shakeY);
    const TexCoords tex{step.uLeft / width, step.vTop / height, step.uRight / width,
                        step.vBottom / height};

    SpriteColour colour{0.4f, 0.4f, 1.0f, 1.0f - fade};
    BlendMode blend = BlendMode::Additive;
    if (layer == SpriteLayer::Body) {
        const float tint = tintOf(row->tint, frame);
        colour = {1.0f, 1.0f - tint, 1.0f - tint, 1.0f};
        blend = BlendMode::Alpha;
    }
    renderer.drawSpriteQuad(step.slot,
                            Renderer::rectCorners(leftEdge, topEdge, rightEdge, bottomEdge), tex,
                            colour, blend);
}

constexpr float kBodyFade = 0.0f;  // the body's colour ignores it

}  // namespace

void Renderer::drawFighterBody(FighterKind kind, int side, float x, float y, float z, int32_t frame,
                               int32_t state) {
    drawFighterSprite(*this, kind, side, SpriteLayer::Body, x, y, z, frame, state, kBodyFade);
}

void Renderer::drawFighterAfterimage(FighterKind kind, int side, float x, float y, float z,
                                     int32_t frame, int32_t state, float fade) {
    drawFighterSprite(*this, kind, side, SpriteLayer::Afterimage, x, y, z, frame, state, fade);
}
