// One-player bouts: a scripted fighter C on the left against the CPU's
// fighter C on the right, to the end of a set, at each level of the
// opponent table.
#include <cmath>

#include "fighter_c/fighter_c_fixture.h"
#include "fighters/c/fighter_c_states.h"

namespace {

// CpuBout plays whole frames of a real match. The left fighter is driven by playLeft writing its
// key record, and the right is left to the CPU. pressed and throws live in the fixture and are
// never reset in the test below, so they carry over from one level to the next.
class CpuBout : public FighterCWorld {
protected:
    // While the left fighter holds the disc, this flag flips every frame. A is therefore pressed
    // on one frame and released on the next, instead of being held down.
    bool pressed = false;
    // Counts the left player's throws. Its residues choose the throw's direction (mod 3) and when
    // the player stops chasing (mod 4).
    int throws = 0;

    // The left player: lines up with a disc coming its way, throws soon after
    // a catch, and otherwise walks back to its mark.
    void playLeft()
    {
        InputRecord& in = keys(0);
        in = InputRecord{};
        const PlayerRecord& p = player(0);
        const DiscState& d = world.disc;
        // The disc counts as held only after 8 frames of ReadyToThrow on the ground, or 3 frames
        // of AirHold in the air.
        const bool holding = (p.actionState == Action::ReadyToThrow && p.stateFrames >= 8) ||
                             (p.actionState == Action::AirHold && p.stateFrames >= 3);
        if (holding && !pressed) {
            in.buttons[PadA] = 1;
            // Throws number 1, 4, 7 and so on add up, so not every throw goes straight.
            if (throws % 3 == 1) in.up = 1;
            pressed = true;
            ++throws;
            return;
        }
        pressed = false;
        // In any state ordered after WalkDownRight the key record stays cleared, so slides, throws
        // and the like play out untouched.
        if (p.actionState > Action::WalkDownRight) return;
        // Every fourth throw of the CPU gets through, so points are scored.
        const bool chase = throws % 4 != 3;
        // It chases while the disc is on its own half or heading left.
        if (chase && (d.x < world.court.centreX || d.vx < 0.0f)) {
            // A 6-dot dead band in y keeps it from jittering up and down around the disc's line.
            if (d.y < p.y - 6.0f) in.up = 1;
            if (d.y > p.y + 6.0f) in.down = 1;
            // It walks sideways only for a disc that is nearly still (|vx| < 0.5) on its own half
            // and more than 10 dots away.
            if (d.x < world.court.centreX && std::fabs(d.vx) < 0.5f && std::fabs(d.x - p.x) > 10.0f)
                (d.x < p.x ? in.left : in.right) = 1;
        } else if (std::fabs(p.x - 100.0f) > 20.0f) {
            (p.x < 100.0f ? in.right : in.left) = 1;
        }
    }

    void frame()
    {
        // Keys are written first, so the world's update this frame reads them.
        playLeft();
        world.updateCameraOffset();
        world.updateStage();
        world.update(true);
        world.updateMatchFlow();
        takeSounds();
    }
};

int g_boutPauses = 0;
// The hook takes a plain function, so the count is kept in a global. The test clears it for each
// level.
void countBoutPause(int32_t) { ++g_boutPauses; }

TEST_F(CpuBout, EveryLevelPlaysASetToItsEnd)
{
    // Levels run from 20 down to 7.
    for (int level : {20, 18, 17, 16, 14, 12, 11, 9, 7}) {
        SCOPED_TRACE(level);
        world.resetAll();
        world.players[0].fighterKind = Fighter::C;
        world.players[1].fighterKind = Fighter::C;
        world.initCommands();
        world.setupStage(0);
        world.setMatchPhase(0);
        world.cpu.level = level;
        world.pauseHook = countBoutPause;
        g_boutPauses = 0;
        int cpuCatches = 0, cpuThrows = 0;
        int n = 0;
        // A level stops as soon as either side has won a set, or after 30000 frames.
        for (; n < 30000 && world.score.setsWon[0] + world.score.setsWon[1] == 0; ++n) {
            // Comparing against the state before the frame counts only the entry into a state, not
            // each frame spent in it.
            const ActionState before = player(1).actionState;
            frame();
            const PlayerRecord& c = player(1);
            const ActionState now = c.actionState;
            if (now != before && (now == Action::CatchSlide || now == Action::HeavySlide || now == Action::AirHold ||
                                  isDashSlide(now) || now == ActionC::AuraPushBack ||
                                  now == ActionC::AirAuraPushBack))
                ++cpuCatches;
            const bool throwing = (now >= Action::Lob && now <= Action::JumpLob) ||
                                  (now >= ActionC::AuraThrowStraight && now <= ActionC::AuraThrowDown) ||
                                  now == ActionC::AirAuraDive || now == ActionC::AirThrowSpecial ||
                                  now == ActionC::SteeredThrow || now == ActionC::SuperThrow ||
                                  now == ActionC::AirSuperLob;
            if (now != before && throwing) ++cpuThrows;
            for (int side = 0; side < 2; ++side) {
                const PlayerRecord& p = player(side);
                // Every frame, both sides must keep a state number within 0..202, a gauge within
                // 0..100, and finite positions.
                ASSERT_GE(p.actionState, 0) << "frame " << n;
                ASSERT_LE(p.actionState, 202) << "frame " << n;
                ASSERT_GE(p.powerGauge, 0.0f) << "frame " << n;
                ASSERT_LE(p.powerGauge, 100.0f) << "frame " << n;
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            }
            ASSERT_TRUE(std::isfinite(world.disc.x) && std::isfinite(world.disc.y));
            ASSERT_GE(world.disc.phase, 0);
            ASSERT_LE(world.cpu.pressForward, 1);
            // The plan stays within 0..110 or is exactly 1000.
            ASSERT_TRUE((world.cpu.plan >= 0 && world.cpu.plan <= 110) || world.cpu.plan == 1000) << world.cpu.plan;
        }
        EXPECT_GE(world.score.setsWon[0] + world.score.setsWon[1], 1) << "no set ended in " << n << " frames";
        EXPECT_GT(cpuCatches, 0);
        EXPECT_GT(cpuThrows, 0);
        // The pause hook may fire only at levels 8 and below. At every level above 8 no pause is
        // expected.
        if (level > 8) {
            EXPECT_EQ(g_boutPauses, 0);
        }

    }
}

}  // namespace
