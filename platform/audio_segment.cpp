#include "platform/audio_segment.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

uint32_t readU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t readU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

float sampleAt(const WavePcm& pcm, size_t frame, int32_t channel) {
    int16_t s;
    std::memcpy(&s, reinterpret_cast<const uint8_t*>(pcm.samples) +
                        (frame * size_t(pcm.channels) + size_t(channel)) * 2, 2);
    return float(s) / 32768.0f;
}

}  // namespace

bool parseWaveImage(const uint8_t* image, size_t size, WavePcm& out) {
    if (!image || size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* chunk = image + pos;
        const size_t chunkSize = readU32(chunk + 4);
        const size_t bodySize = std::min(chunkSize, size - pos - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (bodySize < 16) return false;
            const uint16_t tag = readU16(chunk + 8);
            out.channels = readU16(chunk + 10);
            out.rate = int32_t(readU32(chunk + 12));
            const uint16_t bits = readU16(chunk + 22);
            if (tag != 1 || bits != 16 || out.channels == 0 || out.rate <= 0) return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return false;
            out.samples = reinterpret_cast<const int16_t*>(chunk + 8);
            out.frameCount = bodySize / (size_t(out.channels) * 2);
            return true;
        }
        pos += 8 + chunkSize + (chunkSize & 1);
    }
    return false;
}

std::shared_ptr<AudioSegment> convertToMixFormat(const WavePcm& pcm, int32_t outputRate) {
    auto segment = std::make_shared<AudioSegment>();
    if (pcm.frameCount == 0) return segment;
    const int32_t right = pcm.channels > 1 ? 1 : 0;
    const double step = double(pcm.rate) / double(outputRate);
    const size_t outFrames = size_t(double(pcm.frameCount) / step);
    segment->frames.resize(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const size_t f0 = size_t(at);
        const size_t f1 = std::min(f0 + 1, pcm.frameCount - 1);
        const float t = float(at - double(f0));
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t channel = side == 0 ? 0 : right;
            const float a = sampleAt(pcm, f0, channel);
            const float b = sampleAt(pcm, f1, channel);
            segment->frames[i * 2 + size_t(side)] = a + (b - a) * t;
        }
    }
    return segment;
}

}  // namespace platform
