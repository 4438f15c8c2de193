#pragma once
#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine::UI {
class RectTransform;
}

namespace Vosk::Core::Runtime {

// Keeps a screen's content out of notches and rounded corners: its rectangle
// spans exactly the screen's safe area, again whenever its size changes.
class SafeArea : public Engine::Component {
public:
    void Refresh();

    void Awake() override;

private:
    Engine::UI::RectTransform* Rect();

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

}  // namespace Vosk::Core::Runtime
