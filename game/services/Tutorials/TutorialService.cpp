/*
 * Drives the scripted first fight as a state machine whose state is _currentStep. The controller
 * announces a step, HandleTutorialStepStarted records it and RunStepActions sets the scene; a
 * timer, a unit entering a gate or a performed magic then asks the controller for the next one.
 * Gate and magic handlers compare _currentStep first, so an event counts only in its own lesson.
 * HandleDependenciesInjected has to run before the rest, since it loads the save and builds the
 * controller. Every way of finishing goes through StoreCompleted.
 */
#include "services/Tutorials/TutorialService.h"

#include <limits>

#include "cheat-console/CheatCommandTable.h"
#include "core/DependencyInjection/InjectedFields.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GridCell.h"
#include "features/Map/HighlightedGroundView.h"
#include "features/Unit/FightEndedParams.h"
#include "features/UI/TutorialUIViewWithCounter.h"
#include "services/Cards/ICardService.h"
#include "services/EnemyAI/EnemyAiService.h"
#include "services/GameTimer/GameTimerService.h"
#include "services/Gates/IGateService.h"
#include "services/Magic/IMagicService.h"
#include "services/Map/IMapService.h"
#include "services/Tutorials/TutorialServiceSettings.h"
#include "services/UI/IHUDUIService.h"
#include "services/Unit/IUnitService.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialStep.h"
#include "tutorials/TutorialUIView.h"
#include "vosk/engine/Analytics.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Services::Runtime {

using Tutorials::Runtime::PointerDirection;
using Tutorials::Runtime::PointerShowAdvancedTargetParams;

namespace {
// Where the magic lessons drop their card: the opponent's half, and the player's own side.
constexpr glm::vec3 OFFENSIVE_MAGIC_DROP(0.0f, 0.0f, 5.0f);
constexpr glm::vec3 SUPPORT_MAGIC_DROP(0.0f, -7.0f, 0.0f);
constexpr glm::vec2 GATE_RECTANGLE(300.0f, 300.0f);
}  // namespace

TutorialService::TutorialService() = default;
TutorialService::~TutorialService() = default;

void TutorialService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    // The enemy AI and game timer services are tested for null before use; the other services are
    // used unchecked, so a running tutorial needs them all.
    f.Value("_mainCamera", _mainCamera)
        .Service("_cardService", _cardService)
        .Service("_gateService", _gateService)
        .Service("_hudUIService", _hudUIService)
        .Service("_magicService", _magicService)
        .Service("_mapService", _mapService)
        .Service("_unitService", _unitService)
        .Service("_enemyAiService", _enemyAiService)
        .Service("_gameTimerService", _gameTimerService)
        .Value("_settings", _settings);
}

void TutorialService::HandleDependenciesInjected() {
    _saveData = TutorialServiceSaveData().Load();
    // A finished tutorial gets no handlers and no controller. Setting the step to the step count
    // keeps CurrentStep past the last index, for example 9 when there are 9 steps, 0 to 8.
    if (_saveData.TutorialCompleted()) {
        _currentStep = StepCount();
        return;
    }
    // Handlers are added only on the path that also builds the controller, which is why the gate
    // and magic handlers can use _controller without a check once a lesson is running.
    Subscribe();
    _controller = std::make_unique<Tutorials::Runtime::TutorialController>(
        *_settings, [this](int step) { HandleTutorialStepStarted(step); }, [this] { HandleTutorialCompleted(); });
    _tutorialUIViewWithCounter = Engine::Scene::Current().FindObjectOfType<UI::Runtime::TutorialUIViewWithCounter>(true);
}

// Call this once: with doubled handlers a single magic in step 5 could move on to step 6 and then
// at once to step 7. The handlers capture this, so the service has to be alive whenever these
// events are raised.
void TutorialService::Subscribe() {
    _gateService->OnGateSpawned() += [this](Gates::Runtime::Gate* gate) { HandleGateSpawned(gate); };
    _gateService->OnUnitEnteredGate() += [this](Units::Runtime::Unit*, Gates::Runtime::Gate* gate) {
        HandleUnitEnteredGate(gate);
    };
    _gateService->OnGateReleased() += [this] { _onTutorialVfxDelete(); };
    _hudUIService->OnCardClicked() += [this](Cards::Runtime::CardModel*) { HandleCardClicked(); };
    _hudUIService->OnCardReleased() += [this] { HandleCardReleased(); };
    _magicService->OnMagicPerformed() += [this] { HandleMagicPerformed(); };
    _unitService->OnFightEnded() += [this](const Units::Runtime::FightEndedParams&) { HandleFightEnded(); };
}

