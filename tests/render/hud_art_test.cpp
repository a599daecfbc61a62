// The shipped HUD pictures where they meet on the screen: the gauge frames'
// two flicker pictures only shimmer, the full-gauge call keeps off the side
// tag and the bar, the point labels let the fighters at their start spots
// and the side tags show through, the set intro leaves its middle to the
// set's number box, the match-won pieces never lay words over words and
// claim a win only over the winner's half nor cover the winner's score, and
// the serve's call has no black to flatten into holes as it stretches away.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "render_fixture.h"
#include "tools/datagen/art_hud.h"
#include "screens/gauge_cells.h"
#include "screens/hud_passes.h"
#include "screens/system_effect_sprites.h"
#include "stage/stage_passes.h"
#include "stage/stage_sprites.h"
#include "world/match_world.h"

using namespace render_test;

namespace {

const platform::Image& systemSheet() {
    static const platform::Image image = shippedPackImage("vorn_data/SYSTEM_00.ghp");
    return image;
}

uint8_t alphaAt(int x, int y) { return pixelAt(systemSheet(), x, y)[3]; }

// The columns of a cell holding painted pixels, as [first, last].
std::pair<int, int> paintedColumns(int left, int top, int right, int bottom) {
    int first = right, last = left - 1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (alphaAt(x, y) > 0) first = std::min(first, x), last = std::max(last, x);
    return {first, last};
}

}  // namespace

TEST(HudArt, EachGaugeFramesTwoFlickerPicturesDifferInAFewPixelsOnly) {
    for (int side = 0; side < 2; ++side) {
        std::vector<SpriteCell> pictures;
        for (const SpriteCell& cell : gaugeSpriteCells())
            if (cell.look.id == static_cast<int>(GaugeCell::Frame) && cell.look.variant == side) pictures.push_back(cell);
        ASSERT_EQ(pictures.size(), 2u);
        const SpriteCell& a = pictures[0];
        const SpriteCell& b = pictures[1];
        int painted = 0, changed = 0;
        for (int y = 0; y < a.bottom - a.top; ++y)
            for (int x = 0; x < a.right - a.left; ++x) {
                const uint8_t* p = pixelAt(systemSheet(), a.left + x, a.top + y);
                const uint8_t* q = pixelAt(systemSheet(), b.left + x, b.top + y);
                if (p[3] == 0 && q[3] == 0) continue;
                ++painted;
                int most = 0;
                for (int ch = 0; ch < 4; ++ch) most = std::max(most, std::abs(p[ch] - q[ch]));
                if (most > 24) ++changed;
            }
        ASSERT_GT(painted, 0);
        EXPECT_LE(changed * 100, painted * 3) << "side " << side << ": " << changed << " of " << painted;
    }
}

TEST(HudArt, TheSetIntroBannerLeavesItsMiddleToEverySetNumberBox) {
    const SystemSprite* intro = systemSprite(SystemSetIntroBanner);
    ASSERT_NE(intro, nullptr);
    const float introLeft = std::min(intro->columns[0][0], intro->columns[0][1]);
    const float introCellWidth = std::fabs(intro->columns[0][1] - intro->columns[0][0]);
    struct Box {
        SystemEffectKind kind;
        int picture;
    };
    for (const Box box : {Box{SystemSetNumberBanner, 0}, Box{SystemSetNumberBanner, 1}, Box{SystemFinalSetBanner, 0}}) {
        // Both land centred on the banner's anchor: where their painted
        // columns fall on the screen, in the banner's columns.
        const SystemSprite* s = systemSprite(box.kind);
        ASSERT_NE(s, nullptr);
        const float u0 = std::min(s->columns[box.picture][0], s->columns[box.picture][1]);
        const float cellWidth = std::fabs(s->columns[box.picture][1] - s->columns[box.picture][0]);
        const auto [first, last] = paintedColumns(static_cast<int>(u0), static_cast<int>(s->vTop),
                                                  static_cast<int>(u0 + cellWidth), static_cast<int>(s->vBottom));
        ASSERT_LE(first, last) << box.kind;
        const auto onBanner = [&](float column) {
            const float screen = s->left + (column - u0) * s->width / cellWidth;
            return introLeft + (screen - intro->left) * introCellWidth / intro->width;
        };
        const int from = static_cast<int>(std::floor(onBanner(first))) - 1;
        const int to = static_cast<int>(std::ceil(onBanner(last + 1.0f))) + 1;
        const auto [bannerFirst, bannerLast] =
            paintedColumns(from, static_cast<int>(intro->vTop), to, static_cast<int>(intro->vBottom));
        EXPECT_GT(bannerFirst, bannerLast) << "the banner paints columns " << bannerFirst << ".." << bannerLast
                                           << " under the box of kind " << box.kind << " picture " << box.picture;
    }
}

