// Fighter C's sprite art: the left side's rows as laid out on its sheets
// (slots 0, 1, 2 and 10), and where the right side's art departs from the
// mirror of the left. Quads are left, top, right, bottom offsets from the
// anchor; a cell run is (slot, u, v, w, h, first frame of each cell).
#include "fighters/drawing/fighter_sprite_table.h"

#include "fighters/c/fighter_c_states.h"

namespace {

using namespace sprite_art;

// Shorthand for withHeight, kept short because the knocked-down and lying quads call it four times
// each.
constexpr EdgeTerm Z(float a, float perHeight) { return withHeight(a, perHeight); }

// The walks' frame ranges.
const std::vector<int> kWalkFrames{0, 5, 9, 13, 17, 21};

// Rows for standing, walking, falling, landing, jumping, dashing and the crash stops. The six
// vertical and diagonal dash rows share one two-quad pattern: start cells on quad 0, tail cells on
// quad 1.
std::vector<SpriteRowArt> movementRows() {
    const SpriteQuad jump = quad(S(-56), S(-74), S(49), S(22));
    const SpriteQuad dash = quad(-57.5f, -66, 57.5f, 12);
    const SpriteQuad airborne = quad(S(-40), S(-114), S(23), S(23));
    // Eight cells in five runs, first shown at frames 0, 2, 5, 8, 11, 14, 17 and 20; the run at
    // (510, 194) holds four of them.
    const std::vector<CellRun> jumpCells{
        cells(0, 882, 0, 106, 97, {0}),   cells(0, 606, 97, 106, 97, {2}),
        cells(0, 818, 97, 106, 97, {5}),  cells(0, 510, 194, 106, 97, {8, 11, 14, 17}),
        cells(0, 712, 97, 106, 97, {20})};
    // Takes the runs by value, so the mirrored copy made for the left jumps leaves jumpCells
    // unchanged for the right-facing row that also uses it.
    const auto mirroredAll = [](std::vector<CellRun> runs) {
        for (CellRun& run : runs) run = run.mirrored();
        return runs;
    };
    // The dash cells every dash shows from frame 7 (its last three).
    const std::vector<CellRun> dashTail{cells(0, 838, 292, 116, 79, {7}).onQuad(1),
                                        cells(0, 196, 406, 116, 79, {9, 11}).onQuad(1)};
    // Builds a row whose states are left empty for withStates to fill. It holds the start run,
    // passed in already mirrored or not, on quad 0 (first), then each dashTail run on quad 1. The
    // flag mirrors only the tail; DashUp and DashDown pass false with unmirrored starts.
    const auto dashStart = [&](SpriteQuad first, CellRun start, bool mirrored) {
        std::vector<CellRun> runs{start};
        for (const CellRun& run : dashTail) runs.push_back(mirrored ? run.mirrored() : run);
        return SpriteRowArt{.states = {}, .quads = {first, dash}, .runs = runs};
    };
    // Takes the row by value and moves the state list in, so each dashStart result receives its
    // states.
    const auto withStates = [](SpriteRowArt row, std::vector<int> states) {
        row.states = std::move(states);
        return row;
    };
    // Each start run and quad serves a left and right pair: DashUpLeft and DashDownLeft get the
    // mirrored runs, and the Right rows get the runs as cut.
    const CellRun start25 = cells(0, 192, 490, 108, 96, {0, 3, 5});
    const CellRun start27 = cells(0, 516, 490, 90, 111, {0, 3, 5});
    const SpriteQuad quad25 = quad(-53.5f, -70, 53.5f, 25);
    const SpriteQuad quad27 = quad(-44.5f, -60, 44.5f, 50);
    // The left walk spans -45 to 55 while the right walk uses -55 to 45: the same 100-wide quad,
    // reflected about the anchor.
    const SpriteQuad walkSide = quad(-45, -74, 55, 15);

    // Each row lists its states, its quads and its cell runs, and .jitter marks the four crash
    // rows. Stand shows nine cells, at 0, at 7, then every six frames up to 49.
    return {
        {.states = {Action::Stand},
         .quads = {quad(-52, -78, 46, 13)},
         .runs = {cells(0, 0, 0, 99, 92, {0, 7, 13, 19, 25, 31, 37, 43, 49})}},
        // Cut facing left with no one-pixel shift.
        {.states = {Action::WalkLeft, Action::WalkUpLeft, Action::WalkDownLeft},
         .quads = {walkSide},
         .runs = {cells(0, 0, 92, 101, 90, kWalkFrames).withFacing(CellFacing::MirroredNoShift)}},
        {.states = {Action::WalkRight, Action::WalkUpRight, Action::WalkDownRight},
         .quads = {quad(-55, -74, 45, 15)},
         .runs = {cells(0, 0, 92, 101, 90, kWalkFrames)}},
        {.states = {Action::WalkUp},
         .quads = {quad(-42, -80, 42, 13)},
         .runs = {cells(0, 0, 182, 85, 94, kWalkFrames)}},
        {.states = {Action::WalkDown},
         .quads = {quad(-40, -110, 40, 19)},
         .runs = {cells(0, 0, 276, 81, 130, kWalkFrames)}},
        {.states = {Action::Fall}, .quads = {airborne}, .runs = {cells(0, 0, 406, 64, 138, {0, 3, 5})}},
        {.states = {Action::FallAfterDownJump},
         .quads = {airborne},
         .runs = {cells(0, 0, 406, 64, 138, {0, 3, 5}).mirrored()}},
        {.states = {Action::Landing}, .quads = {quad(-56, -74, 49, 22)}, .runs = {cells(0, 882, 0, 106, 97, {0})}},
        {.states = {Action::JumpStraight, Action::JumpRight, Action::JumpUp, Action::JumpDown, Action::JumpUpRight,
                    Action::JumpDownRight},
         .quads = {jump},
         .runs = jumpCells},
        {.states = {Action::JumpLeft, Action::JumpUpLeft, Action::JumpDownLeft},
         .quads = {jump},
         .runs = mirroredAll(jumpCells)},
        {.states = {Action::DashLeft},
         .quads = {dash},
         .runs = {cells(0, 490, 292, 116, 79, {0, 3, 5, 7}).mirrored(),
                  cells(0, 196, 406, 116, 79, {9, 11}).mirrored()}},
        {.states = {Action::DashRight},
         .quads = {dash},
         .runs = {cells(0, 490, 292, 116, 79, {0, 3, 5, 7}), cells(0, 196, 406, 116, 79, {9, 11})}},
        withStates(dashStart(quad(-26, -70, 26, 31), cells(0, 486, 375, 53, 102, {0, 3, 5}), false),
                   {Action::DashUp}),
        withStates(dashStart(quad(-33, -70, 33, 42), cells(0, 645, 375, 67, 113, {0, 3, 5}), false),
                   {Action::DashDown}),
        withStates(dashStart(quad25, start25.mirrored(), true), {Action::DashUpLeft}),
        withStates(dashStart(quad25, start25, false), {Action::DashUpRight}),
        withStates(dashStart(quad27, start27.mirrored(), true), {Action::DashDownLeft}),
        withStates(dashStart(quad27, start27, false), {Action::DashDownRight}),
        // The dash stops shake.
        {.states = {Action::CrashGoalLine},
         .quads = {quad(-37, -64, 42, 22)},
         .runs = {cells(0, 846, 375, 80, 87, {0}).withFacing(CellFacing::MirroredNoShift)},
         .jitter = true},
        {.states = {Action::CrashCentre},
         .quads = {quad(-40, -64, 39, 22)},
         .runs = {cells(0, 846, 375, 80, 87, {0})},
         .jitter = true},
        {.states = {Action::CrashTopWall},
         .quads = {quad(-33.5f, -65, 33.5f, 10)},
         .runs = {cells(0, 786, 490, 68, 76, {0})},
         .jitter = true},
        {.states = {Action::CrashBottomWall},
         .quads = {quad(-34, -73, 34, 20)},
         .runs = {cells(0, 854, 490, 69, 94, {0})},
         .jitter = true},
    };
}

// Throws and lobs: four cells on slot 10, then five on slot 1.
std::vector<SpriteRowArt> throwRows() {
    // Each row pairs a slot-10 run of four cells with a slot-1 run of five, whose frames carry on
    // from the first, as Lob's 0, 5, 9, 13 go on to 16 through 33. Both runs of a row use one cell
    // size, so one quad fits all nine cells. AuraThrowDown shares CurveUp's row and AuraThrowUp
    // shares CurveDown's.
    return {
        {.states = {Action::Lob, Action::HighLob},
         .quads = {quad(-68, -120, 77, 19)},
         .runs = {cells(10, 0, 130, 146, 140, {0, 5, 9, 13}), cells(1, 0, 0, 146, 140, {16, 19, 23, 29, 33})}},
        // Its 147 x 114 cells land on a 145 x 109 quad.
        {.states = {Action::Throw, Action::ReverseThrow, ActionC::AuraThrowStraight, ActionC::SteeredThrow,
                    ActionC::SuperThrow},
         .quads = {quad(-65, -84, 80, 25)},
         .runs = {cells(10, 0, 270, 147, 114, {0, 5, 7, 9}), cells(1, 0, 140, 147, 114, {11, 13, 15, 18, 19})}},
        {.states = {Action::CurveUp, ActionC::AuraThrowDown},
         .quads = {quad(-76, -104, 62, 33)},
         .runs = {cells(10, 0, 510, 139, 138, {0, 6, 10, 13}), cells(1, 0, 380, 139, 138, {16, 18, 20, 27, 33})}},
        {.states = {Action::CurveDown, ActionC::AuraThrowUp},
         .quads = {quad(-60, -90, 81, 24)},
         .runs = {cells(10, 0, 650, 142, 115, {0, 3, 9, 13}), cells(1, 0, 520, 142, 115, {16, 18, 20, 26, 33})}},
        {.states = {Action::JumpThrow, Action::JumpLob, Action::AirReverseThrow, ActionC::AirAuraDive},
         .quads = {quad(S(-60), S(-100.5f), S(78), S(23.5f))},
         .runs = {cells(10, 0, 385, 139, 125, {0, 4, 7, 10}), cells(1, 0, 255, 139, 125, {12, 14, 16, 20, 22})}},
    };
}

// Rows for slides, deflects, holds, knockdowns, refused specials and fighter C's own special and
// super states. DashSlideLeft is the only mirrored slide row; every other slide state shares the
// unmirrored cells.
std::vector<SpriteRowArt> catchAndSpecialRows() {
    // hold serves the five slide states and DashSlideLeft; deflect serves Deflect and
    // DeflectRecoil.
    const SpriteQuad hold = quad(-62, -67, 42, 10);
    const SpriteQuad deflect = quad(-58, -77, 34, 17);
    // byEight starts a new cell on each of eight frames and is paired with .modulus = 8. loop24's
    // starts all fall below 24, the modulus set by both rows that use it.
    const std::vector<int> byEight{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> loop24{0, 5, 13, 19};
    // burst and burstEnd split the two relaunch rows: four cells on quad 0 at frames 0 to 5, then
    // five on quad 1 from frame 6. The second run reuses the slot-1 CurveDown and CurveUp throw
    // cells.
    const std::vector<int> burst{0, 3, 4, 5};
    const std::vector<int> burstEnd{6, 7, 8, 10, 14};
    // RefusedSpecial and RefusedAirSpecial reuse CrashCentre's cell at (846, 375) and its quad
    // with .tint set. AirSuperLob and AirSuperDrop show only the first cell of the air-throw run,
    // on the same quad.
    return {
        {.states = {Action::HeavyDashSlide, Action::DashSlideRight, Action::DashSlideUp, Action::DashSlideDown,
                    Action::DashCharge},
         .quads = {hold},
         .runs = {cells(10, 705, 0, 105, 78, {0, 4, 8})}},
        {.states = {Action::DashSlideLeft},
         .quads = {hold},
         .runs = {cells(10, 705, 0, 105, 78, {0, 4, 8}).mirrored()}},
        {.states = {Action::HeavySlide, Action::CatchSlide},
         .quads = {quad(-60, -68, 37, 9)},
         .runs = {cells(10, 0, 0, 98, 78, {0})}},
        {.states = {Action::Deflect}, .quads = {deflect}, .runs = {cells(0, 0, 601, 93, 95, {0, 3, 6, 15, 18})}},
        {.states = {Action::ReadyToThrow},
         .quads = {quad(-60, -68, 26, 19)},
         .runs = {cells(10, 98, 0, 87, 88, loop24)},
         .modulus = 24},
        {.states = {Action::DeflectRecoil},
         .quads = {deflect},
         .runs = {cells(0, 279, 601, 93, 95, {0}), cells(0, 186, 601, 93, 95, {3})}},
        {.states = {Action::AirHold},
         .quads = {quad(S(-50), S(-100.5f), S(34), S(26.5f))},
         .runs = {cells(10, 450, 0, 85, 128, {0, 4, 7})},
         .modulus = 10},
        // Knocked down: the quad grows by -z/2 about its centre, not by the scale.
        {.states = {Action::KnockedDown},
         .quads = {quad(Z(-75, 0.25f), Z(-67, 0.25f), Z(28, -0.25f), Z(20, -0.25f))},
         .runs = {cells(1, 0, 635, 104, 88, {0, 4, 7, 13, 19, 21, 23})}},
        {.states = {Action::Lying},
         .quads = {quad(Z(-50, 0.25f), Z(-34, 0.25f), Z(50, -0.25f), Z(40, -0.25f))},
         .runs = {cells(1, 831, 0, 101, 75, {0}), cells(1, 730, 0, 101, 75, {3}), cells(1, 831, 0, 101, 75, {4}),
                  cells(1, 730, 0, 101, 75, {7}), cells(1, 831, 0, 101, 75, {11})}},
        // A refused special: shaking, red fading out over ten frames.
        {.states = {Action::RefusedSpecial},
         .quads = {quad(-40, -64, 39, 22)},
         .runs = {cells(0, 846, 375, 80, 87, {0})},
         .jitter = true,
         .tint = RedTint::FloatProduct},
        {.states = {Action::RefusedAirSpecial},
         .quads = {quad(S(-40), S(-64), S(39), S(22))},
         .runs = {cells(0, 846, 375, 80, 87, {0})},
         .jitter = true,
         .tint = RedTint::FloatProduct},
        {.states = {ActionC::AuraStance, ActionC::AuraStanceRebound, ActionC::AirAuraStance, ActionC::SuperRelaunch,
                    ActionC::SuperStop, ActionC::AirSuperHover},
         .quads = {quad(S(-56), S(-100), S(55), S(12))},
         .runs = {cells(1, 0, 725, 112, 113, byEight)},
         .modulus = 8},
        {.states = {ActionC::AuraHold, ActionC::AuraPushBack, ActionC::AuraHoldRebound, ActionC::AirAuraHold,
                    ActionC::AirAuraPushBack},
         .quads = {quad(S(-58), S(-100), S(55), S(23))},
         .runs = {cells(10, 0, 765, 114, 124, byEight)},
         .modulus = 8},
        {.states = {ActionC::AirThrowSpecial},
         .quads = {quad(S(-70), S(-110.5f), S(82), S(33.5f))},
         .runs = {cells(10, 650, 130, 153, 145, {0, 3}), cells(10, 650, 275, 153, 145, {7, 10}),
                  cells(2, 0, 0, 153, 145, {12, 14, 16, 19, 26})}},
        {.states = {ActionC::SuperWatch, ActionC::SuperCharge},
         .quads = {quad(-46, -68, 26, 19)},
         .runs = {cells(0, 480, 601, 73, 88, loop24)},
         .modulus = 24},
        {.states = {ActionC::SuperRelaunchUp},
         .quads = {quad(-30, -80, 38, 25), quad(-60, -90, 81, 24)},
         .runs = {cells(2, 680, 145, 69, 106, burst), cells(1, 0, 520, 142, 115, burstEnd).onQuad(1)}},
        {.states = {ActionC::SuperRelaunchDown},
         .quads = {quad(-36, -80, 33, 23), quad(-76, -99, 62, 38)},
         .runs = {cells(2, 0, 268, 70, 104, burst), cells(1, 0, 380, 139, 138, burstEnd).onQuad(1)}},
        {.states = {ActionC::AirSuperLob, ActionC::AirSuperDrop},
         .quads = {quad(S(-60), S(-100.5f), S(78), S(23.5f))},
         .runs = {cells(10, 0, 385, 139, 125, {0})}},
    };
}

// Win and loss poses. MatchWinnerPose reads the looping cells at (0, 725) that the aura stance row
// also uses, at eight starts from 0 to 29 and once more at 33. It then shows one cell at (896,
// 725) and five from the row at 838.
std::vector<SpriteRowArt> poseRows() {
    return {
        {.states = {Action::SetWinnerPose},
         .quads = {quad(-40, -96, 34, 12)},
         .runs = {cells(1, 735, 75, 75, 109, {0, 4, 7}), cells(1, 735, 184, 75, 109, {10, 12, 14}),
                  cells(1, 735, 293, 75, 109, {18, 22})}},
        {.states = {Action::LoserPose},
         .quads = {quad(-40, -70, 31, 13)},
         .runs = {cells(1, 735, 402, 72, 84, {0, 5})}},
        // The looping special row, then the second pose row.
        {.states = {Action::MatchWinnerPose},
         .quads = {quad(-50, -94, 61, 18)},
         .runs = {cells(1, 0, 725, 112, 113, {0, 5, 9, 13, 17, 21, 25, 29}), cells(1, 0, 725, 112, 113, {33}),
                  cells(1, 896, 725, 112, 113, {37}), cells(1, 0, 838, 112, 113, {38, 39, 43, 47, 51})}},
    };
}

// Lists where the right side's art departs from the mirror of the left rows; assembleArt receives
// it together with the row groups.
RightDepartures rightDepartures() {
    // The walks sideways, the sideways dashes and the dash stops were drawn
    // for the right side in their own facing and place.
    const std::vector<int> kept{Action::WalkLeft,     Action::WalkRight,     Action::DashLeft,
                                Action::DashRight,    Action::DashUpLeft,    Action::DashUpRight,
                                Action::DashDownLeft, Action::DashDownRight, Action::CrashGoalLine,
                                Action::CrashCentre};
    // Each kept state becomes a one-state StepRange, so keptFacings names the same ten states as
    // keptQuadRows.
    std::vector<StepRange> keptFacings;
    for (int row : kept) keptFacings.push_back({row});
    // The swaps pair the three left jumps with JumpStraight and the three right jumps with
    // JumpLeft. facings gives WalkLeft and CrashGoalLine Mirrored, where the left rows use
    // MirroredNoShift. Both crash quads move two units left and keep their 79 width.
    return {
        // The diagonal jumps face the same way on both sides.
        .swaps = {{Action::JumpLeft, Action::JumpStraight},
                  {Action::JumpUpLeft, Action::JumpStraight},
                  {Action::JumpDownLeft, Action::JumpStraight},
                  {Action::JumpRight, Action::JumpLeft},
                  {Action::JumpUpRight, Action::JumpLeft},
                  {Action::JumpDownRight, Action::JumpLeft}},
        .keptQuadRows = kept,
        .keptFacings = keptFacings,
        .facings = {{{Action::WalkLeft}, CellFacing::Mirrored}, {{Action::CrashGoalLine}, CellFacing::Mirrored}},
        .quads = {{Action::CrashGoalLine, 0, false, quad(-39, -64, 40, 22)},
                  {Action::CrashCentre, 0, false, quad(-42, -64, 37, 22)}},
        .cells = {{Action::Stand, 7, 792, 692, 0, 91},
                  {Action::JumpStraight, 1, 711, 607, 97, 194},
                  {Action::DashLeft, 4, 311, 197, 406, 485},
                  {Action::CrashCentre, 0, 847, 927, 375, 462},
                  {Action::DashSlideLeft, 0, 704, 809, 0, 78},
                  {Action::DashSlideLeft, 1, 809, 914, 0, 78},
                  {Action::DashSlideLeft, 2, 914, 1019, 0, 78},
                  {ActionC::AirThrowSpecial, 2, 801, 649, 275, 420}},
    };
}

}  // namespace

// Built once, on the first call, from the four row groups and the right-side departures; every
// later call returns the same static object.
const FighterSpriteArt& fighterCSpriteArt() {
    static const FighterSpriteArt art =
        assembleArt({movementRows(), throwRows(), catchAndSpecialRows(), poseRows()}, rightDepartures());
    return art;
}
