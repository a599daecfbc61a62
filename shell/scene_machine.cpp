// GameApp::update: the scene machine. Each frame runs the step of the
// current scene once; the steps load and release the packs and sound sets,
// hand the chosen fighters, stage and CPU strength to the world, run the
// match frame and react to the end of a match.
#include "screens/scene_objects.h"
#include "shell/game_app.h"
#include "shell/game_random.h"
#include "shell/input_manager.h"
#include "shell/menu_input.h"
#include "shell/renderer.h"
#include "sound/sound_system.h"
#include "world/match_world.h"

namespace {

constexpr int32_t kLogoFrames = 240;
constexpr int32_t kMenuInputFirstFrame = 30;    // title and select screens wait this long for input
constexpr int32_t kSelectHandOverFrames = 40;   // from the last confirmation to the next screen
constexpr int32_t kPreMatchCallFrame = 20;
constexpr int32_t kPreMatchFrames = 160;
constexpr int32_t kVersusFrames = 150;
constexpr int32_t kEndingFrames = 1800;
constexpr int32_t kBoutsToWin = 3;
constexpr int32_t kDebugOverlayButton = 8;
constexpr int32_t kRandomStage = 2;

}  // namespace

void GameApp::update() {
    for (Side side : {kLeftSide, kRightSide})
        if (!input->record(side)->buttons[PadD]) startLatch[side] = 0;
    // Flips in every frame the key is held, so it ends in either state.
    if (input->record(kLeftSide)->buttons[kDebugOverlayButton]) showDebugBoxes = !showDebugBoxes;
    stepScene();
}

void GameApp::stepScene() {
    switch (scene) {
    case Scenes::StartUp:
        scene = Scenes::LoadSystem;
        break;
    case Scenes::Logo:
        if (++sceneFrames == kLogoFrames) {
            scene = Scenes::Title;
            sceneFrames = 0;
        }
        break;
    case Scenes::LoadSystem:
        // The system packs are loaded before the logo is shown.
        renderer->loadSystemPacks();
        sound->loadCommonSounds();
        scene = Scenes::Logo;
        sceneFrames = 0;
        break;
    case Scenes::Title: stepTitle(); break;
    case Scenes::SelectOnePlayer: stepFighterSelect(); break;
    case Scenes::ChooseOpponent:
        chooseOpponent();
        world->initCommands();
        world->prepareStage(world->stageType());
        scene = Scenes::PreMatch;
        sceneFrames = 0;
        break;
    case Scenes::PreMatch: stepPreMatch(); break;
    case Scenes::VersusOnePlayer: stepVersus(Scenes::LoadBoutOnePlayer); break;
    case Scenes::LoadBoutOnePlayer: loadBoutOnePlayer(); break;
    case Scenes::MatchOnePlayer:
        runMatchFrame();
        checkMatchEndOnePlayer();
        break;
    case Scenes::Continue: stepContinue(); break;
    case Scenes::Ending: stepEnding(); break;
    case Scenes::SelectTwoPlayers: stepVersusSelect(); break;
    case Scenes::VersusTwoPlayers: stepVersus(Scenes::LoadBoutTwoPlayers); break;
    case Scenes::LoadBoutTwoPlayers: loadBoutTwoPlayers(); break;
    case Scenes::MatchTwoPlayers:
        runMatchFrame();
        checkMatchEndTwoPlayers();
        break;
    default:
        break;  // an unknown scene does nothing
    }
}

// ---- the two recurring sequences ----

// Teardown of a game: music, fighter sound sets, world and bout packs.
void GameApp::returnToTitle() {
    stopMusic();
    const FighterKind left = world->fighterKind(kLeftSide);
    const FighterKind right = world->fighterKind(kRightSide);
    sound->unloadFighterSounds(left);
    if (right != left) sound->unloadFighterSounds(right);
    scene = Scenes::Title;
    sceneFrames = 0;
    world->setMatchPhase(MatchPhases::SetIntro);
    world->resetAll();
    renderer->releaseFighterPacksLeft(left);
    renderer->releaseFighterPacksRight(right);
    renderer->releaseStagePacks();
}

void GameApp::leaveTitleForGame(bool onePlayer) {
    onePlayerMode = onePlayer ? 1 : 0;
    scene = onePlayer ? Scenes::SelectOnePlayer : Scenes::SelectTwoPlayers;
    stopMusic();
    sceneFrames = rightSelectFrames = menuCursor = 0;
    roulette[kRightSide] = roulette[kLeftSide] = 0;
    if (onePlayer) {
        opponentsBeaten = 0;
        for (uint8_t& used : opponentUsed) used = 0;
    }
    startLatch[kRightSide] = startLatch[kLeftSide] = 0;
    paused = titleChosen = stageConfirmed = selectionDone = 0;
    confirmed[kRightSide] = confirmed[kLeftSide] = 0;
    for (Side side : {kLeftSide, kRightSide}) buttonLatch[side] = directionLatch[side] = 1;
}

