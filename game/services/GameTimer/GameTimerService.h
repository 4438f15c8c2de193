#pragma once
#include "core/DependencyInjection/ITickable.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/GameTimer/GameTimerServiceSettings.h"
#include "services/Tutorials/ITutorialService.h"
#include "services/Unit/IUnitService.h"

namespace Vosk::Services::Runtime {

// Counts a fight's regular phase and its overtime down once the player has finished the
// tutorial. It only counts: the battle decides the fight when the overtime runs out.
class GameTimerService : public IGameTimerService, public Core::Runtime::ITickable {
public:
    ~GameTimerService() override;
    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override;

    void StartTimer() override;
    float PlayerGameTimerMultiplier() const override;
    float EnemyGameTimerMultiplier() const override;

    void Tick(float deltaTime, float unscaledDeltaTime) override;

    float GameTime() const { return _gameTime; }
    bool IsOvertimeStarted() const { return _isOvertimeStarted; }
    bool IsRunning() const { return _isRunning; }

private:
    void StopTimer(Units::Runtime::FightEndedParams params);
    void Unregister();

    IUnitService* _unitService = nullptr;
    ITutorialService* _tutorialService = nullptr;
    GameTimerServiceSettings* _settings = nullptr;

    float _gameTime = 0.0f;
    bool _isOvertimeStarted = false;
    // The tick registry keeps duplicates, so a second start (tutorial completed in a
    // fight that already counts) must not register the service twice.
    bool _isRunning = false;
};

}  // namespace Vosk::Services::Runtime
