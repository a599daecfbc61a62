#pragma once
// The right side is the left side mirrored: one scripted scene played by the
// left fighter and, with mirrored keys, by the right fighter gives mirrored
// positions, velocities and disc motion frame by frame, except where the
// sides are meant to differ. Serves every machine fighter's fixture.
#include <gtest/gtest.h>

#include <vector>

#include "shell/input_record.h"
#include "world/match_world.h"

struct MirrorSnapshot {
    int state, frames;
    float x, y, z, vx, vy, vz, gauge;
    float discX, discY, discZ, discVx, discVy;
    int discPhase;
};

// Keys as the fighter sees them: forward is toward the opponent.
struct SceneKeys {
    bool forward = false, back = false, up = false, down = false, a = false, b = false;
};

// The direction states name screen directions, so the mirrored scene has the
// left and right members of each pair exchanged.
inline int mirrorState(int state)
{
    static const int pairs[][2] = {{1, 2}, {5, 6}, {7, 8}, {12, 13}, {16, 17}, {18, 19},
                                   {21, 22}, {25, 26}, {27, 28}, {30, 31}};
    for (const auto& pr : pairs) {
        if (state == pr[0]) return pr[1];
        if (state == pr[1]) return pr[0];
    }
    return state;
}

struct MirrorScenePlay {
    std::vector<MirrorSnapshot> snaps;
    int bothKeysLobFrame = -1;
};

// The scene. Headings that the reader gives the fighter (walks, jumps,
// dashes along screen directions) are not mirror images under the world's
// 3.14 / 180 degree factor, so the scene moves the fighter only by the
// machine's own motions: the straight jump, catches and slides, throws,
// lobs, the deflect and its recoil. `World` is a machine fighter's fixture.
template <class World>
MirrorScenePlay playMirrorScene(World& t, int side)
{
    MirrorScenePlay play;
    t.SetUp();
    MatchWorld& world = t.world;
    auto frame = [&](const SceneKeys& k) {
        InputRecord& in = t.keys(side);
        in = InputRecord{};
        in.up = k.up;
        in.down = k.down;
        (side == 0 ? in.right : in.left) = k.forward;
        (side == 0 ? in.left : in.right) = k.back;
        in.buttons[PadA] = k.a;
        in.buttons[PadB] = k.b;
        t.runFighter(side);
        world.updateDisc();
        world.moveDisc();
        t.takeSounds();
        const PlayerRecord& p = world.players[side];
        const DiscState& d = world.disc;
        play.snaps.push_back({p.actionState, p.stateFrames, p.x, p.y, p.z, p.vx, p.vy, p.vz, p.powerGauge, d.x, d.y,
                              d.z, d.vx, d.vy, d.phase});
    };
    auto idle = [&](int n) {
        for (int i = 0; i < n; ++i) frame({});
    };
    // A harmless disc flying straight at the fighter from `distance` pixels in front.
    auto incoming = [&](float distance) {
        const float s = side == 0 ? 1.0f : -1.0f;
        const PlayerRecord& p = world.players[side];
        t.flyDiscAt(p.x + s * distance, p.y, -10.0f);
        world.disc.vx = -s * 10.0f;
        world.disc.vy = 0.0f;
        world.disc.knockX = -s * 6.0f;
        world.disc.knockY = 1.0f;
        world.disc.knockZ = 8.0f;
    };
    t.placeStanding(side, side == 0 ? 160.0f : 480.0f, 240.0f);
    world.players[side].powerGauge = 10.0f;
    frame({.b = true}); // straight up and down
    idle(40);
    incoming(150.0f); // caught, slide, hold
    idle(30);
    frame({.forward = true, .up = true, .a = true}); // off the top wall to the far goal
    idle(50);
    incoming(150.0f);
    idle(25);
    frame({.b = true}); // the ground lob to the middle of the far half
    idle(60);
    t.placeStanding(side, side == 0 ? 160.0f : 480.0f, 240.0f);
    frame({.a = true}); // the deflect
    incoming(70.0f);
    idle(30);
    incoming(150.0f);
    idle(25);
    play.bothKeysLobFrame = static_cast<int>(play.snaps.size());
    frame({.forward = true, .back = true, .b = true}); // both keys: the sides lob differently
    for (int i = 0; i < 20; ++i) frame({.forward = true, .back = true});
    idle(20);
    return play;
}

inline void expectMirroredScene(const MirrorScenePlay& leftPlay, const MirrorScenePlay& rightPlay)
{
    const std::vector<MirrorSnapshot>& left = leftPlay.snaps;
    const std::vector<MirrorSnapshot>& right = rightPlay.snaps;
    const int bothKeysLobFrame = leftPlay.bothKeysLobFrame;
    ASSERT_EQ(left.size(), right.size());
    bool caught = false, thrown = false, lobbed = false, deflected = false;
    for (size_t i = 0; i < left.size(); ++i) {
        const MirrorSnapshot& l = left[i];
        const MirrorSnapshot& r = right[i];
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
