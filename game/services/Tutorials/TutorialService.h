#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "cheat-console/ICheatCommandSource.h"
#include "features/Gates/GateForward.h"
#include "services/Tutorials/ITutorialService.h"
#include "services/Tutorials/TutorialServiceSaveData.h"
#include "tutorials/PointerShowAdvancedTargetParams.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Core::Runtime {
class VoskTimer;
}
namespace Vosk::Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Vosk::Engine
namespace Vosk::Tutorials::Runtime {
class TutorialController;
}
namespace Vosk::UI::Runtime {
class TutorialUIViewWithCounter;
}

namespace Vosk::Services::Runtime {

class EnemyAiService;
class GameTimerService;
class ICardService;
class IGateService;
class IHUDUIService;
class IMagicService;
class IMapService;
class IUnitService;
class TutorialServiceSettings;

// The guided first fight. On a fresh installation it opens the game in a fight with the
// cannons held and walks the player through a scripted set of steps: fixed hands, full
// flow, the hand pointing at the card and at where to drop it. Only when the last step is
// passed is the tutorial stored as completed and the fight's clock started.
class TutorialService : public ITutorialService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    static constexpr float STEP_TIME = 5.0f;
    // The player grid cells the two gate lessons point at.
    static constexpr int FIRST_GATE_CELL = 29;
    static constexpr int SECOND_GATE_CELL = 17;
    // The step whose magic frees the cannons; it and any later step go on only by the box.
    static constexpr int LAST_SCRIPTED_STEP = 7;

    TutorialService();
    ~TutorialService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    void Init(Maps::Runtime::HighlightedGroundView* highlightedGroundView) override;
    bool IsCompleted() const override;
    void HandleGameLoaded() override;
    bool TutorialCompleted() const override;

    void CompleteTutorialCheat();

    int NumberOfTutorialStepsWithText() const;
    // The step last started; once completed, the number of steps.
    int CurrentStep() const { return _currentStep; }
    int PassedStepsWithTextCounter() const { return _passedStepsWithTextCounter; }
    Tutorials::Runtime::TutorialController* Controller() const { return _controller.get(); }

private:
    using Targets = std::vector<Tutorials::Runtime::PointerShowAdvancedTargetParams>;

    void Subscribe();
    void HandleTutorialStepStarted(int step);
    void HandleTutorialCompleted();
    void HandleFightEnded();
    void StoreCompleted();
    void RunStepActions(int step);
    void StartStepTimer(int step);
    void DestroyTransparentWall();
    int StepCount() const;
    void FillFlow();
    glm::vec3 ToScreen(const glm::vec3& world) const;
    glm::vec3 PlayerCellPosition(int index) const;
    glm::vec3 GateDropPoint(int cellIndex) const;
    void ShowGatePointer(Engine::Transform* hand, const glm::vec3& dropPoint, float pressTime);
    void ShowMagicPointer(Engine::Transform* hand, const glm::vec3& dropPoint, glm::vec2 finalRectangle);
    static Targets PointerTargets(const glm::vec3& hand, const glm::vec3& dropPoint, float pressTime, float dragTime,
                                  glm::vec2 pressRectangle, glm::vec2 dropRectangle, bool clickAtDrop);

    void HandleCardClicked();
    void HandleCardReleased();
    void HandleGateSpawned(Gates::Runtime::Gate* gate);
    void HandleUnitEnteredGate(Gates::Runtime::Gate* gate);
    void HandleMagicPerformed();

    Engine::Camera* _mainCamera = nullptr;
    ICardService* _cardService = nullptr;
    IGateService* _gateService = nullptr;
    IHUDUIService* _hudUIService = nullptr;
    IMagicService* _magicService = nullptr;
    IMapService* _mapService = nullptr;
    IUnitService* _unitService = nullptr;
    EnemyAiService* _enemyAiService = nullptr;
    GameTimerService* _gameTimerService = nullptr;
    TutorialServiceSettings* _settings = nullptr;

    TutorialServiceSaveData _saveData;
    std::unique_ptr<Tutorials::Runtime::TutorialController> _controller;
    Engine::Ref<Maps::Runtime::HighlightedGroundView> _highlightedGroundView;
    int _currentStep = 0;
    Core::Runtime::VoskTimer* _stepTimer = nullptr;
    Engine::Ref<Engine::GameObject> _transparentWall;
    UI::Runtime::TutorialUIViewWithCounter* _tutorialUIViewWithCounter = nullptr;
    int _passedStepsWithTextCounter = 0;
};

}  // namespace Vosk::Services::Runtime
