// The CPU controls of the fighters that can be the CPU opponent.
#include "world/match_world.h"

void MatchWorld::cpuControlJ(int32_t commandContext, int32_t side)
{
    (void)commandContext;
    (void)side;
}

void MatchWorld::cpuControlD(int32_t commandContext, int32_t side)
{
    (void)commandContext;
    (void)side;
}

void MatchWorld::cpuControlC(int32_t commandContext, int32_t side)
{
    (void)commandContext;
    (void)side;
}
