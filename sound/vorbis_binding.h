#pragma once
// The Ogg Vorbis decoder library, loaded at run time by name and bound entry
// point by entry point. The binding is process-wide: one library handle and
// one pointer per entry point, all null while unbound.
#include <cstddef>
#include <cstdint>

// The decoder's callback set, passed by value when a stream is opened.
struct VorbisCallbacks {
    size_t (*read)(void* buffer, size_t itemSize, size_t itemCount, void* datasource);
    int (*seek)(void* datasource, int64_t offset, int origin);
    int (*close)(void* datasource);
    long (*tell)(void* datasource);
};

// The leading fields of the decoder's stream information; only the channel
// count and the rate are read.
struct VorbisInfoHead {
    int version;
    int channels;
    long rate;
};

// Every entry point the game binds, in binding order; all must exist.
enum VorbisEntryPoint : int {
    kQuerySizeofOggVorbisFile, kOvClear, kOvOpenCallbacks, kOvTestCallbacks, kOvTestOpen,
    kOvBitrate, kOvBitrateInstant, kOvStreams, kOvSeekable, kOvSerialnumber, kOvRawTotal,
    kOvPcmTotal, kOvTimeTotal, kOvRawSeek, kOvPcmSeek, kOvPcmSeekPage, kOvTimeSeek,
    kOvTimeSeekPage, kOvRawSeekLap, kOvPcmSeekLap, kOvPcmSeekPageLap, kOvTimeSeekLap,
    kOvTimeSeekPageLap, kOvRawTell, kOvPcmTell, kOvTimeTell, kOvInfo, kOvComment,
    kOvReadFloat, kOvRead, kOvCrosslap, kOvHalfrate, kOvHalfrateP, kSetCpuType, kDetectCpu,
    kScaleOutput,
    kVorbisEntryPointCount
};

// The exported name of each entry point, in binding order.
extern const char* const kVorbisEntryPointNames[kVorbisEntryPointCount];

// The largest per-stream decoder state the game makes room for.
constexpr int32_t kVorbisStateLimit = 960;

// Results of bindVorbisLibrary.
enum : int32_t {
    kVorbisBound = 0,
    kVorbisLibraryMissing = 1,
    kVorbisEntryPointMissing = 2,
    kVorbisStateTooLarge = 3,
};

// Binds the library (null means "wuvorbis.dll"); returns at once with 0 when
// already bound. Every failure leaves it unbound.
int32_t bindVorbisLibrary(const char* libraryName);
// Unbinds when bound; always 0.
int32_t unbindVorbisLibrary();
bool isVorbisLibraryBound();

// The calls the sound system makes. Each checks its own entry point first: when
// it is not bound the call does nothing and reports failure (a negative value,
// null or 0), so nothing ever jumps through an unbound pointer.
int32_t vorbisQuerySizeofState();
int32_t vorbisDetectCpu();
void vorbisSetCpuType(int32_t type);
void vorbisScaleOutput(float scale);
int32_t vorbisOpenCallbacks(void* datasource, void* state, const char* initial, long initialBytes,
                            VorbisCallbacks callbacks);
const VorbisInfoHead* vorbisInfo(void* state, int32_t link);
double vorbisTimeTotal(void* state, int32_t link);
long vorbisRead(void* state, char* buffer, int32_t length, int32_t bigEndian, int32_t wordSize,
                int32_t isSigned, int32_t* section);
int32_t vorbisClear(void* state);
