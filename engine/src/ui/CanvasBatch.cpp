#include "vosk/engine/ui/CanvasBatch.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/Graphic.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    UIRect clip;
};

void Visit(GameObject& object, Inherited state, bool isBatchRoot, std::vector<UIDrawItem>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (!isBatchRoot) {
        // A canvas of its own draws in its own batch; a switched-off one hides its subtree.
        if (Canvas* nested = object.GetComponent<Canvas>(); nested && (!nested->Enabled() || nested->OverrideSorting()))
            return;
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                         : state.blocksRaycasts && group->blocksRaycasts;
    }
    if (RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
        if (RectTransform* rect = RectTransform::Of(object)) {
            const UIRect own = rect->ScreenRect();
            state.clip = state.clipped ? UIRect::Intersection(state.clip, own) : own;
            state.clipped = true;
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) out.push_back({graphic, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
    }
    for (Transform* child : object.transform().Children()) Visit(child->gameObject(), state, false, out);
}
}  // namespace

void CanvasBatch::Collect(Canvas& batch, std::vector<UIDrawItem>& out) {
    out.clear();
    Visit(batch.gameObject(), Inherited{}, true, out);
}

}  // namespace Vosk::Engine::UI
