// The bands only fighter C's control has: its special states ask for a stick
// direction or a follow-up.
#include "cpu/cpu_turn.h"
#include "fighters/c/fighter_c_states.h"
#include "shell/game_random.h"
#include "world/action_state.h"

namespace {

// The direction of a heading's sector (sector 0 right, on clockwise); a
// heading in no sector leaves the plan.
void planBySector(CpuTurn& t, float heading)
{
    const int32_t sector = headingSector(heading);
    if (sector >= 0) t.cpu.plan = PlanDirection::Right + sector;
}

}  // namespace

void cpuSpecialStateBand(CpuTurn& t, CommandContext context)
{
    if (context <= CpuContext::DiscDirection || (context > CpuContext::Row && context <= CpuContext::AirDiscDirection)) {
        // Toward the disc.
        t.predict(4);
        t.cpu.heading = t.angleTo(t.pr.x, t.pr.y);
        planBySector(t, t.cpu.heading);
    } else if (context <= CpuContext::AirRow) {
        // Up or down the court, toward the opponent's row; now and then back too.
        const CourtBounds& court = t.court;
        const float mid = court.top + (court.bottom - court.top) * 0.5f;
        t.pr.y = mid;
        const bool below = t.opp.y >= mid;
        if (t.percent(7, 10))
            t.cpu.plan = below ? PlanDirection::DownLeft : PlanDirection::UpLeft;
        else
            t.cpu.plan = below ? PlanDirection::Down : PlanDirection::Up;
    } else if (context <= CpuContext::SuperFollowUp) {
        if (t.percent(5, 30)) t.enter(ActionC::SuperStop);
    } else {
        // From the disc toward the opponent. The stop signal (the hovering
        // air super's shot) would need v + 6 L == 0, which no level gives;
        // the draw still belongs to the sequence.
        t.cpu.heading = t.w.computeAngle(t.disc.x, t.disc.y, t.opp.x, t.opp.y);
        planBySector(t, t.cpu.heading);
        const int32_t v = gameRand() % 50;
        if (v + 6 * t.L == 0) t.cpu.plan = CpuPlans::Stop;
    }
}
