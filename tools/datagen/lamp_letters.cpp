/*
 * Sets words in scoreboard lamp letters by lookup in a fixed table of 5-by-7 patterns. lampWords
 * walks each character's grid, asks lampLit whether each lamp is lit, and fills one square per lit
 * lamp at whole-texel coordinates. lampColumnsOf gives the width the same layout takes, in lamp
 * columns. Both count one blank column between letters, so they agree. Only upper-case letters,
 * digits, '!', '?' and the tick have patterns; any other character, lower case included, stays
 * dark but still takes a full letter's width.
 */
#include "tools/datagen/lamp_letters.h"

namespace screen_art {
namespace {

// Each row string holds kLampColumns characters, and only '#' is lit.
struct LampGlyph {
    char c;
    const char* rows[kLampRows];
};

// Each character's lamps, top row first.
constexpr LampGlyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "#  # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {kLampTick, {"     ", "     ", "    #", "   ##", "# ## ", "###  ", " #   "}},
};

// A linear search of the table. It is done once per lamp, 35 times per character, and returns null
// for any character without a pattern.
const LampGlyph* glyphOf(char c) {
    for (const LampGlyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Whether the lamp at (column, row) of a character's grid is lit; unknown
// characters (and the space) light nothing.
bool lampLit(char c, int column, int row) {
    const LampGlyph* g = glyphOf(c);
    // The null and range checks come before indexing, so unknown characters or coordinates outside
    // the grid return false rather than reading past a row string.
    if (!g || column < 0 || column >= kLampColumns || row < 0 || row >= kLampRows) return false;
    return g->rows[row][column] == '#';
}

}  // namespace

int lampColumnsOf(std::string_view words) {
    // "GO" takes 2 × 6 − 1 = 11 columns: two letters of 5 with one gap and no trailing gap. Empty
    // words give 0 rather than −1.
    return words.empty() ? 0 : static_cast<int>(words.size()) * (kLampColumns + 1) - 1;
}

void lampWords(DrawKit& kit, std::string_view words, int x, int y, const LampGrid& grid, Rgb lit) {
    // With the default pitch of 3 a letter advances 18 texels. Lamp (column, row) of character i
    // lands at x + 18i + 3·column, y + 3·row, all whole numbers.
    const int advance = (kLampColumns + 1) * grid.pitch;
    for (size_t i = 0; i < words.size(); ++i)
        for (int row = 0; row < kLampRows; ++row)
            for (int column = 0; column < kLampColumns; ++column)
                if (lampLit(words[i], column, row))
                    kit.fillRect(x + static_cast<int>(i) * advance + column * grid.pitch, y + row * grid.pitch,
                                 grid.lamp, grid.lamp, lit);
}

}  // namespace screen_art
