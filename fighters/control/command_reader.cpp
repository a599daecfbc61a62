// The command reader: one mechanism for the six readers (fighters J, C and D
// on either side). Each call records the frame into the side's input history,
// tests the commands that the caller's context allows, newest input first,
// and starts the first command that matches. The fighters' differences are
// data (command_profiles.cpp); the few places where a right-side reader
// departs from its left twin are explicit branches below.
#include <cmath>

#include "fighters/c/fighter_c_states.h"
#include "fighters/control/command_matching.h"
#include "fighters/control/command_profiles.h"
#include "fighters/control/control_math.h"
#include "fighters/control/dot_burst.h"
#include "fighters/j/fighter_j_states.h"
#include "shell/input_record.h"
#include "world/sound_id.h"
#include "world/match_world.h"

namespace {

// Bands of the command context: every context up to a band's upper end
// selects it.
enum class Band {
    Standing,      // up to 9: walks, jumps, dashes, the deflect, the ground specials
    AirThrow,      // 10-20: the air hold's throws
    GroundThrow,   // 21-30: the ready-to-throw state's throws
    Air,           // 31-40: the air specials
    BackLine,      // 41-50: the charge off the own goal line
    EarlyDash,     // 51-60: the aimed dash jump (fighter C: its super's follow-up SuperStop)
    EarlyDashC,    // 61-70: fighter C's aimed dash jump
    RecordOnly,    // above 70: record the frame's input only
};

Band bandOf(int32_t context) {
    if (context <= 9) return Band::Standing;
    if (context <= 20) return Band::AirThrow;
    if (context <= 30) return Band::GroundThrow;
    if (context <= 40) return Band::Air;
    if (context <= 50) return Band::BackLine;
    if (context <= 60) return Band::EarlyDash;
    if (context <= 70) return Band::EarlyDashC;
    return Band::RecordOnly;
}

constexpr int kEarlyDashCBandFirst = 61;
constexpr int kAirStopWindow = 4;

// One call of a reader: the records it works on and the steps of the design.
class CommandReading {
public:
    CommandReading(MatchWorld& world, const CommandReaderProfile& reader, int32_t side,
                   const InputRecord& input, int index)
        : w(world), r(reader), f(*reader.family), side(side), p(world.players[side]), in(input),
          index(index) {}

    void run(int32_t context) {
        switch (bandOf(context)) {
        case Band::Standing:
            if (!runRules(r.standing, context, false)) walkOrStand();
            break;
        case Band::AirThrow: runRules(r.airThrow, context, true); break;
        case Band::GroundThrow: runRules(r.groundThrow, context, false); break;
        case Band::Air: runRules(r.air, context, true); break;
        case Band::BackLine: backLineCharge(); break;
        case Band::EarlyDash:
            if (f.earlyDashBandStartsSuperFollowUp) superFollowUp();
            else aimedDashJump();
            break;
        case Band::EarlyDashC:
            if (f.aimedJumpBand == kEarlyDashCBandFirst) aimedDashJump();
            break;
        case Band::RecordOnly: break;
        }
    }

private:
    MatchWorld& w;
    const CommandReaderProfile& r;
    const FighterFamily& f;
    int32_t side;
    PlayerRecord& p;
    const InputRecord& in;
    int index;

    bool backHeld() const { return r.rightSide ? in.right : in.left; }
    bool forwardHeld() const { return r.rightSide ? in.left : in.right; }
    bool anyDirectionHeld() const { return in.up || in.down || in.left || in.right; }

    void start(int state) {
        p.actionState = state;
        p.stateFrames = 0;
    }
    void setDirection(float angle, float speed) {
        p.vx = cosDegrees(angle, w.degreeFactor) * speed;
        p.vy = sinDegrees(angle, w.degreeFactor) * speed;
    }
    void trailOff() {
        w.discTrail.length = 0;
        w.discTrail.step = 1;
    }
    void clear() { w.clearButtonHistory(side); }

    bool matches(int slot, int window, int* pressOffset) const {
        return matchCommand(p.specialCommands[slot], window, p.inputHistory, index, pressOffset);
    }

