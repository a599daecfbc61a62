// The field objects in the match picture: the quads and random numbers each
// kind costs a frame, the camera and barrier offsets, their turn in the
// depth-sorted pass, and the second court's posts in a running bout.
#include "app_fixture.h"
#include "shell/game_random.h"
#include "support/random_draws.h"

using namespace app_test;

namespace {

constexpr int kStageSheet = 70;

class FieldObjectDrawing : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        enterMatch();
        app->cameraOffset = {};
        app->world->fieldObjects.clear();
    }
    // Appends an object as a creator would, through the world's template.
    int add(FieldObjectKind kind, float x, float y, float z = 0, int32_t counter = 0, int32_t phase = 0) {
        FieldObject& o = app->world->fieldObjectScratch;
        o = FieldObject{};
        o.kind = kind;
        o.x = x;
        o.y = y;
        o.z = z;
        o.counter = counter;
        o.phase = phase;
        o.box = {static_cast<int32_t>(x) - 90, static_cast<int32_t>(y) - 80, static_cast<int32_t>(x) + 90,
                 static_cast<int32_t>(y) + 80};
        app->world->fieldObjects.push_back(o);
        return app->world->fieldObjectCount() - 1;
    }
    struct Cost {
        size_t quads;
        int draws;
    };
    // The quads and random numbers of one call, recorded on their own.
    template <class Call>
    Cost cost(Call call) {
        platform::GfxDevice& device = *app->device->device();
        device.present();
        device.clear(0xFF000000u, false);  // opens a fresh recording
        const uint32_t before = gameRandomState();
        call();
        const int draws = drawsSince(before);
        return {quads().size(), draws};
    }
    // Quads of the stage sheet that show the post's cell.
    std::vector<platform::RecordedQuad> postQuads() const {
        std::vector<platform::RecordedQuad> found;
        const float sheetWidth = static_cast<float>(app->renderer->imageInfo[kStageSheet].width);
        for (const auto& q : quads())
            if (q.state.texture == app->renderer->textures[kStageSheet] && q.v[0].u * sheetWidth == 997)
                found.push_back(q);
        return found;
    }
};

// Per frame, the whole picture with and without the object; the
// depth-sorted pass's share through GameApp::drawFieldObject alone.
TEST_F(FieldObjectDrawing, EachKindCostsItsQuadsAndRandomNumbersAFrame) {
    struct Case {
        const char* what;
        FieldObjectKind kind;
        int32_t counter, phase;
        size_t quadsInPass, quadsInFrame;
        int drawsInFrame;
    };
    const Case cases[] = {
        {"barrier", FieldObjects::MovingBarrier, 5, 0, 1, 1, 1},
        {"falling block", FieldObjects::FallingBlock, 5, 0, 1, 2, 0},  // and its shadow
        {"landed block", FieldObjects::FallingBlock, 5, 1, 2, 3, 0},
        {"cooling post", FieldObjects::CourtPost, 0, 0, 1, 1, 1},
        {"resting post", FieldObjects::CourtPost, 1, 0, 1, 1, 0},
        {"speed pad", FieldObjects::SpeedPad, 5, 0, 0, 0, 0},
        {"rolling bomb", FieldObjects::RollingBomb, 5, 1, 7, 8, 4},
        {"shrinking wall", FieldObjects::ShrinkingWall, 5, 0, 0, 3, 4},
        {"sweep beam", FieldObjects::SweepBeam, 5, 0, 8, 9, 2},
        {"sinking mark", FieldObjects::SinkingMark, 5, 0, 1, 1, 0},
        {"kind 8", 8, 5, 0, 0, 0, 0},
        {"kind -1", -1, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->world->fieldObjects.clear();
        const Cost without = cost([&] { app->draw(); });
        const int i = add(c.kind, 200, 250, -20, c.counter, c.phase);
        const Cost with = cost([&] { app->draw(); });
        EXPECT_EQ(with.quads - without.quads, c.quadsInFrame);
        EXPECT_EQ(with.draws - without.draws, c.drawsInFrame);
        EXPECT_EQ(cost([&] { app->drawFieldObject(i); }).quads, c.quadsInPass);
    }
}

// x and y take the camera; posts and bombs also shake with the barrier.
TEST_F(FieldObjectDrawing, TheCameraMovesEveryObjectAndTheBarrierShakeOnlyPostsAndBombs) {
    app->cameraOffset = {7, 0, -4};
    app->world->stageShakes[StageShakeIndex::Barrier].offset = 3;
    const int mark = add(FieldObjects::SinkingMark, 100, 200, 0, 25);
    const int post = add(FieldObjects::CourtPost, 320, 200, 0, 5);
    const int bomb = add(FieldObjects::RollingBomb, 200, 300, 0, 0, 1);
    cost([&] { app->drawFieldObject(mark); });
    EXPECT_NEAR((quads()[0].v[0].x + quads()[0].v[3].x) / 2, 107, 1e-3);
    EXPECT_NEAR((quads()[0].v[0].y + quads()[0].v[3].y) / 2, 196, 1e-3);
    cost([&] { app->drawFieldObject(post); });
    EXPECT_FLOAT_EQ(quads()[0].v[0].x, 320 + 7 + 3 - 22);
    EXPECT_FLOAT_EQ(quads()[0].v[0].y, 200 - 4 - 55);
    cost([&] { app->drawFieldObject(bomb); });
    const auto& core = quads().back();
    EXPECT_FLOAT_EQ(core.v[0].x, 200 + 7 + 3 - 39);
}

TEST_F(FieldObjectDrawing, AnObjectAtAFightersDepthIsDrawnAfterTheFighter) {
    MatchWorld& w = *app->world;
    w.players[kLeftSide].y = 250;
    w.players[kRightSide].y = 150;
    w.disc.y = 100;
    add(FieldObjects::CourtPost, 320, 250, 0, 5);
    app->draw();
    const auto posts = postQuads();
    ASSERT_EQ(posts.size(), 1u);
    int leftLast = -1, post = -1;
    for (int i = 0; i < static_cast<int>(quads().size()); ++i) {
        const auto& q = quads()[i];
        for (int slot : kFighterSlots)
            if (q.state.texture == app->renderer->textures[slot]) leftLast = i;
        if (q.state.texture == app->renderer->textures[kStageSheet] && q.v[0].x == posts[0].v[0].x) post = i;
    }
    ASSERT_GE(leftLast, 0);
    EXPECT_GT(post, leftLast);
}

// A bout on the second court as the loading scene leaves it: both posts are
// on the picture in every frame.
TEST_F(FieldObjectDrawing, TheSecondCourtsTwoPostsShowInARunningBout) {
    MatchWorld& w = *app->world;
    w.resetMatch();
    w.setStageType(1);
    w.prepareStage(1);
    app->renderer->loadStagePacks(1);
    ASSERT_EQ(w.fieldObjectCount(), 2);
    for (int frame = 0; frame < 240; ++frame) {
        update();
        drawAndFlush();
        const auto posts = postQuads();
        ASSERT_EQ(posts.size(), 2u) << "frame " << frame;
        for (const auto& q : posts) EXPECT_NEAR(q.v[0].x - app->cameraOffset.x - w.barrierShakeOffset(), 298, 5);
        EXPECT_FLOAT_EQ(posts[0].v[3].y - posts[1].v[3].y, -140);  // the upper post first
    }
    writeFramePng("second_court_posts");
}

}  // namespace
