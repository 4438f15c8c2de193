/*
 * Fits this object's rectangle to the screen's safe area by turning its pixels into 0..1 anchors,
 * once on Awake and again on each dimension change.
 */
#include "core/Components/SafeArea.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Core::Runtime {

Engine::UI::RectTransform* SafeArea::Rect() {
    if (!_rectTransform) _rectTransform = Engine::UI::RectTransform::Of(gameObject());
    return _rectTransform.Get();
}

void SafeArea::Awake() {
    Refresh();
    if (Engine::UI::RectTransform* rect = Rect()) rect->OnDimensionsChanged() += [this] { Refresh(); };
}

void SafeArea::Refresh() {
    Engine::UI::RectTransform* rect = Rect();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    if (!rect || width <= 0.0f || height <= 0.0f) return;
    const glm::vec4 safe = Engine::Screen::SafeArea();
    const glm::vec2 min(safe.x / width, safe.y / height);
    const glm::vec2 max((safe.x + safe.z) / width, (safe.y + safe.w) / height);
    // On a screen 1000 wide, a safe x of 50 and width of 900 give anchors 0.05 and 0.95. Unchanged
    // anchors are not written, so a Refresh caused by SetAnchors itself would stop here.
    if (min != rect->AnchorMin() || max != rect->AnchorMax()) rect->SetAnchors(min, max);
}

}  // namespace Vosk::Core::Runtime