    // Tests the rules in order; the first that matches acts and ends the call.
    bool runRules(std::span<const CommandRule> rules, int32_t context, bool inAir) {
        for (const CommandRule& rule : rules) {
            int window = p.specialCommands[rule.slot].window;
            if (rule.action == CommandAction::AirStop) {
                if (context != Context::LateJump) continue;
                window = kAirStopWindow;
            }
            int pressOffset = 0;
            if (!matches(rule.slot, window, &pressOffset)) continue;
            act(rule, pressOffset, inAir);
            clear();
            return true;
        }
        return false;
    }

    void act(const CommandRule& rule, int pressOffset, bool inAir) {
        switch (rule.action) {
        case CommandAction::Gauged: gauged(rule); break;
        case CommandAction::Jump: jump(); break;
        case CommandAction::Dash: dash(); break;
        case CommandAction::Lob:
            trailOff();
            start(rule.state);
            if (inAir) recoil();
            break;
        case CommandAction::Throw:
            throwFactor(pressOffset);
            trailOff();
            reverseOrPlainThrow(inAir);
            if (inAir) recoil();
            break;
        case CommandAction::SpecialThrow:
            specialThrowFactor(pressOffset, rule.slot);
            trailOff();
            start(rule.state);
            break;
        case CommandAction::AirStop:
            start(rule.state);
            p.vz = 0;
            // Only the left-side reader also stops the fighter's drift.
            if (!r.rightSide) {
                p.vx = 0;
                p.vy = 0;
            }
            break;
        }
    }

    void gauged(const CommandRule& rule) {
        if (rule.trailOffFirst) trailOff();
        if (p.powerGauge >= rule.gaugeNeeded) {
            p.powerGauge -= rule.gaugePaid;
            start(rule.state);
            if (rule.setsVz) p.vz = rule.vz;
            if (rule.velocityScale != 1.0f) {
                p.vx *= rule.velocityScale;
                p.vy *= rule.velocityScale;
            }
            // Fighter J's triple throw bends its throw by the timing
            // factor; the left reader starts it at 1.0, the right one at 0.
            if (f.kind == Fighter::J && rule.state == ActionJ::TripleThrow) p.timingFactor = r.rightSide ? 0.0f : 1.0f;
            return;
        }
        switch (rule.fallback) {
        case GaugeFallback::Refuse: start(rule.fallbackState); break;
        case GaugeFallback::ThrowAtCap:
            p.timingFactor = f.timingCap;
            start(rule.fallbackState);
            break;
        case GaugeFallback::BackKeyThrowAtCap:
            p.timingFactor = f.timingCap;
            start(backHeld() ? Action::HighLob : Action::Throw);
            break;
        }
    }

    // A press found p entries back sets the factor to p x 0.02 + B (formed in
    // double precision, stored and compared in single), up to the cap; a
    // press in the current frame keeps what the state machine counted.
    void lateFactor(int pressOffset) {
        if (pressOffset <= 0) return;
        float factor = static_cast<float>(pressOffset * 0.02 + static_cast<double>(f.timingBase));
        if (factor > f.timingCap) factor = f.timingCap;
        p.timingFactor = factor;
    }
    void perfectTimingBonus() {
        if (p.timingFactor == 1.0f) p.powerGauge += 5;
    }
    void throwFactor(int pressOffset) {
        lateFactor(pressOffset);
        perfectTimingBonus();
    }
    void specialThrowFactor(int pressOffset, int slot) {
        lateFactor(pressOffset);
        // Fighter J's right reader rewards the down-back special throw before
        // adjusting the factor, so a late press adjusted down to 1.0 gets
        // nothing; every other case adjusts first.
        const bool bonusBeforeAdjust = f.kind == Fighter::J && r.rightSide && slot == 3;
        if (bonusBeforeAdjust) perfectTimingBonus();
        if (p.timingFactor > f.timingBase)
            p.timingFactor = static_cast<float>(p.timingFactor - 0.02);
        else
            p.timingFactor = 1.0f;
        if (!bonusBeforeAdjust) perfectTimingBonus();
    }

