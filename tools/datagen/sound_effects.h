#pragma once
// Sound effects by family: each family layers noise sweeps, pitched bodies,
// clicks and partials into a sound a player knows (a swish, a thud, a metal
// catch, a blast), shaped by a recipe's few numbers.
#include <cstdint>
#include <vector>

namespace synth {

enum class EffectFamily {
    Whoosh,     // a thrown disc cutting the air
    Thud,       // a body landing
    Hit,        // a disc striking a fighter
    Catch,      // a disc slapped into hands, with a metal ring
    Deflect,    // a disc knocked away: a bright ping and a swish
    Clang,      // a disc meeting a wall or the barrier
    Explosion,  // a boom with rumble and debris
    Goal,       // a blast and a cheering crowd
    Dash,       // a kick-off step and a short rush of air
    Skid,       // a disc sliding on the court
    Shot,       // a projectile fired
    Zap,        // a special move's energy
    PowerUp,    // a super special gathering power
    Whistle,    // the referee's whistle
    Blip,       // a menu cursor tick
    Chime,      // a menu choice confirmed
    Stinger,    // a short brass fanfare
};

struct EffectRecipe {
    EffectFamily family;
    float seconds;  // length
    float pitch;    // the family's main frequency, Hz
    float sweep;    // where the pitch ends, as a multiple of where it starts
    float weight;   // 0..1: light and bright .. heavy and deep
    float tone;     // 0..1: how much of the family's ringing or tonal layer
    // Seconds the sound holds back after its first strike, for one that the
    // game starts with a call or a fighter's shout: it rings under the words
    // and opens up only once they are said. 0 for a sound that stands alone.
    float underCall = 0.0f;
};

// Mono at synth::kRate; `seed` makes the noise of each sound its own.
std::vector<float> makeEffect(const EffectRecipe& recipe, uint64_t seed);

}  // namespace synth
