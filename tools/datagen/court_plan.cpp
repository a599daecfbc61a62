// The court pictures' plan: limits from the stage setup itself, goal zones
// from the scoring rule itself, so the drawn court is the playing court.
#include "tools/datagen/court_plan.h"

#include <memory>

#include "stage/goal_points.h"
#include "stage/stage_sprites.h"
#include "world/match_world.h"

namespace {

// Zone limits are found to a quarter pixel along the goal line.
constexpr double kZoneStep = 0.25;

std::vector<GoalZone> scoringZones(int stage, const CourtBounds& c) {
    std::vector<GoalZone> zones;
    for (double y = c.top; y <= c.bottom; y += kZoneStep) {
        const int points = goalEndPoints(stage, c, static_cast<float>(y));
        if (zones.empty() || zones.back().points != points)
            zones.push_back({y, y, points});
        zones.back().bottom = y;
    }
    return zones;
}

// clang-format off
constexpr CourtColours kColours[kStageTypeCount] = {
    // An open-air court at dusk: blue hard court, white lines.
    {{22, 28, 66}, {88, 62, 110}, {58, 62, 84}, {84, 90, 118}, {54, 58, 66},
     {38, 92, 158}, {52, 116, 186}, {246, 246, 250}, {30, 74, 128},
     {236, 236, 244}, {196, 40, 52}, {180, 220, 255}, {226, 232, 244}, {120, 210, 255},
     {200, 204, 216}, {24, 26, 36}, {150, 156, 176},
     {{210, 50, 60}, {250, 200, 40}, {50, 160, 220}, {240, 240, 240}}},
    // An indoor hall: dark violet court, warm white lines, red boards.
    {{14, 10, 24}, {44, 30, 60}, {66, 40, 52}, {96, 58, 72}, {42, 34, 44},
     {84, 56, 120}, {106, 74, 146}, {255, 246, 222}, {66, 44, 96},
     {60, 60, 70}, {40, 44, 60}, {200, 170, 255}, {255, 120, 200}, {255, 190, 240},
     {180, 180, 196}, {44, 32, 70}, {214, 170, 90},
     {{130, 60, 200}, {255, 150, 40}, {40, 200, 190}, {240, 240, 240}}},
};
// clang-format on

}  // namespace

Rgb zoneColour(int points) { return points >= 5 ? Rgb{250, 170, 30} : Rgb{40, 200, 150}; }

const CourtPlan& courtPlan(int stage) {
    static const auto plans = [] {
        std::vector<CourtPlan> all(kStageTypeCount);
        for (int s = 0; s < kStageTypeCount; ++s) {
            auto world = std::make_unique<MatchWorld>();
            world->setupStage(s);
            all[s].stage = s;
            all[s].court = world->court;
            all[s].zones = scoringZones(s, world->court);
            all[s].colours = kColours[s];
        }
        return all;
    }();
    return plans[stage == 1 ? 1 : 0];
}
