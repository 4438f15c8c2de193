#include "features/Magic/Views/MeteorView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "core/VoskRoutines/VoskTimer.h"
#include "features/Magic/Views/MeteorViewSettings.h"
#include "vosk/engine/LineRenderer.h"

namespace Vosk::Magic::Runtime {

namespace {
const MeteorViewSettings*& Settings() {
    static const MeteorViewSettings* settings = nullptr;
    return settings;
}
}  // namespace

MagicView::Lane& MeteorView::CurrentLane() {
    static Lane lane;
    return lane;
}

void MeteorView::InitStatic(const MeteorViewSettings* settings) { Settings() = settings; }

void MeteorView::Init(Engine::Transform* wallTransform, Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    CurrentLane().SetWall(wallTransform);
    CurrentLane().SetHighlight(highlightedGroundView);
}

MeteorView* MeteorView::Create(bool isPlayerPerforming) {
    MeteorView* view = Instantiate<MeteorView>(Settings()->Template(), CurrentLane());
    if (view) view->Init(isPlayerPerforming);
    return view;
}

void MeteorView::SetTemplateFields(Engine::Transform* meteorTransform, Engine::LineRenderer* lineRenderer) {
    _meteor = meteorTransform ? &meteorTransform->gameObject() : nullptr;
    _lineRenderer = lineRenderer;
}

Engine::Transform* MeteorView::MeteorTransform() const { return _meteor ? &_meteor->transform() : nullptr; }

void MeteorView::Init(bool isPlayerPerforming) {
    _isPlayerPerforming = isPlayerPerforming;
    if (!_lineRenderer) return;
    if (isPlayerPerforming) {
        DrawCircle(*_lineRenderer, std::sqrt(Settings()->SqrRange()), Settings()->RangeCircleVertexCount(),
                   Settings()->RangeCircleYPosition());
    } else {
        _lineRenderer->SetEnabled(false);
    }
}

// The other side of the wall, from the wall itself on; with no map there is no lane to drop on.
void MeteorView::SetPosition(glm::vec3 point) {
    transform().SetPosition(point);
    if (!_isPlayerPerforming) {
        _isInside = true;
        return;
    }
    const MeteorViewSettings& settings = *Settings();
    float wallZ = 0.0f;
    const bool hasLane = CurrentLane().WallZ(wallZ);
    _dropArea = hasLane ? glm::vec4(settings.MinX(), settings.MaxX(), wallZ, settings.MaxZ()) : glm::vec4(0.0f);
    _isInside = hasLane && Contains(_dropArea, point);
    if (_lineRenderer) SetLineColor(*_lineRenderer, _isInside ? settings.InsideColor() : settings.OutsideColor());
    CurrentLane().Highlight(_dropArea);
}

bool MeteorView::Drop(StrikeAction endAction) {
    // The highlight is the player's drag; an opponent's drop must not take it away mid-drag.
    if (_isPlayerPerforming) CurrentLane().HideHighlight();
    if (!_isInside) {
        Destroy();
        return false;
    }
    Fall(endAction);
    return true;
}

// The body blends from where it hung to the drop point; the strike lands where the view
// stands when the fall ends.
void MeteorView::Fall(const StrikeAction& endAction) {
    const glm::vec3 start = _meteor ? _meteor->transform().Position() : transform().Position();
    _fallTimer = Core::Runtime::VoskRoutineRunner::Run(
        this, Settings()->DropDuration(),
        [this, start](float progress) {
            if (_meteor) {
                _meteor->transform().SetPosition(
                    glm::mix(start, transform().Position(), std::clamp(progress, 0.0f, 1.0f)));
            }
        },
        [this, endAction] {
            _fallTimer = nullptr;
            if (endAction) endAction(transform().Position(), Settings()->SqrRange(), _isPlayerPerforming);
            Destroy();
        });
}

void MeteorView::Destroy() { DestroyObject(); }

// A view taken away mid-fall (its map unloaded) must not strike later.
void MeteorView::OnDestroy() {
    if (_fallTimer) _fallTimer->Stop(this);
    _fallTimer = nullptr;
}

}  // namespace Vosk::Magic::Runtime
