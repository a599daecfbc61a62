// The disc frame: state logic, then flight, then the afterimage ring.
#include "disc/disc_phase_table.h"
#include "world/match_world.h"

void MatchWorld::updateDisc() {
    for (uint8_t& flag : disc.events) flag = 0;
    // Fighter C's steered throw reads the players' input records itself,
    // through `input`; the frame reads none.
    if (disc.phase < 0 || disc.phase >= kDiscPhaseCount) return;
    if (DiscHandler handler = discLogicTable()[disc.phase]) (this->*handler)();
}

void MatchWorld::moveDisc() {
    if (disc.events[DiscEvent::NoGravity]) {
        disc.gravity = 0.0f;
        disc.vz = 0.0f;
    }
    if (disc.phase >= 0 && disc.phase < kDiscPhaseCount) {
        if (DiscHandler handler = discFlightTable()[disc.phase]) (this->*handler)();
    }

    // The disc's 50 ring entries, newest first; every frame records, even
    // when the phase has no flight.
    for (int k = kDiscOwnAfterimageCount - 1; k >= 1; --k) discAfterimages[k] = discAfterimages[k - 1];
    discAfterimages[0] = {disc.phase, disc.x, disc.y, disc.z, disc.timer};

    // A score that ran past 20 on either side starts both over.
    if (score.points[0] > 20 || score.points[1] > 20) {
        score.points[0] = 0;
        score.points[1] = 0;
    }
}
