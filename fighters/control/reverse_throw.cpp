// The reverse throw: a caught special throw leaves again in its own disc
// phase (or a close variant), aimed back at the opponent. One relaunch serves
// the ground and the air and both control sources: a human thrower bends the
// aim with the up and down keys, the CPU draws the aim at random and leaves
// the draw in its plan. Where the air or the CPU departs from the human
// ground relaunch, the case says so in an explicit branch.
#include <cmath>

#include "effects/free_slot.h"
#include "effects/rubble_maker.h"
#include "fighters/control/control_math.h"
#include "fighters/control/dot_burst.h"
#include "fighters/control/returned_speed.h"
#include "fighters/control/reverse_throw.h"
#include "shell/game_random.h"
#include "shell/input_record.h"
#include "world/match_world.h"

namespace {

// The chunks a relaunch into the opponent's half throws up where the disc lands.
constexpr RubbleRecipe kThrownUpRubble{.vx = {8, -2}, .vy = {6, -2}, .vzRise = {6, -6}};

enum class Aim { Up, Down, Neutral };

class ReverseThrow {
public:
    ReverseThrow(MatchWorld& world, int32_t side, bool inAir, const InputRecord* keys)
        : w(world), d(world.disc), t(world.players[side]), side(side), air(inAir), keys(keys) {}

    void run() {
        // The CPU's air relaunch makes one draw before anything else.
        if (cpu() && air) w.cpu.plan = gameRand() % 3;

        emptyDiscAfterimages();
        trail(0, 1);
        const int32_t caught = t.caughtDiscPhase;
        const bool hasCase = air ? isAirReversible(caught) : isGroundReversible(caught);
        if (!hasCase || !relaunch(caught)) {
            trail(0, 1);
            d.phase = Disc::Waiting;
        }
        t.caughtDiscPhase = 0;
    }

private:
    MatchWorld& w;
    DiscState& d;
    PlayerRecord& t; // the thrower
    int32_t side;
    bool air;
    const InputRecord* keys; // null: the CPU aims

    bool cpu() const { return keys == nullptr; }
    bool right() const { return side == 1; }
    int draw(int n) { return gameRand() % n; }
    int drawPlan(int n) { return w.cpu.plan = gameRand() % n; }

    // Up, down or neutral: the held keys (up wins), or the CPU's draw of 3.
    Aim threeWay() {
        if (cpu()) {
            const int plan = drawPlan(3);
            return plan == 0 ? Aim::Up : plan == 1 ? Aim::Down : Aim::Neutral;
        }
        if (keys->up) return Aim::Up;
        if (keys->down) return Aim::Down;
        return Aim::Neutral;
    }
    // Up or down: the held keys with a coin for neutral, or the CPU's draw of 2.
    Aim twoWay() {
        if (cpu()) return drawPlan(2) == 0 ? Aim::Up : Aim::Down;
        if (keys->up) return Aim::Up;
        if (keys->down) return Aim::Down;
        return draw(2) == 0 ? Aim::Up : Aim::Down;
    }
    static float pick(Aim aim, float up, float down, float neutral) {
        return aim == Aim::Up ? up : aim == Aim::Down ? down : neutral;
    }

    float cosA(float a) const { return cosDegrees(a, w.degreeFactor); }
    float sinA(float a) const { return sinDegrees(a, w.degreeFactor); }
    float directionOf(float x, float y) const { return w.computeAngle(0, 0, x, y); }

