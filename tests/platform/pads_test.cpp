// Pads through SDL's raw joystick interface, driven by virtual joysticks.
#include <gtest/gtest.h>

#include "platform/pads.h"
#include "platform/test_support.h"

using namespace platform;

TEST(Pads, AxesReadInTheGameRange) {
    EXPECT_EQ(scaleAxis(0), 0);
    EXPECT_EQ(scaleAxis(32767), 1000);
    EXPECT_EQ(scaleAxis(-32768), -1000);  // clamped
    EXPECT_EQ(scaleAxis(6553), 200);
    EXPECT_EQ(scaleAxis(6586), 201);
}

TEST(Pads, StickButtonsAndTheHatWhileTheStickRests) {
    const int h = test::attachVirtualPad(2, 12, 1);
    ASSERT_GE(h, 0);
    PadSet pads;
    ASSERT_EQ(pads.count(), 1);

    test::setVirtualPadAxis(h, 0, -600);
    test::setVirtualPadAxis(h, 1, 1000);
    test::setVirtualPadButton(h, 11, true);
    test::setVirtualPadHat(h, 0, 1 | 2);  // up-right, ignored: the stick is pushed
    pads.update();
    PadState s;
    ASSERT_TRUE(pads.read(0, s));
    EXPECT_EQ(s.x, -600);
    EXPECT_EQ(s.y, 1000);
    EXPECT_EQ(s.buttonCount, 12);
    EXPECT_EQ(s.buttons[11], 0x80);
    EXPECT_EQ(s.buttons[0], 0);

    // The stick inside the dead zone: the hat steers.
    test::setVirtualPadAxis(h, 0, 150);
    test::setVirtualPadAxis(h, 1, -200);
    pads.update();
    ASSERT_TRUE(pads.read(0, s));
    EXPECT_EQ(s.x, 1000);
    EXPECT_EQ(s.y, -1000);

    // Unplugged while running: unreadable, which reads as released.
    test::detachVirtualPad(h);
    pads.update();
    EXPECT_FALSE(pads.read(0, s));
    EXPECT_EQ(s.buttons[11], 0);
    EXPECT_FALSE(pads.read(5, s));
}
