// Fighter C's aura, on the ground and in the air: the stance that catches
// any disc in its wide box, the hold of the caught disc and the push-back the
// disc gives. The six states share one frame; a row tells each one's rule,
// glow, steering and where it goes on. The fighter floats while it holds the
// aura in the air; the movement step lands each state in its ground twin.
#include "fighters/c/fighter_c_special_steps.h"
#include "fighters/c/fighter_c_states.h"
#include "fighters/machine/count_down.h"
#include "shell/game_random.h"

namespace {

constexpr int32_t kReboundFrames = 6;
constexpr ActionState kNoState = -1;

// What an aura state does with its frame counter and the disc.
enum class AuraRule {
    Stance,   // counts up, catches any disc in its wide box; the gauge pays for it
    Hold,     // counts up, holding the caught disc and draining the gauge until let go
    PushBack, // counts down, driven back by the caught disc, into the hold
};

// The hold let go: the throw it starts.
void letGoOnGround(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    if (c.source == FighterControl::Cpu) {
        // The CPU picks its throw by chance.
        static constexpr ActionState kCpuThrows[3] = {ActionC::AuraThrowDown, ActionC::AuraThrowUp,
                                                      ActionC::AuraThrowStraight};
        p.actionState = kCpuThrows[gameRand() % 3];
    } else {
        // Down is tested first, so both keys give the downward curve.
        p.actionState = c.downHeld() ? ActionC::AuraThrowDown
                        : c.upHeld() ? ActionC::AuraThrowUp
                                     : ActionC::AuraThrowStraight;
    }
}

void letGoInAir(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    // The CPU's dive goes straight, up or down (never back).
    if (c.source == FighterControl::Cpu) c.world.cpu.plan = gameRand() % 3;
    p.actionState = ActionC::AirAuraDive;
    p.vz = 6.0f; // a small hop before the dive
}

struct AuraVariant {
    ActionState state;
    ActionState rebound = kNoState;     // thrown back off the centre barrier: turns into `state` after 6 frames
    AuraRule rule;
    bool inAir;                         // the disc 10 above the fighter, the air refusal and catch
    AuraGlowStyle glow;
    float steer;                        // the stick's step a frame (and the push-back's CPU pull)
    ActionState runsOutInto = kNoState; // the push-back's end
    ActionState landsAs = kNoState;     // the ground twin an air state goes on as once it stands
    void (*letGo)(FighterCopy&) = nullptr; // the hold's throw
};

// Columns: state, barrier rebound, rule, in the air, glow, steering step,
// the state a push-back runs out into, the ground twin on landing, the
// hold's throw.
constexpr AuraVariant kAuraVariants[] = {
    {.state = ActionC::AuraStance, .rebound = ActionC::AuraStanceRebound, .rule = AuraRule::Stance,
     .inAir = false, .glow = kGroundAura, .steer = 1.0f},
    {.state = ActionC::AuraHold, .rebound = ActionC::AuraHoldRebound, .rule = AuraRule::Hold, .inAir = false,
     .glow = kGroundAura, .steer = 1.0f, .letGo = letGoOnGround},
    {.state = ActionC::AuraPushBack, .rule = AuraRule::PushBack, .inAir = false, .glow = kGroundPushBackAura,
     .steer = 1.0f, .runsOutInto = ActionC::AuraHold},
    {.state = ActionC::AirAuraStance, .rule = AuraRule::Stance, .inAir = true, .glow = kAirAura, .steer = 0.4f},
    {.state = ActionC::AirAuraHold, .rule = AuraRule::Hold, .inAir = true, .glow = kAirAura, .steer = 0.4f,
     .landsAs = ActionC::AuraHold, .letGo = letGoInAir},
    {.state = ActionC::AirAuraPushBack, .rule = AuraRule::PushBack, .inAir = true, .glow = kAirPushBackAura,
     .steer = 0.4f, .runsOutInto = ActionC::AirAuraHold, .landsAs = ActionC::AuraPushBack},
};

const AuraVariant& auraVariantOf(ActionState state)
{
    for (const AuraVariant& v : kAuraVariants)
        if (v.state == state || v.rebound == state) return v;
    return kAuraVariants[0];
}

// The disc at the fighter while the aura holds it; in the air 10 above it.
void holdDisc(FighterCopy& c, bool inAir)
{
    discToFighter(c);
    if (inAir) c.disc.z = c.p.z - 10.0f;
}

} // namespace

void fighterCAura(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    const AuraVariant& v = auraVariantOf(p.actionState);
    const int32_t f = p.stateFrames;
    auraFrameStart(c, f);
    if (v.rule == AuraRule::Stance) {
        // The start sits on frame 1, never a hum frame.
        if (f == 1) {
            c.sound(Sound::CAuraStart);
            // On the ground a ring at angle 40 on both sides.
            if (!v.inAir) c.ownEffect(EffectImpactRing, 0, 40.0f, p.x, p.y, p.z, 0, {1.0f, 0.8f, 0.6f});
        }
        p.catchBox = c.boxAround(-50, -50, 50, 50);
    } else {
        holdDisc(c, v.inAir);
    }
    auraGlow(c, f, v.glow);
    p.stateFrames += v.rule == AuraRule::PushBack ? -1 : 1;
    if (p.actionState == v.rebound && p.stateFrames >= kReboundFrames) {
        p.actionState = v.state;
        p.stateFrames = 0;
    }

    switch (v.rule) {
    case AuraRule::Stance:
        auraStanceGauge(c, v.inAir ? Action::RefusedAirSpecial : Action::RefusedSpecial,
                        v.inAir ? Action::Fall : Action::Stand);
        break;
    case AuraRule::Hold:
        if (p.powerGauge < kAuraLowGauge || auraLetGo(c)) {
            v.letGo(c);
            p.timingFactor = 1.0f;
            p.stateFrames = 0;
        } else {
            p.powerGauge -= kAuraHoldDrain;
        }
        break;
    case AuraRule::PushBack:
        if (countDownRunOut(c)) {
            p.stateFrames = 0;
            p.actionState = v.runsOutInto;
        }
        break;
    }

    // Standing already when the step began: the state goes on on the ground.
    if (v.landsAs != kNoState && p.z >= 0.0f) {
        p.actionState = v.landsAs;
        p.z = 0.0f;
        c.disc.phase = Disc::Held;
    }

    // Steering and the catch or goal-line test run whatever the state became;
    // a stance's catch wins.
    switch (v.rule) {
    case AuraRule::Stance:
        auraSteer(c, v.steer);
        auraCatch(c, v.inAir);
        break;
    case AuraRule::Hold:
        auraSteer(c, v.steer);
        auraGoalLineCheck(c, false);
        break;
    case AuraRule::PushBack:
        pushBackSteer(c, v.steer, v.steer);
        // Only the ground push-back adds its extras.
        auraGoalLineCheck(c, !v.inAir);
        break;
    }
}
