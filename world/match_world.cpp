#include "world/match_world.h"
MatchWorld::MatchWorld() = default;
MatchWorld::~MatchWorld() = default;
