/*
 * Turns data rows into effects, debris and dots, and runs the shared steps of fighter C's
 * specials: the aura's frame start, gauge, glow, steering, catch and goal-line check, the air
 * release and the throw voices. Every row resolves its point through specialPoint and draws its
 * random values through drawValue and randomTenth. Both draw from the one shared generator, so the
 * order of draws inside each loop fixes which numbers each effect gets. The aura steps also write
 * straight into the side's slots of the effect pools, recolouring and moving live glows and wisps
 * in place.
 */
#include "fighters/c/fighter_c_special_steps.h"

#include <cmath>

#include "effects/effect_pools.h"
#include "fighters/c/fighter_c_states.h"
#include "fighters/machine/count_down.h"
#include "fighters/machine/shared_steps.h"
#include "shell/game_random.h"

// Points offset along x by dx·s, and the Behind variants also step back by the disc's height. For
// example, BehindDiscAtDisc with dx -20, s 1, fighter x 100 and disc height 30 gives x 100 - 20 -
// 30 = 50 at z 30.
SpecialPosition specialPoint(const FighterCopy& c, SpecialPoint at, float dx, float dy)
{
    const PlayerRecord& p = c.p;
    const DiscState& d = c.disc;
    const float s = c.s;
    switch (at) {
    case SpecialPoint::Fighter: return {p.x + dx * s, p.y + dy, p.z};
    case SpecialPoint::FighterOnCourt: return {p.x + dx * s, p.y + dy, 0.0f};
    case SpecialPoint::FighterAtDiscHeight: return {p.x + dx * s, p.y + dy, d.z};
    case SpecialPoint::BehindDisc: return {p.x + dx * s - d.z * s, p.y + dy, p.z};
    case SpecialPoint::BehindDiscAtDisc: return {p.x + dx * s - d.z * s, p.y + dy, d.z};
    case SpecialPoint::Disc: break;
    }
    // Disc ignores dx and the fighter entirely; only dy shifts it.
    return {d.x, d.y + dy, d.z};
}

int drawValue(const Drawn& d)
{
    // d.mod must be nonzero. For example, negDrawn(5, -8) draws 0..4, negates it and adds -8,
    // giving -12..-8.
    const int r = gameRand() % d.mod;
    return (d.negative ? -r : r) + d.base;
}

float randomTenth()
{
    // Gives one of 0.0, 0.1, ..., 0.9.
    const int tenths = gameRand() % 10;
    return static_cast<float>(tenths * 0.1);
}

static void spawnIn(FighterCopy& c, SpecialBand band, EffectKind kind, uint8_t flag, float angle,
                    const SpecialPosition& at, Rgb colour)
{
    if (band == SpecialBand::Own)
        c.ownEffect(kind, flag, angle, at.x, at.y, at.z, 0, colour);
    else
        c.neutralEffect(kind, flag, angle, at.x, at.y, at.z, 0, colour);
}

void spawnEffectRows(FighterCopy& c, std::span<const SpecialEffectRow> rows)
{
    for (const SpecialEffectRow& row : rows) {
        for (int i = 0; i < row.times; ++i) {
            Rgb colour = row.colour;
            // Each repetition of a row redraws, so `times` 2 with a drawn angle gives two
            // independent angles.
            float angle = c.isLeft() ? row.angleLeft : row.angleRight;
            // The tenth is drawn before the angle. TenthThenAngle is also not None, so the next
            // line still draws the angle, replacing the fixed per-side one.
            if (row.draw.what == RowDraws::TenthThenAngle) colour.b = randomTenth();
            if (row.draw.what != RowDraws::None) angle = static_cast<float>(drawValue(row.draw.angle));
            spawnIn(c, row.band, row.kind, row.flag, angle, specialPoint(c, row.at, row.dx, row.dy), colour);
        }
    }
}

