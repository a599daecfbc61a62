#pragma once
// What each EffectKind's per-frame pair does, as data: the tick that counts a
// slot's life and frees it, and the motion step that moves, turns or
// re-anchors it. Generic code reads a kind's row; the few kinds whose rule is
// a small program of its own (the slow-motion blast, the falling bomb and its
// blast, the court marker) are named by their own life or motion value.
//
// Notation of the comments: f is the world's degree factor; advance(d) moves
// x by cos(angle f) d and y by sin(angle f) d, retreat(d) the other way;
// spin k turns the angle away from 0 by k (0 itself goes up).
#include <cstdint>
#include <span>

#include "effects/effect_kind.h"

enum class EffectLife : uint8_t {
    Frames,               // timer += 1; freed when timer >= frames
    CountDown,            // timer -= 1; freed when timer <= 0
    CountDownToZero,      // timer -= 1; freed only when it is exactly 0
    Endless,              // timer += 1; never freed by its rule
    FreedInDiscPhases,    // timer += 1; freed when the disc's phase is in the set
    KeptInDiscPhases,     // timer += 1; freed when the disc's phase is not in the set
    FollowModeInPhases,   // kind 5: timer += 1, a timer just become 1 goes back to 0; freed in the set
    DoubleCountInPhases,  // kind 30: timer += 1, once more when kept; kept in the set
    WhileOwnerInState,    // timer += 1; freed unless the owner's action state is `ownerState`
    SlowMotionBlast,      // frames, spraying streaks and adding hit-stop on the way
    FallingBomb,          // sprays dots and smoke; never frees the slot
    BombBlast,            // frames, knocking down the fighter of its half once
};

enum class EffectMotion : uint8_t {
    None,
    DriftByFlag,            // x += a while the flag is 0, x -= a while it is not; y += b
    Retreat,                // retreat(a)
    RetreatBySign,          // retreat(a) while angle >= 0, retreat(b) while angle < 0
    Advance,                // advance(a)
    AdvanceLessHeight,      // advance(a - 0.05 z)
    AdvanceLessHeightTurn,  // advance(a - 0.05 z), then angle += b
    AdvanceByTimer,         // advance(a x timer), timer after its step
    Turn,                   // angle += a
    RandomTurn,             // angle += (a random number 0..a-1) - b
    SpinAway,               // spin a
    TurnAwayFromHalfTurn,   // angle -= a while angle < 180, += a otherwise
    DriftToCentreLine,      // x += a while x <= the court's centre x, x -= a otherwise
    FollowDiscHeading,      // angle = disc heading; while timer is 0, x, y, z = the disc's
    RideDiscTurning,        // x, y = the disc's; angle -= a while angle <= 0, += a while > 0
    RideDiscFacingHeading,  // x, y, z = the disc's; angle = disc heading
    RideDiscSpinning,       // x, y, z = the disc's; spin a
    RideDiscFanning,        // x, y, z = the disc's; fans from heading +-120 to +-30 by slot parity
    SlideWithDisc,          // x += the disc's vx
    RideDiscXYTurning,      // x, y = the disc's; angle += a
    FallAndBurst,           // falls by its velocity and bursts on landing
    HeldInOpponentHalf,     // clamped into the court and the opponent's half
    FlyByFacing,            // x += a at angle 180, x -= a at angle 0, other angles none
};

// The disc phases that hold an effect alive or free it.
inline constexpr int32_t kPhasesEndingDiscStreak[] = {0, 4, 5, 6, 20, 21, 50, 153};
inline constexpr int32_t kPhasesOfSuperThrowGlow[] = {106, 107, 108, 109, 129, 156};
inline constexpr int32_t kPhasesEndingJitterGlow[] = {0, 4, 5, 6, 20, 21, 50, 110};
inline constexpr int32_t kPhasesOfDarkWhirl[] = {111, 112, 113, 157};
inline constexpr int32_t kPhasesOfShadowGlow[] = {120};
inline constexpr int32_t kPhasesOfDeadDisc[] = {0, 4, 5, 6, 20, 21, 50};
inline constexpr int32_t kPhasesOfDiscCurtain[] = {146};
inline constexpr int32_t kPhasesOfDiscHalo[] = {147};

