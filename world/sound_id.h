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
        SuperSpecial = 9,    // "tyouhissatu": announces every super special
        ServeWhistle = 13,   // "shoot_on"
        Versus = 12,         // "vs"
        GamePointOn = 16,
        SpecialStrike = 14,  // a super disc strikes a fighter
        Reverse = 18,
        Lob = 19,            // "rob2"
        TimeUp = 31,
        Draw = 32,
        SuddenDeath = 33,
        GamePoint = 36,
        GameSet = 37,
        SetReady = 38,
        Shoot = 39,
        DiscWall = 230,      // "d_k_hit": the disc or a dashing fighter meets a wall
        DiscLanding = 231,   // "d_srip"
        Goal = 300,
        Barrier = 301,       // "s_line_hit"

        // Fighter C's special sounds.
        CAuraStart = 80,       // "c_hissatu_0"
        CAuraHum = 81,         // "c_hissatu_1", every 10 frames of an aura
        CAirThrowSpecial = 82, // "c_hissatu_2"
        CSteeredThrow = 83,    // "c_hissatu_3": also the super's relaunch
        CSuperThrow = 84,      // "thw_c_0"
        CDiscTurn = 85,        // "c_hissatu_d_0": the steered disc turns, the super disc is shot
        CSuperDiscHum = 86,    // "c_thw_d_0"
        CSuperDiscLob = 87,    // "c_thw_d_1"
        CSuperRelaunch = 88,   // "c_thw_d_2"
        // Fighter C's voices.
        VoiceCPerfectThrowA = 90, // also an aura throw's voice
        VoiceCPerfectThrowB = 91, // also an aura throw's voice
        VoiceCDeflect = 92,
        VoiceCAirThrowA = 93,
        VoiceCAirThrowB = 94,
        VoiceCSteeredA = 95,
        VoiceCSteeredB = 96,
        VoiceCAuraThrowA = 97,
        VoiceCAuraThrowB = 98,
        VoiceCSuperThrow = 99,
        VoiceCAirSuper = 100,
        VoiceCMatchWinA = 101,
        VoiceCMatchWinB = 102,
        VoiceCKnockedDown = 103,
        // Fighter D's voices.
        VoiceDDiveImpact = 112,
    };
};
