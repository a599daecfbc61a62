// The flight lookahead: where an airborne disc comes down, and where the disc
// will be some frames ahead. Both work on copies and write only the
// prediction (and, for the landing, the lands-short flag).
#include <algorithm>
#include <cmath>
#include "world/match_world.h"

namespace {

// Phases whose flight slides along a side wall instead of bouncing.
bool slidesAlongWall(int phase) {
    switch (phase) {
    case 9: case 10: case 13: case 20: case 21: case 119:
    case 131: case 132: case 141: case 145: case 149: case 155:
        return true;
    default:
        return false;
    }
}

constexpr float kPredictMinX = 20.0f;
constexpr float kPredictMaxX = 620.0f;

}  // namespace

void MatchWorld::predictDiscLanding() {
    float x = disc.x;
    float y = disc.y;
    float z = disc.z;
    float vz = disc.vz;
    prediction = {};
    // Without a positive gravity the disc never comes down.
    if (!(disc.gravity > 0.0f)) return;
    auto landPrediction = [this](float landX, float landY) {
        // Lands short: in the left half.
        if (landX < court.centreX) setDiscEvent(DiscEvent::NoGravity);
        prediction.x = landX;
        prediction.y = landY;
    };
    for (int32_t frame = 0; frame < kLandingLookaheadCap; ++frame) {
        x += disc.vx;
        y += disc.vy;
        z -= vz;
        vz -= disc.gravity;
        if (z >= 0.0f) {
            landPrediction(x, y);
            return;
        }
        prediction.framesToLand += 1.0f;
    }
    // A copy that has not landed by the cap never will (a position that is not a
    // number, or a gravity too small to change its vertical speed): it is taken
    // to land where the disc is now.
    landPrediction(disc.x, disc.y);
}

void MatchWorld::predictDiscPosition(int32_t frames) {
    float x = disc.x;
    float y = disc.y;
    float z = disc.z;
    float vx = disc.vx;
    float vy = disc.vy;
    float vz = disc.vz;
    float h = disc.heading;
    prediction = {};
    const int phase = disc.phase;
    for (int32_t f = 0; f < frames; ++f) {
        x += vx;
        y += vy;
        z -= vz;
        if ((y - 18.0f <= court.top || y + 18.0f >= court.bottom) && slidesAlongWall(phase)) vy = 0.0f;
        if (y - 18.0f <= court.top) {
            y = court.top + 19.0f;
            vy = -vy;
        }
        if (y + 18.0f >= court.bottom) {
            y = court.bottom - 19.0f;
            vy = -vy;
        }
        switch (phase) {
        case 13:
            vx *= 1.02f;
            vy *= 1.02f;
            break;
        case 120:
            if (std::fabs(vx) >= 1.5f) vx *= 0.96f;
            break;
        case 126:
            vx *= 1.1f;
            break;
        case 129:
            vx *= 1.04f;
            break;
        case 136:
            vy = std::sin(h * degreeFactor) * disc.speed;
            vz = std::cos(h * degreeFactor) * disc.speed;
            vx *= 1.04f;
            if (z > -10.0f) z = -10.0f;  // the copy stays at least 10 above the court
            if (h >= 360.0f - disc.turnRate)
                h = disc.turnRate - (360.0f - h);
            else
                h += disc.turnRate;
            break;
        case 11: case 149: case 154:
            vx *= 1.2f;
            break;
        case 142:
            vx += 1.5f;
            break;
        case 146:
            vx += 2.0f;
            break;
        case 157:
            h += disc.turnRate;
            vx = std::cos(h * degreeFactor) * disc.speed;
            vy = std::sin(h * degreeFactor) * disc.speed;
            break;
        default:
            break;  // the default throw keeps its speed
        }
        if (z < 0.0f) {
            vz -= disc.gravity;
        } else {
            // Landed: it stays where it is.
            vx = 0.0f;
            vy = 0.0f;
            vz = 0.0f;
            z = 0.0f;
        }
    }
    prediction.x = std::clamp(x, kPredictMinX, kPredictMaxX);
    prediction.y = y;
    prediction.z = z;
}
