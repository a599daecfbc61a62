// A busy match frame of the real game: fighter C on both sides walking with
// trails, the disc in flight with its trail, every effect pool half full,
// system effects live, stage 0. Measured: the scene machine's match update,
// the recording of the frame's picture, and the quads a frame records
// against the draw calls the presenter makes of them; the presenter's time
// for the quads of a match frame (ms), as play starts and in the busy frame;
// and the resident memory of the game in a match (MB).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gfx_device.h"
#include "platform/gl_presenter.h"
#include "platform/process_args.h"
#include "shell/game_app.h"
#include "shell/graphics_device.h"
#include "shell/renderer.h"
#include "sound/sound_system.h"
#include "world/match_world.h"

namespace {

std::filesystem::path scratchFolder;
void removeScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(scratchFolder, ec);
}

// The demo data in a scratch folder that the game runs from (removed at exit).
void enterDemoDataFolder() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("vorn_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "vorn_data");
    scratchFolder = dir;
    std::atexit(removeScratchFolder);
    const std::string command =
        std::string(VORN_BIN_DIR) + "/vorn_datagen '" + (dir / "vorn_data").string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
    std::filesystem::current_path(dir);
    platform::setProcessArguments({"VORN_TRIAL"});
}

void fillEffectPoolsHalf(MatchWorld& w) {
    for (int32_t kind = 4; kind < kEffectKindCount; ++kind) {
        const EffectPoolLayout& row = kEffectPoolLayout[kind];
        for (int i = 0; i < row.left.count() / 2; ++i) w.spawnLeftEffect(kind, 0, 0, 100, 200, 0, 0, 1, 1, 1);
        for (int i = 0; i < row.right.count() / 2; ++i) w.spawnRightEffect(kind, 0, 0, 500, 200, 0, 0, 1, 1, 1);
        for (int i = 0; i < row.neutral.count() / 2; ++i) w.spawnNeutralEffect(kind, 0, 0, 320, 200, 0, 0, 1, 1, 1);
    }
    for (int32_t kind = SystemScorePopUp; kind <= SystemReverseThrowFlash; ++kind)
        w.spawnSystemEffect(kind, 320, 240, 3, 0, 1, 1, 1);
}

// Walking fighters and a flying disc, all with trails; put back every few
// frames so the frame can be repeated.
void setBusyPlay(MatchWorld& w) {
    const float xs[2] = {150.0f, 480.0f};
    for (int side = 0; side < 2; ++side) {
        PlayerRecord& p = w.players[side];
        p.x = xs[side];
        p.y = 280.0f;
        p.actionState = 3;
        p.vx = side == 0 ? 2.0f : -2.0f;
        p.vy = 1.0f;
        p.powerGauge = 50;
        w.playerTrails[side] = {10, 2, 1};
        for (int i = 0; i < kPlayerAfterimageCount; ++i)
            w.playerAfterimages[side][i] = {3, xs[side] - i, 280.0f, 0.0f, i};
    }
    w.disc.phase = 20;
    w.disc.x = 320;
    w.disc.y = 280;
    w.disc.z = -40;
    w.disc.vx = 5;
    w.disc.catchable = 1;
    w.discTrail = {20, 2, 0};
    for (int i = 0; i < kDiscOwnAfterimageCount; ++i) w.discAfterimages[i] = {20, 320.0f - 5 * i, 280.0f, -40.0f, i};
    w.timers.discDelayFrames = -1;
    w.score.phase = 1;
}

struct BusyMatch {
    std::unique_ptr<GameApp> app;
    BusyMatch() {
        enterDemoDataFolder();
        app = std::make_unique<GameApp>();
        app->device->device()->setPacing(false);
        MatchWorld& w = *app->world;
        app->renderer->loadSystemPacks();
        w.setFighterKind(kLeftSide, Fighter::C);
        w.setFighterKind(kRightSide, Fighter::C);
        w.setStageType(0);
        w.initCommands();
        w.prepareStage(0);
        app->renderer->loadFighterPacksLeft(Fighter::C);
        app->renderer->loadFighterPacksRight(Fighter::C);
        app->renderer->loadStagePacks(0);
        app->scene = Scenes::MatchTwoPlayers;
        refill();
    }
    void refill() {
        MatchWorld& w = *app->world;
        w.clearPools();
        setBusyPlay(w);
        fillEffectPoolsHalf(w);
    }
};