// Restart, continue and rematch: the same fighters on the same stage.
void GameApp::restartMatch() {
    world->resetMatch();
    world->setupStage(world->stageType());
}

// ---- the screens' steps ----

void GameApp::stepTitle() {
    ++sceneFrames;
    if (sceneFrames == 1) world->requestMusic(Sound::MusicTitle);
    if (sceneFrames >= kMenuInputFirstFrame) handleTitleInput();
    if (!titleChosen) {
        difficultyChosen = 0;
        difficultyMenuOpen = 0;
        return;
    }
    // The select screens start from these fighters.
    world->setFighterKind(kLeftSide, Fighter::J);
    world->setFighterKind(kRightSide, Fighter::D);
    switch (titleCursor) {
    case TitleItem::OnePlayer:
        difficultyMenuOpen = 1;
        if (difficultyChosen) leaveTitleForGame(true);
        break;
    case TitleItem::TwoPlayers:
        leaveTitleForGame(false);
        break;
    case TitleItem::Exit:
        window->destroy();
        startLatch[kRightSide] = startLatch[kLeftSide] = 0;
        paused = titleChosen = 0;
        sceneFrames = 0;
        break;
    default:
        break;
    }
}

void GameApp::stepFighterSelect() {
    ++sceneFrames;
    if (selectionDone) ++selectionDoneFrames;
    if (sceneFrames == kMenuInputFirstFrame) {
        world->requestSound(Sound::SelectFighter);
        world->requestMusic(Sound::MusicSelect);
    }
    if (sceneFrames >= kMenuInputFirstFrame) handleFighterSelectInput();
    if (!selectionDone || selectionDoneFrames < kSelectHandOverFrames) return;
    confirmed[kRightSide] = confirmed[kLeftSide] = 0;
    buttonLatch[kRightSide] = buttonLatch[kLeftSide] = 0;
    scene = Scenes::ChooseOpponent;
    rightSelectFrames = menuCursor = sceneFrames = 0;
    selectionDone = 0;
    selectionDoneFrames = 0;
}

void GameApp::stepPreMatch() {
    tickSceneObjects(world->sceneObjects, kPreMatchStreaks.addsAt(sceneFrames), kPreMatchStreaks);
    ++sceneFrames;
    if (sceneFrames == kPreMatchCallFrame) world->requestSound(Sound::NextFight);
    if (sceneFrames == kPreMatchFrames) {
        sceneFrames = 0;
        scene = Scenes::VersusOnePlayer;
    }
}

// Both versus screens: the stage music takes over when they end.
void GameApp::stepVersus(Scene next) {
    tickVersusScreen();
    if (sceneFrames != kVersusFrames) return;
    scene = next;
    rightSelectFrames = menuCursor = sceneFrames = 0;
    stopMusic();
    startStageMusic();
}

// The left fighter's assets stay for the whole one-player game.
void GameApp::loadBoutOnePlayer() {
    const bool firstBout = opponentsBeaten == 0;
    const FighterKind left = world->fighterKind(kLeftSide);
    const FighterKind right = world->fighterKind(kRightSide);
    if (firstBout) renderer->loadFighterPacksLeft(left);
    renderer->loadFighterPacksRight(right);
    if (firstBout) sound->loadFighterSounds(left);
    if (right != left) sound->loadFighterSounds(right);
    renderer->loadStagePacks(world->stageType());
    scene = Scenes::MatchOnePlayer;
}

void GameApp::loadBoutTwoPlayers() {
    const FighterKind left = world->fighterKind(kLeftSide);
    const FighterKind right = world->fighterKind(kRightSide);
    renderer->loadFighterPacksLeft(left);
    renderer->loadFighterPacksRight(right);
    renderer->loadStagePacks(world->stageType());
    sound->loadFighterSounds(left);
    if (right != left) sound->loadFighterSounds(right);
    scene = Scenes::MatchTwoPlayers;
}

void GameApp::stepContinue() {
    handleContinueInput();
    if (!confirmed[kLeftSide]) return;
    if (menuCursor == ContinueItem::Continue) {
        // The same opponent, stage and CPU strength; the stage music plays on.
        scene = Scenes::MatchOnePlayer;
        restartMatch();
    } else {
        returnToTitle();
    }
    confirmed[kRightSide] = confirmed[kLeftSide] = 0;
    buttonLatch[kRightSide] = buttonLatch[kLeftSide] = 0;
    rightSelectFrames = menuCursor = sceneFrames = 0;
}

