// Fighter J's sprite art: the left side's rows as laid out on its sheets
// (slots 0, 1, 2, 3 and 10), and where the right side's art departs from the
// mirror of the left. Quads are left, top, right, bottom offsets from the
// anchor; a cell run is (slot, u, v, w, h, first frame of each cell). In the
// body, a quad that grows with height grows about its own centre (a + b s);
// the afterimage grows the same quad about the anchor, so those rows give
// their afterimage quads apart.
#include "fighters/drawing/fighter_sprite_table.h"

#include "fighters/j/fighter_j_states.h"

namespace {

using namespace sprite_art;

// Eight frame starts five apart, 0 to 35. WalkUp and WalkDown each use them for a run of eight
// cells.
const std::vector<int> kWalkFrames{0, 5, 10, 15, 20, 25, 30, 35};

// The landing cell opens every dash.
CellRun landingCell() { return cells(0, 0, 480, 102, 127, {0}); }
// J's quads give edges, so this one is 101 wide (-50 to 51) and 126 tall (-102 to 24), one short
// each way of the 102 by 127 landing cell. The Landing row's quad(-51, -103, 51, 24) matches the
// cell exactly.
constexpr SpriteQuad kLandingQuad = quad(-50, -102, 51, 24);

// The jumps differ only in their second cell and facing.
std::vector<CellRun> jumpCells(int secondU, bool mirrored) {
    // All four cells come from row 480: landing at frame 0, the cell at secondU from 2, u 204 from
    // 13 and u 306 from 17. JumpStraight takes its four cells from a single run at (0, 480)
    // instead. Callers pass 408 for the sideways and downward jumps and 510 for the upward ones.
    std::vector<CellRun> runs{landingCell(), cells(0, secondU, 480, 102, 127, {2}),
                              cells(0, 204, 480, 102, 127, {13}), cells(0, 306, 480, 102, 127, {17})};
    // The flip covers the landing cell as well, so a left jump starts mirrored.
    if (mirrored)
        for (CellRun& run : runs) run = run.mirrored();
    return runs;
}

SpriteRowArt jumpRow(std::vector<int> states, std::vector<CellRun> runs) {
    // Every jump row shares these quads. When s is 1, the body quad spans -50 to 51 across and
    // -102 to 24 down, the same numbers as kLandingQuad and the afterimage quad.
    return {.states = std::move(states),
            .quads = {quad(AS(0.5f, -50.5f), AS(-39, -63), AS(0.5f, 50.5f), AS(-39, 63))},
            .runs = std::move(runs),
            .afterimageQuads = {quad(S(-50), S(-102), S(51), S(24))}};
}

// A dash: the landing cell for two frames, then the row's own cells; the
// facing of each part as given.
SpriteRowArt dashRow(int state, std::vector<SpriteQuad> quads, std::vector<CellRun> after,
                      bool landingMirrored = false) {
    // The landing run keeps quad 0 and frame 0, mirrored only when asked.
    std::vector<CellRun> runs{landingMirrored ? landingCell().mirrored() : landingCell()};
    for (CellRun& run : after) runs.push_back(std::move(run));
    // kLandingQuad goes in front, so the caller's quads become index 1 onward. This is why the
    // runs callers pass use onQuad(1) and onQuad(2); without the insert they would point one quad
    // too far.
    quads.insert(quads.begin(), kLandingQuad);
    return {.states = {state}, .quads = std::move(quads), .runs = std::move(runs)};
}

std::vector<SpriteRowArt> movementRows() {
    // A 131 by 89 quad shared by both walk rows. walkCells is seven cells from (0, 96) at frames 0
    // to 30 plus an eighth from (792, 0) at 35, and WalkLeft mirrors both.
    const SpriteQuad walkSide = quad(-65, -70, 66, 19);
    const std::vector<CellRun> walkCells{cells(0, 0, 96, 132, 90, {0, 5, 10, 15, 20, 25, 30}),
                                         cells(0, 792, 0, 132, 90, {35})};
    // A 90 by 96 quad for the four crash rows, whose cells are 91 by 96.
    const SpriteQuad stop = quad(-48, -71, 42, 25);
    // The second dash cell is one pixel lower than the others.
    const auto dashSideways = [](bool mirrored) {
        // All three runs go on quad 1, the dash row's only quad after the landing one. The third
        // run holds two cells, from 9 and 12.
        std::vector<CellRun> runs{cells(0, 0, 608, 179, 96, {2}).onQuad(1),
                                  cells(0, 179, 608, 179, 95, {6}).onQuad(1),
                                  cells(0, 358, 608, 179, 96, {9, 12}).onQuad(1)};
        if (mirrored)
            for (CellRun& run : runs) run = run.mirrored();
        return runs;
    };
    // Returns the run mirrored or unchanged.
    const auto facing = [](CellRun run, bool mirrored) { return mirrored ? run.mirrored() : run; };
    // Quad 1 is the given middle quad and quad 2 is DashUp's quad(-46, -101, 46, 61). Only the
    // cells from (260, 870) at 2 and 6 follow the row's facing. The cells from (186, 704) at 9 and
    // 12 are never mirrored here.
    const auto diagonalUp = [&](int state, SpriteQuad middle, bool mirrored) {
        return dashRow(state, {middle, quad(-46, -101, 46, 61)},
                       {facing(cells(0, 260, 870, 94, 150, {2, 6}).onQuad(1), mirrored),
                        cells(0, 186, 704, 93, 163, {9, 12}).onQuad(2)});
    };
    // Both parts follow the facing: cells from (0, 870) at 2 and 6 on quad 1, and from (564, 704)
    // at 9 and 12 on quad 2.
    const auto diagonalDown = [&](int state, bool mirrored) {
        return dashRow(state, {quad(-64, -63, 65, 63), quad(-45, -88, 50, 55)},
                       {facing(cells(0, 0, 870, 130, 127, {2, 6}).onQuad(1), mirrored),
                        facing(cells(0, 564, 704, 96, 144, {9, 12}).onQuad(2), mirrored)});
    };
    // The two side walk rows also cover the diagonal walks. DashLeft passes true so that its
    // landing cell is mirrored along with its other cells.
    return {
        {.states = {Action::Stand},
         .quads = {quad(-48, -63, 48, 24)},
         .runs = {cells(0, 0, 0, 97, 88, {0, 8, 16, 24})}},
        {.states = {Action::WalkLeft, Action::WalkUpLeft, Action::WalkDownLeft},
         .quads = {walkSide},
         .runs = {walkCells[0].mirrored(), walkCells[1].mirrored()}},
        {.states = {Action::WalkRight, Action::WalkUpRight, Action::WalkDownRight},
         .quads = {walkSide},
         .runs = walkCells},
        // Taken from right to left along the sheet.
        {.states = {Action::WalkUp},
         .quads = {quad(-49, -85, 49, 45)},
         .runs = {cells(0, 693, 192, 99, 131, kWalkFrames).steppingLeft()}},
        {.states = {Action::WalkDown},
         .quads = {quad(-58, -80, 59, 40)},
         .runs = {cells(0, 0, 352, 118, 121, kWalkFrames)}},
        // The landing cell at its own size.
        {.states = {Action::Landing}, .quads = {quad(-51, -103, 51, 24)}, .runs = {landingCell()}},
        jumpRow({Action::JumpStraight}, {cells(0, 0, 480, 102, 127, {0, 2, 13, 17})}),
        jumpRow({Action::JumpLeft, Action::JumpDownLeft}, jumpCells(408, true)),
        jumpRow({Action::JumpRight, Action::JumpDown, Action::JumpDownRight}, jumpCells(408, false)),
        jumpRow({Action::JumpUp, Action::JumpUpRight}, jumpCells(510, false)),
        jumpRow({Action::JumpUpLeft}, jumpCells(510, true)),
        dashRow(Action::DashLeft, {quad(-89, -67, 89, 28)}, dashSideways(true), true),
        dashRow(Action::DashRight, {quad(-89, -67, 89, 28)}, dashSideways(false)),
        dashRow(Action::DashUp, {quad(-46, -101, 46, 61)}, {cells(0, 0, 704, 93, 163, {2, 6, 9, 12}).onQuad(1)}),
        dashRow(Action::DashDown, {quad(-45, -68, 50, 75)}, {cells(0, 372, 704, 96, 144, {2, 6, 9, 12}).onQuad(1)}),
        diagonalUp(Action::DashUpLeft, quad(-46, -94, 47, 55), true),
        diagonalUp(Action::DashUpRight, quad(-46, -94, 47, 55), false),
        diagonalDown(Action::DashDownLeft, true),
        diagonalDown(Action::DashDownRight, false),
        // The dash stops shake.
        {.states = {Action::CrashGoalLine},
         .quads = {stop},
         .runs = {cells(0, 640, 480, 91, 96, {0}).mirrored()},
         .jitter = true},
        {.states = {Action::CrashCentre}, .quads = {stop}, .runs = {cells(0, 640, 480, 91, 96, {0})}, .jitter = true},
        {.states = {Action::CrashTopWall}, .quads = {stop}, .runs = {cells(0, 731, 480, 91, 96, {0})}, .jitter = true},
        {.states = {Action::CrashBottomWall},
         .quads = {stop},
         .runs = {cells(0, 822, 480, 91, 96, {0})},
         .jitter = true},
    };
}

// Throws and lobs: the wind-up on slot 10, the follow-through on slot 1 (2).
std::vector<SpriteRowArt> throwRows() {
    // Every row has two quads: the wind-up stays on quad 0 and onQuad moves the follow-through to
    // quad 1. Lob shows a single cell from (838, 622) at 16, then four from (0, 764). The air
    // row's quads grow with s, so its afterimage quads are given separately.
    return {
        {.states = {Action::Lob, Action::HighLob},
         .quads = {quad(-74, -110, 56, 25), quad(-49, -107, 89, 25)},
         .runs = {cells(10, 0, 220, 131, 136, {0, 5, 9, 13}), cells(1, 838, 622, 139, 133, {16}).onQuad(1),
                  cells(1, 0, 764, 139, 133, {19, 23, 29, 33}).onQuad(1)}},
        {.states = {Action::Throw, Action::ReverseThrow, ActionJ::TripleThrow},
         .quads = {quad(-66, -98, 86, 24), quad(-51, -98, 65, 24)},
         .runs = {cells(10, 0, 90, 153, 123, {0, 5, 7, 9}), cells(1, 468, 0, 117, 123, {11, 13, 17, 21}).onQuad(1)}},
        {.states = {Action::CurveUp},
         .quads = {quad(-49, -99, 72, 24), quad(-49, -90, 89, 24)},
         .runs = {cells(10, 0, 520, 122, 124, {0, 6, 10, 13}),
                  cells(1, 0, 900, 139, 115, {16, 19, 23, 27, 33}).onQuad(1)}},
        // Its first cells run down a column, drawn a little smaller than cut.
        {.states = {Action::CurveDown},
         .quads = {quad(-92, -101, 44, 53), quad(-78, -82, 62, 33)},
         .runs = {cells(10, 880, 0, 139, 155, {0, 4, 7, 10, 13}).steppingDown(),
                  cells(2, 0, 0, 141, 116, {15, 18, 26, 33}).onQuad(1)}},
        {.states = {Action::JumpThrow, Action::JumpLob, Action::AirReverseThrow},
         .quads = {quad(S(-58), AS(-22, -78.5f), S(58), AS(-22, 78.5f)),
                   quad(AS(30, -70), AS(-30, -70.5f), AS(30, 70), AS(-30, 70.5f))},
         .runs = {cells(10, 0, 360, 117, 158, {0, 4, 7, 10}), cells(1, 564, 480, 141, 142, {12, 14, 16}).onQuad(1),
                  cells(1, 0, 622, 141, 142, {19, 22}).onQuad(1)},
         .afterimageQuads = {quad(S(-58), S(-100.5f), S(58), S(56.5f)),
                             quad(S(-40), S(-100.5f), S(100), S(40.5f))}},
    };
}

std::vector<SpriteRowArt> catchRows() {
    // A 101 by 75 quad for the 102 by 76 release cell; it is the second quad of both hold and
    // holdLow.
    const SpriteQuad holdLate = quad(-49.5f, -46.5f, 51.5f, 28.5f);
    // hold is 99 by 93. holdLow is 92 by 102, used by DashSlideUp and DashSlideDown, whose cells
    // are 93 by 102.
    const std::vector<SpriteQuad> hold{quad(-49.5f, -46.5f, 49.5f, 46.5f), holdLate};
    const std::vector<SpriteQuad> holdLow{quad(-49.5f, -46.5f, 42.5f, 55.5f), holdLate};
    // Shown from frame 8 on quad 1 at the end of each sliding catch row.
    const CellRun release = cells(10, 490, 0, 102, 76, {8}).onQuad(1);
    // A 93 by 98 quad over the 94 by 99 deflect cells.
    const SpriteQuad deflect = quad(-48, -72, 45, 26);
    const CellRun knockA = cells(1, 156, 380, 156, 91, {0});
    const CellRun knockB = cells(1, 0, 380, 156, 91, {3});
    // Copies a run and gives it a single start, so Lying shows knockA at 0, 4 and 11 and knockB at
    // 3 and 7.
    const auto at = [](CellRun run, int frame) {
        run.starts = {frame};
        return run;
    };
    // The same cell as CrashCentre, used by both refused rows.
    const CellRun refusal = cells(0, 640, 480, 91, 96, {0});
    // DashSlideDown takes cells at rows 189 and 291, one row above DashSlideUp's 190 and 292, and
    // turns them upside down.
    return {
        {.states = {Action::HeavyDashSlide, Action::DashSlideRight, Action::DashCharge},
         .quads = hold,
         .runs = {cells(10, 780, 0, 100, 94, {0}), cells(10, 780, 94, 100, 94, {4}), release}},
        {.states = {Action::HeavySlide, Action::CatchSlide},
         .quads = {quad(-47, -58, 47, 24)},
         .runs = {cells(10, 0, 0, 95, 83, {0})}},
        {.states = {Action::Deflect}, .quads = {deflect}, .runs = {cells(1, 0, 130, 94, 99, {0, 9, 11})}},
        {.states = {Action::ReadyToThrow},
         .quads = {quad(-48, -64, 48, 25)},
         .runs = {cells(10, 95, 0, 97, 90, {0, 5, 13, 19})},
         .modulus = 24},
        {.states = {Action::DeflectRecoil},
         .quads = {deflect},
         .runs = {cells(1, 0, 130, 94, 99, {0}), cells(1, 282, 130, 94, 99, {3})}},
        {.states = {Action::AirHold},
         .quads = {quad(S(-30), S(-44.5f), S(30), S(44.5f))},
         .runs = {cells(10, 540, 220, 61, 90, {0})}},
        // The heavy dash slide's first two cells flipped; the second one pixel wider.
        {.states = {Action::DashSlideLeft},
         .quads = hold,
         .runs = {cells(10, 780, 0, 100, 94, {0}).mirrored(), cells(10, 780, 94, 101, 94, {4}).mirrored(), release}},
        {.states = {Action::DashSlideUp},
         .quads = holdLow,
         .runs = {cells(10, 787, 190, 93, 102, {0}), cells(10, 787, 292, 93, 102, {4}), release}},
        {.states = {Action::DashSlideDown},
         .quads = holdLow,
         .runs = {cells(10, 787, 189, 93, 102, {0}).withFacing(CellFacing::UpsideDown),
                  cells(10, 787, 291, 93, 102, {4}).withFacing(CellFacing::UpsideDown), release}},
        {.states = {Action::KnockedDown},
         .quads = {quad(S(-72.5f), AS(-20, -66), S(72.5f), AS(-20, 66))},
         .runs = {cells(1, 0, 240, 146, 133, {0, 4, 7, 13, 19})},
         .afterimageQuads = {quad(S(-72.5f), S(-86), S(72.5f), S(46))}},
        {.states = {Action::Lying},
         .quads = {quad(S(-77.5f), S(-45), S(77.5f), S(45))},
         .runs = {knockA, knockB, at(knockA, 4), at(knockB, 7), at(knockA, 11)},
         .afterimageQuads = {quad(S(-77.5f), AS(20, -65), S(77.5f), AS(20, 25))}},
        // A refused special: shaking, red fading out over ten frames.
        {.states = {Action::RefusedSpecial},
         .quads = {quad(-42, -61, 48, 35)},
         .runs = {refusal},
         .jitter = true,
         .tint = RedTint::FloatProduct},
        {.states = {Action::RefusedAirSpecial},
         .quads = {quad(AS(3, -45), AS(-13, -48), AS(3, 45), AS(-13, 48))},
         .runs = {refusal},
         .jitter = true,
         .tint = RedTint::FloatProduct,
         .afterimageQuads = {quad(S(-42), S(-61), S(48), S(35))}},
    };
}

std::vector<SpriteRowArt> specialAndPoseRows() {
    // When s is 1 this spans -70 to 95 and -110 to 26, the numbers superAfterimage passes to S.
    // That gives 165 by 136 for cells of 166 by 137. GroundSuper, SuperCharge and SuperSmash share
    // both quads.
    const SpriteQuad super = quad(AS(12.5f, -82.5f), AS(-42, -68), AS(12.5f, 82.5f), AS(-42, 68));
    const SpriteQuad superAfterimage = quad(S(-70), S(-110), S(95), S(26));
    // The rows follow the same order as the super's frames. GroundReturn ends with two cells from
    // (0, 207) at frames 51 and 55.
    return {
        {.states = {ActionJ::GroundReturn, ActionJ::GroundReturnFollow},
         .quads = {quad(-99, -63, 59, 23)},
         .runs = {cells(2, 570, 0, 159, 87, {0, 2}), cells(2, 0, 120, 159, 87, {4, 5, 6, 7, 8, 9}),
                  cells(2, 0, 207, 159, 87, {51, 55})}},
        {.states = {ActionJ::AirReturn, ActionJ::AirReturnFollow},
         .quads = {quad(AS(16, -76.5f), AS(-12, -68), AS(16, 76.5f), AS(-12, 68))},
         .runs = {cells(2, 0, 300, 154, 137, {0, 3, 5, 7, 8, 16}), cells(2, 0, 440, 154, 137, {21, 25})},
         .afterimageQuads = {quad(S(-60.5f), S(-80), S(92.5f), S(56))}},
        {.states = {ActionJ::GroundSuper, ActionJ::SuperCatch},
         .quads = {super},
         .runs = {cells(2, 310, 440, 166, 137, {0, 4, 7, 10}), cells(2, 0, 577, 166, 137, {12, 13, 23, 27, 33, 36}),
                  cells(2, 0, 714, 166, 137, {39})},
         .afterimageQuads = {superAfterimage}},
        {.states = {ActionJ::SuperCharge},
         .quads = {super},
         .runs = {cells(2, 830, 577, 166, 137, {0}), cells(2, 0, 714, 166, 137, {3, 5})},
         .modulus = 7,
         .afterimageQuads = {superAfterimage}},
        // The row of five from (0, 851): its first three twice, then the rest.
        {.states = {ActionJ::SuperSmash},
         .quads = {super},
         .runs = {cells(2, 332, 714, 166, 137, {0, 3, 5, 7}), cells(2, 0, 851, 166, 137, {8, 10, 12}),
                  cells(2, 0, 851, 166, 137, {14, 16, 18}), cells(2, 498, 851, 166, 137, {20, 25})},
         .afterimageQuads = {superAfterimage}},
        {.states = {ActionJ::AirSuper, ActionJ::AirSuperFollow},
         .quads = {quad(AS(30, -83.5f), AS(-40, -80), AS(30, 83.5f), AS(-40, 80))},
         .runs = {cells(3, 0, 0, 168, 161, {0, 5, 7, 9, 11, 13}), cells(3, 0, 161, 168, 161, {15, 17, 18, 22})},
         .afterimageQuads = {quad(S(-53.5f), S(-120), S(113.5f), S(40))}},
        {.states = {Action::SetWinnerPose},
         .quads = {quad(-54, -73.5f, 54, 33.5f)},
         .runs = {cells(3, 672, 161, 109, 108, {0, 4, 7}), cells(3, 0, 322, 109, 108, {9, 10, 12, 14})}},
        {.states = {Action::LoserPose},
         .quads = {quad(-46, -54.5f, 46, 33.5f)},
         .runs = {cells(3, 440, 322, 93, 89, {0, 5})}},
        {.states = {Action::MatchWinnerPose},
         .quads = {quad(-30, -110, 48, 26)},
         .runs = {cells(0, 450, 870, 79, 137, {0, 6, 10, 16})}},
    };
}

RightDepartures rightDepartures() {
    // The left side's jump quad moved two pixels left, centred at -1.5 instead of 0.5. When s is 1
    // it spans -52 to 49, matching jumpAfterimage.
    const SpriteQuad jump = quad(AS(-1.5f, -50.5f), AS(-39, -63), AS(-1.5f, 50.5f), AS(-39, 63));
    const SpriteQuad jumpAfterimage = quad(S(-52), S(-102), S(49), S(24));
    // The quad entries give a row, a quad index, a flag and the right side's quad. WalkLeft,
    // WalkRight and WalkDown move two pixels left, for example -67 to 64 against -65 to 66.
    RightDepartures right{
        // The diagonal jumps face the same way on both sides.
        .swaps = {{Action::JumpDown, Action::JumpLeft},
                  {Action::JumpUpLeft, Action::JumpUp},
                  {Action::JumpUpRight, Action::JumpUpLeft}},
        .keptQuadRows = {Action::Deflect, Action::DeflectRecoil, Action::RefusedSpecial, Action::RefusedAirSpecial},
        .keptFacings = {{Action::WalkLeft},
                        {Action::WalkRight},
                        {Action::JumpLeft},
                        {Action::JumpRight},
                        {Action::DashLeft},
                        {Action::DashRight},
                        {Action::CrashGoalLine},
                        {Action::CrashCentre},
                        {Action::DashUpLeft, 1, 2},
                        {Action::DashUpRight, 1, 2},
                        {Action::DashDownLeft, 1, kLastStep},
                        {Action::DashDownRight, 1, kLastStep}},
        .facings = {{{Action::DashUpRight, 3, 4}, CellFacing::MirroredNoShift}},
        .quads = {{Action::WalkLeft, 0, false, quad(-67, -70, 64, 19)},
                  {Action::WalkRight, 0, false, quad(-67, -70, 64, 19)},
                  {Action::WalkDown, 0, false, quad(-60, -80, 57, 40)},
                  {Action::DashUpLeft, 1, false, quad(-45, -94, 48, 55)},
                  {Action::DashUpRight, 1, false, quad(-48, -94, 45, 55)},
                  {Action::DashDownLeft, 1, false, quad(-66, -63, 63, 63)},
                  {Action::DashDownRight, 1, false, quad(-66, -63, 63, 63)}},
        .cells = {},
    };
    // Each of the five jump rows gets two entries for quad 0: the body quad with flag false, and
    // the afterimage quad with flag true. The downward jump rows other than JumpStraight's group
    // are not in the list.
    for (int row : {Action::JumpStraight, Action::JumpLeft, Action::JumpRight, Action::JumpUp, Action::JumpUpLeft}) {
        right.quads.push_back({row, 0, false, jump});
        right.quads.push_back({row, 0, true, jumpAfterimage});
    }
    // Walks the integer values from DashLeft to DashDownRight, so it covers whatever states lie
    // between them in Action's numbering. Each gets quad 0, the landing quad, moved two pixels
    // left, from -50..51 to -52..49.
    for (int row = Action::DashLeft; row <= Action::DashDownRight; ++row)
        right.quads.push_back({row, 0, false, quad(-52, -102, 49, 24)});
    return right;
}

}  // namespace

const FighterSpriteArt& fighterJSpriteArt() {
    // The function-local static is built once, on the first call, and C++ makes that
    // initialisation thread-safe. Later calls return the same object.
    static const FighterSpriteArt art =
        assembleArt({movementRows(), throwRows(), catchRows(), specialAndPoseRows()}, rightDepartures());
    return art;
}
