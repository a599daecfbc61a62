/*
 * Records each frame's quads and clears into vectors and keeps textures in slots indexed by id
 * minus one, each with a generation that changes whenever its pixels change. present hands the
 * frame to an attached presenter, then drops the local pixel copy of every texture the presenter
 * now holds, and paces the frame. Recording restarts lazily: the first clear, scene or quad after
 * a present empties the previous frame's records, so they stay readable until then.
 */
#include "platform/gfx_device.h"

#include <cstring>

#include <malloc.h>

#include "platform/gl_presenter.h"

namespace platform {

GfxDevice::GfxDevice() = default;
GfxDevice::~GfxDevice() = default;

// The first released slot is reused, so a released id comes back: with 1, 2 and 3 live and 2
// released, the next texture gets id 2 under a new generation, which tells the presenter to upload
// it again.
TextureId GfxDevice::createTexture(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return kNoTexture;
    size_t slot = 0;
    while (slot < textures_.size() && textures_[slot].live) ++slot;
    if (slot == textures_.size()) textures_.emplace_back();
    TextureData& t = textures_[slot];
    t.width = width;
    t.height = height;
    // The caller's buffer must hold width * height * 4 bytes.
    t.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    t.live = true;
    t.withPresenter = false;
    t.generation = nextGeneration_++;
    return static_cast<TextureId>(slot + 1);
}

void GfxDevice::releaseTexture(TextureId id) {
    if (!textureExists(id)) return;
    TextureData& t = textures_[size_t(id) - 1];
    t.live = false;
    t.withPresenter = false;
    dropPixels(t);
    // The new generation lets the presenter see the change and delete its copy.
    t.generation = nextGeneration_++;
}

bool GfxDevice::textureExists(TextureId id) const {
    return id > 0 && size_t(id) <= textures_.size() && textures_[size_t(id) - 1].live;
}

int GfxDevice::textureCount() const {
    int n = 0;
    for (const TextureData& t : textures_) n += t.live ? 1 : 0;
    return n;
}

// Released slots are returned too, unlike textureExists, so a walk from id 1 to the first null
// sees them.
const GfxDevice::TextureData* GfxDevice::texture(TextureId id) const {
    if (id <= 0 || size_t(id) > textures_.size()) return nullptr;
    return &textures_[size_t(id) - 1];
}

void GfxDevice::dropPixels(TextureData& t) {
    t.rgba.clear();
    t.rgba.shrink_to_fit();
}

void GfxDevice::attachPresenter(Presenter* presenter) {
    // Pixels are read back only when a different presenter, or null, replaces an attached one.
    if (presenter_ && presenter != presenter_) {
        for (size_t i = 0; i < textures_.size(); ++i) {
            TextureData& t = textures_[i];
            if (!t.live || !t.withPresenter) continue;
            t.rgba = presenter_->readTexture(static_cast<TextureId>(i + 1), t.width, t.height);
            t.withPresenter = false;
        }
    }
    presenter_ = presenter;
}

void GfxDevice::dropPresenter() {
    for (size_t i = 0; i < textures_.size(); ++i)
        if (textures_[i].live && textures_[i].withPresenter) releaseTexture(static_cast<TextureId>(i + 1));
    presenter_ = nullptr;
}

void GfxDevice::setTexture(TextureId id) { state_.texture = id; }
void GfxDevice::setBlendEnabled(bool on) { state_.blendEnabled = on; }
void GfxDevice::setBlend(BlendFactor src, BlendFactor dst) {
    state_.srcBlend = src;
    state_.dstBlend = dst;
}
void GfxDevice::setDepthWrite(bool on) { state_.depthWrite = on; }
void GfxDevice::setBlockyTexels(bool on) { state_.blockyTexels = on; }
void GfxDevice::setViewport(const Viewport& vp) { viewport_ = vp; }

void GfxDevice::openFrame() {
    if (frameOpen_) return;
    frameOpen_ = true;
    quads_.clear();
    clears_.clear();
}

void GfxDevice::drawQuad(const SpriteVertex v[4]) {
    openFrame();
    RecordedQuad q;
    std::memcpy(q.v, v, sizeof(q.v));
    q.state = state_;
    quads_.push_back(q);
}

void GfxDevice::clear(uint32_t argb, bool clearDepth) {
    openFrame();
    // A clear after three quads gets beforeQuad 3 and runs before quad index 3.
    clears_.push_back(RecordedClear{quads_.size(), argb, clearDepth});
}

bool GfxDevice::beginScene() {
    openFrame();
    inScene_ = true;
    return true;
}

void GfxDevice::endScene() { inScene_ = false; }

void GfxDevice::present() {
    openFrame();
    frameOpen_ = false;
    if (presenter_) {
        // The presenter uploads every live texture it does not hold yet.
        presenter_->draw(*this);
        bool dropped = false;
        // After draw, every live texture not yet marked has just been uploaded, so its pixels can
        // go.
        for (TextureData& t : textures_) {
            if (!t.live || t.withPresenter) continue;
            t.withPresenter = true;
            dropPixels(t);
            dropped = true;
        }
        // Pixels come and go in blocks of megabytes, which the allocator
        // would keep for later: the system gets them back.
        if (dropped) malloc_trim(0);
    }
    ++presented_;
    // The frame is shown on its deadline, as a display's retrace would show
    // it, whatever time its drawing took; the driver draws it meanwhile.
    if (pacing_ && !(presenter_ && presenter_->pacedByDisplay())) pacer_.waitForDeadline();
    if (presenter_) presenter_->show();
}

}  // namespace platform
