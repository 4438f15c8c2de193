#include "vosk/engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/ILayoutElement.h"
#include "vosk/engine/ui/LayoutElement.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
template <class Getter>
float Query(const RectTransform& rect, Getter get) {
    float best = 0.0f;
    int bestPriority = INT_MIN;
    for (const auto& component : rect.gameObject().Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->Enabled()) continue;
        const float value = get(*element);
        if (value < 0.0f) continue;
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Query(rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Query(rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Query(rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().ActiveInHierarchy()) return false;
    const LayoutElement* element = rect.gameObject().GetComponent<LayoutElement>();
    return !(element && element->Enabled() && element->ignoreLayout);
}

}  // namespace Vosk::Engine::UI
