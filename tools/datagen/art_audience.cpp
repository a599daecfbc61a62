// The audience figures: little groups of people in varied colours, seated
// or standing; their animation cells sit, rise and cheer with arms up as the
// figure table cycles them.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "stage/stage_sprites.h"
#include "tools/datagen/art_audience.h"

namespace {

constexpr double kPersonSlot = 34;  // about one person per this many pixels of width

enum class Hands : uint8_t { OnLap, ClapApart, ClapTogether, Down, Up, WaveLeft, WaveRight };
struct Pose {
    double rise;  // 0 seated .. 1 standing
    Hands hands;
};

// Cells A..E of each animation, in the order the figure table plays them.
constexpr Pose kThreeCellPoses[] = {{0, Hands::OnLap}, {0.5, Hands::ClapApart}, {1, Hands::Up}};
constexpr Pose kFiveCellPoses[] = {
    {0, Hands::ClapTogether}, {0, Hands::ClapApart}, {1, Hands::Down}, {1, Hands::WaveLeft}, {1, Hands::WaveRight}};
constexpr Pose kStillPoses[] = {{0, Hands::OnLap}, {1, Hands::Down}, {0, Hands::ClapTogether}};

constexpr Rgb kShirts[] = {{220, 60, 60},  {60, 120, 230}, {250, 200, 50}, {60, 180, 90},  {240, 130, 40},
                           {170, 80, 200}, {240, 240, 240}, {40, 190, 200}, {230, 100, 160}, {120, 130, 150}};
constexpr Rgb kSkins[] = {{250, 214, 180}, {226, 176, 130}, {170, 120, 80}, {110, 74, 50}};
constexpr Rgb kHair[] = {{40, 30, 24}, {110, 70, 30}, {230, 200, 110}, {20, 20, 26}, {160, 60, 30}};
constexpr Rgb kTrousers[] = {{40, 46, 70}, {70, 60, 50}, {30, 30, 34}, {90, 100, 120}};

uint32_t mixHash(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

template <typename T, size_t N>
const T& pick(const T (&table)[N], uint32_t h) {
    return table[h % N];
}

struct Point {
    double x, y;
};

// A person with feet (or seat) at baseY, `u` the head's radius.
void drawPerson(DrawKit& kit, double cx, double baseY, double u, const Pose& pose, uint32_t h) {
    const Rgb shirt = pick(kShirts, h), skin = pick(kSkins, h >> 4), hair = pick(kHair, h >> 8);
    const Rgb legs = pick(kTrousers, h >> 12);
    const double hipY = baseY - u * (2.0 + 1.6 * pose.rise);
    const double torsoTop = hipY - 3.0 * u;
    const double headY = torsoTop - 0.9 * u;
    // Legs: straight when standing, short shins below the knees when seated.
    for (const double side : {-1.0, 1.0}) {
        const Point hip{cx + side * 0.6 * u, hipY};
        const Point foot{cx + side * 0.8 * u, baseY - 0.3 * u};
        kit.capsule(hip.x, hip.y, foot.x, foot.y, 1.1 * u, legs);
        kit.fillEllipse(foot.x + side * 0.2 * u, baseY - 0.3 * u, 0.7 * u, 0.35 * u, {30, 28, 30});
    }
    kit.fillRoundedRect(cx - 1.2 * u, torsoTop, 2.4 * u, 3.2 * u, 0.8 * u, shirt);
    kit.fillRect(cx - 1.2 * u, torsoTop + 0.2 * u, 2.4 * u, 0.4 * u, lighter(shirt, 0.3));
    // Arms: shoulder, an elbow bent outward, the hand where the pose puts it.
    for (const double side : {-1.0, 1.0}) {
        const Point shoulder{cx + side * 1.05 * u, torsoTop + 0.5 * u};
        Point hand{};
        switch (pose.hands) {
            case Hands::OnLap: hand = {cx + side * 0.9 * u, hipY - 0.2 * u}; break;
            case Hands::ClapApart: hand = {cx + side * 1.7 * u, torsoTop - 0.2 * u}; break;
            case Hands::ClapTogether: hand = {cx + side * 0.25 * u, torsoTop + 0.2 * u}; break;
            case Hands::Down: hand = {cx + side * 1.4 * u, hipY + 0.2 * u}; break;
            case Hands::Up: hand = {cx + side * 1.9 * u, headY - 2.6 * u}; break;
            case Hands::WaveLeft: hand = {cx + (side - 0.8) * 1.5 * u, headY - 2.4 * u}; break;
            case Hands::WaveRight: hand = {cx + (side + 0.8) * 1.5 * u, headY - 2.4 * u}; break;
        }
        const Point elbow{(shoulder.x + hand.x) / 2 + side * 0.5 * u, (shoulder.y + hand.y) / 2};
        kit.capsule(shoulder.x, shoulder.y, elbow.x, elbow.y, 0.8 * u, shirt);
        kit.capsule(elbow.x, elbow.y, hand.x, hand.y, 0.7 * u, skin);
        kit.fillEllipse(hand.x, hand.y, 0.45 * u, 0.45 * u, skin);
    }
    kit.fillEllipse(cx, headY, u, 1.05 * u, skin);
    kit.fillEllipse(cx, headY - 0.45 * u, 1.02 * u, 0.62 * u, hair);
    kit.fillEllipse(cx - 0.35 * u, headY + 0.05 * u, 0.12 * u, 0.14 * u, {30, 24, 24});
    kit.fillEllipse(cx + 0.35 * u, headY + 0.05 * u, 0.12 * u, 0.14 * u, {30, 24, 24});
}

Pose poseOf(int figure, int cell) {
    const AudienceFigure& f = audienceFigure(figure);
    switch (f.animation) {
        case FigureAnimation::ThreeCells: return kThreeCellPoses[cell % 3];
        case FigureAnimation::FiveCells: return kFiveCellPoses[cell % 5];
        case FigureAnimation::Still: break;
    }
    return kStillPoses[mixHash(static_cast<uint32_t>(figure), 7) % std::size(kStillPoses)];
}

}  // namespace

void paintAudienceFigure(DrawKit& kit, int figure, int cell, int width, int height) {
    if (figure < 1 || figure > kAudienceFigureCount) return;
    const int people = std::max(1, static_cast<int>(width / kPersonSlot + 0.5));
    const double slot = static_cast<double>(width) / people;
    const double u = std::min(slot / 4.2, height / 10.0);
    const Pose pose = poseOf(figure, cell);
    for (int i = 0; i < people; ++i) {
        const uint32_t h = mixHash(static_cast<uint32_t>(figure), static_cast<uint32_t>(i));
        // Neighbours a little out of step: a taller one, one a touch lower.
        const double baseY = height - 2 - (h % 3) * 0.4 * u;
        const double cx = slot * (i + 0.5) + ((h >> 20) % 3 - 1.0) * 0.3 * u;
        drawPerson(kit, cx, baseY, u * (0.92 + ((h >> 24) % 3) * 0.05), pose, h);
    }
}
