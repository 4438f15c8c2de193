/*
 * Passes trigger enter and exit events to the listeners whose tag equals the visitor's, and tells
 * the scaler view when the visitor is the player. Both events go through one method and differ
 * only in a flag, which picks the callback and the direction of the scaling.
 */
#include "core/ActionAreas/ActionArea.h"

#include "core/ActionAreas/ScalerView.h"
#include "core/ActionAreas/Tags.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/SpriteRenderer.h"

namespace Vosk::Core::Runtime {

void ActionArea::SetSceneReferences(ScalerView* scalerView, Engine::SpriteRenderer* spriteRenderer) {
    _scalerView = scalerView;
    _spriteRenderer = spriteRenderer;
}

// Recorded once on waking, so a scaler view set after this point is not scaled.
void ActionArea::Awake() { _hasScalerView = static_cast<bool>(_scalerView); }

void ActionArea::OnTriggerEnter(Engine::Collider& other) { Notify(other, true); }

void ActionArea::OnTriggerExit(Engine::Collider& other) { Notify(other, false); }

// From the last listener to the first, so a listener may take itself off the list while it is told.
void ActionArea::Notify(Engine::Collider& other, bool entered) {
    const std::string& tag = other.gameObject().Tag();
    auto* triggerer = other.gameObject().GetComponent<IActionAreaTriggerer>();
    for (int i = static_cast<int>(TriggerListeners.size()) - 1; i >= 0; --i) {
        // The size is read again each round because a callback may have shortened the list by more
        // than one entry.
        if (static_cast<std::size_t>(i) >= TriggerListeners.size()) continue;
        const ActionAreaTrigger& listener = TriggerListeners[static_cast<std::size_t>(i)];
        if (listener.Tag != tag || !triggerer) continue;
        const ActionAreaTrigger::Callback& callback = entered ? listener.Entered : listener.Exited;
        if (callback) callback(triggerer);
    }
    // This does not depend on the triggerer: a visitor tagged as the player but lacking that
    // component reaches no listener, yet still scales the view.
    if (_hasScalerView && _scalerView && tag == Tags::PLAYER) _scalerView->Scale(entered);
}

void ActionArea::ToggleVisibility(bool value) {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(value);
}

void ActionArea::SetActive(bool value) { gameObject().SetActive(value); }

}  // namespace Vosk::Core::Runtime
