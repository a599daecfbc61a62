#pragma once
// What the menu screens' sprites share: a fixed sprite as one data row, the
// white colours they use, and a guarded row lookup so that a kind, row or
// cell outside a table draws nothing instead of reading past it.
#include <cstddef>
#include <cstdint>

#include "shell/renderer.h"

struct ScreenRect {
    float left, top, right, bottom;
};

// One sprite that never moves: its slot, the quad on the 640 x 480 screen,
// the texels it shows, its colour and its blend pair.
struct ScreenSprite {
    int slot;
    ScreenRect quad;
    TextureCell source;
    SpriteColour colour;
    BlendMode blend;
};

// The system packs the screens draw from.
constexpr int kSystemSlot00 = 60;    // "SYSTEM_00": VS, pause, continue, loading
constexpr int kSystemSlot01 = 61;    // "SYSTEM_01": title, select, stage choice, curtains
constexpr int kPortraitSlot = 62;    // "kyaraselect": the large portraits
constexpr int kSystemSlot02 = 63;    // "SYSTEM_02": logo, pre-match, ending

// "SYSTEM_00" and "SYSTEM_01" must be exactly this size: the side stripes
// sample their last columns and scroll by wrapping over 1024 rows.
constexpr int kSystemPackWidth = 2048;
constexpr int kSystemPackHeight = 1024;

constexpr SpriteColour white(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }
constexpr SpriteColour kOpaqueWhite = white(1.0f);

// A picture drawn whole over the logical screen (the sources of these are one
// texel larger than the screen; they are used as they stand).
constexpr ScreenRect kFullScreen{0.0f, 0.0f, 640.0f, 480.0f};

inline void drawScreenSprite(Renderer& renderer, const ScreenSprite& sprite) {
    renderer.drawSpriteRect(sprite.slot, sprite.quad.left, sprite.quad.top, sprite.quad.right,
                            sprite.quad.bottom, sprite.source, sprite.colour, sprite.blend);
}

// The same sprite at another alpha.
inline void drawScreenSprite(Renderer& renderer, const ScreenSprite& sprite, float alpha) {
    renderer.drawSpriteRect(sprite.slot, sprite.quad.left, sprite.quad.top, sprite.quad.right,
                            sprite.quad.bottom, sprite.source, white(alpha), sprite.blend);
}

// The row for an index, or nullptr when the index lies outside the table.
template <typename Row, size_t N>
const Row* tableRow(const Row (&rows)[N], int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < N ? &rows[index] : nullptr;
}

// The alpha of a flickering highlight: one draw of the shared generator,
// full for an even value and `oddAlpha` for an odd one.
float flickerAlpha(float oddAlpha);
