/*
 * Finds the entry for a tutorial step and applies it: objects are switched through SetActive,
 * animators are enabled or rewound and stopped. In both cases the "on" list runs before the "off"
 * list, so something named in both ends up off.
 */
#include "features/UI/TutorialSwitches.h"

#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"

namespace Vosk::UI::Runtime {

const TutorialStepActiveObjects* TutorialSwitches::Entry(const std::vector<TutorialStepActiveObjects>& entries,
                                                         int step) {
    // With three entries, steps 0 to 2 find one, while -1 and 3 give null. The result points into
    // the caller's vector and is valid only while that stays unchanged.
    if (step < 0 || static_cast<std::size_t>(step) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(step)];
}

void TutorialSwitches::ApplyObjects(const TutorialStepActiveObjects& entry) {
    for (Engine::GameObject* object : entry.ActiveObjects) object->SetActive(true);
    for (Engine::GameObject* object : entry.InactiveObjects) object->SetActive(false);
}

void TutorialSwitches::ApplyAnimators(const TutorialStepActiveObjects& entry) {
    for (Engine::Animator* animator : entry.ActiveAnimators) animator->SetEnabled(true);
    for (Engine::Animator* animator : entry.InactiveAnimators) FreezeAtStateStart(*animator);
}

// An inactive animator cannot rewind, so its object is woken for the moment it takes.
void TutorialSwitches::FreezeAtStateStart(Engine::Animator& animator) {
    Engine::GameObject& object = animator.gameObject();
    // The object's own flag is what gets restored at the end, whatever its parents' state.
    const bool wasInactive = !object.ActiveSelf();
    if (wasInactive) object.SetActive(true);
    animator.SetEnabled(true);
    animator.Play(animator.CurrentStateName(), 0, 0.0f);
    // Disabling comes after the rewind so that the animation does not run on from the start.
    animator.SetEnabled(false);
    if (wasInactive) object.SetActive(false);
}

}  // namespace Vosk::UI::Runtime
