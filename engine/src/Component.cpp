/*
 * Switches a component on or off and calls its enable hooks in pairs.
 */
#include "vosk/engine/Component.h"

#include "vosk/engine/GameObject.h"

namespace Vosk::Engine {

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    ++_stateChanges;
    // Before Awake or under an inactive object only the flag changes.
    if (!_awoken || !_gameObject->ActiveInHierarchy() || _destroyed) return;
    if (enabled) {
        // Set before the hook, so disabling from within OnEnable still reaches OnDisable.
        _onEnableCalled = true;
        OnEnable();
    } else if (_onEnableCalled) {
        _onEnableCalled = false;
        OnDisable();
    }
}

}  // namespace Vosk::Engine
