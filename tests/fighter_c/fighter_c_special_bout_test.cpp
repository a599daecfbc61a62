// A whole headless bout of fighter C against fighter C in which both scripted
// players use every special and super: aura stances on the ground and in the
// air, the steered throw, the air throw, the super throw with its stops and
// relaunches, and the air super with its steering and shots. The bout runs to
// the end of a set and nothing leaves its valid range.
#include <cmath>
#include <set>

#include "fighter_c_fixture.h"

namespace {

class FighterCSpecialBout : public FighterCWorld {
protected:
    struct Script {
        int holds = 0;       // holds seen, choosing the next throw by turns
        int airHolds = 0;
        int incoming = 0;    // discs coming this way, choosing the defence by turns
        bool counted = false;
        int sequence = 0;    // frames into a command sequence
        int pause = 0;       // frames to wait before acting
    };
    Script script[2];
    std::set<int> statesSeen;
    std::set<int> discPhasesSeen;

    InputRecord& in(int side) { return keys(side); }
    void forward(int side) { (side == 0 ? in(side).right : in(side).left) = 1; }
    void back(int side) { (side == 0 ? in(side).left : in(side).right) = 1; }
    bool discOnMySide(int side) const
    {
        return side == 0 ? world.disc.x < world.court.centreX : world.disc.x > world.court.centreX;
    }
    bool discComing(int side) const { return side == 0 ? world.disc.vx < -1.0f : world.disc.vx > 1.0f; }
    float discAhead(int side) const { return (world.disc.x - player(side).x) * (side == 0 ? 1.0f : -1.0f); }
    const PlayerRecord& player(int side) const { return world.players[side]; }

    // Back, forward, C: the super's command, one key a frame.
    bool superCommand(int side, Script& sc)
    {
        if (sc.sequence == 0) back(side);
        if (sc.sequence == 1) forward(side);
        if (sc.sequence == 2) in(side).buttons[PadC] = 1;
        return ++sc.sequence > 3;
    }

