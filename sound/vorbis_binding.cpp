/*
 * Holds the process-wide binding to the decoder library: one handle and a table of entry-point
 * addresses indexed by VorbisEntryPoint, filled by name from kVorbisEntryPointNames.
 * bindVorbisLibrary loads the library, resolves every name and checks the per-stream state size,
 * and undoes everything on the first failure. unbindVorbisLibrary nulls the table and frees the
 * handle. Each thin wrapper looks up its own slot on every call and returns a failure value
 * instead of calling when that slot is null, so the wrappers can be called before binding or after
 * unbinding.
 */
#include "sound/vorbis_binding.h"

#include "platform/dynamic_library.h"

// Indexed by VorbisEntryPoint, so this order must match the enum's entry for entry; otherwise a
// slot would hold another function's address and be called with the wrong signature.
const char* const kVorbisEntryPointNames[kVorbisEntryPointCount] = {
    "Query_sizeof_OggVorbis_File", "wu_ov_clear", "wu_ov_open_callbacks", "wu_ov_test_callbacks",
    "wu_ov_test_open", "wu_ov_bitrate", "wu_ov_bitrate_instant", "wu_ov_streams",
    "wu_ov_seekable", "wu_ov_serialnumber", "wu_ov_raw_total", "wu_ov_pcm_total",
    "wu_ov_time_total", "wu_ov_raw_seek", "wu_ov_pcm_seek", "wu_ov_pcm_seek_page",
    "wu_ov_time_seek", "wu_ov_time_seek_page", "wu_ov_raw_seek_lap", "wu_ov_pcm_seek_lap",
    "wu_ov_pcm_seek_page_lap", "wu_ov_time_seek_lap", "wu_ov_time_seek_page_lap",
    "wu_ov_raw_tell", "wu_ov_pcm_tell", "wu_ov_time_tell", "wu_ov_info", "wu_ov_comment",
    "wu_ov_read_float", "wu_ov_read", "wu_ov_crosslap", "wu_ov_halfrate", "wu_ov_halfrate_p",
    "wu_SetCPUType", "wu_DetectCPU", "wu_ScaleOutput",
};

namespace {

// Null exactly while unbound; bindVorbisLibrary returns early on it and isVorbisLibraryBound
// reports it.
void* libraryHandle = nullptr;
void* entryPoints[kVorbisEntryPointCount] = {};

void clearEntryPoints() {
    for (void*& entry : entryPoints) entry = nullptr;
}

// Casts the stored address to the caller's function type; a null slot stays null, and each wrapper
// tests for that before calling.
template <typename Fn>
Fn entry(VorbisEntryPoint which) {
    return reinterpret_cast<Fn>(entryPoints[which]);
}

}  // namespace

int32_t bindVorbisLibrary(const char* libraryName) {
    // When already bound, the library in place is kept and libraryName is ignored.
    if (libraryHandle) return kVorbisBound;
    libraryHandle = platform::loadLibrary(libraryName ? libraryName : "wuvorbis.dll");
    if (!libraryHandle) return kVorbisLibraryMissing;
    for (int i = 0; i < kVorbisEntryPointCount; ++i) {
        entryPoints[i] = platform::findLibrarySymbol(libraryHandle, kVorbisEntryPointNames[i]);
        if (!entryPoints[i]) {
            // Unbinding here also nulls the slots filled so far and frees the handle, so no
            // partial binding remains.
            unbindVorbisLibrary();
            return kVorbisEntryPointMissing;
        }
    }
    // Checked only after every entry point is bound, because the query calls through the first
    // slot; a library whose state is larger than the 960 bytes the game reserves is rejected.
    if (vorbisQuerySizeofState() > kVorbisStateLimit) {
        unbindVorbisLibrary();
        return kVorbisStateTooLarge;
    }
    return kVorbisBound;
}

int32_t unbindVorbisLibrary() {
    if (!libraryHandle) return 0;
    // Slots are nulled before the library is freed, so no slot is left pointing into unloaded
    // code.
    clearEntryPoints();
    platform::freeLibrary(libraryHandle);
    libraryHandle = nullptr;
    return 0;
}

bool isVorbisLibraryBound() { return libraryHandle != nullptr; }

int32_t vorbisQuerySizeofState() {
    auto fn = entry<int (*)()>(kQuerySizeofOggVorbisFile);
    return fn ? fn() : -1;
}

int32_t vorbisDetectCpu() {
    auto fn = entry<int (*)()>(kDetectCpu);
    // Returns 0 when unbound; the constructor passes the result straight to vorbisSetCpuType.
    return fn ? fn() : 0;
}

void vorbisSetCpuType(int32_t type) {
    if (auto fn = entry<void (*)(int)>(kSetCpuType)) fn(type);
}

void vorbisScaleOutput(float scale) {
    if (auto fn = entry<void (*)(float)>(kScaleOutput)) fn(scale);
}

int32_t vorbisOpenCallbacks(void* datasource, void* state, const char* initial, long initialBytes,
                            VorbisCallbacks callbacks) {
    auto fn = entry<int (*)(void*, void*, const char*, long, VorbisCallbacks)>(kOvOpenCallbacks);
    return fn ? fn(datasource, state, initial, initialBytes, callbacks) : -1;
}

const VorbisInfoHead* vorbisInfo(void* state, int32_t link) {
    auto fn = entry<const VorbisInfoHead* (*)(void*, int)>(kOvInfo);
    return fn ? fn(state, link) : nullptr;
}

double vorbisTimeTotal(void* state, int32_t link) {
    auto fn = entry<double (*)(void*, int)>(kOvTimeTotal);
    return fn ? fn(state, link) : -1.0;
}

long vorbisRead(void* state, char* buffer, int32_t length, int32_t bigEndian, int32_t wordSize,
                int32_t isSigned, int32_t* section) {
    auto fn = entry<long (*)(void*, char*, int, int, int, int, int*)>(kOvRead);
    return fn ? fn(state, buffer, length, bigEndian, wordSize, isSigned, section) : -1;
}

int32_t vorbisClear(void* state) {
    auto fn = entry<int (*)(void*)>(kOvClear);
    return fn ? fn(state) : -1;
}
