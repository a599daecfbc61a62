#include "world/frame_hooks.h"

const FrameHooks kFrameHooks = {
    nullptr,  // updateExtraDisc
    nullptr,  // moveExtraDisc
    nullptr,  // updateReferee
    nullptr,  // tossDiscFromReferee
    nullptr,  // updateDisc
    nullptr,  // moveDisc
};
