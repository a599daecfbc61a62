// The one-player game from the title to the ending and back, driven only by
// held keys: the player takes fighter C and plays each bout (continuing after
// a lost one) until the third bout is won.
#include "app_fixture.h"
#include "shell/menu_input.h"

using namespace app_test;

namespace {

constexpr int kFrameBound = 400000;

class OnePlayerPath : public AppTest {
protected:
    // A key every second frame, so each hold is a fresh press.
    std::vector<uint8_t> keysFor(int f) const {
        if (f % 2) return {};
        switch (app->scene) {
        case Scenes::Title:
            if (app->sceneFrames < 30) return {};
            if (app->titleCursor != TitleItem::OnePlayer) return {key::P1Up};
            return {key::P1A};  // the one-player item, then the first difficulty
        case Scenes::SelectOnePlayer:
            if (app->sceneFrames < 30 || app->confirmed[kLeftSide]) return {};
            return {app->world->fighterKind(kLeftSide) == Fighter::C ? key::P1A : key::P1Right};
        case Scenes::Continue:
            return {key::P1A};  // the cursor starts on continue
        case Scenes::Ending:
            return app->sceneFrames >= 200 ? std::vector<uint8_t>{key::P1A} : std::vector<uint8_t>{};
        default:
            return {};
        }
    }
};

}  // namespace

TEST_F(OnePlayerPath, ThreeWonBoutsLeadToTheEndingAndBackToTheTitle) {
    std::vector<Scene> visited;
    int bouts = 0;
    for (int f = 0; f < kFrameBound; ++f) {
        const Scene before = app->scene;
        frame(keysFor(f));
        if (app->scene == before) continue;
        visited.push_back(app->scene);
        if (app->scene == Scenes::MatchOnePlayer && before == Scenes::LoadBoutOnePlayer) ++bouts;
        if (before == Scenes::Ending) break;
    }
    ASSERT_FALSE(visited.empty());
    ASSERT_EQ(visited.back(), Scenes::Title) << "reached scene " << app->scene << ", match phase "
                                             << app->world->matchPhase() << " after " << bouts << " bouts";
    EXPECT_EQ(bouts, 3);
    EXPECT_EQ(app->opponentsBeaten, 3);
    // Each opponent once: J, C and D.
    EXPECT_EQ(app->opponentUsed[Fighter::J] + app->opponentUsed[Fighter::C] + app->opponentUsed[Fighter::D], 3);
}
