#pragma once
// The match HUD passes: both power gauges, and the system-effect overlays.
// Both work in screen coordinates: the camera is handed in like to every
// match pass but moves neither.
class Renderer;
class MatchWorld;
struct CameraOffset;

// Nothing (and no random number) in the match-won phases or an unknown one.
void drawGaugesPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
// Every live overlay slot in the fixed overlay order.
void drawSystemEffectsPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera);
