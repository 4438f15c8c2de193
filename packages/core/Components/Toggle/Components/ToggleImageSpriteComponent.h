/*
 * Declares the toggle part that swaps an image's sprite; the base template holds both sprites
 * through shared pointers, so they stay alive while unused.
 */
#pragma once
#include <memory>

#include "core/Components/Toggle/Components/ToggleValueComponent.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/Sprite.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::Core::Runtime {

class ToggleImageSpriteComponent : public ToggleValueComponent<std::shared_ptr<const Engine::Sprite>> {
public:
    Engine::Ref<Engine::UI::Image> _image;
    void UpdateUI(bool value, bool shouldAnimate) override;
};

}  // namespace Vosk::Core::Runtime
