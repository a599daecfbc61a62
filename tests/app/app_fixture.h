#pragma once
// The real GameApp on the demo data, stepped frame by frame as the loop
// steps it (poll, update, draw, flush) with the pacer off; keys are held
// through the keyboard's test hook, never written into the world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gfx_device.h"
#include "platform/gl_presenter.h"
#include "platform/image.h"
#include "support/demo_data.h"
#include "platform/keyboard.h"
#include "platform/test_support.h"
#include "shell/game_app.h"
#include "shell/graphics_device.h"
#include "shell/input_manager.h"
#include "shell/renderer.h"
#include "world/match_world.h"
#include "../shell/work_folder.h"

namespace app_test {

// The demo data: one copy for a whole ctest run, or one of the program's own
// (support/demo_data.h).
inline const std::filesystem::path& demoData() { return demoDataFolder(); }

// The keys of the keyboard layout the tests hold.
namespace key {
constexpr uint8_t P1Up = platform::KeyW, P1Down = platform::KeyS, P1Left = platform::KeyA, P1Right = platform::KeyD;
constexpr uint8_t P1A = platform::KeyG, P1B = platform::KeyH, P1C = platform::KeyJ, P1Start = platform::KeyReturn;
constexpr uint8_t P1Debug = platform::KeyN;
constexpr uint8_t P2Up = platform::KeyUp, P2Down = platform::KeyDown, P2Left = platform::KeyLeft,
                  P2Right = platform::KeyRight;
constexpr uint8_t P2A = platform::KeyPad1, P2B = platform::KeyPad2, P2C = platform::KeyPad3;
}  // namespace key

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory_symlink(demoData(), "vorn_data");
        app = std::make_unique<GameApp>();
        ASSERT_TRUE(app->window);
        app->device->device()->setPacing(false);
        // The quads are recorded either way; putting them on the screen is
        // only needed for pictures.
        if (!std::getenv("VORN_SCENE_PNG_DIR")) app->device->device()->attachPresenter(nullptr);
        platform::test::releaseAllKeys();
    }
    void TearDown() override { platform::test::releaseAllKeys(); }

    // One frame of the loop with exactly these keys held: poll and update,
    // then draw and flush (split so a test can look between the two).
    void update(const std::vector<uint8_t>& held = {}) {
        platform::test::releaseAllKeys();
        for (uint8_t k : held) platform::test::setKeyHeld(k, true);
        app->input->poll();
        app->update();
    }
    void drawAndFlush() {
        app->draw();
        app->flushSounds();
    }
    void frame(const std::vector<uint8_t>& held = {}) {
        update(held);
        drawAndFlush();
    }
    // Runs frames with nothing held until `done` or the bound; false at the bound.
    template <class Done>
    bool runUntil(Done done, int bound) {
        for (int i = 0; i < bound; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // The sound requests the last update left pending (before the flush
    // they would be played by; read after update, so call between steps).
    bool pending(SoundId id, bool music = false) const {
        if (music) return app->world->soundQueue[kMusicSoundSlot].pending &&
                          app->world->soundRequestId(kMusicSoundSlot) == id;
        for (int s = 0; s < kMusicSoundSlot; ++s)
            if (app->world->soundQueue[s].pending && app->world->soundRequestId(s) == id) return true;
        return false;
    }
    // A bout of fighter C against fighter C on stage 0, set up as the
    // loading scene leaves it, without the menus.
    void enterMatch(Scene matchScene = Scenes::MatchTwoPlayers) {
        app->renderer->loadSystemPacks();
        app->world->setFighterKind(kLeftSide, Fighter::C);
        app->world->setFighterKind(kRightSide, Fighter::C);
        app->world->setStageType(0);
        app->world->initCommands();
        app->world->prepareStage(0);
        app->renderer->loadFighterPacksLeft(Fighter::C);
        app->renderer->loadFighterPacksRight(Fighter::C);
        app->renderer->loadStagePacks(0);
        app->onePlayerMode = matchScene == Scenes::MatchOnePlayer;
        app->scene = matchScene;
    }
    const std::vector<platform::RecordedQuad>& quads() const { return app->device->device()->frameQuads(); }
    // The quads `call` draws on the game's device, in a frame of their own.
    std::vector<platform::RecordedQuad> recordOnDevice(const std::function<void()>& call) {
        platform::GfxDevice& device = *app->device->device();
        device.present();
        device.beginScene();
        call();
        device.endScene();
        device.present();
        return device.frameQuads();
    }
    // Two quad streams are the same picture: every vertex and state alike.
    static bool sameQuads(const std::vector<platform::RecordedQuad>& a, const std::vector<platform::RecordedQuad>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const platform::DrawState &sa = a[i].state, &sb = b[i].state;
            if (sa.texture != sb.texture || sa.blendEnabled != sb.blendEnabled || sa.srcBlend != sb.srcBlend ||
                sa.dstBlend != sb.dstBlend || sa.depthWrite != sb.depthWrite)
                return false;
            if (std::memcmp(a[i].v, b[i].v, sizeof a[i].v) != 0) return false;
        }
        return true;
    }
    // The last presented frame as <VORN_SCENE_PNG_DIR>/<name>.png, for a
    // person to look at; nothing when the variable is unset.
    void writeFramePng(const std::string& name) const {
        const char* dir = std::getenv("VORN_SCENE_PNG_DIR");
        const platform::Presenter* presenter = app->device->device()->presenter();
        if (!dir || !presenter) return;
        const std::vector<uint8_t> rgba = presenter->readBackBuffer();
        std::vector<uint8_t> png;
        if (!platform::encodePng(rgba.data(), platform::kLogicalWidth, platform::kLogicalHeight, png)) return;
        std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    WorkFolder folder;
    std::unique_ptr<GameApp> app;
};

}  // namespace app_test
