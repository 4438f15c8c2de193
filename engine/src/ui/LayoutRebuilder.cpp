#include "vosk/engine/ui/LayoutRebuilder.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/ContentSizeFitter.h"
#include "vosk/engine/ui/LayoutGroup.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
void LayOut(RectTransform& rect, int axis) {
    if (!rect.gameObject().ActiveInHierarchy()) return;
    for (ContentSizeFitter* fitter : rect.gameObject().GetComponents<ContentSizeFitter>()) {
        if (fitter->Enabled()) fitter->Fit(axis);
    }
    for (LayoutGroup* group : rect.gameObject().GetComponents<LayoutGroup>()) {
        if (group->Enabled()) group->SetChildrenAlongAxis(axis);
    }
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
