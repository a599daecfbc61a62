/*
 * Parses a 16-bit PCM WAVE image into a WavePcm that points into the image's own bytes, and builds
 * an AudioSegment that resamples it to the mixer's rate. The segment holds the image, so the
 * sample pointer stays valid while the segment exists.
 */
#include "platform/audio_segment.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {
namespace {

uint32_t readU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t readU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

bool parseWaveImage(const uint8_t* image, size_t size, WavePcm& out) {
    if (!image || size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* chunk = image + pos;
        const size_t chunkSize = readU32(chunk + 4);
        // A chunk that claims more than the image holds is cut to what remains, so a truncated
        // data chunk still yields the whole frames present.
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
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        pos += 8 + chunkSize + (chunkSize & 1);
    }
    return false;
}

AudioSegment::AudioSegment(WaveImage image, const WavePcm& pcm, int32_t outputRate)
    : image_(std::move(image)), pcm_(pcm), rightChannel_(pcm.channels > 1 ? 1 : 0) {
    if (pcm_.frameCount == 0) return;
    step_ = double(pcm_.rate) / double(outputRate);
    sameRate_ = pcm_.rate == outputRate;
    // For 22050 Hz into 44100 Hz, step_ is 0.5 and 1000 image frames become 2000 mixer frames.
    frameCount_ = size_t(double(pcm_.frameCount) / step_);
}

std::vector<float> AudioSegment::floatFrames() const {
    std::vector<float> frames(frameCount_ * 2);
    for (size_t i = 0; i < frameCount_; ++i) frameAt(i, frames[i * 2], frames[i * 2 + 1]);
    return frames;
}

}  // namespace platform
