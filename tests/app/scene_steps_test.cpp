// Single steps of the scene machine and its handlers: the title's player 2
// and its exit, the select screens' fighter cycle, roulette, cancels and
// stage choice, the one-player opponent table and stage music, the packs a
// bout loads, the end of a one-player bout, the continue screen, and the
// pause menu.
#include <algorithm>

#include "app_fixture.h"
#include "shell/game_random.h"
#include "shell/graphics_pack.h"
#include "shell/menu_input.h"

using namespace app_test;

namespace {

// The fixture puts the game straight into a given scene and gives helpers for fresh key presses,
// sound checks, replaying the random generator and checking which fighter textures are loaded.
class SceneSteps : public AppTest {
protected:
    // The title with its input live from the next update on and every latch
    // released.
    void atTitle(int32_t cursor) {
        app->scene = Scenes::Title;
        // Thirty scene frames already counted, so the next update takes input. The empty frame
        // releases any key held before.
        app->sceneFrames = 30;
        app->titleCursor = cursor;
        frame();
    }
    // A select screen as the title leaves it, with its input live and every
    // latch released.
    void atSelect(Scene select) {
        app->scene = select;
        app->sceneFrames = 30;
        // All selection latches are cleared so that every test starts with nothing picked, no
        // stage confirmed and no roulette running.
        app->selectionDone = app->stageConfirmed = 0;
        for (Side side : {kLeftSide, kRightSide}) app->confirmed[side] = app->roulette[side] = 0;
        frame();
    }
    // A press alone, then a frame with nothing held, so the next press is fresh.
    void press(const std::vector<uint8_t>& keys) {
        update(keys);
        pressSounds.clear();
        // Sounds are collected between the update and the flush, so only the ones this press
        // queued are kept.
        for (SoundId id : {Sound::MenuCursor, Sound::MenuConfirm})
            if (pending(id)) pressSounds.push_back(id);
        drawAndFlush();
        // An empty frame, so the next press in the test is seen as fresh.
        frame();
    }
    // The value the generator drew last between two of its states.
    static int lastDrawn(uint32_t before, uint32_t after) {
        // The current state is saved and put back at the end, so the replay leaves the game's
        // random sequence as it was.
        const uint32_t now = gameRandomState();
        setGameRandomState(before);
        int value = -1;
        // The generator is stepped from before until it reaches after, and its last value is kept.
        // The result is -1 if the two states are equal. The replay stops after 1000 steps.
        for (int n = 0; n < 1000 && gameRandomState() != after; ++n) value = gameRand();
        setGameRandomState(now);
        return value;
    }
    std::vector<SoundId> pressSounds;  // the menu sounds the last press queued
    // The fighter slots shifted by firstSlot are checked: 0 checks the left side, kRightSlotOffset
    // the right.
    bool anyTextureIn(int firstSlot) const {
        for (int slot : kFighterSlots)
            if (app->renderer->textures[slot + firstSlot] != platform::kNoTexture) return true;
        return false;
    }
};

}  // namespace