void TutorialService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("completeTutorial", this, &TutorialService::CompleteTutorialCheat);
}

void TutorialService::Init(Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    _highlightedGroundView = highlightedGroundView;
}

bool TutorialService::IsCompleted() const { return _saveData.TutorialCompleted(); }

bool TutorialService::TutorialCompleted() const { return _saveData.TutorialCompleted(); }

// Both tests count: a save that was already completed leaves no controller, while a tutorial
// finished during this run still has one that must not show a step again.
void TutorialService::HandleGameLoaded() {
    if (!IsCompleted() && _controller) _controller->ShowCurrentStep();
}

// Takes the same path as passing the last step, so it also starts the fight's clock.
void TutorialService::CompleteTutorialCheat() { HandleTutorialCompleted(); }

// The total shown beside the passed count. Steps without big text are left out of both numbers:
// with texts on steps 0 and 2 but not 1, the counter reads 1 of 2, 1 of 2, then 2 of 2.
int TutorialService::NumberOfTutorialStepsWithText() const {
    int count = 0;
    for (const Tutorials::Runtime::TutorialStep* step : _settings->TutorialSteps()) {
        if (!step->BigText().empty()) ++count;
    }
    return count;
}

void TutorialService::HandleTutorialStepStarted(int step) {
    const auto& steps = _settings->TutorialSteps();
    const Tutorials::Runtime::TutorialStep& definition = *steps[static_cast<std::size_t>(step)];
    if (!definition.BigText().empty()) ++_passedStepsWithTextCounter;
    if (_tutorialUIViewWithCounter) {
        _tutorialUIViewWithCounter->UpdateCounterText(_passedStepsWithTextCounter, NumberOfTutorialStepsWithText());
    }
    // The old timer goes before RunStepActions, which may put a new one in the same field;
    // stopping it afterwards would kill the new step's timer.
    if (_stepTimer) _stepTimer->Stop(this);
    _stepTimer = nullptr;
    // Set before the step's actions run, so an event raised by one of the services they call is
    // judged against the new step.
    _currentStep = step;
    Engine::Analytics::TutorialStep(step);
    RunStepActions(step);
    // The ground is empty until Init has been called, and the step then runs without a highlight.
    if (Maps::Runtime::HighlightedGroundView* ground = _highlightedGroundView.Get()) {
        ground->HighlightArea(definition.HighlightedArea());
    }
}

// How a step ends depends on its number: 0 and 1 by timer, 2 and 4 when a unit enters the placed
// gate, 5 and 6 when magic is performed. Nothing in this class moves on from step 3 or from step 7
// onwards; that is left to the controller.
void TutorialService::RunStepActions(int step) {
    switch (step) {
        case 0:
            if (_enemyAiService) _enemyAiService->HandleTutorialStarted();
            _hudUIService->TutorialStep0();
            _unitService->HandleTutorialStepFinished(0);
            StartStepTimer(0);
            break;
        case 1:
            _transparentWall = Engine::Templates::Instantiate(_settings->TransparentWall());
            StartStepTimer(1);
            break;
        case 2: {
            if (_enemyAiService) _enemyAiService->HandleTutorialStepCompleted(2);
            DestroyTransparentWall();
            FillFlow();
            // The HUD call comes first because it returns the card's transform, where the
            // pointer's path begins.
            Engine::Transform* hand = _hudUIService->TutorialStep2(_settings->FirstRoll(), _settings->FirstRollNextCard());
            ShowGatePointer(hand, GateDropPoint(FIRST_GATE_CELL), 0.1f);
            break;
        }
        case 3:
            _onTutorialVfxDelete();
            _hudUIService->TutorialStep3();
            break;
        case 4: {
            FillFlow();
            Engine::Transform* hand =
                _hudUIService->TutorialStep4(_settings->SecondRoll(), _settings->SecondRollNextCard());
            ShowGatePointer(hand, GateDropPoint(SECOND_GATE_CELL), 0.2f);
            break;
        }
        case 5: {
            // Clears the effects of the lesson before, ahead of raising this step's own effect
            // below; the other way round the new one would be deleted too.
            _onTutorialVfxDelete();
            FillFlow();
            Engine::Transform* hand = _hudUIService->TutorialStep5(_settings->ThirdRoll(), _settings->ThirdRollNextCard());
            const glm::vec3 drop = ToScreen(OFFENSIVE_MAGIC_DROP);
            _onTutorialStepVfx(drop, 5);
            ShowMagicPointer(hand, drop, glm::vec2(400.0f, 350.0f));
            break;
        }
        case 6: {
            _onTutorialVfxDelete();
            FillFlow();
            Engine::Transform* hand =
                _hudUIService->TutorialStep6(_settings->FourthRoll(), _settings->FourthRollNextCard());
            ShowMagicPointer(hand, ToScreen(SUPPORT_MAGIC_DROP), glm::vec2(200.0f, 200.0f));
            break;
        }
        case 7: _hudUIService->TutorialStep7(); break;
        default: break;
    }
}

