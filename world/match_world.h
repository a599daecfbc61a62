#pragma once
// The one record that holds the whole state of a match. Its members are laid
// out below by record family; its methods are declared by the subsystem that
// owns them, each in its own method list included into the class body, and
// defined in that subsystem's folder.
#include <cstdint>
#include <vector>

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
#include "stage/stage_methods.inc"              // court setup and stage logic
#include "stage/referee_methods.inc"            // the referee
#include "disc/disc_methods.inc"                // disc state, flight, extra discs, lookahead
#include "fighters/control/control_methods.inc" // commands, readers, reverse throws, hit reaction
#include "fighters/control/movement_methods.inc"// movement and court clamping
#include "fighters/c/fighter_c_methods.inc"     // fighter C's action states

    // ---- members (filled in with the world record) ----
    InputManager* input = nullptr;
};