    void trail(int32_t length, int32_t step) {
        w.discTrail.length = length;
        w.discTrail.step = step;
    }
    void velocity(float a, float s) {
        d.vx = cosA(a) * s;
        d.vy = sinA(a) * s;
    }
    void knock(float a, float s, float kz) {
        d.knockX = cosA(a) * s;
        d.knockY = sinA(a) * s;
        d.knockZ = kz;
    }
    void knockFlat(float kx, float ky, float kz) {
        d.knockX = kx;
        d.knockY = ky;
        d.knockZ = kz;
    }
    // Side 1 sends the disc the other way.
    void mirror() {
        if (!right()) return;
        d.vx = -d.vx;
        d.knockX = -d.knockX;
    }
    void fx(EffectKind kind, float angle, float x, float y, float z, float r, float g, float b) {
        w.spawnNeutralEffect(kind, 0, angle, x, y, z, 0, r, g, b);
    }
    void fxAtDisc(EffectKind kind, float angle, float r, float g, float b) { fx(kind, angle, d.x, d.y, d.z, r, g, b); }
    // The disc-following streak: placed far off and taken onto the disc by
    // its next update.
    void followFx(float angle, float z = 0) { fx(EffectDiscStreak, angle, d.x - 400, d.y, z, 0, 0, 0); }
    float signAngle() const { return d.vx >= 0 ? 0.0f : 180.0f; }
    // Fifty blue dots at the thrower's feet, at height z.
    void dots(float z, int riseBase) { spawnDotBurst(w, 50, t.x, t.y, z, 0.2f, 0.4f, 1.0f, 20, riseBase); }

    void emptyDiscAfterimages() {
        w.emptyDiscRing();
    }

    // Returns false for a phase without a case.
    bool relaunch(int32_t caught) {
        switch (caught) {
        case Disc::JLob: case Disc::JLobSliding: reflected(); return true;
        case Disc::SteeredLeft: case Disc::SteeredRight: case Disc::SteeredTurned: steered(); return true;
        case Disc::DSmashDiagonal: case Disc::DSmashBarrier: case Disc::DDive: case Disc::SpecialKnockedOff: air ? hoveringAir() : spearing(); return true;
        case Disc::DSlowingBolt: heavy(); return true;
        case Disc::TRicochet: forked(); return true;
        case Disc::TGlide: slowRise(); return true;
        case Disc::HCorkscrew: curving(); return true;
        case Disc::HSquareWave: vertical(); return true;
        case Disc::HSkipping: hopping(); return true;
        case Disc::LobRollingOn: case Disc::RollingOn: quake(); return true;
        case Disc::BCorkscrew: spiral(); return true;
        case Disc::Wave: swinging(); return true;
        case Disc::WHoveringDrive: bouncing(); return true;
        case Disc::AVanishing: case Disc::AReappeared: depthShot(); return true;
        case Disc::B2DebrisLob: case Disc::B2Run: highArc(); return true;
        case Disc::B2Accelerating: accelerating(); return true;
        case Disc::B2LobToLine: case Disc::B2Dive: targetLob(); return true;
        case Disc::B2Slam: case Disc::B2SlamBounce: dive(); return true;
        case Disc::SpecialStraight: triple(); return true;
        case Disc::SpecialStraightFast: growing(); return true;
        case Disc::SpecialFalling: rolling(); return true;
        default: return false;
        }
    }

    // JLob, JLobSliding: the disc is reflected along its own knock-back, so no mirror
    // is needed; on side 1 the up key bends the throw down the screen.
    void reflected() {
        d.phase = Disc::JLob;
        d.timer = 0;
        trail(30, 1);
        float a = 180 - directionOf(d.knockX, d.knockY);
        a = pick(threeWay(), a - 10, a + 10, a);
        velocity(a, 15);
        d.gravity = 1.6f;
        if (air) {
            d.vz = 10;
            knockFlat(3, 0, 13);
        } else {
            d.vz = 15;
            knockFlat(cosA(a) * 3, 0, 13);
        }
    }

    // SteeredLeft, SteeredRight, SteeredTurned (ground only): the steered throw of the thrower's side.
    void steered() {
        d.phase = right() ? Disc::SteeredRight : Disc::SteeredLeft;
        trail(30, 2);
        d.z = -10;
        d.vz = 0;
        fxAtDisc(EffectSuperThrowGlow, 0, 1, 0.8f, 0.4f);
        const float a = pick(threeWay(), -20, 20, 0);
        velocity(a, 4);
        knock(a, 3, 15);
        mirror();
    }

