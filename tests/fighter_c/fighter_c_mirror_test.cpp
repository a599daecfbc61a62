// The right side is the left side mirrored: one scripted scene played by the
// left fighter and, with mirrored keys, by the right fighter gives mirrored
// positions, velocities and disc motion frame by frame, except where the
// sides are meant to differ.
#include <cmath>
#include <vector>

#include "fighter_c_fixture.h"

namespace {

struct Snapshot {
    int state, frames;
    float x, y, z, vx, vy, vz, gauge;
    float discX, discY, discZ, discVx, discVy;
    int discPhase;
    int discTimer;
    bool timerMayDiffer; // a release whose disc timer the sides set differently
};

// Keys as the fighter sees them: forward is toward the opponent.
struct SceneKeys {
    bool forward = false, back = false, up = false, down = false, a = false, b = false, c = false;
};

// The direction states name screen directions, so the mirrored scene has the
// left and right members of each pair exchanged.
int mirrorState(int state)
{
    static const int pairs[][2] = {{1, 2}, {5, 6}, {7, 8}, {12, 13}, {16, 17}, {18, 19},
                                   {21, 22}, {25, 26}, {27, 28}, {30, 31}};
    for (const auto& pr : pairs) {
        if (state == pr[0]) return pr[1];
        if (state == pr[1]) return pr[0];
    }
    return state;
}

class FighterCMirror : public FighterCWorld {
protected:
    std::vector<Snapshot> snaps;
    int side = 0;

    void frame(const SceneKeys& k)
    {
        InputRecord& in = keys(side);
        in = InputRecord{};
        in.up = k.up;
        in.down = k.down;
        (side == 0 ? in.right : in.left) = k.forward;
        (side == 0 ? in.left : in.right) = k.back;
        in.buttons[PadA] = k.a;
        in.buttons[PadB] = k.b;
        in.buttons[PadC] = k.c;
        runFighter(side);
        world.updateDisc();
        world.moveDisc();
        takeSounds();
        const PlayerRecord& p = player(side);
        const DiscState& d = world.disc;
        snaps.push_back({p.actionState, p.stateFrames, p.x, p.y, p.z, p.vx, p.vy, p.vz, p.powerGauge, d.x, d.y, d.z,
                         d.vx, d.vy, d.phase, d.timer, timerMayDiffer});
    }
    void idle(int n)
    {
        for (int i = 0; i < n; ++i) frame({});
    }

    // A harmless disc flying straight at the fighter from `distance` pixels in front.
    void incoming(float distance = 150.0f)
    {
        const float s = side == 0 ? 1.0f : -1.0f;
        PlayerRecord& p = player(side);
        flyDiscAt(p.x + s * distance, p.y, -10.0f);
        world.disc.vx = -s * 10.0f;
        world.disc.vy = 0.0f;
        world.disc.knockX = -s * 6.0f;
        world.disc.knockY = 1.0f;
        world.disc.knockZ = 8.0f;
    }

    // The scene. Headings that the reader gives the fighter (walks, jumps,
    // dashes along screen directions) are not mirror images under the
    // world's 3.14 / 180 degree factor, so the scene moves the fighter only
    // by the machine's own motions: the straight jump, catches and slides,
    // throws, lobs, the deflect and its recoil.
    std::vector<Snapshot> play(int playingSide)
    {
        SetUp();
        side = playingSide;
        snaps.clear();
        placeStanding(side, side == 0 ? 160.0f : 480.0f, 240.0f);
        player(side).powerGauge = 10.0f;
        frame({.b = true}); // straight up and down
        idle(40);
        incoming(); // caught, slide, hold
        idle(30);
        frame({.forward = true, .up = true, .a = true}); // off the top wall to the far goal
        idle(50);
        incoming();
        idle(25);
        frame({.b = true}); // the ground lob to the middle of the far half
        idle(60);
        placeStanding(side, side == 0 ? 160.0f : 480.0f, 240.0f);
        frame({.a = true}); // the deflect
        incoming(70.0f);
        idle(30);
        incoming();
        idle(25);
        bothKeysLobFrame = static_cast<int>(snaps.size());
        frame({.forward = true, .back = true, .b = true}); // both keys: the sides lob differently
        for (int i = 0; i < 20; ++i) frame({.forward = true, .back = true});
        idle(20);
        return snaps;
    }

    int bothKeysLobFrame = -1;
    bool timerMayDiffer = false;

