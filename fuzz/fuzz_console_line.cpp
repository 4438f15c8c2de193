#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/GameOptions.h"
#include "cheat-console/CheatConsole.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/Log.h"

namespace {
using Vosk::CheatConsole::Runtime::CheatConsole;

// One headless game in a fight for the whole run: each input is a typed line,
// followed by one frame, so what a command left behind is played too.
struct FuzzedGame {
    FuzzedGame() {
        Vosk::Engine::Log::SetEcho(false);
        static char folder[] = "/tmp/wallrush-fuzz-XXXXXX";
        Vosk::App::GameOptions options;
        options.headless = true;
        options.fight = true;
        options.seed = 1;
        options.seedGiven = true;
        options.assetsDir = WALLRUSH_FUZZ_ASSETS;
        options.dataDir = ::mkdtemp(folder);
        std::atexit([] { std::filesystem::remove_all(folder); });
        backend = std::make_unique<Vosk::Engine::HeadlessBackend>(options.dt);
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        if (!backend->Open(error) || !game->Start(*backend, error)) __builtin_trap();
    }
    std::unique_ptr<Vosk::Engine::HeadlessBackend> backend;
    std::unique_ptr<Vosk::App::Game> game;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit the engine's own statics may already be gone.
    static FuzzedGame* fuzzed = new FuzzedGame();
    static int inputs = 0;
    CheatConsole::ExecuteCommand(std::string(reinterpret_cast<const char*>(data), size));
    fuzzed->game->RunFrame();
    Vosk::Engine::Log::Clear();
    if (++inputs % 500 == 0) CheatConsole::ClearHistory();
    return 0;
}
