#pragma once
// The disc's state number 0..159. The common phases are named here; 100-159
// are the special throws of all nine fighters.
#include <cstdint>

using DiscPhase = int32_t;

struct Disc {
    enum : DiscPhase {
        Waiting = 0,           // with the referee before a serve
        Straight = 1,
        CurveGrowing = 2,
        CurveShrinking = 3,
        LeftScoredAtGoal = 4,
        RightScoredAtGoal = 5,
        Held = 6,
        Lob = 9,
        HighLob = 10,
        Rolling = 11,
        Parked = 12,           // no box; nothing sets it
        JumpThrowDown = 13,    // thrown down at the court from a jump
        JumpThrowBounce = 14,
        KnockedOff = 20,       // falling after a deflect or the barrier
        KnockedOffHard = 21,   // the same after a strong deflect
        Grounded = 22,
        OutOfPlay = 23,
        LandedInRightHalf = 24,
        LandedInLeftHalf = 25,
        AirHeld = 50,
        Tossed = 90,           // the referee's serve, glowing
        FirstSpecialThrow = 100,

        // Fighter J's special throws.
        JLob = 100,            // the air return: lands and slides on as JLobSliding
        JFlaming = 101,        // the ground super's smash: straight, burning, heavy
        JDiveLeft = 102,       // the air super's slam from the left side: dives into the court
        JStuckLeft = 103,      // ... stuck in the court, then splits into three lobs
        JDiveRight = 104,      // the same slam from the right side
        JStuckRight = 105,

        // Fighter C's special throws; of a pair or triple the first is the
        // left thrower's.
        SteeredLeft = 106,         // flies straight while the thrower holds A or C
        SteeredRight = 107,
        SuperThrow = 108,          // straight, speeding up
        SuperThrowSpare = 109,     // shares 108's handlers; never written
        SuperThrowStopped = 110,   // hangs still for the relaunch
        AirSuperHoverLeft = 111,   // on the court, steered by the hovering thrower
        AirSuperLobLeft = 112,
        AirSuperShotLeft = 113,
        AirSuperHoverRight = 114,
        AirSuperLobRight = 115,
        AirSuperShotRight = 116,
        SteeredTurned = 151,       // the steered throw after its turn: straight flight
        SpecialFalling = 152,      // falls like 21 (fighter C's air throw, reverse throws)

        // Fighter D's special throws.
        DSmashDiagonal = 117,  // very fast at 50 degrees up or down; crashes into a side wall
        DSmashBarrier = 118,   // the same straight ahead; crashes into the centre barrier
        DDive = 119,           // descending from the air, speeding up; crashes on the court
        DSlowingBolt = 120,    // straight, slowing until it crawls
        DMeteor = 121,         // rises out of sight and falls back onto the court
        DCrater = 122,         // lies where the meteor struck
        DLeapSmash = 123,      // the super's throw down from a jump to a fixed point
        DShockwave = 124,      // bounces up while a shockwave sweeps one half

        // Fighter T's special throws.
        TRicochet = 125,       // straight; leaves every side wall on a shallow 5-degree line
        TGlide = 126,          // speeds up 10 % a frame, settling 50 px above the court
        TCharge = 127,         // drifts as thrown while sparks gather, then fires as TShot
        TShot = 128,           // fired at 50 px a frame against the drift, slowing

        // Fighter H's special throws.
        HCorkscrew = 129,      // circles while drifting along x, grinding along the walls
        HSquareWave = 130,     // straight legs that turn every specialParam frames
        HSkipping = 131,       // skips on the court, each skip lower down to a floor height
        HZigZag = 132,         // high hops, each landing sends it off on a new slant
        HSuperCorkscrew = 133, // passes through, holds a gauge at 0; a deflect, return or smash stops it
        HDrainingRebound = 134, // 133 stopped in place: flies back and empties a gauge

        // Fighter A's special throw.
        AVanishing = 139,      // flies unseen until deep enough in the opponent's half
        AReappeared = 140,     // flies on as a straight throw

        // Special throws of fighters outside the roster; the reverse throws
        // relaunch some of them.
        LobRollingOn = 135,        // a lob that lands and rolls on as 154
        BCorkscrew = 136,          // fighter B's: spirals along x, never below 10 above the court
        Wave = 137,                // weaves up and down the court, grinding along the walls
        WHoveringDrive = 138,      // fighter W's: climbs to hover height and bounces off the walls
        RollingOn = 154,           // 135 after its landing, rolling as 11
        WZigzagDash = 156,         // fighter W's: short dashes on new slants, still in between
        AHoveringCircle = 157,     // fighter A's: circles at hover height for eight seconds
        WFallingWall = 158,        // fighter W's: lands and leaves a shrinking wall

        // Shared straight and rolling ends of the specials.
        SpecialStraight = 148,     // fighter J's triple throw and some reverse throws
        JLobSliding = 149,         // the landed air return, rolling as 11
        SpecialStraightFast = 150, // fighter J's ground return and some reverse throws
        SpecialKnockedOff = 153,   // falling after a special throw's crash, as 20

        // Fighter B2's special throws, and the drifting throw the CPU watches
        // for against fighter A.
        B2DebrisLob = 141,     // high lob shedding debris; lands into the steered run
        B2Accelerating = 142,  // starts slow or backward, speeds up toward the opponent
        B2LobToLine = 143,     // high lob toward a line, then the dive
        B2Dive = 144,          // curving dive from above onto the court
        B2Slam = 145,          // slams into the court and bursts up as B2SlamBounce
        B2Invisible = 146,     // as B2Accelerating, unseen, with a tiny box
        RepellingDrift = 147,  // pushes grounded fighters away and is pushed back
        B2SlamBounce = 155,    // the slam's bounce, flying as the high lob
        B2Run = 159,           // the landed debris lob's steered curve, as 2
    };
};

// The phases of an extra disc.
struct ExtraDiscPhase {
    enum : int32_t {
        Idle = 0,
        StraightDecoy = 1,
        SplitLob = 510,     // one of the three lobs of fighter J's split
        SplitRolling = 511,
        PoppedUp = 520,
        PoppedUpSpare = 521, // moves as 520; nothing sets it
        Lying = 522,
        Vanishing = 523,
    };
};

// A celebrating or out-of-play disc whose timer is set to this goes back to
// the referee on its next frame.
constexpr int32_t kDiscHandBackTimer = 10000;
