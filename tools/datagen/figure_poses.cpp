/*
 * Maps a fighter's action state and a cell's place in its run to a pose. familyOf picks a pose
 * family from the shared state table, then from the fighter's special table, then by state number.
 * families() supplies that family's key poses, and figurePoseFor blends the two keys around the
 * cell's position. Cycling families wrap from the last key back to the first; the others spread
 * the run from first to last. A HandPlacement can pin a throw's cell to the keys before or after
 * the release, and withHand then forces the disc shown or hidden.
 */
#include "tools/datagen/figure_poses.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/action_state.h"
#include "world/fighter_kind.h"

namespace {

// Every enumerator has exactly one row in families(), so the find_if in figurePoseFor always finds
// its family.
enum class PoseFamily : unsigned char {
    Stand, Walk, Jump, Fall, Landing, Dash, DashEndOn, Crash, Lob, Throw, Curve, Slide, Skid, Hold, AirHold,
    Deflect, Recoil,
    KnockedDown, Lying, ReverseThrow, Refused, SetWin, Lose, MatchWin,
    // Specials and supers: each glows in the fighter's special colour.
    PowerStance, PowerHold, PowerThrow, PushedBack, AirPower, Dive, Charge, SuperThrow, Smash, Hover, Slam,
};

// One family's keys and how a run plays them; each family has at least one key, which
// figurePoseFor counts on when it indexes keys[0].
struct FamilyKeys {
    PoseFamily family;
    bool cycles;  // the run goes once round the keys, last back to first; otherwise from first to last
    // Copied into figurePoseFor's `glow` output on every call, so special and super families light
    // up whatever the cell's frame.
    bool glows;
    // Two consecutive keys are blended by blendPoses; a key whose disc is InHand marks the
    // wind-up, and the keys after the last such one are the follow-through.
    std::vector<FigurePose> keys;
};

using L = LimbAngles;
// A short name for the held disc, so the key rows below fit on one line.
constexpr HeldDisc kDisc = HeldDisc::InHand;

// Key poses: lean, near arm, far arm, near leg, far leg, tilt, lift, head tilt, disc.
const std::vector<FamilyKeys>& families() {
    // A function-local static, built on the first call and then shared; callers hold iterators and
    // references into it, which stay valid because the table is never changed.
    static const std::vector<FamilyKeys> table = {
        {PoseFamily::Stand, true, false,
         {{4, L{12, 25}, L{-12, 25}, L{8, -6}, L{-8, -6}},
          {6, L{16, 30}, L{-8, 30}, L{8, -10}, L{-8, -10}}}},
        {PoseFamily::Walk, true, false,
         {{8, L{-28, 20}, L{28, 25}, L{28, -8}, L{-26, -25}},
          {8, L{0, 20}, L{0, 20}, L{4, -45}, L{-4, -6}},
          {8, L{28, 25}, L{-28, 20}, L{-26, -25}, L{28, -8}},
          {8, L{0, 20}, L{0, 20}, L{-4, -6}, L{4, -45}}}},
        {PoseFamily::Jump, false, false,
         {{15, L{-40, 20}, L{-30, 20}, L{50, -90}, L{40, -85}},
          {5, L{150, 15}, L{130, 15}, L{70, -110}, L{50, -100}, 0, 0.10},
          {5, L{110, 10}, L{100, 10}, L{40, -70}, L{20, -60}, 0, 0.12},
          {5, L{80, 10}, L{70, 10}, L{15, -25}, L{-10, -35}, 0, 0.06}}},
        {PoseFamily::Fall, false, false,
         {{-5, L{120, 10}, L{150, 10}, L{20, -30}, L{-10, -40}, 0, 0.08},
          {0, L{90, 10}, L{110, 10}, L{10, -20}, L{-5, -30}, 0, 0.04}}},
        {PoseFamily::Landing, false, false,
         {{20, L{40, 30}, L{20, 30}, L{70, -120}, L{40, -110}},
          {10, L{25, 25}, L{5, 25}, L{30, -55}, L{10, -50}}}},
        // A sprint: each stride, then the passing step with the knee driven up.
        {PoseFamily::Dash, true, false,
         {{28, L{-55, 70}, L{60, 70}, L{55, -35}, L{-45, -60}},
          {26, L{-10, 85}, L{15, 85}, L{-5, -25}, L{70, -115}, 0, 0.04},
          {30, L{60, 70}, L{-55, 70}, L{-40, -70}, L{55, -30}},
          {26, L{15, 85}, L{-10, 85}, L{70, -115}, L{-5, -25}, 0, 0.04}}},
        // Running up or down the court, seen nearly end-on: the strides are
        // short on the screen and the arms pump at the sides.
        {PoseFamily::DashEndOn, true, false,
         {{12, L{-20, 95}, L{25, 95}, L{20, -45}, L{-8, -10}},
          {10, L{0, 100}, L{5, 100}, L{4, -15}, L{10, -60}, 0, 0.03},
          {12, L{25, 95}, L{-20, 95}, L{-8, -10}, L{20, -45}},
          {10, L{5, 100}, L{0, 100}, L{10, -60}, L{4, -15}, 0, 0.03}}},
        {PoseFamily::Crash, false, false,
         {{-22, L{130, 20}, L{160, 10}, L{35, -10}, L{-5, -20}},
          {-10, L{70, 30}, L{100, 30}, L{25, -30}, L{-15, -20}}}},
        {PoseFamily::Lob, false, false,
         {{0, L{-50, 10, }, L{20, 20}, L{20, -10}, L{-20, -20}, 0, 0, 0, kDisc},
          {10, L{30, 5}, L{-10, 20}, L{25, -15}, L{-25, -20}, 0, 0, 0, kDisc},
          {15, L{120, 0}, L{-30, 20}, L{25, -10}, L{-30, -25}},
          {8, L{75, 15}, L{-20, 20}, L{20, -10}, L{-22, -20}}}},
        {PoseFamily::Throw, false, false,
         {{-8, L{-70, -60}, L{60, 20}, L{25, -5}, L{-25, -15}, 0, 0, 0, kDisc},
          {-14, L{-110, -40}, L{80, 10}, L{30, -5}, L{-25, -20}, 0, 0, 0, kDisc},
          {22, L{95, 0}, L{-40, 30}, L{30, -20}, L{-35, -30}},
          {28, L{55, 25}, L{-50, 30}, L{30, -25}, L{-40, -45}}}},
        {PoseFamily::Curve, false, false,
         {{-5, L{-95, 0}, L{50, 30}, L{30, -10}, L{-25, -15}, 0, 0, 0, kDisc},
          {15, L{-10, 80}, L{-20, 30}, L{30, -20}, L{-30, -25}, 0, 0, 0, kDisc},
          {25, L{100, 10}, L{-40, 30}, L{30, -25}, L{-40, -40}},
          {14, L{60, 25}, L{-30, 30}, L{25, -15}, L{-30, -30}}}},
        {PoseFamily::Slide, false, false,
         {{-18, L{65, 45}, L{55, 50}, L{35, -10}, L{-30, -35}, 0, 0, 0, kDisc},
          {-10, L{60, 50}, L{50, 55}, L{30, -20}, L{-25, -30}, 0, 0, 0, kDisc}}},
        // Carried on by a dash catch: down low on the court, the lead leg
        // stretched out, the body thrown back over the folded one.
        {PoseFamily::Skid, false, false,
         {{-55, L{75, 45}, L{45, 55}, L{82, 0}, L{30, -115}, 0, 0, -10, kDisc},
          {-45, L{70, 50}, L{40, 60}, L{78, -5}, L{35, -120}, 0, 0, -5, kDisc}}},
        {PoseFamily::Hold, false, false,
         {{5, L{45, 75}, L{35, 80}, L{10, -8}, L{-10, -8}, 0, 0, 0, kDisc},
          {2, L{50, 70}, L{40, 75}, L{12, -12}, L{-10, -12}, 0, 0, 0, kDisc}}},
        {PoseFamily::AirHold, false, false,
         {{0, L{60, 60}, L{50, 65}, L{40, -70}, L{10, -60}, 0, 0.08, 0, kDisc}}},
        {PoseFamily::Deflect, false, false,
         {{-8, L{140, 20}, L{125, 30}, L{20, -10}, L{-20, -20}},
          {-15, L{160, 10}, L{150, 10}, L{25, -10}, L{-25, -25}}}},
        {PoseFamily::Recoil, false, false,
         {{-25, L{100, 20}, L{120, 20}, L{30, -15}, L{-20, -30}}}},
        {PoseFamily::KnockedDown, false, false,
         {{-10, L{120, 10}, L{150, 10}, L{50, -20}, L{30, -40}, -35, 0.10},
          {-10, L{130, 10}, L{160, 10}, L{60, -10}, L{40, -25}, -65, 0.12},
          {-5, L{140, 0}, L{170, 0}, L{70, -10}, L{50, -20}, -85, 0.02}}},
        {PoseFamily::Lying, false, false,
         {{0, L{170, 0}, L{150, 10}, L{15, -10}, L{-5, -35}, -90},
          {0, L{160, 20}, L{170, 0}, L{20, -40}, L{-5, -10}, -88},
          {-20, L{30, 40}, L{-30, 30}, L{80, -140}, L{60, -120}, -30}}},
        {PoseFamily::ReverseThrow, false, false,
         {{-20, L{-60, -40}, L{40, 30}, L{15, -10}, L{-25, -20}, 0, 0, 0, kDisc},
          {-30, L{-150, 0}, L{70, 30}, L{10, -15}, L{-30, -25}}}},
        {PoseFamily::Refused, false, false,
         {{-5, L{30, 100}, L{-30, 100}, L{6, -5}, L{-6, -5}, 0, 0, -15}}},
        {PoseFamily::SetWin, true, false,
         {{0, L{175, 10}, L{15, 40}, L{10, -6}, L{-10, -6}},
          {-4, L{160, 40}, L{20, 45}, L{10, -6}, L{-10, -6}}}},
        {PoseFamily::Lose, false, false,
         {{25, L{5, 10}, L{-5, 10}, L{15, -30}, L{-10, -25}, 0, 0, 25},
          {40, L{45, 0}, L{35, 0}, L{60, -120}, L{40, -120}, 0, 0, 30}}},
        {PoseFamily::MatchWin, true, false,
         {{-4, L{165, 10}, L{-160, -10}, L{10, -6}, L{-10, -6}},
          {-6, L{175, 0}, L{-175, 0}, L{25, -40}, L{-5, -35}, 0, 0.06}}},

        {PoseFamily::PowerStance, false, true,
         {{0, L{95, 0}, L{-85, 0}, L{35, -20}, L{-35, -20}},
          {-5, L{110, -10}, L{-100, 10}, L{38, -25}, L{-38, -25}}}},
        {PoseFamily::PowerHold, false, true,
         {{-5, L{170, -10}, L{160, 10}, L{25, -15}, L{-25, -15}, 0, 0, 0, kDisc}}},
        {PoseFamily::PowerThrow, false, true,
         {{-20, L{-120, -30}, L{90, 0}, L{40, -10}, L{-30, -20}, 0, 0, 0, kDisc},
          {30, L{95, 0}, L{-60, 20}, L{45, -30}, L{-40, -50}},
          {35, L{70, 20}, L{-70, 20}, L{45, -35}, L{-45, -60}}}},
        {PoseFamily::PushedBack, false, true,
         {{-25, L{90, 10}, L{80, 15}, L{40, -15}, L{-25, -35}, 0, 0, 0, kDisc}}},
        {PoseFamily::AirPower, false, true,
         {{0, L{110, 0}, L{-110, 0}, L{50, -90}, L{20, -70}, 0, 0.10},
          {10, L{-90, -20}, L{80, 20}, L{40, -80}, L{10, -60}, 20, 0.12, 0, kDisc},
          {20, L{100, 0}, L{-60, 20}, L{30, -60}, L{-10, -40}, 10, 0.10}}},
        {PoseFamily::Dive, false, true,
         {{20, L{175, 0}, L{170, 0}, L{-10, -20}, L{-25, -30}, 45, 0.08},
          {25, L{180, 0}, L{175, 0}, L{-15, -10}, L{-30, -15}, 70, 0.04}}},
        {PoseFamily::Charge, true, true,
         {{20, L{-50, 100}, L{-40, 100}, L{55, -80}, L{-30, -40}, 0, 0, 0, kDisc},
          {22, L{-55, 95}, L{-45, 95}, L{58, -85}, L{-32, -45}, 0, 0, 0, kDisc}}},
        {PoseFamily::SuperThrow, false, true,
         {{-25, L{-135, -20}, L{100, 0}, L{45, -10}, L{-35, -25}, 0, 0, 0, kDisc},
          {35, L{100, 0}, L{-70, 10}, L{50, -30}, L{-45, -60}},
          {40, L{80, 10}, L{-80, 10}, L{55, -40}, L{-50, -70}}}},
        {PoseFamily::Smash, false, true,
         {{-15, L{200, -20}, L{150, 10}, L{25, -10}, L{-25, -15}},
          {30, L{60, 0}, L{-30, 30}, L{35, -25}, L{-35, -45}}}},
        {PoseFamily::Hover, true, true,
         {{0, L{100, 10}, L{-100, -10}, L{20, -60}, L{-10, -50}, 0, 0.12},
          {0, L{110, 10}, L{-110, -10}, L{25, -65}, L{-5, -55}, 0, 0.14}}},
        {PoseFamily::Slam, false, true,
         {{40, L{120, 0}, L{100, 0}, L{70, -120}, L{30, -100}},
          {45, L{20, 0}, L{10, 0}, L{80, -130}, L{40, -120}}}},
    };
    return table;
}

// An inclusive range of states that share one family; the bounds compare as numbers, so every
// state numbered from `first` to `last` matches, and a single state has `first == last`.
struct StateRange {
    ActionState first, last;
    PoseFamily family;
};

// The states every fighter shares.
constexpr StateRange kCommonStates[] = {
    {Action::Stand, Action::Stand, PoseFamily::Stand},
    {Action::WalkLeft, Action::WalkDownRight, PoseFamily::Walk},
    {Action::Fall, Action::Fall, PoseFamily::Fall},
    {Action::Landing, Action::Landing, PoseFamily::Landing},
    {Action::JumpStraight, Action::JumpDownRight, PoseFamily::Jump},
    {Action::FallAfterDownJump, Action::FallAfterDownJump, PoseFamily::Fall},
    {Action::DashLeft, Action::DashRight, PoseFamily::Dash},
    {Action::DashUp, Action::DashDown, PoseFamily::DashEndOn},
    {Action::DashUpLeft, Action::DashDownRight, PoseFamily::Dash},
    {Action::CrashGoalLine, Action::CrashBottomWall, PoseFamily::Crash},
    {Action::Lob, Action::Lob, PoseFamily::Lob},
    {Action::Throw, Action::Throw, PoseFamily::Throw},
    {Action::HighLob, Action::HighLob, PoseFamily::Lob},
    {Action::CurveUp, Action::CurveDown, PoseFamily::Curve},
    {Action::JumpThrow, Action::JumpThrow, PoseFamily::Throw},
    {Action::JumpLob, Action::JumpLob, PoseFamily::Lob},
    {Action::HeavyDashSlide, Action::HeavyDashSlide, PoseFamily::Skid},
    {Action::HeavySlide, Action::HeavySlide, PoseFamily::Slide},
    {Action::Deflect, Action::Deflect, PoseFamily::Deflect},
    {Action::ReadyToThrow, Action::ReadyToThrow, PoseFamily::Hold},
    {Action::CatchSlide, Action::CatchSlide, PoseFamily::Slide},
    {Action::DeflectRecoil, Action::DeflectRecoil, PoseFamily::Recoil},
    {Action::AirHold, Action::AirHold, PoseFamily::AirHold},
    {Action::DashSlideRight, Action::DashSlideDown, PoseFamily::Skid},
    {Action::DashCharge, Action::DashCharge, PoseFamily::Dash},
    {Action::KnockedDown, Action::KnockedDown, PoseFamily::KnockedDown},
    {Action::Lying, Action::Lying, PoseFamily::Lying},
    {Action::ReverseThrow, Action::AirReverseThrow, PoseFamily::ReverseThrow},
    {Action::RefusedSpecial, Action::RefusedAirSpecial, PoseFamily::Refused},
    {Action::SetWinnerPose, Action::SetWinnerPose, PoseFamily::SetWin},
    {Action::LoserPose, Action::LoserPose, PoseFamily::Lose},
    {Action::MatchWinnerPose, Action::MatchWinnerPose, PoseFamily::MatchWin},
};

// Each fighter's specials (states 100..152 mean something else per fighter).
constexpr StateRange kSpecialsJ[] = {
    {100, 100, PoseFamily::Smash},      {101, 101, PoseFamily::PowerThrow}, {110, 110, PoseFamily::AirPower},
    {111, 111, PoseFamily::Hover},      {130, 130, PoseFamily::PowerThrow}, {140, 140, PoseFamily::PowerStance},
    {141, 141, PoseFamily::Charge},     {142, 142, PoseFamily::Smash},      {143, 143, PoseFamily::PowerHold},
    {150, 150, PoseFamily::AirPower},   {151, 152, PoseFamily::Dive},
};
// The right-hand side of familyOf's choice: any fighter kind other than J or D looks its specials
// up here.
constexpr StateRange kSpecialsC[] = {
    {100, 100, PoseFamily::PowerStance}, {101, 101, PoseFamily::PowerHold},  {102, 104, PoseFamily::PowerThrow},
    {105, 107, PoseFamily::PushedBack},  {110, 110, PoseFamily::AirPower},   {111, 111, PoseFamily::PowerHold},
    {112, 112, PoseFamily::Dive},        {115, 115, PoseFamily::PushedBack}, {120, 120, PoseFamily::AirPower},
    {130, 130, PoseFamily::PowerThrow},  {140, 140, PoseFamily::SuperThrow}, {141, 141, PoseFamily::PowerStance},
    {142, 146, PoseFamily::SuperThrow},  {147, 147, PoseFamily::Charge},     {148, 148, PoseFamily::PowerStance},
    {150, 150, PoseFamily::AirPower},    {151, 151, PoseFamily::Hover},      {152, 152, PoseFamily::Dive},
};
constexpr StateRange kSpecialsD[] = {
    {100, 100, PoseFamily::PowerThrow}, {101, 101, PoseFamily::AirPower}, {110, 110, PoseFamily::Smash},
    {111, 111, PoseFamily::PowerStance}, {120, 120, PoseFamily::Dive},    {121, 122, PoseFamily::Slam},
    {140, 140, PoseFamily::PowerStance}, {141, 141, PoseFamily::Charge},  {142, 142, PoseFamily::SuperThrow},
    {150, 152, PoseFamily::Hover},
};

// N is deduced from the array, so each table is scanned whole without a separate count.
template <size_t N>
bool findFamily(const StateRange (&rows)[N], int state, PoseFamily& family) {
    // Rows are tried in order and the first range that holds `state` wins; `family` is left
    // untouched when none does.
    for (const StateRange& row : rows)
        if (state >= row.first && state <= row.last) {
            family = row.family;
            return true;
        }
    return false;
}

// The shared table is tried before the fighter's own, so a common state keeps its family for every
// fighter. Example: state 151 for C finds {151, 151, Hover}, while for D it falls in {150, 152,
// Hover} and for J in {151, 152, Dive}.
PoseFamily familyOf(FighterKind kind, int state) {
    PoseFamily family = PoseFamily::Stand;
    if (findFamily(kCommonStates, state, family)) return family;
    // Only one special table is searched, chosen by kind.
    const bool known = kind == Fighter::J ? findFamily(kSpecialsJ, state, family)
                       : kind == Fighter::D ? findFamily(kSpecialsD, state, family)
                                   : findFamily(kSpecialsC, state, family);
    // Any state found in neither table, ordinary or special, reaches the fallback below. Example:
    // 125 is below 150 and outside 110..119, so it gets PowerStance; 155 gets AirPower.
    if (known) return family;
    // A special state no row names: a ground or an air stance by its number.
    return state >= 150 || (state >= 110 && state < 120) ? PoseFamily::AirPower : PoseFamily::PowerStance;
}

// The last key that shows the disc in hand, or -1.
int lastHeldKey(const std::vector<FigurePose>& keys) {
    // Scanning every key and keeping the latest match gives the last held key even if a later key
    // drops the disc and none picks it up again; -1 means the family never shows a disc.
    int last = -1;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].disc == HeldDisc::InHand) last = static_cast<int>(i);
    return last;
}

