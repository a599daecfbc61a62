// The sprites that only the stage list, the pre-match screen, the VS screen
// and the ending draw: stage cards, preview and glow, the pre-match panel and
// banner, the VS background, emblem, band and flashes, and both curtains.
#include "screens/menu_sprite.h"
#include "screens/menu_sprite_cells.h"
#include "screens/screen_pictures.h"
#include "shell/game_random.h"
#include "world/player_record.h"

namespace {

using B = BlendMode;

// Stage cards A (stage 0), B (stage 1) and C (the random choice); the list
// also asks for -1 and 3, the neighbours of its ends, which close the ring.
constexpr TextureCell kStageCards[] = {
    {641, 934, 782, 1022}, {1205, 934, 1346, 1022}, {1487, 934, 1628, 1022}};
constexpr int kCardA = 0, kCardB = 1, kCardC = 2;
int stageCard(int32_t stage) {
    if (stage == 0 || stage == 3) return kCardA;
    if (stage == 1) return kCardB;
    return kCardC;
}

// The names the cards and strips show, by stage value: the two courts and the
// random choice.
constexpr const char* kStageNames[] = {"OPEN ARENA", "PILLAR ARENA", "RANDOM"};
constexpr int32_t kStageValues = 3;

// Preview strips: columns 1282..1571 and 25 rows from these tops.
constexpr float kPreviewTops[] = {0, 100, 150};  // stage 0, stage 1, any other value
constexpr float kPreviewLeft = 1282, kPreviewRight = 1571, kPreviewHeight = 25;
constexpr ScreenRect kPreviewQuad{176, 273, 464, 297};

constexpr ScreenSprite kStageSelectTitle{kSystemSlot01, {223, 115, 416, 146}, {0, 978, 194, 1010}, kOpaqueWhite,
                                         B::Alpha};
constexpr TextureCell kStageGlowCell{1545, 757, 1594, 934};
constexpr int32_t kStageGlowCycle = 21;
constexpr float kStageGlowGrowth = 0.02f, kStageGlowBrightening = 0.05f;
constexpr float kStageGlowCentreX = 320, kStageGlowCentreY = 250;
constexpr float kStageGlowHalfWidth = 24, kStageGlowHalfHeight = 88;

constexpr ScreenSprite kVersusBackground{kSystemSlot00, kFullScreen, {1024, 0, 1665, 481}, kOpaqueWhite, B::Alpha};
constexpr TextureCell kVersusEmblemCell{1024, 481, 1248, 571};
// The emblem's edges: each jumps by up to 29 pixels a frame from these.
constexpr int kEmblemLeft = 186, kEmblemTop = 230, kEmblemWidth = 267, kEmblemHeight = 106;
constexpr int kEmblemJitter = 30;
constexpr ScreenSprite kVersusBand{kSystemSlot00, {28, 420, 612, 452}, {781, 571, 1366, 604}, kOpaqueWhite,
                                   B::Additive};
constexpr TextureCell kFlashEvenCell{781, 604, 1024, 707};
constexpr TextureCell kFlashOddCell{1024, 604, 1267, 707};
constexpr float kFlashCentreX = 320, kFlashCentreY = 300;
constexpr float kFlashHalfWidth = 600, kFlashHalfHeight = 300;

constexpr ScreenSprite kPreMatchBackground{kSystemSlot02, kFullScreen, {0, 543, 641, 1024}, kOpaqueWhite,
                                           B::Alpha};
// Six bout panels of 562 x 39 texels, one under the other; the one-player
// game shows the first three, one per opponent.
constexpr int32_t kPreMatchPanelRows = 6;
constexpr const char* kBoutPanelWords[kPreMatchPanelRows] = {
    "OPPONENT 1 OF 3", "OPPONENT 2 OF 3", "FINAL OPPONENT 3 OF 3", "BONUS BOUT 4", "BONUS BOUT 5", "BONUS BOUT 6"};
constexpr float kPanelFirstTop = 309, kPanelRowHeight = 39, kPanelWidth = 562;
constexpr int32_t kPanelSpinStart = 720, kPanelSpinPerFrame = 36, kPanelSpinFrames = 20;
constexpr int32_t kPanelShakeFirst = 20, kPanelShakeLast = 27;
constexpr int kPanelShakeSpread = 20, kPanelShakeReach = 10;  // -10..9 pixels each way
constexpr ScreenSprite kPreMatchBanner{kSystemSlot02, {-176, -29, 177, 0}, {641, 0, 995, 30}, kOpaqueWhite,
                                       B::Alpha};  // quad relative to its anchor
constexpr double kBannerDriftPerFrame = 0.2;

// The curtain strip: 321 x 4 texels stretched over the whole screen, darkening
// what lies under it; the left half shows it mirrored, running into column -1.
constexpr TextureCell kCurtainLeftCell{320, 962, -1, 966};
constexpr TextureCell kCurtainRightCell{0, 962, 321, 966};
constexpr float kCurtainStepPixels = 20;

}  // namespace

