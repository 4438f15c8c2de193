#pragma once
#include <memory>

#include "core/Components/SliderUIView.h"

namespace Vosk::Core::Runtime {

class VoskTimer;

// A bar with two fills: the animated one eases to the exact value, the static
// one (the base fill) shows whole units only, stepping up one unit at a time
// as the animated fill passes it (the flow bar and its number).
class AnimatedSliderUIView : public SliderUIView {
public:
    Engine::Ref<Engine::UI::Image> _animatedFill;
    float _animationDuration = 0.2f;
    std::shared_ptr<const Engine::Sprite> _positiveFillAnimationSprite;
    std::shared_ptr<const Engine::Sprite> _negativeFillAnimationSprite;

    using SliderUIView::SetValue;
    void SetValue(float value, bool shouldAnimate);

    void OnDestroy() override;

private:
    float StaticFillOf(float units) const;
    void Step(float t);
    void Finish();

    VoskTimer* _onGoingAnimatedFillRoutine = nullptr;
    // The move under way; kept here so the timer's callbacks hold only `this`
    // and a flow bar moving every frame allocates nothing.
    float _from = 0.0f;
    float _to = 0.0f;
    float _step = 0.0f;
};

}  // namespace Vosk::Core::Runtime
