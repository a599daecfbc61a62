#pragma once
// The people who speak in the game: the referee, the announcer and one voice
// per fighter, each an espeak-ng voice with its own pitch, pace and colour.
#include <string>
#include <vector>

namespace synth {

enum class Speaker {
    Referee,
    Announcer,
    FighterJ,
    FighterC,
    FighterD,
    FighterT,
    FighterH,
    FighterB,
    FighterW,
    FighterA,
    FighterB2,
};

// The words in the speaker's voice at `pacePercent` of its pace, silence
// trimmed off both ends, levelled for loudness and with the speaker's colour
// (grit, hall). Empty when speech is unavailable.
std::vector<float> voiceCue(Speaker speaker, const std::string& words, int pacePercent = 100);

}  // namespace synth
