// The aim: its reactions to fighters J, C and D and the frame around them.
#include "cpu_fixture.h"
#include "fighters/c/fighter_c_states.h"

namespace {

class CpuAim : public CpuWorld {
protected:
    int32_t threshold = 30;
};

TEST_F(CpuAim, AnOpponentOfNoKnownKindSelectsNothing)
{
    opp().fighterKind = Fighter::None;
    cpu().actionState = Action::WalkUp;
    const uint32_t before = gameRandomState();
    EXPECT_FALSE(cpuAimJ(w, kRightSide, threshold));
    EXPECT_EQ(gameRandomState(), before);
    EXPECT_EQ(cpu().actionState, Action::WalkUp);
}

// Split discs of fighter J: the target exactly 100 away is walked to (never
// straight right), a hair further is dashed to.
TEST_F(CpuAim, SplitDiscWalksAtOneHundredAndDashesBeyond)
{
    opp().fighterKind = Fighter::J;
    struct Row {
        float targetX;
        ActionState state;
    } rows[] = {{500.0f, Action::WalkDownRight}, {500.01f, Action::DashRight}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.targetX);
        place(kRightSide, 400.0f, 280.0f);
        // The disc and both decoys at the target, still: every draw aims there.
        w.disc.x = r.targetX;
        w.disc.vx = 0.0f;
        w.disc.timer = threshold + 1;
        for (int i = 0; i < 2; ++i) {
            w.extraDiscs[i].active = 1;
            w.extraDiscs[i].x = r.targetX;
            w.extraDiscs[i].y = 280.0f;
        }
        EXPECT_TRUE(cpuAimJ(w, kRightSide, threshold));
        EXPECT_EQ(cpu().actionState, r.state);
    }
    // Before its reaction time, or with the disc going away, the CPU stands.
    cpu().actionState = Action::WalkUp;
    w.disc.timer = threshold;
    EXPECT_TRUE(cpuAimJ(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::Stand);
}

// Fighter C's air super disc: a level of 16 makes the draw always pass, so
// only the window decides.
TEST_F(CpuAim, AirSuperDiscWindowEdges)
{
    opp().fighterKind = Fighter::C;
    w.cpu.level = 16;
    const int T = threshold;
    struct Row {
        int timer;
        bool result;
        bool dashes;
    } rows[] = {
        {T - 1, true, false}, {T, true, true}, {T + 11, true, true}, {T + 12, true, false},
        {T + 19, true, false}, {T + 20, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.timer - T);
        place(kRightSide, 500.0f, 280.0f);
        cpu().actionState = Action::WalkUp;
        w.disc.phase = 151;
        w.disc.x = 400.0f;
        w.disc.timer = r.timer;
        EXPECT_EQ(cpuAimC(w, kRightSide, threshold), r.result);
        if (r.dashes) {
            EXPECT_TRUE(isDash(cpu().actionState));
        } else {
            EXPECT_EQ(cpu().actionState, r.result ? Action::Stand : Action::WalkUp);
        }
    }
    // On the centre line the CPU stands.
    w.disc.x = 320.0f;
    w.disc.timer = T;
    EXPECT_TRUE(cpuAimC(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::Stand);
}

// Fighter D's dropping disc still on the other half: the CPU waits in a
// window measured from the right half's start and walks to a point measured
// from the centre line.
TEST_F(CpuAim, DropSpecialWaitsInsideItsWindowAndWalksHome)
{
    opp().fighterKind = Fighter::D;
    w.disc.phase = 121;
    w.disc.x = 200.0f;
    w.disc.gravity = 0.5f;
    w.disc.vz = 5.0f;
    struct Row {
        float x, y;
        ActionState state;
    } rows[] = {
        {461.6f, 280.0f, Action::Stand},   {521.4f, 280.0f, Action::Stand},   {461.5f, 280.0f, Action::WalkRight},
        {521.5f, 280.0f, Action::WalkLeft}, {480.0f, 309.9f, Action::Stand},  // inside
        // Below the window, straight under 491.5: the walk to 471.5 leans left.
        {491.5f, 311.0f, Action::WalkUpLeft},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y);
        place(kRightSide, r.x, r.y);
        cpu().actionState = Action::WalkDown;
        EXPECT_TRUE(cpuAimD(w, kRightSide, threshold));
        EXPECT_EQ(cpu().actionState, r.state);
    }
}

// Fighter D's dropping disc while its gravity is 0: the landing lookahead
// gives (0, 0) at once, and the CPU dashes toward that corner.
TEST_F(CpuAim, DropSpecialWithoutGravityAimsAtTheOrigin)
{
    opp().fighterKind = Fighter::D;
    w.disc.phase = 121;
    w.disc.x = 400.0f;
    w.disc.gravity = 0.0f;
    w.cpu.level = 7;
    place(kRightSide, 500.0f, 280.0f);
    cpu().hitBox = CollisionBox{484, 264, 516, 296};
    seekDraw([](int v) { return v % 100 > 78; });
    EXPECT_TRUE(cpuAimD(w, kRightSide, threshold));
    EXPECT_FLOAT_EQ(w.prediction.framesToLand, 0.0f);
    EXPECT_EQ(cpu().actionState, Action::DashUpLeft);
    EXPECT_FLOAT_EQ(w.cpu.heading, 225.0f);
}

TEST_F(CpuAim, ThreeSectorDashOfDsCatchSpecialEndsTheAimOtherwise)
{
    opp().fighterKind = Fighter::D;
    opp().powerGauge = 100.0f;
    opp().actionState = Action::AirHold;  // would make the CPU jump
    w.cpu.level = 7;
    w.disc.phase = 120;
    w.disc.timer = threshold;
    // The disc straight below the CPU: 90 degrees, outside 112.5..247.5.
    place(kRightSide, 500.0f, 200.0f);
    w.disc.x = 500.0f;
    w.disc.y = 260.0f;
    seekDraw([](int v) { return v % 100 >= 66; });
    EXPECT_FALSE(cpuAimD(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::Stand);
    // To the left of the CPU it dashes left.
    w.disc.x = 420.0f;
    w.disc.y = 200.0f;
    seekDraw([](int v) { return v % 100 >= 66; });
    EXPECT_TRUE(cpuAimD(w, kRightSide, threshold));
    EXPECT_EQ(cpu().actionState, Action::DashLeft);
}


// The reactions to the fighters the human cannot choose here, in a match
// frame: the left fighter of that kind has no machine and stays as set, the
// CPU's fighter C stands (or walks) on the right. Level 7, so the reaction
// time is 17 frames; the draws named are the aim's, in order.
TEST_F(CpuAim, ReactionsToFightersOutsideTheRoster)
{
    constexpr float kAny = -1.0f;  // heading not checked
    struct Row {
        const char* what;
        FighterKind opponent;
        DiscPhase phase;
        float discX, discY, discZ = -10.0f, discVx = 0.0f, discVz = 0.0f;
        int timer = 0;  // frames past the reaction time
        float cpuX = 480.0f, cpuY = 280.0f;
        ActionState cpuState = Action::Stand;
        int32_t stateFrames = 0;
        float cpuHeading = 0.0f;
        ActionState opponentState = Action::Stand;
        std::vector<Draw> draws = {};
        ActionState state;  // after the frame
        float heading = kAny;
        int pauses = 0;
    };
    const Row rows[] = {
        // T's charging disc: on every 24th frame the CPU lines up with it.
        {.what = "T charge, above the disc", .opponent = Fighter::T, .phase = Disc::TCharge, .discX = 300, .discY = 280,
         .cpuY = 200, .state = Action::WalkDown, .heading = 90},
        {.what = "T charge, below the disc", .opponent = Fighter::T, .phase = Disc::TCharge, .discX = 300, .discY = 280,
         .cpuY = 360, .state = Action::WalkUp, .heading = 270},
        {.what = "T charge, in line stops a walk", .opponent = Fighter::T, .phase = Disc::TCharge, .discX = 300,
         .discY = 280, .cpuY = 300, .cpuState = Action::WalkLeft, .stateFrames = 24, .state = Action::Stand},
        // The aim leaves a standing CPU in line to the control, which walks
        // to its place at the back.
        {.what = "T charge, in line, standing", .opponent = Fighter::T, .phase = Disc::TCharge, .discX = 300,
         .discY = 280, .cpuY = 300, .state = Action::WalkRight, .heading = 0},
        {.what = "T charge, between decisions, standing", .opponent = Fighter::T, .phase = Disc::TCharge, .discX = 300,
         .discY = 280, .cpuY = 200, .stateFrames = 5, .state = Action::Stand},
        {.what = "T charge, between decisions, walking", .opponent = Fighter::T, .phase = Disc::TCharge, .discX = 300,
         .discY = 280, .cpuState = Action::WalkUp, .stateFrames = 5, .cpuHeading = 270, .state = Action::WalkUp,
         .heading = 270},
        {.what = "T shot, in reach", .opponent = Fighter::T, .phase = Disc::TShot, .discX = 470, .discY = 290,
         .draws = {{24, 2, 2}}, .state = Action::JumpStraight},
        {.what = "T shot, missed draw", .opponent = Fighter::T, .phase = Disc::TShot, .discX = 400, .discY = 280,
         .draws = {{24, 3, 3}, {27, 1, 26}}, .state = Action::WalkRight, .heading = 0},
        {.what = "T shot, out of reach", .opponent = Fighter::T, .phase = Disc::TShot, .discX = 400, .discY = 280,
         .draws = {{24, 0, 2}}, .state = Action::JumpLeft, .heading = 180},
        // H's skipping and zig-zagging discs.
        {.what = "H skipping", .opponent = Fighter::H, .phase = Disc::HSkipping, .discX = 400, .discY = 200,
         .draws = {{100, 9, 9}}, .state = Action::DashUpLeft, .heading = 225},
        {.what = "H skipping, rising", .opponent = Fighter::H, .phase = Disc::HSkipping, .discX = 400, .discY = 200,
         .discVz = 1, .draws = {{100, 9, 9}}, .state = Action::WalkRight, .heading = 0},
        {.what = "H zig-zag, straight", .opponent = Fighter::H, .phase = Disc::HZigZag, .discX = 400, .discY = 280,
         .draws = {{100, 34, 34}, {2, 1, 1}}, .state = Action::DashLeft, .heading = 180},
        {.what = "H zig-zag, turned", .opponent = Fighter::H, .phase = Disc::HZigZag, .discX = 400, .discY = 280,
         .draws = {{100, 0, 34}, {2, 0, 0}}, .state = Action::DashDownLeft, .heading = 135},
        // B's corkscrew: coming into the CPU's half it pauses the game first.
        {.what = "B corkscrew, into the CPU's half", .opponent = Fighter::B, .phase = Disc::BCorkscrew, .discX = 400,
         .discY = 280, .draws = {{100, 79, 79}}, .state = Action::WalkLeft, .heading = 180, .pauses = 1},
        {.what = "B corkscrew, on the centre line, straight left", .opponent = Fighter::B, .phase = Disc::BCorkscrew,
         .discX = 320, .discY = 280, .cpuState = Action::WalkUp, .state = Action::Stand},
        {.what = "B corkscrew, down", .opponent = Fighter::B, .phase = Disc::BCorkscrew, .discX = 310, .discY = 400,
         .cpuX = 350, .cpuY = 150, .state = Action::WalkDown, .heading = 90},
        {.what = "B corkscrew, down-left", .opponent = Fighter::B, .phase = Disc::BCorkscrew, .discX = 300,
         .discY = 330, .state = Action::WalkDownLeft, .heading = 135},
        {.what = "B corkscrew, up-left", .opponent = Fighter::B, .phase = Disc::BCorkscrew, .discX = 300, .discY = 160,
         .state = Action::WalkUpLeft, .heading = 225},
        {.what = "B corkscrew, up", .opponent = Fighter::B, .phase = Disc::BCorkscrew, .discX = 310, .discY = 150,
         .cpuX = 350, .cpuY = 400, .state = Action::WalkUp, .heading = 270},
        // B's super: a dash drawn from the CPU's place on the court.
        {.what = "B super, top, near the centre", .opponent = Fighter::B, .phase = Disc::Straight, .discX = 100,
         .discY = 280, .cpuX = 380, .cpuY = 200, .opponentState = 150, .draws = {{3, 1, 1}},
         .state = Action::DashDownRight, .heading = 45},
        {.what = "B super, free middle", .opponent = Fighter::B, .phase = Disc::Straight, .discX = 100, .discY = 280,
         .opponentState = 150, .draws = {{360, 100, 100}}, .state = Action::DashDown, .heading = 90},
        {.what = "B super, bottom, near the centre", .opponent = Fighter::B, .phase = Disc::Straight, .discX = 100,
         .discY = 280, .cpuX = 380, .cpuY = 360, .opponentState = 150, .draws = {{3, 2, 2}},
         .state = Action::DashRight, .heading = 360},
        {.what = "B super, middle, near the back", .opponent = Fighter::B, .phase = Disc::Straight, .discX = 100,
         .discY = 280, .cpuX = 560, .opponentState = 150, .draws = {{5, 4, 4}}, .state = Action::DashUp,
         .heading = 270},
        // A disc coming at the CPU: without a reaction it walks to meet it;
        // landing short, it stays at its place at the back.
        {.what = "no reaction", .opponent = Fighter::None, .phase = Disc::WZigzagDash, .discX = 400, .discY = 280,
         .discVx = 5, .cpuX = 560, .state = Action::WalkLeft, .heading = 180},
        {.what = "W zig-zag dash, by the draw", .opponent = Fighter::W, .phase = Disc::WZigzagDash, .discX = 400,
         .discY = 280, .discVx = 5, .cpuX = 560, .draws = {{100, 77, 77}}, .state = Action::Stand},
        {.what = "W zig-zag dash, left of the left half's end", .opponent = Fighter::W, .phase = Disc::WZigzagDash,
         .discX = 200, .discY = 280, .discVx = 5, .cpuX = 560, .draws = {{100, 78, 99}}, .state = Action::Stand},
        {.what = "W zig-zag dash, straight down at the back", .opponent = Fighter::W, .phase = Disc::WZigzagDash,
         .discX = 580, .discY = 240, .cpuX = 540, .cpuY = 200, .draws = {{100, 78, 78}}, .state = Action::DashDown,
         .heading = 90},
        // A's vanishing disc, drifting disc and hovering circle.
        {.what = "A vanishing, lands short", .opponent = Fighter::A, .phase = Disc::AVanishing, .discX = 400,
         .discY = 280, .discVx = 5, .cpuX = 560, .draws = {{17, 1, 16}}, .state = Action::Stand},
        {.what = "A vanishing, dash", .opponent = Fighter::A, .phase = Disc::AVanishing, .discX = 100, .discY = 280,
         .draws = {{17, 0, 0}, {360, 190, 200}}, .state = Action::DashLeft, .heading = 180},
        {.what = "A drift", .opponent = Fighter::A, .phase = Disc::RepellingDrift, .discX = 400, .discY = 360,
         .timer = 1, .draws = {{29, 0, 0}}, .state = Action::DashDownLeft, .heading = 135},
        {.what = "A drift at the reaction time", .opponent = Fighter::A, .phase = Disc::RepellingDrift, .discX = 400,
         .discY = 360, .draws = {{29, 0, 0}, {27, 1, 26}}, .state = Action::WalkRight, .heading = 0},
        {.what = "A hovering circle", .opponent = Fighter::A, .phase = Disc::AHoveringCircle, .discX = 400,
         .discY = 280, .timer = 1, .draws = {{17, 0, 0}}, .state = Action::JumpLeft, .heading = 180},
        {.what = "A hovering circle at the reaction time", .opponent = Fighter::A, .phase = Disc::AHoveringCircle,
         .discX = 400, .discY = 280, .draws = {{17, 0, 0}, {27, 1, 26}}, .state = Action::WalkRight, .heading = 0},
        // B2's dive and its unseen disc.
        {.what = "B2 dive, jump, at the widened reach", .opponent = Fighter::B2, .phase = Disc::B2Dive, .discX = 420,
         .discY = 355, .discZ = -50, .draws = {{100, 12, 12}}, .state = Action::JumpDownLeft, .heading = 135},
        {.what = "B2 dive, dash at -30", .opponent = Fighter::B2, .phase = Disc::B2Dive, .discX = 400, .discY = 200,
         .discZ = -30, .timer = 1, .draws = {{100, 13, 13}, {150, 24, 24}}, .state = Action::DashUpLeft,
         .heading = 225},
        {.what = "B2 unseen disc, at the disc", .opponent = Fighter::B2, .phase = Disc::B2Invisible, .discX = 400,
         .discY = 280, .draws = {{100, 62, 62}}, .state = Action::DashLeft, .heading = 180},
        {.what = "B2 unseen disc, top", .opponent = Fighter::B2, .phase = Disc::B2Invisible, .discX = 400, .discY = 280,
         .cpuY = 200, .draws = {{100, 61, 61}, {3, 0, 0}}, .state = Action::DashDownRight, .heading = 45},
        {.what = "B2 unseen disc, bottom", .opponent = Fighter::B2, .phase = Disc::B2Invisible, .discX = 400,
         .discY = 280, .cpuY = 360, .draws = {{100, 0, 61}, {3, 1, 1}}, .state = Action::DashUp, .heading = 270},
        {.what = "B2 unseen disc, middle", .opponent = Fighter::B2, .phase = Disc::B2Invisible, .discX = 400,
         .discY = 280, .draws = {{100, 0, 61}, {3, 2, 2}}, .state = Action::DashLeft, .heading = 180},
    };
    w.cpu.level = 7;
    const int T = 17;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        g_pauses = 0;
        place(kRightSide, r.cpuX, r.cpuY);
        cpu().actionState = r.cpuState;
        cpu().stateFrames = r.stateFrames;
        w.cpu.heading = r.cpuHeading;
        opp().fighterKind = r.opponent;
        opp().actionState = r.opponentState;
        putDisc(r.phase, r.discX, r.discY, r.discZ);
        w.disc.vx = r.discVx;
        w.disc.vz = r.discVz;
        w.disc.timer = T + r.timer;
        setTicks(Fighter::C, 0);
        seekDraws(r.draws);
        frame();
        EXPECT_EQ(cpu().actionState, r.state);
        if (r.heading != kAny) {
            EXPECT_FLOAT_EQ(w.cpu.heading, r.heading);
        }
        EXPECT_EQ(g_pauses, r.pauses);
    }
    EXPECT_EQ(g_pausedMs, 100);
}

// W's shrinking wall in the CPU's half: the CPU dashes diagonally toward
// where a falling disc will land, by the quadrant it lies in.
TEST_F(CpuAim, WallInItsHalfSendsTheCpuDiagonallyToTheLanding)
{
    opp().fighterKind = Fighter::W;
    w.cpu.level = 7;
    w.disc.x = 400.0f;
    w.createShrinkingWall();  // x 380..562, y 196..364
    frame();                  // the wall marks the CPU's half
    struct Row {
        float cpuX, cpuY, landingX;
        ActionState state;
        float heading;
    } rows[] = {
        {560.0f, 180.0f, 400.0f, Action::DashDownLeft, 135.0f},
        {560.0f, 390.0f, 400.0f, Action::DashUpLeft, 225.0f},
        {400.0f, 180.0f, 560.0f, Action::DashDownRight, 45.0f},
        {400.0f, 390.0f, 560.0f, Action::DashUpRight, 315.0f},
        {480.0f, 180.0f, 490.0f, Action::DashDownRight, 45.0f},  // nearly straight down
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.cpuX << "," << r.cpuY);
        place(kRightSide, r.cpuX, r.cpuY);
        putDisc(Disc::Lob, r.landingX, 280.0f, -100.0f);
        w.disc.gravity = 0.5f;
        w.disc.timer = 17;
        setTicks(Fighter::C, 0);
        seekDraws({{8, 0, 0}});
        frame();
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_FLOAT_EQ(w.cpu.heading, r.heading);
        EXPECT_GT(w.cpu.distance, 100.0f);
    }
}

