#pragma once
// The one record that holds the whole state of a match. Its members are laid
// out below by record family; its methods are declared by the subsystem that
// owns them, each in its own method list included into the class body, and
// defined in that subsystem's folder.
#include <cstdint>
#include <vector>

#include "disc/disc_crash.h"
#include "disc/disc_state.h"
#include "effects/effect_pools.h"
#include "effects/effect_records.h"
#include "effects/field_object.h"
#include "fighters/control/commands.h"
#include "stage/court.h"
#include "stage/referee_record.h"
#include "world/afterimage.h"
#include "world/camera.h"
#include "world/collision_box.h"
#include "world/cpu_state.h"
#include "world/match_score.h"
#include "world/match_timers.h"
#include "world/player_record.h"
#include "world/program_state.h"
#include "world/sound_request.h"
#include "world/staff_roll_item.h"

class InputManager;

class MatchWorld {
public:
    MatchWorld();
    ~MatchWorld();
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    // ---- methods, by owning subsystem ----
#include "world/world_methods.inc"              // resets, sound queue, camera, geometry, accessors, match flow
#include "world/frame_methods.inc"              // the frame update and its order
#include "effects/effect_methods.inc"           // effect pools and spawning
#include "effects/field_object_methods.inc"     // the field objects' steps by kind
#include "effects/projectile_methods.inc"       // projectiles and the sweep band
#include "stage/stage_methods.inc"              // court setup and stage logic
#include "stage/referee_methods.inc"            // the referee
#include "disc/disc_methods.inc"                // disc state, flight, extra discs, lookahead
#include "disc/disc_outside_roster_methods.inc" // disc phases of fighters outside the roster
#include "fighters/control/control_methods.inc" // commands, readers, reverse throws, hit reaction
#include "fighters/control/movement_methods.inc"// movement and court clamping
#include "fighters/c/fighter_c_methods.inc"     // fighter C's action states
#include "fighters/j/fighter_j_methods.inc"     // fighter J's action states
#include "fighters/d/fighter_d_methods.inc"     // fighter D's action states

    // ---- members ----

    // Input: non-owning, set once after construction.
    InputManager* input = nullptr;

    // Fighters, by side.
    PlayerRecord players[kSideCount];

    // CPU opponent and the disc lookahead.
    CpuState cpu;
    DiscPrediction prediction;
    // Stands in for the platform's sleep of the CPU's hesitations and of the
    // disc pressing on the right end; null: the platform's sleep.
    ThreadPause pauseHook = nullptr;

    // Score, clock and phase of the match.
    MatchScore score;

    // The disc and its decoys.
    DiscState disc;
    // The direction of travel that some special throws' state logic works out
    // each frame and their flight reads; kept between frames.
    float discFlightAngle = 0;
    ExtraDisc extraDiscs[kExtraDiscCount];

    // Growing lists: menu-screen streaks, the objects on the court and,
    // below, the staff roll's items.
    std::vector<SceneObject> sceneObjects;
    std::vector<FieldObject> fieldObjects;
    FieldObject fieldObjectScratch;  // filled by a creator, then appended by copy
    // The staff roll's items: only its update removes them, no reset does.
    std::vector<StaffRollItem> staffRollItems;

    // The referee.
    RefereeRecord referee;

    // Afterimage rings: fighters (left ring then right ring) and the disc.
    AfterimageEntry playerAfterimages[kSideCount][kPlayerAfterimageCount];
    AfterimageTrail playerTrails[kSideCount];
    AfterimageEntry discAfterimages[kDiscAfterimageCount];
    AfterimageTrail discTrail;  // length and step only

    // Sounds queued for the end of the frame.
    SoundRequest soundQueue[kSoundQueueSize];

    // Effects: the pools of every EffectKind and SystemEffectKind, the goal
    // confetti, the cut-in pictures and the screen flash.
    EffectPools effectPools;
    EffectSlot confetti[kConfettiCount];
    SystemEffectPools systemEffects;
    CutInSlot cutIns[kSideCount];
    EffectSlot screenFlashes[kScreenFlashCount];

    // Particles, debris, rubble and the hitting objects.
    DotParticle dots[kDotParticleCount];
    StreakParticle streaks[kStreakParticleCount];
    DebrisSlot debris[kDebrisCount];
    RubbleChunk rubble[kRubbleCount];
    Projectile projectiles[kProjectileCount];
    SweepObject sweepObject;

    // Court and stage.
    CourtBounds court;
    StageShake stageShakes[kStageShakeCount];
    int32_t stageFrames = 0;

    // Camera and screen shake.
    ScreenShake screenShake;
    CameraOffset camera;

    // Freeze counters.
    MatchTimers timers;

    // The throw-sound latches and reader history positions: never reset by
    // a new match, only by a new world.
    ProgramState programState;

    // Degrees to radians for every heading-based motion: 3.14 / 180 in single
    // precision, deliberately not pi / 180. Sprite rotation uses the exact factor.
    float degreeFactor = 0;
};
