/*
 * Joins the tutorial box and the pointing hand into one sequence driven by a step index. A tap on
 * the box, or the callback a pointer request carries, leads to ShowNextStep, which raises the
 * index and calls ShowCurrentStep. That either announces the step and fills the box or, past the
 * last step, hides the box and reports completion. The constructor starts no step, so the owner
 * begins with ShowCurrentStep.
 */
#include "tutorials/TutorialController.h"

#include <memory>

#include "tutorials/PointerUIView.h"
#include "tutorials/PointerUIViewSettings.h"
#include "tutorials/TutorialSettings.h"
#include "tutorials/TutorialStep.h"
#include "tutorials/TutorialUIView.h"
#include "vosk/engine/GameObject.h"

namespace Vosk::Tutorials::Runtime {

TutorialController::TutorialController(const TutorialSettings& settings, std::function<void(int)> onTutorialStepStarted,
                                       std::function<void()> onTutorialCompleted)
    : _settings(&settings),
      _onTutorialStepStarted(std::move(onTutorialStepStarted)),
      _onTutorialCompleted(std::move(onTutorialCompleted)) {
    // Both callbacks capture this, so the controller must stay at one address and live as long as
    // the views may call them.
    _tutorialUIView = TutorialUIView::Create(settings.TutorialUIViewTemplate(), [this] { ShowNextStep(); });
    _pointerUIView = PointerUIView::Create(*settings.GetPointerUIViewSettings(), [this] {
        if (_tutorialUIView) _tutorialUIView->Hide();
    });
}

void TutorialController::ShowCurrentStep() {
    const auto& steps = _settings->TutorialSteps();
    // With three steps, indices 0 to 2 are announced and index 3 ends the tutorial.
    if (_currentStep < static_cast<int>(steps.size())) {
        if (_onTutorialStepStarted) _onTutorialStepStarted(_currentStep);
        if (_tutorialUIView) _tutorialUIView->Show(*steps[static_cast<std::size_t>(_currentStep)]);
        return;
    }
    if (_tutorialUIView) _tutorialUIView->Hide();
    if (_onTutorialCompleted) _onTutorialCompleted();
}

void TutorialController::ShowNextStep() {
    // The request is dropped, not queued: the index stays put until someone asks again with the
    // hand gone.
    if (IsPointerShown()) return;
    ++_currentStep;
    ShowCurrentStep();
}

bool TutorialController::IsPointerShown() const {
    return _pointerUIView && _pointerUIView->IsActiveAndEnabled();
}

// The returned callback still passes the IsPointerShown check, so it advances only if the hand is
// already inactive when it runs. An empty function leaves the index alone.
std::function<void()> TutorialController::NextStepWhen(bool showNextStepImmediately) {
    if (!showNextStepImmediately) return nullptr;
    return [this] { ShowNextStep(); };
}

void TutorialController::ShowPointer(Engine::Transform* target, PointerDirection pointerDirection,
                                     bool showNextStepImmediately) {
    if (!_pointerUIView) return;
    auto request = std::make_shared<PointerShowSingleTargetParams>();
    request->Target = target;
    request->Direction = pointerDirection;
    request->IsBackgroundOverlayActive = true;
    request->OnHide = NextStepWhen(showNextStepImmediately);
    _pointerUIView->Show(PointerUIView::Queue{request});
}

void TutorialController::ShowPointer(const std::vector<glm::vec3>& targets, PointerDirection pointerDirection,
                                     bool showNextStepImmediately) {
    if (!_pointerUIView) return;
    auto request = std::make_shared<PointerShowMultipleTargetsParams>();
    request->Targets = targets;
    request->Direction = pointerDirection;
    request->OnHide = NextStepWhen(showNextStepImmediately);
    _pointerUIView->Show(PointerUIView::Queue{request});
}

void TutorialController::ShowPointerWithRectangle(const std::vector<PointerShowAdvancedTargetParams>& targets,
                                                  bool showNextStepImmediately) {
    if (_pointerUIView) _pointerUIView->AnimatePointerWithRectangle(targets, NextStepWhen(showNextStepImmediately));
}

void TutorialController::HideTutorialUIView() {
    if (_tutorialUIView) _tutorialUIView->Hide();
}

void TutorialController::HidePointer() {
    if (_pointerUIView) _pointerUIView->Hide();
}

}  // namespace Vosk::Tutorials::Runtime
