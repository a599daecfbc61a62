// The staff roll's one sprite: an item's cell of "SYSTEM_02" about its
// centre, faded in at the bottom of the screen and out at the top.
#include "screens/menu_sprite.h"
#include "screens/menu_sprite_cells.h"
#include "screens/screen_pictures.h"
#include "screens/staff_roll.h"

namespace {

// A cell and the quad it fills, as offsets from the item's centre.
struct StaffRollSprite {
    ScreenRect quad;
    TextureCell source;
};

constexpr int kKindCount = StaffRoll::ClosingPicture + 1;

// The credit lines are two columns of 474 x 34 cells, 29 to a column, each
// drawn one pixel smaller both ways.
constexpr float kCreditFirstColumnLeft = 1100, kCreditCellWidth = 474, kCreditCellHeight = 34;
constexpr int kCreditsPerColumn = 29;
constexpr ScreenRect kCreditQuad{-237, -16, 236, 17};

struct StaffRollSprites {
    StaffRollSprite rows[kKindCount];
};

constexpr StaffRollSprites makeSprites() {
    StaffRollSprites sprites{};
    for (int kind = StaffRoll::FirstCreditLine; kind <= StaffRoll::LastCreditLine; ++kind) {
        const float left = kCreditFirstColumnLeft + kCreditCellWidth * static_cast<float>(kind / kCreditsPerColumn);
        const float top = kCreditCellHeight * static_cast<float>(kind % kCreditsPerColumn);
        sprites.rows[kind] = {kCreditQuad, {left, top, left + kCreditCellWidth, top + kCreditCellHeight}};
    }
    sprites.rows[StaffRoll::TitleCard] = {{-251, -34, 251, 34}, {321, 99, 824, 168}};
    sprites.rows[StaffRoll::ClosingPicture] = {{-118, -54, 118, 53}, {321, 168, 557, 276}};
    return sprites;
}

constexpr StaffRollSprites kSprites = makeSprites();

// What each credit line says, by kind. The timeline shows a role and then who
// filled it (35..53; 36 and 37 serve several roles), three tools in a row,
// the thanks with a rule (54) after each, and last the team and the closing
// line, which stays.
// Whether a line names who filled a role (drawn apart from the roles).
struct CreditLine {
    const char* words;
    bool namesWho;
};
constexpr CreditLine kCreditLines[StaffRoll::LastCreditLine + 1] = {
    {"A GAME MADE FROM SCRATCH", false},   // 0
    {"GAME LEAD", false},                  // 1
    {"SCENES AND MENUS", false},           // 2
    {"WORLD AND MATCH FLOW", false},       // 3
    {"DISC FLIGHT", false},                // 4
    {"FIGHTER MACHINES", false},           // 5
    {"SPECIAL THROWS", false},             // 6
    {"CPU OPPONENTS", false},              // 7
    {"COURTS AND FIELD OBJECTS", false},   // 8
    {"EFFECTS", false},                    // 9
    {"GAUGES AND BANNERS", false},         // 10
    {"PLATFORM LAYER", false},             // 11
    {"SOUND DECODER", false},              // 12
    {"KEY ASSIGNMENT TOOL", false},        // 13
    {"DATA GENERATOR", false},             // 14
    {"FIGHTER FIGURES", false},            // 15
    {"COURTS AND CROWD ART", false},       // 16
    {"EFFECT PICTURES", false},            // 17
    {"SCREENS AND WORDS", false},          // 18
    {"SOUNDS AND VOICES", false},          // 19
    {"MUSIC", false},                      // 20
    {"TESTS AND BENCHMARKS", false},       // 21
    {"RULES AND DESIGN", false},           // 22
    {"REVIEWS AND MERGES", false},         // 23
    {"SPECIAL THANKS", false},             // 24
    {"DEBIAN", false},                     // 25
    {"SDL AND MESA", false},               // 26
    {"CAIRO AND PANGO", false},            // 27
    {"OGG VORBIS", false},                 // 28
    {"ESPEAK NG", false},                  // 29
    {"GOOGLE TEST", false},                // 30
    {"DEJAVU FONTS", false},               // 31
    {"AND EVERY PLAYER", false},           // 32
    {"THE VORN TRIAL TEAM", false},        // 33
    {"THANK YOU FOR PLAYING!", false},     // 34
    {"THE VORN TRIAL TEAM", true},         // 35
    {"THE PROGRAMMING TEAM", true},        // 36
    {"THE VORN TRIAL TEAM", true},         // 37
    {"THE PROGRAMMING TEAM", true},        // 38
    {"THE VORN TRIAL TEAM", true},         // 39 (no entry shows it)
    {"THE PROGRAMMING TEAM", true},        // 40
    {"THE PROGRAMMING TEAM", true},        // 41
    {"THE PROGRAMMING TEAM", true},        // 42
    {"THE PROGRAMMING TEAM", true},        // 43
    {"THE PROGRAMMING TEAM", true},        // 44
    {"THE TOOLS TEAM", true},              // 45
    {"THE ART TEAM", true},                // 46
    {"THE ART TEAM", true},                // 47
    {"THE ART TEAM", true},                // 48
    {"THE ART TEAM", true},                // 49
    {"THE SOUND TEAM", true},              // 50
    {"THE SOUND TEAM", true},              // 51
    {"THE TEST TEAM", true},               // 52
    {"THE DESIGN TEAM", true},             // 53
    {"", false},                           // 54: a rule between the thanks
};

// Items fade over the 120 rows at the bottom and at the top of the screen.
constexpr float kFadeRows = 120.0f;
constexpr float kLowerFadeStart = 360.0f;

// Outside the screen the value leaves 0..1; the colour packing clamps it.
float fadeAt(float y) {
    if (y < kFadeRows) return y / kFadeRows;
    if (y > kLowerFadeStart) return 1.0f - (y - kLowerFadeStart) / kFadeRows;
    return 1.0f;
}

}  // namespace

void Renderer::drawStaffRollItem(int32_t kind, float x, float y) {
    const StaffRollSprite* sprite = tableRow(kSprites.rows, kind);
    if (!sprite) return;
    // Colour and alpha fade together: the item darkens as it turns transparent.
    const float f = fadeAt(y);
    drawSpriteRect(kSystemSlot02, x + sprite->quad.left, y + sprite->quad.top, x + sprite->quad.right,
                   y + sprite->quad.bottom, sprite->source, {f, f, f, f}, BlendMode::Alpha);
}

void addStaffRollCells(MenuCells& cells) {
    for (int kind = StaffRoll::FirstCreditLine; kind <= StaffRoll::LastCreditLine; ++kind)
        cells.add(kSystemSlot02, kSprites.rows[kind].source,
                  CellLook::of(CellSubject::StaffRollItem, kind)
                      .inVariant(kCreditLines[kind].namesWho ? 1 : 0)
                      .saying(kCreditLines[kind].words));
    cells.add(kSystemSlot02, kSprites.rows[StaffRoll::TitleCard].source,
              CellLook::of(CellSubject::ScreenPicture, static_cast<int>(ScreenPictureId::StaffRollTitle))
                  .saying("VORN TRIAL STAFF"));
    cells.add(kSystemSlot02, kSprites.rows[StaffRoll::ClosingPicture].source,
              CellLook::of(CellSubject::ScreenPicture, static_cast<int>(ScreenPictureId::StaffRollClosing)));
}
