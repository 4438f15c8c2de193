// Heap allocations of a steady fight frame in the window (offscreen video
// driver) with 500 units on the field: the frame of the headless benchmark
// plus the renderer, the 2D layer and the driver's own threads. The GL
// driver's own allocations are counted apart ("in_gl_driver"); the rest
// ("ours") must be nothing.
#include "AllocationCounter.h"

#include <cstdlib>

#include "FightAllocations.h"
#include "GlDriverAllocations.h"
#include "vosk/engine/SdlBackend.h"

namespace {

// The fight reaches its peaks (units of each kind out at once, the opponent's
// gates on every cell it can fill) in game minutes, which software GL would
// take most of an hour to draw: the window draws only once the game side is warm.
class WindowDrawnWhenAsked : public Vosk::Engine::Backend {
public:
    explicit WindowDrawnWhenAsked(std::unique_ptr<Vosk::Engine::SdlBackend> window) : _window(std::move(window)) {}

    bool drawing = false;

    bool IsHeadless() const override { return _window->IsHeadless(); }
    bool Open(std::string& error) override { return _window->Open(error); }
    bool PollEvents() override { return _window->PollEvents(); }
    float FrameTime() override { return _window->FrameTime(); }
    bool IsPaused() const override { return _window->IsPaused(); }
    void Render(Vosk::Engine::Scene& scene) override {
        if (drawing) _window->Render(scene);
    }
    bool Screenshot(const std::string& path, std::string& error) override { return _window->Screenshot(path, error); }

private:
    std::unique_ptr<Vosk::Engine::SdlBackend> _window;
};

constexpr int FRAMES_PER_SECOND = 60;
// As long as the headless benchmark's warm-up, so both measure the same fight.
constexpr int UNDRAWN_WARM_FRAMES = Vosk::Bench::STEADY_FIGHT_WARM_FRAMES;
// Enough for the renderer's lists to meet the crowd's ups and downs.
constexpr int DRAWN_WARM_FRAMES = FRAMES_PER_SECOND * 10;

void ReportSplit(benchmark::State& state, long frames) {
    const auto driver = static_cast<double>(Vosk::Bench::g_driverAllocations.load());
    const double all = state.counters["allocations"];
    state.counters["in_gl_driver_per_frame"] = driver / static_cast<double>(frames);
    state.counters["ours_per_frame"] = (all - driver) / static_cast<double>(frames);
}

}  // namespace

static void BM_SteadyWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto sdl = std::make_unique<Vosk::Engine::SdlBackend>(540, 960);
    // A fixed step, as headless: the same game time a frame however slowly it is drawn.
    sdl->SetFixedFrameTime(1.0f / static_cast<float>(FRAMES_PER_SECOND));
    auto window = std::make_unique<WindowDrawnWhenAsked>(std::move(sdl));
    std::string error;
    if (!window->Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    WindowDrawnWhenAsked& drawn = *window;
    Vosk::Bench::BenchGame bench(std::move(window), 2);
    Vosk::Bench::FindDriverLibraries();
    // The unwinder loads itself on its first walk; that must not happen inside the allocator.
    void* frames[4];
    backtrace(frames, 4);
    Vosk::Bench::StartSteadyFight(bench, static_cast<int>(state.range(0)), UNDRAWN_WARM_FRAMES);
    drawn.drawing = true;
    Vosk::Bench::RunSteadyFrames(bench, DRAWN_WARM_FRAMES);
    Vosk::Bench::MeasureSteadyFrames(state, bench, Vosk::Bench::CountDriverAllocation, ReportSplit);
}
BENCHMARK(BM_SteadyWindowFrame)->Arg(500)->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