    // The specials, each from the same start on either side. The aura
    // throws, the dive, the steered disc's turn and the super's relaunches
    // start the disc's timer differently on the two sides; the curving aura
    // throws are left out (their headings through the 3.14/180 factor are
    // not mirror images).
    std::vector<Snapshot> playSpecials(int playingSide)
    {
        SetUp();
        side = playingSide;
        snaps.clear();
        const float home = side == 0 ? 160.0f : 480.0f;
        PlayerRecord& p = player(side);

        // Aura stance: the caught disc drives the fighter back, the hold
        // steers forward, the release throws straight.
        timerMayDiffer = true;
        placeStanding(side, home, 240.0f);
        p.powerGauge = 100.0f;
        frame({.c = true});
        incoming(120.0f);
        for (int i = 0; i < 12; ++i) frame({.c = true});
        for (int i = 0; i < 6; ++i) frame({.forward = true, .c = true});
        idle(40);

        // Air stance, catch, air hold and the bouncing dive.
        placeStanding(side, home, 240.0f);
        p.powerGauge = 100.0f;
        frame({.b = true});
        idle(2);
        frame({.c = true});
        {
            const float s = side == 0 ? 1.0f : -1.0f;
            flyDiscAt(p.x + s * 60.0f, p.y, p.z);
            world.disc.vx = -s * 8.0f;
            world.disc.knockX = -s * 4.0f;
            world.disc.knockY = 0.0f;
            world.disc.knockZ = 6.0f;
        }
        for (int i = 0; i < 8; ++i) frame({.c = true});
        // Back held through the dive's release, let go before the landing
        // (a walk's heading is no mirror image under the 3.14/180 factor).
        for (int i = 0; i < 8; ++i) frame({.back = true});
        idle(40);

        // The steered throw from the ground hold, turned with the stick.
        placeStanding(side, home, 240.0f);
        holdDisc(side);
        p.actionState = 51;
        p.powerGauge = 100.0f;
        frame({.c = true});
        for (int i = 0; i < 20; ++i) frame({.c = true});
        frame({.up = true});
        idle(30);

        // The super throw, stopped, charged and relaunched up.
        timerMayDiffer = true;
        placeStanding(side, home, 240.0f);
        holdDisc(side);
        p.actionState = 51;
        p.powerGauge = 100.0f;
        frame({.back = true});
        frame({.forward = true});
        frame({.c = true});
        idle(36);
        frame({.c = true});
        for (int i = 0; i < 12; ++i) frame({.c = true});
        frame({.up = true});
        idle(60);

        // The air super: lob, hover, steer forward, shoot, lob again. The
        // opponent stands aside, where the super disc cannot strike it.
        timerMayDiffer = false;
        player(1 - side).hitBox = CollisionBox{};
        placeStanding(side, home, 240.0f);
        p.z = -60.0f;
        holdDisc(side);
        world.disc.phase = 50;
        world.disc.timer = 0;
        p.actionState = 54;
        p.stateFrames = 3;
        p.powerGauge = 100.0f;
        frame({.back = true});
        frame({.forward = true});
        frame({.c = true});
        idle(60);
        for (int i = 0; i < 10; ++i) frame({.forward = true, .up = true});
        frame({.a = true});
        idle(30);
        frame({.b = true});
        idle(60);
        return snaps;
    }
};

// Frame by frame the right snapshot is the left one mirrored. Allowed
// departures: the disc's timer where the snapshot says so.
void expectMirrored(const std::vector<Snapshot>& left, const std::vector<Snapshot>& right)
{
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < left.size(); ++i) {
        const Snapshot& l = left[i];
        const Snapshot& r = right[i];
        SCOPED_TRACE(::testing::Message() << "frame " << i << " state " << l.state << " disc " << l.discPhase);
        EXPECT_EQ(mirrorState(l.state), r.state);
        EXPECT_EQ(l.frames, r.frames);
        EXPECT_NEAR(640.0f - l.x, r.x, 1e-3);
        EXPECT_NEAR(-l.vx, r.vx, 1e-4);
        EXPECT_NEAR(l.y, r.y, 1e-3);
        EXPECT_NEAR(l.z, r.z, 1e-3);
        EXPECT_NEAR(l.vy, r.vy, 1e-4);
        EXPECT_NEAR(l.vz, r.vz, 1e-4);
        EXPECT_NEAR(l.gauge, r.gauge, 1e-3);
        EXPECT_NEAR(640.0f - l.discX, r.discX, 1e-2);
        // A catch makes the held disc's velocity positive on both sides.
        const bool held = l.discPhase == 6 || l.discPhase == 50;
        if (!held) {
            EXPECT_NEAR(-l.discVx, r.discVx, 1e-3);
        }
        EXPECT_NEAR(l.discY, r.discY, 1e-2);
        EXPECT_NEAR(l.discZ, r.discZ, 1e-3);
        EXPECT_NEAR(l.discVy, r.discVy, 1e-3);
        // The special phases of a pair or triple: the right thrower's follow the left's.
        int rightPhase = l.discPhase;
        if (l.discPhase == 106) rightPhase = 107;
        if (l.discPhase >= 111 && l.discPhase <= 113) rightPhase = l.discPhase + 3;
        EXPECT_EQ(rightPhase, r.discPhase);
        if (!l.timerMayDiffer) {
            EXPECT_EQ(l.discTimer, r.discTimer);
        }
        if (::testing::Test::HasFailure()) return; // one frame of detail is enough
    }
}

