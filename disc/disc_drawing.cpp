// The disc's drawing methods: the disc, its afterimages, the extra discs,
// the ground shadows of small objects and the catch marker.
#include "disc/disc_drawing.h"
#include "disc/disc_phase.h"

#include <algorithm>

#include "shell/renderer.h"

namespace {

TextureCell toTextureCell(const DiscRunCell& cell) {
    return {static_cast<float>(cell.left), static_cast<float>(cell.top),
            static_cast<float>(cell.right), static_cast<float>(cell.bottom), cell.mirrored,
            cell.upsideDown};
}

// A phase no disc logic sets shows the hidden quad: nothing on the screen.
DiscPhaseLooks looksOf(int32_t phase) {
    DiscPhaseLooks looks{};
    if (!findDiscPhaseLooks(phase, looks)) {
        const DiscLook hidden{DiscQuad::Hidden, DiscCellRun::Hidden};
        looks = {hidden, hidden, hidden};
    }
    return looks;
}

void drawDiscLook(Renderer& renderer, DiscLook look, float x, float y, float z, int32_t timer,
                  float grow, SpriteColour colour, BlendMode blend) {
    const DiscRect r = discQuadRect(look.quad, x, y, z, timer);
    renderer.drawSpriteRect(kDiscSlot, r.left - grow, r.top - grow, r.right + grow,
                            r.bottom + grow, toTextureCell(discRunCell(look.run, timer)), colour,
                            blend);
}

// The shadow stands at the ground point and slides left and down by half
// the height as the object rises.
void drawGroundShadow(Renderer& renderer, float x, float y, float z, float grey) {
    const uint32_t w = renderer.imageInfo[kShadowSlot].width;
    const uint32_t h = renderer.imageInfo[kShadowSlot].height;
    const float left = x + z / 2.0f - static_cast<float>(w / 3);
    const float top = y - z / 2.0f - static_cast<float>(h / 3);
    const float right = left + static_cast<float>(w / 1.5);
    const float bottom = top + static_cast<float>(h / 1.5);
    renderer.drawShadowQuad(left, top, right, bottom, grey);
}

}  // namespace

void Renderer::drawDisc(float x, float y, float z, int32_t phase, int32_t timer) {
    const BlendMode blend = phase == Disc::Tossed ? BlendMode::AdditiveColor : BlendMode::Alpha;
    drawDiscLook(*this, looksOf(phase).disc, x, y, z, timer, 0.0f, {1.0f, 1.0f, 1.0f, 1.0f},
                 blend);
}

void Renderer::drawDiscAfterimage(float x, float y, float z, int32_t phase, int32_t timer,
                                  float fade) {
    // Reddened, fading with age, and 3 pixels larger on every side.
    drawDiscLook(*this, looksOf(phase).afterimage, x, y, z, timer, 3.0f,
                 {1.0f, 0.3f, 0.3f, 1.0f - fade}, BlendMode::Additive);
}

void Renderer::drawExtraDisc(float x, float y, float z, int32_t phase, int32_t timer,
                             float alpha) {
    // An extra disc turns red as it fades.
    drawDiscLook(*this, looksOf(phase).extra, x, y, z, timer, 0.0f, {1.0f, alpha, alpha, alpha},
                 BlendMode::Alpha);
}

void Renderer::drawObjectShadow(float x, float y, float z) {
    drawGroundShadow(*this, x, y, z, Renderer::shadowGrey(z));
}

void Renderer::drawFadingShadow(float x, float y, float z, float fade) {
    drawGroundShadow(*this, x, y, z, std::max(0.0f, shadowGrey(z) - fade));
}

void Renderer::drawCatchMarker(float x, float y, float z) {
    // Redder the higher the disc: pure red from z = -300 up.
    const float k = std::max(-1.0f, z / 15.0f * 0.05f);
    drawSpriteRect(kDiscSlot, x - 25.0f, y - 25.0f, x + 25.0f, y + 25.0f,
                   toTextureCell(discRunCell(DiscCellRun::CatchMarker, catchMarkerFrame)),
                   {1.0f, 1.0f + k, 1.0f + k, 1.0f}, BlendMode::Alpha);
    catchMarkerFrame += 1;
    if (catchMarkerFrame >= 12) catchMarkerFrame = 0;
}
