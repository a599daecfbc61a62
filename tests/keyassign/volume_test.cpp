// The volume boxes and scroll bars of the dialog.
#include <gtest/gtest.h>

#include <climits>

#include "tool_folder.h"
#include "tools/keyassign/control_ids.h"
#include "tools/keyassign/volume_text.h"

using platform::ScrollRequest;

namespace {

struct VolumeFixture : ::testing::Test {
    // Each test starts from a key file whose last two items, effect volume 30 and music volume 60,
    // are the ones these tests use.
    VolumeFixture() { folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 0, 30, 60}); }
    ToolFolder folder;
};

}  // namespace

// Parsing skips leading spaces and tabs, takes one optional sign and then digits up to the first
// other character, returns 0 when no digit follows, and saturates at the int32 limits; "- 5" is 0
// because the space ends the number right after the sign.
TEST(VolumeText, ReadsLeadingSpaceSignAndDigitsAndSaturates) {
    const struct {
        std::string text;
        int32_t value;
    } cases[] = {
        {"42", 42},        {"  \t+7x", 7},   {"-5", -5},    {"abc", 0},
        {"", 0},           {"- 5", 0},       {"0099", 99},  {"99999999999999999999", INT32_MAX},
        {"-99999999999999999999", INT32_MIN},
        // Only the first 62 characters count.
        {std::string(61, ' ') + "7", 7}, {std::string(62, ' ') + "7", 0},
    };
    // With 61 spaces the 7 is the 62nd character and is read; with 62 spaces it is the 63rd and is
    // cut off, leaving 0.
    for (const auto& c : cases) EXPECT_EQ(parseVolumeText(c.text), c.value) << '"' << c.text << '"';
}

// Typed text is parsed and clamped to 0..100, and the box is rewritten only when clamping changed
// the value: "abc" and "" give volume 0 but keep their text, while "-5" becomes "0". The 20-digit
// case saturates to INT32_MAX first and is then clamped to 100.
TEST_F(VolumeFixture, TypedTextSetsTheVolumeAndOnlyAValueOutOfRangeIsWrittenBack) {
    AssignApp app("VORN Bindora");
    const struct {
        const char* typed;
        int32_t volume;
        const char* shown;
    } cases[] = {
        {"150", 100, "100"}, {"-5", 0, "0"}, {"abc", 0, "abc"}, {"", 0, ""},
        {"77", 77, "77"},    {"12345678901234567890", 100, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.dialog.typeText(CtlEffectBox, c.typed);
        EXPECT_EQ(app.effectVolume, c.volume);
        EXPECT_EQ(app.dialog.itemText(CtlEffectBox), c.shown);
        // The bar follows the clamped volume even while the box keeps unparsed text.
        EXPECT_EQ(app.dialog.scrollPos(CtlEffectBar), c.volume);
        // The other volume is untouched.
        EXPECT_EQ(app.musicVolume, 60);
        EXPECT_EQ(app.dialog.itemText(CtlMusicBox), "60");
    }
    app.dialog.typeText(CtlMusicBox, "150");
    EXPECT_EQ(app.musicVolume, 100);
    EXPECT_EQ(app.dialog.itemText(CtlMusicBox), "100");
    EXPECT_EQ(app.dialog.scrollPos(CtlMusicBar), 100);
}

// Line requests move one step and stop at 0 and 100; page requests, Top and EndScroll leave the
// volume as it is; both thumb requests take the given position clamped to 0..100, so 130 gives 100
// and -3 gives 0.
TEST_F(VolumeFixture, BarsStepByOneWithinTheRangeIgnorePagesAndFollowTheThumb) {
    AssignApp app("VORN Bindora");
    const struct {
        ScrollRequest request;
        int32_t position;
        int32_t before, after;
    } cases[] = {
        {ScrollRequest::LineLeft, 0, 30, 29},      {ScrollRequest::LineLeft, 0, 0, 0},
        {ScrollRequest::LineRight, 0, 30, 31},     {ScrollRequest::LineRight, 0, 100, 100},
        {ScrollRequest::PageLeft, 0, 30, 30},      {ScrollRequest::PageRight, 0, 30, 30},
        {ScrollRequest::ThumbTrack, 64, 30, 64},   {ScrollRequest::ThumbPosition, 5, 30, 5},
        {ScrollRequest::ThumbTrack, 130, 30, 100}, {ScrollRequest::ThumbTrack, -3, 30, 0},
        {ScrollRequest::Top, 0, 30, 30},           {ScrollRequest::EndScroll, 0, 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.request));
        // The volume is set directly before each request so the cases do not chain; box and bar
        // are then checked to be redrawn from the result.
        app.effectVolume = c.before;
        app.dialog.scroll(CtlEffectBar, c.request, c.position);
        EXPECT_EQ(app.effectVolume, c.after);
        EXPECT_EQ(app.dialog.scrollPos(CtlEffectBar), c.after);
        EXPECT_EQ(app.dialog.itemText(CtlEffectBox), std::to_string(c.after));
    }
    // Whichever bar moved, all four controls show both volumes.
    app.effectVolume = 10;
    // "abc" leaves the music volume at 0 with its text kept, so one LineRight gives 1.
    app.dialog.typeText(CtlMusicBox, "abc");
    app.dialog.scroll(CtlMusicBar, ScrollRequest::LineRight);
    EXPECT_EQ(app.musicVolume, 1);
    EXPECT_EQ(app.dialog.itemText(CtlMusicBox), "1");
    // The effect volume was changed only in the field, yet its box and bar now show 10: a move of
    // either bar redraws both volumes from their fields.
    EXPECT_EQ(app.dialog.itemText(CtlEffectBox), "10");
    EXPECT_EQ(app.dialog.scrollPos(CtlEffectBar), 10);
}

// At start the dialog clamps stored volumes as it does typed ones: 150 loads as 100 and -20 as 0.
TEST(VolumeAtStart, StoredVolumesOutOfRangeAreBroughtIntoRangeByTheDialog) {
    ToolFolder folder;
    folder.writeKeyFile({0, 1, 2, 3, 0, 1, 2, 3, 0, 150, -20});
    AssignApp app("VORN Bindora");
    EXPECT_EQ(app.effectVolume, 100);
    EXPECT_EQ(app.dialog.itemText(CtlEffectBox), "100");
    EXPECT_EQ(app.dialog.scrollPos(CtlEffectBar), 100);
    EXPECT_EQ(app.musicVolume, 0);
    EXPECT_EQ(app.dialog.itemText(CtlMusicBox), "0");
}
