// Fighter D's right side is its left side mirrored, frame by frame, and the
// places where the right copy is meant to differ.
#include "fighter_d_fixture.h"
#include "support/mirror_scene.h"

namespace {

TEST_F(FighterDWorld, RightSideMirrorsTheLeftFrameByFrame)
{
    const MirrorScenePlay left = playMirrorScene(*this, 0);
    const MirrorScenePlay right = playMirrorScene(*this, 1);
    expectMirroredScene(left, right);
}

} // namespace
