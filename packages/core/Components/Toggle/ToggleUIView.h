#pragma once
#include <vector>

#include "core/Components/View.h"
#include "vosk/engine/Event.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine::UI {
class Button;
}

namespace Vosk::Core::Runtime {

class ToggleComponent;

// An on/off switch (music, sounds, vibration): a tap flips it, and every
// toggle part in its subtree shows the new state.
class ToggleUIView : public View {
public:
    Engine::Ref<Engine::UI::Button> _button;

    void ToggleValue();
    void SetValue(bool value, bool shouldAnimate = true);
    void UpdateUI(bool shouldAnimate);
    bool Value() const { return _value; }

    Engine::Event<bool>& OnValueChanged() { return _onValueChanged; }

    void Awake() override;

private:
    std::vector<ToggleComponent*> _components;
    bool _value = false;
    Engine::Event<bool> _onValueChanged;
};

}  // namespace Vosk::Core::Runtime
