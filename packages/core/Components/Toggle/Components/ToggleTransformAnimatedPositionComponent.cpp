/*
 * Moves a transform between two markers, at once or with a timer that interpolates from the
 * opposite marker to the wanted one. A flip during a slide stops the old timer and starts the new
 * one part of the way in, so the knob does not jump.
 */
#include "core/Components/Toggle/Components/ToggleTransformAnimatedPositionComponent.h"

#include <algorithm>

#include "core/Components/OwnTimer.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Core::Runtime {

bool ToggleTransformAnimatedPositionComponent::IsMoving() const { return IsOwnTimerRunning(_ongoingAnimation, this); }

void ToggleTransformAnimatedPositionComponent::UpdateUI(bool value, bool shouldAnimate) {
    if (!_transform || !_onValue || !_offValue) return;
    _from = (value ? _offValue : _onValue)->Position();
    _to = (value ? _onValue : _offValue)->Position();
    const glm::vec3 gap = _transform->Position() - _to;
    // This is a squared length, so a gap under 1e-5 units counts as arrived.
    if (glm::dot(gap, gap) < 1e-10f) return;
    if (!shouldAnimate) {
        _transform->SetPosition(_to);
        return;
    }
    StopOwnTimer(_ongoingAnimation, this);
    const float now = Engine::Time::TimeSinceStart();
    // What was left of a move under way is how far the way back already is.
    const float remaining = std::max(0.0f, _startTime + _animationDuration - now);
    // Flipped 0.05 s into a 0.2 s slide, 0.15 s remains: the new slide starts as if 0.15 s old and
    // needs 0.05 s more. The initial start of minus infinity makes the first slide begin at 0.
    _startTime = now - remaining;
    _ongoingAnimation = VoskRoutineRunner::Run(
        this, _animationDuration,
        [this](float t) { _transform->SetPosition(_from + (_to - _from) * std::clamp(t, 0.0f, 1.0f)); },
        [this] {
            _transform->SetPosition(_to);
            _ongoingAnimation = nullptr;
        },
        remaining);
}

// The timer's callbacks capture this, so it must not outlive the component.
void ToggleTransformAnimatedPositionComponent::OnDestroy() { StopOwnTimer(_ongoingAnimation, this); }

}  // namespace Vosk::Core::Runtime
