#pragma once
#include "core/Components/View.h"

namespace Vosk::Engine::UI {
class Button;
}

namespace Vosk::UI::Runtime {

// Says that a menu is not available yet; either button closes it.
class MenuLockedPopupUIView : public Core::Runtime::View {
public:
    Engine::UI::Button* _closeButton = nullptr;
    Engine::UI::Button* _okayButton = nullptr;

    void Awake() override;
};

}  // namespace Vosk::UI::Runtime