namespace {

class MatchWonArtTest : public RendererTest {
protected:
    std::unique_ptr<MatchWorld> world = std::make_unique<MatchWorld>();
    CameraOffset camera;
    void SetUp() override {
        RendererTest::SetUp();
        fakeSlot(60, systemSheet().width, systemSheet().height);
    }
    // Screen pixels where the words of two different pieces lie one over
    // the other (the pieces are drawn upright; the overlay is drawn added).
    int wordsOverWords() {
        std::vector<int> owner(640 * 480, -1);
        int clashes = 0;
        const auto& quads = device.frameQuads();
        for (size_t i = 0; i < quads.size(); ++i) {
            const platform::RecordedQuad& q = quads[i];
            if (q.state.dstBlend == platform::BlendFactor::One) continue;
            const Rect r = quadRect(q);
            const float u0 = q.v[0].u * systemSheet().width, u1 = q.v[3].u * systemSheet().width;
            const float v0 = q.v[0].v * systemSheet().height, v1 = q.v[3].v * systemSheet().height;
            for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(480.0f, r.bottom); ++y)
                for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(640.0f, r.right); ++x) {
                    const int tx = static_cast<int>(u0 + (x + 0.5f - r.left) / (r.right - r.left) * (u1 - u0));
                    const int ty = static_cast<int>(v0 + (y + 0.5f - r.top) / (r.bottom - r.top) * (v1 - v0));
                    if (alphaAt(tx, ty) < 96) continue;  // a word's faint edge may touch another's
                    int& o = owner[y * 640 + x];
                    if (o >= 0 && o != static_cast<int>(i)) ++clashes;
                    o = static_cast<int>(i);
                }
        }
        return clashes;
    }
    // The screen pixels of a rectangle that the firm texels (alpha `firm` or
    // more) of the quads cut from the sheet rectangle `cells` cover.
    int covered(const Rect& area, int firm, const Rect& cells) {
        std::vector<uint8_t> hit(640 * 480, 0);
        int count = 0;
        for (const platform::RecordedQuad& q : device.frameQuads()) {
            const float v0 = q.v[0].v * systemSheet().height, v1 = q.v[3].v * systemSheet().height;
            const float u0 = q.v[0].u * systemSheet().width, u1 = q.v[3].u * systemSheet().width;
            if (std::min(u0, u1) < cells.left || std::max(u0, u1) > cells.right || std::min(v0, v1) < cells.top ||
                std::max(v0, v1) > cells.bottom)
                continue;
            const Rect r = quadRect(q);
            for (int y = std::max({0, static_cast<int>(area.top), static_cast<int>(r.top)});
                 y < std::min({480.0f, area.bottom, r.bottom}); ++y)
                for (int x = std::max({0, static_cast<int>(area.left), static_cast<int>(r.left)});
                     x < std::min({640.0f, area.right, r.right}); ++x) {
                    const int tx = static_cast<int>(u0 + (x + 0.5f - r.left) / (r.right - r.left) * (u1 - u0));
                    const int ty = static_cast<int>(v0 + (y + 0.5f - r.top) / (r.bottom - r.top) * (v1 - v0));
                    if (alphaAt(tx, ty) < firm || hit[y * 640 + x]) continue;
                    hit[y * 640 + x] = 1;
                    ++count;
                }
        }
        return count;
    }
    // The words' texels (not the faint edges) that land inside a screen rectangle.
    int wordsOver(const Rect& area) {
        int lit = 0;
        for (const platform::RecordedQuad& q : device.frameQuads()) {
            if (q.state.dstBlend == platform::BlendFactor::One) continue;
            const Rect r = quadRect(q);
            const float u0 = q.v[0].u * systemSheet().width, u1 = q.v[3].u * systemSheet().width;
            const float v0 = q.v[0].v * systemSheet().height, v1 = q.v[3].v * systemSheet().height;
            for (int y = std::max(static_cast<int>(area.top), static_cast<int>(r.top));
                 y < std::min(area.bottom, r.bottom); ++y)
                for (int x = std::max(static_cast<int>(area.left), static_cast<int>(r.left));
                     x < std::min(area.right, r.right); ++x) {
                    const int tx = static_cast<int>(u0 + (x + 0.5f - r.left) / (r.right - r.left) * (u1 - u0));
                    const int ty = static_cast<int>(v0 + (y + 0.5f - r.top) / (r.bottom - r.top) * (v1 - v0));
                    lit += alphaAt(tx, ty) >= 96;
                }
        }
        return lit;
    }
};

}  // namespace

