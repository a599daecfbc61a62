#pragma once
// The 46-byte RIFF/WAVE header put in front of a decoded stream's PCM: a
// PCM format block of 18 bytes (its extra-size field holds 18) and one data
// chunk of P bytes, 16-bit samples.
#include <cstdint>
#include <optional>

constexpr int32_t kWaveHeaderSize = 46;

void writeWaveHeader(uint8_t* header, int32_t channels, int32_t rate, uint32_t pcmBytes);

// Sets the data chunk's size P (and the RIFF size with it) of a written header.
void setWavePcmBytes(uint8_t* header, uint32_t pcmBytes);

// The bytes of one frame (all channels of one sample) of a written header.
uint32_t waveFrameBytes(const uint8_t* header);

// The longest sound a file may claim, and the largest PCM image it may ask
// for: ten minutes, of 48 kHz stereo at most. No sound of the game comes
// near; a stream that claims more is forged or broken, and its claim would
// otherwise size memory before a single sample is decoded.
constexpr double kLongestSoundSeconds = 600;
constexpr uint32_t kLargestPcmBytes = 600u * 48000u * 2u * 2u;

// P = truncate(seconds x (channels x rate) x 2), formed in double. None when
// the length is negative, longer than kLongestSoundSeconds, or P would pass
// kLargestPcmBytes (and so the decoder's int-sized reads).
std::optional<uint32_t> pcmByteCount(double seconds, int32_t channels, int32_t rate);
