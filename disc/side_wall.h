#pragma once
// Which side wall a flying disc touches. The top wall is tested first, so a
// disc that somehow reaches both lines in one frame is handled at the top.
#include "disc/disc_state.h"
#include "stage/court.h"

enum class DiscWall { None, Top, Bottom };

inline DiscWall sideWallMet(const DiscState& d, const CourtBounds& court) {
    if (d.y - 10.0f <= court.top) return DiscWall::Top;
    if (d.y + 16.0f >= court.bottom) return DiscWall::Bottom;
    return DiscWall::None;
}

// Where a disc that slides along or leaves a side wall is put back.
inline float wallLineY(const CourtBounds& court, bool topWall) {
    return topWall ? court.top + 11.0f : court.bottom - 17.0f;
}

// Holds the disc off both side walls, each tested on its own, without a bounce.
inline void holdOffSideWalls(DiscState& d, const CourtBounds& court) {
    if (d.y - 10.0f <= court.top) d.y = court.top + 11.0f;
    if (d.y + 16.0f >= court.bottom) d.y = court.bottom - 17.0f;
}
