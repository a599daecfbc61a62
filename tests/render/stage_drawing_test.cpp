// The stage's pictures and passes on the recorded quad stream.
#include <memory>

#include "render_fixture.h"
#include "shell/game_random.h"
#include "stage/stage_passes.h"
#include "world/match_world.h"

using namespace render_test;

namespace {

constexpr float kSheetW = 2048.0f, kSheetH = 1024.0f, kAudienceW = 1024.0f;

class StageDrawingTest : public RendererTest {
protected:
    std::unique_ptr<MatchWorld> world = std::make_unique<MatchWorld>();
    CameraOffset camera;

    void SetUp() override {
        RendererTest::SetUp();
        fakeSlot(60, 2048, 1024);
        fakeSlot(70, 2048, 1024);
        fakeSlot(80, 1024, 1024);
        useStage(0);
    }
    void useStage(StageType stage) {
        world->setStageType(stage);
        world->setupStage(stage);
    }
    // Both passes of one frame, back then front.
    std::vector<platform::RecordedQuad> drawBothPasses() {
        startFrame();
        drawStageBackPass(renderer, *world, camera);
        drawStageFrontPass(renderer, *world, camera);
        return device.frameQuads();
    }
    std::vector<platform::RecordedQuad> drawBack() {
        startFrame();
        drawStageBackPass(renderer, *world, camera);
        return device.frameQuads();
    }
    // The first texture column drawn, in pixels of a sheet of this width.
    static float firstU(const platform::RecordedQuad& q, float width) { return q.v[0].u * width; }
    static float lastU(const platform::RecordedQuad& q, float width) { return q.v[3].u * width; }
};

struct Bounds {
    float left, top, right, bottom;
};
Bounds boundsOf(const platform::RecordedQuad& q) {
    Bounds b{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y};
    for (const auto& v : q.v) {
        b.left = std::min(b.left, v.x);
        b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}

}  // namespace

TEST_F(StageDrawingTest, TheFirstCourtsTopWallStandsAt86To149AtAZeroCamera) {
    const auto quads = drawBack();
    // Backdrop, piece, 23 figures, piece, 9 figures, then the layers; the
    // top wall is the seventh layer.
    const Rect wall = quadRect(quads[35 + 6]);
    EXPECT_FLOAT_EQ(wall.top, 86.0f);
    EXPECT_FLOAT_EQ(wall.bottom, 149.0f);
    EXPECT_FLOAT_EQ(wall.left, 64.0f);
    EXPECT_FLOAT_EQ(firstU(quads[35 + 6], kSheetW), 923.0f);
    const Rect panel = quadRect(quads[35 + 8]);
    EXPECT_FLOAT_EQ(panel.left, 139.0f);
    EXPECT_FLOAT_EQ(panel.top, -26.0f);
}

TEST_F(StageDrawingTest, EachShakeMovesExactlyItsOwnLayersAlongItsAxis) {
    struct Case {
        int shake;
        size_t moved;  // quads of both passes
        bool alongX;
    };
    // Top wall: wall and shade (the panel is handed the shake but stays);
    // bottom: shade and front wall; right end: shade, back and front parts.
    const Case cases[] = {{StageShakeIndex::Barrier, 2, true}, {StageShakeIndex::TopWall, 2, false},
                          {StageShakeIndex::BottomWall, 2, false}, {StageShakeIndex::RightGoal, 3, true},
                          {StageShakeIndex::LeftGoal, 2, true}};
    for (StageType stage : {0, 1}) {
        useStage(stage);
        const auto still = drawBothPasses();
        for (const Case& c : cases) {
            world->stageShakes[c.shake].offset = 5.3f;
            const auto shaken = drawBothPasses();
            world->stageShakes[c.shake].offset = 0.0f;
            ASSERT_EQ(shaken.size(), still.size());
            size_t moved = 0;
            for (size_t i = 0; i < still.size(); ++i) {
                const Rect a = quadRect(still[i]), b = quadRect(shaken[i]);
                if (a.left == b.left && a.top == b.top) continue;
                ++moved;
                EXPECT_NEAR(b.left - a.left, c.alongX ? 5.3f : 0.0f, 1e-4) << stage << " shake " << c.shake;
                EXPECT_NEAR(b.top - a.top, c.alongX ? 0.0f : 5.3f, 1e-4) << stage << " shake " << c.shake;
            }
            EXPECT_EQ(moved, c.moved) << "stage " << stage << " shake " << c.shake;
        }
    }
}

TEST_F(StageDrawingTest, TheFrontPiecesTurnAboutTheirCornersWithParallax) {
    startFrame();
    drawStageFrontPass(renderer, *world, camera);
    const auto& quads = device.frameQuads();
    ASSERT_EQ(quads.size(), 5u);
    const Bounds first = boundsOf(quads[3]), second = boundsOf(quads[4]);
    EXPECT_NEAR(first.left, 434.0f, 1e-3);
    EXPECT_NEAR(first.right, 1099.0f, 1e-3);
    EXPECT_NEAR(first.top, -396.0f, 1e-3);
    EXPECT_NEAR(first.bottom, 200.0f, 1e-3);
    EXPECT_NEAR(second.left, -519.0f, 1e-3);
    EXPECT_NEAR(second.right, 146.0f, 1e-3);
    EXPECT_NEAR(second.top, 100.0f, 1e-3);
    EXPECT_NEAR(second.bottom, 696.0f, 1e-3);

    camera.x = 10.0f;
    camera.y = -5.0f;
    startFrame();
    drawStageFrontPass(renderer, *world, camera);
    EXPECT_NEAR(boundsOf(device.frameQuads()[3]).right, 1099.0f + 14.0f, 1e-3);
    EXPECT_NEAR(boundsOf(device.frameQuads()[4]).top, 100.0f - 8.0f, 1e-3);
    EXPECT_NEAR(quadRect(device.frameQuads()[2]).left, 64.0f + 10.0f, 1e-3);  // the wall follows by 1
}

TEST_F(StageDrawingTest, FiguresPickTheirCellByPhaseAndMirrorOnlyAtExactly360) {
    struct Case {
        int figure;
        int32_t phase;
        float angle;
        float firstU, lastU;  // drawn columns
    };
    const Case cases[] = {
        // Figure 3: A A B B C C B B A over phases 0..31.
        {3, 0, 0, 64, 140},   {3, 6, 0, 64, 140},   {3, 7, 0, 140, 216},  {3, 12, 0, 140, 216},
        {3, 13, 0, 216, 292}, {3, 24, 0, 216, 292}, {3, 25, 0, 140, 216}, {3, 30, 0, 140, 216},
        {3, 31, 0, 64, 140},
        // Figure 5's two timings: phase 25 is B both ways, 21 is C plain and B mirrored.
        {5, 25, 0, 596, 672}, {5, 25, 360, 671, 595}, {5, 21, 0, 672, 748}, {5, 21, 360, 671, 595},
        // Figure 12's five cells.
        {12, 15, 0, 210, 278}, {12, 16, 0, 278, 346}, {12, 30, 0, 210, 278}, {12, 121, 0, 346, 414},
        {12, 140, 0, 414, 482}, {12, 151, 0, 482, 550}, {12, 171, 0, 346, 414}, {12, 175, 0, 210, 278},
        // A negative phase still picks one of the figure's cells.
        {12, -7, 0, 210, 278},
        // Figures 1 and 2 have no mirrored form; figure 6 mirrors one texel left.
        {1, 0, 360, 0, 32}, {2, 0, 360, 32, 64}, {6, 0, 360, 811, 747}, {8, 0, 360, 74, -1},
    };
    for (const Case& c : cases) {
        startFrame();
        renderer.drawAudienceFigure(c.figure, 100, 300, c.phase, c.angle);
        const auto& q = onlyQuad();
        EXPECT_NEAR(firstU(q, kAudienceW), c.firstU, 1e-3) << c.figure << " phase " << c.phase;
        EXPECT_NEAR(lastU(q, kAudienceW), c.lastU, 1e-3) << c.figure << " phase " << c.phase;
    }
    // Turned by 359.9 degrees: not mirrored and not upright.
    startFrame();
    renderer.drawAudienceFigure(6, 100, 300, 0, 359.9f);
    EXPECT_NEAR(firstU(onlyQuad(), kAudienceW), 748.0f, 1e-3);
    EXPECT_GT(std::abs(onlyQuad().v[0].x - 100.0f), 0.1f);
    // The quad is one pixel smaller than the cell; (x, y) its bottom-left.
    startFrame();
    renderer.drawAudienceFigure(3, 100, 300, 0, 0);
    const Rect r = quadRect(onlyQuad());
    EXPECT_NEAR(r.left, 100.0f, 1e-4);
    EXPECT_NEAR(r.right, 175.0f, 1e-4);
    EXPECT_NEAR(r.top, 149.0f, 1e-4);
    EXPECT_NEAR(r.bottom, 300.0f, 1e-4);
}

TEST_F(StageDrawingTest, SetLampsAnimateAndTheSecondCourtsFlickersOnOneRandomNumber) {
    struct Case {
        int32_t counter;
        float angle;
        int cell;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 360, 11}, Case{23, 0, 11}, Case{23, 360, 0}, Case{24, 0, 0}}) {
        startFrame();
        renderer.drawStage0SetLamp(200, 100, c.counter, c.angle);
        EXPECT_NEAR(firstU(onlyQuad(), kSheetW), 1440.0f + 19.0f * c.cell, 1e-2) << c.counter << " " << c.angle;
    }
    struct Lamp {
        float x;
        float firstU, lastU;
    };
    for (const Lamp& l : {Lamp{319.9f, 1296, 1343}, Lamp{320.0f, 1342, 1295}}) {
        setGameRandomState(7);
        const int r = gameRand();
        const uint32_t afterOneDraw = gameRandomState();
        setGameRandomState(7);
        startFrame();
        renderer.drawStage1SetLamp(l.x, 53, 0, 0);
        EXPECT_EQ(gameRandomState(), afterOneDraw);
        const auto& q = onlyQuad();
        EXPECT_NEAR(firstU(q, kSheetW), l.firstU, 1e-2) << l.x;
        EXPECT_NEAR(lastU(q, kSheetW), l.lastU, 1e-2) << l.x;
        EXPECT_EQ(redOf(q.v[0].diffuse), r % 2 ? 179 : 255);
        EXPECT_EQ(q.state.srcBlend, platform::BlendFactor::SrcColor);
        EXPECT_EQ(q.state.dstBlend, platform::BlendFactor::One);
    }
}

