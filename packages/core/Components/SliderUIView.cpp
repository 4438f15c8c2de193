/*
 * Turns a value and a maximum into a 0..1 fraction and shows it on a filled image, a scaled
 * transform or both. Each setter stores its number, redraws through SetFillAmount and only then
 * raises its event, so listeners read the new state.
 */
#include "core/Components/SliderUIView.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::Core::Runtime {

void SliderUIView::SetFillImage(Engine::UI::Image* fill) {
    _fill = fill;
    SetFillAmount(_fillAmount);
}

void SliderUIView::SetFill(Engine::Transform* fill) {
    _fillTransform = fill;
    // Read before SetFillAmount shrinks the x scale; handing in a transform already at half fill
    // would record half the length as full.
    if (_fillTransform) _fullScale = _fillTransform->LocalScale();
    SetFillAmount(_fillAmount);
}

void SliderUIView::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    SetFillAmount(SafeFraction(_value, maxValue));
    _onMaxValueChanged(maxValue);
}

void SliderUIView::SetValue(float value) {
    _value = value;
    SetFillAmount(SafeFraction(value, _maxValue));
    _onValueChanged(value);
}

void SliderUIView::SetFillSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    if (Engine::UI::Image* fill = _fill.Get()) fill->sprite = std::move(sprite);
}

float SliderUIView::SafeFraction(float value, float maxValue) {
    const float fraction = value / maxValue;
    // 0 / 0 gives NaN and 5 / 0 infinity; both show an empty bar.
    return std::isfinite(fraction) ? fraction : 0.0f;
}

void SliderUIView::SetFillAmount(float amount) {
    _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (Engine::UI::Image* fill = _fill.Get()) fill->SetFillAmount(_fillAmount);
    if (_fillTransform) _fillTransform->SetLocalScale({_fullScale.x * _fillAmount, _fullScale.y, _fullScale.z});
}

}  // namespace Vosk::Core::Runtime
