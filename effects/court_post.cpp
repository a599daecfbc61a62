// The court post: a fixed post that deflects a disc passing at its height,
// then ignores the disc for ten frames.
#include <cmath>

#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

constexpr float kPostReach = 30;         // the disc is seen up to this far above the post
constexpr int32_t kPostCoolDown = -10;   // the counter after a deflection; acts again above 0
constexpr float kDeflectHeight = -10;    // a deflected disc flies at the normal height
constexpr float kKnockTurn = 1.5f;       // a turn sharper than about 97 degrees knocks the disc
constexpr float kKnockedSpeed = 0.2f;    // of the disc's speed in the plane
constexpr float kKnockedRise = 0.4f;     // of its knockZ
// A disc knocked with no speed in the plane would fall back onto the post and
// be knocked up again for good: it is pushed off, away from the post, at this
// speed (it clears the post's reach before it comes down).
constexpr float kStillPush = 1.0f;

// Within these angles of the post the disc is above or below it and meets a
// horizontal face.
bool meetsHorizontalFace(float c) { return (c >= 30 && c <= 150) || (c >= 210 && c <= 330); }

// Headings within a degree of horizontal cannot be mirrored about a
// horizontal face in a useful way.
bool travelsOffHorizontal(float a) { return (a >= 1 && a <= 179) || (a >= 181 && a <= 359); }

}  // namespace

bool MatchWorld::tickCourtPost(int32_t index) {
    FieldObject& post = fieldObjects[index];
    if (post.counter > 0 && boxesOverlap(post.box, post.z, disc.hitBox, disc.z, kPostReach)) {
        deflectDiscOffPost(post);
        timers.hitStopFrames += 2;
        post.counter = kPostCoolDown;
    }
    post.counter += 1;
    return false;
}

void MatchWorld::moveCourtPost(int32_t) {}

void MatchWorld::deflectDiscOffPost(const FieldObject& post) {
    requestSound(Sound::DiscWall);
    DiscState& d = disc;
    const float a = computeAngle(d.x, d.y, d.x + d.vx, d.y + d.vy);
    const float s = computeDistance(d.x, d.y, d.x + d.vx, d.y + d.vy);
    const float k = computeDistance(d.x, d.y, d.x + d.knockX, d.y + d.knockY);
    const float c = computeAngle(post.x, post.y, d.x, d.y);
    const int32_t b = static_cast<int32_t>(c + 90) % 360;  // the face the disc meets
    d.z = kDeflectHeight;
    // The disc goes on along h at its own speed and knock-back.
    auto travel = [&](float h) {
        const float cosH = std::cos(h * degreeFactor), sinH = std::sin(h * degreeFactor);
        d.heading = h;
        d.vx = s * cosH;
        d.vy = s * sinH;
        d.knockX = k * cosH;
        d.knockY = k * sinH;
    };

    if (meetsHorizontalFace(c)) {
        const float h = travelsOffHorizontal(a) ? 360 - a : 180 - c;
        travel(h);
    } else {
        float turn = static_cast<float>(b) - a;
        if (turn < 0) turn += 360;
        // A disc already leaving the face keeps its course; otherwise it is
        // mirrored about the face (left outside 0..360 on purpose).
        const float h = turn < 180 ? a : static_cast<float>(2 * b) - a;
        const float cosA = std::cos(a * degreeFactor), sinA = std::sin(a * degreeFactor);
        const float cosH = std::cos(h * degreeFactor), sinH = std::sin(h * degreeFactor);
        if (computeDistance(cosA, sinA, cosH, sinH) > kKnockTurn) {
            requestSound(Sound::SpecialStrike);
            d.phase = Disc::KnockedOffHard;
            d.vx = kKnockedSpeed * s * -cosH;
            d.vy = kKnockedSpeed * s * sinH;
            if (s < kStillDiscSpeed) {
                d.vx = kStillPush * std::cos(c * degreeFactor);
                d.vy = kStillPush * std::sin(c * degreeFactor);
            }
            d.vz = kKnockedRise * d.knockZ;
            d.knockX = k * -cosH;
            d.knockY = k * sinH;
        } else {
            travel(h);
        }
    }

    for (int i = 0; i < 2; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        spawnLeftEffect(EffectWideningLine, 0, angle, d.x, d.y - 200, 190, 0, 1.0f, 0.3f, 0.2f);
    }
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(gameRand() % 360);
        const float rise = static_cast<float>(-(5 + gameRand() % 5));
        const float speed = static_cast<float>(gameRand() % 3);
        spawnDotParticle(d.x, d.y, kDeflectHeight, 1.0f, 0.6f, 0, speed, rise, angle);
    }
}