    void play(int side)
    {
        in(side) = InputRecord{};
        PlayerRecord& p = world.players[side];
        Script& sc = script[side];
        const DiscState& d = world.disc;
        const int state = p.actionState;
        const int turn = sc.holds % 4;

        if (state == 51) {
            if (!sc.counted) {
                sc.counted = true;
                sc.sequence = 0;
                ++sc.holds;
            }
            if (p.stateFrames < 6) return;
            switch (sc.holds % 5) {
            case 4: in(side).buttons[PadB] = 1; break; // a lob, for the other side to catch in the air
            case 1: // the steered throw
                p.powerGauge = std::max(p.powerGauge, 40.0f);
                in(side).buttons[PadC] = 1;
                break;
            case 2:
                p.powerGauge = 100.0f; // the script pays for its super
                superCommand(side, sc);
                break;
            default:
                if (sc.holds % 3 == 0) in(side).up = 1;
                in(side).buttons[PadA] = p.stateFrames % 2;
                break;
            }
            return;
        }
        if (state == 54) {
            if (!sc.counted) {
                sc.counted = true;
                sc.sequence = 0;
                ++sc.airHolds;
            }
            // The air hold reads no keys on its first frame.
            if (p.stateFrames < 1) return;
            if (sc.airHolds % 2 == 1) {
                in(side).buttons[PadC] = 1;
            } else {
                p.powerGauge = 100.0f;
                superCommand(side, sc);
            }
            return;
        }
        sc.counted = false;

        // The steered disc flies on while C is held, until it nears the centre.
        if (state == 130 || ((d.phase == 106 && side == 0) || (d.phase == 107 && side == 1))) {
            const bool farFromCentre = std::fabs(d.x - world.court.centreX) > 40.0f;
            if (farFromCentre && discOnMySide(side)) in(side).buttons[PadC] = 1;
            if (sc.holds % 2) in(side).down = 1;
            else in(side).up = 1;
            return;
        }
        // The super: stop the disc past the centre, charge a little, relaunch.
        if (state == 141 && !discOnMySide(side) && p.stateFrames % 20 == 5) {
            in(side).buttons[PadC] = 1;
            return;
        }
        if (state == 148 || (state == 147 && p.stateFrames < 8)) {
            in(side).buttons[PadC] = 1;
            return;
        }
        if (state == 147) {
            if (turn == 1) in(side).up = 1;
            if (turn == 2) in(side).down = 1;
            return;
        }
        // The hover: steer the disc at the opponent's goal line and shoot it.
        if (state == 151) {
            forward(side);
            const float oy = world.players[1 - side].y;
            if (d.y < oy - 10.0f) in(side).down = 1;
            if (d.y > oy + 10.0f) in(side).up = 1;
            if (p.stateFrames % 40 == 30) in(side).buttons[PadA] = 1;
            if (p.stateFrames % 150 == 100) in(side).buttons[PadB] = 1;
            return;
        }
        // The aura: hold C until the disc is caught, then throw by turns.
        if (state == 100 || state == 106 || state == 110 || state == 115 || state == 105) {
            in(side).buttons[PadC] = 1;
            return;
        }
        if (state == 101 || state == 107 || state == 111) {
            if (p.stateFrames < 12) in(side).buttons[PadC] = 1;
            if (sc.incoming % 3 == 1) in(side).up = 1;
            if (sc.incoming % 3 == 2) in(side).down = 1;
            if (state == 111 && sc.incoming % 2) back(side);
            return;
        }
        // A jump for the air stance: C on the jump's second frame.
        if (state >= 11 && state <= 19 && sc.pause == 1) {
            in(side).buttons[PadC] = 1;
            sc.pause = 0;
            return;
        }
        if (state > 8) return;

        // A lob: wait under where it comes down and jump to meet it.
        if (d.phase == Disc::Lob || d.phase == Disc::HighLob) {
            float x = d.x, y = d.y, z = d.z, vz = d.vz;
            while (z < 0.0f && std::fabs(x) < 2000.0f) {
                x += d.vx;
                y += d.vy;
                z -= vz;
                vz -= d.gravity;
            }
            const bool landsHere = side == 0 ? x < world.court.centreX : x > world.court.centreX;
            if (!landsHere) return;
            const float dx = d.x - p.x, dy = d.y - p.y;
            if (std::fabs(dx) < 45.0f && std::fabs(dy) < 30.0f && d.z > -45.0f && d.z < -12.0f && d.vz < 0.0f) {
                in(side).buttons[PadB] = 1;
                return;
            }
            if (x < p.x - 4.0f) in(side).left = 1;
            if (x > p.x + 4.0f) in(side).right = 1;
            if (y < p.y - 4.0f) in(side).up = 1;
            if (y > p.y + 4.0f) in(side).down = 1;
            return;
        }

        // Standing or walking: meet a disc that comes this way, by turns with
        // the aura stance, the air stance (C on the jump's second frame), a
        // jump that catches in the air, or the plain catch. The windows are
        // where each first meets the disc: the body box reaches 53 in front,
        // the aura's 68.
        const bool coming = discComing(side) && d.z > -40.0f && std::fabs(d.y - p.y) < 30.0f;
        const float ahead = discAhead(side);
        const float speed = std::fabs(d.vx);
        if (coming && ahead > 53.0f && ahead < 100.0f + 2.0f * speed) {
            const int choice = sc.incoming % 4;
            const bool auraWindow = ahead < 68.0f + speed;
            const bool airStanceWindow = ahead > 53.0f + speed && ahead < 68.0f + 2.0f * speed;
            const bool jumpWindow = ahead < 53.0f + speed;
            bool acted = false;
            if (choice == 0 && auraWindow) {
                p.powerGauge = std::max(p.powerGauge, 40.0f);
                in(side).buttons[PadC] = 1;
                acted = true;
            } else if (choice == 1 && airStanceWindow) {
                p.powerGauge = std::max(p.powerGauge, 40.0f);
                in(side).buttons[PadB] = 1;
                sc.pause = 1;
                acted = true;
            } else if (choice == 2 && jumpWindow && d.phase == Disc::Straight) {
                in(side).buttons[PadB] = 1;
                acted = true;
            } else if (choice == 2 && d.phase != Disc::Straight) {
                acted = true; // a plain catch this time
            } else if (choice == 3) {
                acted = true;
            }
            if (acted) {
                ++sc.incoming;
                return;
            }
        }
        if (discOnMySide(side) || coming) {
            if (d.y < p.y - 6.0f) in(side).up = 1;
            if (d.y > p.y + 6.0f) in(side).down = 1;
            if (discOnMySide(side) && std::fabs(d.vx) < 0.5f && std::fabs(d.x - p.x) > 10.0f)
                (d.x < p.x ? in(side).left : in(side).right) = 1;
            return;
        }
        const float homeX = side == 0 ? 100.0f : 540.0f;
        if (std::fabs(p.x - homeX) > 20.0f) (p.x < homeX ? in(side).right : in(side).left) = 1;
    }