// No music plays in the ending.
void GameApp::stepEnding() {
    ++sceneFrames;
    handleEndingInput();
    if (sceneFrames != kEndingFrames && !stageConfirmed) return;
    stageConfirmed = selectionDone = 0;
    confirmed[kRightSide] = confirmed[kLeftSide] = 0;
    for (Side side : {kLeftSide, kRightSide}) buttonLatch[side] = directionLatch[side] = 1;
    sceneFrames = 0;
    scene = Scenes::Title;
}

void GameApp::stepVersusSelect() {
    ++sceneFrames;
    if (selectionDone) ++selectionDoneFrames;
    if (sceneFrames == kMenuInputFirstFrame) {
        world->requestSound(Sound::SelectFighter);
        world->requestMusic(Sound::MusicSelect);
    }
    if (sceneFrames >= kMenuInputFirstFrame) handleVersusSelectInput();
    if (!selectionDone || selectionDoneFrames < kSelectHandOverFrames) return;
    if (world->stageType() == kRandomStage) {
        const int r = gameRand();
        world->setStageType(r % 2);
    }
    stageConfirmed = 0;
    confirmed[kRightSide] = confirmed[kLeftSide] = 0;
    buttonLatch[kRightSide] = buttonLatch[kLeftSide] = 0;
    world->initCommands();
    world->prepareStage(world->stageType());
    scene = Scenes::VersusTwoPlayers;
    rightSelectFrames = menuCursor = sceneFrames = 0;
    musicSelector = stageMusicSelector(world->stageType());
    selectionDone = 0;
    selectionDoneFrames = 0;
    world->clearSceneObjects();
}

// ---- the match ----

// The frame of a pause press still runs the world; from the next frame on
// neither the camera, the stage nor the world advances.
void GameApp::runMatchFrame() {
    if (!paused) {
        if (input->record(kLeftSide)->buttons[PadD] && !startLatch[kLeftSide]) {
            startLatch[kLeftSide] = 1;
            paused = 1;
            menuCursor = 0;
            confirmed[kLeftSide] = 0;
            directionLatch[kLeftSide] = 1;
        }
        if (input->record(kRightSide)->buttons[PadD] && !startLatch[kRightSide]) {
            startLatch[kRightSide] = 1;
            paused = 1;
            confirmed[kLeftSide] = 0;
            menuCursor = 0;
            directionLatch[kRightSide] = 1;
        }
        cameraOffset = world->updateCameraOffset();
        world->updateStage();
        world->update(onePlayerMode != 0);
        world->updateMatchFlow();
    }
    if (!paused) return;
    handlePauseInput();
    if (!confirmed[kLeftSide]) return;
    switch (menuCursor) {
    case PauseItem::Resume:
        paused = 0;
        break;
    case PauseItem::Restart:
        restartMatch();
        paused = 0;
        break;
    case PauseItem::Quit:
        confirmed[kLeftSide] = 0;
        menuCursor = 0;
        returnToTitle();
        break;
    default:
        break;
    }
}

void GameApp::checkMatchEndOnePlayer() {
    if (world->matchPhase() != MatchPhases::MatchOver) return;
    if (world->playerActionState(kLeftSide) != Action::MatchWinnerPose) {
        // Lost: the continue menu starts on its continue item.
        scene = Scenes::Continue;
        confirmed[kLeftSide] = 0;
        buttonLatch[kLeftSide] = 1;
        sceneFrames = 0;
        menuCursor = ContinueItem::Continue;
        return;
    }
    const FighterKind left = world->fighterKind(kLeftSide);
    const FighterKind right = world->fighterKind(kRightSide);
    ++opponentsBeaten;
    scene = Scenes::ChooseOpponent;
    if (opponentsBeaten == kBoutsToWin) {
        stopMusic();
        sound->unloadFighterSounds(left);
        renderer->releaseFighterPacksLeft(left);
        scene = Scenes::Ending;
        stageConfirmed = 0;
        buttonLatch[kLeftSide] = 1;
        sceneFrames = 0;
    }
    // The stage music goes on into the next pre-match and versus screens.
    if (right != left) sound->unloadFighterSounds(right);
    world->setMatchPhase(MatchPhases::SetIntro);
    world->resetAll();
    renderer->releaseFighterPacksRight(right);
    renderer->releaseStagePacks();
}

// A rematch needs C held in the very frame the match is over.
void GameApp::checkMatchEndTwoPlayers() {
    if (world->matchPhase() != MatchPhases::MatchOver) return;
    if (input->record(kLeftSide)->buttons[PadC] || input->record(kRightSide)->buttons[PadC])
        restartMatch();
    else
        returnToTitle();
}