TEST_F(StageDrawingTest, ScoreboardShowsScoresClockAndTheLampsOfWonSets) {
    struct Case {
        StageType stage;
        float scoreStep, clockStep, firstDigitU;
        int scoreSlot;
    };
    for (const Case& c : {Case{0, 26, 13, 641, 60}, Case{1, 21, 21, 1432, 70}}) {
        useStage(c.stage);
        world->score.points[0] = 7;
        world->score.points[1] = 12;
        world->score.clock = 5;
        const auto quads = drawBack();
        // The scores and the clock close the pass (the second court adds its
        // centre strip last).
        const size_t clockEnd = quads.size() - (c.stage == 1 ? 1 : 0);
        const int want[] = {7, 0, 2, 1, 0, 0, 5};  // left units, tens, right units, tens; clock
        for (int i = 0; i < 7; ++i) {
            const auto& q = quads[clockEnd - 7 + i];
            const float step = i < 4 ? c.scoreStep : c.clockStep;
            EXPECT_NEAR((firstU(q, kSheetW) - c.firstDigitU) / step, want[i], 1e-3) << c.stage << " digit " << i;
        }
        EXPECT_NEAR(quadRect(quads[clockEnd - 7]).left, c.stage == 0 ? 275.0f : 240.0f, 1e-4);
    }
    // Sets won light the inner lamp, then both.
    useStage(0);
    const size_t none = drawBack().size();
    for (int sets : {1, 2, 3}) {
        world->score.setsWon[0] = sets;
        world->score.setsWon[1] = 1;
        EXPECT_EQ(drawBack().size(), none + std::min(sets, 2) + 1) << sets;
    }
}

TEST_F(StageDrawingTest, TheSecondCourtLeavesTheUpperAudienceOutAtALevelCameraAndDrawsItsStripLast) {
    useStage(1);
    const auto level = drawBack();
    EXPECT_EQ(level.size(), 40u);  // backdrop, 23 figures, 8 layers, 4 score and 3 clock digits, strip
    EXPECT_NEAR(quadRect(level.back()).right - quadRect(level.back()).left, 18.0f, 1e-4);
    EXPECT_NEAR(quadRect(level.back()).left, 311.0f, 1e-4);
    camera.y = 0.5f;
    EXPECT_EQ(drawBack().size(), 49u);
    // The first court draws all 32 at any camera.
    useStage(0);
    camera.y = 0.0f;
    EXPECT_EQ(drawBack().size(), 1u + 2u + 32u + 9u + 7u);
    for (StageType unknown : {-1, 2}) {
        world->setStageType(unknown);
        EXPECT_TRUE(drawBothPasses().empty()) << unknown;
    }
}
