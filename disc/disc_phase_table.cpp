/*
 * Builds the disc's two per-phase handler tables from compact row lists. Each row names an
 * inclusive phase range and one MatchWorld member, and buildTable spreads it into a 160-entry
 * array that updateDisc and moveDisc index by disc.phase. An entry no row covers stays null, and
 * both callers skip a null entry, so such a phase runs nothing in that table for the frame. The
 * two tables are independent: a phase can have state logic without flight, or flight without state
 * logic. Each table is built once, on the first call of its accessor, and the same array serves
 * every later frame.
 */
#include "disc/disc_phase_table.h"

#include <cstddef>

namespace {

// One row: the phases first..last share one handler.
struct PhaseRow {
    // Inclusive lower bound of the range; it must lie in 0..kDiscPhaseCount-1, because buildTable
    // writes table[phase] without checking.
    int first;
    // Inclusive upper bound, under the same range rule; a row whose last is below its first writes
    // no entry at all.
    int last;
    // A pointer to a MatchWorld member, which the callers invoke on the world as
    // (this->*handler)().
    DiscHandler handler;
};

// State logic. Several special throws end in a common phase's handler, so
// they appear in the rows of that handler. The special throws' own handlers
// are added here as their rows.
constexpr PhaseRow kLogicRows[] = {
    {0, 0, &MatchWorld::discLogicWaiting},
    {1, 3, &MatchWorld::discLogicUncatchable},
    {4, 4, &MatchWorld::discLogicGoalFromRight},
    {5, 5, &MatchWorld::discLogicGoalFromLeft},
    {6, 6, &MatchWorld::discLogicHeld},
    {9, 10, &MatchWorld::discLogicCatchable},
    {11, 11, &MatchWorld::discLogicRolling},
    {13, 13, &MatchWorld::discLogicCatchable},
    {20, 21, &MatchWorld::discLogicCatchable},
    {22, 22, &MatchWorld::discLogicGrounded},
    {23, 23, &MatchWorld::discLogicOutOfPlay},
    {24, 24, &MatchWorld::discLogicLandedRight},
    {25, 25, &MatchWorld::discLogicLandedLeft},
    {50, 50, &MatchWorld::discLogicAirHeld},
    {90, 90, &MatchWorld::discLogicServeGlow},
    {100, 100, &MatchWorld::discLogicCatchable},
    {101, 101, &MatchWorld::discLogicJFlaming},
    {102, 102, &MatchWorld::discLogicJDive},
    {103, 103, &MatchWorld::discLogicJStuck},
    {104, 104, &MatchWorld::discLogicJDive},
    {105, 105, &MatchWorld::discLogicJStuck},
    {Disc::SteeredLeft, Disc::SteeredRight, &MatchWorld::discLogicSteered},
    {Disc::SuperThrow, Disc::SuperThrowSpare, &MatchWorld::discLogicSuperThrow},
    {110, 110, &MatchWorld::discLogicHeldSpecial},
    {Disc::AirSuperHoverLeft, Disc::AirSuperShotRight, &MatchWorld::discLogicAirSuper},
    {117, 118, &MatchWorld::discLogicUncatchable},
    {119, 119, &MatchWorld::discLogicCatchable},
    {120, 120, &MatchWorld::discLogicDSlowingBolt},
    {121, 121, &MatchWorld::discLogicDMeteor},
    {122, 122, &MatchWorld::discLogicDCrater},
    {123, 123, &MatchWorld::discLogicCatchable},
    {124, 124, &MatchWorld::discLogicDShockwave},
    {140, 140, &MatchWorld::discLogicUncatchable},
    {148, 148, &MatchWorld::discLogicUncatchable},
    {149, 149, &MatchWorld::discLogicRolling},
    {150, 151, &MatchWorld::discLogicUncatchable},
    {152, 153, &MatchWorld::discLogicCatchable},
    {154, 154, &MatchWorld::discLogicRolling},
    {159, 159, &MatchWorld::discLogicUncatchable},
    {Disc::TRicochet, Disc::TRicochet, &MatchWorld::discLogicUncatchable},
    {Disc::TGlide, Disc::TGlide, &MatchWorld::discLogicTGlide},
    {Disc::TCharge, Disc::TCharge, &MatchWorld::discLogicTCharge},
    {Disc::TShot, Disc::TShot, &MatchWorld::discLogicTShot},
    {Disc::HCorkscrew, Disc::HCorkscrew, &MatchWorld::discLogicHCorkscrew},
    {Disc::HSquareWave, Disc::HSquareWave, &MatchWorld::discLogicHSquareWave},
    {Disc::HSkipping, Disc::HSkipping, &MatchWorld::discLogicHSkipping},
    {Disc::HZigZag, Disc::HZigZag, &MatchWorld::discLogicHZigZag},
    {Disc::HSuperCorkscrew, Disc::HSuperCorkscrew, &MatchWorld::discLogicHSuperCorkscrew},
    {Disc::AVanishing, Disc::AVanishing, &MatchWorld::discLogicAVanishing},
    {Disc::B2DebrisLob, Disc::B2DebrisLob, &MatchWorld::discLogicB2DebrisLob},
    {Disc::B2Accelerating, Disc::B2Accelerating, &MatchWorld::discLogicB2Accelerating},
    {Disc::B2LobToLine, Disc::B2LobToLine, &MatchWorld::discLogicB2LobToLine},
    {Disc::B2Dive, Disc::B2Dive, &MatchWorld::discLogicB2Dive},
    {Disc::B2Slam, Disc::B2Slam, &MatchWorld::discLogicCatchable},
    {Disc::B2Invisible, Disc::B2Invisible, &MatchWorld::discLogicB2Invisible},
    {Disc::RepellingDrift, Disc::RepellingDrift, &MatchWorld::discLogicRepellingDrift},
    {Disc::HDrainingRebound, Disc::HDrainingRebound, &MatchWorld::discLogicDrainingRebound},
    {Disc::LobRollingOn, Disc::LobRollingOn, &MatchWorld::discLogicLobRollingOn},
    {Disc::BCorkscrew, Disc::BCorkscrew, &MatchWorld::discLogicBCorkscrew},
    {Disc::Wave, Disc::Wave, &MatchWorld::discLogicWave},
    {Disc::WHoveringDrive, Disc::WHoveringDrive, &MatchWorld::discLogicWHoveringDrive},
    {Disc::B2SlamBounce, Disc::B2SlamBounce, &MatchWorld::discLogicB2SlamBounce},
    {Disc::WZigzagDash, Disc::WZigzagDash, &MatchWorld::discLogicWZigzagDash},
    {Disc::WFallingWall, Disc::WFallingWall, &MatchWorld::discLogicWFallingWall},
    {Disc::AHoveringCircle, Disc::AHoveringCircle, &MatchWorld::discLogicAHoveringCircle},
};

// Flight. Phase 12 only zeroes the box (nothing sets it).
constexpr PhaseRow kFlightRows[] = {
    {0, 0, &MatchWorld::discFlightBoxZero},
    {1, 1, &MatchWorld::discFlightStraight},
    {2, 2, &MatchWorld::discFlightCurveGrowing},
    {3, 3, &MatchWorld::discFlightCurveShrinking},
    {4, 5, &MatchWorld::discFlightBoxZero},
    {6, 6, &MatchWorld::discFlightHeld},
    {9, 9, &MatchWorld::discFlightLob},
    {10, 10, &MatchWorld::discFlightHighLob},
    {11, 11, &MatchWorld::discFlightRolling},
    {12, 12, &MatchWorld::discFlightBoxZero},
    {13, 13, &MatchWorld::discFlightJumpDown},
    {14, 14, &MatchWorld::discFlightJumpBounce},
    {20, 21, &MatchWorld::discFlightFalling},
    {22, 22, &MatchWorld::discFlightGrounded},
    {23, 23, &MatchWorld::discFlightOutOfPlay},
    {24, 25, &MatchWorld::discFlightGrounded},
    {50, 50, &MatchWorld::discFlightHeld},
    {90, 90, &MatchWorld::discFlightFalling},
    {100, 100, &MatchWorld::discFlightJLob},
    {101, 101, &MatchWorld::discFlightStraight},
    {102, 102, &MatchWorld::discFlightJDive},
    {104, 104, &MatchWorld::discFlightJDive},
    {Disc::SteeredLeft, Disc::SteeredRight, &MatchWorld::discFlightStraight},
    {Disc::SuperThrow, Disc::SuperThrowSpare, &MatchWorld::discFlightSuperThrow},
    {110, 110, &MatchWorld::discFlightBoxZero},
    {Disc::AirSuperHoverLeft, Disc::AirSuperHoverLeft, &MatchWorld::discFlightAirSuperHover},
    {Disc::AirSuperLobLeft, Disc::AirSuperLobLeft, &MatchWorld::discFlightAirSuperLob},
    {Disc::AirSuperShotLeft, Disc::AirSuperShotLeft, &MatchWorld::discFlightAirSuperShot},
    {Disc::AirSuperHoverRight, Disc::AirSuperHoverRight, &MatchWorld::discFlightAirSuperHover},
    {Disc::AirSuperLobRight, Disc::AirSuperLobRight, &MatchWorld::discFlightAirSuperLob},
    {Disc::AirSuperShotRight, Disc::AirSuperShotRight, &MatchWorld::discFlightAirSuperShot},
    {117, 118, &MatchWorld::discFlightDSmash},
    {119, 119, &MatchWorld::discFlightDDive},
    {120, 120, &MatchWorld::discFlightDSlowingBolt},
    {121, 121, &MatchWorld::discFlightDMeteor},
    {122, 122, &MatchWorld::discFlightDCrater},
    {123, 123, &MatchWorld::discFlightDLeapSmash},
    {124, 124, &MatchWorld::discFlightDShockwave},
    {139, 140, &MatchWorld::discFlightStraight},
    {143, 143, &MatchWorld::discFlightFalling},
    {148, 148, &MatchWorld::discFlightStraight},
    {149, 149, &MatchWorld::discFlightRolling},
    {150, 151, &MatchWorld::discFlightStraight},
    {152, 153, &MatchWorld::discFlightFalling},
    {154, 154, &MatchWorld::discFlightRolling},
    {155, 155, &MatchWorld::discFlightHighLob},
    {159, 159, &MatchWorld::discFlightCurveGrowing},
    {Disc::TRicochet, Disc::TRicochet, &MatchWorld::discFlightTRicochet},
    {Disc::TGlide, Disc::TGlide, &MatchWorld::discFlightTGlide},
    {Disc::TCharge, Disc::TCharge, &MatchWorld::discFlightTCharge},
    {Disc::TShot, Disc::TShot, &MatchWorld::discFlightTShot},
    {Disc::HCorkscrew, Disc::HCorkscrew, &MatchWorld::discFlightHCorkscrew},
    {Disc::HSquareWave, Disc::HSquareWave, &MatchWorld::discFlightHSquareWave},
    {Disc::HSkipping, Disc::HSkipping, &MatchWorld::discFlightHSkipping},
    {Disc::HZigZag, Disc::HZigZag, &MatchWorld::discFlightHZigZag},
    {Disc::HSuperCorkscrew, Disc::HSuperCorkscrew, &MatchWorld::discFlightHSuperCorkscrew},
    {Disc::B2DebrisLob, Disc::B2DebrisLob, &MatchWorld::discFlightB2DebrisLob},
    {Disc::B2Accelerating, Disc::B2Accelerating, &MatchWorld::discFlightB2Accelerating},
    {Disc::B2Dive, Disc::B2Dive, &MatchWorld::discFlightB2Dive},
    {Disc::B2Slam, Disc::B2Slam, &MatchWorld::discFlightB2Slam},
    {Disc::B2Invisible, Disc::B2Invisible, &MatchWorld::discFlightB2Invisible},
    {Disc::RepellingDrift, Disc::RepellingDrift, &MatchWorld::discFlightRepellingDrift},
    {Disc::HDrainingRebound, Disc::HDrainingRebound, &MatchWorld::discFlightDrainingRebound},
    {Disc::LobRollingOn, Disc::LobRollingOn, &MatchWorld::discFlightLobRollingOn},
    {Disc::BCorkscrew, Disc::BCorkscrew, &MatchWorld::discFlightBCorkscrew},
    {Disc::WHoveringDrive, Disc::WHoveringDrive, &MatchWorld::discFlightWHoveringDrive},
    {Disc::WZigzagDash, Disc::WZigzagDash, &MatchWorld::discFlightWZigzagDash},
    {Disc::WFallingWall, Disc::WFallingWall, &MatchWorld::discFlightWFallingWall},
    {Disc::Wave, Disc::Wave, &MatchWorld::discFlightWave},
    {Disc::AHoveringCircle, Disc::AHoveringCircle, &MatchWorld::discFlightAHoveringCircle},
};

// N is the row count of the array passed by reference, so one function serves both row lists
// whatever their length.
template <std::size_t N>
constexpr DiscPhaseTable buildTable(const PhaseRow (&rows)[N]) {
    // Value-initialised, so every entry starts as a null member pointer, and that null is what
    // updateDisc and moveDisc test for a phase with no handler. Phases 7 and 8, for example,
    // appear in neither list and stay null in both tables.
    DiscPhaseTable table{};
    // Rows are applied in list order, so the table does not depend on rows being sorted; the T, H,
    // A and B2 rows come after the 159 row and still land at their own phases.
    for (const PhaseRow& row : rows) {
        // A later row covering a phase already written overwrites it, so if two rows ever overlap,
        // the last one wins. Example: the row {1, 3, discLogicUncatchable} writes that handler
        // into entries 1, 2 and 3, which makes the straight throw and both curves share one state
        // logic.
        for (int phase = row.first; phase <= row.last; ++phase) table[phase] = row.handler;
    }
    // The array is returned by value into the caller's static, so the row lists are not read again
    // after the first build.
    return table;
}

}  // namespace

// The state-logic table that updateDisc consults once per frame, after updateDisc has cleared the
// event flags and checked that the phase lies in 0..159.
const DiscPhaseTable& discLogicTable() {
    // A function-local static is initialised on the first call only, and the language makes that
    // initialisation happen exactly once even when calls race. The returned reference then stays
    // valid for the rest of the program.
    static const DiscPhaseTable table = buildTable(kLogicRows);
    // Every caller receives the same array, so no caller can change a handler for one phase
    // without changing it for all.
    return table;
}

// The flight table that moveDisc consults after applying the NoGravity event. It differs from the
// logic table in places: phase 14 has a flight row but no logic row, so it moves without state
// logic, while 103 and 105 have state logic but no flight row, so they stay put yet still record
// an afterimage.
const DiscPhaseTable& discFlightTable() {
    // Built once, on the first call, exactly like the logic table, but from its own row list, so
    // the two tables never share entries.
    static const DiscPhaseTable table = buildTable(kFlightRows);
    // A phase with no entry here leaves the disc where its state logic put it for that frame.
    return table;
}
