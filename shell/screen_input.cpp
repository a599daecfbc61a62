// The screen handlers the scene machine runs: title, both select screens,
// pause, continue, ending, the opponent choice, the versus ticker and the
// music helpers. Each reads player 1's and player 2's input records and acts
// on a press once, through the screen's latches.
#include <algorithm>

#include "screens/scene_objects.h"
#include "shell/game_app.h"
#include "shell/game_random.h"
#include "shell/input_manager.h"
#include "shell/menu_input.h"
#include "sound/sound_system.h"
#include "world/match_world.h"

namespace {

constexpr int32_t kRouletteEvery = 8;
constexpr int32_t kEndingInputFirstFrame = 200;
constexpr int32_t kContinueCallFrame = 20;
constexpr int32_t kStageChoices = 3;  // stage 0, stage 1, random
constexpr FighterKind kSelectableFighters = Fighter::D - Fighter::J + 1;

// Kept from one continue screen to the next, for the whole run.
int32_t continueChoice = ContinueItem::Continue;

}  // namespace

// ---- shared rules ----

void releaseLatches(const InputRecord& in, LatchedButtons guarded, bool fourDirections, uint8_t& buttonLatch,
                    uint8_t& directionLatch) {
    const bool buttonHeld = (guarded.a && in.buttons[PadA]) || (guarded.b && in.buttons[PadB]) ||
                            (guarded.c && in.buttons[PadC]);
    if (!buttonHeld) buttonLatch = 0;
    const bool directionHeld = in.up || in.down || (fourDirections && (in.left || in.right));
    if (!directionHeld) directionLatch = 0;
}

bool freshPress(uint8_t held, uint8_t& latch) {
    if (!held || latch) return false;
    latch = 1;
    return true;
}

bool moveCursorUpDown(const InputRecord& in, uint8_t& directionLatch, int32_t& cursor, int32_t first,
                      int32_t last) {
    if (freshPress(in.up, directionLatch)) {
        cursor = cursor - 1 < first ? last : cursor - 1;
        return true;
    }
    if (freshPress(in.down, directionLatch)) {
        cursor = cursor + 1 > last ? first : cursor + 1;
        return true;
    }
    return false;
}

FighterKind previousFighter(FighterKind kind) {
    switch (kind) {
    case Fighter::J: return Fighter::D;
    case Fighter::C: return Fighter::J;
    case Fighter::D: return Fighter::C;
    default: return kind;
    }
}

FighterKind nextFighter(FighterKind kind) {
    switch (kind) {
    case Fighter::J: return Fighter::C;
    case Fighter::C: return Fighter::D;
    case Fighter::D: return Fighter::J;
    default: return kind;
    }
}

SoundId fighterNameCall(FighterKind kind) {
    // A kind's call is at kind - Fighter::J.
    static constexpr SoundId kCalls[] = {Sound::NameCallJ, Sound::NameCallC, Sound::NameCallD,
                                         Sound::NameCallT, Sound::NameCallH, Sound::NameCallB,
                                         Sound::NameCallW, Sound::NameCallA, Sound::NameCallB2};
    if (!isFighterKind(kind)) return 0;
    return kCalls[kind - Fighter::J];
}

int32_t cpuLevelFor(int32_t difficulty, int32_t opponentsBeaten) {
    // Rows by difficulty, columns by bout.
    static constexpr int32_t kLevels[3][3] = {{20, 18, 17}, {16, 14, 12}, {11, 9, 7}};
    return kLevels[std::clamp(difficulty, 0, 2)][std::clamp(opponentsBeaten, 0, 2)];
}

int32_t stageMusicSelector(int32_t stageType) { return stageType == 0 ? 0 : 5; }

SoundId stageMusic(int32_t musicSelector) { return musicSelector == 5 ? Sound::MusicStage1 : Sound::MusicStage0; }

// ---- title ----

void GameApp::handleTitleInput() {
    InputRecord& p1 = *input->record(kLeftSide);
    InputRecord& p2 = *input->record(kRightSide);
    releaseLatches(p1, kConfirmCancel, false, buttonLatch[kLeftSide], directionLatch[kLeftSide]);
    releaseLatches(p2, kConfirmCancel, false, buttonLatch[kRightSide], directionLatch[kRightSide]);
    if (titleChosen) {
        // The difficulty menu: player 1 only.
        if (moveCursorUpDown(p1, directionLatch[kLeftSide], difficulty, 0, 2))
            world->requestSound(Sound::MenuCursor);
        if (freshPress(p1.buttons[PadA], buttonLatch[kLeftSide])) {
            world->requestSound(Sound::MenuConfirm);
            difficultyChosen = 1;
        } else if (freshPress(p1.buttons[PadB], buttonLatch[kLeftSide])) {
            titleChosen = 0;
        }
        return;
    }
    if (moveCursorUpDown(p1, directionLatch[kLeftSide], titleCursor, TitleItem::OnePlayer, TitleItem::Exit))
        world->requestSound(Sound::MenuCursor);
    if (moveCursorUpDown(p2, directionLatch[kRightSide], titleCursor, TitleItem::OnePlayer, TitleItem::Exit))
        world->requestSound(Sound::MenuCursor);
    if (freshPress(p1.buttons[PadA], buttonLatch[kLeftSide])) {
        titleChosen = 1;
        if (titleCursor != TitleItem::Exit) world->requestSound(Sound::MenuConfirm);
    }
    // Only player 1 can choose the one-player game.
    if (titleCursor != TitleItem::OnePlayer && freshPress(p2.buttons[PadA], buttonLatch[kRightSide])) {
        titleChosen = 1;
        if (titleCursor != TitleItem::Exit) world->requestSound(Sound::MenuConfirm);
    }
}

