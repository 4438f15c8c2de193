/*
 * Sizes an object along one axis to the minimum or preferred size its layout reports.
 */
#include "vosk/engine/ui/ContentSizeFitter.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/LayoutUtility.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = RectTransform::Of(gameObject());
    if (mode == FitMode::Unconstrained || !rect) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    // Axis 0 is the width and 1 the height, and the cast needs RectTransform::Axis to number them
    // the same way.
    if (size != rect->Size()[axis]) rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace Vosk::Engine::UI
