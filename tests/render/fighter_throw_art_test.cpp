// The fighters' shipped throw pictures: while the disc is in the hand it is
// drawn there, and once it flies the hand that threw it is empty, so the disc
// is never on the screen twice. The throws run in a headless world, and each
// frame's cell is looked up as the game draws it.
#include <map>
#include <vector>

#include "disc/disc_drawing.h"
#include "fighters/drawing/fighter_sprite_table.h"
#include "render_fixture.h"
#include "support/machine_fighter_world.h"

using namespace render_test;

namespace {

struct DrawnFrame {
    ActionState state;
    int32_t counter;
    bool discFlies;  // the disc (or one of the extra discs) is on the screen by itself
};

// A state that throws from the hand, started with the disc held, on the
// ground or in the air.
struct ThrowStart {
    ActionState state;
    bool air;
};

template <FighterKind Kind>
struct ThrowRun : MachineFighterWorld<Kind> {
    void TestBody() override {}

    bool discFlies() {
        DiscPhaseLooks looks{};
        bool shown = findDiscPhaseLooks(this->world.disc.phase, looks) && looks.disc.quad != DiscQuad::Hidden;
        for (const ExtraDisc& extra : this->world.extraDiscs) shown = shown || extra.active != 0;
        return shown;
    }

    // Every frame of the throw and the states it leads into, until the
    // fighter is back on its feet or in a plain jump.
    std::vector<DrawnFrame> run(int side, ThrowStart start) {
        this->SetUp();
        this->holdDisc(side);
        PlayerRecord& p = this->player(side);
        if (start.air) p.z = -120.0f;
        this->world.disc.z = p.z - 10.0f;
        p.powerGauge = 100.0f;
        p.caughtDiscPhase = Disc::DSmashBarrier;  // a caught special, so the reverse throws relaunch it
        p.actionState = start.state;
        p.stateFrames = 0;
        std::vector<DrawnFrame> frames{{p.actionState, p.stateFrames, discFlies()}};
        for (int i = 0; i < 300 && p.actionState > Action::FallAfterDownJump; ++i) {
            if (this->world.timers.sideFreezeFrames[side] > 0) {
                --this->world.timers.sideFreezeFrames[side];
                continue;
            }
            this->runFighter(side);
            frames.push_back({p.actionState, p.stateFrames, discFlies()});
        }
        return frames;
    }
};

const ThrowStart kCommonThrows[] = {
    {Action::Lob, false},     {Action::Throw, false},        {Action::HighLob, false},
    {Action::CurveUp, false}, {Action::CurveDown, false},    {Action::JumpThrow, true},
    {Action::JumpLob, true},  {Action::ReverseThrow, false}, {Action::AirReverseThrow, true},
};

struct FighterThrows {
    FighterKind kind;
    std::vector<ThrowStart> specials;  // those that throw the disc from the hand
};

const FighterThrows kFighters[] = {
    {Fighter::J, {{130, false}}},
    {Fighter::C,
     {{102, false}, {103, false}, {104, false}, {112, true}, {120, true}, {130, false}, {140, false}, {150, true}}},
    {Fighter::D, {{100, false}, {101, true}, {140, false}, {150, true}}},
};

std::vector<DrawnFrame> runThrow(FighterKind kind, int side, ThrowStart start) {
    if (kind == Fighter::J) return ThrowRun<Fighter::J>().run(side, start);
    if (kind == Fighter::C) return ThrowRun<Fighter::C>().run(side, start);
    return ThrowRun<Fighter::D>().run(side, start);
}

const platform::Image& packImage(const std::string& pack) {
    static std::map<std::string, platform::Image> images;
    auto found = images.find(pack);
    if (found != images.end()) return found->second;
    return images[pack] = shippedPackImage(pack);
}

// Opaque pixels of the held disc's red centre in a cell: a few pixels at the
// figure's size. The fighters' own reds (C's shoes, D's headband and their
// soft edges) lie off it.
int discPixels(FighterKind kind, int side, const SpriteStep& step) {
    const int slot = step.slot - side * kRightSlotOffset;
    int index = 0;
    while (index < kFighterSlotsPerSide && kFighterSlots[index] != slot) ++index;
    if (index == kFighterSlotsPerSide) {
        ADD_FAILURE() << "slot " << step.slot;
        return 0;
    }
    const platform::Image& image = packImage(kFighterPacks[kind - Fighter::J][side][index]);
    int count = 0;
    for (int y = step.v0; y < step.v1 && y < static_cast<int>(image.height); ++y)
        for (int x = std::max(step.u0, 0); x < step.u1 && x < static_cast<int>(image.width); ++x) {
            const uint8_t* px = pixelAt(image, x, y);
            if (px[3] > 128 && std::abs(px[0] - 200) <= 5 && std::abs(px[1] - 60) <= 5 && std::abs(px[2] - 60) <= 5)
                ++count;
        }
    return count;
}

// The cells a frame may show: the one its counter picks, or any of a row's
// random three.
std::vector<SpriteStep> cellsOf(const FighterSprites& sprites, const DrawnFrame& frame) {
    const SpriteRow* row = sprites.row(frame.state);
    if (row == nullptr) return {};
    if (row->picksAtRandom(frame.counter)) return row->randomSteps;
    return {row->stepAt(frame.counter)};
}

}  // namespace

TEST(FighterThrowArtTest, TheHandHoldsTheDiscUntilItFliesAndIsEmptyFromThenOn) {
    for (const FighterThrows& fighter : kFighters)
        for (int side = 0; side < 2; ++side) {
            const FighterSprites& sprites = fighterSprites(fighter.kind, side);
            std::vector<ThrowStart> starts(std::begin(kCommonThrows), std::end(kCommonThrows));
            starts.insert(starts.end(), fighter.specials.begin(), fighter.specials.end());
            for (const ThrowStart& start : starts) {
                bool released = false;
                for (const DrawnFrame& frame : runThrow(fighter.kind, side, start)) {
                    released = released || frame.discFlies;
                    for (const SpriteStep& cell : cellsOf(sprites, frame)) {
                        const int pixels = discPixels(fighter.kind, side, cell);
                        const auto where = ::testing::Message()
                                           << "fighter " << fighter.kind << " side " << side << " throw "
                                           << start.state << ": state " << frame.state << " counter "
                                           << frame.counter << " cell " << cell.u0 << "," << cell.v0;
                        if (frame.discFlies) {
                            EXPECT_EQ(pixels, 0) << where;
                        } else if (frame.state == Action::Throw) {
                            EXPECT_GE(pixels, 2) << where;
                        }
                    }
                }
                EXPECT_TRUE(released) << "fighter " << fighter.kind << " side " << side << " throw " << start.state;
            }
        }
}
