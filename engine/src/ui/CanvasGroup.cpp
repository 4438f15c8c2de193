/*
 * Decides whether an object may be interacted with by climbing through its enabled canvas groups:
 * the first that forbids it or ignores its parents settles the answer, and without one it is yes.
 */
#include "vosk/engine/ui/CanvasGroup.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const RectTransform* rect = RectTransform::Of(t->gameObject());
        const CanvasGroup* group = rect ? rect->Parts().canvasGroup : t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace Vosk::Engine::UI