void sprayDebris(FighterCopy& c, const DebrisRow& row)
{
    // The neutral debris band is index 2; own debris uses the fighter's side as the band index.
    const int band = row.band == SpecialBand::Neutral ? 2 : c.side;
    const int first = band * kDebrisBandSize;
    const SpecialPosition at = specialPoint(c, row.at, 0.0f, 0.0f);
    for (int n = 0; n < row.count; ++n) {
        DebrisSlot* slot = nullptr;
        // The scan restarts at the band's first slot for every debris piece. A full band ends the
        // whole row early, and later pieces are not tried.
        for (int i = first; i < first + kDebrisBandSize && slot == nullptr; ++i)
            if (!c.world.debris[i].active) slot = &c.world.debris[i];
        if (slot == nullptr) return;
        slot->active = 1;
        slot->timer = 0;
        slot->x = at.x;
        slot->y = at.y;
        slot->z = at.z + row.dz;
        slot->angle = static_cast<float>(drawValue(c.isLeft() ? row.angleLeft : row.angleRight));
        slot->vx = static_cast<float>(drawValue(c.isLeft() ? row.vxLeft : row.vxRight));
        slot->vy = static_cast<float>(drawValue(row.vy));
        slot->vz = static_cast<float>(drawValue(row.vz));
        slot->spin = static_cast<float>(drawValue(row.spin));
        slot->red = randomTenth();
        slot->green = randomTenth();
        slot->blue = randomTenth();
    }
}

void dotBurst(FighterCopy& c, const DotRow& row)
{
    const SpecialPosition at = specialPoint(c, row.at, 0.0f, 0.0f);
    for (int i = 0; i < row.count; ++i) {
        // Per dot, the angle is drawn first (0..359), then the vertical speed, then the speed.
        const int angle = gameRand() % 360;
        const int vz = drawValue(row.vz);
        const int speed = drawValue(row.speed);
        c.world.spawnDotParticle(at.x, at.y, at.z, row.colour.r, row.colour.g, row.colour.b, static_cast<float>(speed),
                                 static_cast<float>(vz), static_cast<float>(angle));
    }
}

void soundAndVoice(FighterCopy& c, SoundId sound, SoundId voiceA, SoundId voiceB)
{
    c.sound(sound);
    // Even results pick voiceA, odd results voiceB.
    c.sound(gameRand() % 2 == 0 ? voiceA : voiceB);
}

void resetDiscRing(FighterCopy& c, int32_t length, int32_t step)
{
    c.emptyDiscRing();
    c.world.discTrail.length = length;
    c.world.discTrail.step = step;
}

namespace {

// 50 dots with vertical speed -12..-8 and speed 0..19.
constexpr DotRow kAirReleaseDots{50, SpecialPoint::FighterAtDiscHeight, kThrowBlue, negDrawn(5, -8), drawn(20)};
constexpr SpecialEffectRow kAirReleaseFlash[] = {
    {SpecialBand::Own, EffectLineFlash, 0, 35, 145, kFixed, 1, SpecialPoint::BehindDiscAtDisc, -20, -40, kThrowBlue},
};

} // namespace

void openAirRelease(FighterCopy& c)
{
    // The ring is emptied before the disc moves, so no afterimage links the old position to the
    // new one.
    resetDiscRing(c, 20, 2);
    c.disc.x = c.p.x + 80.0f * c.s;
    c.disc.y = c.p.y;
}

void sprayAirRelease(FighterCopy& c)
{
    dotBurst(c, kAirReleaseDots);
    spawnEffectRows(c, kAirReleaseFlash);
}

void discFollower(FighterCopy& c, float dx, float angle)
{
    c.neutralEffect(EffectDiscStreak, 0, angle, c.disc.x + dx, c.disc.y, 0.0f, 0, {0.0f, 0.0f, 0.0f});
}

// ---- the aura ----