// ---- select screens ----

namespace {

// One side's fighter choice on a select screen: the cycle while not
// confirmed, the roulette toggle, and the roulette's draw every 8 frames.
void chooseFighterOf(GameApp& app, Side side) {
    InputRecord& in = *app.input->record(side);
    MatchWorld& world = *app.world;
    if (!app.confirmed[side]) {
        FighterKind kind = world.fighterKind(side);
        bool changed = false;
        if (freshPress(in.left, app.directionLatch[side])) {
            kind = previousFighter(kind);
            changed = true;
        } else if (freshPress(in.right, app.directionLatch[side])) {
            kind = nextFighter(kind);
            changed = true;
        }
        if (changed) {
            world.requestSound(Sound::MenuCursor);
            world.setFighterKind(side, kind);
            app.selectFrames(side) = 0;
        }
        if (freshPress(in.buttons[PadC], app.buttonLatch[side])) app.roulette[side] = !app.roulette[side];
    }
    if (app.roulette[side] && app.sceneFrames % kRouletteEvery == 0) {
        world.requestSound(Sound::MenuCursor);
        const int r = gameRand();
        world.setFighterKind(side, Fighter::J + r % kSelectableFighters);
        app.selectFrames(side) = 0;
    }
}

// A fresh A confirms the side's fighter for good (until a two-player B).
bool confirmFighterOf(GameApp& app, Side side) {
    if (app.confirmed[side] || !freshPress(app.input->record(side)->buttons[PadA], app.buttonLatch[side]))
        return false;
    MatchWorld& world = *app.world;
    app.confirmed[side] = 1;
    world.requestSound(Sound::MenuConfirm);
    const FighterKind kind = world.fighterKind(side);
    world.setFighterKind(side, kind);
    app.roulette[side] = 0;
    if (const SoundId call = fighterNameCall(kind)) world.requestSound(call);
    return true;
}

// Back to the title from a select screen; the streaks stay.
void cancelSelection(GameApp& app) {
    app.confirmed[kLeftSide] = app.confirmed[kRightSide] = 0;
    app.stageConfirmed = 0;
    app.scene = Scenes::Title;
    app.sceneFrames = 0;
    app.stopMusic();
}

}  // namespace

void GameApp::handleFighterSelectInput() {
    InputRecord& p1 = *input->record(kLeftSide);
    releaseLatches(p1, kSelectButtons, true, buttonLatch[kLeftSide], directionLatch[kLeftSide]);
    ++menuCursor;
    tickSceneObjects(world->sceneObjects, kSelectStreaks.addsAt(sceneFrames), kSelectStreaks);
    chooseFighterOf(*this, kLeftSide);
    if (confirmFighterOf(*this, kLeftSide)) {
        // The choice cannot be taken back: the next screen follows 40 frames later.
        selectionDone = 1;
        selectionDoneFrames = 0;
    }
    if (selectionDone || !freshPress(p1.buttons[PadB], buttonLatch[kLeftSide])) return;
    if (roulette[kLeftSide])
        roulette[kLeftSide] = 0;
    else
        cancelSelection(*this);
}

void GameApp::handleVersusSelectInput() {
    for (Side side : {kLeftSide, kRightSide})
        releaseLatches(*input->record(side), kSelectButtons, true, buttonLatch[side], directionLatch[side]);
    ++menuCursor;
    ++rightSelectFrames;
    tickSceneObjects(world->sceneObjects, kSelectStreaks.addsAt(sceneFrames), kSelectStreaks);
    for (Side side : {kLeftSide, kRightSide}) chooseFighterOf(*this, side);
    for (Side side : {kLeftSide, kRightSide}) confirmFighterOf(*this, side);
    for (Side side : {kLeftSide, kRightSide}) {
        if (selectionDone || !freshPress(input->record(side)->buttons[PadB], buttonLatch[side])) continue;
        if (confirmed[side]) {
            confirmed[side] = 0;
            stageConfirmed = 0;
        } else if (roulette[side]) {
            roulette[side] = 0;
        } else {
            cancelSelection(*this);
        }
    }
    // A player with a confirmed fighter moves and confirms the stage; the
    // cursor starts from the stage the world holds.
    for (Side side : {kLeftSide, kRightSide}) {
        if (!confirmed[side] || stageConfirmed) continue;
        InputRecord& in = *input->record(side);
        int32_t stage = world->stageType();
        if (moveCursorUpDown(in, directionLatch[side], stage, 0, kStageChoices - 1)) {
            world->requestSound(Sound::MenuCursor);
            world->setStageType(stage);
        }
        if (freshPress(in.buttons[PadA], buttonLatch[side])) {
            stageConfirmed = 1;
            world->requestSound(Sound::MenuConfirm);
            world->setStageType(stage);
        }
    }
    if (confirmed[kLeftSide] && confirmed[kRightSide] && stageConfirmed && !selectionDone) {
        selectionDone = 1;
        selectionDoneFrames = 0;
    }
}

