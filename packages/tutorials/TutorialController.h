#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "tutorials/PointerDirection.h"
#include "tutorials/PointerShowAdvancedTargetParams.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Tutorials::Runtime {

class PointerUIView;
class TutorialSettings;
class TutorialUIView;

// Walks a tutorial's steps in order. It shows each step's box, moves on when the box is
// tapped or the owner asks, and never while the hand is shown, so no step is skipped
// by a stray tap. What a step does is the owner's business: it hears of each step start.
class TutorialController {
public:
    TutorialController(const TutorialSettings& settings, std::function<void(int)> onTutorialStepStarted,
                       std::function<void()> onTutorialCompleted);

    void ShowCurrentStep();
    void ShowNextStep();
    void ShowPointer(Engine::Transform* target, PointerDirection pointerDirection, bool showNextStepImmediately);
    void ShowPointer(const std::vector<glm::vec3>& targets, PointerDirection pointerDirection,
                     bool showNextStepImmediately);
    void ShowPointerWithRectangle(const std::vector<PointerShowAdvancedTargetParams>& targets,
                                  bool showNextStepImmediately);
    void HideTutorialUIView();
    void HidePointer();

    int CurrentStep() const { return _currentStep; }
    bool IsPointerShown() const;
    TutorialUIView* TutorialUIViewInstance() const { return _tutorialUIView; }
    PointerUIView* PointerUIViewInstance() const { return _pointerUIView; }

private:
    std::function<void()> NextStepWhen(bool showNextStepImmediately);

    const TutorialSettings* _settings;
    std::function<void(int)> _onTutorialStepStarted;
    std::function<void()> _onTutorialCompleted;
    TutorialUIView* _tutorialUIView = nullptr;
    PointerUIView* _pointerUIView = nullptr;
    int _currentStep = 0;
};

}  // namespace Vosk::Tutorials::Runtime
