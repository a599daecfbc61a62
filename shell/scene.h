#pragma once
// GameApp's screen numbers: one scene runs its step each frame and the frame
// draw shows the same scene.
#include <cstdint>

using Scene = int32_t;
struct Scenes {
    enum : Scene {
        StartUp = 0,
        Logo = 1,
        LoadSystem = 2,       // system packs and common sounds, then the logo
        Title = 3,
        SelectOnePlayer = 4,
        ChooseOpponent = 5,
        PreMatch = 6,
        VersusOnePlayer = 7,
        LoadBoutOnePlayer = 8,
        MatchOnePlayer = 9,
        Continue = 10,
        Ending = 11,
        SelectTwoPlayers = 12,
        VersusTwoPlayers = 13,
        LoadBoutTwoPlayers = 14,
        MatchTwoPlayers = 15,
    };
};
