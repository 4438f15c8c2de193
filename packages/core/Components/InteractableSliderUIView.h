#pragma once
#include "core/Components/SliderUIView.h"

namespace Vosk::Core::Runtime {

class SliderHandleUIView;

// A bar the finger sets by dragging its handle (a volume switch, a setting).
class InteractableSliderUIView : public SliderUIView {
public:
    Engine::Ref<SliderHandleUIView> _handle;

    // Moves the handle along with the fill.
    void SetValue(float value) override;
    // From the handle: `t` is the handle's place along the bar, 0..1.
    void SetValueFromHandle(float t);
};

}  // namespace Vosk::Core::Runtime
