#pragma once
// What a registered cell shows, told by the drawing module that owns it, so
// the data generator can draw the cell as that. The game never reads it: the
// drawing code depends only on a cell's rectangle and its pack's size.
#include <cstdint>

// Each drawing module adds the subjects of its own cells in its block; the
// comment on each names what `CellLook`'s fields mean for it.
enum class CellSubject : uint8_t {
    Unknown,  // nobody described it: the generator paints a numbered placeholder

    // Fighters, the disc, the shadow and the referee.
    FighterPose,    // id..idLast: action states the cell serves; frame of frames in the row's run
    CutInPortrait,  // the fighter's bust (fighter and side are the sheet's)
    Disc,           // id: disc cell run; frame of frames: its spin frame; variant 1: a mirrored
                    // copy one pixel left of a plain cell of the run, which paints it
    DiscSmear,      // id: effect sprite that draws it
    CatchMarker,    // frame of frames
    Shadow,         // the soft shadow under a fighter or the disc
    RefereePose,    // id: pose; frame of frames: the cell among the pose's cells on its sheet
    RefereeSizeMark,  // the pixel that sizes a referee sheet like the first; nothing draws it

    // The stage: courts, crowd, scoreboard.
    CourtLayer,       // variant: stage type; id: layer (0 the backdrop, 1..12 the stage's layer rows)
    ForegroundPiece,  // variant: stage type
    AudienceFigure,   // id: figure 1..17; frame of frames: its animation cell (A = 0)
    Digit,            // id: digit 0..9; variant: digit set (DigitSet)
    SetLamp,          // variant: stage type; frame of frames: the lit lamp's animation cell

    // Effects and field objects.
    EffectPicture,  // id: effect sprite id (an EffectKind or EffectSpriteId); frame of frames: its cell in the row
    FieldObject,    // id: FieldObjectSprite; frame of frames: its cell in the row

    // The HUD.
    GaugePart,     // id: GaugeCell; variant: side; frame of frames: the digit or the flicker picture
    SystemEffect,  // id: SystemEffectKind; frame of frames: the picture z picks

    // Menus and scenes.
    ScreenPicture,    // id: ScreenPictureId (screens/screen_pictures.h); frame of frames: its animation; words
    MenuHighlight,    // id: ScreenMenu (screens/screen_pictures.h); frame of frames: the row it lights
    ScreenStripe,     // id: ScreenStripeLook; variant 1: the column drawn mirrored
    FighterPortrait,  // id: FighterKind; variant: side
    FighterBadge,     // id: FighterKind; words: the fighter's tag
    FighterName,      // id: FighterKind; words: the name shown
    SelectCursor,     // variant: side; words: the side's player
    StageCard,        // id: stage value (0, 1; 2 a random choice); words: the stage's name
    StageName,        // id: stage value; words
    BoutPanel,        // frame of frames: the bout it announces; words
    StaffRollItem,    // id: item kind; variant 1: a line naming who filled a role; words
    SceneStreak,      // variant 1: the cell drawn upside down
    SpareScreenCell,  // id: cell of a sprite no screen draws
};

struct CellLook {
    CellSubject subject = CellSubject::Unknown;
    int id = 0;
    int idLast = 0;
    int frame = 0;
    int frames = 1;
    int variant = 0;
    // Drawn with an additive blend: its surround is black, so it lights the
    // picture instead of covering it.
    bool additive = false;
    // The words the picture carries, if any: text that lives as long as the
    // program (a literal or a table's string). The record stays plain data,
    // so the tables that list cells stay plain arrays.
    const char* words = nullptr;

    // Built by chaining: `CellLook::of(CellSubject::Disc, run).frameOf(2, 8)`.
    static CellLook of(CellSubject subject, int id = 0) {
        CellLook look;
        look.subject = subject;
        look.id = look.idLast = id;
        return look;
    }
    CellLook& upTo(int last) { idLast = last; return *this; }
    CellLook& frameOf(int which, int count) { frame = which; frames = count; return *this; }
    CellLook& inVariant(int which) { variant = which; return *this; }
    CellLook& drawnAdditively() { additive = true; return *this; }
    CellLook& saying(const char* text) { words = text; return *this; }
};