TEST_F(MatchWonArtTest, NoPieceLaysItsWordsOverAnothersOnceAllHaveFlownIn) {
    for (const MatchPhase won : {4, 5}) {  // the left side's win, the right side's
        world = std::make_unique<MatchWorld>();
        world->setMatchPhase(won);
        for (int frame = 1; frame <= 300; ++frame) {
            world->updateSystemEffects();
            world->updateMatchFlow();
            // The last piece is in place from frame 41; after that they
            // only creep apart.
            if (frame < 42 || frame % 20 != 0) continue;
            startFrame();
            drawSystemEffectsPass(renderer, *world, camera);
            EXPECT_GE(device.frameQuads().size(), 8u) << "frame " << frame;
            EXPECT_EQ(wordsOverWords(), 0) << "phase " << won << " frame " << frame;
        }
    }
}

// From the frame the first match-won pieces settle until the first piece
// leaves, the winner's score on the scoreboard (with the camera at rest)
// stays clear of the pieces' words, on either court; only the pieces' fast
// flights in and out cross it.
TEST_F(MatchWonArtTest, TheWinnersScoreStaysReadableUnderThePieces) {
    for (const int stage : {0, 1})
        for (const MatchPhase won : {4, 5}) {  // the left side's win, the right side's
            const ScoreboardLayout& board = scoreboardLayout(stage);
            const DigitSprite& digit = digitSprite(stage, DigitKind::Score);
            const ScoreboardPoint tens = won == 4 ? board.leftTens : board.rightTens;
            const ScoreboardPoint units = won == 4 ? board.leftUnits : board.rightUnits;
            const Rect score{std::min(tens.dx, units.dx) + digit.left, std::min(tens.dy, units.dy) + digit.top,
                             std::max(tens.dx, units.dx) + digit.right, std::max(tens.dy, units.dy) + digit.bottom};
            world = std::make_unique<MatchWorld>();
            world->setMatchPhase(won);
            for (int frame = 1; frame <= 210; ++frame) {
                world->updateSystemEffects();
                world->updateMatchFlow();
                if (frame < 12 || frame % 3 != 0) continue;
                startFrame();
                drawSystemEffectsPass(renderer, *world, camera);
                EXPECT_EQ(wordsOver(score), 0) << "court " << stage << " phase " << won << " frame " << frame;
            }
        }
}

using PointLabelArtTest = MatchWonArtTest;
using GaugeArtTest = MatchWonArtTest;

// With both gauges full the wobbling full-gauge call stands in the readout:
// however it wobbles, its firm texels stay off each side's tag and off the
// bar (its quads are the ones the pass draws first after the frames).
TEST_F(GaugeArtTest, TheFullGaugeCallLeavesTheSideTagAndTheBarReadable) {
    // Where the frames (at 8,386 and 441,386) set "1P" and "2P".
    const Rect tags[] = {{14, 404, 72, 440}, {565, 404, 623, 440}};
    const PixelRect maxCell{382, 883, 491, 930};
    const Rect callCells{static_cast<float>(maxCell.left), static_cast<float>(maxCell.top),
                         static_cast<float>(maxCell.right), static_cast<float>(maxCell.bottom)};
    world->setMatchPhase(MatchPhases::Play);
    for (Side side = 0; side < kSideCount; ++side) world->players[side].gaugeFraction = 1.0f;
    for (int frame = 0; frame < 200; ++frame) {
        startFrame();
        drawGaugesPass(renderer, *world, camera);
        const auto& quads = device.frameQuads();
        ASSERT_EQ(quads.size(), 6u);  // two frames, two bars, two calls
        std::vector<Rect> areas(std::begin(tags), std::end(tags));
        areas.push_back(quadRect(quads[2]));
        areas.push_back(quadRect(quads[3]));
        for (const Rect& area : areas)
            EXPECT_EQ(covered(area, 128, callCells), 0) << "area at " << area.left << "," << area.top;
    }
}

