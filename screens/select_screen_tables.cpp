#include "screens/select_screen_tables.h"

#include "world/player_record.h"

namespace {

// A kind's row is kind - Fighter::J: J, C, D, T, H, B, W, A, B2.
constexpr SelectIconPosition kIconPositions[] = {
    {48, 444.5f},  {116, 428.5f}, {184, 420.5f}, {524, 428.5f}, {591, 444.5f},
    {456, 420.5f}, {252, 416.5f}, {388, 416.5f}, {320, 414.5f},
};

// Columns: half width, height, source left, top, bottom, left name x, right
// name x. Each source is one texel larger than its quad both ways; the left
// names start at x 3 and the right ones end at 637 (638 for H).
constexpr FighterNameRow kNameRows[] = {
    {102, 93, 1827, 0, 94, 105, 535},           // J
    {107, 86, 1817, 94, 181, 110, 530},         // C
    {91, 112, 1849, 181, 294, 94, 546},         // D
    {106, 103, 1819, 294, 398, 109, 531},       // T
    {115.5f, 52, 1800, 398, 451, 118.5f, 522.5f},  // H
    {88, 218, 1855, 451, 670, 91, 549},         // B
    {102.5f, 97, 1826, 670, 768, 105.5f, 534.5f},  // W
    {91, 85, 1849, 768, 854, 94, 546},          // A
    {131.5f, 118, 1768, 854, 973, 134.5f, 505.5f}, // B2
};

// Names and badge tags, a kind's at kind - Fighter::J: J, C, D, T, H, B, W, A, B2.
constexpr const char* kShownNames[] = {"JUNO", "CYRA", "DORAN", "TOMAS", "HALLE", "BRANT", "WREN", "ASHA", "VOLK"};
constexpr const char* kBadgeTags[] = {"STAR ROOKIE", "SKY DANCER", "IRON WALL", "TACTICIAN", "HURRICANE",
                                      "BULLDOZER",   "WIND RIDER", "ACE",       "CHAMPION"};

// Columns: reach left of the centre, reach right, top, bottom, source cell.
// Indexed by side, then kind - Fighter::J (J, C, D).
constexpr PortraitRow kPortraitRows[kSideCount][3] = {
    {
        {183, 183, 20, 480, {0, 0, 367, 461}},
        {155, 155, 90, 486, {734, 0, 1045, 397}},
        {241, 242, -30, 497, {0, 461, 484, 989}},
    },
    {
        {183, 183, 20, 480, {367, 0, 734, 461}},
        {155, 155, 90, 486, {1045, 0, 1356, 397}},
        {242, 241, -30, 497, {484, 461, 968, 989}},
    },
};

// Portrait centres by screen and side, for J, C, D.
constexpr float kPortraitX[2][kSideCount][3] = {
    {{130, 160, 100}, {510, 480, 530}},  // select screens
    {{150, 180, 120}, {490, 460, 510}},  // VS screens
};

bool validSide(int32_t side) { return side == kLeftSide || side == kRightSide; }

}  // namespace

const SelectIconPosition* selectIconPosition(int32_t kind) {
    return tableRow(kIconPositions, kind - Fighter::J);
}

const FighterNameRow* fighterNameRow(int32_t kind) {
    return tableRow(kNameRows, kind - Fighter::J);
}

const char* fighterShownName(int32_t kind) {
    const char* const* name = tableRow(kShownNames, kind - Fighter::J);
    return name ? *name : nullptr;
}

const char* fighterBadgeTag(int32_t kind) {
    const char* const* tag = tableRow(kBadgeTags, kind - Fighter::J);
    return tag ? *tag : nullptr;
}

const PortraitRow* portraitRow(int32_t kind, int32_t side) {
    if (!validSide(side)) return nullptr;
    return tableRow(kPortraitRows[side], kind - Fighter::J);
}

bool portraitX(PortraitScreen screen, int32_t side, int32_t kind, float& x) {
    if (!validSide(side)) return false;
    const float* found = tableRow(kPortraitX[static_cast<int>(screen)][side], kind - Fighter::J);
    if (!found) return false;
    x = *found;
    return true;
}
