#pragma once
// The one name of a fighter kind, for the match and for the drawing code.
#include <cstdint>

using FighterKind = int32_t;
struct Fighter {
    enum : FighterKind { None = 0, J = 1, C = 2, D = 3, T = 4, H = 5, B = 6, W = 7, A = 8, B2 = 9 };
};
// The kinds Fighter::J to Fighter::B2; a table with a row per kind finds a
// kind's row at kind - Fighter::J.
constexpr int kFighterKindCount = Fighter::B2 - Fighter::J + 1;
// Whether a kind names a fighter (not None, nor a number outside the roster).
constexpr bool isFighterKind(FighterKind kind) { return kind >= Fighter::J && kind <= Fighter::B2; }