namespace {

constexpr Rgb kAuraRingColour{1.0f, 0.8f, 0.6f};
constexpr Rgb kWispColour{0.4f, 0.6f, 0.2f};
constexpr Rgb kPushBackWispColour{1.0f, 0.6f, 0.2f};
constexpr Rgb kPushBackGlowColour{0.8f, 0.3f, 0.2f};
constexpr DotRow kAuraDots{5, SpecialPoint::Fighter, {0.5f, 0.3f, 0.2f}, negDrawn(10), drawn(10)};
// The shrinking glow of the aura: its blue a random tenth, drawn before the angle.
constexpr SpecialEffectRow kAuraGlow[] = {
    {SpecialBand::Own, EffectShrinkingGlow, 0, 0, 0, tenthThenAngle(360), 1, SpecialPoint::Fighter, 0, 0, {0.3f, 0.3f, 0.0f}},
};

// The side's own slots of a pool that the aura writes directly.
const SlotRange& ownSlots(const FighterCopy& c, EffectKind kind)
{
    // The band is picked by side from the pool layout table for this effect kind.
    const EffectPoolLayout& layout = kEffectPoolLayout[kind];
    return c.isLeft() ? layout.left : layout.right;
}

} // namespace

void writeAuraWisp(FighterCopy& c, Rgb colour)
{
    const SlotRange& band = ownSlots(c, EffectTurningWisp);
    EffectSlot* pool = c.world.effectPools.pool(EffectTurningWisp);
    // The band is inclusive of `last`. Only the first inactive slot is filled, and the return ends
    // the scan after one write.
    for (int i = band.first; i <= band.last; ++i) {
        EffectSlot& slot = pool[i];
        if (slot.active) continue;
        const PlayerRecord& p = c.p;
        slot.active = 1;
        slot.timer = 0;
        slot.x = p.x;
        slot.y = p.y;
        slot.z = p.z;
        slot.angle = static_cast<float>(gameRand() % 360);
        slot.red = colour.r;
        slot.green = colour.g;
        slot.blue = colour.b;
        return;
    }
}

void auraTrail(FighterCopy& c) { c.trail(5, 4); }

void auraHum(FighterCopy& c, int32_t f)
{
    // Frame 0 hums too, then frames 10, 20 and so on.
    if (f % 10 == 0) c.sound(Sound::CAuraHum);
}

void auraFrameStart(FighterCopy& c, int32_t f)
{
    // The control call runs first, so the trail and hum follow whatever the call recorded for this
    // frame.
    c.controlCall(Context::RecordOnly);
    auraTrail(c);
    auraHum(c, f);
}

void auraStanceGauge(FighterCopy& c, ActionState refused, ActionState end)
{
    PlayerRecord& p = c.p;
    // The low-gauge check comes first, so a held button cannot keep the aura below kAuraLowGauge.
    // It also means the CPU's random draw in auraKept happens only when the gauge suffices.
    if (p.powerGauge < kAuraLowGauge) {
        p.actionState = refused;
        p.stateFrames = 0;
    } else if (auraKept(c)) {
        p.powerGauge -= 0.2f;
    } else if (p.stateFrames >= 10) {
        p.actionState = end;
        p.stateFrames = 0;
    }
}

