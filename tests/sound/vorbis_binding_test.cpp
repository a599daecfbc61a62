/*
 * Tests binding the decoder library: the real one, then the libraries in the stub folders, which
 * fail in set ways. The shared fixture unbinds and points library lookup at the program folder
 * before and after each test, so every test starts unbound. Each failure code must leave the
 * binding unbound, with its entry points returning failure values. A repeated bind only reports
 * success, and unbinding twice is harmless.
 */
#include "sound/vorbis_binding.h"

#include "sound_test_support.h"

namespace {

using soundtest::SoundFixture;
using soundtest::stubFolder;

using BindingTest = SoundFixture;

TEST_F(BindingTest, RealLibraryFromTheProgramFolderBindsOnceAndReportsItsStateSize) {
    ASSERT_EQ(bindVorbisLibrary(nullptr), kVorbisBound);
    EXPECT_TRUE(isVorbisLibraryBound());
    const int32_t size = vorbisQuerySizeofState();
    EXPECT_GT(size, 0);
    EXPECT_LE(size, kVorbisStateLimit);

    // Already bound: 0 at once, even for a name that does not exist.
    EXPECT_EQ(bindVorbisLibrary("nothing_here.dll"), kVorbisBound);
    EXPECT_EQ(unbindVorbisLibrary(), 0);
    EXPECT_FALSE(isVorbisLibraryBound());
    EXPECT_EQ(unbindVorbisLibrary(), 0);  // unbound: nothing to do
}

TEST_F(BindingTest, FailuresLeaveEverythingUnbound) {
    const struct {
        std::string folder;
        int32_t result;
    } cases[] = {
        {stubFolder("no_such_folder"), kVorbisLibraryMissing},
        {stubFolder("missing_entry"), kVorbisEntryPointMissing},
        {stubFolder("state_961"), kVorbisStateTooLarge},
        {stubFolder("state_960"), kVorbisBound},
    };
    for (const auto& c : cases) {
        platform::setLibraryFolder(c.folder);
        EXPECT_EQ(bindVorbisLibrary("wuvorbis.dll"), c.result) << c.folder;
        EXPECT_EQ(isVorbisLibraryBound(), c.result == kVorbisBound) << c.folder;
        if (c.result != kVorbisBound) {
            // Nothing is reachable through the entry points after a failure.
            EXPECT_EQ(vorbisQuerySizeofState(), -1);
            EXPECT_EQ(vorbisInfo(nullptr, -1), nullptr);
            EXPECT_LT(vorbisOpenCallbacks(nullptr, nullptr, nullptr, 0, {}), 0);
        }
        // Unbinding here matters because a still-bound library would make the next case's bind
        // report success at once.
        unbindVorbisLibrary();
    }
}

TEST_F(BindingTest, BindingAgainAfterAFailureStartsOver) {
    platform::setLibraryFolder(stubFolder("state_961"));
    EXPECT_EQ(bindVorbisLibrary(nullptr), kVorbisStateTooLarge);
    // Back to the program folder: the failed bind left nothing bound to cut the next attempt
    // short.
    platform::setLibraryFolder("");
    EXPECT_EQ(bindVorbisLibrary(nullptr), kVorbisBound);
}

TEST(LibraryNames, WindowsNamesMapToSharedObjectsInTheProgramFolderOnly) {
    // Any case of ".dll" becomes "lib" + stem + ".so"; a name already ending in ".so" is kept.
    EXPECT_EQ(platform::sharedLibraryFileName("wuvorbis.dll"), "libwuvorbis.so");
    EXPECT_EQ(platform::sharedLibraryFileName("WUVORBIS.DLL"), "libWUVORBIS.so");
    EXPECT_EQ(platform::sharedLibraryFileName("libx.so"), "libx.so");
    EXPECT_EQ(platform::programFolder(), std::filesystem::canonical(VORN_BIN_DIR).string() + "/");
}

}  // namespace
