#pragma once
// The menus' items and the small rules the screen handlers share: fresh
// presses guarded by a latch, wrapping cursors, the fighter cycle of the
// select screens, the CPU strength table and the stage music.
#include <cstdint>

#include "shell/input_record.h"
#include "world/player_record.h"
#include "world/sound_id.h"

struct TitleItem {
    enum : int32_t { OnePlayer = 0, TwoPlayers = 1, Exit = 2 };
};
struct PauseItem {
    enum : int32_t { Resume = 0, Restart = 1, Quit = 2 };
};
struct ContinueItem {
    enum : int32_t { Continue = 1, GiveUp = 2 };
};

// Which buttons a screen's button latch guards: it is cleared in a frame in
// which none of them is held.
struct LatchedButtons {
    bool a, b, c;
};
constexpr LatchedButtons kConfirmCancel{true, true, false};    // title, pause
constexpr LatchedButtons kSelectButtons{true, true, true};     // select screens, ending
constexpr LatchedButtons kContinueButtons{true, false, true};  // continue

// Clears a latch whose inputs are all released (fourDirections: left and
// right count as well as up and down).
void releaseLatches(const InputRecord& in, LatchedButtons guarded, bool fourDirections, uint8_t& buttonLatch,
                    uint8_t& directionLatch);

// A held input acts once: true when it is held and the latch is clear, and
// then the latch is set.
bool freshPress(uint8_t held, uint8_t& latch);

// Up lowers the cursor, down raises it, each wrapping within first..last;
// returns true when a fresh press moved it.
bool moveCursorUpDown(const InputRecord& in, uint8_t& directionLatch, int32_t& cursor, int32_t first,
                      int32_t last);

// The select screens' fighter cycle over J, C and D (other kinds stay).
FighterKind previousFighter(FighterKind kind);  // J to D, C to J, D to C
FighterKind nextFighter(FighterKind kind);      // J to C, C to D, D to J

// The name call of a fighter chosen on the select screens (0 for none).
SoundId fighterNameCall(FighterKind kind);

// The CPU strength of the one-player bout: smaller is stronger.
int32_t cpuLevelFor(int32_t difficulty, int32_t opponentsBeaten);

// The stage music: selector 0 for stage 0, 5 for stage 1.
int32_t stageMusicSelector(int32_t stageType);
SoundId stageMusic(int32_t musicSelector);
