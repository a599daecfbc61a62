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
        Blast = 15,          // "m_baku": a projectile strikes or bursts on a wall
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
        B2DiveStart = 566,   // "b2_hissatu_d_4": the lob toward a line turns into the dive
        B2SlamBounce = 567,  // "b2_hissatu_d_3": the slam bursts up off the court
        BlockLanding = 562,  // "b2_hissatu_g_1": a falling block reaches the court
        BlockHit = 569,      // "b2_hissatu_g_2": a landed block stuns a fighter
        BombRoll = 572,      // "b2_thw_g_1": a rolling bomb's tick, every 13 frames
        BombBounce = 573,    // "b2_thw_g_1_1": a rolling bomb meets a wall or the barrier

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
        // Fighter J's set.
        SpecialJA = 50,          // "j_hissatu_1"
        SpecialJB = 51,          // "j_hissatu_2"
        SpecialJC = 52,          // "j_hissatu_3"
        SpecialThrowJA = 53,     // "thw_j_0"
        SpecialThrowJB = 54,     // "thw_j_1"
        SuperDiscJA = 55,        // "j_thw_d_0"
        SuperDiscJB = 56,        // "j_thw_d_1"
        VoiceJPerfectThrowA = 57,
        VoiceJPerfectThrowB = 58,
        VoiceJDeflect = 59,
        VoiceJSpecialFirst = 60, // "j_03" .. "j_12": 60..69, the specials' and supers' voices
        VoiceJSpecialLast = 69,
        VoiceJMatchWinA = 70,
        VoiceJMatchWinB = 71,
        VoiceJKnockedDown = 72,
        // Fighter D's voices.
        SpecialDSmash = 110,       // "d_hissatu_0"
        SpecialDThrow = 111,       // "d_hissatu_1"
        VoiceDDiveImpact = 112,
        DiscDCrash = 113,          // "d_hissatu_d_0": a special throw crashes into a wall or the court
        DiscDLeapLanding = 114,    // "d_thw_d_0": the leap smash strikes
        DiscDMeteorStrike = 115,   // "d_thw_d_1": the meteor strikes
        DiscDMeteorFall = 116,     // "d_thw_d_2": the meteor starts to fall
        VoiceDPerfectThrowA = 117, // "d_00"
        VoiceDPerfectThrowB = 118, // "d_01"
        VoiceDDeflect = 119,       // "d_02"
        VoiceDSmashA = 120,        // "d_03"
        VoiceDSmashB = 121,        // "d_04"
        VoiceDSpecialThrowA = 122, // "d_05"
        VoiceDSpecialThrowB = 123, // "d_06"
        VoiceDDiveA = 124,         // "d_07"
        VoiceDDiveB = 125,         // "d_08"
        VoiceDMeteor = 126,        // "d_09"
        VoiceDMeteorStrike = 127,  // "d_10"
        VoiceDAirSuper = 128,      // "d_11"
        VoiceDMatchWinA = 129,     // "d_13"
        VoiceDMatchWinB = 130,     // "d_14"
        VoiceDKnockedDown = 131,   // "d_15"
        // Fighter W's disc sounds.
        DiscWWallBounce = 502,     // "w_hissatu_d_2": the hovering drive meets a wall
        DiscWDash = 503,           // "w_thw_d_0": each dash of the zigzag
        DiscWWallFall = 504,       // "w_thw_d_1": the falling wall lands

        // The supers' start and the specials' impact, shared by the fighters.
        SuperStart = 9,          // "tyouhissatu"
        SpecialImpact = 14,      // "k_hit"
        // Fighter J's special and super voices, one by one.
        VoiceJTripleA = 60,      // "j_03"
        VoiceJTripleB = 61,      // "j_04"
        VoiceJGroundReturnA = 62, // "j_05"
        VoiceJGroundReturnB = 63, // "j_06"
        VoiceJAirReturnA = 64,   // "j_07"
        VoiceJAirReturnB = 65,   // "j_08"
        VoiceJGroundSuper = 66,  // "j_09"
        VoiceJSmash = 67,        // "j_10"
        VoiceJAirSuper = 68,     // "j_11"
        VoiceJSlam = 69,         // "j_12"

        // The special discs of fighters T, H and A.
        DiscTRicochet = 144,     // "t_hissatu_d_0": the ricochet leaves a wall
        DiscTShot = 145,         // "t_thw_d_0": the charge fires
        DiscHTurn = 172,         // "h_hissatu_d_0": the square wave turns
        DiscHSkip = 173,         // "h_hissatu_d_1": the skipping disc skips
        DiscHCorkscrew = 174,    // "h_hissatu_d_2": every 8 frames of the corkscrew
        DiscHHop = 175,          // "h_thw_d_0": a zig-zag hop lands
        DiscAReappear = 531,     // "a_hissatu_d_0": the vanished disc reappears
    };
};
