#include "installers/AppInstaller.h"

#include "cheat-console/CheatConsole.h"
#include "cheat-console/CheatCommandTable.h"
#include "core/DependencyInjection/VoskInjectAttribute.h"
#include "core/DependencyInjection/TickService.h"
#include "core/VoskRoutines/RoutineRunner.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "installers/AppConfig.h"
#include "services/Arenas/ArenaService.h"
#include "services/Arenas/MockArenaService.h"
#include "services/Audio/MockAudioService.h"
#include "services/Camera/CameraService.h"
#include "services/Camera/MockCameraService.h"
#include "services/Cards/CardService.h"
#include "services/Cards/MockCardService.h"
#include "services/Currencies/CurrencyService.h"
#include "services/Currencies/MockCurrencyService.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "services/GameTimer/GameTimerService.h"
#include "services/GameTimer/MockGameTimerService.h"
#include "services/Gates/MockGateService.h"
#include "services/Input/InputService.h"
#include "services/Input/MockInputService.h"
#include "services/Magic/MagicService.h"
#include "services/Magic/MockMagicService.h"
#include "services/Map/MapService.h"
#include "services/Map/MockMapService.h"
#include "services/Tutorials/MockTutorialService.h"
#include "services/UI/MockHUDUIService.h"
#include "services/Unit/MockUnitService.h"
#include "services/Unit/UnitService.h"
#include "services/User/MockUserService.h"
#include "services/User/UserService.h"
#include "services/Vfx/MockVfxService.h"
#include "vosk/engine/Analytics.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Time.h"

namespace Vosk::Installers::Runtime {

using namespace Vosk::Services::Runtime;
using Core::Runtime::IVoskService;

AppInstaller::AppInstaller() = default;
AppInstaller::~AppInstaller() = default;

void AppInstaller::SetSceneReferences(AppConfig* appConfig, Engine::Camera* mainCamera,
                                      Core::Runtime::RoutineRunner* routineRunner) {
    _appConfig = appConfig;
    _mainCamera = mainCamera;
    _routineRunner = routineRunner;
}

void AppInstaller::Awake() {
    Engine::Time::SetTargetFrameRate(_appConfig->TargetFrameRate());
    Engine::Input::SetMultiTouchEnabled(true);
    Core::Runtime::RoutineRunner::SetInstance(_routineRunner);
    ConstructMockServices();
    ConstructServices();
    Core::Runtime::VoskInjectAttribute::Inject(_services, _mainCamera, *_appConfig);
    InitConsole();
    Run();
    // After Run: timed routines started during start-up are served by the pool's growth rule.
    Core::Runtime::VoskRoutineRunner::Init();
}

void AppInstaller::Update() {
    Core::Runtime::TickService::Tick(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    Core::Runtime::VoskRoutineRunner::Tick(Engine::Time::DeltaTime());
}

void AppInstaller::ConstructMockServices() {
    _arenaService = Make<MockArenaService>();
    _audioService = Make<MockAudioService>();
    _cameraService = Make<MockCameraService>();
    _cardService = Make<MockCardService>();
    _currencyService = Make<MockCurrencyService>();
    _enemyAiService = Make<MockEnemyAiService>();
    _gameTimerService = Make<MockGameTimerService>();
    _gateService = Make<MockGateService>();
    _hudUIService = Make<MockHUDUIService>();
    _inputService = Make<MockInputService>();
    _magicService = Make<MockMagicService>();
    _mapService = Make<MockMapService>();
    _tutorialService = Make<MockTutorialService>();
    _unitService = Make<MockUnitService>();
    _userService = Make<MockUserService>();
    _vfxService = Make<MockVfxService>();
}

// The roster: slot order is the order of injection, of HandleDependenciesInjected
// and of the console's command targets. A slot whose real service is not built
// keeps its null object.
void AppInstaller::ConstructServices() {
    std::vector<IVoskService*> services(SERVICE_COUNT);
    services[0] = _arenaService = Make<Services::Runtime::ArenaService>();
    services[1] = _audioService;
    services[2] = _cameraService = Make<Services::Runtime::CameraService>();
    services[3] = _cardService = Make<Services::Runtime::CardService>();
    services[4] = _currencyService = Make<Services::Runtime::CurrencyService>();
    services[5] = _enemyAiService;
    services[6] = _gameTimerService = Make<Services::Runtime::GameTimerService>();
    services[7] = _gateService;
    services[8] = _hudUIService;
    services[9] = _inputService = Make<Services::Runtime::InputService>();
    services[10] = _magicService = Make<Services::Runtime::MagicService>();
    services[11] = _mapService = Make<Services::Runtime::MapService>();
    services[12] = _tutorialService;
    services[13] = _unitService = Make<Services::Runtime::UnitService>();
    services[14] = _userService = Make<Services::Runtime::UserService>();
    services[15] = _vfxService;
    _services = std::move(services);
}

void AppInstaller::InitConsole() {
    std::vector<CheatConsole::Runtime::ICheatCommandSource*> targets{this};
    for (IVoskService* service : _services) {
        if (auto* source = dynamic_cast<CheatConsole::Runtime::ICheatCommandSource*>(service)) targets.push_back(source);
    }
    CheatConsole::Runtime::CheatConsole::Start(
        // A keyboard has a key for what a phone does with three fingers.
        [] {
            return CheatConsole::Runtime::CheatConsole::IsOpenGesture(Engine::Input::GetMouseButtonDown(0),
                                                                     Engine::Input::TouchCount()) ||
                   Engine::Input::GetKeyDown("backquote");
        },
        nullptr, nullptr, targets);
}

void AppInstaller::Run() {
    _cardService->Init();
    _userService->Init();
    _arenaService->Run();
    _currencyService->Run();
    _cardService->Run();
    _inputService->Run();
    _mapService->Run();
    _hudUIService->HandleGameLoaded();
    _tutorialService->HandleGameLoaded();
    Engine::Analytics::GameStart();
}

void AppInstaller::SetTimeScaleCheat(float value) { Engine::Time::SetTimeScale(value); }

void AppInstaller::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("setTimeScale", this, &AppInstaller::SetTimeScaleCheat);
}

}  // namespace Vosk::Installers::Runtime
