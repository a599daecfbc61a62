#pragma once
// One copy of a fighter's state machine as its states see it for one frame:
// the fighter's description, the side it plays, the mirror sign of that side,
// where its controls come from, its own throw-sound latch and the held keys.
// Every state step is written once, for the left side, in terms of this view;
// the right copies differ only through the view's parameters and through the
// explicit, commented side branches in the steps themselves.
#include <cstdint>

#include "fighters/control/command_context.h"
#include "world/match_world.h"

struct InputRecord;
struct FighterDescription;

// Who drives a copy of the machine.
enum class FighterControl {
    Human, // the side's command reader
    Cpu,   // the CPU control; the plan stands in for held keys
};

// Colour of an effect or particle.
struct Rgb {
    float r, g, b;
};

class FighterCopy {
public:
    FighterCopy(MatchWorld& world, const FighterDescription& fighter, int32_t side, FighterControl control,
                uint8_t& soundLatch);

    MatchWorld& world;
    const FighterDescription& fighter;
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

    // Set by the few exits that end the frame at once: the CPU copy's frame
    // end does not run after them.
    bool endedEarly = false;

    bool isLeft() const { return side == kLeftSide; }
    void endFrameEarly() { endedEarly = true; }

    // trunc(x) and trunc(y): every box is built from them.
    int32_t X() const { return static_cast<int32_t>(p.x); }
    int32_t Y() const { return static_cast<int32_t>(p.y); }
    CollisionBox boxAround(const CollisionBox& offsets) const;
    CollisionBox boxAround(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

    // A facing-relative angle as this side sees it (a on the left, 180 - a on the right).
    float angle(float a) const { return isLeft() ? a : 180.0f - a; }

    // ---- controls ----
    void controlCall(CommandContext context);
    // The held direction keys: the side's input for a human copy, the CPU's
    // plan read through the fighter's stick rows for a CPU copy.
    bool upHeld() const;
    bool downHeld() const;
    bool leftHeld() const;
    bool rightHeld() const;
    bool forwardHeld() const { return isLeft() ? rightHeld() : leftHeld(); }
    bool backHeld() const { return isLeft() ? leftHeld() : rightHeld(); }
    // Button C held: its latch, as this frame's control call left it.
    bool specialHeld() const;
    // Button A or B newly pressed: held now while its latch, as the last
    // control call left it, is still clear.
    bool shootPressed() const;
    bool jumpPressed() const;

    // ---- shared mechanisms of the states ----
    // The plan as held keys, by the state's row of the CPU stick table.
    enum StickKey : uint8_t { Up = 1, Down = 2, Forward = 4, Back = 8 };
    uint8_t cpuStickKeys() const;

    // The afterimage switch: the side's trail shows this frame.
    void trail(int32_t length, int32_t step);
    // The one hit test of every machine; its result is not used.
    void hitTest();
    // Hands the disc placed at the hand to the reverse-throw relaunch (the
    // CPU copy uses the relaunches' CPU twins).
    void relaunch(bool air);
    bool discDangerous() const;
    bool discOverlaps(float tolerance) const;

    // ---- effects ----
    void ownEffect(int32_t kind, uint8_t flag, float angle, float x, float y, float z, int32_t timer, Rgb c);
    void neutralEffect(int32_t kind, uint8_t flag, float angle, float x, float y, float z, int32_t timer, Rgb c);
    void sound(SoundId id);
    // n dot particles; per particle the draws come in the order angle,
    // vertical speed (-(rand() % vzMod + vzBase)), speed (rand() % speedMod).
    void dotBurst(int n, float x, float y, float z, Rgb c, int speedMod, int vzBase);
    // The x of a dot or streak particle dx in front of the fighter: mirrored
    // on the right side only when the fighter mirrors its particles.
    float particleX(float dx) const;

    // The disc's ring of afterimages made empty (all 130 entries); the disc
    // trail is not touched.
    void emptyDiscRing();

    // ---- leaving a state ----
    // One more frame counted; at `end` the fighter goes on into `next` at
    // frame 0.
    void countFrameThenGo(int32_t end, ActionState next);
    // A throw, lob or reverse throw is over: the timing factor back at 1.0
    // and the fighter on into `next` at `frames`.
    void finishThrow(ActionState next, int32_t frames);
    // A slide or recoil is spent: the working values and the velocity cleared
    // and the fighter into `next` at frame 0.
    void stopSliding(ActionState next);
};