TEST_F(FighterCMirror, RightSideMirrorsTheLeftFrameByFrame)
{
    const std::vector<Snapshot> left = play(0);
    const std::vector<Snapshot> right = play(1);
    ASSERT_EQ(left.size(), right.size());
    bool caught = false, thrown = false, lobbed = false, deflected = false;
    for (size_t i = 0; i < left.size(); ++i) {
        const Snapshot& l = left[i];
        const Snapshot& r = right[i];
        SCOPED_TRACE(::testing::Message() << "frame " << i << " state " << l.state);
        caught = caught || l.state == 52;
        thrown = thrown || l.state == 40;
        lobbed = lobbed || l.state == 39;
        deflected = deflected || l.state == 53;
        EXPECT_EQ(mirrorState(l.state), r.state);
        EXPECT_EQ(l.frames, r.frames);
        EXPECT_NEAR(640.0f - l.x, r.x, 1e-3);
        // Allowed departure: the reader starts the deflect at the dash speed
        // along the last heading, a screen direction the same on both sides
        // (the deflect does not move).
        if (l.state != 50) {
            EXPECT_NEAR(-l.vx, r.vx, 1e-4);
        }
        EXPECT_NEAR(l.y, r.y, 1e-3);
        EXPECT_NEAR(l.z, r.z, 1e-3);
        EXPECT_NEAR(l.vy, r.vy, 1e-4);
        EXPECT_NEAR(l.vz, r.vz, 1e-4);
        EXPECT_NEAR(l.gauge, r.gauge, 1e-3);
        // Allowed departure: with both keys held the left side lobs short
        // and the right side deep (both test the left key first).
        if (static_cast<int>(i) < bothKeysLobFrame) {
            EXPECT_NEAR(640.0f - l.discX, r.discX, 1e-2);
            // A catch makes the held disc's velocity positive on both sides.
            const bool held = l.discPhase == 6 || l.discPhase == 50;
            if (!held) {
                EXPECT_NEAR(-l.discVx, r.discVx, 1e-3);
            }
        } else if (l.state == 39 && static_cast<int>(i) > bothKeysLobFrame + 16) {
            EXPECT_GT(640.0f - l.discX, r.discX); // mirrored, the left lob stays nearer the centre
        }
        EXPECT_NEAR(l.discY, r.discY, 1e-2);
        EXPECT_NEAR(l.discZ, r.discZ, 1e-3);
        EXPECT_NEAR(l.discVy, r.discVy, 1e-3);
        EXPECT_EQ(l.discPhase, r.discPhase);
        if (::testing::Test::HasFailure()) break; // one frame of detail is enough
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(lobbed);
    EXPECT_TRUE(deflected);
}

TEST_F(FighterCMirror, TheSpecialsMirrorTheLeftFrameByFrame)
{
    const std::vector<Snapshot> left = playSpecials(0);
    const std::vector<Snapshot> right = playSpecials(1);
    expectMirrored(left, right);
    // Every special of the scene was reached.
    for (int state : {100, 105, 101, 102, 110, 115, 111, 112, 130, 140, 141, 148, 147, 145, 150, 151}) {
        bool seen = false;
        for (const Snapshot& snap : left) seen = seen || snap.state == state;
        EXPECT_TRUE(seen) << "state " << state;
    }
    bool shot = false;
    for (const Snapshot& snap : left) shot = shot || snap.discPhase == 113;
    EXPECT_TRUE(shot);
}

} // namespace
