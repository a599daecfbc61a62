#include "sound/sound_engine.h"

#include <algorithm>
#include <cstring>

#include "platform/message_box.h"
#include "platform/regular_file.h"
#include "sound/suk_file.h"

namespace {

const char kMessageTitle[] = "メッセージボックス";
const char kFileMissingText[] = "んなふぁいるないですよ";
const char kNoStreamText[] = "オブジェクトの取得失敗";

// How much decoded sound the image grows by at most per decoder read.
constexpr uint32_t kDecodeBlockBytes = 64 * 1024;

// Whether the file's size is known and within the cap; it is left at its start.
bool withinSoundFileCap(FILE* file) {
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    return std::fseek(file, 0, SEEK_SET) == 0 && size >= 0 && size <= kLargestSoundFileBytes;
}

SoundEntry& sourceEntry(void* datasource) { return *static_cast<SoundEntry*>(datasource); }
FILE*& fileSlot(void* datasource) { return sourceEntry(datasource).file; }

}  // namespace

size_t readSukCallback(void* buffer, size_t itemSize, size_t itemCount, void* datasource) {
    SoundEntry& entry = sourceEntry(datasource);
    const size_t items = std::fread(buffer, itemSize, itemCount, entry.file);
    if (entry.engine) entry.engine->processReadBytes(static_cast<uint8_t*>(buffer), items * itemSize);
    return items;
}

int seekSukCallback(void* datasource, int64_t offset, int origin) {
    return std::fseek(fileSlot(datasource), long(offset), origin);
}

int closeSukCallback(void* datasource) {
    FILE*& file = fileSlot(datasource);
    const int result = std::fclose(file);
    file = nullptr;
    return result;
}

long tellSukCallback(void* datasource) { return std::ftell(fileSlot(datasource)); }

SoundEngine::SoundEngine(const platform::AudioEngineConfig& audioConfig)
    : performance_(std::make_unique<platform::AudioEngine>(audioConfig)),
      callbacks_{readSukCallback, seekSukCallback, closeSukCallback, tellSukCallback} {
    performance_->setMasterVolume(kMasterVolume);
}

SoundEngine::~SoundEngine() {
    while (!entries_.empty()) {
        const std::string path = entries_.begin()->first;
        stop(path);
        unload(path);
    }
}

void SoundEngine::processReadBytes(uint8_t*, size_t) {}

void SukSoundEngine::processReadBytes(uint8_t* bytes, size_t count) { unshiftSukBytes(bytes, count); }

SoundEntry* SoundEngine::find(const std::string& path) {
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : it->second.get();
}

void SoundEngine::load(const std::string& path) {
    if (entries_.count(path)) return;
    // Asked first, also when nothing will be loaded: a load of many files
    // reads the program's events between them all, so a quit is seen there
    // even after a bad file has unbound the decoder.
    if (!keepLoading()) return;
    // Without a bound decoder (never bound, or unbound by a bad file) a load
    // adds nothing: every decoder call would go through a null entry point.
    if (!isVorbisLibraryBound()) return;
    SoundEntry& entry = *(entries_[path] = std::make_unique<SoundEntry>());

    entry.engine = this;
    // A named pipe, a folder or a device reads as a file that is not there.
    entry.file = platform::openRegularFile(path.c_str());
    if (!entry.file) {
        reportFailure(kFileMissingText);
        return;
    }
    if (!prepareDecoder(entry)) {
        reportFailure(kNoStreamText);
        return;
    }
    uint32_t pcmBytes;
    std::memcpy(&pcmBytes, entry.record->header + 42, 4);
    if (!decodeAll(entry, pcmBytes)) return;
    entry.segment = performance_->createSegment(entry.image);
}

// The box is taken down at once when the program is asked to end while it is
// up; that request is read here, so that a load whose last file failed ends
// the program too, before anything of the next frame is drawn.
void SoundEngine::reportFailure(const char* text) {
    platform::showMessageBox(text, kMessageTitle);
    keepLoading();
}

bool SoundEngine::prepareDecoder(SoundEntry& entry) {
    entry.format = 2;
    entry.record = std::make_unique<OggWaveRecord>();
    std::memset(entry.record.get(), 0, sizeof(OggWaveRecord));
    if (!openOgg(entry)) return false;
    entry.mode = 0;
    return true;
}

