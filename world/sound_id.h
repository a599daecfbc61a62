#pragma once
// Names one sound file through the sound system's table: effects and voices,
// one voice block per fighter, music 400-410. The ids the match code queues
// are named here; each fighter's voices are named beside its block.
#include <cstdint>

using SoundId = int32_t;

struct Sound {
    enum : SoundId {
        ThrowLate = 0,       // "throw_0"
        Throw = 1,           // "throw_1"
        ThrowPerfect = 2,    // "throw_2"
        Landing = 3,         // "tyakuti"
        Dash = 4,            // "dush"
        Catch = 5,           // "kyatti"
        Hit = 6,
        KnockDown = 7,       // "down"
        Deflect = 8,         // "hajiki"
        ServeWhistle = 13,   // "shoot_on"
        Versus = 12,         // "vs"
        GamePointOn = 16,
        Reverse = 18,
        Lob = 19,            // "rob2"
        TimeUp = 31,
        Draw = 32,
        SuddenDeath = 33,
        GamePoint = 36,
        GameSet = 37,
        SetReady = 38,
        Shoot = 39,
        BombLanding = 209,   // "b_thw_d_0": a falling bomb reaches the court
        DiscWall = 230,      // "d_k_hit": the disc or a dashing fighter meets a wall
        DiscLanding = 231,   // "d_srip"
        Goal = 300,
        Barrier = 301,       // "s_line_hit"

        // Menus and screens.
        MenuCursor = 10,     // "cursor"
        MenuConfirm = 11,    // "kettei"
        NextFight = 34,
        ContinueCall = 35,   // "continue"
        SelectFighter = 46,
        // Name calls of the fighters when chosen, J, C, D first.
        NameCallJ = 40,
        NameCallC = 41,
        NameCallD = 42,
        NameCallT = 43,
        NameCallH = 44,
        NameCallB = 45,
        NameCallW = 28,
        NameCallA = 29,
        NameCallB2 = 30,

        // Music.
        MusicTitle = 400,    // "bgm_title"
        MusicSelect = 401,   // "bgm_charasel"
        MusicStage0 = 402,   // "bgm_s_normal"
        MusicStage1 = 408,   // "bgm_s_india"

        // Fighter C's voices.
        VoiceCPerfectThrowA = 90,
        VoiceCPerfectThrowB = 91,
        VoiceCDeflect = 92,
        VoiceCMatchWinA = 101,
        VoiceCMatchWinB = 102,
        VoiceCKnockedDown = 103,
        // Fighter D's voices.
        VoiceDDiveImpact = 112,
    };
};
