#pragma once
#include <string>
#include <vector>

#include "core/Components/SliderUIView.h"

namespace Vosk::Engine {
class GameObject;
}
namespace Vosk::Engine::UI {
class RectTransform;
}

namespace Vosk::Core::Runtime {

// A bar marked every `_separatorThreshold` units (one tick per card of flow).
// Marks are made once and reused.
class SeparatedSliderUIView : public SliderUIView {
public:
    static constexpr float MIN_SEPARATOR_THRESHOLD = 0.001f;

    // The template of one mark.
    std::string _separatorTemplate;
    Engine::Ref<Engine::UI::RectTransform> _separatorParent;
    // Rectangles at the bar's two ends.
    Engine::Ref<Engine::UI::RectTransform> _sliderStart;
    Engine::Ref<Engine::UI::RectTransform> _sliderEnd;
    float _separatorThreshold = 1.0f;

    void SetMaxValue(float maxValue) override;
    Engine::GameObject* CreateSeparator();

    const std::vector<Engine::Ref<Engine::GameObject>>& Separators() const { return _separators; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _separators;
};

}  // namespace Vosk::Core::Runtime
