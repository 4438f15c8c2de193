/*
 * Swings a transform's scale around its resting value with a sine of the game time. Init must run
 * after the transform is set, since until then Update does nothing.
 */
#include "core/Components/PulseAnimationUIView.h"

#include <cmath>

#include "vosk/engine/Time.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Core::Runtime {

void PulseAnimationUIView::Init() {
    if (!_rectTransform) return;
    _defaultScale = _rectTransform->LocalScale();
    _isInitialized = true;
}

void PulseAnimationUIView::StopAnimating() {
    _isAnimating = false;
    if (_isInitialized) _rectTransform->SetLocalScale(_defaultScale);
}

void PulseAnimationUIView::Update() {
    if (!_isInitialized || !_isAnimating) return;
    // The wave is added, not multiplied: an amplitude of 0.05 moves a resting scale of 1 between
    // 0.95 and 1.05.
    const float wave = _amplitude * std::sin(Engine::Time::TimeSinceStart() * _speed);
    _rectTransform->SetLocalScale(_defaultScale + glm::vec3(wave));
}

}  // namespace Vosk::Core::Runtime