void auraGlow(FighterCopy& c, int32_t f, AuraGlowStyle style)
{
    PlayerRecord& p = c.p;
    // Spawning happens on frames 0, 3, 6 and so on, but the following and recolouring below run
    // every frame.
    if (f % 3 == 0) {
        // The ring keeps angle 0 on both sides.
        if (style.ring) c.ownEffect(EffectImpactRing, 0, 0.0f, p.x, p.y, p.z, 0, kAuraRingColour);
        spawnEffectRows(c, kAuraGlow);
        writeAuraWisp(c, style.pushBack ? kPushBackWispColour : kWispColour);
    }
    // The glows follow the fighter; in the push-back the whole aura turns orange.
    EffectSlot* glows = c.world.effectPools.pool(EffectShrinkingGlow);
    const SlotRange& glowBand = ownSlots(c, EffectShrinkingGlow);
    for (int i = glowBand.first; i <= glowBand.last; ++i) {
        EffectSlot& slot = glows[i];
        if (!slot.active) continue;
        slot.x = p.x;
        slot.y = p.y;
        slot.z = p.z;
        // The push-back recolours glows spawned before it began, not just new ones.
        if (style.pushBack) {
            slot.red = kPushBackGlowColour.r;
            slot.green = kPushBackGlowColour.g;
            slot.blue = kPushBackGlowColour.b;
        }
    }
    // Wisps do not follow the fighter; only their colour changes here.
    if (style.pushBack) {
        EffectSlot* wisps = c.world.effectPools.pool(EffectTurningWisp);
        const SlotRange& wispBand = ownSlots(c, EffectTurningWisp);
        for (int i = wispBand.first; i <= wispBand.last; ++i) {
            if (!wisps[i].active) continue;
            wisps[i].red = kPushBackWispColour.r;
            wisps[i].green = kPushBackWispColour.g;
            wisps[i].blue = kPushBackWispColour.b;
        }
    }
    dotBurst(c, kAuraDots);
}

void slowToRest(float& v)
{
    // Zero itself steps to 0.1 and is snapped back on the next line. For example, 0.25 goes to
    // 0.15, then 0.05, then snaps to 0.
    v = v > 0.0f ? v - 0.1f : v + 0.1f;
    if (v >= -0.1f && v <= 0.1f) v = 0.0f;
}

void auraSteer(FighterCopy& c, float step)
{
    PlayerRecord& p = c.p;
    const bool cpu = c.source == FighterControl::Cpu;
    // The CPU steers by its plan's direction code with the full step in the
    // air too.
    if (cpu) step = 1.0f;
    // Screen directions on both sides: left always lowers vx.
    const bool left = c.leftHeld(), right = c.rightHeld(), up = c.upHeld(), down = c.downHeld();
    // Opposite directions cancel: holding left and right together adds -step and +step.
    if (left) p.vx -= step;
    if (right) p.vx += step;
    if (up) p.vy -= step;
    if (down) p.vy += step;
    // The CPU slows down only on its stop plan; any other plan without a
    // direction leaves the velocity as it is.
    if (!left && !right && !up && !down && (!cpu || c.world.cpu.plan == CpuPlans::Stop)) {
        // These two calls run only when no direction is held and the fighter is either a player or
        // the CPU on its Stop plan.
        slowToRest(p.vx);
        slowToRest(p.vy);
    }
}

void pushBackSteer(FighterCopy& c, float step, float cpuPull)
{
    // The CPU leans against the push toward the centre line instead.
    if (c.source == FighterControl::Cpu)
        c.p.vx -= cpuPull;
    else
        auraSteer(c, step);
}

bool auraKept(FighterCopy& c)
{
    // For a player the answer is the button state; for the CPU it is a fresh draw each call.
    if (c.source != FighterControl::Cpu) return c.specialHeld();
    // With cpu level 3, the draw passes on 0..16, which is 17 chances in 100.
    return gameRand() % 100 <= c.world.cpu.level * 2 + 10;
}

bool auraLetGo(FighterCopy& c)
{
    if (c.source != FighterControl::Cpu) return !c.specialHeld();
    // With level 3, the chance is 8 in 100 per call. Each call draws, so calling it twice in a
    // frame gives two chances.
    return gameRand() % 100 < c.world.cpu.level + 5;
}

namespace {

// The aura's catch takes the ground catch's burst at the hand, on the ground
// and in the air alike.
constexpr CatchVariant kAuraCatch{
    .tolerance = 40.0f, .gaugeFactor = 0.3f, .burst = CatchBurst::Ground, .dotSpeedMod = 10, .dotFullCircle = false,
    .heldPhase = Disc::Held, .discToHand = true, .emptyDiscBox = true, .hitStop = 3, .outcome = CatchOutcome::Slide,
    .push = 1.6f, .pushZ = 0.0f, .backwardSlowdown = 0.0f};

} // namespace

