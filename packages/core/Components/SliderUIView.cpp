#include "core/Components/SliderUIView.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/Transform.h"

namespace Vosk::Core::Runtime {

void SliderUIView::SetFill(Engine::Transform* fill) {
    _fill = fill;
    if (_fill) _fullScale = _fill->LocalScale();
    SetFillAmount(_fillAmount);
}

void SliderUIView::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    SetFillAmount(_value / maxValue);
    _onMaxValueChanged(maxValue);
}

void SliderUIView::SetValue(float value) {
    _value = value;
    SetFillAmount(value / _maxValue);
    _onValueChanged(value);
}

void SliderUIView::SetFillAmount(float amount) {
    // A maximum of 0 gives no number; an empty bar is what a filled image shows then.
    _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (_fill) _fill->SetLocalScale({_fullScale.x * _fillAmount, _fullScale.y, _fullScale.z});
}

}  // namespace Vosk::Core::Runtime
