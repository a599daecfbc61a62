// Which caught special throws may be sent straight back. A filter that
// refuses sets the disc phase to 0, which the caller reads as "throw plainly".
#include <algorithm>
#include <iterator>

#include "world/match_world.h"

namespace {

// The caught special throws a reverse throw on the ground sends straight back.
constexpr DiscPhase kGroundReversible[] = {
    Disc::JLob, Disc::SteeredLeft, Disc::SteeredRight, Disc::DSmashDiagonal, Disc::DSmashBarrier, Disc::DDive,
    Disc::DSlowingBolt, Disc::TRicochet, Disc::TGlide, Disc::HCorkscrew, Disc::HSquareWave, Disc::HSkipping,
    Disc::LobRollingOn, Disc::BCorkscrew, Disc::Wave, Disc::WHoveringDrive, Disc::AVanishing, Disc::AReappeared,
    Disc::B2DebrisLob, Disc::B2Accelerating, Disc::B2LobToLine, Disc::B2Dive, Disc::B2Slam,
    Disc::SpecialStraight, Disc::JLobSliding, Disc::SpecialStraightFast, Disc::SteeredTurned,
    Disc::SpecialFalling, Disc::SpecialKnockedOff, Disc::RollingOn, Disc::B2SlamBounce, Disc::B2Run,
};

// The same in the air.
constexpr DiscPhase kAirReversible[] = {
    Disc::JLob, Disc::DSmashDiagonal, Disc::DSmashBarrier, Disc::DDive, Disc::TGlide, Disc::HSkipping,
    Disc::LobRollingOn, Disc::BCorkscrew, Disc::WHoveringDrive, Disc::B2DebrisLob, Disc::B2Slam,
    Disc::JLobSliding, Disc::SpecialFalling, Disc::SpecialKnockedOff, Disc::RollingOn, Disc::B2SlamBounce,
    Disc::B2Run,
};

template <std::size_t N>
bool listed(const DiscPhase (&phases)[N], int phase) {
    return std::find(std::begin(phases), std::end(phases), phase) != std::end(phases);
}

bool groundReversible(int phase) { return listed(kGroundReversible, phase); }
bool airReversible(int phase) { return listed(kAirReversible, phase); }

// Both filters judge the special throws 101-158 only; 100 and 159 are
// reversible everywhere and anything else is left alone.
bool refused(int phase, bool (*reversible)(int)) {
    return phase > Disc::FirstSpecialThrow && phase < Disc::B2Run && !reversible(phase);
}

} // namespace

bool isGroundReversible(int32_t phase) { return groundReversible(phase); }
bool isAirReversible(int32_t phase) { return airReversible(phase); }

void MatchWorld::checkGroundReversible(int32_t side) {
    if (refused(players[side].caughtDiscPhase, groundReversible)) disc.phase = Disc::Waiting;
}

void MatchWorld::checkAirReversible(int32_t side) {
    if (refused(players[side].caughtDiscPhase, airReversible)) disc.phase = Disc::Waiting;
}