// Fighter J's flaming smash coming at the CPU (5 frames ahead it is in the
// deflect reach): a lucky first draw deflects it, else a second draw at
// level 10 deflects up to 75 and stands above.
TEST_F(CpuAim, FlamingSmashIsDeflectedOrWaitedFor)
{
    opp().fighterKind = Fighter::J;
    struct Row {
        const char* what;
        float discZ;
        std::vector<Draw> draws;
        ActionState state;
    } rows[] = {
        {"first draw", -10.0f, {{13, 0, 0}}, Action::Deflect},
        {"second draw deflects", -10.0f, {{13, 1, 1}, {100, 75, 75}}, Action::Deflect},
        {"second draw stands", -10.0f, {{13, 12, 12}, {100, 76, 76}}, Action::Stand},
        {"not at throw height", -10.5f, {{13, 0, 0}, {100, 76, 76}}, Action::Stand},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        place(kRightSide, 480.0f, 280.0f);
        cpu().actionState = Action::WalkUp;
        putDisc(Disc::JFlaming, 400.0f, 280.0f, r.discZ);
        w.disc.vx = 10.0f;
        setTicks(Fighter::C, 0);
        seekDraws(r.draws);
        frame();
        EXPECT_EQ(cpu().actionState, r.state);
    }
}

