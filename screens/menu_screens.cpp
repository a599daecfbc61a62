// The menu screens' compositions.
#include "screens/menu_screens.h"

#include "screens/select_screen_tables.h"
#include "shell/game_random.h"
#include "shell/renderer.h"

namespace {

// ---- pieces that several screens share ----

void drawSceneObjects(Renderer& renderer, std::span<const SceneObject> streaks) {
    for (const SceneObject& streak : streaks) renderer.drawSceneObject(streak.x, streak.y, streak.kind);
}

// The side stripes slide in from the screen edges by one pixel a frame and
// rest from frame 20; the right ones take their last step at 20 itself.
enum class SideStripe : uint8_t { Stripe, Glow };
struct SideStripeRow {
    SideStripe element;
    int32_t mirrored;
    int32_t startX, direction, restX;
};
constexpr SideStripeRow kSideStripes[] = {
    {SideStripe::Stripe, 0, -13, 1, 6},   // left outer
    {SideStripe::Stripe, 1, 3, 1, 22},    // left inner
    {SideStripe::Stripe, 1, 654, -1, 634},  // right outer
    {SideStripe::Stripe, 0, 638, -1, 618},  // right inner
    {SideStripe::Glow, 1, -5, 1, 14},     // left glow
    {SideStripe::Glow, 0, 646, -1, 626},  // right glow
};
constexpr int32_t kStripeSlideFrames = 20;

// The select and pre-match screens use the select stripes; the VS screens
// their own, from the VS sheet.
void drawSideStripes(Renderer& renderer, int32_t counter, bool versus) {
    for (const SideStripeRow& row : kSideStripes) {
        const float x = static_cast<float>(counter < kStripeSlideFrames ? row.startX + row.direction * counter
                                                                       : row.restX);
        if (row.element == SideStripe::Glow)
            renderer.drawScreenStripeGlow(x, counter, row.mirrored);
        else if (versus)
            renderer.drawVersusStripe(x, counter, row.mirrored);
        else
            renderer.drawSelectStripe(x, counter, row.mirrored);
    }
}

void drawSidePortrait(Renderer& renderer, PortraitScreen screen, Side side, FighterKind kind, float shake,
                      int32_t timer) {
    float x = 0;
    if (portraitX(screen, side, kind, x)) renderer.drawPortrait(kind, side, x + shake, timer);
}

// ---- the select screens ----

constexpr int32_t kCursorFirstFrame = 20;
constexpr float kBadgeY = 60, kLeftBadgeX = 90, kRightBadgeX = 550;
constexpr float kSelectNameY = 390;

struct SelectSide {
    Side side;
    FighterKind kind;
    int32_t timer;
    bool confirmed;
};

void drawSelectCursorOf(Renderer& renderer, const SelectSide& s, int32_t counter) {
    if (const SelectIconPosition* icon = selectIconPosition(s.kind))
        renderer.drawSelectCursor(icon->x, icon->y, counter, s.side, s.confirmed ? 1 : 0);
}

void drawBadgeAndName(Renderer& renderer, const SelectSide& s) {
    const FighterNameRow* name = fighterNameRow(s.kind);
    if (!name) return;
    const bool left = s.side == kLeftSide;
    renderer.drawFighterBadge(left ? kLeftBadgeX : kRightBadgeX, kBadgeY, s.timer, s.kind);
    renderer.drawFighterName(left ? name->leftNameX : name->rightNameX, kSelectNameY, s.timer, s.kind);
}

// Previous, next and current stage card, the stage's name strip and, until
// the stage is confirmed, the pulsing glow.
constexpr int32_t kSmallCard = 1, kLargeCard = 0;
constexpr float kStageCardX = 320, kCardAboveY = 200, kCurrentCardY = 250, kCardBelowY = 300;

void drawStageList(Renderer& renderer, int32_t counter, int32_t stage, bool stageConfirmed) {
    renderer.drawStageSelectTitle(counter);
    renderer.drawStageChoice(kStageCardX, kCardAboveY, counter, stage - 1, kSmallCard);
    renderer.drawStageChoice(kStageCardX, kCardBelowY, counter, stage + 1, kSmallCard);
    renderer.drawStageChoice(kStageCardX, kCurrentCardY, counter, stage, kLargeCard);
    renderer.drawStagePreview(stage, counter);
    if (!stageConfirmed) renderer.drawStageChoiceGlow(counter);
}

// ---- the pre-match screen ----

constexpr float kPanelX = 320, kPanelY = 183;
constexpr float kBannerX = 320, kBannerY = 380;

// ---- the VS screen ----

constexpr int32_t kVersusFlashLastFrame = 30;
constexpr float kVersusFlashAngle = 35;
constexpr float kVersusNameY = 380, kVersusLeftNameX = 105, kVersusRightNameX = 535;
constexpr int32_t kCurtainFirstFrame = 120;

// A flash at a random offset of -200..199; the flash draws its cell inside.
void drawRandomFlash(Renderer& renderer, float angle) {
    const int r = gameRand();
    renderer.drawVersusFlash(static_cast<float>(r % 400 - 200), angle);
}

float randomShake() {
    const int r = gameRand();
    return static_cast<float>(r % 60 - 30);
}

// Each portrait slides on its own side's count; both names fade in on the
// left side's count, the right one included.
void drawVersusSide(Renderer& renderer, Side side, FighterKind kind, float shake, int32_t portraitTimer,
                    int32_t nameTimer) {
    // Only fighters with a portrait show on this screen, name included.
    float x = 0;
    if (!portraitX(PortraitScreen::Versus, side, kind, x)) return;
    renderer.drawPortrait(kind, side, x + shake, portraitTimer);
    renderer.drawFighterName(side == kLeftSide ? kVersusLeftNameX : kVersusRightNameX, kVersusNameY, nameTimer,
                             kind);
}

// ---- the ending ----

constexpr int32_t kEndingClosedFrames = 120;
constexpr int32_t kEndingCurtainLastFrame = 300;

}  // namespace

