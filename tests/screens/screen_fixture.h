#pragma once
// Shared helpers of the menu-screen tests: a recording renderer whose system
// slots have the sizes of the real sheets and tell their quads apart by
// texture, and a replay of the shared random generator.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "render/render_fixture.h"
#include "shell/game_random.h"

namespace screen_test {

using render_test::Rect;
using render_test::alphaOf;
using render_test::quadRect;
using platform::RecordedQuad;

// The generator's rule, to predict the values a screen draws.
struct Replay {
    uint32_t state;
    int next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

// How many values were drawn between two generator states.
inline int drawsBetween(uint32_t from, uint32_t to) {
    Replay r{from};
    for (int n = 0; n < 10000; ++n) {
        if (r.state == to) return n;
        r.next();
    }
    return -1;
}

// A generator state whose next value has the given parity.
inline uint32_t stateWithNextParity(int parity) {
    for (uint32_t s = 1;; ++s) {
        Replay r{s};
        if (r.next() % 2 == parity) return s;
    }
}

struct SlotSize {
    int slot;
    uint32_t width, height;
};
constexpr SlotSize kSlotSizes[] = {{60, 2048, 1024}, {61, 2048, 1024}, {62, 1400, 1000}, {63, 2048, 1024}};

class ScreenTest : public render_test::RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        // Each slot's texture id is its number, so a quad names its sheet.
        for (const SlotSize& s : kSlotSizes) {
            fakeSlot(s.slot, s.width, s.height);
            renderer.textures[s.slot] = s.slot;
        }
        setGameRandomState(1);
    }
    void TearDown() override {
        for (const SlotSize& s : kSlotSizes) renderer.textures[s.slot] = platform::kNoTexture;
    }

    // The quads one call draws.
    std::vector<RecordedQuad> record(const std::function<void()>& call) {
        startFrame();
        call();
        return device.frameQuads();
    }
    // The values one call draws from the shared generator.
    static int drawsOf(const std::function<void()>& call) {
        const uint32_t before = gameRandomState();
        call();
        return drawsBetween(before, gameRandomState());
    }
    // The cell of a quad in texels of its slot (u and v of the outer corners).
    Rect cellOf(const RecordedQuad& q) const {
        const ImageInfo& size = renderer.imageInfo[q.state.texture];
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        return {q.v[0].u * w, q.v[0].v * h, q.v[3].u * w, q.v[3].v * h};
    }
};

inline float centreX(const RecordedQuad& q) { return (q.v[0].x + q.v[3].x) / 2.0f; }

// The length and the direction in degrees of a quad's top edge.
inline float topEdgeLength(const RecordedQuad& q) {
    return std::hypot(q.v[1].x - q.v[0].x, q.v[1].y - q.v[0].y);
}
inline float topEdgeAngle(const RecordedQuad& q) {
    return std::atan2(q.v[1].y - q.v[0].y, q.v[1].x - q.v[0].x) * 180.0f / 3.14159265f;
}

inline void expectRect(const Rect& got, const Rect& want, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.left, want.left, tolerance) << what;
    EXPECT_NEAR(got.top, want.top, tolerance) << what;
    EXPECT_NEAR(got.right, want.right, tolerance) << what;
    EXPECT_NEAR(got.bottom, want.bottom, tolerance) << what;
}

}  // namespace screen_test
