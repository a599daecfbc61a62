#pragma once
// Ogg Vorbis encoding of synthesized PCM (libvorbisenc), deterministic: the
// same samples give the same bytes.
#include <cstdint>
#include <vector>

// `samples` are interleaved floats in -1..1, `channels` per frame.
std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& samples, int channels, int rate,
                                     float quality = 0.2f, int serial = 1);