    void reverseOrPlainThrow(bool inAir) {
        if (p.caughtDiscPhase >= Disc::FirstSpecialThrow && !anyDirectionHeld() && p.timingFactor <= f.reverseThreshold) {
            if (inAir) {
                start(Action::AirReverseThrow);
                w.checkAirReversible(side);
                if (w.disc.phase == Disc::Waiting) p.actionState = Action::JumpThrow;
            } else {
                start(Action::ReverseThrow);
                w.checkGroundReversible(side);
                if (w.disc.phase == Disc::Waiting) p.actionState = Action::Throw;
            }
            return;
        }
        if (inAir) start(Action::JumpThrow);
        else start(backHeld() ? Action::HighLob : Action::Throw);
    }

    // Pushed back by the disc that was just thrown from the air. Both readers
    // of a fighter use these signs.
    void recoil() {
        const DiscState& d = w.disc;
        if (d.knockX != 0) p.vx = static_cast<float>(p.vx - d.knockX * f.recoilK);
        if (d.knockY != 0) p.vy = static_cast<float>(p.vy + d.knockY * f.recoilK);
        if (d.knockZ != 0) p.vz += f.recoilZ;
    }

    // The stick's eight directions in the order the reader tests them: left
    // before right, up before down. Jumps, dashes and walks all choose by it
    // (the walk's own listing tests the diagonals first, which picks the same).
    struct StickDirection { int jumpState, dashState, walkState; float angle; };
    static constexpr StickDirection kStick[8] = {
        {16, 25, 5, 225}, {18, 27, 7, 135}, {12, 21, 1, 180}, {17, 26, 6, 315},
        {19, 28, 8, 45},  {13, 22, 2, 0},   {14, 23, 3, 270}, {15, 24, 4, 90},
    };
    // The first direction that the held keys give, or null with none held.
    const StickDirection* stick() const {
        const bool held[8] = {in.left && in.up, in.left && in.down, in.left != 0,
                              in.right && in.up, in.right && in.down, in.right != 0,
                              in.up != 0, in.down != 0};
        for (int i = 0; i < 8; ++i)
            if (held[i]) return &kStick[i];
        return nullptr;
    }

    void jump() {
        if (const StickDirection* dir = stick()) {
            start(dir->jumpState);
            p.vz = f.jumpVz;
            setDirection(dir->angle, f.jumpSpeed);
            return;
        }
        start(Action::JumpStraight);
        p.vz = f.verticalJumpVz;
        p.vx = 0;
        p.vy = 0;
    }

    void dash() {
        ActionState state = Action::Deflect; // the deflection, along the heading the fighter already had
        if (const StickDirection* dir = stick()) {
            state = dir->dashState;
            p.heading = dir->angle;
        }
        start(state);
        setDirection(p.heading, f.dashSpeed);
    }

    void walkOrStand() {
        const StickDirection* dir = stick();
        const int target = dir ? dir->walkState : 0;
        // Fighter D stops dead in every frame without a direction, and keeps
        // counting the frames of the walk it came from.
        if (target == 0 && f.standStopsEveryFrame) {
            p.actionState = Action::Stand;
            p.vx = 0;
            p.vy = 0;
            return;
        }
        if (p.actionState == target) return;
        const bool keepsCounter = walkTurnKeepsCounter(p.actionState, target);
        p.actionState = target;
        if (target == 0) {
            p.vx = 0;
            p.vy = 0;
        } else {
            setDirection(dir->angle, f.walkSpeed);
        }
        if (!keepsCounter) p.stateFrames = 0;
    }

    // Turning between a diagonal and one of its two directions keeps the
    // walk's frame counter (a vertical walk 3 or 4 always restarts it).
    static bool walkTurnKeepsCounter(int from, int to) {
        switch (to) {
        case 5: return from == 1 || from == 3;
        case 6: return from == 2 || from == 3;
        case 7: return from == 1 || from == 4;
        case 8: return from == 2 || from == 4;
        case 1: return from == 5 || from == 7;
        case 2: return from == 6 || from == 8;
        default: return false;
        }
    }

