/*
 * Builds the game's services, connects them and drives them every frame. A single table, ROSTER,
 * pairs each service interface with a mock and a real class, and two passes over it first fill
 * every interface field with a mock and then put the real service in its place. The second pass
 * also collects the services into one list, which injection and the cheat console both work from.
 * SetSceneReferences has to come before Awake, which performs the whole start-up in a fixed order;
 * after that, Update passes the frame time on to services and timed routines.
 */
#include "installers/AppInstaller.h"

#include <string>
#include <type_traits>

#include "cheat-console/CheatConsole.h"
#include "cheat-console/CheatCommandTable.h"
#include "cheat-console/InvariantParse.h"
#include "core/DependencyInjection/VoskInjectAttribute.h"
#include "core/DependencyInjection/TickService.h"
#include "core/VoskRoutines/RoutineRunner.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "installers/AppConfig.h"
#include "services/Arenas/ArenaService.h"
#include "services/Arenas/MockArenaService.h"
#include "services/Audio/AudioService.h"
#include "services/Audio/MockAudioService.h"
#include "services/Camera/CameraService.h"
#include "services/Camera/MockCameraService.h"
#include "services/Cards/CardService.h"
#include "services/Cards/MockCardService.h"
#include "services/Currencies/CurrencyService.h"
#include "services/Currencies/MockCurrencyService.h"
#include "services/EnemyAI/EnemyAiService.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "services/GameTimer/GameTimerService.h"
#include "services/GameTimer/MockGameTimerService.h"
#include "services/Gates/GateService.h"
#include "services/Gates/MockGateService.h"
#include "services/Input/InputService.h"
#include "services/Input/MockInputService.h"
#include "services/Magic/MagicService.h"
#include "services/Magic/MockMagicService.h"
#include "services/Map/MapService.h"
#include "services/Map/MockMapService.h"
#include "services/Tutorials/MockTutorialService.h"
#include "services/Tutorials/TutorialService.h"
#include "services/UI/HUDUIService.h"
#include "services/UI/MockHUDUIService.h"
#include "services/Unit/MockUnitService.h"
#include "services/Unit/UnitService.h"
#include "services/User/MockUserService.h"
#include "services/User/UserService.h"
#include "services/Vfx/MockVfxService.h"
#include "services/Vfx/VfxService.h"
#include "vosk/engine/Analytics.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Time.h"

