// The staff roll's timeline and its per-frame motion.
#include "screens/staff_roll.h"

#include <algorithm>
#include <iterator>

namespace {

using S = StaffRoll;

// Every item enters on the screen's centre line; most at its bottom edge.
constexpr float kCentreX = 320.0f;
constexpr float kBottomEdgeY = 480.0f;
constexpr float kMiddleY = 240.0f;
constexpr float kBelowScreenY = 560.0f;  // the closing picture rises from out of sight

// frame count, kind, entry y
struct TimelineEntry {
    int32_t frame;
    StaffRollKind kind;
    float y = kBottomEdgeY;
};

// Some credit cells come more than once (36, 37 and 54) and one (39) never.
constexpr TimelineEntry kTimeline[] = {
    {2, S::TitleCard, kMiddleY}, {800, 0}, {1000, 1}, {1050, 35}, {1150, 2}, {1200, 36}, {1300, 3}, {1350, 37},
    {1450, 4}, {1500, 38}, {1600, 5}, {1650, 36}, {1750, 6}, {1800, 37}, {1900, 7}, {1950, 40}, {2050, 8},
    {2100, 41}, {2200, 9}, {2250, 42}, {2350, 10}, {2400, 43}, {2600, 11}, {2750, 44}, {2820, 12}, {2870, 13},
    {2920, 14}, {3020, 45}, {3090, 15}, {3190, 46}, {3260, 16}, {3360, 47}, {3430, 17}, {3530, 48}, {3600, 18},
    {3700, 49}, {3770, 19}, {3870, 50}, {3940, 20}, {4040, 51}, {4110, 21}, {4210, 52}, {4280, 22}, {4500, 23},
    {4600, 37}, {4650, 53}, {4850, 24}, {4950, 54}, {5150, 25}, {5250, 54}, {5450, 26}, {5550, 54}, {5750, 27},
    {5850, 54}, {6050, 28}, {6150, 54}, {6350, 29}, {6450, 54}, {6650, 30}, {6750, 54}, {6950, 31}, {7050, 54},
    {7250, 32}, {7350, 54}, {7680, S::RestingLine}, {7681, S::ClosingPicture, kBelowScreenY},
    {8700, S::EndCard, kMiddleY},
};
static_assert(std::size(kTimeline) == 67);

// Half a pixel up each frame: a line entering at the bottom edge needs 960
// frames to reach the top.
constexpr float kScrollStep = 0.5f;
// The title card stands until this age, then scrolls away.
constexpr int32_t kTitleCardScrollsFromAge = 690;
// The resting line and the closing picture rise up to this age, rest until
// kRestLastAge and are gone on the update after it.
constexpr int32_t kRiseLastAge = 600;
constexpr int32_t kRestLastAge = 1000;

// A credit line's step: once its centre has passed the top edge it leaves;
// until then it moves up. Returns false when the item leaves.
bool scrollCreditLine(StaffRollItem& item) {
    if (item.y < 0.0f) return false;
    item.y -= kScrollStep;
    return true;
}

// One update of one item; false when it leaves the list.
bool advance(StaffRollItem& item) {
    ++item.age;
    switch (item.kind) {
        case S::TitleCard:
            return item.age < kTitleCardScrollsFromAge || scrollCreditLine(item);
        case S::RestingLine:
        case S::ClosingPicture:
            if (item.age <= kRiseLastAge) return scrollCreditLine(item);
            return item.age <= kRestLastAge;
        case S::EndCard:
            return true;
        default:
            return scrollCreditLine(item);
    }
}

}  // namespace

void addStaffRollItem(std::vector<StaffRollItem>& items, StaffRollKind kind, float x, float y) {
    items.push_back(StaffRollItem{.kind = kind, .x = x, .y = y, .reserved = 0, .age = 0});
}

void spawnStaffRollItems(std::vector<StaffRollItem>& items, int32_t frame) {
    const auto entry = std::find_if(std::begin(kTimeline), std::end(kTimeline),
                                    [frame](const TimelineEntry& e) { return e.frame == frame; });
    if (entry != std::end(kTimeline)) addStaffRollItem(items, entry->kind, kCentreX, entry->y);
}

void updateStaffRoll(std::vector<StaffRollItem>& items) {
    // Kept items are packed down in place, so an item behind a removed one
    // is still handled in this pass and the order holds.
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        StaffRollItem item = items[i];
        if (advance(item)) items[kept++] = item;
    }
    items.resize(kept);
}
