/*
 * Gathers what the components on one object ask for as layout sizes and settles it into one
 * minimum, preferred and flexible value per axis. Minimum, preferred and flexible are picked
 * independently, so they may come from different components.
 */
#include "vosk/engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/ILayoutElement.h"
#include "vosk/engine/ui/LayoutElement.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
// The value of the highest priority that says anything; the largest among equals.
struct Pick {
    float value = 0.0f;
    // The lowest possible priority lets the first valid offer win, whatever its own priority is.
    int priority = INT_MIN;
    void Offer(float candidate, int candidatePriority) {
        // A negative size means that the component has no opinion. Offers of 50 at priority 0, -1
        // at priority 2 and 30 at priority 1 therefore end at 30.
        if (candidate < 0.0f) return;
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority) {
            value = std::max(value, candidate);
        }
    }
};
}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min;
    Pick preferred;
    Pick flexible;
    for (const UIParts::LayoutPart& part : rect.Parts().layoutElements) {
        if (!part.component->Enabled()) continue;
        const int priority = part.element->LayoutPriority();
        min.Offer(part.element->MinSize(axis), priority);
        preferred.Offer(part.element->PreferredSize(axis), priority);
        flexible.Offer(part.element->FlexibleSize(axis), priority);
    }
    // Preferred is raised to the minimum, so callers can rely on it not being smaller. A size
    // nobody offered is 0.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().ActiveInHierarchy()) return false;
    const LayoutElement* element = rect.Parts().layoutElement;
    // An ignoreLayout flag counts only while its component is enabled.
    return !(element && element->Enabled() && element->ignoreLayout);
}

}  // namespace Vosk::Engine::UI
