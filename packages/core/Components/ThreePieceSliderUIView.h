#pragma once
#include <memory>

#include "core/Components/SliderUIView.h"

namespace Vosk::Engine::UI {
class RectTransform;
}

namespace Vosk::Core::Runtime {

// A bar drawn as a start cap, a stretching middle and an end cap that rides
// along with the value; both caps vanish at zero.
class ThreePieceSliderUIView : public SliderUIView {
public:
    Engine::Ref<Engine::UI::Image> _startImage;
    Engine::Ref<Engine::UI::Image> _endImage;
    Engine::Ref<Engine::UI::RectTransform> _startTransform;
    // The end cap's rectangle.
    Engine::Ref<Engine::UI::RectTransform> _endTransform;

    void SetValue(float value) override;
    void SetFillSprites(std::shared_ptr<const Engine::Sprite> middle, std::shared_ptr<const Engine::Sprite> start,
                        std::shared_ptr<const Engine::Sprite> end);
};

}  // namespace Vosk::Core::Runtime
