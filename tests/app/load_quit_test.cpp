// Quitting while the game loads: the start-up and bout loads read the
// window's events between files; a quit stops the load at the file where it
// is read, and the loop then ends without drawing that frame. Other events
// are handled as they come and the load goes on.
#include "app_fixture.h"
#include "sound/sound_ids.h"
#include "sound/sound_system.h"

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
};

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
