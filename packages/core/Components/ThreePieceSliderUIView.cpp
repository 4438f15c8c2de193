/*
 * Adds two cap images to the plain bar. SetValue replaces the base version: it stores the value
 * and fill through the protected helpers, hides the caps at zero or below, slides the end cap and
 * raises the value event last. Set the maximum before the value, since the cap's place is worked
 * out only here.
 */
#include "core/Components/ThreePieceSliderUIView.h"

#include <algorithm>

#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Core::Runtime {

void ThreePieceSliderUIView::SetValue(float value) {
    SetValueField(value);
    const bool visible = value > 0.0f;
    if (Engine::UI::Image* start = _startImage.Get()) start->SetEnabled(visible);
    if (Engine::UI::Image* end = _endImage.Get()) end->SetEnabled(visible);
    const float fraction = SafeFraction(value, MaxValue());
    SetFillAmount(fraction);
    Engine::UI::RectTransform* startRect = _startTransform.Get();
    Engine::UI::RectTransform* endRect = _endTransform.Get();
    if (startRect && endRect) {
        const glm::vec3 s = startRect->transform().LocalPosition();
        const float w = endRect->Size().x;
        // With the start cap at x -100 and an end cap 10 wide, the end cap runs from -80 when
        // empty to 100 when full, and sits at 10 when half full.
        const glm::vec3 empty(s.x + 2.0f * w, s.y, s.z);
        const glm::vec3 full(-s.x, s.y, -s.z);
        endRect->transform().SetLocalPosition(empty + (full - empty) * std::clamp(fraction, 0.0f, 1.0f));
    }
    OnValueChanged()(value);
}

void ThreePieceSliderUIView::SetFillSprites(std::shared_ptr<const Engine::Sprite> middle,
                                            std::shared_ptr<const Engine::Sprite> start,
                                            std::shared_ptr<const Engine::Sprite> end) {
    SetFillSprite(std::move(middle));
    if (Engine::UI::Image* image = _startImage.Get()) image->sprite = std::move(start);
    if (Engine::UI::Image* image = _endImage.Get()) image->sprite = std::move(end);
}

}  // namespace Vosk::Core::Runtime
