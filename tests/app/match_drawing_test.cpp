// The match picture as recorded quads: the depth order of fighters and
// disc, the disc's trail, the catch marker and the debug boxes.
#include <algorithm>
#include <cmath>

#include "app_fixture.h"

using namespace app_test;

namespace {

// The owner of a recorded quad, told only by the texture it was drawn with.
enum class Owner { Other, LeftFighter, RightFighter, Disc };

// Each test starts inside a match with every optional extra turned off, so a quad appears in the
// frame only when the test switches its source on.
class MatchDrawing : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        enterMatch();
        MatchWorld& w = *app->world;
        // No catch marker, trails of length 0 with step 1, no camera offset and an empty disc
        // ring: with the camera at zero, the quads stand at world coordinates.
        w.disc.catchable = 0;
        w.discTrail = {0, 1, 0};
        for (Side side : {kLeftSide, kRightSide}) w.playerTrails[side] = {0, 1, 0};
        app->cameraOffset = {};
        emptyAfterimageRing(w.discAfterimages);
    }
    Owner ownerOf(const platform::RecordedQuad& q) const {
        const auto& tex = app->renderer->textures;
        // Checked before the slots, so an untextured quad is never matched against a slot that
        // holds no texture.
        if (q.state.texture == platform::kNoTexture) return Owner::Other;
        if (q.state.texture == tex[kDiscSlot]) return Owner::Disc;
        // Each left fighter slot has its right counterpart kRightSlotOffset slots higher; the
        // first slot that matches decides.
        for (int slot : kFighterSlots) {
            if (q.state.texture == tex[slot]) return Owner::LeftFighter;
            if (q.state.texture == tex[slot + kRightSlotOffset]) return Owner::RightFighter;
        }
        return Owner::Other;
    }
    // Indices of the first and last quad of an owner in the frame (-1 if none).
    std::pair<int, int> span(Owner owner) const {
        // Both stay -1 when nothing matches, which is why the tests assert first >= 0 before
        // comparing positions.
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(quads().size()); ++i)
            if (ownerOf(quads()[i]) == owner) {
                if (first < 0) first = i;
                last = i;
            }
        return {first, last};
    }
    // Height 0 keeps the fighter on the court floor, so only x and y vary between tests.
    void place(Side side, float x, float y) {
        app->world->players[side].x = x;
        app->world->players[side].y = y;
        app->world->players[side].z = 0;
    }
    // The mean of the four corners, which stays the same whichever corner order the quad uses.
    static float centreX(const platform::RecordedQuad& q) { return (q.v[0].x + q.v[1].x + q.v[2].x + q.v[3].x) / 4; }
    // These helpers read alpha from bits 24 to 31 and green from bits 8 to 15 of the first
    // vertex's packed diffuse colour.
    static uint8_t alphaOf(const platform::RecordedQuad& q) { return static_cast<uint8_t>(q.v[0].diffuse >> 24); }
    static uint8_t greenOf(const platform::RecordedQuad& q) { return static_cast<uint8_t>(q.v[0].diffuse >> 8); }

    // The disc afterimages of the frame: reddened disc quads.
    std::vector<platform::RecordedQuad> discAfterimages() const {
        std::vector<platform::RecordedQuad> out;
        for (const auto& q : quads())
            if (ownerOf(q) == Owner::Disc && greenOf(q) == Renderer::colourChannel(0.3f)) out.push_back(q);
        return out;
    }
    // Ring entry i of the disc stands at x = 100 + 4i on an empty court line.
    void fillDiscRing(int entries) {
        // Entries past the requested count are emptied, so the only afterimages drawn are the ones
        // filled here.
        for (int i = 0; i < kDiscAfterimageCount; ++i)
            app->world->discAfterimages[i] = i < entries ? AfterimageEntry{Disc::Straight, 100.0f + 4 * i, 200, 0, 0}
                                                         : kEmptyAfterimage;
    }
    // This inverts x = 100 + 4i, rounding so float error in the centre cannot drop to the entry
    // below: a centre of 132 gives (132 - 100) / 4 = 8.
    static int entryAt(const platform::RecordedQuad& q) { return static_cast<int>(std::lround((centreX(q) - 100) / 4)); }
};

}  // namespace

