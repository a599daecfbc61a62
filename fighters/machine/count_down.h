#pragma once
// The states whose count runs down to their end: the standing catch slides
// (Action::HeavySlide, Action::CatchSlide), the deflect's recoil
// (Action::DeflectRecoil) and fighter C's aura push-backs
// (ActionC::AuraPushBack, ActionC::AirAuraPushBack). Each is entered with the frames of push that the knock-back the disc
// brings is worth, counts them down and ends when they have run out.
#include <cstdint>

#include "fighters/machine/fighter_copy.h"

// The share of the knock-back sum a deflect's recoil and the aura's push-back
// last, in frames; a catch slide's share is the fighter's hold-length factor.
constexpr float kRecoilFactor = 0.3f;
constexpr float kAuraPushBackFactor = 0.2f;

// The largest knock-back sum a disc ever brings to a catch or a deflect.
// The hardest a throw gives is fighter J's launch (35 across, 30 up: a sum
// below 80); only the returns and the reverse throws grow a knock-back, and
// they speed the disc up faster than they grow it, so that a disc whose
// knock-back sum nears 1700 already crosses the whole court in one frame and
// meets no one.
constexpr int32_t kLargestKnockSum = 2000;

// The largest count the fighter ever enters a count-down state with, worked
// from the state's entry row; 0 for a state that does not count down.
int32_t largestCountDownEntry(const FighterCopy& c, ActionState state);

// Whether the count of the fighter's count-down state has run out: at 0 or
// below, or above the largest count the state is entered with. Such a count
// was written from outside: the referee and the match flow write 10000 into
// both sides' counts to end the poses, whatever state a side is in, and
// counting that down would hold the fighter for 10000 frames and push it by
// up to 10000 steps a frame; the state ends as if its push were spent.
bool countDownRunOut(const FighterCopy& c);
