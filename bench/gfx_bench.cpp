// Recording and presenting a frame of 2,000 sprite quads (time per frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/gfx_device.h"
#include "platform/gl_presenter.h"
#include "platform/window.h"

using namespace platform;

namespace {

constexpr int kQuads = 2000;

// A frame shaped like a busy match: sprites from a few textures with the
// blend mode changing now and then, so batches split as they would.
void recordFrame(GfxDevice& dev, const TextureId* textures, int textureCount) {
    dev.clear(0xFF000000u, true);
    dev.beginScene();
    SpriteVertex v[4];
    for (int i = 0; i < kQuads; ++i) {
        const float x = float((i * 37) % 600), y = float((i * 53) % 440), z = float(i % 100) / 100.0f;
        v[0] = {x, y, z, 1, 0xFFFFFFFFu, 0, 0};
        v[1] = {x + 32, y, z, 1, 0xFFFFFFFFu, 1, 0};
        v[2] = {x, y + 32, z, 1, 0xFFFFFFFFu, 0, 1};
        v[3] = {x + 32, y + 32, z, 1, 0xFFFFFFFFu, 1, 1};
        dev.setTexture(textures[(i / 50) % textureCount]);
        dev.setBlendEnabled(true);
        if (i % 200 < 150) {
            dev.setBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
        } else {
            dev.setBlend(BlendFactor::SrcAlpha, BlendFactor::One);
        }
        dev.drawQuad(v);
    }
    dev.setBlendEnabled(false);
    dev.setTexture(kNoTexture);
    dev.endScene();
}

void makeTextures(GfxDevice& dev, TextureId* out, int count) {
    std::vector<uint8_t> px(256 * 256 * 4, 0x80);
    for (int i = 0; i < count; ++i) out[i] = dev.createTexture(px.data(), 256, 256);
}

void BM_RecordFrame(benchmark::State& state) {
    GfxDevice dev;
    dev.setPacing(false);
    TextureId tex[4];
    makeTextures(dev, tex, 4);
    for (auto _ : state) {
        recordFrame(dev, tex, 4);
        dev.present();
        benchmark::DoNotOptimize(dev.frameQuads().data());
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_RecordFrame);

// A presenter on an offscreen window, or none (and the benchmark skipped).
std::unique_ptr<Presenter> offscreenPresenter(benchmark::State& state, std::unique_ptr<Window>& window) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window = Window::create("gfx bench");
    std::unique_ptr<Presenter> presenter = window ? Presenter::create(*window) : nullptr;
    if (!presenter) state.SkipWithError("no OpenGL context");
    return presenter;
}

void BM_RecordAndPresentFrame(benchmark::State& state) {
    std::unique_ptr<Window> window;
    std::unique_ptr<Presenter> presenter = offscreenPresenter(state, window);
    if (!presenter) return;
    GfxDevice dev;
    dev.setPacing(false);
    dev.attachPresenter(presenter.get());
    TextureId tex[4];
    makeTextures(dev, tex, 4);
    recordFrame(dev, tex, 4);
    dev.present();  // uploads the textures and compiles the shaders once
    for (auto _ : state) {
        recordFrame(dev, tex, 4);
        dev.present();
    }
    (void)presenter->readBackBuffer();  // waits for the last frame to finish
    dev.attachPresenter(nullptr);
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_RecordAndPresentFrame)->Unit(benchmark::kMillisecond);

// Handing the presenter a 2048 x 1024 sheet of keyed-out cells, as the
// largest packs are: a tenth of it drawn, in discs (time per sheet).
void BM_PresenterTakesASheet(benchmark::State& state) {
    std::unique_ptr<Window> window;
    std::unique_ptr<Presenter> presenter = offscreenPresenter(state, window);
    if (!presenter) return;
    constexpr int kWidth = 2048, kHeight = 1024, kCell = 64, kRadius = 11;
    std::vector<uint8_t> sheet(size_t(kWidth) * kHeight * 4, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int dx = x % kCell - kCell / 2, dy = y % kCell - kCell / 2;
            if (dx * dx + dy * dy > kRadius * kRadius) continue;
            uint8_t* p = &sheet[(size_t(y) * kWidth + x) * 4];
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 200, p[3] = 255;
        }
    GfxDevice dev;
    dev.setPacing(false);
    dev.attachPresenter(presenter.get());
    for (auto _ : state) {
        const TextureId id = dev.createTexture(sheet.data(), kWidth, kHeight);
        dev.present();
        dev.releaseTexture(id);
    }
    dev.attachPresenter(nullptr);
}
BENCHMARK(BM_PresenterTakesASheet)->Unit(benchmark::kMillisecond);

}  // namespace
