#pragma once
// How the presenter draws a recorded quad: with the state it was recorded
// under, less the work that cannot change a pixel. A quad at depth 0 passes
// the depth test (less or equal) whatever the depth buffer holds, so only
// its depth writes, if any, are left to do. A quad whose every fragment is
// opaque, under a blend that then takes the source alone, is written
// without blending: source x 1 + destination x 0 is the source.
#include <cstdint>

#include "platform/gfx_device.h"
#include "platform/opacity_mask.h"

namespace platform {

enum class DepthUse : uint8_t {
    Test,       // depth test, and writes when the state asks for them
    WriteOnly,  // writes alone: the test could not fail
    None,       // neither
};

struct QuadPlan {
    bool blend = false;
    DepthUse depth = DepthUse::Test;
    bool operator==(const QuadPlan&) const = default;
};

// `texels` is the opacity of the quad's texture, or null when the quad is
// drawn untextured (its colour is the vertex colour alone).
QuadPlan planQuad(const RecordedQuad& quad, const OpacityMask* texels);

}  // namespace platform
