// Fighter D's sprite art: the left side's rows as indexed on its sheets
// (slots 0, 1, 2 and 10), and where the right side's art departs from the
// mirror of the left. D's quads are given as left, top, width and height
// around the anchor; a cell either as a run (slot, u, v, w, h, first frame of
// each cell) or, where the sheets were indexed cell by cell, by the texels at
// the quad's corners.
#include "fighters/drawing/fighter_sprite_table.h"

#include "fighters/d/fighter_d_states.h"

namespace {

using namespace sprite_art;

// A cell from the texels at its quad's left, top, right and bottom edges,
// shown from frame `from` on: uL above uR shows the cell mirrored (spanning
// columns uR + 1 .. uL + 1), vT above vB upside down.
CellRun texels(int from, int slot, int uL, int vT, int uR, int vB, int quadIndex = 0) {
    // A texel pair given in reverse order marks a flip. For FallAfterDownJump, texels(0, 0, 918,
    // 490, 834, 612) has uL 918 above uR 834, so u becomes 835 and the width 84. Those are the
    // columns of Fall's texels(0, 0, 835, 490, 919, 612), drawn mirrored.
    const bool mirrored = uL > uR;
    const bool upsideDown = vT > vB;
    const int u = mirrored ? uR + 1 : uL;
    // DashSlideDown's texels(0, 10, 787, 291, 880, 189) has vT above vB, so v becomes 189 and the
    // height 102. That is one row above DashSlideUp's cells(10, 787, 190, 93, 102), which it shows
    // upside down.
    const int v = upsideDown ? vB : vT;
    // Width and height are always the positive difference, so equal edges give zero and no flip.
    // The run holds one cell starting at `from`. onQuad puts it on quad quadIndex, which is 0
    // unless given; LoserPose's second cell passes 1.
    CellRun run = cells(slot, u, v, mirrored ? uL - uR : uR - uL, upsideDown ? vT - vB : vB - vT,
                        {from})
                      .onQuad(quadIndex);
    // Both flips together give UpsideDownMirrored. With neither flip, the facing that cells() set
    // is left alone.
    if (mirrored) run.facing = upsideDown ? CellFacing::UpsideDownMirrored : CellFacing::Mirrored;
    else if (upsideDown) run.facing = CellFacing::UpsideDown;
    return run;
}

// Ten frame starts five apart, 0 to 45, sliced by firstOf for rows whose cells each last five
// frames.
const std::vector<int> kEveryFiveFrames{0, 5, 10, 15, 20, 25, 30, 35, 40, 45};

// Returns count entries starting at index offset, so offset plus count must stay within the ten
// entries. For example, firstOf(2, 8) is {40, 45} and firstOf(4, 6) is {30, 35, 40, 45}. The
// latter continues a row whose first run took firstOf(6, 0).
std::vector<int> firstOf(int count, int offset) {
    return {kEveryFiveFrames.begin() + offset, kEveryFiveFrames.begin() + offset + count};
}

// Standing, walking and airborne.
std::vector<SpriteRowArt> movementRows() {
    // Both walk rows share this quad, and the left row takes the right row's cells mirrored. The
    // ten walk cells come in two runs: eight from (105, 110) at frames 0 to 35, then two from (0,
    // 220) at 40 and 45. The cells here are generally one texel wider and taller than their quads:
    // 109 by 108 against 108 by 107, and Stand's 103 by 110 against 102 by 109.
    const SpriteQuad walk = box(-54, -90, 108, 107);
    const CellRun walkFirst = cells(0, 105, 110, 109, 108, firstOf(8, 0));
    const CellRun walkLast = cells(0, 0, 220, 109, 108, firstOf(2, 8));
    // The jump rows' first quad is the landing cell drawn four pixels higher than in the Landing
    // row's box(-35, -76, 77, 98).
    const SpriteQuad landing = box(-35, -80, 77, 98);
    // Columns 756 to 833 and rows 490 to 588, 78 by 99 texels. The dash, crash, refused-special
    // and loser-pose rows pass the same texels.
    const CellRun landingCell = texels(0, 0, 756, 490, 834, 589);
    // In the jump rows a second cell goes on quad 1 from frames 2 and 9. The left-facing rows
    // mirror that cell and move quad 1 one pixel right, with a left edge of -39 instead of -40.
    return {
        {.states = {Action::Stand},
         .quads = {box(-51, -86, 102, 109)},
         .runs = {cells(0, 0, 0, 103, 110, firstOf(9, 0)), cells(0, 0, 110, 103, 110, {45})}},
        {.states = {Action::WalkLeft}, .quads = {walk}, .runs = {walkFirst.mirrored(), walkLast.mirrored()}},
        {.states = {Action::WalkRight}, .quads = {walk}, .runs = {walkFirst, walkLast}},
        {.states = {Action::WalkUp, Action::WalkUpLeft, Action::WalkUpRight},
         .quads = {box(-60, -100, 121, 130)},
         .runs = {cells(0, 218, 220, 122, 131, firstOf(6, 0)), cells(0, 0, 351, 122, 131, firstOf(4, 6))}},
        {.states = {Action::WalkDown, Action::WalkDownLeft, Action::WalkDownRight},
         .quads = {box(-63, -84, 125, 122)},
         .runs = {cells(0, 490, 351, 126, 123, firstOf(4, 0)), cells(0, 0, 490, 126, 123, firstOf(6, 4))}},
        {.states = {Action::Fall},
         .quads = {scaledBox(-40, -100, 83, 121)},
         .runs = {texels(0, 0, 835, 490, 919, 612)}},
        {.states = {Action::Landing}, .quads = {box(-35, -76, 77, 98)}, .runs = {landingCell}},
        {.states = {Action::JumpStraight, Action::JumpRight, Action::JumpUp, Action::JumpDown, Action::JumpUpRight,
                    Action::JumpDownRight},
         .quads = {landing, scaledBox(-40, -106, 79, 116)},
         .runs = {landingCell, cells(0, 0, 613, 80, 117, {2, 9}).onQuad(1)}},
        {.states = {Action::JumpLeft, Action::JumpUpLeft, Action::JumpDownLeft},
         .quads = {landing, scaledBox(-39, -106, 79, 116)},
         .runs = {landingCell, cells(0, 0, 613, 80, 117, {2, 9}).onQuad(1).mirrored()}},
        {.states = {Action::FallAfterDownJump},
         .quads = {scaledBox(-40, -100, 83, 121)},
         .runs = {texels(0, 0, 918, 490, 834, 612)}},
    };
}

// A dash: the landing cell for two frames, a sinking cell up to frame 10,
// then the jump's cell.
SpriteRowArt dashRow(int state, SpriteQuad first, CellRun firstCell, SpriteQuad middle,
                     CellRun middleCell, SpriteQuad last, CellRun lastCell) {
    // The three cells go to quads 0, 1 and 2 in that order. firstCell keeps the quad it was built
    // with, which is 0 for every caller. The frame starts come from the callers' texels() calls:
    // 0, 2 and 11 in each row of dashRows.
    return {.states = {state},
            .quads = {first, middle, last},
            .runs = {std::move(firstCell), middleCell.onQuad(1), lastCell.onQuad(2)}};
}

std::vector<SpriteRowArt> dashRows() {
    // The left-facing dashes stand seven pixels further left (-42 against -35), since their cells
    // come mirrored.
    const SpriteQuad plain = box(-35, -80, 77, 98);
    const SpriteQuad flipped = box(-42, -80, 77, 98);
    const CellRun landing = texels(0, 0, 756, 490, 834, 589);
    // Reversed edges give u 756 and width 78, the landing cell's own columns mirrored. DashLeft
    // passes 834 and 756 instead, which gives u 757, one column further right.
    const CellRun landingFlipped = texels(0, 0, 833, 490, 755, 589);
    const SpriteQuad jump = box(-40, -80, 79, 116);
    // The jump quad for left-facing dashes sits one pixel right of `jump`.
    const SpriteQuad jumpFlipped = box(-39, -80, 79, 116);
    // Columns 80 to 159 and rows 613 to 729, from frame 11. jumpCellFlipped mirrors the same
    // columns. DashLeft's texels(11, 0, 160, 613, 80, 730) starts at 81 instead.
    const CellRun jumpCell = texels(11, 0, 80, 613, 160, 730);
    const CellRun jumpCellFlipped = texels(11, 0, 159, 613, 79, 730);
    // CrashGoalLine takes the flipped landing cell on the flipped quad, and CrashCentre the plain
    // one.
    return {
        dashRow(Action::DashLeft, flipped, texels(0, 0, 834, 490, 756, 589), box(-58, sinking(-94), 103, 94),
                texels(2, 0, 264, 613, 160, 708), jumpFlipped, texels(11, 0, 160, 613, 80, 730)),
        dashRow(Action::DashRight, plain, landing, box(-45, sinking(-94), 103, 94), texels(2, 0, 160, 613, 264, 708),
                jump, jumpCell),
        dashRow(Action::DashUp, plain, landing, box(-53, sinking(-100), 106, 125),
                texels(2, 0, 444, 613, 551, 739), jump, jumpCell),
        dashRow(Action::DashDown, plain, landing, box(-48, sinking(-85), 96, 99), texels(2, 0, 551, 613, 648, 713),
                jump, jumpCell),
        dashRow(Action::DashUpLeft, flipped, landingFlipped, box(-43, sinking(-90), 93, 93),
                texels(2, 0, 357, 613, 263, 707), jumpFlipped, jumpCellFlipped),
        dashRow(Action::DashUpRight, plain, landing, box(-50, sinking(-90), 93, 93), texels(2, 0, 264, 613, 358, 707),
                jump, jumpCell),
        dashRow(Action::DashDownLeft, flipped, landingFlipped, box(-45, sinking(-80), 85, 91),
                texels(2, 0, 443, 613, 357, 705), jumpFlipped, jumpCellFlipped),
        dashRow(Action::DashDownRight, plain, landing, box(-40, sinking(-80), 85, 91), texels(2, 0, 358, 613, 444, 705),
                jump, jumpCell),
        // The dash stops shake.
        {.states = {Action::CrashGoalLine}, .quads = {box(-42, -76, 77, 98)}, .runs = {landingFlipped}, .jitter = true},
        {.states = {Action::CrashCentre}, .quads = {box(-35, -76, 77, 98)}, .runs = {landing}, .jitter = true},
        {.states = {Action::CrashTopWall},
         .quads = {box(-47, -80, 94, 98)},
         .runs = {texels(0, 0, 850, 613, 945, 712)},
         .jitter = true},
        {.states = {Action::CrashBottomWall},
         .quads = {box(-43, -70, 86, 101)},
         .runs = {texels(0, 0, 0, 730, 87, 832)},
         .jitter = true},
    };
}

// Throws and lobs: the wind-up on slot 10, the follow-through on slot 1 (0).
std::vector<SpriteRowArt> throwRows() {
    // Each row here has one quad, so every run draws on quad 0 and the runs take turns by frame.
    // Lob's four wind-up cells start at 0, 7, 12 and 14, and its five follow-through cells at 16
    // to 27. The air row serves the super throw too.
    return {
        {.states = {Action::Lob, Action::HighLob},
         .quads = {box(-70, -84, 184, 112)},
         .runs = {cells(10, 0, 420, 185, 113, {0, 7, 12, 14}), cells(1, 0, 165, 185, 113, {16, 18, 20, 24, 27})}},
        {.states = {Action::Throw, Action::ReverseThrow, ActionD::SpecialThrow},
         .quads = {box(-86, -114, 228, 140)},
         .runs = {cells(10, 0, 105, 229, 141, {0, 5, 7, 9}), cells(0, 87, 739, 229, 141, {11, 13, 15, 20}),
                  cells(0, 0, 880, 229, 141, {23})}},
        {.states = {Action::CurveUp},
         .quads = {box(-70, -106, 182, 140)},
         .runs = {cells(10, 0, 690, 183, 141, {0, 3, 9, 13}), cells(1, 0, 435, 183, 141, {16, 18, 20, 23, 27})}},
        {.states = {Action::CurveDown},
         .quads = {box(-80, -110, 183, 152)},
         .runs = {cells(10, 0, 535, 184, 153, {0, 7, 11, 15}), cells(1, 0, 280, 184, 153, {18, 20, 22, 29, 33})}},
        {.states = {Action::JumpThrow, Action::JumpLob, Action::AirReverseThrow, ActionD::AirSpecialThrow,
                    ActionD::AirSuperThrow},
         .quads = {scaledBox(-100, -140, 196, 163)},
         .runs = {cells(10, 0, 250, 197, 164, {0, 4, 7, 10}), cells(1, 0, 0, 197, 164, {12, 14, 16, 20, 22})}},
    };
}

// Deflect and DeflectRecoil share this quad and cell.
std::vector<SpriteRowArt> catchRows() {
    const SpriteQuad deflect = box(-49, -89, 98, 112);
    const CellRun deflectCell = cells(0, 650, 613, 99, 113, {0});
    const SpriteQuad release = box(-49.5f, -46.5f, 101, 75);
    // Slot 10, u 490, 102 wide, rows 0 to 75, from frame 8 on quad 1. All three sliding catch rows
    // end in it.
    const CellRun releaseCell = texels(8, 10, 490, 0, 592, 76, 1);
    const SpriteQuad hold = box(-49.5f, -46.5f, 92, 102);
    // Copies a run and replaces its frame starts, so the single deflect cell can be placed at
    // other frames in separate runs.
    const auto at = [](CellRun run, std::vector<int> starts) {
        run.starts = std::move(starts);
        return run;
    };
    // Lying alternates the 124-wide cells at columns 754 and 630, from frames 0, 3, 4, 7 and 11.
    // RefusedSpecial reuses the landing cell's texels, and RefusedAirSpecial takes 197 by 164
    // texels from (788, 0) on slot 1.
    return {
        {.states = {Action::HeavyDashSlide, Action::DashSlideRight, Action::DashCharge},
         .quads = {box(-55.5f, -90, 117, 122)},
         .runs = {cells(10, 400, 860, 118, 123, {0, 8})}},
        {.states = {Action::HeavySlide, Action::CatchSlide},
         .quads = {box(-50, -70, 95, 85)},
         .runs = {cells(10, 312, 0, 96, 86, {0})}},
        // The deflect swings out and back.
        {.states = {Action::Deflect}, .quads = {deflect}, .runs = {at(deflectCell, {0, 5}), at(deflectCell, {13})}},
        {.states = {Action::ReadyToThrow},
         .quads = {box(-60, -78, 103, 96)},
         .runs = {cells(10, 0, 0, 104, 97, {0, 8, 16})},
         .modulus = 24},
        {.states = {Action::DeflectRecoil}, .quads = {deflect}, .runs = {at(deflectCell, {0, 3})}},
        {.states = {Action::AirHold}, .quads = {scaledBox(-45, -70, 80, 91)}, .runs = {cells(10, 509, 0, 81, 92, {0})}},
        {.states = {Action::DashSlideLeft},
         .quads = {box(-49.5f, -46.5f, 99, 93), release},
         .runs = {texels(0, 10, 879, 0, 779, 94), texels(4, 10, 880, 94, 779, 188), releaseCell}},
        {.states = {Action::DashSlideUp},
         .quads = {hold, release},
         .runs = {cells(10, 787, 190, 93, 102, {0}), cells(10, 787, 292, 93, 102, {4}), releaseCell}},
        // The upward dash slide's cells upside down.
        {.states = {Action::DashSlideDown},
         .quads = {hold, release},
         .runs = {texels(0, 10, 787, 291, 880, 189), texels(4, 10, 787, 393, 880, 291), releaseCell}},
        {.states = {Action::KnockedDown},
         .quads = {scaledBox(-70, -90, 125, 113)},
         .runs = {cells(1, 0, 580, 126, 114, {0, 4, 7, 13, 19})}},
        // Knocked down: two cells taking turns.
        {.states = {Action::Lying},
         .quads = {scaledBox(-70, -45, 123, 96)},
         .runs = {texels(0, 1, 754, 580, 878, 677), texels(3, 1, 630, 580, 754, 677),
                  texels(4, 1, 754, 580, 878, 677), texels(7, 1, 630, 580, 754, 677),
                  texels(11, 1, 754, 580, 878, 677)}},
        // A refused special: shaking, red fading out over ten frames.
        {.states = {Action::RefusedSpecial},
         .quads = {box(-35, -76, 77, 98)},
         .runs = {texels(0, 0, 756, 490, 834, 589)},
         .jitter = true,
         .tint = RedTint::DoubleProduct},
        {.states = {Action::RefusedAirSpecial},
         .quads = {scaledBox(-100, -140, 196, 163)},
         .runs = {texels(0, 1, 788, 0, 985, 164)},
         .jitter = true,
         .tint = RedTint::DoubleProduct},
    };
}

std::vector<SpriteRowArt> specialAndPoseRows() {
    // The three Meteor rows share this 117 by 161 quad over 118 by 162 cells. Meteor starts on
    // slot 10 and goes on to slot 2 from frame 21.
    const SpriteQuad super = box(-60, -120, 117, 161);
    // SetWinnerPose has no runs and draws only from randomCells, from kEveryFrame on.
    // MatchWinnerPose plays its run cells up to frame 20. Its random pool has three cells: two
    // from (728, 700) and one from (920, 559).
    return {
        {.states = {ActionD::Smash, ActionD::SmashFollow},
         .quads = {box(-60, -100, 193, 125)},
         .runs = {cells(2, 0, 0, 194, 126, {0, 7, 10, 12, 14}), cells(2, 0, 126, 194, 126, {16, 18, 35, 41})}},
        {.states = {ActionD::Dive},
         .quads = {scaledBox(-60, -120, 123, 148)},
         .runs = {cells(2, 0, 260, 124, 149, {0, 2, 3, 4, 5, 6, 7, 9}), cells(2, 0, 409, 124, 149, {11})}},
        {.states = {ActionD::Shockwave, ActionD::ShockwaveFollow},
         .quads = {box(-60, -110, 123, 148)},
         .runs = {cells(2, 0, 409, 124, 149, {0, 5, 17})}},
        {.states = {ActionD::Meteor},
         .quads = {super},
         .runs = {cells(10, 0, 840, 118, 162, {0, 11, 17}), cells(2, 380, 410, 118, 162, {21, 23, 25, 27})}},
        {.states = {ActionD::MeteorCharge},
         .quads = {super},
         .runs = {cells(2, 0, 572, 118, 162, {0}), cells(2, 852, 410, 118, 162, {1})},
         .modulus = 4},
        {.states = {ActionD::MeteorStrike},
         .quads = {super},
         .runs = {cells(2, 0, 572, 118, 162, {0, 9, 17, 25, 27, 29, 31, 61})}},
        // Idle poses; the set winner's picks one of three cells on every call.
        {.states = {Action::SetWinnerPose},
         .quads = {box(-38, -90, 77, 109)},
         .randomCells = {cells(0, 350, 880, 78, 110, {0, 1, 2})},
         .randomFrom = kEveryFrame},
        {.states = {Action::LoserPose},
         .quads = {box(-35, -76, 77, 98), box(-65, -54.5f, 116, 81)},
         .runs = {texels(0, 0, 756, 490, 834, 589), texels(5, 0, 230, 880, 347, 962, 1)}},
        // From frame 22 on, one of the last three cells at random.
        {.states = {Action::MatchWinnerPose},
         .quads = {box(-52, -115, 103, 140)},
         .runs = {cells(1, 0, 700, 104, 141, {0, 11, 13, 15, 17, 18, 20})},
         .randomCells = {cells(1, 728, 700, 104, 141, {0, 1}), cells(1, 920, 559, 104, 141, {2})},
         .randomFrom = 22},
    };
}

// Each swap pair gives the first row the second row's art. The walks and the crashes trade with
// each other. Left-facing jumps take JumpStraight's art and right-facing jumps take JumpLeft's.
// Each diagonal dash trades with its mirror, while DashUp and DashDown are not listed.
RightDepartures rightDepartures() {
    // These repeat quads from the left-side rows. The quad entries give a row, a quad index, a
    // flag (false in every entry here) and the quad for the right side. DashSlideLeft's and
    // DashSlideUp's release quads move one pixel right (-48.5 against -49.5), while
    // DashSlideDown's keeps -49.5.
    const SpriteQuad jumpLanding = box(-35, -80, 77, 98);
    const SpriteQuad jumpEnd = box(-40, -80, 79, 116);
    const SpriteQuad hold = box(-49.5f, -46.5f, 92, 102);
    return {
        // Rows facing one way draw the other on the right.
        .swaps = {{Action::WalkLeft, Action::WalkRight},         {Action::WalkRight, Action::WalkLeft},
                  {Action::JumpLeft, Action::JumpStraight},      {Action::JumpRight, Action::JumpLeft},
                  {Action::JumpUpLeft, Action::JumpStraight},    {Action::JumpUpRight, Action::JumpLeft},
                  {Action::JumpDownLeft, Action::JumpStraight},  {Action::JumpDownRight, Action::JumpLeft},
                  {Action::DashLeft, Action::DashRight},         {Action::DashRight, Action::DashLeft},
                  {Action::DashUpLeft, Action::DashUpRight},     {Action::DashUpRight, Action::DashUpLeft},
                  {Action::DashDownLeft, Action::DashDownRight}, {Action::DashDownRight, Action::DashDownLeft},
                  {Action::CrashGoalLine, Action::CrashCentre},  {Action::CrashCentre, Action::CrashGoalLine}},
        .keptQuadRows = {},
        .keptFacings = {},
        .facings = {},
        .quads = {{Action::JumpLeft, 0, false, jumpLanding},
                  {Action::JumpLeft, 1, false, scaledBox(-38, -106, 79, 116)},
                  {Action::DashRight, 2, false, jumpEnd},
                  {Action::DashUp, 2, false, jumpEnd},
                  {Action::DashDown, 2, false, jumpEnd},
                  {Action::DashSlideLeft, 1, false, box(-48.5f, -46.5f, 101, 75)},
                  {Action::DashSlideUp, 0, false, hold},
                  {Action::DashSlideUp, 1, false, box(-48.5f, -46.5f, 101, 75)},
                  {Action::DashSlideDown, 0, false, hold},
                  {Action::DashSlideDown, 1, false, box(-49.5f, -46.5f, 101, 75)},
                  {Action::LoserPose, 1, false, box(-65, -54.5f, 116, 81)}},
        // Two cells were cut one column further right on the right sheets.
        .cells = {{Action::Lob, 5, 370, 184, 165, 278}, {ActionD::Meteor, 5, 734, 615, 410, 572}},
    };
}

}  // namespace

// The function-local static is built once, on the first call, and C++ makes that initialisation
// thread-safe. Later calls return the same object. The row groups go to assembleArt in this order.
const FighterSpriteArt& fighterDSpriteArt() {
    static const FighterSpriteArt art = assembleArt(
        {movementRows(), dashRows(), throwRows(), catchRows(), specialAndPoseRows()}, rightDepartures());
    return art;
}
