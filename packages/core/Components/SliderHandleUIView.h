#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/EventHandlers.h"

namespace Vosk::Core::Runtime {

class InteractableSliderUIView;

// The knob of an interactable bar: held by the finger it follows the
// pointer's x along the bar (the middle nine tenths of its parent) and tells
// the bar where it is.
class SliderHandleUIView : public Engine::Component,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IPointerUpHandler {
public:
    static constexpr float SIZE_MULTIPLIER = 0.9f;

    Engine::Ref<InteractableSliderUIView> _interactableSliderUIView;

    // Puts the knob at `t` (0..1) along the bar.
    void SetValue(float t);
    bool IsHolding() const { return _holding; }

    void Awake() override;
    void Update() override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

private:
    float _yPosition = 0.0f;
    float _size = 0.0f;
    float _xMin = 0.0f;
    float _xMax = 0.0f;
    glm::vec3 _minPosition{0.0f};
    glm::vec3 _maxPosition{0.0f};
    glm::vec3 _position{0.0f};
    bool _holding = false;
};

}  // namespace Vosk::Core::Runtime
