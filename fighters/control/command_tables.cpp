// The special-move command tables of fighters J, C and D and the erasing of
// a side's newly pressed buttons.
//
// The tables are written for the left side. The right side's table is the
// same with left and right exchanged in every direction key, so that
// forward (toward the opponent) and back keep their meaning on both sides.
#include <initializer_list>

#include "world/match_world.h"

namespace {

struct CommandRow {
    int slot;
    std::initializer_list<KeyCode> leftKeys;
    int window;
};

// Fighter C fills slots 0-6; slot 6 is filled but never tested.
const CommandRow kFighterCTable[] = {
    {0, {Key::B}, 10},                             // jump; lob
    {1, {Key::A}, 10},                             // dash; throw or reverse throw
    {2, {Key::UpLeft, Key::Right, Key::A}, 20},    // special throw 42
    {3, {Key::DownLeft, Key::Right, Key::A}, 20},  // special throw 43
    {4, {Key::C}, 10},                             // special
    {5, {Key::Left, Key::Right, Key::C}, 20},      // super special
    {6, {Key::Up, Key::Down, Key::C}, 20},         // not tested
};

// Fighter J fills slots 0-7; slot 7 is filled but never tested.
const CommandRow kFighterJTable[] = {
    {0, {Key::B}, 10},                             // jump; lob
    {1, {Key::A}, 10},                             // dash; throw or reverse throw
    {2, {Key::UpLeft, Key::Right, Key::A}, 15},    // special throw 42
    {3, {Key::DownLeft, Key::Right, Key::A}, 15},  // special throw 43
    {4, {Key::C}, 10},                             // special
    {5, {Key::Down, Key::Up, Key::C}, 20},         // super special on the ground
    {6, {Key::Left, Key::Right, Key::C}, 20},      // super special in the air
    {7, {Key::Right}, 10},                         // not tested
};

// Fighter D has J's keys slot for slot, and every window is 10.
constexpr int kFighterDWindow = 10;

KeyCode mirrorKey(KeyCode key) {
    switch (key) {
    case Key::Left: return Key::Right;
    case Key::Right: return Key::Left;
    case Key::UpLeft: return Key::UpRight;
    case Key::UpRight: return Key::UpLeft;
    case Key::DownLeft: return Key::DownRight;
    case Key::DownRight: return Key::DownLeft;
    default: return key;
    }
}

// Writes length, window and the first `length` keys of each listed slot and
// nothing else.
template <int N>
void writeTable(PlayerRecord& player, const CommandRow (&rows)[N], bool rightSide,
                int windowOverride = 0) {
    for (const CommandRow& row : rows) {
        SpecialCommand& command = player.specialCommands[row.slot];
        command.length = static_cast<int32_t>(row.leftKeys.size());
        command.window = windowOverride ? windowOverride : row.window;
        int k = 0;
        for (KeyCode key : row.leftKeys)
            command.keys[k++] = rightSide ? mirrorKey(key) : key;
    }
}

} // namespace

void MatchWorld::initCommandsCLeft(int32_t side) { writeTable(players[side], kFighterCTable, false); }
void MatchWorld::initCommandsCRight(int32_t side) { writeTable(players[side], kFighterCTable, true); }

void MatchWorld::initCommandsJLeft(int32_t side) { writeTable(players[side], kFighterJTable, false); }
void MatchWorld::initCommandsJRight(int32_t side) {
    writeTable(players[side], kFighterJTable, true);
    // Fighter J's right side alone gives the A press a window of 2 frames:
    // the press must lie in the current entry or the one before it.
    players[side].specialCommands[1].window = 2;
}

void MatchWorld::initCommandsDLeft(int32_t side) {
    writeTable(players[side], kFighterJTable, false, kFighterDWindow);
}
void MatchWorld::initCommandsDRight(int32_t side) {
    writeTable(players[side], kFighterJTable, true, kFighterDWindow);
}

void MatchWorld::clearButtonHistory(int32_t side) {
    InputHistory& history = players[side].inputHistory;
    for (int i = 0; i < kInputHistoryLength; ++i)
        history[i].buttonBits = 0;
}
