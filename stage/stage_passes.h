#pragma once
// The stage's two drawing passes of a match frame: everything of the stage
// behind the play, and what covers it. Both only read the world.
class Renderer;
class MatchWorld;
struct CameraOffset;

// Backdrop, audience, shades, back walls, scoreboard with scores, clock and
// set lamps (and on the first court the foreground piece twice).
void drawStageBackPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
// Front goal ends, bottom wall (and on the first court the two parallax pieces).
void drawStageFrontPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
