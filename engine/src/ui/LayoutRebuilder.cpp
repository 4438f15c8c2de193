/*
 * Lays out a whole tree of rectangles from the root down, the full horizontal pass before the
 * vertical one, so that heights depending on width see final widths.
 */
#include "vosk/engine/ui/LayoutRebuilder.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/ContentSizeFitter.h"
#include "vosk/engine/ui/LayoutGroup.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
void LayOut(RectTransform& rect, int axis) {
    if (!rect.gameObject().ActiveInHierarchy()) return;
    const UIParts& parts = rect.Parts();
    // The fitter sets this rectangle's own size first, as the group then divides that size among
    // its children.
    if (parts.fitter && parts.fitter->Enabled()) parts.fitter->Fit(axis);
    if (parts.layoutGroup && parts.layoutGroup->Enabled()) parts.layoutGroup->SetChildrenAlongAxis(axis);
    for (Transform* child : rect.transform().Children()) {
        if (RectTransform* childRect = RectTransform::Of(child->gameObject())) LayOut(*childRect, axis);
    }
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    LayOut(root, 0);
    LayOut(root, 1);
}

}  // namespace Vosk::Engine::UI