// A timer that ends after its step was left only lets go of itself.
void TutorialService::StartStepTimer(int step) {
    _stepTimer = Core::Runtime::VoskRoutineRunner::Run(this, STEP_TIME, nullptr, [this, step] {
        // Cleared before the next step is asked for, since starting that step stops whatever timer
        // is still stored, and this one has already ended.
        _stepTimer = nullptr;
        if (_currentStep == step && _controller) _controller->ShowNextStep();
    });
}

// Can be called when no wall was made or it is already gone, as happens when the tutorial is left
// during step 0.
void TutorialService::DestroyTransparentWall() {
    if (Engine::GameObject* wall = _transparentWall.Get()) wall->scene().Destroy(wall);
    _transparentWall = nullptr;
}

int TutorialService::StepCount() const { return static_cast<int>(_settings->TutorialSteps().size()); }

void TutorialService::FillFlow() {
    // Any finite flow plus infinity is infinity, so the request does not depend on the current
    // flow or on knowing the maximum here.
    _cardService->SetFlowValue(_cardService->Flow() + std::numeric_limits<float>::infinity());
}

// Depth is dropped, so a point projected to (400, 300, 12) becomes (400, 300, 0). Without a camera
// the result is the screen origin.
glm::vec3 TutorialService::ToScreen(const glm::vec3& world) const {
    if (!_mainCamera) return glm::vec3(0.0f);
    const glm::vec3 screen = _mainCamera->WorldToScreenPoint(world);
    return glm::vec3(screen.x, screen.y, 0.0f);
}

glm::vec3 TutorialService::GateDropPoint(int cellIndex) const {
    // The offset is added after projection, so it is in screen units: a cell seen at (400, 300)
    // with an offset of (10, -20) gives (410, 280, 0).
    return ToScreen(PlayerCellPosition(cellIndex)) + glm::vec3(_settings->GatePointerScreenOffset(), 0.0f);
}

glm::vec3 TutorialService::PlayerCellPosition(int index) const {
    const auto& cells = _mapService->PlayerGridCells();
    // A grid that is not loaded or is too small gives the world origin instead of reading past the
    // end; cell 29 needs at least 30 cells.
    if (index < 0 || index >= static_cast<int>(cells.size())) return glm::vec3(0.0f);
    return cells[static_cast<std::size_t>(index)]->Position();
}

// Builds one gesture from three copies of a shared base: a click on the card, a press held on the
// card, then a drag to the drop point with the hold kept. Order matters, as each entry is the next
// stop of the hand.
TutorialService::Targets TutorialService::PointerTargets(const glm::vec3& hand, const glm::vec3& dropPoint,
                                                         float pressTime, float dragTime, glm::vec2 pressRectangle,
                                                         glm::vec2 dropRectangle, bool clickAtDrop) {
    PointerShowAdvancedTargetParams base;
    base.Direction = PointerDirection::SouthWest;
    base.IsBackgroundOverlayActive = true;
    base.IsCancelable = false;
    base.IsTargetButton = false;
    Targets targets(3, base);
    targets[0].Position = hand;
    targets[0].Click = true;
    targets[0].Hold = false;
    targets[0].RectangleSize = glm::vec2(0.0f);
    targets[0].MoveTime = 0.5f;
    targets[0].ClickTime = 0.5f;
    targets[1].Position = hand;
    targets[1].Click = true;
    targets[1].Hold = true;
    targets[1].MoveTime = 0.1f;
    targets[1].ClickTime = pressTime;
    targets[1].RectangleSize = pressRectangle;
    targets[2].Position = dropPoint;
    targets[2].Click = clickAtDrop;
    targets[2].Hold = true;
    targets[2].MoveTime = dragTime;
    targets[2].ClickTime = 0.5f;
    targets[2].RectangleSize = dropRectangle;
    return targets;
}

// The hand presses for pressTime and drags for 0.5, and it clicks at the drop point. A missing
// card transform makes the gesture start at the screen origin.
void TutorialService::ShowGatePointer(Engine::Transform* hand, const glm::vec3& dropPoint, float pressTime) {
    const glm::vec3 handPoint = hand ? hand->Position() : glm::vec3(0.0f);
    _controller->ShowPointerWithRectangle(
        PointerTargets(handPoint, dropPoint, pressTime, 0.5f, GATE_RECTANGLE, GATE_RECTANGLE, true), false);
}