void Renderer::drawStageChoice(float x, float y, int32_t, int32_t stage, int32_t small) {
    const TextureCell& card = kStageCards[stageCard(stage)];
    if ((small & 0xFF) != 0) {
        // The small cards are dimmed by drawing them over black.
        drawSpriteRect(kSystemSlot01, x - 70, y - 44, x + 70, y + 43, card, white(0.6f), B::AlphaOnBlack);
        return;
    }
    drawSpriteRect(kSystemSlot01, x - 91, static_cast<float>(y - 57.2), x + 91, static_cast<float>(y + 55.9),
                   card, kOpaqueWhite, B::Alpha);
}

void Renderer::drawStageChoiceGlow(int32_t counter) {
    const float t = static_cast<float>(counter % kStageGlowCycle);
    const float k = 1.0f + kStageGlowGrowth * t;
    drawSpriteRect(kSystemSlot01, kStageGlowCentreX - kStageGlowHalfWidth * k,
                   kStageGlowCentreY - kStageGlowHalfHeight * k, kStageGlowCentreX + kStageGlowHalfWidth * k,
                   kStageGlowCentreY + kStageGlowHalfHeight * k, kStageGlowCell,
                   white(kStageGlowBrightening * t), B::Additive);
}

void Renderer::drawStageSelectTitle(int32_t) { drawScreenSprite(*this, kStageSelectTitle); }

void Renderer::drawStagePreview(int32_t stage, int32_t) {
    const float top = kPreviewTops[stage == 0 || stage == 1 ? stage : 2];
    drawSpriteRect(kSystemSlot01, kPreviewQuad.left, kPreviewQuad.top, kPreviewQuad.right, kPreviewQuad.bottom,
                   {kPreviewLeft, top, kPreviewRight, top + kPreviewHeight}, kOpaqueWhite, B::Alpha);
}

void Renderer::drawVersusBackground() { drawScreenSprite(*this, kVersusBackground); }

void Renderer::drawVersusEmblem() {
    const int r1 = gameRand();
    const int r2 = gameRand();
    const int r3 = gameRand();
    const int r4 = gameRand();
    const int left = kEmblemLeft - r1 % kEmblemJitter;
    const int top = kEmblemTop - r2 % kEmblemJitter;
    const int right = left + kEmblemWidth + r3 % kEmblemJitter;
    const int bottom = top + kEmblemHeight + r4 % kEmblemJitter;
    drawSpriteRect(kSystemSlot00, static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                   static_cast<float>(bottom), kVersusEmblemCell, kOpaqueWhite, B::Additive);
}

void Renderer::drawVersusBand() { drawScreenSprite(*this, kVersusBand); }

void Renderer::drawVersusFlash(float offset, float angle) {
    const int r = gameRand();
    const TextureCell& cell = r % 2 != 0 ? kFlashOddCell : kFlashEvenCell;
    const float offsetX[4] = {offset - kFlashHalfWidth, offset + kFlashHalfWidth, offset - kFlashHalfWidth,
                              offset + kFlashHalfWidth};
    const float offsetY[4] = {-kFlashHalfHeight, -kFlashHalfHeight, kFlashHalfHeight, kFlashHalfHeight};
    drawSpriteQuad(kSystemSlot00, rotatedCorners(kFlashCentreX, kFlashCentreY, offsetX, offsetY, angle),
                   cellCoords(kSystemSlot00, cell), kOpaqueWhite, B::AdditiveColor);
}

void Renderer::drawVersusCurtain(int32_t step, int32_t side) {
    // The halves close in from the screen edges and meet in the middle at step 16.
    const float reach = kCurtainStepPixels * static_cast<float>(step);
    if (side == kLeftSide)
        drawSpriteRect(kSystemSlot01, reach - 640, 0, reach, 480, kCurtainLeftCell, kOpaqueWhite, B::Darken);
    else
        drawSpriteRect(kSystemSlot01, 640 - reach, 0, 1280 - reach, 480, kCurtainRightCell, kOpaqueWhite,
                       B::Darken);
}