// ---- one-player bouts ----

void GameApp::chooseOpponent() {
    FighterKind kind = world->fighterKind(kRightSide);
    // Each of J, C and D once, in random order; the drawn kinds are marked,
    // so a game never asks for a fourth (the guard keeps the loop finite).
    const bool anyLeft = !opponentUsed[Fighter::J] || !opponentUsed[Fighter::C] || !opponentUsed[Fighter::D];
    if (opponentsBeaten < 3 && anyLeft) {
        do {
            const int r = gameRand();
            kind = Fighter::J + r % kSelectableFighters;
        } while (opponentUsed[kind]);
        opponentUsed[kind] = 1;
    }
    world->setFighterKind(kRightSide, kind);
    world->setCpuLevel(cpuLevelFor(difficulty, opponentsBeaten));
    const int r = gameRand();
    world->setStageType(r % 2);
    musicSelector = stageMusicSelector(world->stageType());
}

void GameApp::tickVersusScreen() {
    ++sceneFrames;
    ++menuCursor;
    ++rightSelectFrames;
    tickSceneObjects(world->sceneObjects, kVersusStreaks.addsAt(sceneFrames), kVersusStreaks);
    if (sceneFrames == 1) world->requestSound(Sound::Versus);
}

// ---- pause, continue, ending ----

void GameApp::handlePauseInput() {
    for (Side side : {kLeftSide, kRightSide})
        releaseLatches(*input->record(side), kConfirmCancel, false, buttonLatch[side], directionLatch[side]);
    ++sceneFrames;
    if (!confirmed[kLeftSide]) {
        for (Side side : {kLeftSide, kRightSide})
            if (moveCursorUpDown(*input->record(side), directionLatch[side], menuCursor, PauseItem::Resume,
                                 PauseItem::Quit))
                world->requestSound(Sound::MenuCursor);
    }
    for (Side side : {kLeftSide, kRightSide}) {
        if (confirmed[kLeftSide]) break;
        if (freshPress(input->record(side)->buttons[PadD], startLatch[side])) {
            confirmed[kLeftSide] = 1;
            world->requestSound(Sound::MenuConfirm);
        }
    }
}

void GameApp::handleContinueInput() {
    InputRecord& p1 = *input->record(kLeftSide);
    releaseLatches(p1, kContinueButtons, false, buttonLatch[kLeftSide], directionLatch[kLeftSide]);
    if (++sceneFrames == kContinueCallFrame) world->requestSound(Sound::ContinueCall);
    if (!confirmed[kLeftSide] && (freshPress(p1.up, directionLatch[kLeftSide]) ||
                                  freshPress(p1.down, directionLatch[kLeftSide]))) {
        continueChoice = continueChoice == ContinueItem::Continue ? ContinueItem::GiveUp : ContinueItem::Continue;
        world->requestSound(Sound::MenuCursor);
        menuCursor = continueChoice;
    }
    if (!confirmed[kLeftSide] && freshPress(p1.buttons[PadA], buttonLatch[kLeftSide])) {
        confirmed[kLeftSide] = 1;
        world->requestSound(Sound::MenuConfirm);
    }
    // An A and a B in the same frame cancel each other.
    if (p1.buttons[PadB]) {
        confirmed[kLeftSide] = 0;
        stageConfirmed = 0;
    }
}

// A press held from before the ending cannot end it: until frame 200 a held
// A only sets the latch.
void GameApp::handleEndingInput() {
    InputRecord& p1 = *input->record(kLeftSide);
    releaseLatches(p1, kSelectButtons, false, buttonLatch[kLeftSide], directionLatch[kLeftSide]);
    if (sceneFrames < kEndingInputFirstFrame) {
        if (p1.buttons[PadA]) buttonLatch[kLeftSide] = 1;
        return;
    }
    if (freshPress(p1.buttons[PadA], buttonLatch[kLeftSide])) stageConfirmed = 1;
}

// ---- music ----

void GameApp::startStageMusic() { world->requestMusic(stageMusic(musicSelector)); }

void GameApp::stopMusic() { sound->stopMusic(world->soundRequestId(kMusicSoundSlot)); }
