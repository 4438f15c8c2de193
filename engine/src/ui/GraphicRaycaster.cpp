#include "vosk/engine/ui/GraphicRaycaster.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasBatch.h"
#include "vosk/engine/ui/Graphic.h"

namespace Vosk::Engine::UI {

int RaycastResult::Layer() const { return gameObject ? gameObject->Layer() : -1; }

void GraphicRaycaster::Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) {
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    Canvas* batch = canvas->Batch();
    std::vector<UIDrawItem> items;
    CanvasBatch::Collect(*batch, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UIDrawItem& item = items[i];
        Graphic* graphic = item.graphic;
        if (!graphic->raycastTarget || !item.blocksRaycasts || graphic->canvas() != canvas) continue;
        if (item.clipped && !item.clip.Contains(screenPoint)) continue;
        if (!graphic->IsRaycastLocationValid(screenPoint)) continue;
        results.push_back({&graphic->gameObject(), graphic, canvas, batch->RenderOrder(), static_cast<int>(i),
                           screenPoint});
    }
}

}  // namespace Vosk::Engine::UI
