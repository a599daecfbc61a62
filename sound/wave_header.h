#pragma once
// The 46-byte RIFF/WAVE header put in front of a decoded stream's PCM: a
// PCM format block of 18 bytes (its extra-size field holds 18) and one data
// chunk of P bytes, 16-bit samples.
#include <cstdint>
#include <optional>

constexpr int32_t kWaveHeaderSize = 46;

void writeWaveHeader(uint8_t* header, int32_t channels, int32_t rate, uint32_t pcmBytes);

// P = truncate(seconds x (channels x rate) x 2), formed in double. None when
// the length is negative or the image would not fit the decoder's int-sized reads.
std::optional<uint32_t> pcmByteCount(double seconds, int32_t channels, int32_t rate);
