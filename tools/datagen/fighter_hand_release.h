#pragma once
// When a fighter's disc leaves the hand: the first value of a throwing
// state's frame counter that is drawn with the disc already flying, so the
// cells drawn from then on show an empty hand and the disc is never on the
// screen twice.
#include "world/fighter_kind.h"

// Returns false for a state that keeps the disc in hand or has none to throw
// (its poses say which); else `counter` is the first counter drawn with the
// disc gone, 0 for a state whose disc is never in the hand (a return, the
// watch over a flying disc, a charge under it).
bool discGoneFromCounter(FighterKind kind, int state, int& counter);
