// Single steps of the scene machine and its handlers: the title's player 2,
// the one-player opponent table and stage music, the end of a one-player
// bout, the continue screen, and the pause menu.
#include "app_fixture.h"
#include "shell/menu_input.h"

using namespace app_test;

namespace {

class SceneSteps : public AppTest {
protected:
    // The title with its input live from the next update on and every latch
    // released.
    void atTitle(int32_t cursor) {
        app->scene = Scenes::Title;
        app->sceneFrames = 30;
        app->titleCursor = cursor;
        frame();
    }
    bool anyTextureIn(int firstSlot) const {
        for (int slot : kFighterSlots)
            if (app->renderer->textures[slot + firstSlot] != platform::kNoTexture) return true;
        return false;
    }
};

}  // namespace

TEST_F(SceneSteps, PlayerTwoCannotChooseTheOnePlayerGameButCanChooseTheTwoPlayerGame) {
    atTitle(TitleItem::OnePlayer);
    frame({key::P2A});
    EXPECT_EQ(app->titleChosen, 0);
    EXPECT_EQ(app->difficultyMenuOpen, 0);
    EXPECT_EQ(app->scene, Scenes::Title);

    frame({key::P2Down});
    EXPECT_EQ(app->titleCursor, TitleItem::TwoPlayers);
    frame({key::P2A});
    EXPECT_EQ(app->scene, Scenes::SelectTwoPlayers);
    EXPECT_EQ(app->onePlayerMode, 0);
}

TEST_F(SceneSteps, TheDifficultyMenuTakesPlayerOneAndBGoesBackToTheTitleMenu) {
    atTitle(TitleItem::OnePlayer);
    frame({key::P1A});
    EXPECT_EQ(app->difficultyMenuOpen, 1);
    frame();
    frame({key::P1Up});  // wraps to the hardest
    EXPECT_EQ(app->difficulty, 2);
    frame({key::P1B});
    EXPECT_EQ(app->difficultyMenuOpen, 0);
    EXPECT_EQ(app->titleCursor, TitleItem::OnePlayer);
    frame();
    frame({key::P1A});
    frame();
    frame({key::P1A});
    EXPECT_EQ(app->scene, Scenes::SelectOnePlayer);
    EXPECT_EQ(app->onePlayerMode, 1);
}

TEST_F(SceneSteps, TheOpponentTableGivesEachFighterOnceAndTheLevelByDifficultyAndBout) {
    struct Case {
        int32_t difficulty, beaten;
        FighterKind usedA, usedB;  // already drawn (0: none)
        CpuLevel level;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 20}, {0, 2, Fighter::J, Fighter::D, 17}, {1, 1, Fighter::C, 0, 14}, {2, 2, Fighter::J, Fighter::C, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", bout " << c.beaten + 1);
        app->difficulty = c.difficulty;
        app->opponentsBeaten = c.beaten;
        for (uint8_t& used : app->opponentUsed) used = 0;
        app->opponentUsed[c.usedA] = c.usedA != 0;
        app->opponentUsed[c.usedB] = c.usedB != 0;
        app->chooseOpponent();
        EXPECT_EQ(app->world->cpu.level, c.level);
        const FighterKind kind = app->world->fighterKind(kRightSide);
        EXPECT_TRUE(kind >= Fighter::J && kind <= Fighter::D);
        EXPECT_NE(kind, c.usedA);
        EXPECT_NE(kind, c.usedB);
        EXPECT_EQ(app->opponentUsed[kind], 1);
    }
}

