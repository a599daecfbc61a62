// The two-player game from start-up to the end of a match, driven only by
// held keys: the scenes in order with their lengths, the sounds of the
// screens, the teardown back at the title, and the rematch with C held.
#include <set>

#include "app_fixture.h"
#include "shell/menu_input.h"

using namespace app_test;

namespace {

constexpr int kFrameBound = 200000;

struct SceneRun {
    Scene scene;
    int frames;
    bool operator==(const SceneRun&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SceneRun& r) { return os << "{" << r.scene << "," << r.frames << "}"; }

class TwoPlayerPath : public AppTest {
protected:
    // What the players do: pick the two-player game, both take fighter C,
    // confirm stage 0; in the match nobody touches anything, except C held
    // from the match-won phases on when `rematch`. A key is held every
    // second frame, so each hold is a fresh press.
    std::vector<uint8_t> keysFor(bool rematch) const {
        const bool pulse = pulseFrame % 2 == 0;
        const MatchWorld& w = *app->world;
        switch (app->scene) {
        case Scenes::Title:
            if (app->sceneFrames < 30 || !pulse) return {};
            return {app->titleCursor == TitleItem::TwoPlayers ? key::P1A : key::P1Down};
        case Scenes::SelectTwoPlayers: {
            if (app->sceneFrames < 30 || !pulse) return {};
            std::vector<uint8_t> keys;
            if (w.fighterKind(kLeftSide) != Fighter::C) keys.push_back(key::P1Right);
            else if (!app->confirmed[kLeftSide]) keys.push_back(key::P1A);
            if (w.fighterKind(kRightSide) != Fighter::C) keys.push_back(key::P2Left);
            else if (!app->confirmed[kRightSide]) keys.push_back(key::P2A);
            if (keys.empty() && !app->stageConfirmed) keys.push_back(key::P1A);
            return keys;
        }
        case Scenes::MatchTwoPlayers:
            if (rematch && (w.matchPhase() == MatchPhases::MatchWonLeft ||
                            w.matchPhase() == MatchPhases::MatchWonRight))
                return {key::P1C};
            return {};
        default:
            return {};
        }
    }

    // One PNG of the first drawn frame of each scene, when asked for.
    void snapshot() {
        if (!std::getenv("VORN_SCENE_PNG_DIR") || !app->device->device()->presenter() || shotScenes.count(app->scene))
            return;
        shotScenes.insert(app->scene);
        writeFramePng("scene_" + std::to_string(app->scene));
    }

    // Runs from start-up until the match of the first bout is over (or the
    // bound), recording the scene of every frame and the checks on the way.
    void playOneMatch(bool rematch) {
        for (int f = 0; f < kFrameBound; ++f, ++pulseFrame) {
            const Scene before = app->scene;
            const MatchPhase phaseBefore = app->world->matchPhase();
            update(keysFor(rematch));
            noteSounds();
            if (runs.empty() || runs.back().scene != app->scene) runs.push_back({app->scene, 0});
            ++runs.back().frames;
            if (before == Scenes::MatchTwoPlayers && phaseBefore != MatchPhases::MatchOver) {
                lastPhaseBeforeEnd = phaseBefore;
                const MatchPhase now = app->world->matchPhase();
                // The frame in which the match reached its end.
                if (app->scene != Scenes::MatchTwoPlayers || (sawMatchWon && now == MatchPhases::SetIntro)) {
                    ended = true;
                }
                if (now == MatchPhases::MatchWonLeft || now == MatchPhases::MatchWonRight) sawMatchWon = true;
            }
            drawAndFlush();
            snapshot();
            if (ended) return;
        }
    }

    void noteSounds() {
        if (app->scene == Scenes::Title && app->sceneFrames == 1)
            titleMusicAtFrame1 = pending(Sound::MusicTitle, true);
        if (app->scene == Scenes::SelectTwoPlayers && app->sceneFrames == 30)
            selectSoundsAtFrame30 = pending(Sound::SelectFighter) && pending(Sound::MusicSelect, true);
        if (app->scene == Scenes::VersusTwoPlayers && app->sceneFrames == 1) versusCallAtFrame1 = pending(Sound::Versus);
    }

