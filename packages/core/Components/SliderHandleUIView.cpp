#include "core/Components/SliderHandleUIView.h"

#include <algorithm>
#include <cmath>

#include "core/Components/InteractableSliderUIView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Core::Runtime {

// The bar's ends in screen pixels, taken once from the parent: the knob goes
// to the parent's centre for a moment to read where that is.
void SliderHandleUIView::Awake() {
    Engine::Transform& own = transform();
    _yPosition = own.Position().y;
    Engine::Transform* parent = own.Parent();
    const auto* parentRect = parent ? Engine::UI::RectTransform::Of(parent->gameObject()) : nullptr;
    // The parent's width on screen: its own width times the canvas's scale.
    const float width = parentRect ? parentRect->Size().x * std::abs(parent->LossyScale().x) : 0.0f;
    _size = width * SIZE_MULTIPLIER;
    const glm::vec3 local = own.LocalPosition();
    own.SetLocalPosition(glm::vec3(0.0f));
    const float centre = own.Position().x;
    own.SetLocalPosition(local);
    _xMin = centre - _size / 2.0f;
    _xMax = centre + _size / 2.0f;
    _minPosition = {_xMin, _yPosition, 0.0f};
    _maxPosition = {_xMax, _yPosition, 0.0f};
    _position = {0.0f, _yPosition, 0.0f};
}

void SliderHandleUIView::Update() {
    if (!_holding) return;
    const float x = std::clamp(Engine::Input::MousePosition().x, _xMin, _xMax);
    transform().SetPosition({x, _position.y, _position.z});
    if (InteractableSliderUIView* slider = _interactableSliderUIView.Get(); slider && _size > 0.0f)
        slider->SetValueFromHandle((x - _xMin) / _size);
}

void SliderHandleUIView::SetValue(float t) {
    transform().SetPosition(_minPosition + (_maxPosition - _minPosition) * std::clamp(t, 0.0f, 1.0f));
}

void SliderHandleUIView::OnPointerDown(Engine::UI::PointerEventData&) { _holding = true; }

void SliderHandleUIView::OnPointerUp(Engine::UI::PointerEventData&) { _holding = false; }

}  // namespace Vosk::Core::Runtime
