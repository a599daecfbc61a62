#pragma once
// The parts of one court scene, drawn in screen pixels with the camera
// level; the layers map them into their cells.
#include "tools/datagen/court_layers.h"
#include "tools/datagen/court_plan.h"

enum class GoalEnd : uint8_t { Left, Right };
enum class GoalPart : uint8_t { Behind, InFront };

// Sky, lights, banners, the stands and the floor round the court.
void drawArena(DrawKit& kit, const CourtPlan& plan, const LayerQuad& area);
// The court: surface, the strip round the centre line, goal zones, lines.
void drawCourtFloor(DrawKit& kit, const CourtPlan& plan);
// The centre barrier standing in its strip.
void drawCentreBarrier(DrawKit& kit, const CourtPlan& plan, const LayerQuad& strip);
// A goal end's frame, net and end stand; the parts behind the play or in
// front of it (`inFrontHasRearPost`: the rear post must go in front, for
// the behind part does not reach the goal line).
void drawGoalEnd(DrawKit& kit, const CourtPlan& plan, GoalEnd end, GoalPart part, const LayerQuad& area,
                 bool inFrontHasRearPost);
// The scoreboard panel with its windows under the digits and the unlit
// sockets under the set lamps.
void drawScoreboardPanel(DrawKit& kit, const CourtPlan& plan, const LayerQuad& area);

// Shades: the barrier's on the floor beside it, the right goal end's.
void shadeBarrier(DrawKit& kit, ShadePaint how, const CourtPlan& plan, const LayerQuad& area);
void shadeRightGoalEnd(DrawKit& kit, ShadePaint how, const CourtPlan& plan, const LayerQuad& area);