// Fighter C hovering in its air super steers the disc on the court: the CPU
// moves away from it by the evasion table, or along the walls when it has
// no room (a pair or four choices, in the order of the draw). Rows sit on
// the edges of the 80-pixel margins.
TEST_F(CpuAim, EvadesTheHoveringSuperByItsRoom)
{
    struct Row {
        float cpuX, cpuY;
        float discDx, discDy;  // the disc from the CPU
        std::vector<int> plans;
    } rows[] = {
        // Away to the right.
        {542, 280, -80, 0, {1}},         {543, 220, -80, 0, {3, 4}},     {543, 340, -80, 0, {7, 6}},
        {543, 280, -80, 0, {7, 6, 4, 3}},
        // Down-right.
        {542, 280, -60, -60, {2}},       {543, 340, -60, -60, {5, 7}},   {543, 280, -60, -60, {4, 3}},
        // Down.
        {480, 339, 0, -80, {3}},         {400, 340, 0, -80, {8, 1}},     {543, 340, 0, -80, {5, 6}},
        {480, 340, 0, -80, {5, 6, 8, 1}},
        // Down-left.
        {401, 280, 60, -60, {4}},        {400, 340, 60, -60, {7, 1}},    {400, 280, 60, -60, {3, 2}},
        // Left.
        {401, 280, 80, 0, {5}},          {400, 220, 80, 0, {3, 2}},      {400, 340, 80, 0, {7, 8}},
        {400, 280, 80, 0, {7, 8, 2, 3}},
        // Up-left.
        {401, 280, 60, 60, {6}},         {400, 220, 60, 60, {3, 1}},     {400, 280, 60, 60, {7, 8}},
        // Up.
        {480, 221, 0, 80, {7}},          {400, 220, 0, 80, {1, 2}},      {543, 220, 0, 80, {5, 4}},
        {480, 220, 0, 80, {5, 4, 2, 1}},
        // Up-right.
        {542, 280, -60, 60, {8}},        {543, 220, -60, 60, {5, 3}},    {543, 280, -60, 60, {7, 6}},
    };
    place(kLeftSide, 200.0f, 280.0f);
    opp().z = -50.0f;
    opp().powerGauge = 50.0f;
    const int dashDraw = 7 * w.cpu.level + 10;
    // The draws the hovering fighter's frame takes before the CPU's turn,
    // counted on a dry run that is then undone.
    auto hoverDraws = [&] {
        const PlayerRecord keep = opp();
        const DiscState disc = w.disc;
        const uint32_t before = gameRandomState();
        w.updateFighterCLeft(kLeftSide);
        const int n = drawsBetween(before, gameRandomState());
        opp() = keep;
        w.disc = disc;
        w.clearPools();
        setGameRandomState(before);
        return n;
    };
    for (const Row& r : rows) {
        const int n = static_cast<int>(r.plans.size());
        // A single plan is tried as the walk and as the dash.
        for (int choice = 0; choice < (n == 1 ? 2 : n); ++choice) {
            const bool dash = n == 1 && choice == 1;
            const int plan = r.plans[n == 1 ? 0 : choice];
            SCOPED_TRACE(::testing::Message() << r.cpuX << "," << r.cpuY << " disc " << r.discDx << "," << r.discDy
                                              << " plan " << plan << (dash ? " dash" : ""));
            opp().actionState = ActionC::AirSuperHover;
            opp().stateFrames = 1;  // no glow this frame: the hover draws only for its dots
            place(kRightSide, r.cpuX, r.cpuY);
            w.cpu.plan = 0;
            putDisc(Disc::AirSuperHoverLeft, r.cpuX + r.discDx, r.cpuY + r.discDy);
            setTicks(Fighter::C, 0);
            std::vector<Draw> draws(static_cast<size_t>(hoverDraws()), Draw{1, 0, 0});
            if (n > 1) draws.push_back({n, choice, choice});
            draws.push_back(dash ? Draw{dashDraw, 0, 0} : Draw{dashDraw, 1, dashDraw - 1});
            seekDraws(draws);
            frame();
            ASSERT_EQ(opp().actionState, ActionC::AirSuperHover);
            EXPECT_EQ(w.cpu.plan, plan);
            const int sector = plan - 1;
            EXPECT_EQ(cpu().actionState, directionState(sector, dash ? MoveKind::Dash : MoveKind::Walk));
            EXPECT_FLOAT_EQ(w.cpu.heading, 45.0f * static_cast<float>(sector));
        }
    }
}