struct EffectRule {
    EffectLife life;
    int16_t frames;                    // Frames-type lives: the limit
    std::span<const int32_t> phases;   // disc-phase lives: the set
    EffectMotion motion;
    float a, b;                        // the motion's parameters
    int32_t ownerState = 0;            // WhileOwnerInState: the action state that keeps it
};

namespace effect_rule_rows {
using enum EffectLife;
using enum EffectMotion;
constexpr std::span<const int32_t> kNoPhases{};

// clang-format off
inline constexpr EffectRule kRows[kEffectKindCount] = {
    // life             frames  phases                    motion                      a       b
    {Frames,               12, kNoPhases,                DriftByFlag,            10.0f,   0.0f},  // 0
    {Frames,               21, kNoPhases,                None,                    0.0f,   0.0f},  // 1
    {Frames,               20, kNoPhases,                None,                    0.0f,   0.0f},  // 2
    {Frames,               17, kNoPhases,                DriftByFlag,             6.0f,  -4.0f},  // 3
    {Frames,               22, kNoPhases,                None,                    0.0f,   0.0f},  // 4
    {FollowModeInPhases,    0, kPhasesEndingDiscStreak,  FollowDiscHeading,       0.0f,   0.0f},  // 5
    {Frames,               16, kNoPhases,                None,                    0.0f,   0.0f},  // 6
    {Frames,               12, kNoPhases,                Retreat,                 4.0f,   0.0f},  // 7
    {Frames,               11, kNoPhases,                AdvanceLessHeightTurn,  15.0f,  10.0f},  // 8
    {Frames,               11, kNoPhases,                AdvanceLessHeight,      15.0f,   0.0f},  // 9
    {Frames,               13, kNoPhases,                None,                    0.0f,   0.0f},  // 10
    {Frames,                8, kNoPhases,                None,                    0.0f,   0.0f},  // 11
    {Frames,               15, kNoPhases,                SpinAway,                4.0f,   0.0f},  // 12
    {Frames,                9, kNoPhases,                None,                    0.0f,   0.0f},  // 13
    {Frames,                9, kNoPhases,                TurnAwayFromHalfTurn,    4.0f,   0.0f},  // 14
    {Frames,               26, kNoPhases,                None,                    0.0f,   0.0f},  // 15
    {Frames,               23, kNoPhases,                None,                    0.0f,   0.0f},  // 16
    {Frames,               11, kNoPhases,                AdvanceLessHeight,      25.0f,   0.0f},  // 17
    {Frames,               21, kNoPhases,                None,                    0.0f,   0.0f},  // 18
    {Frames,               12, kNoPhases,                None,                    0.0f,   0.0f},  // 19
    {Frames,               12, kNoPhases,                None,                    0.0f,   0.0f},  // 20: kind 19's pair
    {Frames,               18, kNoPhases,                None,                    0.0f,   0.0f},  // 21
    {Frames,               18, kNoPhases,                None,                    0.0f,   0.0f},  // 22: kind 21's pair
    {CountDown,             0, kNoPhases,                None,                    0.0f,   0.0f},  // 23
    {Frames,               30, kNoPhases,                RandomTurn,             20.0f,  10.0f},  // 24
    {Frames,               30, kNoPhases,                Turn,                   -4.0f,   0.0f},  // 25
    {Frames,               30, kNoPhases,                Turn,                   -6.0f,   0.0f},  // 26
    {Frames,               18, kNoPhases,                None,                    0.0f,   0.0f},  // 27
    {Frames,               21, kNoPhases,                None,                    0.0f,   0.0f},  // 28
    {Frames,               21, kNoPhases,                Turn,                   20.0f,   0.0f},  // 29
    {DoubleCountInPhases,   0, kPhasesOfSuperThrowGlow,  RideDiscTurning,        20.0f,   0.0f},  // 30
    {Frames,               30, kNoPhases,                Turn,                  -10.0f,   0.0f},  // 31
    {Frames,                6, kNoPhases,                None,                    0.0f,   0.0f},  // 32
    {FreedInDiscPhases,     0, kPhasesEndingJitterGlow,  RideDiscFacingHeading,   0.0f,   0.0f},  // 33
    {Frames,               20, kNoPhases,                SpinAway,               16.0f,   0.0f},  // 34
    {KeptInDiscPhases,      0, kPhasesOfDarkWhirl,       SpinAway,               12.0f,   0.0f},  // 35
    {Frames,               20, kNoPhases,                None,                    0.0f,   0.0f},  // 36
    {KeptInDiscPhases,      0, kPhasesOfShadowGlow,      None,                    0.0f,   0.0f},  // 37
    {Frames,               12, kNoPhases,                None,                    0.0f,   0.0f},  // 38
    {SlowMotionBlast,      64, kNoPhases,                None,                    0.0f,   0.0f},  // 39
    {Frames,               10, kNoPhases,                None,                    0.0f,   0.0f},  // 40
    {FreedInDiscPhases,     0, kPhasesOfDeadDisc,        RideDiscSpinning,        8.0f,   0.0f},  // 41
    {Frames,               11, kNoPhases,                None,                    0.0f,   0.0f},  // 42
    {Frames,               14, kNoPhases,                RetreatBySign,           2.0f,   6.0f},  // 43
    {Frames,               40, kNoPhases,                SpinAway,                0.5f,   0.0f},  // 44
    {CountDown,             0, kNoPhases,                SpinAway,                4.0f,   0.0f},  // 45
    {Frames,               20, kNoPhases,                None,                    0.0f,   0.0f},  // 46
    {Frames,               10, kNoPhases,                None,                    0.0f,   0.0f},  // 47
    {Frames,               16, kNoPhases,                None,                    0.0f,   0.0f},  // 48
    {Frames,               40, kNoPhases,                DriftToCentreLine,       0.2f,   0.0f},  // 49
    {Frames,               35, kNoPhases,                None,                    0.0f,   0.0f},  // 50
    {Frames,               11, kNoPhases,                None,                    0.0f,   0.0f},  // 51
    {Endless,               0, kNoPhases,                None,                    0.0f,   0.0f},  // 52
    {Endless,               0, kNoPhases,                Turn,                   -4.8f,   0.0f},  // 53
    {Endless,               0, kNoPhases,                Turn,                    0.4f,   0.0f},  // 54
    {Endless,               0, kNoPhases,                Turn,                   -0.4f,   0.0f},  // 55
    {Endless,               0, kNoPhases,                Turn,                    4.8f,   0.0f},  // 56
    {FallingBomb,           0, kNoPhases,                FallAndBurst,            0.0f,   0.0f},  // 57
    {BombBlast,            64, kNoPhases,                None,                    0.0f,   0.0f},  // 58
    {Frames,               64, kNoPhases,                None,                    0.0f,   0.0f},  // 59
    {WhileOwnerInState,     0, kNoPhases,                HeldInOpponentHalf,      0.0f,   0.0f, 150},  // 60
    {Frames,               10, kNoPhases,                Advance,                10.0f,   0.0f},  // 61
    {Frames,               12, kNoPhases,                Advance,                10.0f,   0.0f},  // 62
    {FreedInDiscPhases,     0, kPhasesOfDeadDisc,        RideDiscFanning,         0.0f,   0.0f},  // 63
    {FreedInDiscPhases,     0, kPhasesOfDeadDisc,        RideDiscSpinning,       12.0f,   0.0f},  // 64
    {Frames,               64, kNoPhases,                None,                    0.0f,   0.0f},  // 65
    {CountDownToZero,       0, kNoPhases,                AdvanceByTimer,          0.3f,   0.0f},  // 66
    {KeptInDiscPhases,      0, kPhasesOfDiscCurtain,     SlideWithDisc,           0.0f,   0.0f},  // 67
    {KeptInDiscPhases,      0, kPhasesOfDiscHalo,        RideDiscXYTurning,       5.0f,   0.0f},  // 68
};
// clang-format on
}  // namespace effect_rule_rows

// One row per EffectKind, indexed by the kind.
inline constexpr const EffectRule (&kEffectRules)[kEffectKindCount] = effect_rule_rows::kRows;

// The goal confetti is no EffectKind but follows the same pair.
inline constexpr EffectRule kGoalConfettiRule{EffectLife::Frames, 11, {}, EffectMotion::FlyByFacing, 15.0f, 0.0f};
