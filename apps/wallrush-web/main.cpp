// The game in the browser. The page passes the options its address asked for
// as the command line; the saves live in the browser's storage, which is read
// before the game starts, and the browser calls one frame per animation frame.
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include <emscripten.h>

#include "Options.h"
#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "vosk/engine/WebBackend.h"

namespace {
constexpr const char* DATA_DIR = "/persistent";
constexpr const char* ASSETS_DIR = "/assets";

// Outlive main: the browser keeps calling into them after it returns.
Vosk::App::GameOptions options;
std::unique_ptr<Vosk::Engine::WebBackend> backend;
std::unique_ptr<Vosk::App::Game> game;

void ShowError(const std::string& message) {
    std::fprintf(stderr, "wallrush: %s\n", message.c_str());
    EM_ASM({ if (Module.wallrushFailed) Module.wallrushFailed(UTF8ToString($0)); }, message.c_str());
}

void Frame() {
    static bool firstFrame = true;
    if (firstFrame) EM_ASM({ if (Module.wallrushFirstFrame) Module.wallrushFirstFrame(); });
    firstFrame = false;
    if (game->RunFrame()) return;
    emscripten_cancel_main_loop();
    std::string error;
    if (!game->WriteReport(error)) ShowError(error);
    EM_ASM({ if (Module.wallrushEnded) Module.wallrushEnded(); });
}

void Start(bool storageRead) {
    if (!storageRead) ShowError("earlier saves could not be read; this visit's are kept in memory only");
    backend = std::make_unique<Vosk::Engine::WebBackend>(options.width, options.height);
    if (options.dtGiven) backend->SetFixedFrameTime(options.dt);
    std::string error;
    if (!backend->Open(error)) {
        ShowError(error);
        return;
    }
    game = std::make_unique<Vosk::App::Game>(options);
    if (!game->Start(*backend, error)) {
        ShowError(error);
        return;
    }
    EM_ASM({ if (Module.wallrushStarted) Module.wallrushStarted(); });
    emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace

// What a test (or a developer at the browser's console) reads and does while
// the game runs: the same report --report writes, and a console line, as the
// three-finger console would take it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* WallRushReport() {
    static std::string text;
    text = game ? game->Report().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) : "null";
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void WallRushConsole(const char* line) {
    if (game) Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand(line);
}

int main(int argc, char** argv) {
    switch (Vosk::Apps::ParseOptions(argc, argv, options)) {
        case Vosk::Apps::OptionsOutcome::ExitOk: return 0;
        case Vosk::Apps::OptionsOutcome::ExitError: return 2;
        case Vosk::Apps::OptionsOutcome::Run: break;
    }
    options.headless = false;
    options.assetsDir = ASSETS_DIR;
    if (options.dataDir.empty()) options.dataDir = DATA_DIR;
    if (!options.seedGiven) options.seed = std::random_device{}();
    Vosk::Engine::WebBackend::MountPersistentFolder(DATA_DIR, Start);
    return 0;
}