void BM_MatchUpdate(benchmark::State& state) {
    BusyMatch match;
    int frames = 0;
    for (auto _ : state) {
        match.app->update();
        if (++frames == 16) {
            state.PauseTiming();
            match.refill();
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MatchUpdate);

// The picture only recorded (no presenter), then one frame presented to
// count the presenter's draw calls for the same picture.
void BM_MatchDrawRecording(benchmark::State& state) {
    BusyMatch match;
    platform::GfxDevice& device = *match.app->device->device();
    platform::Presenter* presenter = device.presenter();
    device.attachPresenter(nullptr);
    for (auto _ : state) match.app->draw();
    state.counters["quads_per_frame"] = static_cast<double>(device.frameQuads().size());
    if (presenter) {
        device.attachPresenter(presenter);
        match.app->draw();
        state.counters["presenter_draw_calls"] = presenter->drawCallsLastFrame();
    }
}
BENCHMARK(BM_MatchDrawRecording);

// The same picture with one field object of each kind on the court.
void BM_MatchDrawWithEveryFieldObjectKind(benchmark::State& state) {
    BusyMatch match;
    MatchWorld& w = *match.app->world;
    for (FieldObjectKind kind = FieldObjects::MovingBarrier; kind <= FieldObjects::SinkingMark; ++kind) {
        FieldObject& o = w.fieldObjectScratch;
        o = FieldObject{};
        o.kind = kind;
        o.phase = 1;
        o.counter = 7;
        o.x = 100.0f + 60.0f * static_cast<float>(kind);
        o.y = 200.0f + 20.0f * static_cast<float>(kind);
        o.box = {380, 195, 562, 364};
        w.fieldObjects.push_back(o);
    }
    platform::GfxDevice& device = *match.app->device->device();
    device.attachPresenter(nullptr);
    for (auto _ : state) match.app->draw();
    state.counters["quads_per_frame"] = static_cast<double>(device.frameQuads().size());
}
BENCHMARK(BM_MatchDrawWithEveryFieldObjectKind);

// A recorded frame, to be handed to the presenter again and again.
struct FrameCopy {
    std::vector<platform::RecordedQuad> quads;
    std::vector<platform::RecordedClear> clears;

    explicit FrameCopy(const platform::GfxDevice& device)
        : quads(device.frameQuads()), clears(device.frameClears()) {}

    void record(platform::GfxDevice& device) const {
        size_t clear = 0;
        for (size_t q = 0; q <= quads.size(); ++q) {
            for (; clear < clears.size() && clears[clear].beforeQuad == q; ++clear)
                device.clear(clears[clear].argb, clears[clear].depth);
            if (q == quads.size()) break;
            const platform::DrawState& s = quads[q].state;
            device.setTexture(s.texture);
            device.setBlendEnabled(s.blendEnabled);
            device.setBlend(s.srcBlend, s.dstBlend);
            device.setDepthWrite(s.depthWrite);
            device.drawQuad(quads[q].v);
        }
    }
    // Screen pixels the frame's quads cover (clipped to the screen),
    // counting overlaps as often as they are drawn.
    double coveredPixels() const {
        double sum = 0;
        for (const platform::RecordedQuad& q : quads) {
            float x0 = q.v[0].x, x1 = q.v[0].x, y0 = q.v[0].y, y1 = q.v[0].y;
            for (const platform::SpriteVertex& v : q.v) {
                x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
            }
            x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
            x1 = std::min(x1, float(platform::kLogicalWidth)), y1 = std::min(y1, float(platform::kLogicalHeight));
            if (x1 > x0 && y1 > y0) sum += double(x1 - x0) * double(y1 - y0);
        }
        return sum;
    }
};

// The presenter drawing and showing the quads of one match frame; the frame
// is `busy` (above) or the court as play starts after the opening calls.
void presentMatchFrame(benchmark::State& state, bool busy) {
    BusyMatch match;
    platform::GfxDevice& device = *match.app->device->device();
    platform::Presenter* presenter = device.presenter();
    if (!presenter) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    if (!busy) {
        match.app->world->clearPools();
        for (int frame = 0; frame < 240; ++frame) match.app->update();
    }
    match.app->draw();  // uploads the textures
    const FrameCopy frame(device);
    for (auto _ : state) {
        frame.record(device);
        device.present();
    }
    (void)presenter->readBackBuffer();  // waits for the last frame to finish
    state.counters["quads"] = double(frame.quads.size());
    state.counters["draw_calls"] = presenter->drawCallsLastFrame();
    state.counters["covered_px"] = frame.coveredPixels();
}
void BM_PresentMatchFrameAsPlayStarts(benchmark::State& state) { presentMatchFrame(state, false); }
BENCHMARK(BM_PresentMatchFrameAsPlayStarts)->Unit(benchmark::kMillisecond);
void BM_PresentBusyMatchFrame(benchmark::State& state) { presentMatchFrame(state, true); }
BENCHMARK(BM_PresentBusyMatchFrame)->Unit(benchmark::kMillisecond);

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The game's resident memory in a two-player match of fighter C against
// fighter J: the system packs, both sides' packs and the stage's on screen,
// the common sounds and both fighters' sounds loaded, the stage music
// playing. Run it on its own (--benchmark_filter), as the figure is the
// whole process's.
void BM_ResidentMemoryInAMatch(benchmark::State& state) {
    double megabytes = 0;
    for (auto _ : state) {
        BusyMatch match;
        GameApp& app = *match.app;
        app.renderer->releaseFighterPacksRight(Fighter::C);
        app.world->setFighterKind(kRightSide, Fighter::J);
        app.renderer->loadFighterPacksRight(Fighter::J);
        app.sound->loadCommonSounds();
        app.sound->loadFighterSounds(Fighter::C);
        app.sound->loadFighterSounds(Fighter::J);
        app.startStageMusic();
        for (int frame = 0; frame < 60; ++frame) {
            app.update();
            app.draw();
            app.flushSounds();
        }
        megabytes = residentMegabytes();
        app.sound->unloadFighterSounds(Fighter::J);
        app.sound->unloadFighterSounds(Fighter::C);
    }
    state.counters["resident_MB"] = megabytes;
}
BENCHMARK(BM_ResidentMemoryInAMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
