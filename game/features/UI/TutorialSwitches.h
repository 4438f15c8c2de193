#pragma once
#include <vector>

#include "features/UI/TutorialStepActiveObjects.h"

namespace Vosk::UI::Runtime {

// The per-step switches the fight views share.
class TutorialSwitches {
public:
    // Null for a step beyond the configured entries.
    static const TutorialStepActiveObjects* Entry(const std::vector<TutorialStepActiveObjects>& entries, int step);
    static void ApplyObjects(const TutorialStepActiveObjects& entry);
    static void ApplyAnimators(const TutorialStepActiveObjects& entry);

private:
    static void FreezeAtStateStart(Engine::Animator& animator);
};

}  // namespace Vosk::UI::Runtime
