#pragma once
// Each menu screen's picture as a fixed sequence of Renderer sprites, drawn
// from a small view of plain values that the frame draw fills from the
// application and the world; later calls are drawn over earlier ones. The
// screens write nothing back; some draw from the shared random generator.
#include <cstdint>
#include <span>

#include "effects/field_object.h"
#include "world/player_record.h"

class Renderer;

struct LogoView {
    int32_t counter;  // frames on the screen, 0 on its first drawn frame
};

struct TitleView {
    int32_t cursor;            // 0 one player, 1 two players, 2 exit
    bool difficultyMenuShown;  // the sub-menu is open on the one-player item
    int32_t difficulty;        // 0..2
};

struct PauseView {
    bool paused;
    int32_t cursor;  // 0 resume, 1 restart, 2 quit
};

struct SelectView {
    bool twoPlayers;         // the two-player form also picks the stage
    int32_t counter;         // frames on the screen
    int32_t leftTimer;       // frames since each side last changed fighter
    int32_t rightTimer;
    bool leftConfirmed, rightConfirmed, stageConfirmed;
    FighterKind leftKind, rightKind;
    int32_t stage;           // the stage cursor: 0, 1, or 2 for a random stage
    std::span<const SceneObject> sceneObjects;
};

struct PreMatchView {
    int32_t counter;
    int32_t stage;            // the coming bout's stage
    int32_t opponentsBeaten;  // picks the bout panel
    std::span<const SceneObject> sceneObjects;
};

struct VersusView {
    int32_t counter;
    int32_t leftTimer, rightTimer;
    FighterKind leftKind, rightKind;
    std::span<const SceneObject> sceneObjects;
};

struct ContinueView {
    int32_t cursor;  // 1 continue, 2 give up
};

struct EndingView {
    int32_t counter;
};

void composeLogoScreen(Renderer& renderer, const LogoView& view);
void composeTitleScreen(Renderer& renderer, const TitleView& view);
// Over the frozen match picture, while the match is paused.
void composePauseScreen(Renderer& renderer, const PauseView& view);
void composeSelectScreen(Renderer& renderer, const SelectView& view);
void composePreMatchScreen(Renderer& renderer, const PreMatchView& view);
void composeVersusScreen(Renderer& renderer, const VersusView& view);
void composeLoadingScreen(Renderer& renderer);
void composeContinueScreen(Renderer& renderer, const ContinueView& view);
void composeEndingScreen(Renderer& renderer, const EndingView& view);
