// The rules of a match: set introductions, the clock, sets decided by points
// or by time, poses and banners, sudden death and the end of the match.
#include "effects/free_slot.h"
#include "shell/game_random.h"
#include "world/match_world.h"

namespace {

constexpr int32_t kSetPoints = 15;
constexpr int32_t kSetsForMatch = 2;
constexpr int32_t kFullClock = 999;

// A disc that is waiting, held, or has lain on the court for 3 frames. After
// time-up the flow also counts a disc that is out of play.
bool discIsDead(const DiscState& d, bool outOfPlayCounts) {
    if (d.phase == Disc::Waiting || d.phase == Disc::Held) return true;
    if (d.phase == Disc::Grounded && d.timer >= 3) return true;
    return outOfPlayCounts && d.phase == Disc::OutOfPlay;
}

void setPhase(MatchWorld& w, MatchPhase phase) {
    w.score.phase = phase;
    w.score.phaseFrames = 0;
}

void spawnBanner(MatchWorld& w, SystemEffectKind kind, float x, float y, float z = 0, float angle = 0) {
    w.spawnSystemEffect(kind, x, y, z, angle, 0, 0, 0);
}

// The streaks that cross the screen before the serve (frames 120 and 184 of
// both introductions).
void spawnIntroStreaks(MatchWorld& w, int32_t frame) {
    if (frame == 120) {
        spawnBanner(w, SystemCrossingStreak, 296, -280, 0, 90);
        spawnBanner(w, SystemCrossingStreak, 344, 760, 0, 270);
        spawnBanner(w, SystemSetIntroCentre, 320, 240);
    }
    if (frame == 184) {
        spawnBanner(w, SystemCrossingStreak, 1040, 760, 0, 225);
        spawnBanner(w, SystemCrossingStreak, -400, -280, 0, 45);
        spawnBanner(w, SystemCrossingStreak, 1040, -280, 0, 135);
        spawnBanner(w, SystemCrossingStreak, -400, 760, 0, 315);
    }
}

void requestIntroSounds(MatchWorld& w, int32_t frame) {
    if (frame == 40) w.requestSound(Sound::SetReady);
    if (frame == 175) w.requestSound(Sound::Shoot);
    if (frame == 182) w.requestSound(Sound::ServeWhistle);
}

// The ring over everything at the serve: written straight into the first
// free slot of the overlay slice (70-79) of the flash rings' pool, which keeps
// moving during hit-stop. Ten busy slots add nothing.
void addServeRing(MatchWorld& w) {
    EffectSlot* s =
        firstFreeSlot(w.effectPools.pool(EffectFlashRing), kFlashRingOverlaySlice.first, kFlashRingOverlaySlice.last);
    if (s) *s = EffectSlot{1, 80, 320, 240, 0, 0, 1, 1, 1};
}

// The labels that show what each goal zone is worth (z is the picture:
// 0 three points, 1 four, 2 five), shown in the first set only. Each court's
// labels read what its stage logic scores there: the first court pays 3 by
// the walls and 5 in the middle, the second 5 by the walls and 3 in the
// middle; a landing pays 4 on both.
struct GoalLabel {
    float x, y, z;
};
constexpr GoalLabel kGoalLabels[2][2][4] = {
    // StageType 0: right end, then left end
    {{{580, 150, 0}, {580, 350, 0}, {580, 250, 2}, {470, 300, 1}},
     {{60, 150, 0}, {60, 350, 0}, {60, 250, 2}, {170, 300, 1}}},
    // StageType 1: its wall bands reach 90 pixels in, so their labels sit
    // nearer the walls
    {{{580, 120, 2}, {580, 380, 2}, {580, 250, 0}, {470, 320, 1}},
     {{60, 120, 2}, {60, 380, 2}, {60, 250, 0}, {170, 320, 1}}},
};

void spawnGoalLabels(MatchWorld& w) {
    const StageType stage = w.stageType();
    if (stage != 0 && stage != 1) return;
    for (int end = 0; end < 2; ++end) {
        const float colour = end == 0 ? 1.0f : 0.0f;  // right end white, left end black
        for (const GoalLabel& l : kGoalLabels[stage][end])
            w.spawnSystemEffect(SystemPointValueLabel, l.x, l.y, l.z, 360, colour, colour, colour);
    }
}

// A new set (also the sudden-death introduction starts this way): points
// cleared, poses ended, the disc out of play; the intro sets the clock itself.
void startNewSet(MatchWorld& w) {
    setPhase(w, MatchPhases::SetIntro);
    w.score.points[0] = w.score.points[1] = 0;
    w.players[0].stateFrames = kPoseEndFrames;
    w.players[1].stateFrames = kPoseEndFrames;
    w.disc.phase = Disc::OutOfPlay;
    w.disc.timer = kDiscHandBackTimer;
}

void groundDisc(DiscState& d) {
    d.z = 0;
    d.gravity = 0;
    d.vz = 0;
    d.phase = Disc::Grounded;
    d.timer = 3;
}

void pose(PlayerRecord& p, ActionState state) {
    p.actionState = state;
    p.stateFrames = 0;
}

// Phase 0.
void runSetIntro(MatchWorld& w) {
    MatchScore& s = w.score;
    s.phaseFrames += 1;
    s.clock = kFullClock;
    const int32_t f = s.phaseFrames;
    const int32_t setsPlayed = s.setsWon[0] + s.setsWon[1];
    if (f == 8) {
        spawnBanner(w, SystemCrossingStreak, 840, 216, 0, 180);
        spawnBanner(w, SystemCrossingStreak, -200, 264, 0, 0);
        if (setsPlayed == 0) spawnGoalLabels(w);
    }
    if (f == 10) {
        spawnBanner(w, SystemSetIntroBanner, 320, 500);
        if (setsPlayed == 0)
            spawnBanner(w, SystemSetNumberBanner, 320, -20, 0);
        else if (setsPlayed == 1)
            spawnBanner(w, SystemSetNumberBanner, 320, -20, 1);
        else
            spawnBanner(w, SystemFinalSetBanner, 320, -20);
    }
    requestIntroSounds(w, f);
    spawnIntroStreaks(w, f);
    if (f == 190) {
        spawnBanner(w, SystemServeBanner, 320, 240);
        addServeRing(w);
        // The serve goes to the side that is behind in sets, or by a coin toss.
        if (s.setsWon[0] > s.setsWon[1])
            w.referee.state = Referee::ServeRight;
        else if (s.setsWon[0] < s.setsWon[1])
            w.referee.state = Referee::ServeLeft;
        else
            w.referee.state = gameRand() % 2 != 0 ? Referee::ServeLeft : Referee::ServeRight;
        setPhase(w, MatchPhases::Play);
    }
}

// The first side (left tested first) with `needed` points wins the set:
// phase 2 or 3 and the referee's set call. True when a set was won.
bool awardSetOnPoints(MatchWorld& w, int32_t needed) {
    MatchScore& s = w.score;
    for (const Side side : {kLeftSide, kRightSide}) {
        if (s.points[side] < needed) continue;
        s.setsWon[side] += 1;
        setPhase(w, side == kLeftSide ? MatchPhases::SetWonLeft : MatchPhases::SetWonRight);
        setReferee(w.referee, side == kLeftSide ? Referee::LeftWonSet : Referee::RightWonSet);
        return true;
    }
    return false;
}

// Phase 1.
void runPlay(MatchWorld& w) {
    MatchScore& s = w.score;
    const bool setEnded = awardSetOnPoints(w, kSetPoints);

    // The clock ticks every fourth frame (also in the frame a set was won).
    s.phaseFrames += 1;
    if (s.phaseFrames % 4 == 0) {
        s.clock -= 1;
        if (s.clock <= 0) s.clock = 0;
    }

    // Time up waits until the disc is dead. A set just won on points is not
    // decided a second time by the clock in the same frame.
    if (setEnded || s.clock != 0 || !discIsDead(w.disc, false)) return;
    w.timers.hitStopFrames += 6;
    w.requestSound(Sound::TimeUp);
    spawnBanner(w, SystemTimeUpBanner, 320, 140);
    s.phaseFrames = 0;
    w.referee.counter = 0;
    if (s.points[0] > s.points[1]) {
        s.setsWon[0] += 1;
        s.phase = MatchPhases::TimeUpLeftLeads;
        w.referee.state = Referee::LeftWonSet;
    } else if (s.points[0] < s.points[1]) {
        s.setsWon[1] += 1;
        s.phase = MatchPhases::TimeUpRightLeads;
        w.referee.state = Referee::RightWonSet;
    } else {
        s.setsWon[0] += 1;
        s.setsWon[1] += 1;
        s.phase = MatchPhases::TimeUpLevel;
        w.referee.state = Referee::Idle;
    }
}

// The "game point" call and banner of a set that does not end the match.
void announceSetWon(MatchWorld& w) {
    w.requestSound(Sound::GamePointOn);
    w.requestSound(Sound::GamePoint);
    spawnBanner(w, SystemSetWonBanner, 320, 610, 0, 360);
}

// Phases 2 and 3.
void runSetWonOnPoints(MatchWorld& w) {
    MatchScore& s = w.score;
    const Side winner = s.phase == MatchPhases::SetWonLeft ? kLeftSide : kRightSide;
    s.phaseFrames += 1;
    // A busy or airborne fighter gets its pose once it is idle on the court.
    for (Side side = 0; side < kSideCount; ++side) {
        PlayerRecord& p = w.players[side];
        if (canTakePose(p.actionState) && p.z == 0) pose(p, side == winner ? Action::SetWinnerPose : Action::LoserPose);
    }
    if (s.setsWon[winner] >= kSetsForMatch) {
        if (s.phaseFrames == 70) {
            spawnBanner(w, SystemGameSetBanner, 320, 240, 0, 720);
            setPhase(w, winner == kLeftSide ? MatchPhases::MatchWonLeft : MatchPhases::MatchWonRight);
        }
    } else if (s.phaseFrames == 50) {
        announceSetWon(w);
    }
    if (s.phaseFrames >= 200) startNewSet(w);
}

// The pieces that fly in when a match is won, by frame; z picks the picture.
struct MatchWonPiece {
    int32_t frame;
    SystemEffectKind kind;
    float x, y, z;
};
constexpr MatchWonPiece kMatchWonPieces[2][8] = {
    // left side won
    {
        {1, SystemMatchWonPieceA, -20, 260, 0},
        {1, SystemMatchWonPieceA, 660, 220, 3},
        {11, SystemMatchWonPieceC, -60, 300, 0},
        {11, SystemMatchWonPieceD, 700, 180, 1},
        {21, SystemMatchWonPieceB, -100, 340, 0},
        {21, SystemMatchWonPieceB, 740, 140, 3},
        {31, SystemMatchWonPieceE, -130, 370, 0},
        {31, SystemMatchWonPieceE, 770, 110, 1},
    },
    // right side won
    {
        {1, SystemMatchWonPieceA, 660, 260, 2},
        {1, SystemMatchWonPieceA, -20, 220, 1},
        {11, SystemMatchWonPieceC, 700, 300, 1},
        {11, SystemMatchWonPieceD, -60, 180, 0},
        {21, SystemMatchWonPieceB, 740, 340, 2},
        {21, SystemMatchWonPieceB, -100, 140, 1},
        {31, SystemMatchWonPieceE, 770, 370, 3},
        {31, SystemMatchWonPieceE, -130, 110, 2},
    },
};

// Phases 4 and 5: test first, count last.
void runMatchWon(MatchWorld& w) {
    MatchScore& s = w.score;
    const Side winner = s.phase == MatchPhases::MatchWonLeft ? kLeftSide : kRightSide;
    // z = 1 marks a fighter as posed, so the pose is given once.
    for (Side side = 0; side < kSideCount; ++side) {
        PlayerRecord& p = w.players[side];
        if (p.z != 0) continue;
        pose(p, side == winner ? Action::MatchWinnerPose : Action::LoserPose);
        p.z = 1.0f;
    }
    const int32_t f = s.phaseFrames;
    if (f == 1) {
        w.requestSound(Sound::GameSet);
        spawnBanner(w, SystemMatchWonOverlay, 320, 240, static_cast<float>(winner));
    }
    for (const MatchWonPiece& piece : kMatchWonPieces[winner])
        if (piece.frame == f) spawnBanner(w, piece.kind, piece.x, piece.y, piece.z);
    if (f == 1) setReferee(w.referee, Referee::MatchOver);
    if (f == 22) w.shakeScreen(40, 10);
    s.phaseFrames += 1;
    if (s.phaseFrames == 250) setPhase(w, MatchPhases::MatchOver);
}

// The match-won banner; the side's pose is reset so that the match-won phase
// can pose it again.
void enterMatchWon(MatchWorld& w, Side winner) {
    spawnBanner(w, SystemGameSetBanner, 320, 240, 0, 720);
    pose(w.players[winner], 0);
    setPhase(w, winner == kLeftSide ? MatchPhases::MatchWonLeft : MatchPhases::MatchWonRight);
}

// Phases 6 and 7: test first, count last.
void runTimeUpWithLeader(MatchWorld& w) {
    MatchScore& s = w.score;
    const Side leader = s.phase == MatchPhases::TimeUpLeftLeads ? kLeftSide : kRightSide;
    if (discIsDead(w.disc, true)) {
        for (Side side = 0; side < kSideCount; ++side) {
            PlayerRecord& p = w.players[side];
            const ActionState wanted = side == leader ? Action::SetWinnerPose : Action::LoserPose;
            if (p.actionState != wanted && p.z == 0) pose(p, wanted);
        }
    }
    if (w.disc.phase == Disc::Waiting || w.disc.phase == Disc::Held) groundDisc(w.disc);
    if (s.phaseFrames == 70) {
        if (s.setsWon[leader] >= kSetsForMatch)
            enterMatchWon(w, leader);
        else
            announceSetWon(w);
    }
    // Counted also when the match-won phase has just begun, which so starts at 1.
    s.phaseFrames += 1;
    if (s.phaseFrames >= 200) startNewSet(w);
}

// Phase 8.
void runTimeUpLevel(MatchWorld& w) {
    MatchScore& s = w.score;
    s.phaseFrames += 1;
    if (discIsDead(w.disc, true)) {
        for (PlayerRecord& p : w.players)
            if (p.actionState != Action::LoserPose && p.z == 0) pose(p, Action::LoserPose);
    }
    if (w.disc.phase == Disc::Waiting || w.disc.phase == Disc::Held) groundDisc(w.disc);
    const bool leftHasMatch = s.setsWon[0] >= kSetsForMatch;
    const bool rightHasMatch = s.setsWon[1] >= kSetsForMatch;
    if (s.phaseFrames == 70) {
        if (leftHasMatch && !rightHasMatch) {
            enterMatchWon(w, kLeftSide);
        } else if (rightHasMatch && !leftHasMatch) {
            enterMatchWon(w, kRightSide);
        } else {
            // Drawn set, with or without a sudden death to follow.
            w.requestSound(Sound::Draw);
            spawnBanner(w, SystemTimeUpDrawBanner, 320, 260);
        }
    }
    if (s.phaseFrames < 180) return;
    startNewSet(w);
    if (leftHasMatch && rightHasMatch) {
        w.requestSound(Sound::SuddenDeath);
        w.requestSound(Sound::Versus);
        spawnBanner(w, SystemCrossingStreak, 840, 216, 0, 180);
        spawnBanner(w, SystemCrossingStreak, -200, 264, 0, 0);
        spawnBanner(w, SystemSuddenDeathBanner, 320, 240, 0, 720);
        s.phase = MatchPhases::SuddenDeathIntro;
        s.clock = kFullClock;
    }
}

// Phase 9: no set banner, no goal labels, the clock stays full.
void runSuddenDeathIntro(MatchWorld& w) {
    MatchScore& s = w.score;
    s.phaseFrames += 1;
    const int32_t f = s.phaseFrames;
    requestIntroSounds(w, f);
    spawnIntroStreaks(w, f);
    if (f != 190) return;
    spawnBanner(w, SystemServeBanner, 320, 240);
    addServeRing(w);
    if (gameRand() % 2 != 0) {
        w.referee.state = Referee::ServeRight;
        w.disc.vx = 2;
    } else {
        w.referee.state = Referee::ServeLeft;
        w.disc.vx = -2;
    }
    w.disc.vy = -2;
    w.disc.vz = 12;
    setPhase(w, MatchPhases::SuddenDeath);
}

// Phase 10: the first point wins (the left side is tested first); the set
// phase then finds three sets and ends the match.
void runSuddenDeath(MatchWorld& w) { awardSetOnPoints(w, 1); }

}  // namespace

void MatchWorld::updateMatchFlow() {
    switch (score.phase) {
    case MatchPhases::SetIntro: runSetIntro(*this); break;
    case MatchPhases::Play: runPlay(*this); break;
    case MatchPhases::SetWonLeft:
    case MatchPhases::SetWonRight: runSetWonOnPoints(*this); break;
    case MatchPhases::MatchWonLeft:
    case MatchPhases::MatchWonRight: runMatchWon(*this); break;
    case MatchPhases::TimeUpLeftLeads:
    case MatchPhases::TimeUpRightLeads: runTimeUpWithLeader(*this); break;
    case MatchPhases::TimeUpLevel: runTimeUpLevel(*this); break;
    case MatchPhases::SuddenDeathIntro: runSuddenDeathIntro(*this); break;
    case MatchPhases::SuddenDeath: runSuddenDeath(*this); break;
    default: break;  // match over, or any other value: nothing
    }
}
