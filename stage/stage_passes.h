#pragma once
// The stage's two drawing passes of a match frame: everything of the stage
// behind the play, and what covers it. Both only read the world.
#include <span>

class Renderer;
class MatchWorld;
struct CameraOffset;

// Where the scoreboard's digits and set lamps go, from the camera: the points
// the digit and lamp pictures are placed by.
struct ScoreboardPoint {
    float dx, dy;
};
struct ScoreboardLayout {
    ScoreboardPoint leftTens, leftUnits, rightTens, rightUnits;
    ScoreboardPoint leftInnerLamp, leftOuterLamp, rightInnerLamp, rightOuterLamp;
    ScoreboardPoint clockHundreds, clockTens, clockUnits;
};
// The layers each pass draws after the backdrop, in order, with the stage
// shake that moves each (the second court draws its centre strip last).
struct StageLayerStep {
    int layer;
    int shake;
};
std::span<const StageLayerStep> stageBackLayers();
std::span<const StageLayerStep> stageFrontLayers();

// Stage type 0 or 1 (any other value gives the first court's).
const ScoreboardLayout& scoreboardLayout(int stageType);

// Backdrop, audience, shades, back walls, scoreboard with scores, clock and
// set lamps (and on the first court the foreground piece twice).
void drawStageBackPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
// Front goal ends, bottom wall (and on the first court the two parallax pieces).
void drawStageFrontPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
