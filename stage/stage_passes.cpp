// The stage passes: which stage pictures a match frame draws, where, and in
// which order, from the world's score, clock, shakes and frame counter.
#include "stage/stage_passes.h"

#include <iterator>

#include "shell/renderer.h"
#include "world/match_world.h"

namespace {

// Columns: figure, dx, dy from the camera, phase offset from the stage
// frame counter, angle (360 mirrors).
struct AudiencePlacement {
    // Picture number handed to drawAudienceFigure; the table uses figures 1 to 17, and one figure
    // can stand in several places.
    int figure;
    float dx, dy;
    // Added to the stage frame count, so placements of the same figure with different offsets are
    // drawn at different animation counters.
    int32_t phaseOffset;
    float angle;
};

// clang-format off
constexpr AudiencePlacement kAudience[] = {
    {17,  66, -87,  0, 360}, { 5, 316, -64,  8, 360}, { 4, 267, -56,  2,   0}, {10, 368, -42,  6,   0},
    { 8, 202, -34,  0,   0}, {12, 157, -49,  2, 360}, {16,  -8, -20,  0, 360}, {16, 442, -18,  0,   0},
    { 2, 149, -16,  0,   0}, { 6, 502,  14,  0,   0}, { 3, 164,  19,  4, 360}, {15, 385,  25,  0,   0},
    {11, 282,  21, 10,   0}, {15, 385,  25,  0, 360}, { 9, 348,  31,  4,   0}, { 5,  70,  32,  8,   0},
    {13, 340,  55,  2,   0}, { 5, 204,  56,  2, 360}, {14, 419,  62,  2,   0}, {13,  73,  62,  2, 360},
    { 1, 137,  62,  0,   0}, {14, 167,  65,  2, 360}, { 5, 470,  70, 10, 360}, {17, 548,  75,  0,   0},
    { 1, 555, 101,  0,   0}, { 3, 396, 104,  6, 360}, { 2, 518, 111,  0, 360}, { 7, 151, 114,  0,   0},
    { 5,  85, 122,  4, 360}, {12, 108, 127,  2,   0}, { 4, 454, 133,  0,   0}, { 3,  36, 136,  8,   0},
};
// clang-format on
constexpr int kAudienceCount = static_cast<int>(std::size(kAudience));
// The first nine stand wholly above the screen while the camera is level;
// the second court leaves them out then. The first court's piece among the
// audience goes before the 24th placement.
constexpr int kUpperAudienceCount = 9;
// audience(0, 23) draws indices 0 to 22, so the piece lands just before index 23, the 24th
// placement.
constexpr int kAudienceBeforeSecondPiece = 23;

// Indexed by stage type. Each entry lists tens before units, so the first pair is left tens at 251
// and left units at 275 on the first court.
constexpr ScoreboardLayout kScoreboards[kStageTypeCount] = {
    {{251, 67}, {275, 67}, {340, 67}, {364, 67},
     {207, 102}, {161, 98}, {433, 102}, {479, 98},
     {302, 83}, {314, 83}, {326, 83}},
    {{231, 70}, {250, 70}, {388, 70}, {407, 70},
     {165, 53}, {122, 53}, {429, 53}, {472, 53},
     {304, 81}, {320, 81}, {336, 81}},
};

using LayerStep = StageLayerStep;
using SI = StageShakeIndex;
// Drawn in this order after the backdrop. The second court skips the layer-3 step here and draws
// that layer after the clock instead.
constexpr LayerStep kBackLayers[] = {
    {4, SI::TopWall}, {5, SI::BottomWall}, {9, SI::RightGoal}, {6, SI::Barrier}, {10, SI::RightGoal},
    {11, SI::LeftGoal}, {1, SI::TopWall}, {3, SI::Barrier}, {12, SI::TopWall},
};
constexpr LayerStep kFrontLayers[] = {{7, SI::RightGoal}, {8, SI::LeftGoal}, {2, SI::BottomWall}};
// The second court draws its centre strip after the scoreboard.
constexpr int kCentreStripLayer = 3;

constexpr float kLeftLampAngle = 0.0f;
constexpr float kRightLampAngle = 360.0f;

// Holds one pass's renderer, world, camera offset and stage type. Every scoreboard, audience and
// layer position it draws is the camera offset plus a fixed offset.
class StagePass {
public:
    StagePass(Renderer& r, const MatchWorld& w, const CameraOffset& camera)
        : r_(r), w_(w), cx_(camera.x), cy_(camera.y), stage_(w.stageType()) {}

    // Only stage types 0 and 1 have scoreboard rows. Both passes return before drawing anything
    // otherwise, so kScoreboards is never indexed out of range.
    bool known() const { return stage_ == 0 || stage_ == 1; }
    StageType stage() const { return stage_; }

    // step.shake indexes this array, so its order (barrier, top wall, bottom wall, right goal,
    // left goal) has to match the shake indices used in the layer tables.
    void layer(LayerStep step) {
        const float shakes[kStageShakeCount] = {w_.barrierShakeOffset(), w_.topWallShakeOffset(),
                                                w_.bottomWallShakeOffset(), w_.rightGoalShakeOffset(),
                                                w_.leftGoalShakeOffset()};
        r_.drawStageLayer(stage_, step.layer,
                          {cx_, cy_, shakes[step.shake], w_.courtCentreX(), w_.centreBarrierBox(), 1.0f});
    }
    // Layer 0 with no shake offset, zero centre and an empty barrier box.
    void backdrop() { r_.drawStageLayer(stage_, 0, {cx_, cy_, 0, 0, {}, 1.0f}); }
    // Half-open range: placements first up to last - 1.
    void audience(int first, int last) {
        for (int i = first; i < last; ++i) {
            const AudiencePlacement& a = kAudience[i];
            r_.drawAudienceFigure(a.figure, cx_ + a.dx, cy_ + a.dy, w_.stageFrameCount() + a.phaseOffset,
                                  a.angle);
        }
    }
    void piece(float x, float y, float angle) { r_.drawStage0RotatedPiece(x, y, angle); }
    float cx() const { return cx_; }
    float cy() const { return cy_; }

