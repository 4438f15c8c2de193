#include "app/Game.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "automation/Scenario.h"
#include "installers/StartScene.h"
#include "core/Components/ClickDownButtonUIView.h"
#include "core/Config/ConfigDatabase.h"
#include "data-persistence/SaveFiles.h"
#include "installers/AppConfig.h"
#include "installers/AppInstaller.h"
#include "installers/LoadedAppConfig.h"
#include "app/ArenaPreset.h"
#include "app/GameReport.h"
#include "report/UnitReport.h"
#include "services/Cards/ICardService.h"
#include "services/Tutorials/TutorialServiceSaveData.h"
#include "services/UI/HUDUIService.h"
#include "services/Unit/IUnitService.h"
#include "cheat-console/CheatConsole.h"
#include "vosk/engine/Backend.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/FrameLoop.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::App {
namespace {
constexpr const char* UNITS_COUNTER = "units";

// The first active, usable button of that name, in creation order; then a card of
// the hand, which answers the touch itself.
Engine::GameObject* FindClickableButton(const std::string& objectName) {
    for (Engine::UI::Button* button : Engine::Scene::Current().FindObjectsOfType<Engine::UI::Button>()) {
        if (button->gameObject().Name() == objectName && button->IsInteractable()) return &button->gameObject();
    }
    for (auto* button : Engine::Scene::Current().FindObjectsOfType<Core::Runtime::ClickDownButtonUIView>()) {
        if (button->gameObject().Name() == objectName) return &button->gameObject();
    }
    return nullptr;
}
}  // namespace

Game::Game(GameOptions options) : _options(std::move(options)) {}

Game::~Game() {
    if (!_replayDataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_replayDataDir, ec);
    }
    Engine::FrameLoop::SetInputHook(nullptr);
    Engine::RenderStats::RemoveCounter(UNITS_COUNTER);
}

bool Game::Start(Engine::Backend& backend, std::string& error) {
    _backend = &backend;
    std::string scriptText;
    if (!_options.scriptPath.empty()) {
        auto text = Engine::Files::ReadAllBytes(_options.scriptPath, &error);
        if (text) scriptText = *text;
        if (!text) {
            error = "cannot read the script " + _options.scriptPath + ": " + error;
            return false;
        }
        auto scenario = Automation::Scenario::Parse(*text, _options.scriptPath, error);
        if (!scenario) return false;
        _scenario.emplace(std::move(*scenario),
                          Automation::ScenarioRunner::Handlers{
                              [](const std::string& line) { CheatConsole::Runtime::CheatConsole::ExecuteCommand(line); },
                              [this](const std::string& name) { HandleClick(name); },
                              [this](const std::string& file) { HandleScreenshot(file); },
                              [this] { _quit = true; }});
    }

    auto loaded = Installers::Runtime::LoadAppConfig(_options.assetsDir);
    if (!loaded) {
        error = loaded.error;
        return false;
    }
    _config = std::move(loaded.database);
    _appConfig = loaded.appConfig;

    const std::string dataDir = DataDir();
    if (dataDir.empty() || !Engine::Files::CreateDirectory(dataDir, &error)) {
        error = "cannot use the data folder " + dataDir + ": " + error;
        return false;
    }
    Engine::Files::SetPersistentDataPath(dataDir);
    DataPersistence::Runtime::SaveFiles::RemoveLeftoverTemporaries();
    // Before the saves are digested for a recording, so its playback starts from the same files.
    // A player in a later arena has had the guided first fight.
    if (_options.fight || _options.arena > 0) CountTutorialAsCompleted();
    if (_options.arena >= 0 && !StoreArenasPassedBefore(*_appConfig->ArenaSettings(), _options.arena, error)) {
        error = "--arena: " + error;
        return false;
    }
    if (!ReplaySession::Begin(_options, scriptText, Engine::Files::Join(dataDir, "saveData"), _replay, error))
        return false;
    if (_replay) {
        _replay->SetDevices(backend);
        _backend = _replay.get();
    }
    Engine::Random::InitState(_options.seed);
    if (backend.IsHeadless()) Engine::Screen::SetSize(_options.width, _options.height);

    Engine::FrameLoop::SetInputHook([this] {
        if (_pendingRelease) Engine::Input::Release(*std::exchange(_pendingRelease, std::nullopt));
        if (_scenario) _scenario->ApplyDue(Engine::Time::UnscaledTime());
        if (_bot) _bot->FeedInput(Engine::Time::UnscaledTime());
        if (_replay) _replay->OnInput();
    });
    Engine::Physics::Install();
    BuildStartScene();
    if (_replay) _replay->SetGameNumbers([this] { return GameNumbers(); });
    // A playback's recorded input already holds whatever the bot did.
    const auto strategy = Automation::PlayerBot::StrategyNamed(_options.bot);
    if (strategy && !_options.replay) _bot.emplace(*strategy, _options.seed, *_installer);
    Engine::RenderStats::SetCounter(UNITS_COUNTER, [this] { return static_cast<long>(Report::UnitsOnField(*_installer)); });
    return true;
}

