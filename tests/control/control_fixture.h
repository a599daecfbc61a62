#pragma once
// Shared helpers of the fighter-control tests: a world with a court and
// fighters, and input records written as short strings.
#include <cmath>
#include <memory>
#include <string_view>

#include "shell/input_record.h"
#include "support/first_court.h"
#include "world/match_world.h"

// "ul" up-left held, "A" button A held; letters u d l r for the directions,
// A B C for the buttons, in any order.
inline InputRecord keys(std::string_view held) {
    InputRecord in;
    for (char c : held) {
        switch (c) {
        case 'u': in.up = 1; break;
        case 'd': in.down = 1; break;
        case 'l': in.left = 1; break;
        case 'r': in.right = 1; break;
        case 'A': in.buttons[0] = 1; break;
        case 'B': in.buttons[1] = 1; break;
        case 'C': in.buttons[2] = 1; break;
        default: break;
        }
    }
    return in;
}

inline std::unique_ptr<MatchWorld> makeCourtWorld() {
    auto w = std::make_unique<MatchWorld>();
    layOutFirstCourt(w->court);
    return w;
}

// cos and sin of an angle in degrees the way the game turns degrees into
// radians (3.14 / 180).
inline float gameCos(const MatchWorld& w, float a) { return std::cos(a * w.degreeFactor); }
inline float gameSin(const MatchWorld& w, float a) { return std::sin(a * w.degreeFactor); }
