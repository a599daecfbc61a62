// The match picture on the screen: the presenter leaves out the blending and
// depth tests that cannot change a pixel, and the picture stays as the
// recorded state draws it.
#include "app_fixture.h"

using namespace app_test;

namespace {

TEST_F(AppTest, AMatchFrameLooksTheSameDrawnWithEveryRecordedStateAsItStands) {
    platform::Presenter* presenter = app->device->presenter();
    ASSERT_TRUE(presenter) << "no OpenGL 3.3 context under the offscreen driver";
    platform::GfxDevice& device = *app->device->device();
    device.attachPresenter(presenter);
    enterMatch();
    // Into play, both sides running toward the disc: the court, the crowd,
    // the fighters, the referee, the scoreboards and gauges.
    for (int i = 0; i < 300; ++i) frame(i % 40 < 20 ? std::vector<uint8_t>{key::P1Right, key::P2Left} : std::vector<uint8_t>{});
    ASSERT_GT(quads().size(), 50u);
    const std::vector<uint8_t> shown = presenter->readBackBuffer();
    presenter->setDrawAsRecorded(true);
    presenter->present(device);
    const std::vector<uint8_t> asRecorded = presenter->readBackBuffer();
    presenter->setDrawAsRecorded(false);
    size_t differing = 0;
    for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != asRecorded[i];
    EXPECT_EQ(differing, 0u);
    device.attachPresenter(nullptr);
}

}  // namespace