// The labels that show what each goal zone is worth drift in over the
// fighters' start spots while the fighters drop onto them, and on the
// second court over the gauges' side tags: at rest, no label covers more
// than a quarter of a fighter standing there or of a tag with firm texels.
TEST_F(PointLabelArtTest, TheFightersAtTheirStartSpotsAndTheSideTagsShowThroughTheLabels) {
    const SystemSprite* label = systemSprite(SystemPointValueLabel);
    ASSERT_TRUE(label);
    const Rect labelCells{label->columns[0][0], label->vTop, label->columns[2][1], label->vBottom};
    const Rect tags[] = {{14, 404, 72, 440}, {565, 404, 623, 440}};
    for (const StageType stage : {0, 1}) {
        world = std::make_unique<MatchWorld>();
        world->setupStage(stage);
        world->setMatchPhase(MatchPhases::SetIntro);
        std::vector<Rect> areas(std::begin(tags), std::end(tags));
        for (Side side = 0; side < kSideCount; ++side) {
            const float x = world->players[side].x, y = world->players[side].y;
            areas.push_back({x - 18, y - 90, x + 18, y});  // a standing fighter's body
        }
        for (int frame = 1; frame <= 88; ++frame) {
            world->updateSystemEffects();
            world->updateMatchFlow();
            if (frame < 20) continue;  // spinning in
            startFrame();
            drawSystemEffectsPass(renderer, *world, camera);
            for (const Rect& area : areas) {
                const int pixels = static_cast<int>((area.right - area.left) * (area.bottom - area.top));
                EXPECT_LE(covered(area, 128, labelCells) * 4, pixels)
                    << "court " << stage << " frame " << frame << " area at " << area.left << "," << area.top;
            }
        }
    }
}

TEST_F(MatchWonArtTest, OnlyWordsThatSaluteTheMatchSettleOverTheLosersHalf) {
    constexpr SystemEffectKind kPieces[] = {SystemMatchWonPieceA, SystemMatchWonPieceB, SystemMatchWonPieceC,
                                            SystemMatchWonPieceD, SystemMatchWonPieceE};
    for (const MatchPhase won : {4, 5}) {  // the left side's win, the right side's
        world = std::make_unique<MatchWorld>();
        world->setMatchPhase(won);
        for (int frame = 1; frame <= 200; ++frame) {
            world->updateSystemEffects();
            world->updateMatchFlow();
        }
        int onLosersHalf = 0;
        for (const SystemEffectKind kind : kPieces) {
            const SystemSprite* sprite = systemSprite(kind);
            ASSERT_TRUE(sprite);
            for (int slot = 0; slot < systemEffectPoolSize(kind); ++slot) {
                const EffectSlot& piece = world->systemEffects.pool(kind)[slot];
                if (!piece.active || (won == 4) == (piece.x < 320)) continue;
                ++onLosersHalf;
                const SystemSpriteQuad quad = systemSpriteQuad(*sprite, piece.z, piece.timer, piece.angle);
                const int picture = quad.uFirst == sprite->columns[0][0] ? 0 : 1;
                const std::string words = systemPictureWords(kind, picture);
                EXPECT_EQ(words.find("WIN"), std::string::npos) << words << " over the loser, phase " << won;
                EXPECT_EQ(words.find("VICTOR"), std::string::npos) << words << " over the loser, phase " << won;
            }
        }
        EXPECT_GE(onLosersHalf, 3) << "phase " << won;
    }
}

TEST(HudArt, TheServeCallHasNoDarkTexelToStretchIntoAHole) {
    const SystemSprite* serve = systemSprite(SystemServeBanner);
    ASSERT_TRUE(serve);
    int painted = 0;
    for (int y = static_cast<int>(serve->vTop); y < static_cast<int>(serve->vBottom); ++y)
        for (int x = static_cast<int>(serve->columns[0][0]); x < static_cast<int>(serve->columns[0][1]); ++x) {
            const uint8_t* p = pixelAt(systemSheet(), x, y);
            if (p[3] < 128) continue;
            ++painted;
            ASSERT_GE(std::max({p[0], p[1], p[2]}), 96) << x << "," << y;
        }
    EXPECT_GT(painted, 2000);
}
