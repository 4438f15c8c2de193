/*
 * Declares the toggle part that changes what a text says; the base template holds the on and off
 * strings.
 */
#pragma once
#include <string>

#include "core/Components/Toggle/Components/ToggleValueComponent.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Core::Runtime {

class ToggleTextValueComponent : public ToggleValueComponent<std::string> {
public:
    Engine::Ref<Engine::UI::Text> _text;
    void UpdateUI(bool value, bool shouldAnimate) override;
};

}  // namespace Vosk::Core::Runtime
