// The logo, title and pause screens' sprites and the menu highlight that the
// pause and continue menus draw over their chosen row.
#include "screens/menu_sprite.h"
#include "screens/menu_sprite_cells.h"
#include "screens/screen_pictures.h"

namespace {

using B = BlendMode;

constexpr ScreenSprite kLogo{kSystemSlot02, {0, 206, 640, 274}, {0, 0, 641, 67}, kOpaqueWhite, B::Alpha};
// 320 x 224 texels stretched over most of the screen.
constexpr ScreenSprite kLogoGlow{kSystemSlot02, {0, 17, 640, 463}, {0, 69, 320, 293}, kOpaqueWhite,
                                 B::Additive};
constexpr ScreenSprite kTitle{kSystemSlot01, kFullScreen, {0, 0, 641, 481}, kOpaqueWhite, B::Alpha};
constexpr ScreenSprite kDifficultyPanel{kSystemSlot01, {156, 346, 484, 431}, {0, 631, 329, 717},
                                        kOpaqueWhite, B::Alpha};
constexpr ScreenSprite kPausePicture{kSystemSlot00, kFullScreen, {1400, 543, 2041, 1024}, white(0.8f),
                                     B::Alpha};
constexpr ScreenSprite kPauseGlow{kSystemSlot00, {235, 50, 405, 89}, {382, 930, 553, 970}, kOpaqueWhite,
                                  B::Additive};

// The title items, one pixel further right per row; their alpha flickers.
constexpr ScreenSprite kTitleHighlights[] = {
    {kSystemSlot01, {157, 362, 480, 387}, {0, 481, 324, 507}, kOpaqueWhite, B::Additive},
    {kSystemSlot01, {158, 386, 481, 411}, {0, 507, 324, 533}, kOpaqueWhite, B::Additive},
    {kSystemSlot01, {159, 409, 482, 434}, {0, 533, 324, 559}, kOpaqueWhite, B::Additive},
};

constexpr ScreenSprite kDifficultyHighlights[] = {
    {kSystemSlot01, {161, 362, 476, 385}, {0, 559, 316, 583}, kOpaqueWhite, B::Additive},
    {kSystemSlot01, {162, 386, 477, 409}, {0, 583, 316, 607}, kOpaqueWhite, B::Additive},
    {kSystemSlot01, {161, 410, 476, 433}, {0, 607, 316, 631}, kOpaqueWhite, B::Additive},
};

// A 244 x 28 cell stretched over a 486 x 54 row; each row its own picture.
constexpr ScreenSprite kMenuRows[] = {
    {kSystemSlot00, {73, 143, 559, 197}, {668, 754, 912, 782}, kOpaqueWhite, B::Additive},
    {kSystemSlot00, {73, 206, 559, 260}, {912, 754, 1156, 782}, kOpaqueWhite, B::Additive},
    {kSystemSlot00, {73, 271, 559, 325}, {1156, 754, 1400, 782}, kOpaqueWhite, B::Additive},
};
constexpr int kLastMenuRow = 2;  // any cursor but 0 and 1 lights the third row

// What the rows of each menu do, as their pictures say it. The continue screen
// shows the pause picture and lights its last two rows: its "continue"
// restarts the bout and its "give up" quits, as those rows do, and the first
// row, which only the pause menu can choose, reads as the continue screen's
// question and as the pause menu's way back into the match.
constexpr const char* kTitleWords[] = {"1P GAME", "2P GAME", "QUIT"};
constexpr const char* kDifficultyWords[] = {"EASY", "NORMAL", "HARD"};
constexpr const char* kPauseWords[] = {"CONTINUE?", "RESTART", "QUIT"};

constexpr const char* kGameName = "VORN TRIAL";

constexpr int32_t kLogoFadeStart = 160;
constexpr float kLogoFadePerFrame = 0.025f;
constexpr int32_t kLogoGlowFrames = 80;
constexpr float kLogoGlowFadePerFrame = 0.0125f;
constexpr float kTitleFlickerDip = 0.4f;
constexpr float kMenuFlickerAlpha = 0.8f;

}  // namespace

