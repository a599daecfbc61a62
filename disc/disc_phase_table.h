#pragma once
// The disc's two per-phase handler tables, one entry per DiscPhase 0..159:
// the state logic that updateDisc runs and the flight that moveDisc runs.
// An empty entry means the phase has no handler (spare phases, and special
// throws whose handlers are not part of the game yet).
#include <array>
#include "world/match_world.h"

using DiscHandler = void (MatchWorld::*)();

constexpr int kDiscPhaseCount = 160;
using DiscPhaseTable = std::array<DiscHandler, kDiscPhaseCount>;

const DiscPhaseTable& discLogicTable();
const DiscPhaseTable& discFlightTable();
