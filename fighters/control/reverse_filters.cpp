// Which caught special throws may be sent straight back. A filter that
// refuses sets the disc phase to 0, which the caller reads as "throw plainly".
#include "world/match_world.h"

namespace {

bool groundReversible(int phase) {
    return phase == 100 || phase == 106 || phase == 107 || (phase >= 117 && phase <= 120) ||
           phase == 125 || phase == 126 || (phase >= 129 && phase <= 131) ||
           (phase >= 135 && phase <= 145) || (phase >= 148 && phase <= 155) || phase == 159;
}

bool airReversible(int phase) {
    return phase == 100 || (phase >= 117 && phase <= 119) || phase == 126 || phase == 131 ||
           phase == 135 || phase == 136 || phase == 138 || phase == 141 || phase == 145 ||
           phase == 149 || (phase >= 152 && phase <= 155) || phase == 159;
}

// Both filters judge the special throws 101-158 only; 100 and 159 are
// reversible everywhere and anything else is left alone.
bool refused(int phase, bool (*reversible)(int)) {
    return phase >= 101 && phase <= 158 && !reversible(phase);
}

} // namespace

bool isGroundReversible(int32_t phase) { return groundReversible(phase); }
bool isAirReversible(int32_t phase) { return airReversible(phase); }

void MatchWorld::checkGroundReversible(int32_t side) {
    if (refused(players[side].caughtDiscPhase, groundReversible)) disc.phase = 0;
}

void MatchWorld::checkAirReversible(int32_t side) {
    if (refused(players[side].caughtDiscPhase, airReversible)) disc.phase = 0;
}
