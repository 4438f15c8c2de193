#include "features/Map/MapView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/TextRenderer.h"

namespace Vosk::Maps::Runtime {

namespace {
const MapViewSettings*& Settings() {
    static const MapViewSettings* settings = nullptr;
    return settings;
}
}  // namespace

void MapView::InitStatic(const MapViewSettings* settings) { Settings() = settings; }

void MapView::Destroy() { gameObject().scene().Destroy(&gameObject()); }

void MapView::UpdateEval(float eval) {
    // A score is a share of the lane; anything else shows as the nearest share
    // (a score that is not a number as the middle), so both texts stay 0 to 100.
    const float share = std::isnan(eval) ? 0.5f : std::clamp(eval, 0.0f, 1.0f);
    // Halves go to the even neighbour: the default rounding mode of nearbyint.
    const int percent = static_cast<int>(std::nearbyint(static_cast<double>(share) * 100.0));
    if (_fields.evalPlayerText) _fields.evalPlayerText->text = std::to_string(percent);
    if (_fields.evalEnemyText) _fields.evalEnemyText->text = std::to_string(100 - percent);
}

void MapView::UpdateEnvironment(int arenaIndex) {
    const int count = static_cast<int>(_fields.environments.size());
    if (count == 0) return;
    const int shown = ((arenaIndex % count) + count) % count;
    for (int i = 0; i < count; ++i) _fields.environments[static_cast<std::size_t>(i)]->SetActive(i == shown);
}

}  // namespace Vosk::Maps::Runtime
