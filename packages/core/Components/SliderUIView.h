#pragma once
#include <glm/vec3.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Event.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Core::Runtime {

// A bar that shows a value out of a maximum. In this simple form the fill is a
// transform whose pivot sits at the bar's left end: its x scale follows the
// fill amount, so the bar grows to the right.
class SliderUIView : public Engine::Component {
public:
    virtual ~SliderUIView() = default;

    // `fill` at its full length; its x scale is taken as the full bar.
    void SetFill(Engine::Transform* fill);

    virtual void SetMaxValue(float maxValue);
    virtual void SetValue(float value);

    float Value() const { return _value; }
    float MaxValue() const { return _maxValue; }
    // Clamped to 0..1 as a filled image's amount is.
    float FillAmount() const { return _fillAmount; }

    Engine::Event<float>& OnValueChanged() { return _onValueChanged; }
    Engine::Event<float>& OnMaxValueChanged() { return _onMaxValueChanged; }

protected:
    void SetFillAmount(float amount);

private:
    Engine::Transform* _fill = nullptr;
    glm::vec3 _fullScale{1.0f};
    float _value = 0.0f;
    float _maxValue = 1.0f;
    float _fillAmount = 0.0f;
    Engine::Event<float> _onValueChanged;
    Engine::Event<float> _onMaxValueChanged;
};

}  // namespace Vosk::Core::Runtime
