#pragma once
// What the menu screens' cells show, for the data generator: which whole
// picture a cell is, and where each menu's rows land on the screen so the
// pictures under the highlights can carry the rows' words.
#include <cstdint>

#include "screens/menu_sprite.h"

enum class ScreenPictureId : int {
    Logo,               // the game's name
    LogoGlow,           // a burst of light over the logo screen
    Title,              // the title picture with the title menu's items
    DifficultyPanel,    // the one-player game's strength levels
    PausePicture,       // the pause menu, and the continue menu when drawn without the pause glow
    PauseGlow,          // lights "PAUSE" over the continue screen's heading
    SelectBackground,
    SelectHeader,       // the centre panel's animation
    SelectCaption,      // the row of fighter icons
    SelectMarker,       // the locked middle icon
    StageSelectTitle,
    StageGlow,
    VersusBackground,
    VersusEmblem,       // "VS"
    VersusBand,
    VersusFlash,
    PreMatchBackground,
    PreMatchBanner,
    LoadingBanner,
    Curtain,            // darkens what lies under it
    EndingPicture,
    StaffRollTitle,
    StaffRollClosing,
};

// The side stripes and their glows.
enum class ScreenStripeLook : int { SelectStripe, VersusStripe, Glow };

// A menu whose rows a highlight lights over a picture that carries the words.
enum class ScreenMenu : int { Title, Difficulty, Pause };
constexpr int kScreenMenuRows = 3;

struct ScreenMenuLayout {
    ScreenSprite picture;                  // the picture under the rows
    ScreenRect rows[kScreenMenuRows];      // where each row's highlight lands on the screen
    const char* words[kScreenMenuRows];    // what each row does
    ScreenRect headingLight;               // where a light over the menu's heading falls; empty if none
};
const ScreenMenuLayout& screenMenuLayout(ScreenMenu menu);
