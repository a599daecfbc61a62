#pragma once
// The steps fighter C's specials share, written once: the aura's glow,
// steering, catch and goal-line check; the throw voice, the sound-and-voice
// pair and the disc ring reset; and the effect, debris and dot lists, which
// the states give as data rows.
#include <span>

#include "fighters/c/fighter_c_steps.h"
#include "fighters/machine/shared_steps.h"

// ---- where a row's point lies ----

// x offsets are facing-relative (x + dx·s); d is the disc's height.
enum class SpecialPoint : uint8_t {
    Fighter,             // (x + dx·s, y + dy, z)
    FighterOnCourt,      // (x + dx·s, y + dy, 0)
    FighterAtDiscHeight, // (x + dx·s, y + dy, d)
    BehindDisc,          // (x + dx·s − d·s, y + dy, z): drawn back by the disc's height
    BehindDiscAtDisc,    // (x + dx·s − d·s, y + dy, d)
    Disc,                // (disc x, disc y + dy, disc z)
};

struct SpecialPosition {
    float x, y, z;
};
SpecialPosition specialPoint(const FighterCopy& c, SpecialPoint at, float dx, float dy);

// ---- numbers drawn from the shared generator ----

// rand() % mod, negated when `negative`, plus base.
struct Drawn {
    int16_t mod;
    int16_t base;
    bool negative;
};
constexpr Drawn drawn(int16_t mod, int16_t base = 0) { return {mod, base, false}; }
constexpr Drawn negDrawn(int16_t mod, int16_t base = 0) { return {mod, base, true}; }
int drawValue(const Drawn& d);
// (rand() % 10) x 0.1.
float randomTenth();

// ---- effect rows ----

enum class SpecialBand : uint8_t { Own, Neutral };

// What a row draws when it is spawned, in this order.
enum class RowDraws : uint8_t {
    None,           // fixed angle and colour
    Angle,          // angle drawn
    TenthThenAngle, // blue a random tenth, drawn first, then the angle
};
struct RowDraw {
    RowDraws what;
    Drawn angle;
};
constexpr RowDraw kFixed{RowDraws::None, {0, 0, false}};
constexpr RowDraw randomAngle(int16_t mod, int16_t base = 0) { return {RowDraws::Angle, drawn(mod, base)}; }
constexpr RowDraw tenthThenAngle(int16_t mod) { return {RowDraws::TenthThenAngle, drawn(mod)}; }

// One effect of a special, or `times` alike each with its own draws; timer 0.
// {band, kind, flag, angle left, angle right, draws, times, point, x offset × s, y offset, colour}
struct SpecialEffectRow {
    SpecialBand band;
    EffectKind kind;
    uint8_t flag;
    float angleLeft, angleRight; // fixed angles, unused when drawn
    RowDraw draw;
    int8_t times;
    SpecialPoint at;
    float dx, dy;
    Rgb colour;
};
void spawnEffectRows(FighterCopy& c, std::span<const SpecialEffectRow> rows);

// ---- debris ----

// `count` debris in a band's first free slots (nothing once the band is
// full). Per debris the draws go angle, vx, vy, vz, spin, red, green, blue;
// the colour is three random tenths.
// {count, band, point, z offset, angle left / right, vx left / right, vy, vz, spin}
struct DebrisRow {
    int8_t count;
    SpecialBand band;
    SpecialPoint at;
    float dz;
    Drawn angleLeft, angleRight;
    Drawn vxLeft, vxRight;
    Drawn vy, vz, spin;
};
void sprayDebris(FighterCopy& c, const DebrisRow& row);

// ---- dots ----

// Per dot the draws go angle rand() % 360, vertical speed, speed.
// {count, point, colour, vertical speed, speed}
struct DotRow {
    int16_t count;
    SpecialPoint at;
    Rgb colour;
    Drawn vz, speed;
};
void dotBurst(FighterCopy& c, const DotRow& row);

// ---- sounds and the disc ----