// Unlike the gate gesture, the press is fixed at 0.2, the drag takes 0.75 and there is no click at
// the end. Only the rectangle around the drop point varies by lesson.
void TutorialService::ShowMagicPointer(Engine::Transform* hand, const glm::vec3& dropPoint, glm::vec2 finalRectangle) {
    const glm::vec3 handPoint = hand ? hand->Position() : glm::vec3(0.0f);
    _controller->ShowPointerWithRectangle(
        PointerTargets(handPoint, dropPoint, 0.2f, 0.75f, glm::vec2(400.0f, 350.0f), finalRectangle, false), false);
}

void TutorialService::HandleCardClicked() {
    if (_controller) _controller->HideTutorialUIView();
    // Picking up a card marks the lesson's cell, 29 in step 2 and 17 in step 4. These are world
    // positions, not the screen points given to the pointer.
    if (_currentStep == 2) _onTutorialStepVfx(PlayerCellPosition(FIRST_GATE_CELL), 2);
    if (_currentStep == 4) _onTutorialStepVfx(PlayerCellPosition(SECOND_GATE_CELL), 4);
}

// From the last scripted step on, only a tap on the box goes on; a card played there hid
// the box, so it comes back or the tutorial could never be finished.
void TutorialService::HandleCardReleased() {
    // With 9 steps only 7 and 8 get past this test; in earlier steps the box stays hidden after a
    // card is let go.
    if (IsCompleted() || !_controller || _currentStep < LAST_SCRIPTED_STEP || _currentStep >= StepCount()) return;
    if (Tutorials::Runtime::TutorialUIView* box = _controller->TutorialUIViewInstance()) {
        box->Show(*_settings->TutorialSteps()[static_cast<std::size_t>(_currentStep)]);
    }
}

void TutorialService::HandleGateSpawned(Gates::Runtime::Gate* gate) {
    // Enemy gates raise the same event, so they are filtered out along with player gates spawned
    // outside the two gate lessons.
    if (!gate || !gate->IsPlayerGate() || (_currentStep != 2 && _currentStep != 4)) return;
    _hudUIService->StopNewCardTimer();
    _controller->HidePointer();
    if (_currentStep == 4) {
        _gateService->MoveSecondTutorialGate();
    } else {
        _gateService->MoveFirstTutorialGate();
        _unitService->HandleTutorialStepFinished(2);
    }
}

// The spawn handler only hides the pointer and moves the gate; the lesson ends here, once a unit
// has entered a player gate that is already placed.
void TutorialService::HandleUnitEnteredGate(Gates::Runtime::Gate* gate) {
    if (!gate || !gate->IsPlayerGate() || !gate->IsPlaced()) return;
    if (_currentStep == 2 || _currentStep == 4) _controller->ShowNextStep();
}

void TutorialService::HandleMagicPerformed() {
    if (_currentStep == 5 || _currentStep == 6) {
        _controller->HidePointer();
        _controller->ShowNextStep();
    } else if (_currentStep == 7) {
        _unitService->HandleTutorialStepFinished(7);
    }
}

void TutorialService::HandleTutorialCompleted() {
    // Stored before the clock starts, so the tutorial already reads as completed when the timer
    // service is called.
    StoreCompleted();
    if (_gameTimerService) _gameTimerService->StartTimer();
}

// The guided fight was decided before its last lesson: the player has had their first
// fight, so the tutorial counts as done, and its hand and box leave the result screen.
// No clock starts: there is no fight left to time.
void TutorialService::HandleFightEnded() {
    // The test skips a second save when the tutorial was finished before the fight ended.
    if (!IsCompleted()) StoreCompleted();
}

// A tutorial left before its end (the console, the fight's end, or a box tapped at the last
// step before any magic) must not leave the cannons held for the rest of the run.
void TutorialService::StoreCompleted() {
    // Read before the flag is set; afterwards it would be false every time and the clean-up below
    // would never run.
    const bool wasRunning = _controller && !_saveData.TutorialCompleted();
    _saveData.SetTutorialCompleted(true);
    if (wasRunning) {
        // Past the last step, so no step's handler matches any more.
        _currentStep = StepCount();
        DestroyTransparentWall();
        _controller->HidePointer();
        _controller->HideTutorialUIView();
        _onTutorialVfxDelete();
        // Both steps are reported whatever was reached, so the unit service has to accept a
        // repeat: leaving in step 4 after the first gate sends 2 a second time and 7 for the first
        // time.
        _unitService->HandleTutorialStepFinished(2);
        _unitService->HandleTutorialStepFinished(7);
    }
}

}  // namespace Vosk::Services::Runtime
