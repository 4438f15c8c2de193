/*
 * Declares the toggle part that recolours an image; the base template holds the on and off colours
 * it picks from.
 */
#pragma once
#include <glm/glm.hpp>

#include "core/Components/Toggle/Components/ToggleValueComponent.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::Core::Runtime {

class ToggleImageColorComponent : public ToggleValueComponent<glm::vec4> {
public:
    Engine::Ref<Engine::UI::Image> _image;
    void UpdateUI(bool value, bool shouldAnimate) override;
};

}  // namespace Vosk::Core::Runtime
