#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Event.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class Sprite;
class Transform;
}  // namespace Vosk::Engine
namespace Vosk::Engine::UI {
class Image;
}

namespace Vosk::Core::Runtime {

// A bar that shows a value out of a maximum. The fill is a filled image (UI
// bars), or a transform whose pivot sits at the bar's left end and whose x
// scale follows the fill (bars in the world, over a cannon).
class SliderUIView : public Engine::Component {
public:
    virtual ~SliderUIView() = default;

    void SetFillImage(Engine::UI::Image* fill);
    Engine::UI::Image* FillImage() const { return _fill.Get(); }
    // `fill` at its full length; its x scale is taken as the full bar.
    void SetFill(Engine::Transform* fill);

    virtual void SetMaxValue(float maxValue);
    virtual void SetValue(float value);
    void SetFillSprite(std::shared_ptr<const Engine::Sprite> sprite);

    float Value() const { return _value; }
    float MaxValue() const { return _maxValue; }
    // Clamped to 0..1 as a filled image's amount is.
    float FillAmount() const { return _fillAmount; }

    Engine::Event<float>& OnValueChanged() { return _onValueChanged; }
    Engine::Event<float>& OnMaxValueChanged() { return _onMaxValueChanged; }

protected:
    void SetFillAmount(float amount);
    void SetValueField(float value) { _value = value; }
    // A filled image's amount, or 0 for a maximum that gives no number.
    static float SafeFraction(float value, float maxValue);

private:
    Engine::Ref<Engine::UI::Image> _fill;
    Engine::Transform* _fillTransform = nullptr;
    glm::vec3 _fullScale{1.0f};
    float _value = 0.0f;
    float _maxValue = 1.0f;
    float _fillAmount = 0.0f;
    Engine::Event<float> _onValueChanged;
    Engine::Event<float> _onMaxValueChanged;
};

}  // namespace Vosk::Core::Runtime
