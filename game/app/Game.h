#pragma once
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/GameOptions.h"
#include "app/ReplaySession.h"
#include "automation/PlayerBot.h"
#include "automation/ScenarioRunner.h"

namespace Vosk::Engine {
class Backend;
class Scene;
}  // namespace Vosk::Engine

namespace Vosk::Installers::Runtime {
class AppInstaller;
class AppConfig;
}  // namespace Vosk::Installers::Runtime

namespace Vosk::Core::Runtime {
class ConfigDatabase;
}

namespace Vosk::App {

// One run of the game: what an engine does when it loads the start scene and
// plays it. The window app, the headless runs and the integration tests all
// go through here.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Reads the configuration records and the scenario, then builds the start
    // scene, which starts the game. False, with a message for the player, when
    // the records or the script are broken.
    bool Start(Engine::Backend& backend, std::string& error);
    // One frame; false once the game should stop (quit, window closed, max time).
    bool RunFrame();
    // Frames until the game stops.
    void RunToEnd();
    bool ShouldStop() const;

    nlohmann::ordered_json Report() const;
    // Writes the report when --report asked for one; false with `error` on failure.
    bool WriteReport(std::string& error) const;

    // The recording or playback of this run; null when there is none.
    const ReplaySession* Replay() const { return _replay.get(); }

    Installers::Runtime::AppInstaller& Installer() const { return *_installer; }
    const GameOptions& Options() const { return _options; }
    const std::vector<std::string>& ScreenshotsWritten() const { return _screenshots; }

private:
    void CountTutorialAsCompleted();
    void BuildStartScene();
    void HandleScreenshot(const std::string& file);
    void HandleClick(const std::string& objectName);
    std::string DataDir();
    // What the replay's state hash adds to the scene: numbers that change without moving anything.
    std::uint64_t GameNumbers() const;

    GameOptions _options;
    Engine::Backend* _backend = nullptr;
    std::unique_ptr<Core::Runtime::ConfigDatabase> _config;
    Installers::Runtime::AppConfig* _appConfig = nullptr;
    std::unique_ptr<Engine::Scene> _scene;
    Installers::Runtime::AppInstaller* _installer = nullptr;
    std::optional<Automation::ScenarioRunner> _scenario;
    std::vector<std::string> _screenshots;
    // The second half of a scripted click: the finger lifts in the next frame.
    std::optional<glm::vec2> _pendingRelease;
    std::optional<Automation::PlayerBot> _bot;
    std::unique_ptr<ReplaySession> _replay;
    // A playback without --data-dir plays in a folder of its own, never over the player's saves.
    std::string _replayDataDir;
    bool _quit = false;
    bool _windowOpen = true;
};

}  // namespace Vosk::App
