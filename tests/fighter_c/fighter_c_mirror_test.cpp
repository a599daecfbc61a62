// Fighter C's right side is its left side mirrored, frame by frame.
#include "fighter_c_fixture.h"
#include "support/mirror_scene.h"

namespace {

TEST_F(FighterCWorld, RightSideMirrorsTheLeftFrameByFrame)
{
    const MirrorScenePlay left = playMirrorScene(*this, 0);
    const MirrorScenePlay right = playMirrorScene(*this, 1);
    expectMirroredScene(left, right);
}

} // namespace
