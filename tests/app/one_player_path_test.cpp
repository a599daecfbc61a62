// The one-player game from the title to the ending and back: held keys pick
// the game and fighter C, and the ending is left with A. The CPU opponent
// plays its bouts for real, so the keys alone cannot promise three wins;
// each set is handed to the player instead by giving it the set's points at
// the serve, and the match flow's own scoring ends the set, the match and
// the bout from there.
#include <algorithm>

#include "app_fixture.h"
#include "shell/menu_input.h"

using namespace app_test;

namespace {

constexpr int kFrameBound = 400000;
constexpr int32_t kPointsThatWinASet = 15;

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
        case Scenes::Ending:
            return app->sceneFrames >= 200 ? std::vector<uint8_t>{key::P1A} : std::vector<uint8_t>{};
        default:
            return {};
        }
    }

    // The player's side wins every set it serves into, whatever the CPU does.
    void handThePlayerTheSet() {
        MatchWorld& w = *app->world;
        if (app->scene == Scenes::MatchOnePlayer && w.matchPhase() == MatchPhases::Play)
            w.score.points[kLeftSide] = kPointsThatWinASet;
    }
};

}  // namespace

TEST_F(OnePlayerPath, ThreeWonBoutsLeadToTheEndingAndBackToTheTitle) {
    std::vector<Scene> visited;
    int bouts = 0;
    for (int f = 0; f < kFrameBound; ++f) {
        const Scene before = app->scene;
        handThePlayerTheSet();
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
    EXPECT_EQ(std::count(visited.begin(), visited.end(), Scenes::Continue), 0);
    // Each opponent once: J, C and D.
    EXPECT_EQ(app->opponentUsed[Fighter::J] + app->opponentUsed[Fighter::C] + app->opponentUsed[Fighter::D], 3);
}
