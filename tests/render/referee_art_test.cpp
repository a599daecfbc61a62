// The referee's shipped toss pictures: she shows the disc in her hand while
// she winds up, and from the frame the served disc takes off her hand is
// empty, so the disc is never on the screen twice.
#include <map>

#include "render_fixture.h"
#include "stage/referee_poses.h"
#include "stage/referee_state.h"

using namespace render_test;

namespace {

const char* const kRefereeSheets[] = {"vorn_data/JUDGE_GIRL_00.ghp", "vorn_data/JUDGE_GIRL_01.ghp",
                                      "vorn_data/JUDGE_GIRL_02.ghp"};

const platform::Image& sheet(int slot) {
    static std::map<int, platform::Image> images;
    auto found = images.find(slot);
    if (found != images.end()) return found->second;
    return images[slot] = shippedPackImage(kRefereeSheets[slot - kRefereeFirstSlot]);
}

// Opaque pixels of the disc's red ring in the picture she shows. Nothing else
// she wears is that red: her hair is a darker brown-red.
int discPixels(int32_t state, int32_t counter) {
    RefereePicture p{};
    EXPECT_TRUE(refereePicture(state, counter, p));
    const platform::Image& image = sheet(p.slot);
    int count = 0;
    for (int y = p.v; y < p.v + p.cellH && y < static_cast<int>(image.height); ++y)
        for (int x = p.u; x < p.u + p.cellW && x < static_cast<int>(image.width); ++x) {
            const uint8_t* px = pixelAt(image, x, y);
            if (px[3] > 128 && px[0] >= 170 && px[1] <= 110 && px[2] <= 110) ++count;
        }
    return count;
}

}  // namespace

TEST(RefereeArtTest, HerHandHoldsTheDiscUntilTheTossAndIsEmptyFromThenOn) {
    for (const int32_t state : {Referee::ServeRight, Referee::ServeLeft})
        for (int32_t counter = 0; counter < kRefereeTossEnd; ++counter) {
            const int pixels = discPixels(state, counter);
            if (counter >= kRefereeTossCounter) {
                EXPECT_EQ(pixels, 0) << "state " << state << " counter " << counter;
            } else if (counter < kRefereeTossCounter - 4) {  // the last cell before may show the swing
                EXPECT_GT(pixels, 10) << "state " << state << " counter " << counter;
            }
        }
}
