/*
 * Finds the graphics of one canvas under a screen point. Raycast collects the whole batch that
 * canvas is drawn in and appends its hits in draw order, without clearing or sorting, so one list
 * can gather the hits of several raycasters.
 */
#include "vosk/engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasBatch.h"
#include "vosk/engine/ui/Graphic.h"

namespace Vosk::Engine::UI {

namespace {
std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> active;
    return active;
}
}  // namespace

int RaycastResult::Layer() const { return gameObject ? gameObject->Layer() : -1; }

GraphicRaycaster::~GraphicRaycaster() { std::erase(Registry(), this); }

const std::vector<GraphicRaycaster*>& GraphicRaycaster::Active() { return Registry(); }

void GraphicRaycaster::OnEnable() {
    // A second entry for the same raycaster would report each of its hits twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void GraphicRaycaster::OnDisable() { std::erase(Registry(), this); }

void GraphicRaycaster::Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) {
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    Canvas* batch = canvas->Batch();
    CanvasBatch::Collect(*batch, _items);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const UIDrawItem& item = _items[i];
        Graphic* graphic = item.graphic;
        // A batch may also hold nested canvases. Their graphics are left to raycasters of their
        // own, so that none is reported twice.
        if (!graphic->raycastTarget || !item.blocksRaycasts || item.canvas != canvas) continue;
        if (item.clipped && !item.clip.Contains(screenPoint)) continue;
        if (!graphic->IsRaycastLocationValid(screenPoint)) continue;
        // The depth is the index within the whole batch, so hits from canvases that share a batch,
        // and with it a sorting order, can still be compared.
        results.push_back({&graphic->gameObject(), graphic, canvas, batch->RenderOrder(), static_cast<int>(i),
                           screenPoint});
    }
}

}  // namespace Vosk::Engine::UI