void composeLogoScreen(Renderer& renderer, const LogoView& view) {
    renderer.drawLogo(view.counter);
    renderer.drawLogoGlow(view.counter);
}

void composeTitleScreen(Renderer& renderer, const TitleView& view) {
    renderer.drawTitleScreen();
    renderer.drawTitleMenu(view.cursor);
    if (view.difficultyMenuShown) {
        renderer.drawDifficultyMenu();
        renderer.drawDifficultyCursor(view.difficulty);
    }
}

void composePauseScreen(Renderer& renderer, const PauseView& view) {
    if (!view.paused) return;
    renderer.drawPauseScreen();
    renderer.drawPauseGlow();
    renderer.drawMenuSelection(view.cursor);
}

void composeSelectScreen(Renderer& renderer, const SelectView& view) {
    const SelectSide left{kLeftSide, view.leftKind, view.leftTimer, view.leftConfirmed};
    const SelectSide right{kRightSide, view.rightKind, view.rightTimer, view.rightConfirmed};
    renderer.drawSelectBackground();
    renderer.drawSelectHeader(view.counter);
    drawSceneObjects(renderer, view.sceneObjects);
    drawSideStripes(renderer, view.counter, false);
    drawSidePortrait(renderer, PortraitScreen::Select, kLeftSide, left.kind, 0, left.timer);
    if (view.twoPlayers) drawSidePortrait(renderer, PortraitScreen::Select, kRightSide, right.kind, 0, right.timer);
    renderer.drawSelectCaption(view.counter);
    renderer.drawSelectMarker(view.counter);
    if (view.counter >= kCursorFirstFrame) {
        drawSelectCursorOf(renderer, left, view.counter);
        if (view.twoPlayers) drawSelectCursorOf(renderer, right, view.counter);
    }
    drawBadgeAndName(renderer, left);
    if (!view.twoPlayers) return;
    drawBadgeAndName(renderer, right);
    // A player who has confirmed a fighter moves and confirms the stage, so
    // the list shows as soon as either side has confirmed.
    if (view.leftConfirmed || view.rightConfirmed)
        drawStageList(renderer, view.counter, view.stage, view.stageConfirmed);
}

void composePreMatchScreen(Renderer& renderer, const PreMatchView& view) {
    renderer.drawPreMatchBackground();
    drawSceneObjects(renderer, view.sceneObjects);
    drawSideStripes(renderer, view.counter, false);
    renderer.drawStageChoice(kStageCardX, kCurrentCardY, view.counter, view.stage, kLargeCard);
    renderer.drawStagePreview(view.stage, view.counter);
    renderer.drawPreMatchPanel(kPanelX, kPanelY, view.opponentsBeaten, view.counter);
    renderer.drawPreMatchBanner(kBannerX, kBannerY, view.counter);
}

void composeVersusScreen(Renderer& renderer, const VersusView& view) {
    renderer.drawVersusBackground();
    renderer.drawSelectHeader(view.counter);
    drawSceneObjects(renderer, view.sceneObjects);
    drawSideStripes(renderer, view.counter, true);
    float shakeLeft = 0, shakeRight = 0;
    if (view.counter <= kVersusFlashLastFrame) {
        drawRandomFlash(renderer, kVersusFlashAngle);
        drawRandomFlash(renderer, -kVersusFlashAngle);
        shakeLeft = randomShake();
        shakeRight = randomShake();
    }
    drawVersusSide(renderer, kLeftSide, view.leftKind, shakeLeft, view.leftTimer, view.leftTimer);
    drawVersusSide(renderer, kRightSide, view.rightKind, shakeRight, view.rightTimer, view.leftTimer);
    renderer.drawVersusEmblem();
    renderer.drawVersusBand();
    if (view.counter >= kCurtainFirstFrame) {
        renderer.drawVersusCurtain(view.counter - kCurtainFirstFrame, kLeftSide);
        renderer.drawVersusCurtain(view.counter - kCurtainFirstFrame, kRightSide);
    }
}

void composeLoadingScreen(Renderer& renderer) { renderer.drawLoadingBanner(); }

void composeContinueScreen(Renderer& renderer, const ContinueView& view) {
    renderer.drawContinueScreen();
    renderer.drawMenuSelection(view.cursor);
}

void composeEndingScreen(Renderer& renderer, const EndingView& view) {
    renderer.drawEndingPicture(0);
    if (view.counter > kEndingCurtainLastFrame) return;
    // Closed for 120 frames, then opening from the middle.
    const int32_t step = view.counter <= kEndingClosedFrames ? 0 : view.counter - kEndingClosedFrames;
    renderer.drawEndingCurtain(step, kLeftSide);
    renderer.drawEndingCurtain(step, kRightSide);
}
