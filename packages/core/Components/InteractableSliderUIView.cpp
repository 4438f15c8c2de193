/*
 * Sets a bar's value either from code or from its handle, updates the fill to match, and then
 * reports the new value to the listeners.
 */
#include "core/Components/InteractableSliderUIView.h"

#include "core/Components/SliderHandleUIView.h"

namespace Vosk::Core::Runtime {

void InteractableSliderUIView::SetValue(float value) {
    SetValueField(value);
    const float fraction = SafeFraction(value, MaxValue());
    SetFillAmount(fraction);
    if (SliderHandleUIView* handle = _handle.Get()) handle->SetValue(fraction);
    OnValueChanged()(value);
}

void InteractableSliderUIView::SetValueFromHandle(float t) {
    // The handle is not moved here, as the change came from it. With a maximum of 50, a place of
    // 0.5 stores 25.
    SetValueField(MaxValue() * t);
    SetFillAmount(t);
    OnValueChanged()(Value());
}

}  // namespace Vosk::Core::Runtime
