#include "platform/quad_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// How far past the texel coordinates the vertices give a fragment's may lie
// (float interpolation and sampling), in texels: far more than they stray.
constexpr double kTexelMargin = 1.0 / 256.0;

struct TexelSpan {
    bool drawn = false;  // false: no pixel centre lies in the quad
    int first = 0, last = -1;
};

// Along one axis of a quad whose coordinate goes linearly from c0 at screen
// position p0 to c1 at p1: the texels a fragment can sample. Pixel centres
// lie on whole numbers of the game's vertex space, and only those on the
// screen are drawn.
TexelSpan spanAlong(float p0, float p1, float c0, float c1, int screen, int size) {
    if (p0 == p1) return {};
    const double kFirst = std::max(std::ceil(double(std::min(p0, p1))), 0.0);
    const double kLast = std::min(std::floor(double(std::max(p0, p1))), double(screen - 1));
    if (kFirst > kLast) return {};
    const auto at = [&](double k) {
        return (double(c0) + (k - double(p0)) / (double(p1) - double(p0)) * (double(c1) - double(c0))) * size;
    };
    double a = at(kFirst), b = at(kLast);
    if (a > b) std::swap(a, b);
    return {true, int(std::floor(a - kTexelMargin)), int(std::floor(b + kTexelMargin))};
}

// Any quad: the texels between its vertices' coordinates.
TexelSpan spanOfVertices(const SpriteVertex* v, float SpriteVertex::*coord, int size) {
    float lo = v[0].*coord, hi = lo;
    for (int i = 1; i < 4; ++i) lo = std::min(lo, v[i].*coord), hi = std::max(hi, v[i].*coord);
    return {true, int(std::floor(double(lo) * size - kTexelMargin)), int(std::floor(double(hi) * size + kTexelMargin))};
}

bool axisAligned(const SpriteVertex* v) {
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x &&
           v[0].u == v[2].u && v[1].u == v[3].u && v[0].v == v[1].v && v[2].v == v[3].v;
}

// True when every fragment of the quad samples an opaque texel.
bool samplesOnlyOpaque(const RecordedQuad& quad, const OpacityMask& texels) {
    const SpriteVertex* v = quad.v;
    TexelSpan across, down;
    if (axisAligned(v)) {
        across = spanAlong(v[0].x, v[1].x, v[0].u, v[1].u, kLogicalWidth, texels.width());
        down = spanAlong(v[0].y, v[2].y, v[0].v, v[2].v, kLogicalHeight, texels.height());
        if (!across.drawn || !down.drawn) return false;  // nothing drawn: kept as recorded
    } else {
        across = spanOfVertices(v, &SpriteVertex::u, texels.width());
        down = spanOfVertices(v, &SpriteVertex::v, texels.height());
    }
    return texels.opaque(across.first, down.first, across.last, down.last);
}

// Blends that give the source alone where its alpha is one.
bool sourceAloneWhenOpaque(const DrawState& s) {
    return s.srcBlend == BlendFactor::SrcAlpha &&
           (s.dstBlend == BlendFactor::InvSrcAlpha || s.dstBlend == BlendFactor::Zero);
}

}  // namespace

QuadPlan planQuad(const RecordedQuad& quad, const OpacityMask* texels) {
    const DrawState& s = quad.state;
    QuadPlan plan;
    const bool atDepthZero = std::all_of(quad.v, quad.v + 4, [](const SpriteVertex& v) { return v.z == 0.0f; });
    if (atDepthZero) plan.depth = s.depthWrite ? DepthUse::WriteOnly : DepthUse::None;
    plan.blend = s.blendEnabled;
    if (plan.blend && sourceAloneWhenOpaque(s)) {
        const bool opaqueColour =
            std::all_of(quad.v, quad.v + 4, [](const SpriteVertex& v) { return v.diffuse >> 24 == 0xFF; });
        plan.blend = !(opaqueColour && (!texels || samplesOnlyOpaque(quad, *texels)));
    }
    return plan;
}

}  // namespace platform