// The sound, then one of two voices by rand() % 2.
void soundAndVoice(FighterCopy& c, SoundId sound, SoundId voiceA, SoundId voiceB);
// The disc's ring of afterimages emptied and its trail set to length, step.
void resetDiscRing(FighterCopy& c, int32_t length, int32_t step);
// The glow that follows the disc (kind 5, neutral band), spawned `dx` from
// the disc; it moves onto the disc at its first update.
void discFollower(FighterCopy& c, float dx, float angle);

// The blue of fighter C's throws.
constexpr Rgb kThrowBlue{0.2f, 0.4f, 1.0f};

// ---- the release out of an air hold (the dive, the air super's lob) ----

// Its opening: the disc's ring restarts (length 20, step 2) and the disc
// leaves 80 ahead of the fighter, at its y; the caller sets its height and
// flight.
void openAirRelease(FighterCopy& c);
// Once the disc is set: 50 blue dots at the fighter at the disc's height,
// then the line flash behind the disc.
void sprayAirRelease(FighterCopy& c);


// ---- the aura ----

struct AuraGlowStyle {
    bool ring;     // the impact ring (kind 15) every third frame
    bool pushBack; // orange: the push-back's colours and recolouring
};
constexpr AuraGlowStyle kGroundAura{true, false};
constexpr AuraGlowStyle kGroundPushBackAura{true, true};
constexpr AuraGlowStyle kAirAura{false, false};
constexpr AuraGlowStyle kAirPushBackAura{false, true};
// The opening of every aura state's frame: the control call (no command
// starts from the aura), the afterimages and, every 10 frames, the hum.
void auraFrameStart(FighterCopy& c, int32_t f);
// The aura's afterimages alone (the throws and the dive).
void auraTrail(FighterCopy& c);
// The aura hums every 10 frames of each aura state.
void auraHum(FighterCopy& c, int32_t f);

// Below this gauge the aura cannot start or hold on.
constexpr float kAuraLowGauge = 1.0f;
// What a frame of the hold takes from the gauge.
constexpr float kAuraHoldDrain = 0.4f;
// The stances' gauge after the frame count: too low a gauge refuses the
// special (`refused`); a kept aura drains the gauge; let go, the stance ends
// in `end` once it has lasted its 10 frames.
void auraStanceGauge(FighterCopy& c, ActionState refused, ActionState end);

// Every third frame (f % 3 == 0) the ring, a shrinking glow and a wisp
// written into the side's band; every frame the glows follow the fighter and
// five dots rise.
void auraGlow(FighterCopy& c, int32_t f, AuraGlowStyle style);

// A wisp (kind 26) written straight into the first inactive slot of the
// side's band of its pool, at the fighter; nothing when all are live.
void writeAuraWisp(FighterCopy& c, Rgb colour);

// The stick moves the velocity by `step` a frame; with no direction held
// both components slow by 0.1 a frame to exactly 0.
void auraSteer(FighterCopy& c, float step);
// The push-backs' steering: a player's as in the stance, the CPU's a pull of
// cpuPull a frame against the push.
void pushBackSteer(FighterCopy& c, float step, float cpuPull);
// Button C in the aura states: a player holds it; the CPU keeps the stance
// by one draw and lets the hold go by another, each made where the button
// test stands.
bool auraKept(FighterCopy& c);
bool auraLetGo(FighterCopy& c);
// Moves `v` 0.1 toward zero and snaps it to 0 once within ±0.1.
void slowToRest(float& v);

// The aura's catch: the wide box (already written) against the disc with
// tolerance 40, blocked only by the no-deflect flag. Returns whether it
// caught; the push-back state and the disc's hold follow `air`.
bool auraCatch(FighterCopy& c, bool air);

// Past the own goal line while holding: the dash-charge when forward is
// held, else the knock-down with the disc on the goal. The ground push-back
// adds its extras (timing factor reset, six sparks).
void auraGoalLineCheck(FighterCopy& c, bool pushBackExtras);

// Sound 1 and one of the aura throws' four voices, on the throw's frame 2.
void auraThrowVoice(FighterCopy& c, int32_t f);

// The disc at the fighter's hand while the aura holds it: x and y follow.
void discToFighter(FighterCopy& c);