void Renderer::drawLogo(int32_t counter) {
    // Goes below 0 after frame 200; the colour packing clamps it.
    const float alpha = counter <= kLogoFadeStart
                            ? 1.0f
                            : 1.0f - static_cast<float>(counter - kLogoFadeStart) * kLogoFadePerFrame;
    drawScreenSprite(*this, kLogo, alpha);
}

void Renderer::drawLogoGlow(int32_t counter) {
    const float alpha =
        counter < kLogoGlowFrames ? 1.0f - static_cast<float>(counter) * kLogoGlowFadePerFrame : 0.0f;
    drawScreenSprite(*this, kLogoGlow, alpha);
}

void Renderer::drawTitleScreen() { drawScreenSprite(*this, kTitle); }

void Renderer::drawTitleMenu(int32_t cursor) {
    const ScreenSprite* row = tableRow(kTitleHighlights, cursor);
    if (!row) return;
    drawScreenSprite(*this, *row, flickerAlpha(1.0f - kTitleFlickerDip));
}

void Renderer::drawDifficultyMenu() { drawScreenSprite(*this, kDifficultyPanel); }

void Renderer::drawDifficultyCursor(int32_t level) {
    const ScreenSprite* row = tableRow(kDifficultyHighlights, level);
    if (!row) return;
    drawScreenSprite(*this, *row, flickerAlpha(1.0f - kTitleFlickerDip));
}

void Renderer::drawPauseScreen() { drawScreenSprite(*this, kPausePicture); }

void Renderer::drawPauseGlow() { drawScreenSprite(*this, kPauseGlow); }

void Renderer::drawMenuSelection(int32_t cursor) {
    const ScreenSprite* row = tableRow(kMenuRows, cursor);
    drawScreenSprite(*this, row ? *row : kMenuRows[kLastMenuRow], flickerAlpha(kMenuFlickerAlpha));
}

const ScreenMenuLayout& screenMenuLayout(ScreenMenu menu) {
    static const ScreenMenuLayout kLayouts[] = {
        {kTitle,
         {kTitleHighlights[0].quad, kTitleHighlights[1].quad, kTitleHighlights[2].quad},
         {kTitleWords[0], kTitleWords[1], kTitleWords[2]},
         {}},
        {kDifficultyPanel,
         {kDifficultyHighlights[0].quad, kDifficultyHighlights[1].quad, kDifficultyHighlights[2].quad},
         {kDifficultyWords[0], kDifficultyWords[1], kDifficultyWords[2]},
         {}},
        {kPausePicture,
         {kMenuRows[0].quad, kMenuRows[1].quad, kMenuRows[2].quad},
         {kPauseWords[0], kPauseWords[1], kPauseWords[2]},
         kPauseGlow.quad},
    };
    return kLayouts[static_cast<int>(menu)];
}

void addTitleScreenCells(MenuCells& cells) {
    using P = ScreenPictureId;
    const auto picture = [](P id) { return CellLook::of(CellSubject::ScreenPicture, static_cast<int>(id)); };
    cells.add(kLogo, picture(P::Logo).saying(kGameName));
    cells.add(kLogoGlow, picture(P::LogoGlow));
    cells.add(kTitle, picture(P::Title).saying(kGameName));
    cells.add(kDifficultyPanel, picture(P::DifficultyPanel).saying("DIFFICULTY"));
    // Its heading shows only without the pause glow, which lights "PAUSE" over it.
    cells.add(kPausePicture, picture(P::PausePicture).saying("GAME OVER"));
    cells.add(kPauseGlow, picture(P::PauseGlow).saying("PAUSE"));
    const auto highlights = [&](const ScreenSprite(&rows)[kScreenMenuRows], ScreenMenu menu) {
        for (int row = 0; row < kScreenMenuRows; ++row)
            cells.add(rows[row], CellLook::of(CellSubject::MenuHighlight, static_cast<int>(menu))
                                     .frameOf(row, kScreenMenuRows));
    };
    highlights(kTitleHighlights, ScreenMenu::Title);
    highlights(kDifficultyHighlights, ScreenMenu::Difficulty);
    highlights(kMenuRows, ScreenMenu::Pause);
}
