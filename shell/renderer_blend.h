#pragma once
// The blend pairs a sprite method may set: (source factor, destination
// factor), added.
#include "platform/gfx_device.h"

enum class BlendMode : uint8_t {
    Alpha,            // source alpha, inverse source alpha
    Additive,         // source alpha, one
    AdditiveColor,    // source colour, one
    Darken,           // zero, inverse source colour: the floor times one minus the sprite
    ColorTimesAlpha,  // source colour, source alpha
    Inverse,          // inverse source alpha, inverse source colour
    OneTimesAlpha,    // one, source alpha
    AlphaOnBlack,     // source alpha, zero
};

// True when an opaque black texel leaves the picture under it as it was:
// every blend that adds, multiplies or subtracts by the texel's colour. A
// picture drawn so has a black surround; one drawn with plain transparency
// keeps a transparent one.
constexpr bool blackLeavesPictureAlone(BlendMode mode) {
    return mode != BlendMode::Alpha && mode != BlendMode::AlphaOnBlack;
}

struct BlendPair {
    platform::BlendFactor source;
    platform::BlendFactor destination;
};

constexpr BlendPair blendPair(BlendMode mode) {
    using F = platform::BlendFactor;
    switch (mode) {
        case BlendMode::Alpha: return {F::SrcAlpha, F::InvSrcAlpha};
        case BlendMode::Additive: return {F::SrcAlpha, F::One};
        case BlendMode::AdditiveColor: return {F::SrcColor, F::One};
        case BlendMode::Darken: return {F::Zero, F::InvSrcColor};
        case BlendMode::ColorTimesAlpha: return {F::SrcColor, F::SrcAlpha};
        case BlendMode::Inverse: return {F::InvSrcAlpha, F::InvSrcColor};
        case BlendMode::OneTimesAlpha: return {F::One, F::SrcAlpha};
        case BlendMode::AlphaOnBlack: return {F::SrcAlpha, F::Zero};
    }
    return {F::SrcAlpha, F::InvSrcAlpha};
}