// Fighter C's steered throw flying right: the CPU dashes to a point 100
// pixels ahead of the disc on its line, or 30 degrees off it.
TEST_F(CpuAim, DashesAheadOfTheSteeredThrow)
{
    struct Row {
        int turn;  // the draw: 0 turns down, 1 up, 2 keeps the line
        float targetX, targetY;
        ActionState state;
    } rows[] = {
        {2, 500.0f, 280.0f, Action::DashLeft},
        {0, 486.6f, 330.0f, Action::DashDownLeft},
        {1, 486.6f, 230.0f, Action::DashUpLeft},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.turn);
        place(kRightSide, 550.0f, 280.0f);
        putDisc(Disc::SteeredLeft, 400.0f, 280.0f);
        w.disc.vx = 10.0f;
        w.disc.timer = 20;
        setTicks(Fighter::C, 0);
        seekDraws({{100, 12, 12}, {3, r.turn, r.turn}});
        frame();
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_NEAR(w.prediction.x, r.targetX, 0.2);
        EXPECT_NEAR(w.prediction.y, r.targetY, 0.2);
    }
}

// Fighter D's meteor coming down in the CPU's half within 5 frames.
TEST_F(CpuAim, MeteorIsDeflectedOrDashedAway)
{
    opp().fighterKind = Fighter::D;
    struct Row {
        const char* what;
        bool overlapping;
        std::vector<Draw> draws;
        ActionState state;
        float heading;
    } rows[] = {
        {"over the CPU", true, {{100, 91, 91}}, Action::Deflect, 180.0f},
        {"toward the landing", false, {{100, 91, 91}}, Action::DashLeft, 180.0f},
        {"the one-in-nine deflect", false, {{100, 90, 90}, {9, 0, 0}}, Action::Deflect, 0.0f},
        {"a drawn heading", false, {{100, 90, 90}, {9, 1, 1}, {360, 100, 100}}, Action::DashDown, 90.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        place(kRightSide, 480.0f, 280.0f);
        w.cpu.heading = 0.0f;
        cpu().hitBox = CollisionBox{464, 264, 496, 296};
        // High above, falling fast: too high to touch, down in 4 frames.
        putDisc(Disc::DMeteor, 400.0f, 280.0f, -120.0f);
        w.disc.vz = -30.0f;
        w.disc.gravity = 0.5f;
        w.disc.hitBox = r.overlapping ? CollisionBox{450, 262, 486, 298} : CollisionBox{382, 262, 418, 298};
        setTicks(Fighter::C, 0);
        seekDraws(r.draws);
        frame();
        EXPECT_EQ(cpu().actionState, r.state);
        EXPECT_NEAR(w.cpu.heading, r.heading, 0.1);  // over the CPU: the angle to the landing as computed
    }
}

}  // namespace