    std::string reached() const {
        return "scene " + std::to_string(app->scene) + ", match phase " + std::to_string(app->world->matchPhase());
    }

    int pulseFrame = 0;
    std::vector<SceneRun> runs;
    std::set<Scene> shotScenes;
    bool ended = false, sawMatchWon = false;
    MatchPhase lastPhaseBeforeEnd = -1;
    bool titleMusicAtFrame1 = false, selectSoundsAtFrame30 = false, versusCallAtFrame1 = false;
};

}  // namespace

TEST_F(TwoPlayerPath, FromTheLogoThroughAMatchBackToTheTitle) {
    playOneMatch(false);
    ASSERT_TRUE(ended) << "no match end within " << kFrameBound << " frames: " << reached();
    ASSERT_EQ(app->scene, Scenes::Title) << reached();

    // Start-up and the system load take one frame each (nothing drawn), the
    // logo is drawn 240 times, the versus screen 150, the loading banner once.
    ASSERT_GE(runs.size(), 8u);
    EXPECT_EQ(runs[0], (SceneRun{Scenes::LoadSystem, 1}));
    EXPECT_EQ(runs[1], (SceneRun{Scenes::Logo, 240}));
    EXPECT_EQ(runs[2].scene, Scenes::Title);
    EXPECT_EQ(runs[3].scene, Scenes::SelectTwoPlayers);
    EXPECT_EQ(runs[4], (SceneRun{Scenes::VersusTwoPlayers, 150}));
    EXPECT_EQ(runs[5], (SceneRun{Scenes::LoadBoutTwoPlayers, 1}));
    EXPECT_EQ(runs[6].scene, Scenes::MatchTwoPlayers);
    EXPECT_EQ(runs[7].scene, Scenes::Title);
    EXPECT_EQ(runs.size(), 8u);
    EXPECT_TRUE(lastPhaseBeforeEnd == MatchPhases::MatchWonLeft || lastPhaseBeforeEnd == MatchPhases::MatchWonRight)
        << lastPhaseBeforeEnd;

    EXPECT_TRUE(titleMusicAtFrame1);
    EXPECT_TRUE(selectSoundsAtFrame30);
    EXPECT_TRUE(versusCallAtFrame1);

    // Back at the title: the world reset, the bout's packs released, the
    // system packs kept.
    const MatchWorld& w = *app->world;
    EXPECT_EQ(w.matchPhase(), MatchPhases::SetIntro);
    EXPECT_EQ(w.setsWonLeft() + w.setsWonRight() + w.pointsLeft() + w.pointsRight(), 0);
    EXPECT_EQ(w.discPhase(), Disc::Waiting);
    EXPECT_EQ(app->sceneFrames, 0);
    for (int slot : kFighterSlots) {
        EXPECT_EQ(app->renderer->textures[slot], platform::kNoTexture) << slot;
        EXPECT_EQ(app->renderer->textures[slot + kRightSlotOffset], platform::kNoTexture) << slot;
    }
    for (const PackSlot& pack : kStagePacks[0]) EXPECT_EQ(app->renderer->textures[pack.slot], platform::kNoTexture);
    EXPECT_NE(app->renderer->textures[kSystemPacks[0].slot], platform::kNoTexture);
}

TEST_F(TwoPlayerPath, CHeldWhenTheMatchEndsPlaysItAgain) {
    playOneMatch(true);
    ASSERT_TRUE(ended) << "no match end within " << kFrameBound << " frames: " << reached();
    EXPECT_EQ(app->scene, Scenes::MatchTwoPlayers) << reached();
    EXPECT_EQ(app->world->matchPhase(), MatchPhases::SetIntro);
    EXPECT_EQ(runs.back().scene, Scenes::MatchTwoPlayers);
    // The bout's packs stay for the match played again.
    EXPECT_NE(app->renderer->textures[kFighterSlots[0]], platform::kNoTexture);
}
