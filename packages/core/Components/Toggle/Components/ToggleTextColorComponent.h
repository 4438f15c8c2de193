/*
 * Declares the toggle part that recolours a text; the base template holds the on and off colours
 * it picks from.
 */
#pragma once
#include <glm/glm.hpp>

#include "core/Components/Toggle/Components/ToggleValueComponent.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Core::Runtime {

class ToggleTextColorComponent : public ToggleValueComponent<glm::vec4> {
public:
    Engine::Ref<Engine::UI::Text> _text;
    void UpdateUI(bool value, bool shouldAnimate) override;
};

}  // namespace Vosk::Core::Runtime
