/*
 * Writes and patches the little-endian 46-byte WAVE header for 16-bit PCM, and sizes the PCM image
 * from a stream's claimed length. writeWaveHeader fills every field; setWavePcmBytes rewrites just
 * the two size fields later, and waveFrameBytes reads back the block-align field.
 */
#include "sound/wave_header.h"

#include <cmath>
#include <cstring>

namespace {

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

void put16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

}  // namespace

void writeWaveHeader(uint8_t* header, int32_t channels, int32_t rate, uint32_t pcmBytes) {
    std::memcpy(header + 0, "RIFF", 4);
    std::memcpy(header + 8, "WAVE", 4);
    std::memcpy(header + 12, "fmt ", 4);
    put32(header + 16, 18);
    put16(header + 20, 1);
    put16(header + 22, uint32_t(channels));
    put32(header + 24, uint32_t(rate));
    // Byte rate and block align assume 16-bit samples: 44100 Hz stereo gives 176400 and 4.
    put32(header + 28, uint32_t(rate) * uint32_t(channels) * 2);
    put16(header + 32, uint32_t(channels) * 2);
    put16(header + 34, 16);
    put16(header + 36, 18);
    std::memcpy(header + 38, "data", 4);
    setWavePcmBytes(header, pcmBytes);
}

void setWavePcmBytes(uint8_t* header, uint32_t pcmBytes) {
    // The RIFF size counts everything after its own 8 bytes: 46 - 8 = 38, plus the data.
    put32(header + 4, pcmBytes + 38);
    put32(header + 42, pcmBytes);
}

uint32_t waveFrameBytes(const uint8_t* header) { return uint32_t(header[32]) | uint32_t(header[33]) << 8; }

std::optional<uint32_t> pcmByteCount(double seconds, int32_t channels, int32_t rate) {
    // Written as a negated <= so that a NaN length is rejected as well.
    if (!(seconds <= kLongestSoundSeconds)) return std::nullopt;
    // For example, 2.5 s of 22050 Hz stereo gives 2.5 x 44100 x 2 = 220500 bytes.
    const double bytes = std::trunc(seconds * (double(channels) * double(rate)) * 2.0);
    if (!(bytes >= 0.0) || bytes > double(kLargestPcmBytes)) return std::nullopt;
    return uint32_t(bytes);
}
