/*
 * Checks the command-table initialisers of MatchWorld against hand-written rows, each naming one
 * initialiser, one slot, the expected key sequence and the expected input window. The first test
 * runs every row on side 1 and compares length, window and keys. The second fills side 0's slots
 * with sentinel values first, so it shows which slots and key positions an initialiser writes. The
 * third checks that clearing the button history keeps direction bits and leaves the other side
 * alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control_fixture.h"

namespace {

// One expected command. The length it expects is the size of keys.
struct TableRow {
    const char* name;
    // Pointer to a member initialiser, so one loop can call every fighter and side. The argument
    // is the side index.
    void (MatchWorld::*init)(int32_t);
    int slot;
    std::vector<KeyCode> keys;
    int window;
};

// Spot checks of every table: the right side swaps left and right in every
// direction key; fighter J's right side has the short A window; fighter D
// has J's keys with every window 10.
const TableRow kRows[] = {
    {"C left special throw", &MatchWorld::initCommandsCLeft, 2, {10, 16, 32}, 20},
    {"C right special throw", &MatchWorld::initCommandsCRight, 2, {18, 8, 32}, 20},
    {"C right down throw", &MatchWorld::initCommandsCRight, 3, {20, 8, 32}, 20},
    {"C right super", &MatchWorld::initCommandsCRight, 5, {16, 8, 96}, 20},
    {"C right untested slot", &MatchWorld::initCommandsCRight, 6, {2, 4, 96}, 20},
    {"J left A", &MatchWorld::initCommandsJLeft, 1, {32}, 10},
    {"J right A", &MatchWorld::initCommandsJRight, 1, {32}, 2},
    {"J left special throw", &MatchWorld::initCommandsJLeft, 2, {10, 16, 32}, 15},
    {"J right ground super", &MatchWorld::initCommandsJRight, 5, {4, 2, 96}, 20},
    {"J right air super", &MatchWorld::initCommandsJRight, 6, {16, 8, 96}, 20},
    {"J right forward", &MatchWorld::initCommandsJRight, 7, {8}, 10},
    {"D right A", &MatchWorld::initCommandsDRight, 1, {32}, 10},
    {"D left ground super", &MatchWorld::initCommandsDLeft, 5, {4, 2, 96}, 10},
    {"D right special throw", &MatchWorld::initCommandsDRight, 3, {20, 8, 32}, 10},
};

} // namespace

TEST(CommandTables, EachInitialiserWritesItsSlots) {
    auto w = makeCourtWorld();
    for (const TableRow& row : kRows) {
        SCOPED_TRACE(row.name);
        (w.get()->*row.init)(1);
        const SpecialCommand& command = w->players[1].specialCommands[row.slot];
        // ASSERT_EQ leaves the whole test on a length mismatch, so the key loop below never reads
        // past a wrongly sized command. The remaining rows are skipped too.
        ASSERT_EQ(command.length, static_cast<int>(row.keys.size()));
        EXPECT_EQ(command.window, row.window);
        for (size_t k = 0; k < row.keys.size(); ++k) EXPECT_EQ(command.keys[k], row.keys[k]);
    }
}

// Side 0 is pre-filled with length 77 and key 555, values that show exactly which fields an
// initialiser overwrites.
TEST(CommandTables, InitialisersTouchNothingBeyondTheirKeys) {
    auto w = makeCourtWorld();
    PlayerRecord& p = w->players[0];
    for (SpecialCommand& c : p.specialCommands) {
        c.length = 77;
        // Index 3 lies past the three keys of C's special throw in slot 2, so it must keep 555.
        c.keys[3] = 555;
    }
    w->initCommandsCLeft(0);
    // Slot 6 now holds a three-key command, matching the three keys of the C right untested-slot
    // row.
    EXPECT_EQ(p.specialCommands[6].length, 3);
    EXPECT_EQ(p.specialCommands[7].length, 77) << "fighter C fills slots 0-6 only";
    EXPECT_EQ(p.specialCommands[2].keys[3], 555) << "keys from length on are not written";
    // J's table reaches one slot further than C's: slot 7 gets a one-key command, and slot 8 keeps
    // the sentinel.
    w->initCommandsJLeft(0);
    EXPECT_EQ(p.specialCommands[7].length, 1);
    EXPECT_EQ(p.specialCommands[8].length, 77);
}

TEST(CommandTables, ClearButtonHistoryKeepsDirections) {
    auto w = makeCourtWorld();
    InputHistory& h = w->players[1].inputHistory;
    // Every entry holds both a direction (Left) and a button (C), so the test can see that one
    // field is cleared and the other kept.
    for (int i = 0; i < kInputHistoryLength; ++i) h[i] = InputHistoryEntry{Key::Left, Key::C};
    w->clearButtonHistory(1);
    for (int i = 0; i < kInputHistoryLength; ++i) {
        EXPECT_EQ(h[i].buttonBits, 0);
        EXPECT_EQ(h[i].directionBits, Key::Left);
    }
    // Side 0's history is never written here, so a zero shows that the clear on side 1 did not
    // spill into it.
    EXPECT_EQ(w->players[0].inputHistory[0].directionBits, 0) << "the other side is untouched";
}
