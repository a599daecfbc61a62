#pragma once
// An articulated figure seen from the game's camera (a little above and in
// front): a torso, a head, two arms and two legs, each limb two segments,
// posed by joint angles and drawn facing right.
#include "tools/datagen/draw_kit.h"
#include "world/fighter_kind.h"

// A limb's two segments in degrees: `upper` from straight down, positive
// swinging forward (towards the way the figure faces); `lower` the bend at
// the elbow or knee, added to the upper angle (knees bend back: negative).
struct LimbAngles {
    double upper = 0.0, lower = 0.0;
};

enum class HeldDisc : unsigned char { None, InHand };

struct FigurePose {
    double lean = 0.0;  // the torso, degrees forward from upright
    LimbAngles nearArm{}, farArm{}, nearLeg{}, farLeg{};
    double tilt = 0.0;  // the whole body about the hips, degrees forward (lying: -90)
    double lift = 0.0;  // the lowest point's height above the ground, in figure heights
    double headTilt = 0.0;
    HeldDisc disc = HeldDisc::None;
};

// Blends two poses: 0 gives `a`, 1 gives `b`.
FigurePose blendPoses(const FigurePose& a, const FigurePose& b, double t);

enum class HeadStyle : unsigned char { SpikyHair, Cap, Headband };

// How a fighter looks: palette and build.
struct FigureLook {
    Rgb skin, hair, shirt, trim, trousers, shoes, special;
    HeadStyle head;
    double bulk;  // limb and torso thickness, 1 an average build
    double headSize;
    bool stripes = false;  // a shirt of dark and light stripes (the referee's)
};

// The look of fighter J, C or D by its kind; side 1 the lighter palette.
FigureLook fighterLook(FighterKind kind, int side);

// A head of radius r centred at (cx, cy), its face turned `faceDegrees`
// from facing right (positive turns it down the screen).
void drawHead(DrawKit& kit, const FigureLook& look, double cx, double cy, double r, double faceDegrees);

// Where the figure stands in a cell: its feet's ground point, how many cell
// pixels one figure height takes, and the box it must stay in.
struct FigurePlacement {
    double groundX, groundY, height;
    double boxLeft, boxTop, boxRight, boxBottom;
    bool facesLeft = false;  // drawn mirrored about the ground point
};

// Draws the figure in the current cell; a special stance glows in the
// look's special colour behind it.
void drawFigure(DrawKit& kit, const FigureLook& look, const FigurePose& pose, const FigurePlacement& place,
                bool glow);
