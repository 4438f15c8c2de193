/*
 * Flattens the objects under a canvas into a list of enabled graphics in draw order, an object's
 * own before those of its children. Visit takes the state gathered from the ancestors by value, so
 * what an object changes reaches its subtree but not its siblings.
 */
#include "vosk/engine/ui/CanvasBatch.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/Graphic.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
// The clip rectangle means nothing until clipped is set.
struct Inherited {
    Canvas* canvas = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    UIRect clip;
};

// Objects without a rectangle (a plain folder object) are looked at the slow way.
const UIParts& PartsOf(const GameObject& object, const RectTransform* rect, UIParts& scratch) {
    if (rect) return rect->Parts();
    UIParts::Collect(object, scratch);
    return scratch;
}

void Visit(GameObject& object, Inherited state, bool isBatchRoot, std::vector<UIDrawItem>& out) {
    if (!object.ActiveInHierarchy()) return;
    const RectTransform* rect = RectTransform::Of(object);
    UIParts scratch;
    const UIParts& parts = PartsOf(object, rect, scratch);
    // The batch root is exempt from the early return, since it may override sorting itself; that
    // is why Collect passes true for it.
    if (Canvas* nested = parts.canvas) {
        // A canvas of its own draws in its own batch; a switched-off one hides its subtree.
        if (!isBatchRoot && (!nested->Enabled() || nested->OverrideSorting())) return;
        if (nested->Enabled()) state.canvas = nested;
    }
    if (const CanvasGroup* group = parts.canvasGroup; group && group->Enabled()) {
        // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25, but at 0.5 if the inner
        // group ignores its parents.
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                         : state.blocksRaycasts && group->blocksRaycasts;
    }
    // Nested masks narrow the clip to their overlap. This comes before the object's own graphics
    // are added, so a mask clips those too.
    if (parts.mask && parts.mask->Enabled() && rect) {
        const UIRect own = rect->ScreenRect();
        state.clip = state.clipped ? UIRect::Intersection(state.clip, own) : own;
        state.clipped = true;
    }
    for (Graphic* graphic : parts.graphics) {
        if (graphic->Enabled())
            out.push_back({graphic, state.canvas, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
    }
    for (Transform* child : object.transform().Children()) Visit(child->gameObject(), state, false, out);
}
}  // namespace

void CanvasBatch::Collect(Canvas& batch, std::vector<UIDrawItem>& out) {
    out.clear();
    Visit(batch.gameObject(), Inherited{}, true, out);
}

}  // namespace Vosk::Engine::UI
