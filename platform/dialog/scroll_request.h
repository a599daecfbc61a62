#pragma once
// What a click or drag on a horizontal scroll bar asks for, numbered as the
// dialog procedures of the tool expect their scroll codes.
#include <cstdint>

namespace platform {

enum class ScrollRequest : int32_t {
    LineLeft = 0,       // the left arrow
    LineRight = 1,      // the right arrow
    PageLeft = 2,       // the trough left of the thumb
    PageRight = 3,      // the trough right of the thumb
    ThumbPosition = 4,  // the thumb let go at a position
    ThumbTrack = 5,     // the thumb being dragged to a position
    Top = 6,
    Bottom = 7,
    EndScroll = 8,
};

}  // namespace platform