    // Two digits per side. For example, 37 points gives units 37 % 10 = 7 and tens 37 / 10 = 3.
    void scores() {
        const ScoreboardLayout& b = kScoreboards[stage_];
        digit(DigitKind::Score, b.leftUnits, w_.pointsLeft() % 10);
        digit(DigitKind::Score, b.leftTens, w_.pointsLeft() / 10);
        digit(DigitKind::Score, b.rightUnits, w_.pointsRight() % 10);
        digit(DigitKind::Score, b.rightTens, w_.pointsRight() / 10);
    }
    // One set won lights the inner lamp; two sets also light the outer one.
    void lamps() {
        const ScoreboardLayout& b = kScoreboards[stage_];
        if (w_.setsWonLeft() >= 1) lamp(b.leftInnerLamp, kLeftLampAngle);
        if (w_.setsWonLeft() >= 2) lamp(b.leftOuterLamp, kLeftLampAngle);
        if (w_.setsWonRight() >= 1) lamp(b.rightInnerLamp, kRightLampAngle);
        if (w_.setsWonRight() >= 2) lamp(b.rightOuterLamp, kRightLampAngle);
    }
    // For example, clock 274 gives hundreds 2, tens (274 - 200) / 10 = 7 and units 274 % 10 = 4.
    void clock() {
        const ScoreboardLayout& b = kScoreboards[stage_];
        const int32_t clock = w_.matchClock();
        const int32_t hundreds = clock / 100;
        digit(DigitKind::Clock, b.clockHundreds, hundreds);
        digit(DigitKind::Clock, b.clockTens, (clock - hundreds * 100) / 10);
        digit(DigitKind::Clock, b.clockUnits, clock % 10);
    }

private:
    void digit(DigitKind kind, ScoreboardPoint at, int32_t d) { r_.drawStageDigit(stage_, kind, cx_ + at.dx, cy_ + at.dy, d); }
    void lamp(ScoreboardPoint at, float angle) {
        const float x = cx_ + at.dx, y = cy_ + at.dy;
        // Each court has its own lamp drawing. Both get the stage frame count for animation.
        if (stage_ == 0)
            r_.drawStage0SetLamp(x, y, w_.stageFrameCount(), angle);
        else
            r_.drawStage1SetLamp(x, y, w_.stageFrameCount(), angle);
    }

    Renderer& r_;
    const MatchWorld& w_;
    float cx_, cy_;
    StageType stage_;
};

}  // namespace

std::span<const StageLayerStep> stageBackLayers() { return kBackLayers; }
std::span<const StageLayerStep> stageFrontLayers() { return kFrontLayers; }

// Any stage type other than 1 falls back to the first court's layout.
const ScoreboardLayout& scoreboardLayout(int stageType) {
    return kScoreboards[stageType == 1 ? 1 : 0];
}

// Order matters because later pictures cover earlier ones: backdrop, then audience and pieces,
// then back layers, scoreboard, and on the second court the centre strip on top.
void drawStageBackPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera) {
    StagePass pass(renderer, world, camera);
    if (!pass.known()) return;
    pass.backdrop();
    if (pass.stage() == 0) {
        // On the first court the foreground piece is drawn twice among the audience: once mirrored
        // before placement 0, and again before placement 23.
        pass.piece(pass.cx() + 325.0f, pass.cy() - 122.0f, 360.0f);
        pass.audience(0, kAudienceBeforeSecondPiece);
        pass.piece(pass.cx() - 230.0f, pass.cy() + 64.0f, 0.0f);
        pass.audience(kAudienceBeforeSecondPiece, kAudienceCount);
        for (LayerStep step : kBackLayers) pass.layer(step);
    } else {
        // The upper nine placements are drawn only while the camera's y offset is above zero.
        if (pass.cy() > 0.0f) pass.audience(0, kUpperAudienceCount);
        pass.audience(kUpperAudienceCount, kAudienceCount);
        for (LayerStep step : kBackLayers)
            if (step.layer != kCentreStripLayer) pass.layer(step);
    }
    pass.scores();
    pass.lamps();
    pass.clock();
    // The centre strip moves with the barrier shake, like the layer-3 step it replaces in the
    // loop.
    if (pass.stage() == 1) pass.layer({kCentreStripLayer, SI::Barrier});
}

// Runs after the play is drawn, covering it with the front goal ends and the bottom wall.
void drawStageFrontPass(Renderer& renderer, const MatchWorld& world, const CameraOffset& camera) {
    StagePass pass(renderer, world, camera);
    if (!pass.known()) return;
    for (LayerStep step : kFrontLayers) pass.layer(step);
    if (pass.stage() == 0) {
        // The two big pieces run ahead of the court: parallax.
        pass.piece(pass.cx() * 1.4f + 1100.0f, pass.cy() * 1.4f + 200.0f, -90.0f);
        // Its camera factor of 1.6 is larger than the other piece's 1.4, so it moves further for
        // the same camera shift.
        pass.piece(pass.cx() * 1.6f - 520.0f, pass.cy() * 1.6f + 100.0f, 90.0f);
    }
}