    void frame()
    {
        play(0);
        play(1);
        world.updateCameraOffset();
        world.updateStage();
        world.update(false);
        world.updateMatchFlow();
        takeSounds();
        statesSeen.insert(player(0).actionState);
        statesSeen.insert(player(1).actionState);
        discPhasesSeen.insert(world.disc.phase);
    }

    void expectInRange(int n)
    {
        for (int side = 0; side < 2; ++side) {
            const PlayerRecord& p = player(side);
            SCOPED_TRACE(::testing::Message() << "frame " << n << " side " << side << " state " << p.actionState);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            ASSERT_GE(p.actionState, 0);
            ASSERT_LE(p.actionState, 202);
            ASSERT_GE(p.powerGauge, 0.0f);
            ASSERT_LE(p.powerGauge, 100.0f);
            ASSERT_GE(p.x, 0.0f);
            ASSERT_LE(p.x, 640.0f);
            ASSERT_GE(p.y, world.court.top);
            ASSERT_LE(p.y, world.court.bottom);
            ASSERT_LE(p.z, 0.0f);
        }
        const DiscState& d = world.disc;
        ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
        ASSERT_GE(d.x, 0.0f);
        ASSERT_LE(d.x, 640.0f);
        ASSERT_GE(d.phase, 0);
        ASSERT_LE(d.phase, 159);
    }
};

// A match lasts two or three sets against the clock; the bout plays matches
// until every special has been used, at most four.
TEST_F(FighterCSpecialBout, EverySpecialIsUsedAndEveryMatchEnds)
{
    const auto allSeen = [this] {
        for (int state : {100, 101, 105, 110, 115, 111, 112, 120, 130, 140, 141, 148, 147, 150, 151, 152})
            if (!statesSeen.count(state)) return false;
        for (int phase : {106, 107, 108, 110, 111, 112, 113, 114, 115, 116})
            if (!discPhasesSeen.count(phase)) return false;
        return true;
    };
    for (int match = 0; match < 4 && !allSeen(); ++match) {
        SCOPED_TRACE(::testing::Message() << "match " << match);
        world.resetAll();
        world.players[0].fighterKind = 2;
        world.players[1].fighterKind = 2;
        world.initCommands();
        world.setupStage(0);
        world.setMatchPhase(0);
        int n = 0;
        for (; n < 60000 && world.score.setsWon[0] < 2 && world.score.setsWon[1] < 2; ++n) {
            frame();
            expectInRange(n);
            if (HasFatalFailure()) return;
        }
        EXPECT_TRUE(world.score.setsWon[0] == 2 || world.score.setsWon[1] == 2) << "no match end in " << n << " frames";
    }
    for (int state : {100, 101, 105, 110, 115, 111, 112, 120, 130, 140, 141, 148, 147, 150, 151, 152})
        EXPECT_TRUE(statesSeen.count(state)) << "state " << state;
    EXPECT_TRUE(statesSeen.count(102) || statesSeen.count(103) || statesSeen.count(104));
    EXPECT_TRUE(statesSeen.count(142) || statesSeen.count(145) || statesSeen.count(146));
    for (int phase : {106, 107, 108, 110, 111, 112, 113, 114, 115, 116})
        EXPECT_TRUE(discPhasesSeen.count(phase)) << "disc phase " << phase;
}

} // namespace