// Stored before the services read their saves, as "completeTutorial" would store it: the
// fight then starts from the menu's state with its clock, not as the guided first fight.
void Game::CountTutorialAsCompleted() {
    Services::Runtime::TutorialServiceSaveData saveData = Services::Runtime::TutorialServiceSaveData().Load();
    if (!saveData.TutorialCompleted()) saveData.SetTutorialCompleted(true);
}

std::uint64_t Game::GameNumbers() const {
    const auto* hud = dynamic_cast<const Services::Runtime::HUDUIService*>(_installer->HUDUIService());
    const float flow = _installer->CardService() ? _installer->CardService()->Flow() : 0.0f;
    std::uint32_t flowBits = 0;
    std::memcpy(&flowBits, &flow, sizeof flowBits);
    return static_cast<std::uint64_t>(flowBits) << 32 | static_cast<std::uint32_t>(hud ? hud->CardsUsed() : 0);
}

std::string Game::DataDir() {
    if (!_options.dataDir.empty()) return _options.dataDir;
    if (!_options.replay) return Engine::Files::DefaultPersistentDataPath();
    std::string pattern = (std::filesystem::temp_directory_path() / "wallrush-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    _replayDataDir = pattern;
    return pattern;
}

void Game::BuildStartScene() {
    _scene = std::make_unique<Engine::Scene>();
    _installer = Installers::Runtime::BuildStartScene(*_scene, _appConfig);
    // As the start button does, without the matchmaking wait: once the start scene stands.
    if (!_options.fight) return;
    if (auto* hud = dynamic_cast<Services::Runtime::HUDUIService*>(_installer->HUDUIService())) {
        hud->StartFightWithoutMatchmaking();
    } else {
        _installer->UnitService()->StartFight();
    }
}

bool Game::RunFrame() {
    _windowOpen = Engine::FrameLoop::RunFrame(*_scene, *_backend);
    if (_replay) _replay->AfterFrame();
    return !ShouldStop();
}

bool Game::ShouldStop() const {
    if (_quit || !_windowOpen) return true;
    if (_options.quitAfterFight && !Report::Fights(*_installer).empty()) return true;
    // A playback runs exactly the recorded frames, whatever the limit says.
    if (_replay && _replay->GetMode() == ReplaySession::Mode::Play) return _replay->Done();
    // Stop before a frame would start past the limit, taking the coming frame to last as long
    // as the last one did: the fixed step headless, the real frame time in the window.
    const double frame = Engine::Time::FrameCount() > 0 ? Engine::Time::UnscaledDeltaTime() : _options.dt;
    return _options.maxTime >= 0 && Engine::Time::UnscaledTime() + frame * 0.5 >= _options.maxTime;
}

void Game::RunToEnd() {
    while (!ShouldStop()) RunFrame();
}

void Game::HandleScreenshot(const std::string& file) {
    std::string error;
    if (_backend->Screenshot(file, error)) {
        _screenshots.push_back(file);
        Engine::Log::Info("Screenshot written: " + file);
    } else {
        Engine::Log::Warning("Screenshot " + file + " not written: " + error);
    }
}

// As a finger would: a tap on the button's centre through the event system,
// so whatever covers the button takes the tap instead.
void Game::HandleClick(const std::string& objectName) {
    Engine::UI::Canvas::ForceUpdateCanvases();
    Engine::GameObject* button = FindClickableButton(objectName);
    const auto* rect = button ? Engine::UI::RectTransform::Of(*button) : nullptr;
    if (!rect) {
        Engine::Log::Warning("click " + objectName + ": no clickable object of that name");
        return;
    }
    const glm::vec2 centre = rect->ScreenRect().Center();
    Engine::Input::Press(centre);
    _pendingRelease = centre;
}

nlohmann::ordered_json Game::Report() const { return Report::BuildGameReport(*this); }

bool Game::WriteReport(std::string& error) const {
    if (_options.reportPath.empty()) return true;
    // Typed text or a console line may hold bytes that are not UTF-8; they must
    // not cost the whole report.
    const std::string text = Report().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!Engine::Files::WriteAllBytesAtomic(_options.reportPath, text + "\n", &error)) {
        error = "cannot write the report " + _options.reportPath + ": " + error;
        return false;
    }
    return true;
}

}  // namespace Vosk::App