    // DSmashDiagonal, DSmashBarrier, DDive, SpecialKnockedOff on the ground.
    void spearing() {
        trail(20, 2);
        const Aim aim = threeWay();
        d.phase = aim == Aim::Neutral ? Disc::DSmashBarrier : Disc::DSmashDiagonal;
        const float a = pick(aim, -50, 50, 0);
        velocity(a, 35);
        knock(a, 12, 14);
        followFx(a);
        mirror();
    }
    // The same phases released in the air always leave as DDive.
    void hoveringAir() {
        trail(20, 2);
        d.phase = Disc::DDive;
        const float a = pick(threeWay(), -20, 20, 0);
        velocity(a, 24);
        d.vz = -7;
        d.gravity = -0.9f;
        knock(a, 12, 16);
        mirror();
    }

    // DSlowingBolt (ground only).
    void heavy() {
        d.phase = Disc::DSlowingBolt;
        trail(100, 3);
        fxAtDisc(EffectDiscShadowGlow, 0, 0.4f, 1, 1);
        d.vx = 16;
        d.vy = 0;
        d.timer = 10;
        d.z = -10;
        knockFlat(26, 0, 20);
        mirror();
    }

    // TRicochet (ground only).
    void forked() {
        d.phase = Disc::TRicochet;
        trail(20, 2);
        float a;
        if (cpu()) {
            // The CPU's draw spawns no extra effect.
            a = drawPlan(2) == 0 ? -70.0f : 70.0f;
        } else if (keys->up) {
            a = -70;
        } else if (keys->down) {
            a = 70;
        } else if (draw(2) == 0) {
            a = -70;
        } else {
            a = 70;
            // Always into the left band, whichever side throws.
            w.spawnLeftEffect(EffectLineFlash, 0, 70, t.x, t.y + 10, 0, 0, 0.2f, 0.4f, 1.0f);
        }
        velocity(a, 19);
        knock(a, 10, 10);
        followFx(a);
        fxAtDisc(EffectDiscJitterGlow, a, 0.7f, 0.2f, 1);
        fxAtDisc(EffectDiscSpinGlow, a, 1, 1, 1);
        mirror();
    }

    // TGlide.
    void slowRise() {
        d.phase = Disc::TGlide;
        trail(20, 2);
        const Aim aim = threeWay();
        d.vx = pick(aim, 1, 1, 1.5f);
        d.vy = pick(aim, -1.5f, 1.5f, 0);
        d.vz = 0;
        knockFlat(6, 0, 10);
        followFx(0, d.z);
        mirror();
        if (air) {
            // Released in the air, the thrower is pushed back.
            t.vx = right() ? 3.0f : -3.0f;
            t.vy = 0;
            t.vz = 6;
        }
    }

    // HCorkscrew (ground only).
    void curving() {
        const int spin = draw(10);
        fxAtDisc(EffectSuperThrowGlow, static_cast<float>(spin - 5), 1, 1, 1);
        d.phase = Disc::HCorkscrew;
        trail(30, 2);
        if (twoWay() == Aim::Up) {
            d.heading = 20;
            d.turnRate = -std::fabs(d.turnRate);
        } else {
            d.heading = -20;
            d.turnRate = std::fabs(d.turnRate);
        }
        d.speed = 19;
        d.knockSpeed = 4;
        d.specialParam = 2;
        velocity(d.heading, 19);
        d.vz = 0;
        knockFlat(8, 0, 14);
        followFx(signAngle());
        mirror();
        if (right()) {
            d.heading = 180 - d.heading;
            d.specialParam = -d.specialParam;
            d.turnRate = -d.turnRate;
        }
    }

