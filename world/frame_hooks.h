#pragma once
// Steps of the frame whose operations are still being built elsewhere: the
// disc, the extra discs and the referee. Each entry is filled with the
// operation once it exists; a null entry does nothing in its step.
#include <cstdint>

#include "world/match_world.h"

struct FrameHooks {
    void (MatchWorld::*updateExtraDisc)(int32_t slot);
    void (MatchWorld::*moveExtraDisc)(int32_t slot);
    void (MatchWorld::*updateReferee)();
    void (MatchWorld::*tossDiscFromReferee)();
    void (MatchWorld::*updateDisc)();
    void (MatchWorld::*moveDisc)();
};

extern const FrameHooks kFrameHooks;