// The left fighter at y 300 stands lowest, the right one at y 160 highest and the disc between
// them at y 250, so the expected order is right, disc, left.
TEST_F(MatchDrawing, AFighterFurtherDownTheCourtIsDrawnOverTheDisc) {
    place(kLeftSide, 200, 300);
    place(kRightSide, 450, 160);
    app->world->disc.x = 320;
    app->world->disc.y = 250;
    app->draw();
    const auto [discFirst, discLast] = span(Owner::Disc);
    const auto [leftFirst, leftLast] = span(Owner::LeftFighter);
    const auto [rightFirst, rightLast] = span(Owner::RightFighter);
    ASSERT_GE(discFirst, 0);
    ASSERT_GE(leftFirst, 0);
    ASSERT_GE(rightFirst, 0);
    // Every right-fighter quad comes before the first disc quad, and every disc quad before the
    // first left-fighter quad.
    EXPECT_LT(rightLast, discFirst);
    EXPECT_LT(discLast, leftFirst);
}

// The disc is moved up to y 100 so that only the two fighters share a depth.
TEST_F(MatchDrawing, OfTwoFightersAtTheSameDepthTheLeftOneIsDrawnOverTheRightOne) {
    place(kLeftSide, 200, 250);
    place(kRightSide, 450, 250);
    app->world->disc.y = 100;
    app->draw();
    const auto [leftFirst, leftLast] = span(Owner::LeftFighter);
    const auto [rightFirst, rightLast] = span(Owner::RightFighter);
    ASSERT_GE(leftFirst, 0);
    ASSERT_GE(rightFirst, 0);
    EXPECT_LT(rightLast, leftFirst);
}

TEST_F(MatchDrawing, TheDiscTrailDrawsItsOwnEntriesOldestFirstWithTheirFades) {
    struct Case {
        int32_t length, step;
        std::vector<int> entries;  // in drawing order
    };
    std::vector<int> longTrail;  // 100 / 3: only the disc's own 50 entries
    // This gives 49, 46, ... down to 1, which is 17 entries.
    for (int i = 49; i >= 0; i -= 3) longTrail.push_back(i);
    // The first trail of length 10 and step 2 starts at entry 8 = 10 - 2 and walks down to entry
    // 0.
    const Case cases[] = {
        {10, 2, {8, 6, 4, 2, 0}},
        {0, 2, {}},
        {100, 3, longTrail},
        {4, 0, {3, 2, 1, 0}},  // a step below 1 counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trail " << c.length << " / " << c.step);
        // The ring is refilled for each case because the trail settings change between cases.
        fillDiscRing(kDiscAfterimageCount);  // the extra discs' entries too
        app->world->discTrail = {c.length, c.step, 0};
        app->draw();
        std::vector<int> drawn;
        for (const auto& q : discAfterimages()) {
            // The extra discs' own (inactive, invisible) trails aside.
            if (alphaOf(q) == 0) continue;
            const int i = entryAt(q);
            drawn.push_back(i);
            // The fade is entry / length, so with length 10, entry 8 is drawn at alpha 0.2 and
            // entry 0 at full alpha.
            EXPECT_EQ(alphaOf(q), Renderer::colourChannel(1.0f - static_cast<float>(i) / c.length)) << i;
        }
        // Entries are compared in drawing order, so the test checks both which entries are drawn
        // and that the oldest comes first.
        EXPECT_EQ(drawn, c.entries);
    }
}