namespace Vosk::Installers::Runtime {

using namespace Vosk::Services::Runtime;
using Core::Runtime::IVoskService;
namespace Real = Vosk::Services::Runtime;

AppInstaller::AppInstaller() = default;
// The timers still running belong to this game and capture its services and
// views, but the runner outlives it: a next game in the same process would end them.
AppInstaller::~AppInstaller() { Core::Runtime::VoskRoutineRunner::ForceStopAll(); }

// Must run before Awake, which reads the frame rate through the config pointer and passes the
// config on by reference, with no null check.
void AppInstaller::SetSceneReferences(AppConfig* appConfig, Engine::Camera* mainCamera,
                                      Core::Runtime::RoutineRunner* routineRunner) {
    _appConfig = appConfig;
    _mainCamera = mainCamera;
    _routineRunner = routineRunner;
}

// The order matters: the runner instance is set before any service constructor runs, injection
// needs the finished service list, and Run calls services that should already have their
// dependencies.
void AppInstaller::Awake() {
    Engine::Time::SetTargetFrameRate(_appConfig->TargetFrameRate());
    Engine::Input::SetMultiTouchEnabled(true);
    Core::Runtime::RoutineRunner::SetInstance(_routineRunner);
    // Mocks go in first so that no service field is still unset while the real services are being
    // constructed one after another.
    ConstructMockServices();
    ConstructServices();
    Core::Runtime::VoskInjectAttribute::Inject(_services, _mainCamera, *_appConfig);
    InitConsole();
    Run();
    // After Run: timed routines started during start-up are served by the pool's growth rule.
    Core::Runtime::VoskRoutineRunner::Init();
}

// Services tick before routines, so a routine advances on the state the services left this frame.
// Services receive both the scaled and the unscaled delta; routines get only the scaled one.
void AppInstaller::Update() {
    Core::Runtime::TickService::Tick(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    Core::Runtime::VoskRoutineRunner::Tick(Engine::Time::DeltaTime());
}

// Makes one table row from a field and its two classes. The field is a template argument, not a
// captured value, so the lambdas capture nothing and the row can be a constant. With
// MockMapService and Real::MapService, the first lambda stores the mock in _mapService and the
// second overwrites it with the real service.
template <class Interface, Interface* AppInstaller::*Field, class Mock, class Real>
constexpr AppInstaller::ServiceSlot AppInstaller::Slot(const char* interfaceName) {
    return {interfaceName, [](AppInstaller& installer) { installer.*Field = installer.Make<Mock>(); },
            [](AppInstaller& installer) -> IVoskService* {
                // A slot whose real service is not built keeps its null object.
                if constexpr (!std::is_same_v<Real, Mock>) installer.*Field = installer.Make<Real>();
                // Read back from the field, so the service list and the field hold the same
                // object, whether that is the real service or the mock that stayed.
                return installer.*Field;
            }};
}

// The real classes are named in full: the installer has accessors of the same names.
const std::array<AppInstaller::ServiceSlot, AppInstaller::SERVICE_COUNT> AppInstaller::ROSTER = {
    Slot<IArenaService, &AppInstaller::_arenaService, MockArenaService, Real::ArenaService>("IArenaService"),
    Slot<IAudioService, &AppInstaller::_audioService, MockAudioService, Real::AudioService>("IAudioService"),
    Slot<ICameraService, &AppInstaller::_cameraService, MockCameraService, Real::CameraService>("ICameraService"),
    Slot<ICardService, &AppInstaller::_cardService, MockCardService, Real::CardService>("ICardService"),
    Slot<ICurrencyService, &AppInstaller::_currencyService, MockCurrencyService, Real::CurrencyService>("ICurrencyService"),
    Slot<IEnemyAiService, &AppInstaller::_enemyAiService, MockEnemyAiService, Real::EnemyAiService>("IEnemyAiService"),
    Slot<IGameTimerService, &AppInstaller::_gameTimerService, MockGameTimerService, Real::GameTimerService>("IGameTimerService"),
    Slot<IGateService, &AppInstaller::_gateService, MockGateService, Real::GateService>("IGateService"),
    Slot<IHUDUIService, &AppInstaller::_hudUIService, MockHUDUIService, Real::HUDUIService>("IHUDUIService"),
    Slot<IInputService, &AppInstaller::_inputService, MockInputService, Real::InputService>("IInputService"),
    Slot<IMagicService, &AppInstaller::_magicService, MockMagicService, Real::MagicService>("IMagicService"),
    Slot<IMapService, &AppInstaller::_mapService, MockMapService, Real::MapService>("IMapService"),
    Slot<ITutorialService, &AppInstaller::_tutorialService, MockTutorialService, Real::TutorialService>("ITutorialService"),
    Slot<IUnitService, &AppInstaller::_unitService, MockUnitService, Real::UnitService>("IUnitService"),
    Slot<IUserService, &AppInstaller::_userService, MockUserService, Real::UserService>("IUserService"),
    Slot<IVfxService, &AppInstaller::_vfxService, MockVfxService, Real::VfxService>("IVfxService"),
};

// The index is not checked: `slot` must be below SERVICE_COUNT.
const char* AppInstaller::InterfaceName(std::size_t slot) { return ROSTER[slot].interfaceName; }

void AppInstaller::ConstructMockServices() {
    for (const ServiceSlot& slot : ROSTER) slot.constructMock(*this);
}

// Services are constructed in ROSTER order, and the list keeps that order. It reaches _services
// only once complete, so a service constructor can't find a half-filled list there.
void AppInstaller::ConstructServices() {
    std::vector<IVoskService*> services;
    services.reserve(SERVICE_COUNT);
    for (const ServiceSlot& slot : ROSTER) services.push_back(slot.constructService(*this));
    _services = std::move(services);
}

void AppInstaller::InitConsole() {
    std::vector<CheatConsole::Runtime::ICheatCommandSource*> targets{this};
    for (IVoskService* service : _services) {
        // Commands are optional for a service: the cast gives null for one that is no command
        // source, and it is left out.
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

// Cards and users get their Init before any service's Run. The HUD and the tutorial hear that the
// game is loaded only after the map has run, and the analytics start event goes last, once all
// these calls have returned.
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

void AppInstaller::SetTimeScaleCheat(float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused as
    // well. The limit in the warning is plain text and has to be kept in step with MAX_TIME_SCALE.
    if (!(value <= MAX_TIME_SCALE)) {
        Engine::Log::Warning("setTimeScale: the time scale goes up to 100, not " +
                             CheatConsole::Runtime::InvariantParse::FormatFloat(value));
        return;
    }
    Engine::Time::SetTimeScale(value);
}

void AppInstaller::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("setTimeScale", this, &AppInstaller::SetTimeScaleCheat);
}

}  // namespace Vosk::Installers::Runtime