// ByPose leaves the blended disc alone; HoldsDisc adds the disc only to a family with a held key,
// so a rule meant for a throw never puts a disc into a walk or a jump.
FigurePose withHand(FigurePose pose, HandRule hand, bool familyHolds) {
    if (hand == HandRule::Empty) pose.disc = HeldDisc::None;
    if (hand == HandRule::HoldsDisc && familyHolds) pose.disc = HeldDisc::InHand;
    return pose;
}

}  // namespace

// Frames beyond either end of the run are clamped to the first or last key for one-way families.
// `frames` of 0 or 1 never divides by zero.
FigurePose figurePoseFor(FighterKind kind, int state, int frame, int frames, bool& glow, HandPlacement hand) {
    const PoseFamily family = familyOf(kind, state);
    const auto& table = families();
    // Always found, since every family has a row, so `row` is dereferenced without a check.
    const auto row = std::find_if(table.begin(), table.end(), [&](const FamilyKeys& k) { return k.family == family; });
    glow = row->glows;
    const std::vector<FigurePose>& keys = row->keys;
    const int count = static_cast<int>(keys.size());
    // Whether the family holds the disc at all, and which key is its release side, both come from
    // this one index.
    const int lastHeld = lastHeldKey(keys);
    // A single key needs no blending and ignores the frame; only the hand rule still applies.
    if (count == 1) return withHand(keys[0], hand.rule, lastHeld >= 0);
    // Cycling keeps going from the last key back to the first. A hand placement's `along` is not
    // used here.
    if (row->cycles) {
        // Each cell of the run a step further round, so no two look alike.
        const double t = static_cast<double>(std::max(frame, 0)) * count / std::max(frames, 1);
        // Example: Walk has 4 keys; with frames 8 and frame 7, t is 3.5, so i is 3 and the cell
        // blends key 3 into key 0 halfway. frame 8 would make t 4 and wrap to key 0.
        const int i = static_cast<int>(t) % count;
        return withHand(
            blendPoses(keys[static_cast<size_t>(i)], keys[static_cast<size_t>((i + 1) % count)], t - std::floor(t)),
            hand.rule, lastHeld >= 0);
    }
    // The run's frames spread over the keys, first to last; a throw's cell
    // over the keys on its side of the release, the wind-up ending on the
    // last key with the disc and the follow-through starting on the next.
    double t = frames <= 1 ? 0.0 : static_cast<double>(frame) / (frames - 1) * (count - 1);
    // A split needs a held key, at least one key after it, and a placement that gives a position;
    // families that hold the disc on every key, such as Slide, never split.
    const bool splits = lastHeld >= 0 && lastHeld < count - 1 && hand.along >= 0.0;
    // The wind-up runs from key 0 to the last held key. Example: Throw has 4 keys with key 1 the
    // last held one; along 0.5 gives t 0.5, halfway from key 0 to key 1, and along 1 lands exactly
    // on key 1.
    if (splits && hand.rule == HandRule::HoldsDisc) t = std::min(hand.along, 1.0) * lastHeld;
    // The follow-through starts on the key after the release and ends on the last key. Example:
    // Throw with along 0.5 gives t = 2 + 0.5 × 1 = 2.5; along 1 gives t 3, which the clamp below
    // turns into key 3 itself.
    if (splits && hand.rule == HandRule::Empty) t = lastHeld + 1 + std::min(hand.along, 1.0) * (count - 2 - lastHeld);
    // i stops at count - 2 so that keys[i + 1] exists. With count 4 and t 3, i is 2 and the blend
    // fraction clamps to 1, giving the last key. A negative t gives i 0 and fraction 0, giving the
    // first key.
    const int i = std::clamp(static_cast<int>(t), 0, count - 2);
    // The fraction is clamped too, so a t past either end holds the end key rather than running
    // past it.
    const FigurePose pose =
        blendPoses(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(i) + 1], std::clamp(t - i, 0.0, 1.0));
    return withHand(pose, hand.rule, lastHeld >= 0);
}
