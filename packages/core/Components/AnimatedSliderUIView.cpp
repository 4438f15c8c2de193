#include "core/Components/AnimatedSliderUIView.h"

#include <algorithm>
#include <cmath>

#include "core/Components/OwnTimer.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::Core::Runtime {

float AnimatedSliderUIView::StaticFillOf(float units) const { return SafeFraction(units, MaxValue()); }

void AnimatedSliderUIView::SetValue(float value, bool shouldAnimate) {
    const float old = Value();
    SetValueField(value);
    Engine::UI::Image* animated = _animatedFill.Get();
    if (animated) animated->sprite = value < old ? _negativeFillAnimationSprite : _positiveFillAnimationSprite;
    _from = animated ? animated->FillAmount() : FillAmount();
    _to = SafeFraction(value, MaxValue());
    _step = std::floor(_from * MaxValue());
    SetFillAmount(StaticFillOf(_step));
    if (!shouldAnimate) {
        Finish();
        return;
    }
    StopOwnTimer(_onGoingAnimatedFillRoutine, this);
    _onGoingAnimatedFillRoutine = VoskRoutineRunner::Run(
        this, _animationDuration, [this](float t) { Step(t); },
        [this] {
            _onGoingAnimatedFillRoutine = nullptr;
            Finish();
        });
}

// While the bar grows the whole units are reported one by one as it passes
// them; while it shrinks the static fill waits for the end.
void AnimatedSliderUIView::Step(float t) {
    Engine::UI::Image* moving = _animatedFill.Get();
    if (!moving || !FillImage()) {
        StopOwnTimer(_onGoingAnimatedFillRoutine, this);
        return;
    }
    const float a = _from + std::clamp(t, 0.0f, 1.0f) * (_to - _from);
    moving->SetFillAmount(a);
    const float s = std::floor(a * MaxValue());
    if (s <= _step) return;
    _step = s;
    SetFillAmount(StaticFillOf(s));
    OnValueChanged()(s);
}

// The bar lands on the exact value; the number shows the whole units.
void AnimatedSliderUIView::Finish() {
    if (Engine::UI::Image* animated = _animatedFill.Get()) animated->SetFillAmount(_to);
    const float whole = std::floor(Value());
    SetFillAmount(StaticFillOf(whole));
    OnValueChanged()(whole);
}

void AnimatedSliderUIView::OnDestroy() { StopOwnTimer(_onGoingAnimatedFillRoutine, this); }

}  // namespace Vosk::Core::Runtime