    // HSquareWave (ground only).
    void vertical() {
        const int blue = draw(8);
        fxAtDisc(EffectDiscJitterGlow, 0, 0, 1, static_cast<float>(blue * 0.4));
        trail(50, 2);
        d.phase = Disc::HSquareWave;
        d.timer = 2;
        d.z = -10;
        if (twoWay() == Aim::Up) {
            velocity(270, 14);
            d.turnRate = 1;
        } else {
            velocity(90, 14);
            d.turnRate = 0;
        }
        knockFlat(12, 0, 14);
        mirror();
        if (right()) d.turnRate += 10;
    }

    // HSkipping.
    void hopping() {
        d.phase = Disc::HSkipping;
        trail(20, 2);
        d.vz = air ? 0.0f : 10.0f;
        d.knockSpeed = 1;
        d.gravity = 1.2f;
        const float a = pick(threeWay(), -20, 20, 0);
        velocity(a, 9);
        knock(a, 2, 10);
        mirror();
    }

    // LobRollingOn, RollingOn: the disc drops from above into the opponent's half and
    // shakes the court.
    void quake() {
        d.phase = Disc::LobRollingOn;
        trail(20, 2);
        d.timer = 0;
        const CourtBounds& c = w.court;
        d.x = right() ? c.centreX - (c.centreX - c.left) * 0.4f : c.centreX + (c.right - c.centreX) * 0.4f;
        d.y = t.y + pick(threeWay(), -120, 120, 0);
        d.z = -1;
        d.vx = 0;
        d.vy = 0;
        d.vz = 20;
        d.gravity = 1.9f;
        knockFlat(right() ? -6.0f : 6.0f, 0, 20);
        w.shakeScreen(16, 10);
        w.timers.hitStopFrames += 3;
        makeRubbleChunks(w.rubble, d.x, d.y, kThrownUpRubble, 20);
        fxAtDisc(EffectImpactRing, 30, 1, 0.6f, 0);
        fxAtDisc(EffectImpactRing, 60, 1, 0.6f, 0);
    }

    // BCorkscrew: no key is read; a coin chooses the spiral's turn.
    void spiral() {
        trail(30, 2);
        fxAtDisc(EffectDiscJitterGlow, 0, 1, 0, 0.6f);
        fxAtDisc(EffectDiscSpinGlow, 0, 1, 0, 0);
        d.phase = Disc::BCorkscrew;
        const bool first = draw(2) == 0;
        const float turn = std::fabs(d.turnRate);
        d.heading = first ? 90.0f : 270.0f;
        // In the air the coin's turn directions are the other way round.
        const bool positiveTurn = air ? !first : first;
        d.turnRate = positiveTurn ? turn : -turn;
        d.speed = 12;
        d.vx = static_cast<float>((turn - 12) * 0.2 + 1.5);
        d.vy = 0;
        d.vz = 0;
        knockFlat(4, 0, 20);
        mirror();
        followFx(signAngle());
    }

    // Wave (ground only).
    void swinging() {
        d.phase = Disc::Wave;
        trail(30, 2);
        d.turnRate = std::fabs(d.turnRate);
        d.speed = std::fabs(d.speed);
        d.heading = twoWay() == Aim::Up ? 240.0f : 60.0f;
        // The CPU throws at a fixed 15 across instead of the caught speed.
        d.vx = cpu() ? 15.0f : std::fabs(d.vx);
        d.vy = sinA(d.heading) * d.speed;
        d.vz = 0;
        knockFlat(10, 0, 14);
        mirror();
        fxAtDisc(EffectDiscJitterGlow, 0, 1, 1, 1);
        followFx(signAngle());
        dots(0, 3);
    }

    // WHoveringDrive.
    void bouncing() {
        fxAtDisc(EffectDiscJitterGlow, 0, 1, 0.8f, 0.6f);
        followFx(signAngle(), d.z);
        trail(20, 2);
        const bool up = twoWay() == Aim::Up;
        d.vx = std::fabs(d.vx);
        d.vy = up ? -std::fabs(d.vy) : std::fabs(d.vy);
        d.knockX = std::fabs(d.knockX);
        d.knockY = up ? -std::fabs(d.knockY) : std::fabs(d.knockY);
        d.vz = 0;
        d.knockZ = 8;
        mirror();
        d.phase = Disc::WHoveringDrive;
    }

