#pragma once
// The game: GameWindow plus the scene machine's state, the key file at start
// and the bodies of the three per-frame operations.
#include <cstdint>

#include "shell/control_settings.h"
#include "shell/game_window.h"
#include "shell/int_array_file.h"
#include "world/camera.h"
#include "world/match_score.h"

class GameApp final : public GameWindow {
public:
    GameApp();
    ~GameApp() {}

    void update() override;
    void draw() override;
    void flushSounds() override;

    // Passes of a match frame's drawing (each only reads the world).
    void drawStageBack();
    void drawStageFront();
    void drawGauges();
    void drawSystemEffects();
    MatchPhase matchPhase() const;

    int32_t scene = 0;                 // Scene 0..15
    int32_t titleCursor = 0;           // 0 one player, 1 two players, 2 exit
    uint8_t titleChosen = 0;
    uint8_t onePlayerMode = 0;
    IntArrayFile keyFile;
    CameraOffset cameraOffset;         // the world's camera of this match frame
    uint8_t showDebugBoxes = 0;
    int32_t difficulty = 0;
    int32_t opponentsBeaten = 0;
    uint8_t opponentUsed[10] = {};     // by FighterKind
    uint8_t difficultyMenuOpen = 0;
    uint8_t difficultyChosen = 0;
    int32_t sceneFrames = 0;
    int32_t menuCursor = 0;
    int32_t rightSelectFrames = 0;
    uint8_t leftConfirmed = 0;
    uint8_t rightConfirmed = 0;
    uint8_t stageConfirmed = 0;
    uint8_t leftButtonLatch = 1;
    uint8_t leftDirectionLatch = 1;
    uint8_t rightButtonLatch = 1;
    uint8_t rightDirectionLatch = 1;
    uint8_t leftRoulette = 0;
    uint8_t rightRoulette = 0;
    uint8_t selectionDone = 0;
    int32_t selectionDoneFrames = 0;
    uint8_t paused = 0;
    uint8_t leftStartLatch = 0;
    uint8_t rightStartLatch = 0;
    int32_t musicSelector = 0;
    ControlSettings controlSettings = kDefaultControlSettings;

private:
    void applyKeyFile();
};
