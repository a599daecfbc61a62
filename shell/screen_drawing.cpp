// The screens other than the match: each scene hands its counters, cursors
// and the world's fighters, stage and streaks to its composition. Start-up,
// the loading of the system packs, the opponent choice and unknown scenes
// draw nothing.
#include <span>

#include "screens/menu_screens.h"
#include "shell/game_app.h"
#include "world/match_world.h"

// Each frame builds a fresh view from the current counters and world state, so a composer keeps
// nothing between frames.
void GameApp::drawScreen() {
    // The span only views the world's scene objects; it stays valid while that container is left
    // unchanged during the compose call.
    const std::span<const SceneObject> streaks(world->sceneObjects);
    switch (scene) {
    case Scenes::Logo: composeLogoScreen(*renderer, LogoView{sceneFrames}); break;
    case Scenes::Title:
        composeTitleScreen(*renderer, TitleView{titleCursor, difficultyMenuOpen != 0, difficulty});
        break;
    case Scenes::SelectOnePlayer:
    case Scenes::SelectTwoPlayers:
        // Both select scenes share one composer. Its timers are menuCursor and rightSelectFrames,
        // which the select handlers bump every input frame.
        composeSelectScreen(*renderer,
                            SelectView{.twoPlayers = scene == Scenes::SelectTwoPlayers,
                                       .counter = sceneFrames,
                                       .leftTimer = menuCursor,
                                       .rightTimer = rightSelectFrames,
                                       .leftConfirmed = confirmed[kLeftSide] != 0,
                                       .rightConfirmed = confirmed[kRightSide] != 0,
                                       .stageConfirmed = stageConfirmed != 0,
                                       .leftKind = world->fighterKind(kLeftSide),
                                       .rightKind = world->fighterKind(kRightSide),
                                       .stage = world->stageType(),
                                       .sceneObjects = streaks});
        break;
    case Scenes::PreMatch:
        // opponentsBeaten lets the pre-match screen show how far the one-player run has gone.
        composePreMatchScreen(*renderer, PreMatchView{sceneFrames, world->stageType(), opponentsBeaten, streaks});
        break;
    case Scenes::VersusOnePlayer:
    case Scenes::VersusTwoPlayers:
        // Both versus scenes get the counters tickVersusScreen advances each frame.
        composeVersusScreen(*renderer, VersusView{sceneFrames, menuCursor, rightSelectFrames,
                                                  world->fighterKind(kLeftSide), world->fighterKind(kRightSide),
                                                  streaks});
        break;
    case Scenes::LoadBoutOnePlayer:
    case Scenes::LoadBoutTwoPlayers: composeLoadingScreen(*renderer); break;
    // menuCursor here is the continue choice that handleContinueInput copies in.
    case Scenes::Continue: composeContinueScreen(*renderer, ContinueView{menuCursor}); break;
    // The ending's counter runs to 1800 frames unless a confirm ends it sooner.
    case Scenes::Ending: composeEndingScreen(*renderer, EndingView{sceneFrames}); break;
    default: break;
    }
}