    // AVanishing, AReappeared (ground only): the speed shrinks with the depth fraction that
    // these phases keep in the disc's heading.
    void depthShot() {
        d.phase = Disc::AVanishing;
        trail(20, 2);
        if (cpu()) {
            // The CPU draws twice; the second draw counts.
            drawPlan(5);
            static constexpr float kAngles[5] = {-25, 25, -50, 50, 0};
            const float a = kAngles[drawPlan(5)];
            velocity(a, 12);
            d.vz = 0;
            knock(a, 8, 8);
            mirror();
            return;
        }
        float a;
        if (!right()) {
            a = keys->up && keys->right ? -25.0f : keys->down && keys->right ? 25.0f
              : keys->up ? -50.0f : keys->down ? 50.0f : 0.0f;
        } else {
            a = keys->up && keys->left ? 205.0f : keys->down && keys->left ? 155.0f
              : keys->up ? 230.0f : keys->down ? 130.0f : 180.0f;
        }
        velocity(a, 12 * (1 - d.heading));
        d.vz = 0;
        knock(a, 8, 8);
    }

    // B2DebrisLob, B2Run.
    void highArc() {
        d.phase = Disc::B2DebrisLob;
        trail(20, 2);
        d.timer = 0;
        if (cpu()) {
            // The CPU's values already point left: no mirror, knockX stays 2.
            static constexpr float kVy[3] = {0, 3, -3};
            static constexpr float kVx[3] = {-7, -4, -10};
            d.vy = kVy[drawPlan(3)];
            d.vx = kVx[drawPlan(3)];
        } else {
            d.vy = keys->up ? -3.0f : keys->down ? 3.0f : 0.0f;
            // Toward the own goal line 4, toward the opponent 10; left first.
            if (keys->left) d.vx = right() ? 10.0f : 4.0f;
            else if (keys->right) d.vx = right() ? 4.0f : 10.0f;
            else d.vx = 7;
        }
        d.vz = air ? 8.0f : 14.0f;
        d.gravity = 1.2f;
        knockFlat(2, 0, 12);
        d.knockSpeed = 2;
        dots(d.z, 8);
        const bool rightBand = cpu() || right();
        if (!rightBand) {
            w.spawnLeftEffect(EffectRisingPuff, 1, 0, t.x - t.z * 0.5f, t.y + t.z, t.z, 0, 0, 0, 0);
            w.spawnLeftEffect(EffectDashBlast, 0, 0, t.x, t.y, t.z, 0, 1, 0.7f, 0.4f);
            w.spawnLeftEffect(EffectImpactRing, 0, 0, t.x, t.y, t.z, 0, 1, 0.8f, 0.6f);
            w.spawnLeftEffect(EffectLineFlash, 0, 35, t.x - 20 - d.z, t.y - 40, d.z, 0, 0.2f, 0.4f, 1);
            fxAtDisc(EffectDiscJitterGlow, 0, 1, 1, 1);
            fxAtDisc(EffectDiscTwinGlow, 0, 0.5f, 1, 1);
            fxAtDisc(EffectDiscTwinGlow, 0, 0.5f, 1, 1);
        } else {
            w.spawnRightEffect(EffectRisingPuff, 0, 0, t.x + t.z * 0.5f, t.y + t.z, t.z, 0, 0, 0, 0);
            w.spawnRightEffect(EffectDashBlast, 0, 180, t.x, t.y, t.z, 0, 1, 0.7f, 0.4f);
            w.spawnRightEffect(EffectImpactRing, 0, 0, t.x, t.y, t.z, 0, 1, 0.8f, 0.6f);
            w.spawnRightEffect(EffectLineFlash, 0, 145, t.x + 20 + d.z, t.y - 40, d.z, 0, 0.2f, 0.4f, 1);
            fxAtDisc(EffectDiscJitterGlow, 180, 1, 1, 1);
            fxAtDisc(EffectDiscTwinGlow, 180, 0.5f, 1, 1);
            fxAtDisc(EffectDiscTwinGlow, 180, 0.5f, 1, 1);
        }
        if (!cpu()) mirror();
    }

