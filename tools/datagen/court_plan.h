#pragma once
// What the court pictures are drawn from: each court's limits as the stage
// setup writes them, its goal zones as the match flow scores them, and its
// colours. Everything here is in screen pixels with the camera level.
#include <vector>

#include "stage/court.h"
#include "tools/datagen/draw_kit.h"

struct GoalZone {
    double top, bottom;  // along the goal line
    int points;
};

struct CourtColours {
    Rgb sky, skyLow;          // above the stands
    Rgb stand, standRow;      // the tiers and their seat rows
    Rgb surround;             // floor round the court
    Rgb floor, floorLight;    // the court
    Rgb line;                 // court lines
    Rgb neutral;              // the strip round the centre line no fighter enters
    Rgb wallRail, wallBoard;  // the side walls' top rail and kickboard
    Rgb glass;
    Rgb barrier, barrierGlow;
    Rgb frame;                // goal frames, the foreground rail
    Rgb panel, panelRim;      // the scoreboard
    Rgb banners[4];
};

struct CourtPlan {
    int stage = 0;
    CourtBounds court;
    std::vector<GoalZone> zones;  // top to bottom
    CourtColours colours;
};

// Stage type 0 or 1.
const CourtPlan& courtPlan(int stage);

// The colour of a goal zone by what it scores, the same on both courts.
Rgb zoneColour(int points);