TEST_F(MatchDrawing, AFighterTrailDrawsEveryStepFromTheOldestAndNeverPastItsRing) {
    struct Case {
        int32_t length, step;
        int32_t oldest;  // the first entry drawn
    };
    // Length times step sets the oldest entry: 10 x 2 = 20. 30 x 2 = 60 reaches past the ring, so
    // drawing starts at 50. Length 0 draws nothing.
    const Case cases[] = {{10, 2, 20}, {30, 2, 50}, {0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trail " << c.length << " / " << c.step);
        MatchWorld& w = *app->world;
        // Entry i stands at x = 100 + 4i, so the position of a quad gives its ring entry.
        for (int i = 0; i < kPlayerAfterimageCount; ++i)
            w.playerAfterimages[kLeftSide][i] = AfterimageEntry{Action::Stand, 100.0f + 4 * i, 250, 0, 0};
        w.playerTrails[kLeftSide] = {c.length, c.step, 1};
        app->draw();
        std::vector<const platform::RecordedQuad*> trail;
        for (const auto& q : quads())
            if (ownerOf(q) == Owner::LeftFighter && q.v[0].diffuse != Renderer::packColour({1, 1, 1, 1}))
                trail.push_back(&q);
        std::vector<int> expectedEntries;
        // Entry 0 is never expected; with a step of 2 the oldest entry of 20 gives 20, 18, ..., 2.
        for (int i = c.oldest; i > 0; i -= c.step) expectedEntries.push_back(i);
        ASSERT_EQ(trail.size(), expectedEntries.size());
        for (size_t k = 0; k < trail.size(); ++k) {
            const int i = expectedEntries[k];
            // With length 10 and step 2, entry 2 fades by 2 / 20 = 0.1 and is drawn at alpha 0.9.
            const float fade = static_cast<float>(i) / static_cast<float>(c.length * c.step);
            EXPECT_EQ(alphaOf(*trail[k]), Renderer::colourChannel(1.0f - fade)) << i;
            // Positions are measured from the first quad drawn, so the sprite's own offset cancels
            // out. Each entry lies 4 pixels from the next.
            EXPECT_FLOAT_EQ(centreX(*trail[k]) - centreX(*trail[0]), 4.0f * (i - expectedEntries[0])) << i;
        }
    }
}

TEST_F(MatchDrawing, TheCatchMarkerOfADiscOnALobTowardALineSitsOnTheDisc) {
    MatchWorld& w = *app->world;
    w.disc.catchable = 1;
    w.disc.phase = 143;
    w.disc.x = 300;
    w.disc.y = 260;
    w.disc.z = -40;
    app->cameraOffset = {12, 0, -5};
    app->draw();
    const auto marker = std::find_if(quads().begin(), quads().end(), [&](const platform::RecordedQuad& q) {
        // The marker is a 50-pixel square centred on x plus the camera's x and y plus the camera's
        // third component; the disc's height of -40 does not move it.
        return ownerOf(q) == Owner::Disc && q.v[0].x == 300 + 12 - 25 && q.v[0].y == 260 - 5 - 25 &&
               q.v[3].x == 300 + 12 + 25 && q.v[3].y == 260 - 5 + 25;
    });
    EXPECT_NE(marker, quads().end());
}

TEST_F(MatchDrawing, TheDebugBoxesAreDrawnWhereTheBoxesAreWhateverTheCamera) {
    MatchWorld& w = *app->world;
    w.players[kLeftSide].outerBox = {100, 200, 150, 250};
    app->showDebugBoxes = 1;
    // A non-zero camera offset, which the expected corners below leave out: the boxes are drawn at
    // their raw coordinates.
    app->cameraOffset = {15, 0, -7};
    app->draw();
    // Last in the frame: barrier, disc, then outer, hit and catch box of each side.
    ASSERT_GE(quads().size(), 8u);
    // Counting back from the end, the barrier sits at 8 and the disc box at 7, so size - 6 is the
    // left side's outer box.
    const auto& barrierQuad = quads()[quads().size() - 8];
    const auto& outerQuad = quads()[quads().size() - 6];
    const CollisionBox barrier = w.centreBarrierBox();
    EXPECT_EQ(barrierQuad.v[0].x, barrier.left);
    EXPECT_EQ(barrierQuad.v[0].y, barrier.top);
    EXPECT_EQ(barrierQuad.v[3].x, barrier.right);
    EXPECT_EQ(barrierQuad.v[3].y, barrier.bottom);
    EXPECT_EQ(outerQuad.v[0].x, 100);
    EXPECT_EQ(outerQuad.v[0].y, 200);
    EXPECT_EQ(outerQuad.v[3].x, 150);
    EXPECT_EQ(outerQuad.v[3].y, 250);
    // The outer box is drawn in green at half alpha.
    EXPECT_EQ(outerQuad.v[0].diffuse, Renderer::packColour({0.0f, 1.0f, 0.0f, 0.5f}));
}

// A projectile's shadow follows the extra discs' shadows; in the depth pass
// its two glows and its body go before a rubble chunk of the same depth.
TEST_F(MatchDrawing, AProjectileDrawsItsShadowAfterTheExtraDiscsAndGoesBeforeRubbleOfItsDepth) {
    MatchWorld& w = *app->world;
    // The fighters stand far to the sides and low, and the disc sits high, so the quads under test
    // are not mixed in with theirs.
    place(kLeftSide, 100, 400);
    place(kRightSide, 540, 400);
    w.disc.x = 320;
    w.disc.y = 100;
    w.extraDiscs[0] = ExtraDisc{.active = 1, .x = 200, .y = 300, .alpha = 1};
    w.projectiles[0] = Projectile{.active = 1, .x = 400, .y = 250, .z = -20, .side = 1, .counter = 4,
                                  .red = 1, .green = 0.5f, .blue = 1};
    w.rubble[0] = RubbleChunk{.active = 1, .x = 460, .y = 250, .red = 1, .green = 1, .blue = 1};
    app->cameraOffset = {10, 0, -5};
    app->draw();

    const auto& tex = app->renderer->textures;
    auto shadowAt = [&](float x) {
        for (int i = 0; i < static_cast<int>(quads().size()); ++i)
            if (quads()[i].state.texture == tex[40] && std::fabs(centreX(quads()[i]) - x) < 1) return i;
        return -1;
    };
    // The camera's x of 10 is added to each x. The projectile's shadow centre is also expected 10
    // pixels further left.
    const int extraShadow = shadowAt(200 + 10), projectileShadow = shadowAt(400 + 10 - 10),
              rubbleShadow = shadowAt(460 + 10);
    ASSERT_GE(extraShadow, 0);
    // The projectile's shadow comes right after the extra disc's, and the rubble's shadow comes
    // after that.
    EXPECT_EQ(projectileShadow, extraShadow + 1);
    EXPECT_GT(rubbleShadow, projectileShadow);

    const auto glow = std::find_if(quads().begin(), quads().end(),
                                   [&](const platform::RecordedQuad& q) { return q.state.texture == tex[90]; });
    // The two glows, the body and the rubble chunk must be the four quads starting at the first
    // quad on slot 90.
    ASSERT_LE(glow + 4, quads().end());
    EXPECT_EQ(glow[1].state.texture, tex[90]);
    // Side 1 turns the glow to trail on the right: its first corner lies
    // 150 x 1.1 pixels right of the anchor.
    EXPECT_NEAR(glow[0].v[0].x, 400 + 10 + 165, 0.01);
    const auto& body = glow[2];
    const float H = static_cast<float>(app->renderer->imageInfo[93].height);
    EXPECT_EQ(body.state.texture, tex[93]);
    // The top texture row of the body is found by scaling the smaller v coordinate by the image
    // height. It is row 240 here and row 0 for the rubble.
    EXPECT_FLOAT_EQ(std::min(body.v[0].v, body.v[2].v) * H, 240);
    // The body takes on the projectile's green of 0.5.
    EXPECT_EQ(greenOf(body), Renderer::colourChannel(0.5f));
    EXPECT_EQ(glow[3].state.texture, tex[93]);  // the rubble chunk
    EXPECT_FLOAT_EQ(std::min(glow[3].v[0].v, glow[3].v[2].v) * H, 0);
}

// A super special's cut-in: the portrait is drawn where its slot says, with
// no camera offset, and the fighter is drawn once more over it; with both
// running, both portraits go under both redrawn fighters.
TEST_F(MatchDrawing, ACutInIsDrawnScreenFixedAndItsFighterAgainOverIt) {
    struct Case {
        bool active[kSideCount];
    };
    MatchWorld& w = *app->world;
    place(kLeftSide, 200, 300);
    place(kRightSide, 450, 160);
    w.disc.x = 320;
    w.disc.y = 60;
    app->cameraOffset = {12, 0, -5};
    // The left cut-in alone, the right one alone, then both together.
    for (const Case& c : {Case{{true, false}}, Case{{false, true}}, Case{{true, true}}}) {
        SCOPED_TRACE(testing::Message() << "cut-ins " << c.active[0] << c.active[1]);
        for (Side side : {kLeftSide, kRightSide})
            w.cutIns[side] = CutInSlot{.active = c.active[side], .angle = 10.0f * (side + 1), .x = -120.0f + 30 * side,
                                       .y = 330, .z = -4, .timer = 12 + side};
        app->draw();
        const std::vector<platform::RecordedQuad> frame = quads();
        // Where a run of quads starts in the frame, every time it does.
        const auto startsOf = [&](const std::vector<platform::RecordedQuad>& run) {
            std::vector<size_t> at;
            // An empty run is never reported as found, and no start is tried too near the end of
            // the frame to fit the run.
            for (size_t i = 0; !run.empty() && i + run.size() <= frame.size(); ++i)
                if (sameQuads({frame.begin() + i, frame.begin() + i + run.size()}, run)) at.push_back(i);
            return at;
        };
        size_t cutIn[kSideCount] = {}, redrawn[kSideCount] = {};
        for (Side side : {kLeftSide, kRightSide}) {
            const CutInSlot& s = w.cutIns[side];
            const auto portrait = startsOf(recordOnDevice(
                [&] { app->renderer->drawFighterCutIn(Fighter::C, side, s.x, s.y, s.z, s.timer, s.angle); }));
            const auto body = startsOf(recordOnDevice([&] { app->drawFighterBody(side); }));
            ASSERT_EQ(portrait.size(), c.active[side] ? 1u : 0u) << "side " << side;
            // The fighter body appears once in every frame, and a second time when that side's
            // cut-in is running.
            ASSERT_EQ(body.size(), c.active[side] ? 2u : 1u) << "side " << side;
            if (!c.active[side]) continue;
            cutIn[side] = portrait[0];
            redrawn[side] = body[1];
            // The first body is drawn before the portrait and the redrawn one after it.
            EXPECT_LT(body[0], cutIn[side]) << "side " << side;
            EXPECT_GT(redrawn[side], cutIn[side]) << "side " << side;
        }
        if (c.active[kLeftSide] && c.active[kRightSide]) {
            // With both running, the order is left portrait, right portrait, left redraw, right
            // redraw.
            EXPECT_LT(cutIn[kLeftSide], cutIn[kRightSide]);
            EXPECT_LT(cutIn[kRightSide], redrawn[kLeftSide]);
            EXPECT_LT(redrawn[kLeftSide], redrawn[kRightSide]);
        }
    }
}

TEST_F(MatchDrawing, EachCatchableExtraDiscGetsACatchMarkerWhereItIs) {
    MatchWorld& w = *app->world;
    w.extraDiscs[1] = ExtraDisc{.active = 1, .x = 200, .y = 300, .z = -30, .alpha = 1, .catchable = 1};
    w.extraDiscs[2] = ExtraDisc{.active = 1, .x = 420, .y = 180, .z = 0, .alpha = 1, .catchable = 0};
    app->cameraOffset = {12, 0, -5};
    // The reference markers are recorded with the camera's x and third component added, and with
    // the disc's height passed as it is.
    const auto marker = recordOnDevice([&] { app->renderer->drawCatchMarker(200 + 12, 300 - 5, -30); });
    // This reference is for the disc that is not catchable, which should leave no matching quad in
    // the frame.
    const auto notMarked = recordOnDevice([&] { app->renderer->drawCatchMarker(420 + 12, 180 - 5, 0); });
    app->draw();
    ASSERT_EQ(marker.size(), 1u);
    const auto at = [&](const platform::RecordedQuad& m) {
        return std::count_if(quads().begin(), quads().end(),
                             [&](const platform::RecordedQuad& q) { return sameQuads({q}, {m}); });
    };
    // Each marker is counted by exact quad match: once for the catchable disc, never for the other
    // one.
    EXPECT_EQ(at(marker[0]), 1);
    EXPECT_EQ(at(notMarked[0]), 0);
}