    // B2Accelerating (ground only). The right key is tested on both sides.
    void accelerating() {
        d.phase = Disc::B2Accelerating;
        trail(20, 2);
        d.vz = 0;
        d.knockSpeed = 1.5f;
        struct Choice { float angle, vx, vy; };
        static constexpr Choice kChoices[5] = {
            {-100, -4, -5}, {100, -4, 5}, {-50, -4, -10}, {50, -4, 10}, {0, 0, 0}};
        int choice;
        if (cpu()) {
            choice = drawPlan(5);
        } else {
            choice = keys->right && keys->up ? 0 : keys->right && keys->down ? 1
                   : keys->up ? 2 : keys->down ? 3 : 4;
        }
        const Choice& c = kChoices[choice];
        d.vx = c.vx;
        d.vy = c.vy;
        if (choice == 4) d.knockSpeed = 2;
        knockFlat(10, 0, 8);
        mirror();
        if (right()) d.knockSpeed = -d.knockSpeed;
        followFx(c.angle, d.z);
        fxAtDisc(EffectDiscJitterGlow, c.angle, 1, 1, 1);
        fxAtDisc(EffectDiscSpinGlow, c.angle, 1, 1, 0);
    }

    // B2LobToLine, B2Dive (ground only): a lob that reaches a line in the opponent's
    // half after 50 frames.
    void targetLob() {
        d.phase = Disc::B2LobToLine;
        trail(20, 2);
        d.timer = 0;
        const CourtBounds& c = w.court;
        const float target = right() ? c.centreX - (c.centreX - c.left) * 0.4f
                                     : c.centreX + (c.right - c.centreX) * 0.4f;
        if (cpu()) {
            d.vz = 10;
            d.vx = (target - t.x) / 50;
            const bool up = drawPlan(2) == 0;
            d.vy = up ? -2.0f : 2.0f;
            d.turnRate = up ? 8.0f : -8.0f;
            knockFlat(5, 0, 8);
            if (right()) d.knockX = -d.knockX; // the turn is not mirrored
            return;
        }
        d.vz = static_cast<float>(draw(10) + 15);
        d.vx = (target - t.x) / 50;
        const bool up = twoWay() == Aim::Up;
        d.vy = up ? -2.0f : 2.0f;
        d.turnRate = up ? std::fabs(d.turnRate) : -std::fabs(d.turnRate);
        knockFlat(5, 0, 8);
        if (right()) {
            d.turnRate = -d.turnRate;
            d.knockX = -d.knockX;
        }
    }

    // B2Slam, B2SlamBounce: the caught vy, bent by the keys, gives a steep dive.
    void dive() {
        d.phase = Disc::B2Slam;
        d.timer = 0;
        d.vy += pick(threeWay(), -4, 4, 0);
        const float h = w.computeAngle(t.x, t.y, t.x + 5, t.y + d.vy);
        d.heading = h;
        velocity(h, 5);
        d.vz = -20;
        d.gravity = 0.8f;
        knockFlat(-cosA(h) * 15, sinA(h) * 15, 15);
        mirror();
    }