bool SoundEngine::openOgg(SoundEntry& entry) {
    void* state = entry.record->state;
    // A file past the cap fails like one that holds no stream.
    if (!withinSoundFileCap(entry.file) || vorbisOpenCallbacks(&entry, state, nullptr, 0, callbacks_) < 0) {
        closeFileOnce(entry);
        unbindVorbisLibrary();
        return false;
    }
    const VorbisInfoHead* info = vorbisInfo(state, -1);
    // A negative or absurd length, or one past the sane cap, fails like a
    // stream without information: the image size must not be formed from it.
    const std::optional<uint32_t> pcmBytes =
        info ? pcmByteCount(vorbisTimeTotal(state, -1), info->channels, int32_t(info->rate)) : std::nullopt;
    if (!pcmBytes) {
        vorbisClear(state);
        closeFileOnce(entry);
        unbindVorbisLibrary();
        return false;
    }
    writeWaveHeader(entry.record->header, info->channels, int32_t(info->rate), *pcmBytes);
    return true;
}

bool SoundEngine::decodeAll(SoundEntry& entry, uint32_t pcmBytes) {
    void* state = entry.record->state;
    // The stream's claimed length is not trusted with memory: the image grows
    // with the samples the decoder actually gives, at most doubling at a time
    // and never past P, so a claim far beyond the stream costs nothing.
    std::vector<uint8_t> image(kWaveHeaderSize, 0);
    const size_t fullSize = size_t(kWaveHeaderSize) + pcmBytes;
    uint32_t done = 0;
    int32_t section = 0;
    // A long piece of music takes a while: loading may be told to stop.
    bool stopped = false;
    while (done < pcmBytes) {
        if (!keepLoading()) {
            stopped = true;
            break;
        }
        const uint32_t ask = std::min(kDecodeBlockBytes, pcmBytes - done);
        const size_t wanted = size_t(kWaveHeaderSize) + done + ask;
        if (wanted > image.capacity()) image.reserve(std::min(fullSize, std::max(wanted, 2 * image.capacity())));
        image.resize(wanted);
        char* at = reinterpret_cast<char*>(image.data()) + kWaveHeaderSize + done;
        const long got = vorbisRead(state, at, int32_t(ask), 0, 2, 1, &section);
        if (got <= 0) break;
        done += uint32_t(got);
    }
    vorbisClear(state);
    closeFileOnce(entry);
    // A stopped load keeps no image: the entry has nothing to play.
    if (stopped) return false;
    // A stream that ends short of its claim by more than the rounding of P
    // (less than one frame) is cut where its samples end, header and all.
    // Otherwise the bytes of the data chunk the stream did not fill are zero.
    if (pcmBytes - done >= waveFrameBytes(entry.record->header)) {
        pcmBytes = done;
        setWavePcmBytes(entry.record->header, pcmBytes);
    }
    image.resize(size_t(kWaveHeaderSize) + pcmBytes, 0);
    image.shrink_to_fit();
    std::memcpy(image.data(), entry.record->header, kWaveHeaderSize);
    entry.image = std::make_shared<const std::vector<uint8_t>>(std::move(image));
    return true;
}

// The decoder's clear closes the file through the close callback (which
// forgets it); whatever is still open is closed here, so each file is closed
// exactly once.
void SoundEngine::closeFileOnce(SoundEntry& entry) {
    if (entry.file) {
        std::fclose(entry.file);
        entry.file = nullptr;
    }
}

void SoundEngine::playEffect(const std::string& path) {
    SoundEntry* entry = find(path);
    if (!entry || !entry->segment) return;
    performance_->playSecondary(entry->segment, platform::AudioPath::Effects);
    performance_->setPathVolume(platform::AudioPath::Effects, volumeToHundredthsDb(effectVolume_));
}

void SoundEngine::playMusic(const std::string& path, bool loop) {
    SoundEntry* entry = find(path);
    if (!entry || !entry->segment) return;
    if (loop) performance_->setRepeatForever(*entry->segment, true);
    performance_->playPrimary(entry->segment, platform::AudioPath::Music);
    performance_->setPathVolume(platform::AudioPath::Music, volumeToHundredthsDb(musicVolume_));
}

void SoundEngine::stop(const std::string& path) {
    SoundEntry* entry = find(path);
    if (!entry || !entry->segment) return;
    performance_->stop(*entry->segment);
}

void SoundEngine::unload(const std::string& path) {
    const auto it = entries_.find(path);
    if (it == entries_.end()) return;
    SoundEntry& entry = *it->second;
    // The mixer lets go of the segment's voices first; any voice it were still
    // holding would keep the samples alive through its own reference.
    if (entry.segment) performance_->stop(*entry.segment);
    entry.record.reset();
    entry.segment.reset();
    entry.image.reset();
    entries_.erase(it);
}