    void aimedDashJump() {
        if (!matches(0, p.specialCommands[0].window, nullptr)) return;

        // The dash's velocity chooses the jump; a nearly stopped dash keeps
        // its state and heading and still jumps below.
        if (p.vx < -1) {
            start(Action::JumpLeft);
            p.heading = 180;
            if (p.vy < -1) { p.actionState = Action::JumpUpLeft; p.heading = 225; }
            else if (p.vy > 1) { p.actionState = Action::JumpDownLeft; p.heading = 135; }
        } else if (p.vx > 1) {
            start(Action::JumpRight);
            p.heading = 0;
            if (p.vy < -1) { p.actionState = Action::JumpUpRight; p.heading = 315; }
            else if (p.vy > 1) { p.actionState = Action::JumpDownRight; p.heading = 45; }
        } else if (p.vy < -1) {
            start(Action::JumpUp);
            p.heading = 270;
        } else if (p.vy > 1) {
            start(Action::JumpDown);
            p.heading = 90;
        }

        float hi = p.heading + f.aimHalfWidth;
        float lo = p.heading - f.aimHalfWidth;
        w.predictDiscPosition(6);
        p.aimAngle = w.computeAngle(p.x, p.y, w.prediction.x, w.prediction.y);
        const float aim = p.aimAngle;

        bool inside;
        if (hi > 360 || lo < 0) {
            if (hi > 360) hi -= 360;
            if (lo < 0) lo += 360;
            inside = (lo <= aim && aim < 360) || (0 <= aim && aim <= hi);
        } else {
            inside = lo <= aim && aim < hi;
        }
        if (inside) {
            p.heading = aim;
        } else {
            const float df = w.degreeFactor;
            const float ax = cosDegrees(aim, df), ay = sinDegrees(aim, df);
            const float toHi = w.computeDistance(cosDegrees(hi, df), sinDegrees(hi, df), ax, ay);
            const float toLo = w.computeDistance(cosDegrees(lo, df), sinDegrees(lo, df), ax, ay);
            p.heading = toHi < toLo ? hi : lo; // lo wins a tie
        }
        setDirection(p.heading, f.aimSpeed);
        p.vz = f.aimVz;
        // Into the left player's band whichever side jumps.
        w.spawnLeftEffect(EffectImpactRing, 0, 20, p.x, p.y, p.z, 0, 1.0f, 0.8f, 0.6f);
        clear();
    }

    // Charge off the own goal line when forward is held; no clear.
    void backLineCharge() {
        if (!forwardHeld()) return;
        w.requestSound(Sound::Dash);
        w.shakeScreen(4, 6);
        p.x = r.rightSide ? w.court.right : w.court.left;
        start(Action::DashCharge);
        p.vx = r.rightSide ? -f.chargeSpeed : f.chargeSpeed;
        p.vy = 0;
        p.vz = 0;
        p.heading = r.rightSide ? -0.5f : 0.5f;
        p.aimAngle = 0;
        p.moveSpeed = 20;
        w.timers.hitStopFrames += 6;
        spawnDotBurst(w, 50, p.x, p.y, 0, 0.2f, 0.4f, 1.0f, 20, 8);
    }

    // Fighter C's early-dash band: its super throw's follow-up SuperStop from C
    // alone, free and without clear.
    void superFollowUp() {
        if (!matches(4, p.specialCommands[4].window, nullptr)) return;
        start(ActionC::SuperStop);
        w.timers.discDelayFrames += 4;
    }
};

} // namespace

void MatchWorld::readCommands(int32_t reader, int32_t commandContext, int32_t side,
                              const InputRecord& input) {
    PlayerRecord& player = players[side];
    int32_t& index = programState.commandHistoryIndex[reader];
    recordInputFrame(player.inputHistory, player.buttonLatch, input, index);
    CommandReading(*this, commandReaderProfile(reader), side, input, index).run(commandContext);
    index = (index + 1) % kInputHistoryLength;
}

void MatchWorld::readCommandsCLeft(int32_t context, int32_t side) { readCommands(ReaderCLeft, context, side, controlInput(side)); }
void MatchWorld::readCommandsCRight(int32_t context, int32_t side) { readCommands(ReaderCRight, context, side, controlInput(side)); }
void MatchWorld::readCommandsJLeft(int32_t context, int32_t side) { readCommands(ReaderJLeft, context, side, controlInput(side)); }
void MatchWorld::readCommandsJRight(int32_t context, int32_t side) { readCommands(ReaderJRight, context, side, controlInput(side)); }
void MatchWorld::readCommandsDLeft(int32_t context, int32_t side) { readCommands(ReaderDLeft, context, side, controlInput(side)); }
void MatchWorld::readCommandsDRight(int32_t context, int32_t side) { readCommands(ReaderDRight, context, side, controlInput(side)); }