    // SpecialStraight (ground only): the disc and two extra discs fan out.
    void triple() {
        d.phase = Disc::SpecialStraight;
        trail(30, 2);
        const ExtraDisc& e0 = w.extraDiscs[0];
        const ExtraDisc& e1 = w.extraDiscs[1];
        float a = e0.vy == 0 ? directionOf(e1.vx, e1.vy) : directionOf(e0.vx, e0.vy);
        a = std::fabs(a);
        if (a >= 270) a = 360 - a;
        else if (a >= 180) a = a - 180;
        else if (a >= 90) a = 180 - a;
        const float x = right() ? t.x - 45 : t.x + 45;
        d.x = x;
        d.y = t.y;
        const float ca = cosA(a) * 9, sa = sinA(a) * 9;
        auto launchExtra = [&](int k, float vx, float vy) {
            ExtraDisc& e = w.extraDiscs[k];
            e.active = 1;
            e.phase = ExtraDiscPhase::StraightDecoy;
            e.timer = 0;
            e.x = x;
            e.y = t.y;
            e.z = -10;
            e.vx = right() ? -vx : vx;
            e.vy = vy;
            e.vz = 0;
        };
        const Aim aim = threeWay();
        d.z = -10;
        if (aim == Aim::Neutral) {
            d.vx = 9;
            d.vy = 0;
            knockFlat(6.5f, 0, 10);
            launchExtra(0, ca, -sa);
            launchExtra(1, ca, sa);
        } else if (aim == Aim::Down) {
            launchExtra(0, 9, 0);
            launchExtra(1, ca, -sa);
            d.vx = ca;
            d.vy = sa;
            d.timer = 0;
            knockFlat(cosA(a) * 6.5f, sinA(a) * 6.5f, 10);
        } else {
            launchExtra(0, 9, 0);
            d.vx = ca;
            d.vy = -sa;
            d.timer = 0;
            knockFlat(cosA(a) * 6.5f, -sinA(a) * 6.5f, 10);
            launchExtra(1, ca, sa);
        }
        mirror();
    }

    // SpecialStraightFast (ground only): every reverse makes it 1.2 times faster, back along
    // its knock-back. A disc caught with no speed over the court leaves
    // straight at the thrower's opponent: its knock-back may be none too.
    void growing() {
        trail(30, 1);
        const ReturnedSpeed back = returnedSpeed(w.computeDistance(0, 0, d.vx, d.vy), 1.2f);
        const float s = back.speed;
        const float a = back.fromStill ? (right() ? 180.0f : 0.0f) : 180 - directionOf(d.knockX, d.knockY);
        velocity(a, s);
        d.vz = 0;
        d.knockX = cosA(a) * s;
        d.knockY = sinA(a) * s;
        d.knockZ *= 1.2f;
        d.phase = Disc::SpecialStraightFast;
        d.timer = 0;
    }

    // SpecialFalling.
    void rolling() {
        trail(20, 2);
        float vx;
        if (cpu()) {
            static constexpr float kVx[3] = {2, 6, 4};
            vx = kVx[drawPlan(3)];
        } else if (air) {
            // In the air left gives 2 and right 6 on both sides.
            vx = keys->left ? 2.0f : keys->right ? 6.0f : 4.0f;
        } else {
            // Toward the own goal line 2, toward the opponent 6; each side
            // tests its own back key first.
            const bool back = right() ? keys->right : keys->left;
            const bool forward = right() ? keys->left : keys->right;
            vx = back ? 2.0f : forward ? 6.0f : 4.0f;
        }
        if (!air) vx *= 1.5f;
        d.vx = vx;
        d.vy = 0;
        d.vz = air ? 2.0f : 4.0f;
        knockFlat(5, 0, 12);
        d.phase = Disc::SpecialFalling;
        mirror();
    }
};

} // namespace

void MatchWorld::relaunchReverse(int32_t side, bool inAir, const InputRecord* keys) {
    ReverseThrow(*this, side, inAir, keys).run();
}

void MatchWorld::relaunchReverseThrow(int32_t side) { relaunchReverse(side, false, &controlInput(side)); }
void MatchWorld::relaunchAirReverseThrow(int32_t side) { relaunchReverse(side, true, &controlInput(side)); }
void MatchWorld::relaunchReverseThrowCpu(int32_t side) { relaunchReverse(side, false, nullptr); }
void MatchWorld::relaunchAirReverseThrowCpu(int32_t side) { relaunchReverse(side, true, nullptr); }
