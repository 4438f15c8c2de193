#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "cheat-console/ICheatCommandSource.h"
#include "core/DependencyInjection/IVoskService.h"
#include "vosk/engine/Component.h"

namespace Vosk::Engine {
class Camera;
}
namespace Vosk::Core::Runtime {
class RoutineRunner;
}

namespace Vosk::Services::Runtime {
class IArenaService;
class IAudioService;
class ICameraService;
class ICardService;
class ICurrencyService;
class IEnemyAiService;
class IGameTimerService;
class IGateService;
class IHUDUIService;
class IInputService;
class IMagicService;
class IMapService;
class ITutorialService;
class IUnitService;
class IUserService;
class IVfxService;
}  // namespace Vosk::Services::Runtime

namespace Vosk::Installers::Runtime {

class AppConfig;

// The composition root: the one scene object that builds every service, wires
// them, starts the console, runs them in a fixed order and drives every frame.
class AppInstaller : public Engine::Component, public CheatConsole::Runtime::ICheatCommandSource {
public:
    static constexpr std::size_t SERVICE_COUNT = 16;

    AppInstaller();
    ~AppInstaller() override;

    // The scene references, set before the object wakes.
    void SetSceneReferences(AppConfig* appConfig, Engine::Camera* mainCamera, Core::Runtime::RoutineRunner* routineRunner);

    void Awake() override;
    void Update() override;

    // Beyond this a frame's step outruns every distance the battle checks.
    static constexpr float MAX_TIME_SCALE = 100.0f;
    void SetTimeScaleCheat(float value);
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    const std::vector<Core::Runtime::IVoskService*>& Services() const { return _services; }
    // The interface a slot holds, as the roster names it.
    static const char* InterfaceName(std::size_t slot);
    AppConfig* Config() const { return _appConfig; }

    Services::Runtime::IArenaService* ArenaService() const { return _arenaService; }
    Services::Runtime::IAudioService* AudioService() const { return _audioService; }
    Services::Runtime::ICameraService* CameraService() const { return _cameraService; }
    Services::Runtime::ICardService* CardService() const { return _cardService; }
    Services::Runtime::ICurrencyService* CurrencyService() const { return _currencyService; }
    Services::Runtime::IEnemyAiService* EnemyAiService() const { return _enemyAiService; }
    Services::Runtime::IGameTimerService* GameTimerService() const { return _gameTimerService; }
    Services::Runtime::IGateService* GateService() const { return _gateService; }
    Services::Runtime::IHUDUIService* HUDUIService() const { return _hudUIService; }
    Services::Runtime::IInputService* InputService() const { return _inputService; }
    Services::Runtime::IMagicService* MagicService() const { return _magicService; }
    Services::Runtime::IMapService* MapService() const { return _mapService; }
    Services::Runtime::ITutorialService* TutorialService() const { return _tutorialService; }
    Services::Runtime::IUnitService* UnitService() const { return _unitService; }
    Services::Runtime::IUserService* UserService() const { return _userService; }
    Services::Runtime::IVfxService* VfxService() const { return _vfxService; }

protected:
    virtual void ConstructServices();
    virtual void Run();

    // The installer owns every service it makes, null objects included.
    template <class T>
    T* Make() {
        auto service = std::make_unique<T>();
        T* raw = service.get();
        _owned.push_back(std::move(service));
        return raw;
    }

private:
    // A row of the roster: the slot's interface, how to give its field the null object,
    // and how to replace that with the real service (where one is built) and hand it over.
    struct ServiceSlot {
        const char* interfaceName;
        void (*constructMock)(AppInstaller& installer);
        Core::Runtime::IVoskService* (*constructService)(AppInstaller& installer);
    };
    template <class Interface, Interface* AppInstaller::*Field, class Mock, class Real>
    static constexpr ServiceSlot Slot(const char* interfaceName);
    // In slot order: the order of injection, of HandleDependenciesInjected and of the
    // console's command targets.
    static const std::array<ServiceSlot, SERVICE_COUNT> ROSTER;

    void ConstructMockServices();
    void InitConsole();

    AppConfig* _appConfig = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    Core::Runtime::RoutineRunner* _routineRunner = nullptr;

    Services::Runtime::IArenaService* _arenaService = nullptr;
    Services::Runtime::IAudioService* _audioService = nullptr;
    Services::Runtime::ICameraService* _cameraService = nullptr;
    Services::Runtime::ICardService* _cardService = nullptr;
    Services::Runtime::ICurrencyService* _currencyService = nullptr;
    Services::Runtime::IEnemyAiService* _enemyAiService = nullptr;
    Services::Runtime::IGameTimerService* _gameTimerService = nullptr;
    Services::Runtime::IGateService* _gateService = nullptr;
    Services::Runtime::IHUDUIService* _hudUIService = nullptr;
    Services::Runtime::IInputService* _inputService = nullptr;
    Services::Runtime::IMagicService* _magicService = nullptr;
    Services::Runtime::IMapService* _mapService = nullptr;
    Services::Runtime::ITutorialService* _tutorialService = nullptr;
    Services::Runtime::IUnitService* _unitService = nullptr;
    Services::Runtime::IUserService* _userService = nullptr;
    Services::Runtime::IVfxService* _vfxService = nullptr;

    std::vector<Core::Runtime::IVoskService*> _services;
    std::vector<std::unique_ptr<Core::Runtime::IVoskService>> _owned;
};

}  // namespace Vosk::Installers::Runtime