void Renderer::drawEndingCurtain(int32_t step, int32_t side) {
    // At step 0 the halves cover the screen; they open from the middle.
    const float reach = kCurtainStepPixels * static_cast<float>(step);
    if (side == kLeftSide)
        drawSpriteRect(kSystemSlot01, -1 - reach, 0, 639 - reach, 480, kCurtainLeftCell, kOpaqueWhite, B::Darken);
    else
        drawSpriteRect(kSystemSlot01, reach, 0, 641 + reach, 480, kCurtainRightCell, kOpaqueWhite, B::Darken);
}

void Renderer::drawPreMatchBackground() { drawScreenSprite(*this, kPreMatchBackground); }

void Renderer::drawPreMatchPanel(float x, float y, int32_t row, int32_t counter) {
    // Spins back through two turns while it shrinks into place, then shakes.
    const int32_t spin = counter <= kPanelSpinFrames ? kPanelSpinStart - kPanelSpinPerFrame * counter : 0;
    if (counter >= kPanelShakeFirst && counter <= kPanelShakeLast) {
        const int rx = gameRand();
        x += static_cast<float>(rx % kPanelShakeSpread - kPanelShakeReach);
        const int ry = gameRand();
        y += static_cast<float>(ry % kPanelShakeSpread - kPanelShakeReach);
    }
    // There are six panels; another row has no picture (the shake above still
    // draws, so the shared sequence does not depend on the row).
    if (row < 0 || row >= kPreMatchPanelRows) return;
    const float s = static_cast<float>(spin);
    const float offsetX[4] = {-s - 280, 281, -s - 280, 281};
    const float offsetY[4] = {-s - 38, -s - 38, 0, 0};
    const float top = kPanelFirstTop + kPanelRowHeight * static_cast<float>(row);
    // Up to twenty times its height while it spins in: its flat inks show
    // as blocks, so it reads as a board, not a blur.
    const BlockyTexels blocks(*this);
    drawSpriteQuad(kSystemSlot02, rotatedCorners(x, y, offsetX, offsetY, s),
                   cellCoords(kSystemSlot02, {0, top, kPanelWidth, top + kPanelRowHeight}), kOpaqueWhite,
                   B::Alpha);
}

void Renderer::drawPreMatchBanner(float x, float y, int32_t counter) {
    const float drift = static_cast<float>(kBannerDriftPerFrame * counter);
    const ScreenRect& q = kPreMatchBanner.quad;
    drawSpriteRect(kSystemSlot02, x + q.left, y + q.top - drift, x + q.right, y + q.bottom - drift,
                   kPreMatchBanner.source, kOpaqueWhite, B::Alpha);
}

void addVersusScreenCells(MenuCells& cells) {
    using P = ScreenPictureId;
    const auto picture = [](P id) { return CellLook::of(CellSubject::ScreenPicture, static_cast<int>(id)); };
    for (int32_t stage = 0; stage < kStageValues; ++stage) {
        cells.add(kSystemSlot01, kStageCards[stageCard(stage)],
                  CellLook::of(CellSubject::StageCard, stage).saying(kStageNames[stage]));
        const float top = kPreviewTops[stage];
        cells.add(kSystemSlot01, {kPreviewLeft, top, kPreviewRight, top + kPreviewHeight},
                  CellLook::of(CellSubject::StageName, stage).saying(kStageNames[stage]));
    }
    cells.add(kStageSelectTitle, picture(P::StageSelectTitle).saying("SELECT STAGE"));
    cells.add(kSystemSlot01, kStageGlowCell, picture(P::StageGlow).drawnAdditively());
    cells.add(kVersusBackground, picture(P::VersusBackground));
    cells.add(kSystemSlot00, kVersusEmblemCell, picture(P::VersusEmblem).drawnAdditively().saying("VS"));
    cells.add(kVersusBand, picture(P::VersusBand));
    cells.add(kSystemSlot00, kFlashEvenCell, picture(P::VersusFlash).frameOf(0, 2).drawnAdditively());
    cells.add(kSystemSlot00, kFlashOddCell, picture(P::VersusFlash).frameOf(1, 2).drawnAdditively());
    cells.add(kSystemSlot01, kCurtainRightCell, picture(P::Curtain));
    cells.add(kPreMatchBackground, picture(P::PreMatchBackground).saying("NEXT BOUT"));
    for (int32_t row = 0; row < kPreMatchPanelRows; ++row) {
        const float top = kPanelFirstTop + kPanelRowHeight * static_cast<float>(row);
        cells.add(kSystemSlot02, {0, top, kPanelWidth, top + kPanelRowHeight},
                  CellLook::of(CellSubject::BoutPanel).frameOf(row, kPreMatchPanelRows).saying(kBoutPanelWords[row]));
    }
    cells.add(kPreMatchBanner, picture(P::PreMatchBanner).saying("GET READY!"));
}
