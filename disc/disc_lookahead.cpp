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
    case Disc::Lob:
    case Disc::HighLob:
    case Disc::JumpThrowDown:
    case Disc::KnockedOff:
    case Disc::KnockedOffHard:
    case Disc::DDive:
    case Disc::HSkipping:
    case Disc::HZigZag:
    case Disc::B2DebrisLob:
    case Disc::B2Slam:
    case Disc::JLobSliding:
    case Disc::B2SlamBounce:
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
        case Disc::JumpThrowDown:
            vx *= 1.02f;
            vy *= 1.02f;
            break;
        case Disc::DSlowingBolt:
            if (std::fabs(vx) >= 1.5f) vx *= 0.96f;
            break;
        case Disc::TGlide:
            vx *= 1.1f;
            break;
        case Disc::HCorkscrew:
            vx *= 1.04f;
            break;
        case Disc::BCorkscrew:
            vy = std::sin(h * degreeFactor) * disc.speed;
            vz = std::cos(h * degreeFactor) * disc.speed;
            vx *= 1.04f;
            if (z > -10.0f) z = -10.0f;  // the copy stays at least 10 above the court
            if (h >= 360.0f - disc.turnRate)
                h = disc.turnRate - (360.0f - h);
            else
                h += disc.turnRate;
            break;
        case Disc::Rolling: case Disc::JLobSliding: case Disc::RollingOn:
            vx *= 1.2f;
            break;
        case Disc::B2Accelerating:
            vx += 1.5f;
            break;
        case Disc::B2Invisible:
            vx += 2.0f;
            break;
        case Disc::AHoveringCircle:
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
