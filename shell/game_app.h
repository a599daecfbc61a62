#pragma once
// The game: GameWindow plus the scene machine's state, the key file at start
// and the bodies of the three per-frame operations.
#include <cstdint>

#include "shell/control_settings.h"
#include "shell/game_window.h"
#include "shell/int_array_file.h"
#include "shell/scene.h"
#include "world/camera.h"
#include "world/match_score.h"
#include "world/player_record.h"

class GameApp final : public GameWindow {
public:
    GameApp();
    ~GameApp() {}

    void update() override;
    void draw() override;
    void flushSounds() override;

    // ---- screen handlers, run by the scene machine ----
    void handleTitleInput();
    void handleFighterSelectInput();
    void handleVersusSelectInput();
    void handlePauseInput();
    void handleContinueInput();
    void handleEndingInput();
    // The one-player bout's opponent, CPU strength, stage and stage music.
    void chooseOpponent();
    void tickVersusScreen();
    void startStageMusic();
    // Stops the music last requested, whether or not it has been played yet.
    void stopMusic();

    // Passes of a match frame's drawing (each only reads the world).
    void drawStageBack();
    void drawStageFront();
    void drawGauges();
    void drawSystemEffects();
    MatchPhase matchPhase() const;
#include "effects/effect_pass_methods.inc"  // effect layers around fighters, disc, ground, top

    // ---- the fighter dispatch by FighterKind (J, C, D) and side ----
    void drawFighterBody(Side side);
    void drawFighterAfterimages(Side side, FighterKind kind);
#include "shell/pending_drawing_hooks.inc"  // drawings other subsystems have not delivered yet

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
    int32_t menuCursor = 0;            // pause and continue menus; the left side's select timer
    int32_t rightSelectFrames = 0;     // the right side's select timer
    // Per side (indexed by Side), so one screen routine serves both players.
    // The left side's confirmation also confirms the pause and continue menus.
    uint8_t confirmed[kSideCount] = {0, 0};
    uint8_t stageConfirmed = 0;
    uint8_t buttonLatch[kSideCount] = {1, 1};     // confirm and cancel must be released first
    uint8_t directionLatch[kSideCount] = {1, 1};  // the same for the direction keys
    uint8_t roulette[kSideCount] = {0, 0};        // the random fighter roulette runs
    uint8_t selectionDone = 0;
    int32_t selectionDoneFrames = 0;
    uint8_t paused = 0;
    uint8_t startLatch[kSideCount] = {0, 0};      // start not released since it last acted
    int32_t musicSelector = 0;
    ControlSettings controlSettings = kDefaultControlSettings;

    // The frames since a side's fighter last changed on the select and versus
    // screens: the left side's timer is the menu cursor.
    int32_t& selectFrames(Side side) { return side == kLeftSide ? menuCursor : rightSelectFrames; }

private:
    void applyKeyFile();

    // ---- the scene machine's steps and sequences ----
    void stepScene();
    void stepTitle();
    void stepFighterSelect();
    void stepPreMatch();
    void stepVersus(Scene next);
    void loadBoutOnePlayer();
    void loadBoutTwoPlayers();
    void stepContinue();
    void stepEnding();
    void stepVersusSelect();
    void runMatchFrame();
    void checkMatchEndOnePlayer();
    void checkMatchEndTwoPlayers();
    void leaveTitleForGame(bool onePlayer);
    void returnToTitle();
    void restartMatch();

    // ---- the drawing of one frame ----
    void drawScene();
    void drawMatch();
    void drawGroundLayer();
    void drawDepthSortedPass();
    void drawDisc();
    void drawExtraDisc(int slot);
    void drawRubbleChunk(int slot);
    void drawProjectile(int slot);
    void drawCatchMarkers();
    void drawDebugBoxes();
    void drawScreen();
};
