#pragma once
// One copy of fighter C's state machine as its states see it for one frame:
// the side it plays, the mirror sign of that side, where its controls come
// from and its own throw-sound latch. Every state step is written once, for
// the left side, in terms of this view; the right copies differ only through
// the view's parameters and through the explicit, commented side branches in
// the steps themselves.
#include <cstdint>

#include "world/match_world.h"

struct InputRecord;

// Who drives a copy of the machine.
enum class FighterControl {
    Human, // the side's command reader
    Cpu,   // the CPU control (a later addition; its calls do nothing yet)
};

// Colour of an effect or particle.
struct Rgb {
    float r, g, b;
};

class FighterCCopy {
public:
    FighterCCopy(MatchWorld& world, int32_t side, FighterControl control, uint8_t& soundLatch);

    MatchWorld& world;
    const int32_t side;
    const FighterControl source;
    // +1 on the left side, -1 on the right: facing-relative x offsets and
    // x components of throws are multiplied by it.
    const float s;
    uint8_t& soundLatch;
    PlayerRecord& p;
    DiscState& disc;
    // The side's held keys of this frame (human copies); null for the CPU copy.
    const InputRecord* input = nullptr;

    bool isLeft() const { return side == 0; }

    // trunc(x) and trunc(y): every box is built from them.
    int32_t X() const { return static_cast<int32_t>(p.x); }
    int32_t Y() const { return static_cast<int32_t>(p.y); }
    CollisionBox boxAround(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

    // A facing-relative angle as this side sees it (a on the left, 180 - a on the right).
    float angle(float a) const { return isLeft() ? a : 180.0f - a; }

    // ---- controls ----
    void controlCall(int32_t context);
    bool upHeld() const;
    bool downHeld() const;
    bool leftHeld() const;
    bool rightHeld() const;
    bool forwardHeld() const { return isLeft() ? rightHeld() : leftHeld(); }

    // ---- shared mechanisms of the states ----
    void trail(int32_t length, int32_t step);
    void hitTest();
    // Hands the disc placed at the hand to the reverse-throw relaunch (the
    // CPU copy uses the relaunches' CPU twins).
    void relaunch(bool air);
    bool discDangerous() const;
    bool discOverlaps(float tolerance) const;

    // ---- effects ----
    void ownEffect(int32_t kind, uint8_t flag, float angle, float x, float y, float z, int32_t timer, Rgb c);
    void neutralEffect(int32_t kind, uint8_t flag, float angle, float x, float y, float z, int32_t timer, Rgb c);
    void sound(int32_t id);
    // n dot particles; per particle the draws come in the order angle,
    // vertical speed (-(rand() % vzMod + vzBase)), speed (rand() % speedMod).
    void dotBurst(int n, float x, float y, float z, Rgb c, int speedMod, int vzBase);

    // The disc's ring of afterimages made empty (all 130 entries); the disc
    // trail is not touched.
    void emptyDiscRing();

    // ---- leaving a state ----
    // A throw, lob or reverse throw is over: the timing factor back at 1.0
    // and the fighter on into `next` at `frames`.
    void finishThrow(int32_t next, int32_t frames);
    // A slide or recoil is spent: the working values and the velocity cleared
    // and the fighter into `next` at frame 0.
    void stopSliding(int32_t next);
};

// State steps, one per group of states (the dispatch table maps each state
// number to one of them).
void fighterCStand(FighterCCopy& c);
void fighterCWalk(FighterCCopy& c);
void fighterCFall(FighterCCopy& c);
void fighterCLanding(FighterCCopy& c);
void fighterCJump(FighterCCopy& c);
void fighterCDash(FighterCCopy& c);
void fighterCCrashedDash(FighterCCopy& c);

void fighterCGroundLob(FighterCCopy& c);
void fighterCAirLob(FighterCCopy& c);
void fighterCThrow(FighterCCopy& c); // 40, 41, 42, 43 and 45

void fighterCCatchSlide(FighterCCopy& c); // 48, 49, 52, 55-58
void fighterCDeflect(FighterCCopy& c);
void fighterCDeflectRecoil(FighterCCopy& c);
void fighterCGroundHold(FighterCCopy& c);
void fighterCAirHold(FighterCCopy& c);
void fighterCDashCharge(FighterCCopy& c);

void fighterCKnockedDown(FighterCCopy& c);
void fighterCLying(FighterCCopy& c);
void fighterCGroundReverse(FighterCCopy& c);
void fighterCAirReverse(FighterCCopy& c);
void fighterCRefused(FighterCCopy& c); // 98 and 99

void fighterCPose(FighterCCopy& c); // 200, 201, 202
