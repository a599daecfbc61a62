#pragma once
// Sound files (".suk") are Ogg Vorbis streams whose every byte is stored
// shifted up by one constant of ours; reading subtracts it again (mod 256).
#include <cstddef>
#include <cstdint>

constexpr uint8_t kSukByteShift = 0x5A;

inline void unshiftSukBytes(uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) bytes[i] = uint8_t(bytes[i] - kSukByteShift);
}

inline void shiftSukBytes(uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) bytes[i] = uint8_t(bytes[i] + kSukByteShift);
}
