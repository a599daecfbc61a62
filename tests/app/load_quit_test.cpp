// Quitting while the game loads: the start-up and bout loads read the
// window's events between files; a quit stops the load at the file where it
// is read, and the loop then ends without drawing that frame. Other events
// are handled as they come and the load goes on.
#include <unistd.h>

#include "app_fixture.h"
#include "platform/message_box.h"
#include "sound/sound_ids.h"
#include "sound/sound_system.h"
#include "sound/vorbis_binding.h"

using namespace app_test;

namespace {

enum class Event { Escape, CloseBox, AltEnter };

class LoadQuit : public AppTest {
protected:
    // A fresh game at the given load step, fighter C against J on stage 0.
    void freshAt(Scene load) {
        app.reset();
        app = std::make_unique<GameApp>();
        ASSERT_TRUE(app->window);
        app->device->device()->setPacing(false);
        app->device->device()->attachPresenter(nullptr);
        app->world->setFighterKind(kLeftSide, Fighter::C);
        app->world->setFighterKind(kRightSide, Fighter::J);
        app->world->setStageType(0);
        app->scene = load;
    }
    // The event arrives once the load has put two packs in their slots.
    void sendAfterTwoPacks(Event event) {
        app->renderer->setKeepLoading([this, event, sent = false]() mutable {
            if (!sent && packsLoaded() == 2) {
                sent = true;
                if (event == Event::Escape) platform::test::pushKeyDown(*app->window, platform::KeyEscape);
                if (event == Event::CloseBox) platform::test::pushClose(*app->window);
                if (event == Event::AltEnter) platform::test::pushKeyDown(*app->window, platform::KeyReturn, true);
            }
            return app->pumpMessages();
        });
    }
    int packsLoaded() const {
        int n = 0;
        for (platform::TextureId t : app->renderer->textures) n += t != platform::kNoTexture;
        return n;
    }
    // vorn_data/ as the demo data with one file replaced by these bytes.
    static void dataWith(const std::string& name, const std::vector<uint8_t>& bytes) {
        namespace fs = std::filesystem;
        fs::remove_all("vorn_data");  // links: what they point to stays
        fs::create_directory("vorn_data");
        for (const fs::directory_entry& e : fs::directory_iterator(demoData()))
            if (e.path().filename() != name) fs::create_symlink(e.path(), fs::path("vorn_data") / e.path().filename());
        std::ofstream(fs::path("vorn_data") / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<uint8_t> demoBytes(const std::string& name) {
        std::ifstream f(demoData() / name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }
    // Whether this process has the file open: the loaders hold a file open
    // exactly while they read it.
    static bool isOpen(const std::string& path) {
        namespace fs = std::filesystem;
        const fs::path wanted = fs::absolute(path);
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator("/proc/self/fd", ec))
            if (fs::read_symlink(e.path(), ec) == wanted) return true;
        return false;
    }
    // The loop as the program runs it, from the current scene; the frames
    // it put on the screen.
    uint64_t runAndCountFrames() {
        app->run();
        return app->device->device()->presentedFrames();
    }
};

// A sound file the decoder cannot open: it shows a box and unbinds the decoder.
const std::vector<uint8_t> kDamagedSound(30000, 0x33);

}  // namespace

TEST_F(LoadQuit, AQuitStopsTheLoadAtTheFileWhereItIsReadAndNoFrameFollows) {
    struct Case {
        Scene load;
        Event quit;
    };
    const Case cases[] = {
        {Scenes::LoadSystem, Event::Escape},
        {Scenes::LoadSystem, Event::CloseBox},
        {Scenes::LoadBoutOnePlayer, Event::Escape},
        {Scenes::LoadBoutTwoPlayers, Event::CloseBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.load << ", event " << int(c.quit));
        freshAt(c.load);
        sendAfterTwoPacks(c.quit);
        update();
        EXPECT_EQ(packsLoaded(), 2);
        EXPECT_EQ(app->sound->engine().entryCount(), 0u);  // every load here reads packs first
        EXPECT_FALSE(app->pumpMessages()) << "the loop goes on";
        // The loop ends at once: no frame runs to step the scene on.
        const int32_t scene = app->scene, frames = app->sceneFrames;
        app->run();
        EXPECT_EQ(app->scene, scene);
        EXPECT_EQ(app->sceneFrames, frames);
    }
}

TEST_F(LoadQuit, OtherEventsAreHandledDuringTheLoadWhichGoesOn) {
    freshAt(Scenes::LoadSystem);
    sendAfterTwoPacks(Event::AltEnter);
    update();
    EXPECT_TRUE(app->device->isFullscreen()) << "Alt+Enter waited for the load";
    EXPECT_EQ(packsLoaded(), 12);
    EXPECT_EQ(app->sound->engine().entryCount(), commonSoundIds().size());
    EXPECT_TRUE(app->pumpMessages());
}

// Escape pressed while a damaged sound file's box is up takes the box down;
// the load reads that quit between the files it then skips (or right after
// the box, when the file was its last), and the game ends before it draws.
TEST_F(LoadQuit, EscapeDuringADamagedSoundsBoxEndsTheGameBeforeAnyFrame) {
    struct Case {
        Scene load;
        const char* file;
    };
    const Case cases[] = {
        {Scenes::LoadSystem, "goal.suk"},          // the first sound of the start-up load
        {Scenes::LoadSystem, "bgm_charasel.suk"},  // its last
        {Scenes::LoadBoutTwoPlayers, "c_hissatu_0.suk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dataWith(c.file, kDamagedSound);
        freshAt(c.load);
        int boxes = 0;
        platform::setMessageBoxHook([&](const std::string&, const std::string&) {
            ++boxes;
            platform::test::pushKeyDown(*app->window, platform::KeyEscape);
        });
        const uint64_t frames = runAndCountFrames();
        platform::setMessageBoxHook(nullptr);
        EXPECT_EQ(boxes, 1);
        EXPECT_FALSE(isVorbisLibraryBound());
        EXPECT_EQ(frames, 0u) << "a frame was drawn after the quit";
        EXPECT_EQ(app->scene, c.load == Scenes::LoadSystem ? Scenes::Logo : Scenes::MatchTwoPlayers);
        EXPECT_EQ(app->sceneFrames, 0);
    }
}

// A large pack is read and unshifted a block at a time, with the window's
// events read between blocks: a quit stops it there, the slot stays empty
// and the game ends before it draws.
TEST_F(LoadQuit, AQuitWhileALargePackIsReadStopsItThere) {
    struct Case {
        Scene load;
        const char* file;
        int slot;
    };
    const Case cases[] = {
        {Scenes::LoadSystem, "SYSTEM_01.ghp", 61},
        {Scenes::LoadBoutTwoPlayers, "C_00.ghp", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The pack with bytes after its image, as a damaged copy might have:
        // several blocks to read.
        std::vector<uint8_t> bytes = demoBytes(c.file);
        bytes.resize(bytes.size() + 3 * kPackBlockBytes, kPackShift);
        dataWith(c.file, bytes);
        freshAt(c.load);
        const std::string path = std::string("vorn_data/") + c.file;
        int askedWhileOpen = 0;
        app->renderer->setKeepLoading([&] {
            if (isOpen(path) && askedWhileOpen++ == 0) platform::test::pushKeyDown(*app->window, platform::KeyEscape);
            return app->pumpMessages();
        });
        update();
        EXPECT_EQ(askedWhileOpen, 1) << "asked once while the pack was read, then never again";
        EXPECT_EQ(app->renderer->textures[c.slot], platform::kNoTexture);
        EXPECT_EQ(app->sound->engine().entryCount(), 0u);
        EXPECT_FALSE(app->pumpMessages()) << "the loop goes on";
        EXPECT_EQ(runAndCountFrames(), 0u);
    }
}