TEST_F(SceneSteps, StageZeroPlays402AndStageOne408) {
    bool seen[2] = {false, false};
    for (int i = 0; i < 40 && !(seen[0] && seen[1]); ++i) {
        for (uint8_t& used : app->opponentUsed) used = 0;
        app->opponentsBeaten = 0;
        app->chooseOpponent();
        const StageType stage = app->world->stageType();
        ASSERT_TRUE(stage == 0 || stage == 1);
        seen[stage] = true;
        app->world->soundQueue[kMusicSoundSlot].pending = 0;
        app->startStageMusic();
        EXPECT_TRUE(pending(stage == 0 ? Sound::MusicStage0 : Sound::MusicStage1, true)) << stage;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(SceneSteps, TheEndOfAOnePlayerBoutLeadsToTheNextBoutTheEndingOrTheContinueScreen) {
    struct Case {
        ActionState leftState;
        int32_t beatenBefore;
        Scene next;
        bool leftPacksKept;
    };
    const Case cases[] = {
        {Action::MatchWinnerPose, 0, Scenes::ChooseOpponent, true},
        {Action::MatchWinnerPose, 2, Scenes::Ending, false},
        {Action::LoserPose, 1, Scenes::Continue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left state " << c.leftState << ", beaten " << c.beatenBefore);
        enterMatch(Scenes::MatchOnePlayer);
        app->opponentsBeaten = c.beatenBefore;
        app->world->setMatchPhase(MatchPhases::MatchOver);
        app->world->players[kLeftSide].actionState = c.leftState;
        frame();
        EXPECT_EQ(app->scene, c.next);
        EXPECT_EQ(anyTextureIn(0), c.leftPacksKept);
        if (c.next == Scenes::Continue) {
            EXPECT_EQ(app->menuCursor, ContinueItem::Continue);
            EXPECT_EQ(app->opponentsBeaten, c.beatenBefore);
            EXPECT_TRUE(anyTextureIn(kRightSlotOffset));  // the same bout may be played again
        } else {
            EXPECT_EQ(app->opponentsBeaten, c.beatenBefore + 1);
            EXPECT_EQ(app->world->matchPhase(), MatchPhases::SetIntro);
            EXPECT_FALSE(anyTextureIn(kRightSlotOffset));
        }
    }
}

TEST_F(SceneSteps, TheContinueScreenReplaysTheBoutOrGivesUp) {
    enterMatch(Scenes::MatchOnePlayer);
    app->world->setMatchPhase(MatchPhases::MatchOver);
    frame();
    ASSERT_EQ(app->scene, Scenes::Continue);
    frame();
    frame({key::P1A});
    EXPECT_EQ(app->scene, Scenes::MatchOnePlayer);
    EXPECT_NE(app->world->matchPhase(), MatchPhases::MatchOver);

    app->world->setMatchPhase(MatchPhases::MatchOver);
    frame();
    ASSERT_EQ(app->scene, Scenes::Continue);
    frame({key::P1Down});
    EXPECT_EQ(app->menuCursor, ContinueItem::GiveUp);
    frame({key::P1A, key::P1B});  // cancelled in the same frame
    EXPECT_EQ(app->scene, Scenes::Continue);
    frame();
    frame({key::P1A});
    EXPECT_EQ(app->scene, Scenes::Title);
    EXPECT_FALSE(anyTextureIn(0));
}

TEST_F(SceneSteps, TheFrameOfThePausePressRunsTheWorldAndTheNextDoesNot) {
    enterMatch();
    frame();
    const int32_t before = app->world->stageFrameCount();
    frame({key::P1Start});
    EXPECT_EQ(app->paused, 1);
    EXPECT_EQ(app->world->stageFrameCount(), before + 1);
    frame({key::P1Start});
    frame();
    EXPECT_EQ(app->world->stageFrameCount(), before + 1);

    // Resume: the confirming frame is still paused, the next one runs.
    frame({key::P1Start});
    EXPECT_EQ(app->paused, 0);
    EXPECT_EQ(app->world->stageFrameCount(), before + 1);
    frame();
    EXPECT_EQ(app->world->stageFrameCount(), before + 2);
}

TEST_F(SceneSteps, ThePauseMenuRestartsTheMatchOrQuitsToTheTitle) {
    enterMatch();
    for (int i = 0; i < 30; ++i) frame();
    frame({key::P1Start});
    frame();
    frame({key::P2Down});
    EXPECT_EQ(app->menuCursor, PauseItem::Restart);
    frame({key::P1Start});
    EXPECT_EQ(app->paused, 0);
    EXPECT_EQ(app->scene, Scenes::MatchTwoPlayers);
    EXPECT_EQ(app->world->stageFrameCount(), 0);  // the stage set up again

    frame();
    frame({key::P1Start});
    frame();
    frame({key::P1Up});  // wraps to quit
    EXPECT_EQ(app->menuCursor, PauseItem::Quit);
    frame({key::P1Start});
    EXPECT_EQ(app->scene, Scenes::Title);
    EXPECT_EQ(app->paused, 1);  // cleared when a game is next left for
    EXPECT_FALSE(anyTextureIn(0));
}

TEST_F(SceneSteps, TheDebugOverlayFlipsInEveryFrameItsKeyIsHeld) {
    for (int held : {1, 2, 3}) {
        const uint8_t before = app->showDebugBoxes;
        for (int f = 0; f < held; ++f) frame({key::P1Debug});
        frame();
        EXPECT_EQ(app->showDebugBoxes != before, held % 2 == 1) << held;
    }
}

TEST_F(SceneSteps, TheEndingTakesAFreshAFromFrame200OnOrEndsAt1800) {
    app->scene = Scenes::Ending;
    // A press held from before the ending does nothing, even past frame 200.
    for (int f = 0; f < 250; ++f) frame({key::P1A});
    EXPECT_EQ(app->scene, Scenes::Ending);
    frame();
    frame({key::P1A});
    EXPECT_EQ(app->scene, Scenes::Title);
    EXPECT_EQ(app->sceneFrames, 0);

    app->scene = Scenes::Ending;
    for (int f = 0; f < 1799; ++f) frame();
    EXPECT_EQ(app->scene, Scenes::Ending);
    frame();
    EXPECT_EQ(app->scene, Scenes::Title);
}
