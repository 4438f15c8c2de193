#include "features/Magic/Views/DropMagicView.h"

#include <cmath>

#include "features/Magic/Views/DropMagicViewSettings.h"
#include "vosk/engine/LineRenderer.h"

namespace Vosk::Magic::Runtime {

using Cards::Runtime::CardType;

namespace {
const DropMagicViewSettings*& Settings() {
    static const DropMagicViewSettings* settings = nullptr;
    return settings;
}
}  // namespace

MagicView::Lane& DropMagicView::CurrentLane() {
    static Lane lane;
    return lane;
}

void DropMagicView::InitStatic(const DropMagicViewSettings* settings) { Settings() = settings; }

void DropMagicView::Init(Engine::Transform* wallTransform,
                         Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    CurrentLane().SetWall(wallTransform);
    CurrentLane().SetHighlight(highlightedGroundView);
}

void DropMagicView::SetLineRenderer(Engine::LineRenderer* lineRenderer) { _lineRenderer = lineRenderer; }

DropMagicView* DropMagicView::Create(bool isPlayerPerforming, CardType cardType) {
    DropMagicView* view = Instantiate<DropMagicView>(Settings()->Template(), CurrentLane());
    if (view) view->Init(isPlayerPerforming, cardType);
    return view;
}

void DropMagicView::Init(bool isPlayerPerforming, CardType cardType) {
    _isPlayerPerforming = isPlayerPerforming;
    _cardType = cardType;
    if (!_lineRenderer) return;
    if (isPlayerPerforming) {
        DrawCircle(*_lineRenderer, std::sqrt(Settings()->SqrRange()), Settings()->RangeCircleVertexCount(),
                   Settings()->RangeCircleYPosition());
    } else {
        _lineRenderer->SetEnabled(false);
    }
}

// With no map there is no lane to drop on.
void DropMagicView::SetPosition(glm::vec3 point) {
    transform().SetPosition(point);
    if (!_isPlayerPerforming) {
        _isInside = true;
        return;
    }
    float wallZ = 0.0f;
    _dropArea = CurrentLane().WallZ(wallZ) ? AreaFor(wallZ) : glm::vec4(0.0f);
    _isInside = CurrentLane().wall && Contains(_dropArea, point);
    const DropMagicViewSettings& settings = *Settings();
    if (_lineRenderer) SetLineColor(*_lineRenderer, _isInside ? settings.InsideColor() : settings.OutsideColor());
    CurrentLane().Highlight(_dropArea);
}

// Own-side cards reach a little past the wall, cards against the other side start a little before it.
glm::vec4 DropMagicView::AreaFor(float wallZ) const {
    const DropMagicViewSettings& settings = *Settings();
    if (_cardType == CardType::OFFENSIVE) {
        return {settings.MinX(), settings.MaxX(), wallZ - settings.WallOffset(), settings.MaxZ()};
    }
    return {settings.MinX(), settings.MaxX(), settings.MinZ(), wallZ + settings.WallOffset()};
}

bool DropMagicView::Drop() {
    // The highlight is the player's drag; an opponent's drop must not take it away mid-drag.
    if (_isPlayerPerforming) CurrentLane().HideHighlight();
    Destroy();
    return _isInside;
}

void DropMagicView::Destroy() { DestroyObject(); }

}  // namespace Vosk::Magic::Runtime
