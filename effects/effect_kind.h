#pragma once
// The names of the pooled effects. An EffectKind picks a pool, its band
// layout, its per-frame rule and its draw method; a SystemEffectKind does the
// same for the match's overlay pictures and court marks. Each name says what
// the effect is or, where it has no single role, what it looks like.
//
// Unscoped on purpose: the kind is also the index into the layout and rule
// tables, and spawners still accept a kind as a plain number.
#include <cstdint>

enum EffectKind : int32_t {
    EffectRollingDust = 0,         // dust puffs beside a rolling disc; drifts by its flag
    EffectGrowingBloom = 1,        // blue-white bloom that widens as it fades
    EffectFadingBloom = 2,         // white bloom that fades out
    EffectRisingPuff = 3,          // puff that drifts sideways by its flag and rises
    EffectWallFlash = 4,           // flash where the disc meets a wall
    EffectDiscStreak = 5,          // streak that follows the disc's heading
    EffectSwingFlash = 6,          // flash of a swing or a throw
    EffectBackSmear = 7,           // smear that thins and slides back along its angle
    EffectSpinningSpark = 8,       // spark that flies out and turns
    EffectFlyingSpark = 9,         // spark that flies out straight
    EffectSlashFlash = 10,         // tall slash of a hit or a swing
    EffectCatchFlash = 11,         // flash of a catch
    EffectTurningBurst = 12,       // burst that spins away from angle 0
    EffectLineFlash = 13,          // long thin flash of a throw
    EffectWideningLine = 14,       // line that widens and thins
    EffectImpactRing = 15,         // ring of an impact or a landing
    EffectDashDust = 16,           // dust kicked up by a dash
    EffectSpeedStreak = 17,        // streak left behind a dash
    EffectDashBlast = 18,          // blast at the start of a dash or throw
    EffectFlareBehind = 19,        // tall flare behind its fighter (shares 20's pool)
    EffectFlareInFront = 20,       // the same flare in front of its fighter
    EffectFlashRing = 21,          // square flash ring behind its fighter (shares 22's pool)
    EffectFlashRingInFront = 22,   // the same ring in front of its fighter
    EffectShrinkingFlash = 23,     // square that shrinks as its timer counts down
    EffectCutInPillar = 24,        // light pillar of a special move's cut-in
    EffectCutInSweep = 25,         // sweep of a special move's cut-in
    EffectTurningWisp = 26,        // wisp that turns as it fades
    EffectCutInBurst = 27,         // burst of a special move's cut-in
    EffectSmokePuff = 28,          // smoke puff sprayed by the disc or a bomb
    EffectShrinkingGlow = 29,      // square glow that shrinks and spins
    EffectSuperThrowGlow = 30,     // glow riding a super-throw disc
    EffectTurningBeam = 31,        // beam that turns about its start
    EffectDiscSmear = 32,          // stretched afterimage of the disc
    EffectDiscJitterGlow = 33,     // jittering glow riding the disc
    EffectSpinningWhirl = 34,      // whirl that spins away from angle 0
    EffectDiscDarkWhirl = 35,      // darkening whirl held by the disc's phase
    EffectFlickerFlare = 36,       // flare that flips at random as it is drawn
    EffectDiscShadowGlow = 37,     // inverting glow held by the disc's phase
    EffectLargeSmear = 38,         // large smear with the cells of kind 7
    EffectSlowMotionBlast = 39,    // blast that sprays streaks and slows the match
    EffectLightColumn = 40,        // tall column of light
    EffectDiscSpinGlow = 41,       // spinning glow riding the disc
    EffectWideSmear = 42,          // wide smear with the cells of kind 7
    EffectWake = 43,               // wake that slides back along its angle
    EffectTallBeam = 44,           // tall standing beam; nothing spawns it
    EffectShrinkingSpin = 45,      // spinning square that shrinks as it counts down; nothing spawns it
    EffectScreenBand = 46,         // band stretched across the screen
    EffectInverseBar = 47,         // inverting bar; nothing spawns it
    EffectSmallBurst = 48,         // small burst
    EffectDarkBeam = 49,           // darkening beam drifting to the centre line; nothing spawns it
    EffectFlickerBeam = 50,        // beam whose thickness flickers
    EffectLargePuff = 51,          // large puff with the cells of kind 3; nothing spawns it
    EffectGroundCircle = 52,       // ground picture; nothing spawns it
    EffectGroundPinTall = 53,      // ground picture; nothing spawns it
    EffectGroundPinShort = 54,     // ground picture; nothing spawns it
    EffectGroundOval = 55,         // ground picture; nothing spawns it
    EffectGroundRound = 56,        // ground picture; nothing spawns it
    EffectFallingBomb = 57,        // bomb that bursts on landing; nothing spawns it
    EffectBombBlast = 58,          // blast of a landed bomb
    EffectProjectileBlast = 59,    // blast of a projectile object
    EffectCourtMarker = 60,        // marker held inside the opponent's half; nothing spawns it
    EffectDartFlash = 61,          // narrowing flash that flies along its angle
    EffectDartPuff = 62,           // puff that flies along its angle
    EffectDiscTwinGlow = 63,       // pair of glows fanning out around the disc
    EffectDiscBlink = 64,          // blinking glow riding the disc
    EffectExplosion = 65,          // explosion sized by its angle
    EffectSlowingSpark = 66,       // spark that slows as its timer counts down
    EffectDiscCurtain = 67,        // curtain moving with the disc; nothing spawns it
    EffectDiscHalo = 68,           // halo riding the disc; nothing spawns it
};

enum SystemEffectKind : int32_t {
    SystemScorePopUp = 101,        // points at the goal line or landing point; z picks 3, 4 or 5
    SystemSetIntroBanner = 102,    // rises from below the screen
    SystemSetNumberBanner = 103,   // first or second set (z), drops from above
    SystemFinalSetBanner = 104,    // drops from above
    SystemSetIntroCentre = 105,    // the set intro's centre banner
    SystemServeBanner = 106,
    SystemSetWonBanner = 107,
    SystemTimeUpBanner = 108,
    SystemSuddenDeathBanner = 109,
    SystemGameSetBanner = 110,
    SystemMatchWonPieceA = 111,    // 111..115: pieces sliding across the screen after a match is won
    SystemMatchWonPieceB = 112,
    SystemMatchWonPieceC = 113,
    SystemMatchWonPieceD = 114,
    SystemMatchWonPieceE = 115,
    SystemCrossingStreak = 116,    // streak crossing the screen
    SystemMatchWonOverlay = 117,   // full-screen overlay; z is the winner
    SystemTimeUpDrawBanner = 118,
    SystemDeflectSpark = 119,      // spark on the court under a deflection
    SystemDiscHitMark = 120,       // mark on the court where the disc hit a fighter
    SystemPointValueLabel = 121,   // shares the score pop-up's pool and rules
    SystemReverseThrowFlash = 122, // flash on the court under a reverse throw
};

constexpr int kEffectKindCount = EffectDiscHalo + 1;
constexpr int kSmallEffectKindCount = EffectRisingPuff + 1;  // kinds 0..3 use SmallEffectSlot
constexpr SystemEffectKind kFirstSystemEffectKind = SystemScorePopUp;
constexpr SystemEffectKind kLastSystemEffectKind = SystemReverseThrowFlash;
constexpr int kSystemEffectKindCount = kLastSystemEffectKind - kFirstSystemEffectKind + 1;
