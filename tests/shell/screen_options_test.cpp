// The command line's size and mode options.
#include <gtest/gtest.h>

#include "shell/screen_options.h"

namespace {
struct Case {
    std::vector<std::string> args;
    ScreenOptions expected;
};
}  // namespace

// Each case starts from a default ScreenOptions, which the empty case shows as a 640 by 480 window
// and fullscreen size, windowed. The sixth and seventh cases show that "-w" and "-h" set both the
// window and fullscreen size, while "-ww", "-wh", "-fw" and "-fh" set only one. A rejected value
// leaves everything as it was. Values from 1 up to 16384 are accepted.
TEST(ScreenOptions, AppliesTheCommandLineInOrder) {
    const Case cases[] = {
        {{}, {640, 480, 640, 480, false}},
        {{"-w", "800", "-h", "600"}, {800, 600, 800, 600, false}},
        {{"-ww", "800"}, {800, 480, 640, 480, false}},
        {{"-wh", "700", "-fw", "1024", "-fh", "768"}, {640, 700, 1024, 768, false}},
        {{"-f"}, {640, 480, 640, 480, true}},
        {{"-w", "800", "-w", "1000"}, {1000, 480, 1000, 480, false}},  // later wins
        {{"-w", "800", "-ww", "320"}, {320, 480, 800, 480, false}},
        {{"-h"}, {640, 480, 640, 480, false}},                         // value missing
        {{"-W", "800", "--w", "900", "x"}, {640, 480, 640, 480, false}},  // exact match only
        {{"-w", "-h", "600"}, {640, 480, 640, 480, false}},  // "-h" is -w's (bad) value
        {{"-w", "abc"}, {640, 480, 640, 480, false}},        // not a positive number
        {{"-w", "0", "-h", "-5"}, {640, 480, 640, 480, false}},
        {{"-w", "99999999999"}, {640, 480, 640, 480, false}},  // does not fit 32 bits
        {{"-w", "99999999999999999999999"}, {640, 480, 640, 480, false}},  // nor 64
        {{"-w", "4294967936"}, {640, 480, 640, 480, false}},   // would wrap to 640
        {{"-w", "16385", "-h", "100000"}, {640, 480, 640, 480, false}},  // above the cap
        {{"-w", "16384", "-fh", "16384"}, {16384, 480, 16384, 16384, false}},
    };
    for (const Case& c : cases) {
        // The program name goes first because applyScreenOptions never reads the first argument as
        // an option.
        std::vector<std::string> args = {"VORN_TRIAL"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ScreenOptions o;
        applyScreenOptions(args, o);
        // Joins this case's arguments so a failing check names the command line that caused it.
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(o.windowWidth, c.expected.windowWidth) << shown;
        EXPECT_EQ(o.windowHeight, c.expected.windowHeight) << shown;
        EXPECT_EQ(o.fullscreenWidth, c.expected.fullscreenWidth) << shown;
        EXPECT_EQ(o.fullscreenHeight, c.expected.fullscreenHeight) << shown;
        EXPECT_EQ(o.fullscreen, c.expected.fullscreen) << shown;
    }
}

TEST(ScreenOptions, AValueWithAnythingBesideItsDigitsIsNoNumberAndChangesNothing) {
    // Each after a good "-w 800 -h 600", which must stay.
    const std::vector<std::string> badValues = {"1e9", "12abc", "800px", "800 ", " 800", "+800", "8 00",
                                                "0x10", "", "600.0"};
    // Every bad value is tried after every option that takes a number, so no parser path is
    // skipped.
    for (const std::string& bad : badValues) {
        for (const char* option : {"-w", "-h", "-ww", "-wh", "-fw", "-fh"}) {
            ScreenOptions o;
            // The good "-w 800 -h 600" comes first, so any change to the four sizes can only come
            // from the bad value.
            applyScreenOptions({"VORN_TRIAL", "-w", "800", "-h", "600", option, bad}, o);
            EXPECT_EQ(o.windowWidth, 800) << option << " '" << bad << "'";
            EXPECT_EQ(o.windowHeight, 600) << option << " '" << bad << "'";
            EXPECT_EQ(o.fullscreenWidth, 800) << option << " '" << bad << "'";
            EXPECT_EQ(o.fullscreenHeight, 600) << option << " '" << bad << "'";
        }
    }
    // Leading zeros are still digits alone.
    ScreenOptions o;
    // "0800" is all digits, so it parses to 800 and is not rejected.
    applyScreenOptions({"VORN_TRIAL", "-w", "0800"}, o);
    EXPECT_EQ(o.windowWidth, 800);
}

TEST(ScreenOptions, TheProgramNameIsNeverAnOption) {
    ScreenOptions o;
    // This lone "-f" stands where the program name goes, so it is skipped and fullscreen stays
    // off.
    applyScreenOptions({"-f"}, o);
    EXPECT_FALSE(o.fullscreen);
}
