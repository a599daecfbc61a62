// The screens between matches as the frame draw shows them: each scene draws
// exactly its screen's composition with the counters, cursors, fighters,
// stage and streaks it is given, and start-up, the system load and the
// opponent choice draw nothing.
#include "app_fixture.h"
#include "screens/menu_screens.h"
#include "shell/game_random.h"

using namespace app_test;

namespace {

// What the game holds while a screen is drawn; each value differs from the
// others, so a counter handed to the wrong place changes the picture.
struct Shown {
    int32_t frames = 25;  // on the versus screen still within its flashes
    int32_t menuCursor = 7;
    int32_t rightSelectFrames = 11;
    int32_t titleCursor = 1;
    bool difficultyMenuOpen = true;
    int32_t difficulty = 2;
    bool leftConfirmed = true, rightConfirmed = false, stageConfirmed = false;
    int32_t opponentsBeaten = 2;
    FighterKind leftKind = Fighter::D, rightKind = Fighter::J;
    StageType stage = 1;
};

class ScreenDrawing : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app->renderer->loadSystemPacks();
        // Two streaks crossing the screen.
        for (int i = 0; i < 2; ++i) {
            SceneObject streak{};
            streak.kind = i;
            streak.x = 100.0f + 250 * i;
            streak.y = 120.0f + 90 * i;
            app->world->sceneObjects.push_back(streak);
        }
    }
    void hold(const Shown& s, Scene scene) {
        app->scene = scene;
        app->sceneFrames = s.frames;
        app->menuCursor = s.menuCursor;
        app->rightSelectFrames = s.rightSelectFrames;
        app->titleCursor = s.titleCursor;
        app->difficultyMenuOpen = s.difficultyMenuOpen;
        app->difficulty = s.difficulty;
        app->confirmed[kLeftSide] = s.leftConfirmed;
        app->confirmed[kRightSide] = s.rightConfirmed;
        app->stageConfirmed = s.stageConfirmed;
        app->opponentsBeaten = s.opponentsBeaten;
        app->world->setFighterKind(kLeftSide, s.leftKind);
        app->world->setFighterKind(kRightSide, s.rightKind);
        app->world->setStageType(s.stage);
    }
    std::span<const SceneObject> streaks() const { return app->world->sceneObjects; }
};

}  // namespace

TEST_F(ScreenDrawing, EachSceneDrawsItsScreenWithTheValuesItHolds) {
    Shown both;
    both.rightConfirmed = true;  // the two-player stage list, still unconfirmed
    Shown stageChosen = both;
    stageChosen.stageConfirmed = true;
    struct Case {
        Scene scene;
        Shown shown;
        // The screen as the scene must draw it; empty: nothing at all.
        std::function<void(Renderer&, const Shown&)> screen;
    };
    const auto select = [this](bool twoPlayers) {
        return [this, twoPlayers](Renderer& r, const Shown& s) {
            composeSelectScreen(r, SelectView{twoPlayers, s.frames, s.menuCursor, s.rightSelectFrames,
                                              s.leftConfirmed, s.rightConfirmed, s.stageConfirmed, s.leftKind,
                                              s.rightKind, s.stage, streaks()});
        };
    };
    const auto versus = [this](Renderer& r, const Shown& s) {
        composeVersusScreen(r, VersusView{s.frames, s.menuCursor, s.rightSelectFrames, s.leftKind, s.rightKind,
                                          streaks()});
    };
    const auto loading = [](Renderer& r, const Shown&) { composeLoadingScreen(r); };
    const Case cases[] = {
        {Scenes::StartUp, {}, {}},
        {Scenes::Logo, {}, [](Renderer& r, const Shown& s) { composeLogoScreen(r, LogoView{s.frames}); }},
        {Scenes::LoadSystem, {}, {}},
        {Scenes::Title, {},
         [](Renderer& r, const Shown& s) {
             composeTitleScreen(r, TitleView{s.titleCursor, s.difficultyMenuOpen, s.difficulty});
         }},
        {Scenes::SelectOnePlayer, {}, select(false)},
        {Scenes::ChooseOpponent, {}, {}},
        {Scenes::PreMatch, {},
         [this](Renderer& r, const Shown& s) {
             composePreMatchScreen(r, PreMatchView{s.frames, s.stage, s.opponentsBeaten, streaks()});
         }},
        {Scenes::VersusOnePlayer, {}, versus},
        {Scenes::LoadBoutOnePlayer, {}, loading},
        {Scenes::Continue, {}, [](Renderer& r, const Shown& s) { composeContinueScreen(r, ContinueView{s.menuCursor}); }},
        {Scenes::Ending, {}, [](Renderer& r, const Shown& s) { composeEndingScreen(r, EndingView{s.frames}); }},
        {Scenes::SelectTwoPlayers, {}, select(true)},
        {Scenes::SelectTwoPlayers, both, select(true)},
        {Scenes::SelectTwoPlayers, stageChosen, select(true)},
        {Scenes::VersusTwoPlayers, {}, versus},
        {Scenes::LoadBoutTwoPlayers, {}, loading},
        {16, {}, {}},  // no such scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene);
        hold(c.shown, c.scene);
        const uint32_t seed = gameRandomState();
        app->draw();
        const std::vector<platform::RecordedQuad> drawn = quads();
        const uint32_t after = gameRandomState();
        if (!c.screen) {
            EXPECT_TRUE(drawn.empty());
            EXPECT_EQ(after, seed);
            continue;
        }
        setGameRandomState(seed);
        const auto wanted = recordOnDevice([&] { c.screen(*app->renderer, c.shown); });
        ASSERT_FALSE(wanted.empty());
        EXPECT_TRUE(sameQuads(drawn, wanted)) << drawn.size() << " quads drawn, " << wanted.size() << " wanted";
        EXPECT_EQ(after, gameRandomState()) << "the same random values";
    }
}
