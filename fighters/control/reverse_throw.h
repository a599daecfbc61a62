#pragma once
#include <cstdint>

// The reversibility lists of the filters; the relaunches have exactly these
// phases as cases.
bool isGroundReversible(int32_t phase);
bool isAirReversible(int32_t phase);
