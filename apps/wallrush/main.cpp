/*
 * Runs the game from the command line to the exit code. The options are completed step by step,
 * with the assets folder, the replay and the seed, before the backend and the game are made from
 * them. Failures in set-up or in writing the report give 2; otherwise the code is the replay's
 * verdict, or 0 without a replay.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Options.h"
#include "app/Game.h"
#include "app/ReplaySession.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/SdlBackend.h"

namespace {

// The assets beside an installed binary win over the source tree's.
std::string FindAssets(const std::string& given) {
    if (!given.empty()) return given;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = exe.parent_path() / "assets";
        // Asking for the config folder inside keeps an unrelated folder named assets from being
        // taken. With ec passed, a failed lookup counts as no instead of throwing.
        if (std::filesystem::is_directory(beside / "config", ec)) return beside.string();
    }
    return WALLRUSH_SOURCE_ASSETS;
}

std::unique_ptr<Vosk::Engine::Backend> MakeBackend(const Vosk::App::GameOptions& options) {
    if (options.headless) return std::make_unique<Vosk::Engine::HeadlessBackend>(options.dt);
    auto window = std::make_unique<Vosk::Engine::SdlBackend>(options.width, options.height);
    // Only an explicit --dt fixes the window's frame time, while the headless backend takes dt in
    // either case.
    if (options.dtGiven) window->SetFixedFrameTime(options.dt);
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    Vosk::App::GameOptions options;
    switch (Vosk::Apps::ParseOptions(argc, argv, options)) {
        case Vosk::Apps::OptionsOutcome::ExitOk: return 0;
        case Vosk::Apps::OptionsOutcome::ExitError: return 2;
        case Vosk::Apps::OptionsOutcome::Run: break;
    }
    options.assetsDir = FindAssets(options.assetsDir);
    std::string error;
    if (!options.replayPath.empty() && !Vosk::App::ReplaySession::Load(options, error)) {
        std::fprintf(stderr, "wallrush: %s\n", error.c_str());
        return 2;
    }
    // Comes after the replay is loaded, so a seed marked as given by then is kept.
    if (!options.seedGiven) options.seed = std::random_device{}();

    // Declared before the game, so it is destroyed after the game that was started on it.
    auto backend = MakeBackend(options);
    if (!backend->Open(error)) {
        std::fprintf(stderr, "wallrush: cannot open the game window: %s\n", error.c_str());
        return 2;
    }

    Vosk::App::Game game(options);
    if (!game.Start(*backend, error)) {
        std::fprintf(stderr, "wallrush: %s\n", error.c_str());
        return 2;
    }
    game.RunToEnd();
    int replayCode = 0;
    if (const auto* replay = game.Replay()) {
        std::string message;
        replayCode = replay->Finish(message);
        std::fprintf(replayCode == 0 ? stdout : stderr, "wallrush: %s\n", message.c_str());
    }
    // The report is written even when the replay failed, and a failure here replaces the replay's
    // code.
    if (!game.WriteReport(error)) {
        std::fprintf(stderr, "wallrush: %s\n", error.c_str());
        return 2;
    }
    return replayCode;
}
