#pragma once
// The staff roll's items as the world keeps them: credit lines and pictures
// in the order of addition. Their timeline and motion are the staff roll's
// own (screens/staff_roll.h).
#include <cstdint>

// Which picture an item shows: 0..54 the credit lines, 55 and 56 the two
// pictures. Two credit lines follow rules of their own.
using StaffRollKind = int32_t;
struct StaffRoll {
    enum : StaffRollKind {
        FirstCreditLine = 0,
        RestingLine = 33,  // rises with the closing picture and rests beside it
        EndCard = 34,      // stands in the middle for good
        LastCreditLine = 54,
        TitleCard = 55,
        ClosingPicture = 56,
    };
};

// One entry of the world's list, in the order of addition.
struct StaffRollItem {
    StaffRollKind kind = 0;
    float x = 0, y = 0;  // screen pixels of the item's centre
    int32_t reserved = 0;  // written 0, never read
    int32_t age = 0;       // updates the item has seen
};
