#pragma once
#include <cstdint>

// 0 set intro, 1 play, 2/3 set won on points (left/right), 4/5 match won
// (left/right), 6/7 time up with a leader (left/right), 8 time up level,
// 9 sudden-death intro, 10 sudden death, 100 match over.
using MatchPhase = int32_t;
struct MatchPhases {
    enum : MatchPhase {
        SetIntro = 0,
        Play = 1,
        SetWonLeft = 2,
        SetWonRight = 3,
        MatchWonLeft = 4,
        MatchWonRight = 5,
        TimeUpLeftLeads = 6,
        TimeUpRightLeads = 7,
        TimeUpLevel = 8,
        SuddenDeathIntro = 9,
        SuddenDeath = 10,
        MatchOver = 100,
    };
};

struct MatchScore {
    MatchPhase phase = 0;
    int32_t clock = 0;        // 999 in a set intro, counted down in play
    int32_t phaseFrames = 0;  // frames in the current phase
    int32_t setsWon[2] = {};  // by side
    int32_t points[2] = {};   // points of the current set, by side
};