TEST_F(SceneSteps, PlayerTwoCannotChooseTheOnePlayerGameButCanChooseTheTwoPlayerGame) {
    atTitle(TitleItem::OnePlayer);
    // Player 2's A on the one-player item changes nothing.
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

TEST_F(SceneSteps, TheExitItemDestroysTheWindowWithoutTheConfirmSound) {
    // Choosing Exit resets the scene frames but keeps the title scene and queues no confirm sound.
    // Afterwards pumpMessages reports that the loop should stop.
    atTitle(TitleItem::Exit);
    update({key::P1A});
    EXPECT_FALSE(pending(Sound::MenuConfirm));
    EXPECT_EQ(app->titleChosen, 0);
    EXPECT_EQ(app->sceneFrames, 0);
    EXPECT_EQ(app->scene, Scenes::Title);
    EXPECT_FALSE(app->pumpMessages()) << "the loop goes on";
}

TEST_F(SceneSteps, TheDifficultyMenuTakesPlayerOneAndBGoesBackToTheTitleMenu) {
    atTitle(TitleItem::OnePlayer);
    frame({key::P1A});
    EXPECT_EQ(app->difficultyMenuOpen, 1);
    // An empty frame after each press, so the next press is fresh.
    frame();
    // Difficulties run from 0 to 2, so Up from 0 wraps to 2.
    frame({key::P1Up});  // wraps to the hardest
    EXPECT_EQ(app->difficulty, 2);
    frame({key::P1B});
    EXPECT_EQ(app->difficultyMenuOpen, 0);
    EXPECT_EQ(app->titleCursor, TitleItem::OnePlayer);
    frame();
    // The first A reopens the difficulty menu and the second confirms it.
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
    // Each case gives the difficulty, the number of opponents beaten, the kinds already used and
    // the CPU level expected.
    const Case cases[] = {
        {0, 0, 0, 0, 20}, {0, 2, Fighter::J, Fighter::D, 17}, {1, 1, Fighter::C, 0, 14}, {2, 2, Fighter::J, Fighter::C, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", bout " << c.beaten + 1);
        app->difficulty = c.difficulty;
        app->opponentsBeaten = c.beaten;
        for (uint8_t& used : app->opponentUsed) used = 0;
        // A kind of 0 writes false into entry 0, so it marks nothing as used.
        app->opponentUsed[c.usedA] = c.usedA != 0;
        app->opponentUsed[c.usedB] = c.usedB != 0;
        app->chooseOpponent();
        EXPECT_EQ(app->world->cpu.level, c.level);
        const FighterKind kind = app->world->fighterKind(kRightSide);
        EXPECT_TRUE(kind >= Fighter::J && kind <= Fighter::D);
        EXPECT_NE(kind, c.usedA);
        EXPECT_NE(kind, c.usedB);
        // The chosen kind is marked as used, so it is not drawn again later in the run.
        EXPECT_EQ(app->opponentUsed[kind], 1);
    }
}

TEST_F(SceneSteps, StageZeroPlays402AndStageOne408) {
    bool seen[2] = {false, false};
    // Up to 40 draws are tried, stopping once both stages have come up.
    for (int i = 0; i < 40 && !(seen[0] && seen[1]); ++i) {
        for (uint8_t& used : app->opponentUsed) used = 0;
        app->opponentsBeaten = 0;
        app->chooseOpponent();
        const StageType stage = app->world->stageType();
        ASSERT_TRUE(stage == 0 || stage == 1);
        seen[stage] = true;
        // The music slot is cleared first, so the pending check sees only the music this call
        // queued.
        app->world->soundQueue[kMusicSoundSlot].pending = 0;
        app->startStageMusic();
        EXPECT_TRUE(pending(stage == 0 ? Sound::MusicStage0 : Sound::MusicStage1, true)) << stage;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(SceneSteps, ABoutLoadsTheLeftFightersOwnPacksAndDrawsItFromThem) {
    struct Case {
        Scene load;
        FighterKind left;
    };
    // System packs are loaded once, before both cases.
    app->renderer->loadSystemPacks();
    for (const Case& c : {Case{Scenes::LoadBoutOnePlayer, Fighter::J}, Case{Scenes::LoadBoutTwoPlayers, Fighter::D}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.load << ", left kind " << c.left);
        app->world->setFighterKind(kLeftSide, c.left);
        app->world->setFighterKind(kRightSide, Fighter::C);
        app->world->setStageType(0);
        app->opponentsBeaten = 0;
        app->scene = c.load;
        // A single frame of the load scene must leave it, and the bout's first frame is recorded
        // by then.
        frame();
        ASSERT_NE(app->scene, c.load);
        std::vector<platform::TextureId> leftSheets;
        for (int i = 0; i < kFighterSlotsPerSide; ++i) {
            const char* path = kFighterPacks[c.left - Fighter::J][kLeftSide][i];
            SCOPED_TRACE(path);
            std::vector<uint8_t> bytes;
            ASSERT_EQ(readFileInBlocks(path, bytes, {}, {}), FileRead::Done);
            // Each pack file is read, unshifted in place and decoded. Its size and pixels must
            // match the texture in the matching left fighter slot.
            unshiftPackBytes(bytes.data(), bytes.data(), bytes.size());
            platform::Image pack;
            ASSERT_TRUE(platform::decodeImage(bytes.data(), bytes.size(), pack));
            const platform::TextureId id = app->renderer->textures[kFighterSlots[i]];
            const platform::GfxDevice::TextureData* texture = app->device->device()->texture(id);
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width, pack.width);
            EXPECT_EQ(texture->height, pack.height);
            EXPECT_TRUE(texture->rgba == pack.rgba);
            leftSheets.push_back(id);
        }
        // The bout's first frame draws the left fighter from its sheets.
        EXPECT_TRUE(std::any_of(quads().begin(), quads().end(), [&](const platform::RecordedQuad& q) {
            return std::find(leftSheets.begin(), leftSheets.end(), q.state.texture) != leftSheets.end();
        }));
        // Everything is released so the next case loads its packs from empty.
        app->renderer->releaseFighterPacksLeft(c.left);
        app->renderer->releaseFighterPacksRight(Fighter::C);
        app->renderer->releaseStagePacks();
    }
}

TEST_F(SceneSteps, TheEndOfAOnePlayerBoutLeadsToTheNextBoutTheEndingOrTheContinueScreen) {
    struct Case {
        ActionState leftState;
        int32_t beatenBefore;
        Scene next;
        bool leftPacksKept;
    };
    // A win with none beaten leads to the next opponent. A win with two beaten is the third, which
    // leads to the ending and releases the left packs. A loss leads to the continue screen.
    const Case cases[] = {
        {Action::MatchWinnerPose, 0, Scenes::ChooseOpponent, true},
        {Action::MatchWinnerPose, 2, Scenes::Ending, false},
        {Action::LoserPose, 1, Scenes::Continue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left state " << c.leftState << ", beaten " << c.beatenBefore);
        enterMatch(Scenes::MatchOnePlayer);
        app->opponentsBeaten = c.beatenBefore;
        // Setting the phase to match over, with the left fighter's pose, is enough for one frame
        // to run the end of the bout.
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
            // Each win counts one more opponent beaten, resets the match phase to the set intro
            // and releases the opponent's packs.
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
    // An empty frame first, so the A that follows is a fresh press.
    frame();
    frame({key::P1A});
    EXPECT_EQ(app->scene, Scenes::MatchOnePlayer);
    EXPECT_NE(app->world->matchPhase(), MatchPhases::MatchOver);

    app->world->setMatchPhase(MatchPhases::MatchOver);
    frame();
    ASSERT_EQ(app->scene, Scenes::Continue);
    frame({key::P1Down});
    EXPECT_EQ(app->menuCursor, ContinueItem::GiveUp);
    // A and B in the same frame: B cancels, and the screen stays.
    frame({key::P1A, key::P1B});  // cancelled in the same frame
    EXPECT_EQ(app->scene, Scenes::Continue);
    frame();
    frame({key::P1A});
    EXPECT_EQ(app->scene, Scenes::Title);
    // Giving up releases the left fighter's packs as well.
    EXPECT_FALSE(anyTextureIn(0));
}

TEST_F(SceneSteps, TheFrameOfThePausePressRunsTheWorldAndTheNextDoesNot) {
    enterMatch();
    frame();
    const int32_t before = app->world->stageFrameCount();
    frame({key::P1Start});
    EXPECT_EQ(app->paused, 1);
    // The frame with the Start press still runs the world one step.
    EXPECT_EQ(app->world->stageFrameCount(), before + 1);
    // Start is still held from the frame before, so this is not a fresh press and the game stays
    // paused.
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
    // The pause menu takes player 2's keys as well.
    frame({key::P2Down});
    EXPECT_EQ(app->menuCursor, PauseItem::Restart);
    frame({key::P1Start});
    EXPECT_EQ(app->paused, 0);
    EXPECT_EQ(app->scene, Scenes::MatchTwoPlayers);
    // Restart keeps the two-player match scene and unpauses, and the stage frame count begins
    // again at 0.
    EXPECT_EQ(app->world->stageFrameCount(), 0);  // the stage set up again

    frame();
    frame({key::P1Start});
    frame();
    // Up from the first item wraps to the last.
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
        // The flag flips in every frame the key is held, so an odd number of held frames leaves it
        // changed.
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

    // The scene frames are 0 from the exit just checked, so this ending counts from its start.
    app->scene = Scenes::Ending;
    for (int f = 0; f < 1799; ++f) frame();
    EXPECT_EQ(app->scene, Scenes::Ending);
    // Frame 1800 leaves the ending without any key.
    frame();
    EXPECT_EQ(app->scene, Scenes::Title);
}

TEST_F(SceneSteps, LeftAndRightCycleThroughJCAndDBothWays) {
    struct Case {
        Scene select;
        Side side;
        uint8_t key;
        FighterKind kind;  // after the press
    };
    // The title leaves the left side on J and the right side on D.
    const Case cases[] = {
        {Scenes::SelectOnePlayer, kLeftSide, key::P1Left, Fighter::D},
        {Scenes::SelectOnePlayer, kLeftSide, key::P1Left, Fighter::C},
        {Scenes::SelectOnePlayer, kLeftSide, key::P1Left, Fighter::J},
        {Scenes::SelectOnePlayer, kLeftSide, key::P1Right, Fighter::C},
        {Scenes::SelectOnePlayer, kLeftSide, key::P1Right, Fighter::D},
        {Scenes::SelectOnePlayer, kLeftSide, key::P1Right, Fighter::J},
        {Scenes::SelectTwoPlayers, kRightSide, key::P2Right, Fighter::J},
        {Scenes::SelectTwoPlayers, kRightSide, key::P2Left, Fighter::D},
        {Scenes::SelectTwoPlayers, kRightSide, key::P2Left, Fighter::C},
    };
    // These are the kinds the title leaves, and the cases below start from them.
    app->world->setFighterKind(kLeftSide, Fighter::J);
    app->world->setFighterKind(kRightSide, Fighter::D);
    Scene at = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.select << ", side " << c.side << ", to kind " << c.kind);
        // The select screen is only re-entered when the case's scene changes, so each kind carries
        // over to the next case.
        if (c.select != at) atSelect(at = c.select);
        // 50 is set first, so the check below shows the press reset the count: reset to 0 by the
        // press, then 1 after the empty frame.
        app->selectFrames(c.side) = 50;
        press({c.key});
        EXPECT_EQ(app->world->fighterKind(c.side), c.kind);
        EXPECT_EQ(app->selectFrames(c.side), 1) << "reset by the press, counted since";
        EXPECT_EQ(pressSounds, std::vector<SoundId>{Sound::MenuCursor});
    }
    EXPECT_EQ(app->world->fighterKind(kLeftSide), Fighter::J) << "player 2 moves only the right side";
}

TEST_F(SceneSteps, TheRouletteDrawsAFighterEveryEighthFrameAndAStopsItOnTheOneShown) {
    atSelect(Scenes::SelectOnePlayer);
    // C starts the left side's roulette.
    press({key::P1C});
    ASSERT_EQ(app->roulette[kLeftSide], 1);
    int draws = 0;
    for (int f = 0; f < 48; ++f) {
        const FighterKind before = app->world->fighterKind(kLeftSide);
        // While the roulette runs, menuCursor serves as its timer: it goes back to 0 on each draw
        // frame and rises by one otherwise.
        const int32_t timer = app->menuCursor;
        const uint32_t seed = gameRandomState();
        update();
        // A draw happens when the scene frame count is a multiple of 8; 48 frames give 6 draws.
        const bool drawFrame = app->sceneFrames % 8 == 0;
        SCOPED_TRACE(testing::Message() << "frame " << app->sceneFrames);
        EXPECT_EQ(pending(Sound::MenuCursor), drawFrame);
        EXPECT_EQ(app->menuCursor, drawFrame ? 0 : timer + 1);
        if (drawFrame) {
            ++draws;
            // The frame's last value, after the streaks' of every tenth frame.
            EXPECT_EQ(app->world->fighterKind(kLeftSide), lastDrawn(seed, gameRandomState()) % 3 + 1);
        } else {
            EXPECT_EQ(app->world->fighterKind(kLeftSide), before);
        }
        drawAndFlush();
    }
    EXPECT_EQ(draws, 6);

    update({key::P1A});
    const FighterKind shown = app->world->fighterKind(kLeftSide);
    EXPECT_EQ(app->confirmed[kLeftSide], 1);
    EXPECT_EQ(app->roulette[kLeftSide], 0);
    // Confirming queues the name call for the fighter on screen, and the 16 frames after it leave
    // that pick unchanged.
    EXPECT_TRUE(pending(fighterNameCall(shown)));
    drawAndFlush();
    for (int f = 0; f < 16; ++f) frame();
    EXPECT_EQ(app->world->fighterKind(kLeftSide), shown);
}

TEST_F(SceneSteps, BStopsARouletteThenGoesBackToTheTitleAndOnTwoPlayersFirstTakesBackAPick) {
    struct Step {
        std::vector<uint8_t> keys;
        Scene scene;  // after the press
        uint8_t leftConfirmed, rightConfirmed, rightRoulette;
    };
    struct Case {
        Scene select;
        std::vector<Step> steps;
    };
    // In the two-player case, P1 confirms while P2 starts a roulette. P1's B takes back P1's pick,
    // P2's B stops P2's roulette, and with no left pick left, P1's B leaves for the title.
    const Case cases[] = {
        {Scenes::SelectOnePlayer,
         {{{key::P1C}, Scenes::SelectOnePlayer, 0, 0, 0},
          {{key::P1B}, Scenes::SelectOnePlayer, 0, 0, 0},
          {{key::P1B}, Scenes::Title, 0, 0, 0}}},
        // A one-player pick cannot be taken back.
        {Scenes::SelectOnePlayer,
         {{{key::P1A}, Scenes::SelectOnePlayer, 1, 0, 0}, {{key::P1B}, Scenes::SelectOnePlayer, 1, 0, 0}}},
        {Scenes::SelectTwoPlayers,
         {{{key::P1A, key::P2C}, Scenes::SelectTwoPlayers, 1, 0, 1},
          {{key::P1B}, Scenes::SelectTwoPlayers, 0, 0, 1},
          {{key::P2B}, Scenes::SelectTwoPlayers, 0, 0, 0},
          {{key::P2A}, Scenes::SelectTwoPlayers, 0, 1, 0},
          {{key::P1B}, Scenes::Title, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        atSelect(c.select);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE(testing::Message() << "scene " << c.select << ", step " << i);
            // Before each B pressed alone, the stage is marked confirmed, so the test can check
            // that leaving for the title, or taking back the left pick, clears it.
            if (s.keys.size() == 1 && (s.keys[0] == key::P1B || s.keys[0] == key::P2B)) app->stageConfirmed = 1;
            update(s.keys);
            EXPECT_EQ(app->scene, s.scene);
            EXPECT_EQ(app->confirmed[kLeftSide], s.leftConfirmed);
            EXPECT_EQ(app->confirmed[kRightSide], s.rightConfirmed);
            EXPECT_EQ(app->roulette[kRightSide], s.rightRoulette);
            if (s.scene == Scenes::Title) {
                EXPECT_EQ(app->sceneFrames, 0);
                EXPECT_EQ(app->stageConfirmed, 0);
            }
            if (i > 0 && s.leftConfirmed < c.steps[i - 1].leftConfirmed) {
                EXPECT_EQ(app->stageConfirmed, 0);
            }
            drawAndFlush();
            frame();
        }
    }
}

TEST_F(SceneSteps, TheStageCursorWrapsOverRandomWhichBecomesStage0Or1OnLeaving) {
    atSelect(Scenes::SelectTwoPlayers);
    app->world->setStageType(0);
    // Both players confirm, which opens the stage cursor.
    press({key::P1A, key::P2A});
    press({key::P1Up});
    EXPECT_EQ(app->world->stageType(), 2) << "up from stage 0 wraps to random";
    EXPECT_EQ(pressSounds, std::vector<SoundId>{Sound::MenuCursor});
    press({key::P2Down});
    EXPECT_EQ(app->world->stageType(), 0);
    press({key::P2Up});
    // The screen is left 40 frames after the stage is confirmed; in a frame
    // that adds no streak the random stage is the frame's first value.
    if ((app->sceneFrames + 1) % 10 == 0) frame();
    press({key::P1A});
    EXPECT_EQ(pressSounds, std::vector<SoundId>{Sound::MenuConfirm});
    EXPECT_EQ(app->stageConfirmed, 1);
    press({key::P1Down});
    // Once the stage is confirmed, the cursor no longer moves it.
    EXPECT_EQ(app->world->stageType(), 2) << "a confirmed stage stays";

    uint32_t seed = 0;
    for (int f = 0; f < 60 && app->scene == Scenes::SelectTwoPlayers; ++f) {
        // The state is saved before each frame, so after the loop it holds the state from just
        // before the leaving frame.
        seed = gameRandomState();
        frame();
    }
    ASSERT_EQ(app->scene, Scenes::VersusTwoPlayers);
    setGameRandomState(seed);
    // Replaying the first value of that frame gives the stage that random turned into.
    const StageType stage = gameRand() % 2;
    EXPECT_EQ(app->world->stageType(), stage);
    EXPECT_EQ(app->musicSelector, stage == 0 ? 0 : 5);
}