bool auraCatch(FighterCopy& c, bool air)
{
    PlayerRecord& p = c.p;
    DiscState& d = c.disc;
    const CatchVariant& v = kAuraCatch;
    // Dangerous discs are caught too; only the super's discs pass through.
    if (d.events[DiscEvent::NoDeflect]) return false;
    // The tolerance widens the overlap test to 40.
    if (!c.discOverlaps(v.tolerance)) return false;
    c.sound(Sound::Catch);
    d.hitBox = CollisionBox{0, 0, 0, 0};
    // Both velocity components are made positive before the gauge gain, so the gain uses their
    // magnitudes.
    d.vx = std::fabs(d.vx);
    d.vy = std::fabs(d.vy);
    // For example, vx -8 and vy 2 become 8 and 2, and (8 + 2) × 0.3 adds 3 to the gauge.
    p.powerGauge = static_cast<float>(p.powerGauge + (static_cast<double>(d.vx) + d.vy) * v.gaugeFactor);
    catchBurst(c, v);
    // The aura records no caught phase: it offers no reverse throw.
    if (air) {
        // In the air the disc sits 10 below the fighter's height; on the ground it sits at a fixed
        // -10.
        d.z = p.z - 10.0f;
        d.phase = Disc::AirHeld;
        p.actionState = ActionC::AirAuraPushBack;
    } else {
        d.z = -10.0f;
        d.phase = Disc::Held;
        p.actionState = ActionC::AuraPushBack;
    }
    // The hit stop is added to any already pending, not set.
    c.world.timers.hitStopFrames += v.hitStop;
    // The push-back's length comes from the disc's total knock. The fighter is then pushed 1.6
    // times the knock's x and y.
    p.stateFrames = catchPushFrames(knockSum(d.knockX, d.knockY, d.knockZ), kAuraPushBackFactor);
    p.vx = v.push * d.knockX;
    p.vy = v.push * d.knockY;
    // In the air the fighter keeps its rise or fall.
    if (!air) p.vz = 0.0f;
    return true;
}

void auraGoalLineCheck(FighterCopy& c, bool pushBackExtras)
{
    PlayerRecord& p = c.p;
    if (!pastOwnGoalLine(c)) return;
    // The control call can switch the state to DashCharge, which the next line checks before any
    // knock-down.
    c.controlCall(Context::PastGoalLine);
    if (p.actionState == Action::DashCharge) return;
    knockDownPastGoalLine(c);
    if (!pushBackExtras) return;
    p.timingFactor = 1.0f;
    for (int i = 0; i < 6; ++i) {
        // The right side's sparks fly back over its own goal line (160..239).
        const int a = c.isLeft() ? gameRand() % 160 - 80 : gameRand() % 80 + 160;
        // The left side's angles come from -80..79 and the right side's from 160..239, one draw
        // per spark.
        c.ownEffect(EffectFlyingSpark, 0, static_cast<float>(a), p.x, p.y, p.z, 0, {1.0f, 0.4f, 0.2f});
    }
}

void auraThrowVoice(FighterCopy& c, int32_t f)
{
    // Only frame 2 plays the throw sound and one of four voices, drawn from 0..3.
    if (f != 2) return;
    static constexpr SoundId kVoices[] = {Sound::VoiceCPerfectThrowA, Sound::VoiceCPerfectThrowB,
                                          Sound::VoiceCAuraThrowA, Sound::VoiceCAuraThrowB};
    c.sound(Sound::Throw);
    c.sound(kVoices[gameRand() % 4]);
}

void discToFighter(FighterCopy& c)
{
    // The disc's height is left as it is.
    c.disc.x = c.p.x;
    c.disc.y = c.p.y;
}
